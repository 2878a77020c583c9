#pragma once
// Decides when the player is asked to rate the game. Until the rating dialog exists
// the prompt is never due.
#include <string>

#include "shell/Singleton.h"

namespace ninefold {

class RateController : public Singleton<RateController> {
  public:
    bool rated = false;
    bool IsShowRate() const { return false; }
    void Rate(int, const std::string&) { rated = true; }
    void SetRated(bool value) { rated = value; }
};

}  // namespace ninefold
