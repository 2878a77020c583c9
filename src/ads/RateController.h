#pragma once
// Decides when the player is asked to rate the game, and keeps the answer.
//
// The prompt is due at the end of a classic game once the player has started at least
// three classic games and has a best score of at least 1000, at most once every seven
// days, and never again once the player has given stars. The state is one small record
// in the preference store, written at every change.
#include <string>

#include "runtime/Singleton.h"

namespace ninefold {

class RateController : public Singleton<RateController> {
  public:
    static constexpr const char* kPrefsKey = "RateControllerState";
    static constexpr int kMinClassicGames = 3;
    static constexpr int kMinBestScore = 1000;
    static constexpr int kDaysBetweenPrompts = 7;
    // From this many stars the store page is opened.
    static constexpr int kStoreStars = 4;

    // The stored state; lastPromptDay counts days since 1970-01-01, -1 for never.
    struct State {
        bool rated = false;
        int stars = 0;
        int lastPromptDay = -1;
    };

    bool IsShowRate();
    // The player's answer: stars 1 to 5 end the prompts for good (4 or 5 also open the
    // store page of storeId); 0 means the dialog was closed without a choice.
    void Rate(int stars, const std::string& storeId);
    // true: the prompt was shown now, so the wait before the next one starts today.
    // false: forgets every answer and prompt, as on a fresh install.
    void SetRated(bool value);

    const State& state();
    // The store page most recently asked for (empty for none); the store opener joins
    // with the platform services.
    const std::string& requestedStorePage() const { return requestedStorePage_; }

  protected:
    void Awake() override;

  private:
    void Load();
    void Store();
    int Today() const;

    State state_;
    bool loaded_ = false;
    std::string requestedStorePage_;
};

}  // namespace ninefold
