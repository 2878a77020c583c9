#pragma once
// The game's sounds: the background music and the one-shot effects of the board, the
// pieces, the props and the screens. The music follows the player's music setting, set
// at start-up and whenever the options change it; every effect reads the sound setting
// as it plays, so turning sound off silences the next effect without telling anyone.
// The engine's player does the mixing and keeps the record of what was asked.
#include <string>
#include <vector>

#include "runtime/Singleton.h"

namespace ninefold {

class AudioManager : public Singleton<AudioManager> {
  public:
    // The mix's levels. Effects are made loud (their peaks near full scale) and pile up
    // at a clear: the place sound and the clear's chime start together, and a quick
    // second clear lands on the first one's ring. These levels keep two clears within a
    // chime's length over the music below full scale, so nothing clips.
    static constexpr float kEffectsLevel = 0.4f;
    static constexpr float kMusicLevel = 0.25f;

    // The background music, looped.
    std::string mMusic = "music_calm";

    std::string mUISwitch = "ui_switch";
    std::string mUISwitchIn = "ui_switch_in";
    std::string mButtonClick = "button_click";
    std::string mButtonClose = "button_close";
    std::string mPlaceBlock = "place_block";
    std::string mBackBlock = "back_block";
    std::string mCombo = "combo";
    // Single clears by streak length: entry s for a streak of s, the last beyond.
    std::vector<std::string> mCombos = {"combo_1", "combo_2", "combo_3", "combo_4",
                                        "combo_5", "combo_6", "combo_7", "combo_8"};
    std::string mGameOver = "game_over";
    std::string mDailyChallengeWin = "daily_win";
    std::string mDailyCollectItem = "collect_item";
    std::string mGiftBoxOpen = "gift_open";
    std::string mRotate = "rotate";
    std::string mRefresh = "refresh";
    std::string mGetProp = "get_prop";

    // Plays the music when on, stops it otherwise; the options call it the moment the
    // player flips the switch.
    void SetGameMusic(bool isOn);
    // Applies a changed sound setting at once, so effects still ringing stop too.
    void SetGameSound(bool isOn);

    // A dialog sweeping in (the daily reminder).
    void PlayInSwitchUI() { PlayOnce(mUISwitch); }
    // A screen sliding in.
    void PlayInUISlideIn() { PlayOnce(mUISwitchIn); }
    void PlayInButtonClick() { PlayOnce(mButtonClick); }
    void PlayInButtonClose() { PlayOnce(mButtonClose); }
    // A piece placed on the board.
    void PlayInPlaceBlock() { PlayOnce(mPlaceBlock); }
    // A piece going back to its slot or into the save box.
    void PlayInBackBlock() { PlayOnce(mBackBlock); }
    // A drop that completes more than one group.
    void PlayInCombo() { PlayOnce(mCombo); }
    // A drop that completes exactly one group, with the clip of its streak.
    void PlayInStrike(const std::string& clip) { PlayOnce(clip); }
    void PlayInGameOver() { PlayOnce(mGameOver); }
    // A won challenge, a new record, a finished jigsaw.
    void PlayInDailyChallengeWin() { PlayOnce(mDailyChallengeWin); }
    // An item collected in the collect challenge.
    void PlayInCollectFlower() { PlayOnce(mDailyCollectItem); }
    void PlayInBoxOpen() { PlayOnce(mGiftBoxOpen); }
    // A piece turned.
    void PlayInRotation() { PlayOnce(mRotate); }
    void PlayInRefresh() { PlayOnce(mRefresh); }
    void PlayInGetProp() { PlayOnce(mGetProp); }

    void OnApplicationPause(bool paused) override;

  protected:
    // Both players start on; then the stored music setting decides about the music.
    void Awake() override;

  private:
    static bool StoredSoundOn();
    void PlayOnce(const std::string& clip);
};

}  // namespace ninefold
