/*
 * Passes the stored sound and music switches to the engine's player and hands it the clips to
 * play. Awake sets the levels and starts or silences the music; after that SetGameMusic acts when
 * called, while every effect goes through PlayOnce, which reads the stored sound switch first.
 * Without a settings saver, both switches take their defaults.
 */
#include "effects/AudioManager.h"

#include "engine/Audio.h"
#include "progress/DataGameSettingSaver.h"

namespace ninefold {

void AudioManager::Awake() {
    engine::Audio& audio = app().audio();
    audio.SetEffectsVolume(kEffectsLevel);
    audio.SetMusicVolume(kMusicLevel);
    audio.SetEffectsEnabled(true);
    audio.SetMusicEnabled(true);
    const DataGameSettingSaver* settings = DataGameSettingSaver::Instance();
    SetGameMusic(settings ? settings->GetMusicOn() : DataGameSettingInfo::Default().musicOn);
}

void AudioManager::SetGameMusic(bool isOn) {
    engine::Audio& audio = app().audio();
    // The player's switch, not a plain stop: a track asked for while music is off stays
    // quiet, and turning music on brings it back.
    audio.SetMusicEnabled(isOn);
    if (isOn && !mMusic.empty()) audio.PlayMusic(mMusic, true);
}

void AudioManager::SetGameSound(bool isOn) {
    app().audio().SetEffectsEnabled(isOn);
}

bool AudioManager::StoredSoundOn() {
    const DataGameSettingSaver* settings = DataGameSettingSaver::Instance();
    return settings ? settings->GetSoundOn() : DataGameSettingInfo::Default().soundOn;
}

void AudioManager::PlayOnce(const std::string& clip) {
    if (clip.empty()) return;
    engine::Audio& audio = app().audio();
    const bool soundOn = StoredSoundOn();
    // Set only where player and setting differ. The clip is handed over even with sound off, which
    // leaves the silencing to the player's switch.
    if (audio.EffectsEnabled() != soundOn) audio.SetEffectsEnabled(soundOn);
    audio.PlayEffect(clip);
}

void AudioManager::OnApplicationPause(bool paused) {
    if (paused)
        app().audio().PauseMusic();
    else
        app().audio().ResumeMusic();
}

}  // namespace ninefold
