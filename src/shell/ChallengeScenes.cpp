#include "shell/ChallengeScenes.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/TweenManager.h"
#include "modes/GameChallenge.h"
#include "runtime/GameMode.h"
#include "shell/UIControl.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace ninefold {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The target banner's time on screen and its close, with a margin.
constexpr float kBannerSeconds = 2.2f;

// Until the finite tweens have run out, at most ten seconds.
void Settle(engine::Application& app) {
    int frame = 0;
    do {
        app.Step(kFrame);
        ++frame;
    } while (frame < 600 && (frame < 10 || app.tweens().FiniteCount() > 0));
}

GameMode ModeOf(const std::string& scene) {
    if (scene == "score") return GameMode::ScoreChallenge;
    if (scene == "collect") return GameMode::CollectChallenge;
    return GameMode::ClearChallenge;
}

}  // namespace

const std::vector<std::string>& ChallengeSceneNames() {
    static const std::vector<std::string> names = {"score", "collect", "clear"};
    return names;
}

std::string SetUpChallengeScene(engine::Application& app, const std::string& scene) {
    const auto& names = ChallengeSceneNames();
    if (std::find(names.begin(), names.end(), scene) == names.end()) {
        std::string known;
        for (const auto& name : names) known += (known.empty() ? "" : ", ") + name;
        return "unknown challenge '" + scene + "' (one of " + known + ")";
    }
    Settle(app);
    UIControl* hub = UIControl::Instance();
    UIGame* game = hub ? hub->uiGame.Get() : nullptr;
    if (!game) return "there is no game screen";
    if (UIHome* home = hub->uiHome.Get()) home->Close(false);
    game->StartNewGame(ModeOf(scene));
    if (!game->Challenge()) return "the " + scene + " challenge has no level to play";
    app.StepSeconds(kBannerSeconds);
    Settle(app);
    return "";
}

}  // namespace ninefold
