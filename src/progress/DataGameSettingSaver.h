#pragma once
// Keeps the player's switches (sound, music, video) in the record "GameSetting".
#include "progress/DataGameSettingInfo.h"
#include "runtime/Singleton.h"

namespace ninefold {

class DataGameSettingSaver : public Singleton<DataGameSettingSaver> {
  public:
    static constexpr const char* GameSettingSaveName = "GameSetting";

    // Loads the record (or makes the default) and stores it at once, so the store
    // always holds the switches the game runs with.
    void Awake() override;

    void SetGameMusic(bool isOn);
    void SetGameSound(bool isOn);
    void SetVideoPlay(bool isOn);
    bool GetSoundOn() const { return setting.soundOn; }
    bool GetMusicOn() const { return setting.musicOn; }
    bool GetVideoOn() const { return setting.videoOn; }
    void Save();

    DataGameSettingInfo setting;
};

}  // namespace ninefold
