/*
 * Finds the hub, closes the home screen if there is one, starts a new game in the mode picked from
 * the scene name, and steps the application past the target banner. A failure comes back as text
 * at the step that met it.
 */
#include "shell/ChallengeScenes.h"

#include "engine/Application.h"
#include "modes/GameChallenge.h"
#include "runtime/GameMode.h"
#include "shell/UIControl.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace ninefold {

namespace {

// The target banner's time on screen and its close, with a margin.
constexpr float kBannerSeconds = 2.2f;

// Every name but the first two gives clear, so a misspelt one is not refused here.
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
    UIControl* hub = UIControl::Instance();
    UIGame* game = hub ? hub->uiGame.Get() : nullptr;
    if (!game) return "there is no game screen";
    if (UIHome* home = hub->uiHome.Get()) home->Close(false);
    game->StartNewGame(ModeOf(scene));
    if (!game->Challenge()) return "the " + scene + " challenge has no level to play";
    app.StepSeconds(kBannerSeconds);
    return "";
}

}  // namespace ninefold
