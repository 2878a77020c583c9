#include "ui/UIGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoardTemplates.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiBuild.h"
#include "modes/GameSudoku.h"
#include "pieces/PieceTemplates.h"
#include "pieces/PropItem.h"
#include "pieces/PropMangager.h"
#include "pieces/PropTemplates.h"
#include "pieces/SaveBox.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "shell/UIControl.h"
#include "ui/AudioManager.h"

namespace ninefold {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using engine::ui::MakeButton;
using engine::ui::MakeImage;
using engine::ui::Node;

namespace {

constexpr Color kCream = Color::Hex(0xFFF4DE);
constexpr Color kGold = Color::Hex(0xFFD166);
constexpr Color kShadow = Color(0.05f, 0.05f, 0.15f, 0.55f);
constexpr Color kShade = Color(0.04f, 0.05f, 0.16f, 0.72f);

// The layout on the 1440 x 2560 reference screen, centre origin.
constexpr float kBoardY = 90.0f;
constexpr float kTrayY = -900.0f;
constexpr float kSlotSize = 320.0f;
constexpr float kSlotX[3] = {-530, -180, 170};
constexpr float kSaveBoxX = 520.0f;
constexpr float kPropsY = -1170.0f;
constexpr float kHeaderRowY = 1150.0f;
constexpr float kScoreY = 1010.0f;
constexpr float kBarY = 875.0f;
constexpr float kBarWidth = 760.0f;

Text* Label(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour) {
    return engine::ui::MakeText(name, parent, at, size, fontSize, colour, kShadow);
}

}  // namespace

UIGame* UIGame::Build(engine::Application& app) {
    engine::Resources& resources = app.resources();
    RegisterBoardTemplates(resources);
    RegisterPieceTemplates(resources);
    RegisterPropTemplates(resources);
    if (PlayerManager* player = PlayerManager::Instance()) player->Init();
    if (RewardManager* rewards = RewardManager::Instance()) rewards->Init();

    GameObject* canvas = app.scene().CreateObject("CanvasGame");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;

    GameObject* root = GameObject::Create("UIGame", canvas);
    root->transform().StretchToParent();
    // The background takes the touches that miss everything else, so that a drag that
    // leaves a piece still reaches the game.
    Image* background = root->AddComponent<Image>();
    background->SetSprite(std::string_view("bg_gradient"));
    MakeImage("Pattern", root, "bg_pattern", {0, 0}, {1440, 2560})->color = Color(1, 1, 1, 0.35f);
    UIGame* screen = root->AddComponent<UIGame>();

    // Header: new game and best on the left, coins on the right, the score and the gift
    // bar below them.
    GameObject* header = Node("Header", root, {0, 0}, {1440, 2560});
    engine::Button* newGame = MakeButton("BtnNewGame", header, "btn_green", {-470, kHeaderRowY}, {380, 130});
    Text* newGameLabel = Label("Label", newGame->gameObject(), {0, 4}, {360, 110}, 54, kCream);
    newGameLabel->bold = true;
    newGameLabel->SetTerm("PUBLIC_TEXT_NEWGAME");
    engine::Ref<UIGame> self(screen);
    newGame->AddListener([self] {
        if (UIGame* s = self.Get()) {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
            s->QuitGame(false);
            s->StartNewGame();
        }
    });

    MakeImage("IconBest", header, "icon_crown", {-110, kHeaderRowY}, {96, 96});
    screen->textBestScore = Label("TextBestScore", header, {60, kHeaderRowY}, {240, 100}, 64, kGold);
    screen->textBestScore->alignment = engine::TextAnchor::MiddleLeft;
    screen->textBestScore->transform().SetAnchoredPosition({110, kHeaderRowY});
    screen->goBestScoreTag = MakeImage("BestScoreTag", header, "icon_star", {-180, kHeaderRowY + 40}, {64, 64})->gameObject();
    screen->goBestScoreTag->SetActive(false);

    MakeImage("CoinsBg", header, "progress_bg", {500, kHeaderRowY}, {330, 110}, Image::Type::Sliced);
    MakeImage("IconCoin", header, "coin_x128", {375, kHeaderRowY}, {110, 110});
    screen->textCoins = Label("TextCoins", header, {530, kHeaderRowY}, {220, 100}, 60, kCream);

    screen->textProgrss = Label("TextScore", header, {0, kScoreY}, {900, 200}, 150, kCream);
    screen->textProgrss->bold = true;

    MakeImage("BarBg", header, "progress_bg", {-40, kBarY}, {kBarWidth + 24, 60}, Image::Type::Sliced);
    Image* fill = MakeImage("BarFill", header, "progress_fill", {-40 - kBarWidth * 0.5f, kBarY}, {0, 44},
                            Image::Type::Sliced);
    fill->transform().SetPivot({0, 0.5f});
    screen->progressFill = fill->gameObject();
    screen->maxBarWidth = kBarWidth;
    GameObject* giftBox = MakeImage("GiftBox", header, "icon_gift", {420, kBarY}, {120, 120})->gameObject();
    screen->giftImage = MakeImage("GiftReward", giftBox, "icon_rotation", {0, 130}, {96, 96});
    screen->giftText = Label("GiftCount", giftBox, {90, 130}, {120, 80}, 56, kGold);
    screen->giftImage->gameObject()->SetActive(false);
    screen->giftText->gameObject()->SetActive(false);

    // The board, the tray and its save box.
    GameObject* board = resources.Instantiate("Prefabs/MainMap", root);
    board->transform().SetAnchoredPosition({0, kBoardY});
    MainMap* map = board->GetComponent<MainMap>();
    map->CreateMap(9, true);
    screen->mainMap = map;

    GameObject* tray = Node("Tray", root, {0, kTrayY}, {1440, kSlotSize});
    for (int i = 0; i < 3; ++i) {
        std::string name = "SpawnLocation" + std::to_string(i);
        Image* slot = MakeImage(name.c_str(), tray, "tray_slot", {kSlotX[i], 0}, {kSlotSize, kSlotSize},
                                Image::Type::Sliced);
        map->spawnLocations.emplace_back(slot->gameObject());
    }
    GameObject* box = resources.Instantiate("Prefabs/SaveBox", tray);
    box->transform().SetSize({260, 260});
    box->transform().SetAnchoredPosition({kSaveBoxX, 0});
    if (auto* collider = box->GetComponent<engine::BoxCollider2D>()) collider->FitToRect();
    map->extraArea = box->GetComponent<SaveBox>();

    // The props.
    GameObject* props = Node("Props", root, {0, kPropsY}, {1440, 240});
    for (auto [name, x] : {std::pair{"Prefabs/PropRotate", -200.0f}, std::pair{"Prefabs/PropRefresh", 200.0f}}) {
        if (GameObject* item = resources.Instantiate(name, props)) {
            item->transform().SetAnchoredPosition({x, 0});
            if (auto* prop = item->GetComponent<PropItem>()) screen->propItems.emplace_back(prop);
        }
    }

    // Until the result screen exists, a plain panel ends the game.
    GameObject* panel = Node("GameOver", root, {0, 0}, {1440, 2560});
    panel->transform().StretchToParent();
    Image* shade = panel->AddComponent<Image>();
    shade->SetSprite(std::string_view("bg_gradient"));
    shade->color = kShade;
    MakeImage("Card", panel, "board_bg", {0, 120}, {1000, 760}, Image::Type::Sliced);
    Label("Title", panel, {0, 360}, {900, 160}, 110, kGold)->SetTerm("PUBLIC_TEXT_GAMEOVER");
    screen->gameOverScore = Label("TextResult", panel, {0, 160}, {900, 200}, 150, kCream);
    engine::Button* again = MakeButton("BtnAgain", panel, "btn_green", {0, -110}, {560, 150});
    Text* againLabel = Label("Label", again->gameObject(), {0, 4}, {520, 130}, 60, kCream);
    againLabel->bold = true;
    againLabel->SetTerm("PUBLIC_TEXT_NEWGAME");
    again->AddListener([self] {
        if (UIGame* s = self.Get()) {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
            s->QuitGame(false);
            s->StartNewGame();
        }
    });
    screen->gameOverPanel = panel;
    panel->SetActive(false);

    if (!screen->ContinueGame()) screen->StartNewGame();
    return screen;
}

GameSudoku* UIGame::Classic() const {
    return dynamic_cast<GameSudoku*>(levelLogic.get());
}

void UIGame::StartNewGame() {
    BeginGame(false);
}

bool UIGame::ContinueGame() {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return false;
    std::optional<DataLevelSudokuInfo> stored = player->LoadHistroySudokuLevel();
    if (!stored || stored->gameState != GameState::playing) return false;
    BeginGame(true);
    return true;
}

void UIGame::BeginGame(bool resume) {
    if (levelLogic) QuitGame(true);
    ShowGameOver(false);
    auto game = std::make_unique<GameSudoku>(mainMap.Get(), nullptr);
    GameSudoku* classic = game.get();
    levelLogic = std::move(game);
    if (resume)
        classic->LoadGame();
    else
        classic->NewGame();

    shownScore_ = levelLogic->progressCount();
    scoreSettled_ = true;
    newBestWait_ = -1;
    if (goBestScoreTag) goBestScoreTag->SetActive(false);
    if (UIControl* hub = UIControl::Instance()) resultRequestsAtStart_ = hub->requests.size();

    propMangager = std::make_unique<PropMangager>(propItems, levelLogic.get());
    propMangager->Init();
    propMangager->UpdateItemsInfo();
    levelLogic->afterMatchGameCB = [this] {
        if (propMangager) propMangager->UpdateItemsInfo();
        RefreshHeader();
    };

    // The end of the game: once nothing fits and the effects of the last drop have
    // played, the end sequence runs once.
    engine::Ref<UIGame> self(this);
    auto handle = std::make_shared<int>(0);
    *handle = levelLogic->AddLevelLogicCallback([self, handle] {
        UIGame* s = self.Get();
        if (!s) return;
        GameSudoku* game = s->Classic();
        if (!game || !s->scoreSettled_ || game->IsAnimsInPlaying() || !game->CheckGameOver()) return;
        game->DoInGameOver();
        game->RemoveLevelLogicCallback(*handle);
    });
    classic->UpdateProgressBar(progressFill.Get(), maxBarWidth, true);
    RefreshHeader();
}

void UIGame::QuitGame(bool save) {
    if (!levelLogic) return;
    if (GameSudoku* classic = Classic(); classic && save && classic->gameState == GameState::playing)
        classic->SaveGame();
    if (propMangager) propMangager->SetLevelLogic(nullptr);
    propMangager.reset();
    levelLogic->QuitGame();
    levelLogic.reset();
}

void UIGame::RefreshHeader() {
    if (textProgrss) textProgrss->SetText(std::to_string(shownScore_));
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    if (GameSudoku* classic = Classic(); classic && textBestScore)
        classic->UpdateBestScoreText(textBestScore.Get(), player->GetPlayerBestScore());
    if (textCoins) textCoins->SetText(std::to_string(player->GetPlayerCoins()));
}

void UIGame::ShowGameOver(bool on) {
    if (!gameOverPanel) return;
    if (on && gameOverScore && levelLogic) gameOverScore->SetText(std::to_string(levelLogic->progressCount()));
    gameOverPanel->SetActive(on);
    if (on) gameOverPanel->SetAsLastSibling();
}

// ---------------------------------------------------------------------------------------
// Touches

void UIGame::OnPointerDown(engine::PointerEventData& e) {
    if (levelLogic) levelLogic->OnPointerDown(e);
}
void UIGame::OnBeginDrag(engine::PointerEventData& e) {
    if (levelLogic) levelLogic->OnBeginDrag(e);
}
void UIGame::OnDrag(engine::PointerEventData& e) {
    if (levelLogic) levelLogic->OnDrag(e);
}
void UIGame::OnEndDrag(engine::PointerEventData& e) {
    if (levelLogic) levelLogic->OnEndDrag(e);
}
void UIGame::OnPointerUp(engine::PointerEventData& e) {
    if (levelLogic) levelLogic->OnPointerUp(e);
}

// ---------------------------------------------------------------------------------------
// Per frame

void UIGame::Update() {
    if (!levelLogic) return;
    const int target = levelLogic->CurrentScore();
    if (shownScore_ != target) {
        // Climbs in about kCountUpSeconds whatever the gap, one point at least per frame.
        if (scoreSettled_) countUp_ = static_cast<float>(target - shownScore_) / kCountUpSeconds;
        scoreSettled_ = false;
        const float dt = app().time().deltaTime;
        const int step = std::max(1, static_cast<int>(std::ceil(std::fabs(countUp_) * dt)));
        shownScore_ = target > shownScore_ ? std::min(target, shownScore_ + step) : std::max(target, shownScore_ - step);
        levelLogic->SetProgressCount(shownScore_);
        if (textProgrss) textProgrss->SetText(std::to_string(shownScore_));
        if (shownScore_ == target) AfterScoreShown();
    }
    if (newBestWait_ >= 0) {
        newBestWait_ -= app().time().deltaTime;
        if (newBestWait_ < 0) {
            if (GameSudoku* classic = Classic()) classic->PlayNewBestAnim(gameObject());
            if (goBestScoreTag) goBestScoreTag->SetActive(true);
            RefreshHeader();
        }
    }
    if (GameSudoku* classic = Classic(); classic && classic->EndSequenceStarted() && gameOverPanel &&
                                         !gameOverPanel->activeSelf()) {
        UIControl* hub = UIControl::Instance();
        if (hub && hub->requests.size() > resultRequestsAtStart_ &&
            (hub->Requested("UIAccounts") || hub->Requested("UIAccountsNewBest")))
            ShowGameOver(true);
    }
}

void UIGame::AfterScoreShown() {
    scoreSettled_ = true;
    GameSudoku* classic = Classic();
    if (!classic) return;
    if (classic->IsBreakedRecord()) newBestWait_ = classic->IsAnimsInPlaying() ? kNewBestWaitSeconds : 0.0f;
    if (classic->CanGetPhaseReward()) {
        if (giftImage) giftImage->gameObject()->SetActive(true);
        if (giftText) giftText->gameObject()->SetActive(true);
        classic->PlayGetRewardAnim(giftImage.Get(), giftText.Get());
        if (propMangager) propMangager->UpdateItemsInfo();
    }
    classic->UpdateProgressBar(progressFill.Get(), maxBarWidth, false);
    RefreshHeader();
}

void UIGame::LateUpdate() {
    if (!levelLogic) return;
    if (levelLogic->gameState == GameState::playing || levelLogic->gameState == GameState::complete)
        levelLogic->Update();
}

void UIGame::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (GameSudoku* classic = Classic()) classic->SaveGame();
}

void UIGame::OnApplicationQuit() {
    QuitGame(true);
}

void UIGame::OnDestroy() {
    QuitGame(true);
}

}  // namespace ninefold
