#pragma once
// Music and sound effects on SDL2_mixer. Silent when headless or without an audio
// device, yet every request is still recorded, so tests can check "the place sound
// played" without a sound card. Used from the main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// One request the game made of the audio player. Kinds:
//   "music"         a track now plays (asking for the track already playing keeps it going)
//   "music-muted"   a track was asked for while music is off: remembered, started when turned on
//   "music-missing" no such track; nothing plays
//   "music-stop", "music-pause", "music-resume"   (clip: the requested track)
//   "music-on", "music-off"                       the player's music setting changed
//   "music-end"     a track played once has finished (only with a device: headless has no clock)
//   "effect"        an effect was started
//   "effect-muted"  an effect was asked for while effects are off; nothing plays
//   "effect-missing" no such clip; nothing plays
//   "effects-stop", "effects-on", "effects-off"
struct AudioCall {
    std::string kind;
    std::string clip;
    bool operator==(const AudioCall&) const = default;
};

class Audio {
  public:
    // Mixer channels for effects; when every one is busy the oldest effect gives way.
    static constexpr int kEffectChannels = 16;
    // The record keeps this many recent calls, so a long session does not grow it forever.
    static constexpr size_t kCallHistory = 4096;

    Audio(bool headless, std::filesystem::path soundDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Called once a frame by the loop: finishes track changes and notices ended tracks.
    void Update();

    // True when a real (or dummy) device is open and sound is mixed.
    bool IsOpen() const { return open_; }

    void PlayMusic(const std::string& name, bool loop = true);
    void StopMusic();
    // The application going to the background and back; a track asked for while
    // paused waits for ResumeMusic.
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    // Whether the requested track is meant to be heard now: requested, music on, not
    // paused and not finished.
    bool IsMusicPlaying() const;
    // The player's music setting: off stops the track, on starts the last requested one again.
    void SetMusicEnabled(bool enabled);
    bool MusicEnabled() const { return musicEnabled_; }
    const std::string& RequestedMusic() const { return track_; }

    void PlayEffect(const std::string& clip, float volume = 1.0f);
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }
    // The player's sound setting: off also silences the effects still ringing.
    void SetEffectsEnabled(bool enabled);
    bool EffectsEnabled() const { return effectsEnabled_; }
    void StopAllEffects();
    // Effects sounding on the mixer now (always 0 when silent).
    int PlayingEffects() const;
    bool IsEffectPlaying(const std::string& clip) const;

    const std::vector<AudioCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    struct Clip {
        bool found = false;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        std::unique_ptr<_Mix_Music, MusicDeleter> music;
    };
    struct Channel {
        uint64_t serial = 0;  // order of starting: the smallest busy one is the oldest
        float volume = 1;     // the effect's own volume, before the effects volume
        const Mix_Chunk* chunk = nullptr;
    };

    void OpenDevice();
    void CloseDevice();
    void Record(std::string kind, const std::string& clip);
    // Finds the clip's file, loading its data when a device is open; null when unknown.
    Clip* FindEffect(const std::string& name);
    Clip* FindMusic(const std::string& name);
    Clip* Resolve(std::unordered_map<std::string, Clip>& cache, const std::string& name, bool asMusic);
    void WarnOnce(const std::string& name, const std::string& text);
    // Brings the mixer's music in line with what was asked (track, setting, pause).
    void SyncMusic();
    void StartTrack(Clip& clip);
    void StartEffect(Mix_Chunk* chunk, float volume);
    void ApplyChannelVolume(int channel);

    std::filesystem::path soundDir_;
    bool open_ = false;

    std::string track_;  // the track the game asked for last; empty when stopped
    bool loop_ = true;
    bool musicEnabled_ = true;
    bool paused_ = false;
    bool finished_ = false;
    float musicVolume_ = 1;
    std::string mixerTrack_;  // what the mixer holds now (may be fading out)
    bool mixerLoops_ = true;
    bool fadingOut_ = false;

    bool effectsEnabled_ = true;
    float effectsVolume_ = 1;
    uint64_t nextSerial_ = 1;
    std::vector<Channel> channels_;

    std::unordered_map<std::string, Clip> effects_;
    std::unordered_map<std::string, Clip> tracks_;
    std::unordered_set<std::string> warned_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
