/*
 * Loads the switches at start-up and writes the whole record back after each setter call, so a
 * change needs no separate save.
 */
#include "progress/DataGameSettingSaver.h"

#include "progress/DataSaveHelper.h"

namespace ninefold {

void DataGameSettingSaver::Awake() {
    // When no record can be loaded, the defaults apply: sound and video on, music off.
    setting = DataSaveHelper::Load<DataGameSettingInfo>(GameSettingSaveName)
                  .value_or(DataGameSettingInfo::Default());
    Save();
}

void DataGameSettingSaver::SetGameMusic(bool isOn) {
    setting.musicOn = isOn;
    Save();
}

void DataGameSettingSaver::SetGameSound(bool isOn) {
    setting.soundOn = isOn;
    Save();
}

void DataGameSettingSaver::SetVideoPlay(bool isOn) {
    setting.videoOn = isOn;
    Save();
}

void DataGameSettingSaver::Save() {
    DataSaveHelper::Save(GameSettingSaveName, setting);
}

}  // namespace ninefold
