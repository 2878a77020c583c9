#pragma once
// The screen hub: every dialog is opened through it. The dialogs themselves join with
// the screens; until a dialog's template exists, asking for it logs that it is absent
// and opens nothing. The requests are kept in order so that the game's flow can be
// followed (and tested) before the dialogs are drawn.
#include <functional>
#include <string>
#include <vector>

#include "shell/Singleton.h"

namespace ninefold {

class UIControl : public Singleton<UIControl> {
  public:
    struct Request {
        std::string dialog;
        std::string argument;
    };
    std::vector<Request> requests;

    // A short message; the text is the translation of the term.
    void ShowUITipMessage(const std::string& message);
    // The result of a classic game: "UIAccountsNewBest" with a new best, else "UIAccounts".
    void ShowUIWin(int gettingTrophyId, bool hasNewRecord);
    // The rating dialog; onRated receives the chosen stars.
    void ShowUIRate(std::function<void(int)> onRated);

    bool Requested(const std::string& dialog) const;

  private:
    void Absent(const std::string& dialog, std::string argument);
};

}  // namespace ninefold
