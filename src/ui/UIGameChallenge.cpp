// The challenge side of the game screen: its headers, and starting a challenge game.
#include <memory>
#include <string>

#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UiBuild.h"
#include "modes/GameChallenge.h"
#include "modes/LevelManager.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/PropMangager.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UiPalette.h"

namespace ninefold {

namespace ui_game_challenge {
namespace {

// An icon at the left of a plate carrying the count.
engine::GameObject* Header(const char* name, engine::GameObject* parent, float y, engine::Vec2 size,
                           const char* icon, const char* iconName) {
    engine::GameObject* variant = engine::ui::Node(name, parent, {0, y}, size);
    const float icon_ = size.y * 0.9f;
    // The plate starts at the icon's centre, so the icon overlaps its left end, and it runs to the
    // right edge of the header. For a size of 400 by 100 the icon is 90 wide, plateLeft is -155
    // and the plate is 355 by 92.
    const float plateLeft = -size.x * 0.5f + icon_ * 0.5f;
    const engine::Vec2 plate{size.x * 0.5f - plateLeft, size.y * 0.92f};
    engine::ui::MakeImage("Plate", variant, "progress_bg", {plateLeft + plate.x * 0.5f, 0}, plate,
                          engine::Image::Type::Sliced);
    engine::ui::MakeImage(iconName, variant, icon, {-size.x * 0.5f + icon_ * 0.5f, 0}, {icon_, icon_})
        ->preserveAspect = true;
    // The text begins 20 past the icon and stops 20 short of the right edge: for the same 400 by
    // 100 header it runs from -90 to 180, 270 wide.
    const float textLeft = -size.x * 0.5f + icon_ + 20;
    const engine::Vec2 textSize{size.x * 0.5f - 20 - textLeft, size.y};
    const float font = size.y * 0.75f;
    engine::Text* text = engine::ui::MakeText("Text", variant, {textLeft + textSize.x * 0.5f, 0}, textSize,
                                              font, palette::kCream, palette::kTextShadow);
    text->bold = true;
    // A long count shrinks on its single line down to half the full font size, for example from 75
    // to 37.5, instead of wrapping.
    text->bestFit = true;
    text->maxSize = font;
    text->minSize = font * 0.5f;
    text->wrap = false;
    return variant;
}

}  // namespace
}  // namespace ui_game_challenge

void UIGame::BuildChallengeHeaders(UIGame* screen, engine::GameObject* header, float y, engine::Vec2 size) {
    using ui_game_challenge::Header;
    screen->gosContentShow.emplace_back(Header("Score", header, y, size, "block_score", "Icon"));
    // The names "Cherry" and "ImgCherry" are part of kCherryPath, which NewChallengeGame looks up;
    // renaming either one here leaves the game without its imgCherry target.
    screen->gosContentShow.emplace_back(
        Header("Cherry", header, y, size, GameChallenge::kCherrySprite, "ImgCherry"));
    screen->gosContentShow.emplace_back(Header("Block", header, y, size, "block_base_x144", "Icon"));
}

bool UIGame::IsChallengeMode(GameMode mode) {
    return mode == GameMode::ScoreChallenge || mode == GameMode::CollectChallenge ||
           mode == GameMode::ClearChallenge || mode == GameMode::ObstacleChallenge;
}

// Null when there is no game or when the current one is not a GameChallenge, so callers must check
// the result.
GameChallenge* UIGame::Challenge() const {
    return dynamic_cast<GameChallenge*>(levelLogic.get());
}

void UIGame::StartChallenge(GameMode gameMode) {
    UIControl* hub = UIControl::Instance();
    if (NewChallengeGame(gameMode)) {
        if (hub) hub->ShowUITipTarget(static_cast<int>(gameMode));
        return;
    }
    // Nothing to play: the player is told and taken back.
    QuitGame(true);
    // The screen is closed even without a hub; only the choice of the next screen and the message
    // need one. The calendar is preferred, and home is shown only if there is no calendar.
    Close(false);
    if (!hub) return;
    if (UIDailyChallenge* daily = hub->uiDailyChallenge.Get())
        daily->Show(true);
    else if (UIHome* home = hub->uiHome.Get())
        home->Show(true);
    hub->ShowUITipMessage(app().localization().Get("PUBLIC_TEXT_LEVELLOADFAIL"));
}

// The new game stays in a local pointer until its level has loaded, so a failed load never reaches
// levelLogic. The previous game is quit before that, however, and a failure does not bring it
// back.
bool UIGame::NewChallengeGame(GameMode gameMode) {
    if (levelLogic) QuitGame(true);
    auto game = std::make_unique<GameChallenge>(static_cast<int>(gameMode), mainMap.Get());
    // The day chosen on the calendar (today's before the calendar has been opened).
    UIControl* hub = UIControl::Instance();
    if (UIDailyChallenge* daily = hub ? hub->uiDailyChallenge.Get() : nullptr) {
        game->SetLevelIdDate(daily->GetPageSelectedLevelIndex(), daily->GetSelectedDate());
    } else {
        const engine::DateTime today = app().clock().Today();
        LevelManager* levels = LevelManager::Instance();
        // Without a level manager the index falls back to 1, still paired with today's date.
        game->SetLevelIdDate(levels ? levels->GetLevelIndex(today) : 1, today);
    }
    if (engine::GameObject* go = gameObject()->Find(kCherryPath)) game->imgCherry = go;
    game->LoadGame();
    if (game->LoadFailed()) return false;

    // The raw pointer is taken before the move, which leaves game empty; from then on levelLogic
    // owns the object.
    GameChallenge* challenge = game.get();
    levelLogic = std::move(game);
    challenge->UpdateProgressText(textProgrss.Get());
    canCheck = true;
    countingUp_ = false;

    engine::Ref<UIGame> self(this);
    const bool withProps = gameMode == GameMode::ScoreChallenge;
    // The callback reaches the screen through the Ref and does nothing once that yields null. The
    // prop manager is tested on each call because it is created only further down.
    challenge->afterMatchGameCB = [self, withProps] {
        UIGame* s = self.Get();
        if (!s) return;
        s->GameInPlaying();
        if (withProps && s->propMangager) s->propMangager->UpdateItemsInfo();
        s->RefreshCoins();
    };
    SubscribeGameOver();
    if (withProps) {
        // The prop manager receives a plain pointer to the game that levelLogic owns, so it must
        // not use it after that game is destroyed.
        propMangager = std::make_unique<PropMangager>(propItems, challenge);
        propMangager->Init();
        propMangager->UpdateItemsInfo();
    }
    RefreshCoins();
    return true;
}

}  // namespace ninefold
