#include "shell/UIControl.h"

#include <algorithm>

#include "engine/Log.h"

namespace ninefold {

void UIControl::ShowUITipMessage(const std::string& message) {
    Absent("UITipMessage", message);
}

void UIControl::ShowUIWin(int gettingTrophyId, bool hasNewRecord) {
    Absent(hasNewRecord ? "UIAccountsNewBest" : "UIAccounts", std::to_string(gettingTrophyId));
}

void UIControl::ShowUIRate(std::function<void(int)>) {
    Absent("UITipRate", {});
}

bool UIControl::Requested(const std::string& dialog) const {
    return std::any_of(requests.begin(), requests.end(), [&](const Request& r) { return r.dialog == dialog; });
}

void UIControl::Absent(const std::string& dialog, std::string argument) {
    app().log().Info("[UIControl] The dialog " + dialog + " is not available yet.");
    requests.push_back({dialog, std::move(argument)});
}

}  // namespace ninefold
