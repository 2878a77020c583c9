/*
 * Plays one music track and a fixed number of effect voices through SDL_mixer, and keeps a history
 * of what was asked for. For music it holds two pictures: what the game wants (track_, loop_,
 * musicEnabled_, paused_, finished_) and what the mixer is doing (mixerTrack_, mixerLoops_,
 * fadingOut_). The music calls change the first, and SyncMusic brings the second into line. Update
 * has to run regularly, because it notices that a fade or track has ended and starts what is
 * wanted next. Without an open device the same calls still update the state and the history, but
 * nothing sounds.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a tap feels answered, long enough not
// to starve on a busy desktop.
constexpr int kChunkFrames = 1024;
// Starting and stopping a track through short fades keeps it from clicking in or out.
constexpr int kFadeInMs = 250;
constexpr int kFadeOutMs = 300;

float ClampVolume(float v) {
    // Comparisons with NaN are false, so clamp would let it through; it becomes silence here.
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

int MixerVolume(float v) {
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64. Values are rounded, which turns
    // anything below about 0.004 into 0.
    return static_cast<int>(std::lround(ClampVolume(v) * MIX_MAX_VOLUME));
}

// SDL_mixer is loaded when the audio device opens, so that a run without sound (headless,
// the bot, screenshots) never maps it and the libraries it pulls in (some 6 ms of every
// start). Every call below goes through this table, and only while the device is open.
struct Mixer {
    bool loaded = false;
    std::string failure;
    // Each pointer takes its type from the SDL_mixer header, so a call through the table is
    // checked like a direct one.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_FadeOutMusic) FadeOutMusic = nullptr;
    decltype(&Mix_FadeInMusic) FadeInMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
};
// Shared by the whole process and not tied to one Audio object, so a later one finds the library
// already loaded.
Mixer gMix;

// Loads the library once for the process (it stays loaded); false with gMix.failure set
// when it or one of its functions is missing.
bool LoadMixer() {
    // A failure is final as well: a later call does not try again and returns the same false.
    static std::once_flag once;
    std::call_once(once, [] {
        void* lib = nullptr;
        // The second name comes from the build and may be empty, in which case it is skipped. It
        // is tried only if the first did not load.
        for (const char* name : {"libSDL2_mixer-2.0.so.0", NINEFOLD_MIXER_LIBRARY})
            if (!lib && *name) lib = SDL_LoadObject(name);
        if (!lib) {
            gMix.failure = SDL_GetError();
            return;
        }
        bool ok = true;
        auto get = [&](auto& fn, const char* name) {
            // fn is a reference to a table entry, so the reference has to be stripped to get the
            // pointer type for the cast.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
            // Only the first missing function is named; later misses do not overwrite the message.
            if (!fn && ok) {
                ok = false;
                gMix.failure = std::string("no ") + name + " in it";
            }
        };
        get(gMix.OpenAudio, "Mix_OpenAudio");
        get(gMix.AllocateChannels, "Mix_AllocateChannels");
        get(gMix.VolumeMusic, "Mix_VolumeMusic");
        get(gMix.QuerySpec, "Mix_QuerySpec");
        get(gMix.HaltChannel, "Mix_HaltChannel");
        get(gMix.HaltMusic, "Mix_HaltMusic");
        get(gMix.CloseAudio, "Mix_CloseAudio");
        get(gMix.LoadMUS, "Mix_LoadMUS");
        get(gMix.LoadWAV_RW, "Mix_LoadWAV_RW");
        get(gMix.PlayingMusic, "Mix_PlayingMusic");
        get(gMix.PausedMusic, "Mix_PausedMusic");
        get(gMix.PauseMusic, "Mix_PauseMusic");
        get(gMix.ResumeMusic, "Mix_ResumeMusic");
        get(gMix.FadeOutMusic, "Mix_FadeOutMusic");
        get(gMix.FadeInMusic, "Mix_FadeInMusic");
        get(gMix.Playing, "Mix_Playing");
        get(gMix.Volume, "Mix_Volume");
        get(gMix.PlayChannelTimed, "Mix_PlayChannelTimed");
        get(gMix.FreeChunk, "Mix_FreeChunk");
        get(gMix.FreeMusic, "Mix_FreeMusic");
        // True only with the whole table filled, so code that runs with the device open need not
        // test single pointers.
        gMix.loaded = ok;
    });
    return gMix.loaded;
}

// Clip names come from code, but they become file names, so keep them inside the folder.
bool IsPlainName(const std::string& name) {
    // "coin" and "coin.soft" pass; "../coin", "ui/coin" and also "a..b" are refused. An embedded
    // zero is refused below because it would cut the file name short for the system.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// Goes through the table, so a clip holding a chunk must be let go while the mixer is still open.
// CloseDevice sees to that by clearing the caches first.
void Audio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    gMix.FreeChunk(chunk);
}
void Audio::MusicDeleter::operator()(_Mix_Music* music) const {
    gMix.FreeMusic(music);
}

Audio::Audio(bool headless, std::filesystem::path soundDir) : soundDir_(std::move(soundDir)) {
    if (!headless) OpenDevice();
}

Audio::~Audio() {
    CloseDevice();
}

// No failure here is fatal. Each one logs its reason and leaves open_ false, and the rest of the
// class then works silently.
void Audio::OpenDevice() {
    if (!LoadMixer()) {
        LogInfo("Sound is off: cannot load SDL_mixer (" + gMix.failure + ")");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
        return;
    }
    if (gMix.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        LogInfo(std::string("Sound is off: cannot open the audio device (") + SDL_GetError() + ")");
        // The audio system was started just above, so it is given back when the mixer cannot use
        // it; CloseDevice will not do it while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    gMix.AllocateChannels(kEffectChannels);
    gMix.VolumeMusic(MixerVolume(musicVolume_));
    // One entry per mixer voice, index for index. Fresh entries are needed because StartEffect
    // compares their serials.
    channels_.assign(kEffectChannels, Channel{});
    open_ = true;
    // Asks what the mixer really runs with, so the log shows that and not just the values
    // requested.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    gMix.QuerySpec(&frequency, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    LogInfo(fmt::format("Sound is on: {} driver, {} Hz, {} channels, {} effect voices",
                        driver ? driver : "unknown", frequency, channels, kEffectChannels));
}

void Audio::CloseDevice() {
    if (!open_) return;
    // Halting first matters: freeing a track that is fading out would wait for the fade.
    gMix.HaltChannel(-1);
    gMix.HaltMusic();
    // Chunks and tracks are freed while the mixer is open; closing it first would leave their
    // deleters calling into a closed library.
    effects_.clear();
    tracks_.clear();
    gMix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    // Only the mixer's side is reset; track_ and the other wishes of the game stay as they are.
    mixerTrack_.clear();
    fadingOut_ = false;
}

void Audio::Record(std::string kind, const std::string& clip) {
    // Keeps the history bounded by dropping the older half in one go. With a limit of 100, say,
    // the next call removes 50 and leaves 51, so entries are shifted rarely and not on each call.
    if (calls_.size() >= kCallHistory) calls_.erase(calls_.begin(), calls_.begin() + kCallHistory / 2);
    calls_.push_back({std::move(kind), clip});
}

void Audio::WarnOnce(const std::string& name, const std::string& text) {
    // One set serves effects, music and playback failures, so a name that has warned for one
    // reason stays quiet for the others.
    if (warned_.insert(name).second) LogWarning(text);
}

// Effects and music have separate caches because the same name is loaded differently for each: as
// a chunk or as a music track.
Audio::Clip* Audio::FindEffect(const std::string& name) {
    return Resolve(effects_, name, false);
}
Audio::Clip* Audio::FindMusic(const std::string& name) {
    return Resolve(tracks_, name, true);
}

Audio::Clip* Audio::Resolve(std::unordered_map<std::string, Clip>& cache, const std::string& name,
                            bool asMusic) {
    // Failures are remembered too, so a missing clip costs one search of the disk. A file added
    // later is not noticed while its entry stays in the cache.
    if (auto it = cache.find(name); it != cache.end()) return it->second.found ? &it->second : nullptr;
    Clip clip;
    std::filesystem::path file;
    if (IsPlainName(name)) {
        // A .wav is taken before an .ogg of the same name.
        for (const char* ext : {".wav", ".ogg"}) {
            std::error_code ec;
            auto candidate = soundDir_ / (name + ext);
            if (std::filesystem::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
    }
    if (file.empty()) {
        WarnOnce(name, "Unknown sound clip: " + name);
    } else if (!open_) {
        // Without a device the file's existence is enough. The clip counts as found but holds no
        // sound, which is why the starting code checks chunk and music again.
        clip.found = true;
    } else if (asMusic) {
        clip.music.reset(gMix.LoadMUS(file.string().c_str()));
        clip.found = clip.music != nullptr;
        if (!clip.found) WarnOnce(name, "Cannot load the sound " + file.string() + ": " + SDL_GetError());
    } else {
        // The 1 tells the mixer to close the file handle itself once it has read the sound.
        clip.chunk.reset(gMix.LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1));
        clip.found = clip.chunk != nullptr;
        if (!clip.found) WarnOnce(name, "Cannot load the sound " + file.string() + ": " + SDL_GetError());
    }
    // Pointers to elements of an unordered_map survive later insertions, so the returned clip
    // stays valid until the cache is cleared.
    auto& stored = cache.emplace(name, std::move(clip)).first->second;
    return stored.found ? &stored : nullptr;
}

void Audio::Update() {
    // The mixer also reports a paused track as playing, so a pause is not mistaken for the end.
    if (!open_ || mixerTrack_.empty() || gMix.PlayingMusic()) return;
    // The mixer has let go of its track: a fade-out ended or a track played once ran out.
    bool wasFading = fadingOut_;
    std::string ended = std::move(mixerTrack_);
    mixerTrack_.clear();
    fadingOut_ = false;
    // Only a wanted track that was played once and ran out by itself counts as finished. After a
    // fade the old track just makes room, and SyncMusic below starts the new one if there is one.
    if (!wasFading && !mixerLoops_ && ended == track_ && !finished_) {
        finished_ = true;
        Record("music-end", ended);
    }
    SyncMusic();
}

// ---- music ----

bool Audio::IsMusicPlaying() const {
    // Answers from what the game wants, so it is also true without a device and while an older
    // track is still fading out.
    return !track_.empty() && musicEnabled_ && !paused_ && !finished_;
}

// Asking for the track that is already wanted does not restart it and leaves its loop setting
// alone. A track that had finished starts again with the new setting. An unknown name stops the
// present music.
void Audio::PlayMusic(const std::string& name, bool loop) {
    if (!FindMusic(name)) {
        Record("music-missing", name);
        track_.clear();
        finished_ = false;
        SyncMusic();
        return;
    }
    if (track_ != name || finished_) loop_ = loop;
    track_ = name;
    finished_ = false;
    // With music switched off the track is still remembered, so SetMusicEnabled(true) can start it
    // later.
    Record(musicEnabled_ ? "music" : "music-muted", name);
    SyncMusic();
}

// paused_ is left alone: after PauseMusic and StopMusic, a new PlayMusic waits for ResumeMusic
// before it sounds.
void Audio::StopMusic() {
    Record("music-stop", track_);
    track_.clear();
    finished_ = false;
    SyncMusic();
}

void Audio::PauseMusic() {
    if (paused_) return;
    paused_ = true;
    Record("music-pause", track_);
    SyncMusic();
}

void Audio::ResumeMusic() {
    if (!paused_) return;
    paused_ = false;
    Record("music-resume", track_);
    SyncMusic();
}

void Audio::SetMusicEnabled(bool enabled) {
    if (musicEnabled_ == enabled) return;
    // Switching off takes the track out of the mixer but keeps track_, so switching on again
    // starts it from its beginning, not from where it was.
    musicEnabled_ = enabled;
    Record(enabled ? "music-on" : "music-off", track_);
    SyncMusic();
}

void Audio::SetMusicVolume(float volume) {
    // Stored without a device too; OpenDevice and StartTrack pass the stored value to the mixer.
    musicVolume_ = ClampVolume(volume);
    if (open_) gMix.VolumeMusic(MixerVolume(musicVolume_));
}

// Compares what is wanted with what the mixer holds and makes the smallest change: pause or resume
// the right track, remove the wrong one, or start one if the mixer is empty. Calling it again with
// nothing changed does nothing while the track sounds.
void Audio::SyncMusic() {
    if (!open_) return;
    // paused_ is left out on purpose: a paused track is still wanted and keeps its place in the
    // mixer.
    const bool wanted = !track_.empty() && musicEnabled_ && !finished_;
    if (!mixerTrack_.empty()) {
        // A fade-out cannot be taken back; Update starts what is wanted once it ends.
        if (fadingOut_) return;
        if (wanted && mixerTrack_ == track_) {
            if (paused_ && !gMix.PausedMusic()) gMix.PauseMusic();
            if (!paused_ && gMix.PausedMusic()) gMix.ResumeMusic();
            return;
        }
        // A paused track is silent already, so it can go at once; a sounding one fades.
        if (gMix.PausedMusic() || !gMix.PlayingMusic() || gMix.FadeOutMusic(kFadeOutMs) == 0) {
            // Also reached when the mixer will not start the fade. With the mixer empty, the code
            // below can start the next track in the same call.
            gMix.HaltMusic();
            mixerTrack_.clear();
        } else {
            // mixerTrack_ keeps its name during the fade, which is how Update knows that something
            // is still to end.
            fadingOut_ = true;
            return;
        }
    }
    // A track chosen during a pause is not started silently; ResumeMusic comes back here and
    // starts it.
    if (!wanted || paused_) return;
    if (Clip* clip = FindMusic(track_)) StartTrack(*clip);
}

void Audio::StartTrack(Clip& clip) {
    if (!clip.music) return;
    gMix.VolumeMusic(MixerVolume(musicVolume_));
    // The mixer takes -1 as playing for ever and 1 as playing once. On failure mixerTrack_ stays
    // empty, so the next SyncMusic tries again, while the warning appears only once.
    if (gMix.FadeInMusic(clip.music.get(), loop_ ? -1 : 1, kFadeInMs) != 0) {
        WarnOnce(track_, "Cannot play the track " + track_ + ": " + SDL_GetError());
        return;
    }
    // Clears a pause the mixer may still hold from a track that was halted while paused.
    gMix.ResumeMusic();
    mixerTrack_ = track_;
    mixerLoops_ = loop_;
}

// ---- effects ----

void Audio::PlayEffect(const std::string& clip, float volume) {
    // Tested before the lookup, so muted effects load no files.
    if (!effectsEnabled_) {
        Record("effect-muted", clip);
        return;
    }
    Clip* found = FindEffect(clip);
    if (!found) {
        Record("effect-missing", clip);
        return;
    }
    Record("effect", clip);
    // The request is already in the history at this point, so a run without sound can still be
    // checked for its effects.
    if (!open_ || !found->chunk) return;
    StartEffect(found->chunk.get(), ClampVolume(volume));
}

void Audio::StartEffect(Mix_Chunk* chunk, float volume) {
    // Takes the first idle voice. If none is idle, one is cut off, so a new effect is not dropped
    // for lack of a voice.
    int channel = -1;
    for (int i = 0; i < kEffectChannels && channel < 0; ++i)
        if (!gMix.Playing(i)) channel = i;
    if (channel < 0) {
        // Every voice is busy: the effect that started first is the least missed.
        uint64_t oldest = std::numeric_limits<uint64_t>::max();
        for (int i = 0; i < kEffectChannels; ++i)
            if (channels_[i].serial < oldest) {
                // Serials grow with each start, so the lowest belongs to the oldest effect: with
                // 7, 4 and 9, voice 1 gives way.
                oldest = channels_[i].serial;
                channel = i;
            }
        gMix.HaltChannel(channel);
    }
    // The volume goes on before the start so that no first buffer sounds at the old level.
    channels_[channel].volume = volume;
    ApplyChannelVolume(channel);
    // 0 means no repeats after the first playing, and -1 sets no time limit.
    if (gMix.PlayChannelTimed(channel, chunk, 0, -1) < 0) {
        LogWarning(std::string("Cannot play an effect: ") + SDL_GetError());
        return;
    }
    // Set only after a successful start, so a failed one does not change the voice's age.
    channels_[channel].serial = nextSerial_++;
    channels_[channel].chunk = chunk;
}

void Audio::ApplyChannelVolume(int channel) {
    // The effect's own volume times the common one: 0.5 and 0.5 give 0.25, which is 32 of 128.
    gMix.Volume(channel, MixerVolume(channels_[channel].volume * effectsVolume_));
}

void Audio::SetEffectsVolume(float volume) {
    effectsVolume_ = ClampVolume(volume);
    if (!open_) return;
    // Effects already sounding change as well. Each voice keeps its own volume apart, so repeated
    // changes do not add up.
    for (int i = 0; i < kEffectChannels; ++i) ApplyChannelVolume(i);
}

void Audio::SetEffectsEnabled(bool enabled) {
    if (effectsEnabled_ == enabled) return;
    effectsEnabled_ = enabled;
    Record(enabled ? "effects-on" : "effects-off", "");
    // The -1 means all effect voices. They stop at once, without the fade that music gets, and the
    // music is not touched.
    if (!enabled && open_) gMix.HaltChannel(-1);
}

void Audio::StopAllEffects() {
    Record("effects-stop", "");
    if (open_) gMix.HaltChannel(-1);
}

int Audio::PlayingEffects() const {
    if (!open_) return 0;
    int count = 0;
    for (int i = 0; i < kEffectChannels; ++i) count += gMix.Playing(i) ? 1 : 0;
    return count;
}

bool Audio::IsEffectPlaying(const std::string& clip) const {
    if (!open_) return false;
    // Looks in the cache without loading anything: a clip that is not there cannot be sounding.
    auto it = effects_.find(clip);
    if (it == effects_.end() || !it->second.chunk) return false;
    // A voice keeps its chunk pointer after the sound ends, so the mixer is asked as well whether
    // the voice is still busy.
    for (int i = 0; i < kEffectChannels; ++i)
        if (channels_[i].chunk == it->second.chunk.get() && gMix.Playing(i)) return true;
    return false;
}

}  // namespace engine
