/*
 * Brings the running game to a named screen by playing it: bot moves, taps on its buttons and
 * calls on the screen hub, with frames stepped in between. SetUpScene checks the name, lets
 * start-up animations settle and hands over to one To... function. These find the screens through
 * the shared UIControl instance, so the game scene must be built first, and MarkReturningPlayer,
 * where wanted, comes before that. Faults travel up as strings: empty means the screen was
 * reached, otherwise the text is the reason.
 */
#include "shell/SceneSetup.h"

#include <algorithm>

#include "bot/BotPlayer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Screen.h"
#include "engine/TweenManager.h"
#include "runtime/DataConfig.h"
#include "shell/ChallengeScenes.h"
#include "shell/UIControl.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIDialog.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipLanguage.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
#include "ui/UIWin.h"

namespace ninefold {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Moves made before the game screen is shown.
constexpr int kGameMoves = 6;
// A careless player's game ends long before this; a game that does not is cut short.
constexpr int kMaxResultMoves = 400;

// Until the finite tweens have run out (a pulse never does), at most a few seconds.
void Settle(engine::Application& app) {
    // The first 10 frames run even with no tween alive, which leaves time for animations that
    // start a little late. The cap of 600 frames is 10 seconds of game time at 60 a second.
    int frame = 0;
    do {
        app.Step(kFrame);
        ++frame;
    } while (frame < 600 && (frame < 10 || app.tweens().FiniteCount() > 0));
}

// Steps the game until ready() holds, for about the given game time: 3 seconds are some 180
// frames. ready() may act as well as look; frames it steps itself, as through Tap, are not
// counted.
bool WaitFor(engine::Application& app, float seconds, const auto& ready) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        if (ready()) return true;
        app.Step(kFrame);
    }
    // Asked once more, so that a condition met by the very last step still counts.
    return ready();
}

// Presses and releases at the object's centre point, each followed by a step, so the two fall into
// separate frames. Objects hold world positions while pointer events take screen ones, hence the
// camera, made anew from the current screen for each tap.
void Tap(engine::Application& app, const engine::GameObject& go) {
    const engine::Vec2 at = engine::Camera(app.screen()).WorldToScreen(go.transform().Position().xy());
    app.events().PointerDown(at);
    app.Step(kFrame);
    app.events().PointerUp(at);
    app.Step(kFrame);
}

// A configured seed is passed on to the player; 0 becomes 1, so the player's seed is never 0.
BotPlayer::Options CarelessPlayer(const engine::Application& app) {
    BotPlayer::Options options;
    options.randomMoves = true;
    options.takeRevive = false;
    options.seed = app.config().seed ? app.config().seed : 1;
    return options;
}

// Enters a game and plays up to the given number of moves. A game that ends early is no fault: it
// returns empty at once, without the closing second for effects, so a caller who cares must ask
// player.GameOver().
std::string PlayMoves(engine::Application& app, BotPlayer& player, int moves) {
    if (!player.EnterGame()) return "the game could not be started: " + player.lastError();
    for (int i = 0; i < moves; ++i) {
        switch (player.PlayTurn()) {
            case BotPlayer::TurnResult::played:
                break;
            case BotPlayer::TurnResult::gameOver:
                return "";
            case BotPlayer::TurnResult::stuck:
                return "the game took no move: " + player.lastError();
        }
    }
    // The last drop's effects play out.
    app.StepSeconds(1.0f);
    return "";
}

std::string ToGame(engine::Application& app) {
    BotPlayer player(app, CarelessPlayer(app));
    return PlayMoves(app, player, kGameMoves);
}

// Goes through the real pause button. A null hub leaves game null too, so the one check on game
// also covers the later use of hub.
std::string ToPause(engine::Application& app) {
    if (std::string fault = ToGame(app); !fault.empty()) return fault;
    UIControl* hub = UIControl::Instance();
    UIGame* game = hub ? hub->uiGame.Get() : nullptr;
    if (!game || !game->btnPause) return "the game screen has no pause button";
    Tap(app, *game->btnPause->gameObject());
    if (!hub->uiTipPause) return "the pause button opened no pause dialog";
    return "";
}

// Keeps its own player instead of calling ToGame, because it has to ask afterwards whether the
// game is over.
std::string ToResult(engine::Application& app) {
    BotPlayer player(app, CarelessPlayer(app));
    if (std::string fault = PlayMoves(app, player, kMaxResultMoves); !fault.empty()) return fault;
    UIControl* hub = UIControl::Instance();
    UIGame* screen = hub ? hub->uiGame.Get() : nullptr;
    if (!screen || !screen->levelLogic) return "there is no game to end";
    // A game still going after all those moves ends here, as if nothing fitted.
    if (!player.GameOver()) screen->levelLogic->SetGameState(GameState::complete);
    // The predicate runs before each frame, so a rating dialog is closed whenever it turns up
    // during the wait. The tap is held back until the dialog's opening animation is complete.
    const bool reached = WaitFor(app, 10.0f, [&] {
        // A rating request may come first: it is declined, as most players do.
        if (UITipRate* rate = hub->uiTipRate.Get();
            rate && rate->IsShow() && rate->closeButton && rate->state == ReadyState::OPEN_ANIM_COMPLETE)
            Tap(app, *rate->closeButton->gameObject());
        return static_cast<bool>(hub->uiWin);
    });
    return reached ? "" : "the game's end showed no result screen";
}

// Six moves are played first, so the dialog is asked for from a game under way. Its answer goes to
// a callback that ignores it.
std::string ToRate(engine::Application& app) {
    if (std::string fault = ToGame(app); !fault.empty()) return fault;
    UIControl* hub = UIControl::Instance();
    if (!hub) return "there is no screen hub";
    hub->ShowUITipRate([](int) {});
    return hub->uiTipRate ? "" : "the rating dialog could not be opened";
}

// The language list over the home screen.
std::string ToLanguage(engine::Application&) {
    UIControl* hub = UIControl::Instance();
    if (!hub) return "there is no screen hub";
    hub->ShowUITipLanguage();
    return hub->uITipLanguage ? "" : "the language list could not be opened";
}

// The guide over home: a new player's start opens it, a returning player's asks for it.
std::string ToGuide() {
    UIControl* hub = UIControl::Instance();
    if (!hub) return "the game scene has no screen hub";
    hub->ShowUITipHelp();
    return hub->uiTipHelp ? "" : "the guide did not open";
}

// The calendar, reached by the home screen's Daily button.
std::string ToDaily(engine::Application& app) {
    UIControl* hub = UIControl::Instance();
    UIHome* home = hub ? hub->uiHome.Get() : nullptr;
    if (!home || !home->btnDailyChallenge) return "the home screen has no daily button";
    Tap(app, *home->btnDailyChallenge->gameObject());
    // Being shown is not enough: the wait lasts until the calendar is also IDLE.
    const bool shown = WaitFor(app, 3.0f, [&] {
        UIDailyChallenge* daily = hub->uiDailyChallenge.Get();
        return daily && daily->IsShow() && daily->state == ReadyState::IDLE;
    });
    return shown ? "" : "the daily button opened no calendar";
}

}  // namespace

// Built on the first call and kept. This order is the one the unknown-scene message lists.
// Challenge names are taken from ChallengeSceneNames and need no branch in SetUpScene; another
// name added here does, or it ends up in SetUpChallengeScene.
const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"home", "game", "pause", "result", "rate", "language"};
        for (const std::string& challenge : ChallengeSceneNames()) all.push_back(challenge);
        all.push_back("guide");
        all.push_back("daily");
        return all;
    }();
    return names;
}

// Has to run before the game scene is built to affect how it starts. A guide record already stored
// is kept, whatever it says.
void MarkReturningPlayer(engine::Application& app) {
    engine::PreferenceStore& prefs = app.prefs();
    if (prefs.HasKey(DataConfig::Prefs_GuidenceInfo)) return;
    prefs.SetString(DataConfig::Prefs_GuidenceInfo, R"({"greenHands":false})");
    prefs.Save();
}

// Returns empty once the screen is up, else the reason. "home" needs no more than the settling, as
// the game opens there.
std::string SetUpScene(engine::Application& app, const std::string& scene) {
    const auto& names = SceneNames();
    if (std::find(names.begin(), names.end(), scene) == names.end()) {
        std::string known;
        for (const auto& name : names) known += (known.empty() ? "" : ", ") + name;
        return "unknown scene '" + scene + "' (one of " + known + ")";
    }
    Settle(app);
    std::string fault;
    if (scene == "game")
        fault = ToGame(app);
    else if (scene == "pause")
        fault = ToPause(app);
    else if (scene == "result")
        fault = ToResult(app);
    else if (scene == "rate")
        fault = ToRate(app);
    else if (scene == "language")
        fault = ToLanguage(app);
    else if (scene == "guide")
        fault = ToGuide();
    else if (scene == "daily")
        fault = ToDaily(app);
    else if (scene != "home")
        fault = SetUpChallengeScene(app, scene);
    // The new screen's own animations finish too; after a fault there is nothing to wait for.
    if (fault.empty()) Settle(app);
    return fault;
}

}  // namespace ninefold
