/*
 * Builds the game screen in code and connects one game at a time to it. Build lays out the header
 * and board variants in one column; ActiveContent picks those of a mode by node name and sets
 * mainMap and textProgrss, which StartSudokuGame relies on, so it has to run first. The running
 * game lives in levelLogic: its callbacks drive the count-up, gifts and records through
 * GameInPlaying and the end through GameInOver. QuitGame saves a classic game still in play before
 * letting it go, and touches are passed straight to the logic.
 */
#include "ui/UIGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/BlockAnalytics.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "effects/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiBuild.h"
#include "modes/GameSudoku.h"
#include "pieces/SaveBox.h"
#include "progress/DataMapInfo.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/ColumnFit.h"
#include "ui/PropItem.h"
#include "ui/PropMangager.h"
#include "ui/ScreenTemplates.h"
#include "ui/UiPalette.h"

namespace ninefold {

UIGame* UIGame::FromHub() {
    UIControl* hub = UIControl::Instance();
    return hub ? hub->uiGame.Get() : nullptr;
}

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using engine::ui::MakeButton;
using engine::ui::MakeImage;
using engine::ui::Node;

namespace {

// The layout on the 1440 x 2560 column, centre origin (see ColumnFit). The header is
// pinned to the column's top, the props to its bottom; the board and the tray stay in
// the middle. Everything keeps 40 or more units from the column's edges.
constexpr float kHeaderRowY = 1150.0f;
constexpr float kScoreY = 985.0f;
constexpr engine::Vec2 kScoreSize{700, 170};
constexpr float kBarY = 850.0f;
constexpr float kBarWidth = 760.0f;
constexpr float kBoardY = UIGame::kClassicBoardY;
constexpr float kBoardHalf = 705.0f;
constexpr float kTrayY = UIGame::kClassicTrayY;
constexpr float kSlotSize = UIGame::kClassicSlotSize;
// The slots stand 340 units apart and leave the right end of the tray to the save box. The box,
// 260 wide and centred on 520, spans 390 to 650 and so ends 70 units inside the column's edge at
// 720.
constexpr float kSlotX[3] = {-520, -180, 160};
// Without a save box the tray is centred.
constexpr float kSlotXWithoutBox[3] = {-360, 0, 360};
constexpr float kSaveBoxX = 520.0f;
constexpr float kSaveBoxSize = 260.0f;
constexpr float kPropsY = UIGame::kClassicPropsY;

// Keeps a node's place on the 2560-unit column, measured from the column's top or
// bottom edge, so it follows that edge on taller screens.
void PinTop(GameObject* go) {
    ColumnFit::PinToTop(go);
}
void PinBottom(GameObject* go) {
    ColumnFit::PinToBottom(go);
}

Text* Label(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour) {
    return engine::ui::MakeText(name, parent, at, size, fontSize, colour, palette::kTextShadow);
}

// The first text inside the object, itself included.
Text* FirstText(GameObject* go) {
    if (!go) return nullptr;
    if (auto* text = go->GetComponent<Text>()) return text;
    // Searches depth first in child order, so a text deep inside the first child wins over one
    // directly in the second.
    for (auto& child : go->children())
        if (Text* text = FirstText(child.get())) return text;
    return nullptr;
}

// Returns the first living object with exactly this name, or nullptr. The names given in Build are
// therefore part of the contract with ActiveContent.
GameObject* FindByName(const std::vector<engine::Ref<GameObject>>& list, const std::string& name) {
    for (auto& ref : list)
        if (ref && ref->name() == name) return ref.Get();
    return nullptr;
}

// A board holder: the board ("ItemBoard"), and for the square boards the tray, with its
// save box when withBox.
GameObject* BuildHolder(const char* name, GameObject* column, bool withTray, bool withBox = true) {
    GameObject* holder = Node(name, column, {0, 0}, ColumnFit::kColumn);
    holder->transform().StretchToParent();
    engine::Resources& resources = engine::Application::Current().resources();
    GameObject* board = resources.Instantiate("Prefabs/MainMap", holder);
    // ActiveContent finds the board of a holder by this name, whichever variant is shown.
    board->SetName("ItemBoard");
    board->transform().SetAnchoredPosition({0, kBoardY});
    if (!withTray) return holder;
    MainMap* map = board->GetComponent<MainMap>();
    GameObject* tray = Node("Tray", holder, {0, kTrayY}, {1440, kSlotSize});
    // Both tables of slot places hold three entries, so there may be no more than three slot
    // names.
    const auto& slotNames = DataMapInfo::ClassicTraySlots();
    for (size_t i = 0; i < slotNames.size(); ++i) {
        const std::string& slotName = slotNames[i];
        const float x = withBox ? kSlotX[i] : kSlotXWithoutBox[i];
        Image* slot = MakeImage(slotName.c_str(), tray, "tray_slot", {x, 0}, {kSlotSize, kSlotSize},
                                Image::Type::Sliced);
        // The slots are listed from left to right; ActiveContent also reaches the tray row through
        // the first of them.
        map->spawnLocations.emplace_back(slot->gameObject());
    }
    if (!withBox) return holder;
    GameObject* box = resources.Instantiate("Prefabs/SaveBox", tray);
    box->transform().SetSize({kSaveBoxSize, kSaveBoxSize});
    box->transform().SetAnchoredPosition({kSaveBoxX, 0});
    if (auto* collider = box->GetComponent<engine::BoxCollider2D>()) {
        collider->FitToRect();
        // A lifted piece rides well above the finger. The box also takes a piece whose
        // centre is between it and the board, so the finger need not go to the screen's
        // very edge; a piece whose centre is below the board's edge cannot land on the
        // board, so no drop is taken from the board.
        const float boxTop = kTrayY + kSaveBoxSize * 0.5f;
        const float reach = std::max(0.0f, (kBoardY - kBoardHalf - 10.0f) - boxTop);
        // Growing the height by the reach and moving the centre up by half of it leaves the bottom
        // edge in place. With a reach of 100, a height of 260 becomes 360 and the centre rises by
        // 50, so the bottom stays at -130.
        collider->size.y += reach;
        collider->offset.y += reach * 0.5f;
    }
    map->extraArea = box->GetComponent<SaveBox>();
    return holder;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Building

UIGame* UIGame::Build(GameObject* canvas) {
    GameObject* root = GameObject::Create("UIGame", canvas);
    // The root stays inactive while it is put together; Show activates it.
    root->SetActive(false);
    // The background, over the whole screen, takes the touches that miss everything
    // else, so that a drag that leaves a piece still reaches the game.
    AddScreenBackground(root);
    UIGame* screen = root->AddComponent<UIGame>();
    // Button handlers capture this Ref and test it when they run, so they do nothing once the
    // screen is gone.
    engine::Ref<UIGame> self(screen);

    // Everything but the background lies on the column, above the banner strip.
    GameObject* column = Node("Column", root, {0, 0}, ColumnFit::kColumn);
    column->AddComponent<ColumnFit>()->keepBannerStrip = true;
    screen->column = column;

    // Header variants, found by name.
    GameObject* header = Node("Header", column, {0, 0}, ColumnFit::kColumn);
    header->transform().StretchToParent();
    GameObject* trophy = Node("Trophy", header, {0, kHeaderRowY}, {420, 120});
    MakeImage("IconBest", trophy, "icon_crown", {-110, 0}, {96, 96});
    screen->textBestScore = Label("TextBestScore", trophy, {80, 0}, {240, 100}, 64, palette::kGold);
    screen->textBestScore->alignment = engine::TextAnchor::MiddleLeft;
    // Scores and coins of any length stay on one line, shrinking to fit.
    for (Text* number : {screen->textBestScore.Get()}) {
        // maxSize is the design size, so best fit can shrink a long number but does not enlarge a
        // short one.
        number->wrap = false;
        number->bestFit = true;
        number->maxSize = number->fontSize;
    }
    screen->goBestScoreTag =
        MakeImage("BestScoreTag", trophy, "icon_star", {-180, 40}, {64, 64})->gameObject();
    PinTop(trophy);
    // The coin counter with the shop button at its right end.
    GameObject* coins = Node("", header, {450, kHeaderRowY}, {430, 110});
    GameObject* counter = Node("Counter", coins, {-50, 0}, {330, 110});
    MakeImage("CoinsBg", counter, "progress_bg", {0, 0}, {330, 110}, Image::Type::Sliced);
    MakeImage("IconCoin", counter, "coin_x128", {-125, 0}, {110, 110});
    screen->textCoins = Label("TextCoins", counter, {30, 0}, {220, 100}, 60, palette::kCream);
    screen->textCoins->wrap = false;
    screen->textCoins->bestFit = true;
    screen->textCoins->maxSize = 60;
    PinTop(coins);
    engine::Button* shop = MakeButton("BtnShop", coins, "btn_plus", {170, 0}, {100, 100});
    shop->GetComponent<Image>()->type = Image::Type::Simple;
    shop->AddListener([self] {
        if (UIGame* s = self.Get()) s->OnBtnShowUITipShop();
    });
    screen->btnShop = shop;
    // These two names are looked up by ActiveContent for the classic and the picture mode. Their
    // digits may shrink from 150 to 70 units before they no longer fit.
    for (const char* name : {"ScoreFact", "Jigsaw"}) {
        GameObject* variant = Node(name, header, {0, kScoreY}, kScoreSize);
        Text* text = Label("Text", variant, {0, 0}, kScoreSize, 150, palette::kCream);
        text->bold = true;
        text->bestFit = true;
        text->maxSize = 150;
        text->minSize = 70;
        PinTop(variant);
        screen->gosContentShow.emplace_back(variant);
    }
    // BuildChallengeHeaders appends its own variants to the list, so the count taken before the
    // call marks where they begin and the loop pins just those.
    const size_t withoutChallenges = screen->gosContentShow.size();
    BuildChallengeHeaders(screen, header, kScoreY, kScoreSize);
    for (size_t i = withoutChallenges; i < screen->gosContentShow.size(); ++i)
        PinTop(screen->gosContentShow[i].Get());
    // Added after that loop because the trophy and the coins have been pinned already.
    screen->gosContentShow.emplace_back(trophy);
    screen->gosContentShow.emplace_back(coins);

    engine::Button* pause = MakeButton("BtnPause", column, "btn_round", {-580, kHeaderRowY}, {140, 140});
    MakeImage("Icon", pause->gameObject(), "icon_pause", {0, 0}, {80, 80});
    pause->AddListener([self] {
        if (UIGame* s = self.Get()) s->OnBtnShowUITipOption();
    });
    PinTop(pause->gameObject());
    screen->btnPause = pause;

    // Board variants: the classic board with its gift bar and props, the challenge
    // board, the picture board.
    GameObject* center = BuildHolder("Center", column, true);
    // The gift bar sits in a node of its own so that ActiveContent can hide its children when the
    // score challenge borrows this board.
    GameObject* gift = Node("GiftBox", center, {0, 0}, ColumnFit::kColumn);
    gift->transform().StretchToParent();
    GameObject* barBox = Node("GiftBar", gift, {0, kBarY}, {1440, 120});
    PinTop(barBox);
    GameObject* bar = Node("Bar", barBox, {-40, 0}, {kBarWidth, 44});
    // The background is created after the bar, so it is moved to the front of the sibling order to
    // be drawn behind the fill.
    MakeImage("BarBg", barBox, "progress_bg", {-40, 0}, {kBarWidth + 24, 60}, Image::Type::Sliced)
        ->gameObject()
        ->SetAsFirstSibling();
    Image* fill =
        MakeImage("BarFill", bar, "progress_fill", {-kBarWidth * 0.5f, 0}, {0, 44}, Image::Type::Sliced);
    // With the pivot on its left edge, placed at the bar's left end (-380 of a 760-unit bar), the
    // fill grows to the right when its width alone is changed.
    fill->transform().SetPivot({0, 0.5f});
    screen->uiProgressBar = fill->gameObject();
    GameObject* giftIcon = MakeImage("GiftIcon", barBox, "icon_gift", {420, 0}, {110, 110})->gameObject();
    // A gift just paid shows beside the gift box, over the bar's end.
    screen->imgRewardIcon = MakeImage("RewardIcon", giftIcon, "icon_rotation", {-150, 0}, {96, 96});
    screen->textRewardCount = Label("RewardCount", giftIcon, {-60, 0}, {120, 80}, 56, palette::kGold);
    // The reward icon and its count stay hidden until GameInPlaying finds a gift due.
    screen->imgRewardIcon->gameObject()->SetActive(false);
    screen->textRewardCount->gameObject()->SetActive(false);

    GameObject* props = Node("Props", center, {0, kPropsY}, {1440, 240});
    PinBottom(props);
    engine::Resources& resources = engine::Application::Current().resources();
    for (auto [name, x] :
         {std::pair{"Prefabs/PropRotate", UIGame::kRotatePropX}, std::pair{"Prefabs/PropRefresh", 200.0f}}) {
        if (GameObject* item = resources.Instantiate(name, props)) {
            item->transform().SetAnchoredPosition({x, 0});
            // A prop whose template or PropItem is absent is left out; the list collected here is
            // what each game's PropMangager receives.
            if (auto* prop = item->GetComponent<PropItem>()) screen->propItems.emplace_back(prop);
        }
    }
    screen->gosBoardContent.emplace_back(center);
    // The challenge board: its tray never refills, so it has no save box.
    screen->gosBoardContent.emplace_back(BuildHolder("Center1", column, true, false));
    screen->gosBoardContent.emplace_back(BuildHolder("Center2", column, false));

    // Added last to the column, so effects are drawn over the boards and the header.
    GameObject* effects = Node("EffectLayer", column, {0, 0}, ColumnFit::kColumn);
    effects->transform().StretchToParent();
    screen->effectLayer = effects;
    return screen;
}

// ---------------------------------------------------------------------------------------
// Starting and leaving

void UIGame::Show(bool playAnim) {
    UIDialog::Show(playAnim);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInUISlideIn();
    // The controller is shared, so each show points it at this screen's own layer.
    if (AnimationController* effects = AnimationController::Instance()) effects->effectRoot = effectLayer;
}

void UIGame::Close(bool playAnim) {
    UIDialog::Close(playAnim);
    // The game ends as soon as the close begins, not when the closing animation is over. In a
    // close without animation, the after-close callback has already run by this point.
    if (levelLogic) QuitGame(true);
}

void UIGame::StartNewGame(GameMode gameMode) {
    Show(true);
    // Has to come before either start: it chooses the board and the score text the new game works
    // with.
    ActiveContent(gameMode);
    if (IsChallengeMode(gameMode)) {
        StartChallenge(gameMode);
        return;
    }
    // The picture levels come with their screens.
    StartSudokuGame(true);
}

bool UIGame::ContinueGame() {
    PlayerManager* player = PlayerManager::Instance();
    std::optional<DataLevelSudokuInfo> stored = player ? player->LoadHistroySudokuLevel() : std::nullopt;
    // Returns before anything on the screen changes, so the caller can still start a new game or
    // stay where it is. A stored game that is no longer in play does not count.
    if (!stored || stored->gameState != GameState::playing) return false;
    Show(true);
    ActiveContent(GameMode::Classic);
    StartSudokuGame(false);
    // A stored game that proved unusable only now was replaced by a new game: it starts
    // as every new game does.
    if (GameSudoku* classic = Classic(); classic && !classic->Resumed())
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->StartClassicLevel();
    return true;
}

void UIGame::QuitGame(bool reset) {
    if (!levelLogic) return;
    // Saving comes first, while the board and tray still hold the game. A game that is over is not
    // written back as one to continue.
    if (GameSudoku* classic = Classic(); classic && classic->gameState == GameState::playing)
        classic->SaveGame();
    // The props are detached before the logic is released, since their manager was built with a
    // plain pointer to it.
    if (propMangager) propMangager->SetLevelLogic(nullptr);
    propMangager.reset();
    levelLogic->QuitGame();
    // The tray is gone with the game; the logic object itself stays until reset, as
    // the screen's readers (mode, state, score) may still ask it.
    if (reset) levelLogic.reset();
    // A handle left over from this game would make SubscribeGameOver refuse the next one.
    gameOverHandle_ = 0;
}

void UIGame::ActiveContent(GameMode gameMode) {
    // A running game of the same mode other than classic keeps its layout. Classic goes through
    // the whole selection each time.
    if (levelLogic && levelLogic->gameMode != GameMode::Classic && levelLogic->gameMode == gameMode) return;
    // Everything is hidden first, so nothing of the previous mode remains and the code below just
    // switches on what it needs.
    for (auto& go : gosBoardContent)
        if (go) go->SetActive(false);
    for (auto& go : gosContentShow)
        if (go) go->SetActive(false);

    if (gameMode == GameMode::Classic)
        for (auto& go : gosContentShow)
            if (go && (go->name() == "Trophy" || go->name().empty())) go->SetActive(true);
    const char* headerName = nullptr;
    switch (gameMode) {
        case GameMode::Classic:
            headerName = "ScoreFact";
            break;
        case GameMode::ScoreChallenge:
            headerName = "Score";
            break;
        case GameMode::CollectChallenge:
            headerName = "Cherry";
            break;
        case GameMode::ClearChallenge:
            headerName = "Block";
            break;
        case GameMode::JigsawLevel:
            headerName = "Jigsaw";
            break;
        default:
            break;
    }
    if (headerName)
        if (Text* text = FirstText(FindByName(gosContentShow, headerName))) textProgrss = text;
    // Both the text and its parent are activated, because the parent is the header variant that
    // was hidden above.
    if (Text* text = textProgrss.Get()) {
        text->gameObject()->SetActive(true);
        if (GameObject* parent = text->gameObject()->parent()) parent->SetActive(true);
    }

    GameObject* board = nullptr;
    // The score challenge shares the classic board and tray but not the gift bar. The picture mode
    // takes Center2, which has no tray, and the remaining modes take Center1, whose tray has no
    // save box.
    if (gameMode == GameMode::Classic || gameMode == GameMode::ScoreChallenge) {
        board = FindByName(gosBoardContent, "Center");
        if (GameObject* gift = board ? board->Find("GiftBox") : nullptr)
            for (auto& child : gift->children()) child->SetActive(gameMode == GameMode::Classic);
    } else if (gameMode == GameMode::JigsawLevel) {
        board = FindByName(gosBoardContent, "Center2");
    } else {
        board = FindByName(gosBoardContent, "Center1");
    }
    if (!board) return;
    board->SetActive(true);
    GameObject* item = board->Find("ItemBoard");
    mainMap = item ? item->GetComponent<MainMap>() : nullptr;
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    // The save box is handed the screen's Animator here because it is created from a template that
    // does not know it.
    if (MainMap* map = mainMap.Get(); map && map->extraArea && animator)
        map->extraArea->SetAnimator(animator.Get());
    // A layout group arranges its children by itself and would override the places given to the
    // slots, so an active one on the tray row is switched off. The picture board is skipped,
    // having no tray.
    if (gameMode != GameMode::JigsawLevel && mainMap && !mainMap->spawnLocations.empty() &&
        mainMap->spawnLocations[0])
        if (GameObject* trayRow = mainMap->spawnLocations[0]->parent())
            if (auto* layout = trayRow->GetComponent<engine::LayoutGroup>();
                layout && layout->IsActiveAndEnabled())
                layout->SetEnabled(false);
}

void UIGame::StartSudokuGame(bool newGame) {
    // An earlier game is ended first, which also saves it when it is a classic game in play.
    if (levelLogic) QuitGame(true);
    auto game = std::make_unique<GameSudoku>(mainMap.Get(), animator.Get());
    // levelLogic knows just the base type, so this pointer keeps the classic calls below free of
    // casts. It stays valid as long as levelLogic holds the game.
    GameSudoku* classic = game.get();
    levelLogic = std::move(game);
    if (newGame)
        classic->NewGame();
    else
        classic->LoadGame();

    // The full width is that of the node around the fill, 760 units as built, and has to be known
    // before the bar is first drawn below.
    if (GameObject* bar = uiProgressBar.Get(); bar && bar->parent())
        maxBarWidth = bar->parent()->transform().Size().x;
    if (goBestScoreTag) goBestScoreTag->SetActive(classic->hasNewRecord);
    classic->UpdateProgressText(textProgrss.Get(), classic->progressCount());
    PlayerManager* player = PlayerManager::Instance();
    classic->UpdateBestScoreText(textBestScore.Get(), player ? player->GetPlayerBestScore() : 0);
    classic->UpdateProgressBar(uiProgressBar.Get(), maxBarWidth, true);
    if (imgRewardIcon) imgRewardIcon->gameObject()->SetActive(false);
    if (textRewardCount) textRewardCount->gameObject()->SetActive(false);
    // Both flags start afresh, so a check or count-up left over from the previous game does not
    // hold up this one.
    canCheck = true;
    countingUp_ = false;

    engine::Ref<UIGame> self(this);
    classic->AddLevelLogicCallback([self] {
        if (UIGame* s = self.Get()) s->GameInPlaying();
    });
    // Kept apart from the playing callback because this subscription is removed at game over and
    // made again by Revive.
    SubscribeGameOver();

    propMangager = std::make_unique<PropMangager>(propItems, classic);
    // A paid refresh changes the coins without a drop.
    propMangager->afterUpdate = [self] {
        if (UIGame* s = self.Get()) s->RefreshCoins();
    };
    propMangager->Init();
    propMangager->UpdateItemsInfo();
    // A match can change both prop counts and coins, so both displays are renewed after it.
    classic->afterMatchGameCB = [self] {
        UIGame* s = self.Get();
        if (!s) return;
        if (s->propMangager) s->propMangager->UpdateItemsInfo();
        s->RefreshCoins();
    };
    RefreshCoins();
}

void UIGame::SubscribeGameOver() {
    // A handle of 0 means not subscribed. The test keeps GameInOver from being registered twice
    // for one game.
    if (!levelLogic || gameOverHandle_) return;
    engine::Ref<UIGame> self(this);
    gameOverHandle_ = levelLogic->AddLevelLogicCallback([self] {
        if (UIGame* s = self.Get()) s->GameInOver();
    });
}

void UIGame::Revive() {
    GameSudoku* classic = Classic();
    if (!classic) return;
    // GameInOver dropped its subscription when the game ended, so the revived game needs a new one
    // to be able to end again.
    classic->Revive();
    gameOverHandle_ = 0;
    SubscribeGameOver();
}

// ---------------------------------------------------------------------------------------
// Per frame

void UIGame::LateUpdate() {
    if (levelLogic &&
        (levelLogic->gameState == GameState::playing || levelLogic->gameState == GameState::complete))
        levelLogic->Update();
}

void UIGame::GameInPlaying() {
    GameSudoku* classic = Classic();
    if (!classic) {
        if (!levelLogic) return;
        // A score challenge counts its number up like the classic game; the other modes show their
        // progress text at once.
        if (levelLogic->gameMode == GameMode::ScoreChallenge)
            StartCountUp();
        else
            levelLogic->UpdateProgressText(textProgrss.Get());
        return;
    }
    StartCountUp();
    // canCheck limits the gift and record tests to once per score change: it closes when neither
    // is found and opens again when a count-up ends.
    if (classic->GetPuase() || !canCheck) return;
    const bool reward = classic->CanGetPhaseReward();
    if (reward) {
        if (imgRewardIcon) imgRewardIcon->gameObject()->SetActive(true);
        if (textRewardCount) textRewardCount->gameObject()->SetActive(true);
        classic->PlayGetRewardAnim(imgRewardIcon.Get(), textRewardCount.Get());
        StartCoroutine(HideReward());
        // The bar is redrawn right after the gift, and the props are refreshed because a gift can
        // be a prop.
        classic->UpdateProgressBar(uiProgressBar.Get(), maxBarWidth, false);
        if (propMangager) propMangager->UpdateItemsInfo();
    }
    const bool record = classic->IsBreakedRecord();
    // While board animations are running, the record celebration waits for kNewBestWaitSeconds;
    // otherwise it starts without delay.
    if (record) StartCoroutine(NewBestStep(classic->IsAnimsInPlaying() ? kNewBestWaitSeconds : 0.0f));
    canCheck = reward || record;
}

void UIGame::StartCountUp() {
    // One count-up runs at a time. Points won during it leave CurrentScore ahead of progressCount,
    // so a later call starts the next one.
    if (countingUp_ || !levelLogic || levelLogic->CurrentScore() == levelLogic->progressCount()) return;
    countingUp_ = true;
    StartCoroutine(UpdateScoretext());
}

engine::Coroutine UIGame::UpdateScoretext() {
    // The game counted up; dropped or replaced while the count-up waits, it stops.
    GameLevelLogic* game = levelLogic.get();
    if (!game || game->CurrentScore() == game->progressCount()) {
        countingUp_ = false;
        co_return;
    }
    co_await engine::WaitFrame();
    // The game can be replaced during any wait, so the plain pointer is compared with levelLogic
    // before it is used again.
    if (levelLogic.get() != game) {
        countingUp_ = false;
        co_return;
    }
    if (GameSudoku* classic = Classic()) classic->UpdateProgressBar(uiProgressBar.Get(), maxBarWidth, false);
    int shown = game->progressCount();
    const int target = game->CurrentScore();
    // The target is recorded as shown before the steps begin, so points that arrive meanwhile are
    // left for the next count-up.
    game->SetProgressCount(target);
    // Rounding up bounds the number of steps, and the minimum of 1 guarantees progress. Were
    // kCountUpSteps 20, a gain of 45 would go up by 3 in 15 steps.
    const int step =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(target - shown) / kCountUpSteps)));
    while (shown < target) {
        // The last step is cut to the target: from 98 towards 100 with a step of 7 the text shows
        // 100, not 105.
        shown = std::min(shown + step, target);
        game->UpdateProgressText(textProgrss.Get(), shown);
        co_await engine::WaitSeconds(kCountUpStepSeconds);
        if (levelLogic.get() != game) {
            // Clearing the pointer keeps the old game's number out of the best score text below.
            game = nullptr;
            break;
        }
    }
    canCheck = true;
    if (GameSudoku* classic = Classic(); game && classic && classic->hasNewRecord)
        classic->UpdateBestScoreText(textBestScore.Get(), shown);
    countingUp_ = false;
}

engine::Coroutine UIGame::NewBestStep(float wait) {
    if (wait > 0) co_await engine::WaitSeconds(wait);
    // Fetched after the wait, as the classic game may have been left in the meantime.
    GameSudoku* classic = Classic();
    if (!classic) co_return;
    classic->PlayNewBestAnim(effectLayer ? effectLayer.Get() : gameObject());
    if (goBestScoreTag) goBestScoreTag->SetActive(true);
    PlayerManager* player = PlayerManager::Instance();
    classic->UpdateBestScoreText(textBestScore.Get(), player ? player->GetPlayerBestScore() : 0);
}

engine::Coroutine UIGame::HideReward() {
    co_await engine::WaitSeconds(kRewardShownSeconds);
    if (imgRewardIcon) imgRewardIcon->gameObject()->SetActive(false);
    if (textRewardCount) textRewardCount->gameObject()->SetActive(false);
}

void UIGame::GameInOver() {
    GameSudoku* classic = Classic();
    // The end waits until the board has come to rest. The callback stays registered, so the test
    // is made again the next time it is called.
    if (classic && classic->IsAnimsInPlaying()) return;
    if (!levelLogic || !levelLogic->CheckGameOver()) return;
    levelLogic->DoInGameOver();
    // Unsubscribed once the end has been handled, so the same game over is not handled twice.
    if (gameOverHandle_) levelLogic->RemoveLevelLogicCallback(gameOverHandle_);
    gameOverHandle_ = 0;
}

void UIGame::RefreshCoins() {
    if (PlayerManager* player = PlayerManager::Instance(); player && textCoins)
        textCoins->SetText(std::to_string(player->GetPlayerCoins()));
}

// ---------------------------------------------------------------------------------------
// Buttons and keys

void UIGame::OnBtnShowUITipOption() {
    // After the end the pause dialog opens just for a classic game whose animations are over and
    // whose end sequence has not begun. During play it opens without these tests.
    if (levelLogic && levelLogic->GetOverState()) {
        GameSudoku* classic = Classic();
        if (!classic || classic->IsAnimsInPlaying() || classic->EndSequenceStarted()) return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipPause();
    SetPause(true);
}

void UIGame::OnBtnShowUITipShop() {
    // Stricter than the pause button: once the game is over the shop stays shut in every mode.
    if (levelLogic && levelLogic->GetOverState()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipShop();
    SetPause(true);
}

void UIGame::BackKey() {
    // The back key pauses the game where a plain dialog would close, and is left to a float dialog
    // that is open above.
    if (!HasFloatSons()) OnBtnShowUITipOption();
}

void UIGame::SetPause(bool pause) {
    if (levelLogic) levelLogic->SetPause(pause);
}

int UIGame::GetCurrentScore() const {
    return levelLogic ? levelLogic->CurrentScore() : 0;
}

GameMode UIGame::GetGameMode() const {
    // Without a game the mode reads as Classic, so callers tell the two cases apart by
    // GetGameState, which then gives none.
    return levelLogic ? levelLogic->gameMode : GameMode::Classic;
}

GameState UIGame::GetGameState() const {
    return levelLogic ? levelLogic->gameState : GameState::none;
}

GameSudoku* UIGame::Classic() const {
    // Null both without a game and in the other modes, which is how the methods above choose their
    // classic branch.
    return dynamic_cast<GameSudoku*>(levelLogic.get());
}

// ---------------------------------------------------------------------------------------
// Touches and the application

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

void UIGame::OnApplicationPause(bool paused) {
    // Saves on the way into the background, where the system may end the app without a further
    // call. The return needs nothing.
    if (!paused) return;
    if (GameSudoku* classic = Classic()) classic->SaveGame();
}

void UIGame::OnApplicationQuit() {
    QuitGame(true);
}

void UIGame::OnDestroy() {
    // After an application quit this finds no levelLogic and does nothing, so both paths may run.
    QuitGame(true);
}

}  // namespace ninefold
