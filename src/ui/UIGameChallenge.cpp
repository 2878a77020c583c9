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
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UiPalette.h"

namespace ninefold {

namespace ui_game_challenge {
namespace {

// On the 1440 x 2560 reference screen, like the classic score line.
constexpr float kHeaderWidth = 900.0f;
constexpr float kIconSize = 170.0f;
constexpr float kTextFont = 130.0f;

engine::GameObject* Header(const char* name, engine::GameObject* parent, float y, const char* icon,
                           const char* iconName) {
    engine::GameObject* variant = engine::ui::Node(name, parent, {0, y}, {kHeaderWidth, 200});
    engine::ui::MakeImage("Plate", variant, "progress_bg", {40, 0}, {640, 190}, engine::Image::Type::Sliced);
    engine::ui::MakeImage(iconName, variant, icon, {-260, 0}, {kIconSize, kIconSize})->preserveAspect = true;
    engine::Text* text = engine::ui::MakeText("Text", variant, {80, 0}, {480, 190}, kTextFont,
                                              palette::kCream, palette::kTextShadow);
    text->bold = true;
    text->bestFit = true;
    text->maxSize = kTextFont;
    text->minSize = kTextFont * 0.5f;
    text->wrap = false;
    return variant;
}

}  // namespace
}  // namespace ui_game_challenge

void UIGame::BuildChallengeHeaders(UIGame* screen, engine::GameObject* header, float y) {
    using ui_game_challenge::Header;
    screen->gosContentShow.emplace_back(Header("Score", header, y, "block_score", "Icon"));
    screen->gosContentShow.emplace_back(
        Header("Cherry", header, y, GameChallenge::kCherrySprite, "ImgCherry"));
    screen->gosContentShow.emplace_back(Header("Block", header, y, "block_base_x144", "Icon"));
}

bool UIGame::IsChallengeMode(GameMode mode) {
    return mode == GameMode::ScoreChallenge || mode == GameMode::CollectChallenge ||
           mode == GameMode::ClearChallenge || mode == GameMode::ObstacleChallenge;
}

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
    Close(false);
    if (!hub) return;
    if (UIHome* home = hub->uiHome.Get()) home->Show(true);
    hub->ShowUITipMessage(app().localization().Get("PUBLIC_TEXT_LEVELLOADFAIL"));
}

bool UIGame::NewChallengeGame(GameMode gameMode) {
    if (levelLogic) QuitGame(true);
    auto game = std::make_unique<GameChallenge>(static_cast<int>(gameMode), mainMap.Get());
    // The calendar chooses the day; until it does, today's challenge is played.
    engine::LogWarning("UIGame: no day is chosen on the calendar; today's challenge is played");
    const engine::DateTime today = app().clock().Today();
    LevelManager* levels = LevelManager::Instance();
    game->SetLevelIdDate(levels ? levels->GetLevelIndex(today) : 1, today);
    if (engine::GameObject* go = gameObject()->Find("Header/Cherry/ImgCherry")) game->imgCherry = go;
    game->LoadGame();
    if (game->LoadFailed()) return false;

    GameChallenge* challenge = game.get();
    levelLogic = std::move(game);
    challenge->UpdateProgressText(textProgrss.Get());
    canCheck = true;
    countingUp_ = false;

    engine::Ref<UIGame> self(this);
    const bool withProps = gameMode == GameMode::ScoreChallenge;
    challenge->afterMatchGameCB = [self, withProps] {
        UIGame* s = self.Get();
        if (!s) return;
        s->GameInPlaying();
        if (withProps && s->propMangager) s->propMangager->UpdateItemsInfo();
        s->RefreshCoins();
    };
    SubscribeGameOver();
    if (withProps) {
        propMangager = std::make_unique<PropMangager>(propItems, challenge);
        propMangager->Init();
        propMangager->UpdateItemsInfo();
    }
    RefreshCoins();
    return true;
}

}  // namespace ninefold
