#pragma once
// The game's sounds. For now it holds the one-shot effects of the board and the
// pieces; music and the rest of the screens' sounds join it with the screens.
#include <string>

#include "shell/Singleton.h"

namespace ninefold {

class AudioManager : public Singleton<AudioManager> {
  public:
    std::string mPlaceBlock = "place_block";
    std::string mBackBlock = "back_block";
    std::string mRotate = "rotate";

    // A piece placed on the board.
    void PlayInPlaceBlock();
    // A piece going back to its slot or into the save box.
    void PlayInBackBlock();
    // A piece turned.
    void PlayInRotation();

  private:
    // The engine's effects player keeps the player's sound switch.
    void PlayOnce(const std::string& clip);
};

}  // namespace ninefold
