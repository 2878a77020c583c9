#pragma once
// The game's sounds: the one-shot effects of the board, the pieces, the props and the
// screens. The engine's effects player keeps the player's sound switch; music joins
// with the screens.
#include <string>
#include <vector>

#include "shell/Singleton.h"

namespace ninefold {

class AudioManager : public Singleton<AudioManager> {
  public:
    std::string mButtonClick = "button_click";
    std::string mButtonClose = "button_close";
    std::string mPlaceBlock = "place_block";
    std::string mBackBlock = "back_block";
    std::string mCombo = "combo";
    // Single clears by streak length: entry s for a streak of s, the last beyond.
    std::vector<std::string> mCombos = {"combo_1", "combo_2", "combo_3", "combo_4",
                                        "combo_5", "combo_6", "combo_7", "combo_8"};
    std::string mGameOver = "game_over";
    std::string mGiftBoxOpen = "gift_open";
    std::string mRotate = "rotate";
    std::string mRefresh = "refresh";
    std::string mGetProp = "get_prop";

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
    void PlayInBoxOpen() { PlayOnce(mGiftBoxOpen); }
    // A piece turned.
    void PlayInRotation() { PlayOnce(mRotate); }
    void PlayInRefresh() { PlayOnce(mRefresh); }
    void PlayInGetProp() { PlayOnce(mGetProp); }

  private:
    void PlayOnce(const std::string& clip);
};

}  // namespace ninefold
