/*
 * Runs the playing guide: practice boards one after another, then a closing page. BeforeShow
 * builds the board and the GameTutorial once, and ShowTutorial sets up the step in currentIndex.
 * Touches go to the tutorial, which calls back through showNextTutorial; NextStepAfter then waits,
 * raises currentIndex and calls ShowTutorial again until kBoardSteps is reached. Animated hands
 * and marked cells show what to do on a step. CloseGuide sets closed_, which makes late timers and
 * touches do nothing, and takes everything down; OnDestroy does the same for whatever is left.
 */
#include "ui/UITipHelp.h"

#include <fmt/format.h>

#include <string>

#include "analytics/AnalyticsManager.h"
#include "analytics/BlockAnalytics.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "modes/GameTutorial.h"
#include "pieces/BlockContainer.h"
#include "progress/PlayerManager.h"
#include "runtime/UISpritePool.h"
#include "shell/UIControl.h"
#include "ui/PropItem.h"
#include "ui/PropMangager.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace ninefold {

namespace {

constexpr const char* kStepTerms[UITipHelp::kBoardSteps] = {
    "PUBLIC_TEXT_GUIDE_STEP1",
    "PUBLIC_TEXT_GUIDE_STEP2",
    "PUBLIC_TEXT_GUIDE_STEP3",
    "PUBLIC_TEXT_GUIDE_STEP4",
};
// The colour of the filled cells of each board.
constexpr const char* kStepBlocks[UITipHelp::kBoardSteps] = {"block_blue", "block_purple", "block_orange",
                                                             "block_teal"};
// Where the dragging hand takes the piece of step 0: its middle square's cell.
constexpr Location kDragTarget{4, 4};
constexpr const char* kSkipEvent = "Guide_Skip";

// Returns the object's canvas group, adding one if it has none, so the hand can be faded. A null
// object gives null.
engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

}  // namespace

UITipHelp::UITipHelp() = default;
UITipHelp::~UITipHelp() = default;

// Cells to mark on a step. Step 0 has none because the dragging hand shows the way; step 3 marks
// five cells that form an angle with its corner at {5, 3}.
std::vector<Location> UITipHelp::HintCells(int step) {
    switch (step) {
        case 1:
        case 2:
            return {{4, 4}};
        case 3:
            return {{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}};
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------
// Opening

void UITipHelp::BeforeShow() {
    // The guide is built on the first show; a later one leaves the board and the current step as
    // they are.
    if (started_) return;
    started_ = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInUISlideIn();
    currentIndex = 0;
    // Decides for the whole guide whether its steps are logged and whether closing it calls
    // FinishGuidence.
    if (PlayerManager* player = PlayerManager::Instance()) firstPlay_ = player->IsFirstPlay();
    if (mTutorials.size() > 0 && mTutorials[0]) mTutorials[0]->SetActive(true);
    if (mTutorials.size() > 1 && mTutorials[1]) mTutorials[1]->SetActive(false);
    if (propRotation) propRotation->gameObject()->SetActive(false);
    for (auto& hint : containerTutoAnims)
        if (hint) hint->SetActive(false);

    engine::Ref<UITipHelp> self(this);
    const auto close = [self] {
        if (UITipHelp* help = self.Get()) help->CloseGuide();
    };
    SetBtnOnClick(backButton, close);
    SetBtnOnClick(btnPageClose, close);
    SetBtnOnClick(btnPlayNow, [self] {
        if (UITipHelp* help = self.Get()) help->OnBtnPlayNow();
    });

    // The map is created before the tutorial game that is handed it.
    if (MainMap* map = mainMap.Get()) map->CreateMap(9, true);
    StartTutorialGame();
    if (AnimationController* effects = AnimationController::Instance(); effects && effectLayer) {
        // The effect root belongs to the shared AnimationController. It is borrowed so effects
        // appear in the guide's layer, and the old root is kept for GiveEffectRootBack.
        previousEffectRoot_ = effects->effectRoot;
        effects->effectRoot = effectLayer;
        tookEffectRoot_ = true;
    }
    FirstStep();
}

// Creates the tutorial game and its callbacks. Each callback holds a Ref and looks the guide up
// when called, so one that arrives after the guide is gone does nothing.
void UITipHelp::StartTutorialGame() {
    levelTutorial = std::make_unique<GameTutorial>(mainMap.Get());
    engine::Ref<UITipHelp> self(this);
    levelTutorial->beforeMatchGameCB = [self] {
        if (UITipHelp* help = self.Get(); help && help->levelTutorial)
            help->levelTutorial->CheckDropEmptiesBoard();
    };
    levelTutorial->showNextTutorial = [self](float delay) {
        if (UITipHelp* help = self.Get()) help->ShowNextTutorial(delay);
    };
    levelTutorial->stopHintLoop = [self] {
        if (UITipHelp* help = self.Get()) {
            help->StopHint(kDragHint);
            help->StopHint(kRotateHint);
        }
    };
    if (PropItem* prop = propRotation.Get()) {
        // The prop manager is given a plain pointer to the tutorial, so it has to be detached and
        // dropped before levelTutorial is reset.
        propMangager_ =
            std::make_unique<PropMangager>(std::vector<engine::Ref<PropItem>>{prop}, levelTutorial.get());
        // Switching the prop on means the player has found it, so the tapping hand goes; switching
        // it off changes nothing here.
        prop->AddValueChange([self](bool isOn) {
            if (UITipHelp* help = self.Get(); help && isOn) help->StopHint(kRotateHint);
        });
    }
}

void UITipHelp::KeepOnTop() {
    MakeRelationship();
}

void UITipHelp::FirstStep() {
    // Timed as tweens, not waits: whoever waits for the opening to settle (a screenshot)
    // waits for the first board too.
    engine::Ref<UITipHelp> self(this);
    engine::Tweens::DelayedCall(kLayoutOffSeconds, [self] {
        // As on the game screen: the pieces keep the places they rose to.
        UITipHelp* help = self.Get();
        MainMap* map = help ? help->mainMap.Get() : nullptr;
        if (map && !map->spawnLocations.empty() && map->spawnLocations[0])
            if (engine::GameObject* tray = map->spawnLocations[0]->parent())
                if (auto* layout = tray->GetComponent<engine::LayoutGroup>();
                    layout && layout->IsActiveAndEnabled())
                    layout->SetEnabled(false);
    });
    // If the guide closes before this fires, ShowTutorial returns at its first check.
    engine::Tweens::DelayedCall(kFirstStepSeconds, [self] {
        if (UITipHelp* help = self.Get()) help->ShowTutorial();
    });
}

// ---------------------------------------------------------------------------------------
// Steps

void UITipHelp::ShowTutorial() {
    // What the last step left behind (hands, the pressed flag, the piece) is cleared before the
    // next board loads.
    if (closed_ || !levelTutorial) return;
    StopHint(kDragHint);
    StopHint(kRotateHint);
    piecePressed_ = false;
    container.Reset();
    const int step = currentIndex;
    if (step < kBoardSteps && !levelTutorial->LoadLevel(step)) {
        // The step cannot be played: the guide goes on to its end.
        currentIndex = kBoardSteps;
        // Goes one level deep: with currentIndex at kBoardSteps no board is loaded and the closing
        // page shows.
        ShowTutorial();
        return;
    }
    // Null on a repeat visit, so only a first play logs its steps.
    BlockAnalytics* analytics = firstPlay_ ? BlockAnalytics::Instance() : nullptr;
    if (step >= kBoardSteps) {
        levelTutorial->SetRotationOn(false);
        if (propRotation) propRotation->gameObject()->SetActive(false);
        if (mTutorials.size() > 1 && mTutorials[1]) mTutorials[1]->SetActive(true);
        // The closing page has its own close button and Play now, so the boards' back button goes.
        if (backButton) backButton->gameObject()->SetActive(false);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayInUISlideIn();
        if (analytics) analytics->LogGuideStart(step);
        return;
    }
    // The first piece is the one the dragging hand starts from and whose press ends that hint.
    // With no pieces, container stays empty.
    if (!levelTutorial->Containers().empty()) container = levelTutorial->Containers().front();
    // Runs after LoadLevel because it recolours the cells which that load has filled.
    if (MainMap* map = mainMap.Get())
        for (auto& ref : map->GetFilledMapBlocks())
            if (BlockMap* cell = ref.Get(); cell && cell->mFaceImg)
                cell->mFaceImg->SetSprite(std::string_view(kStepBlocks[step]));
    // The last board teaches turning, so the prop shows there alone and rotation is switched off
    // on the others.
    const bool turning = step == kBoardSteps - 1;
    if (PropItem* prop = propRotation.Get()) {
        prop->gameObject()->SetActive(turning);
        if (turning && propMangager_) {
            propMangager_->Init();
            propMangager_->UpdateItemsInfo();
        }
    }
    if (!turning) levelTutorial->SetRotationOn(false);
    ShowHintMarks(step);
    if (engine::Text* text = textInstruction.Get()) text->SetTerm(kStepTerms[step]);
    // Steps count from 0: step 0 of 4 reads "1/4".
    if (engine::Text* text = textStep.Get()) text->SetText(fmt::format("{}/{}", step + 1, kBoardSteps));
    if (step == 0) {
        // Raised before the coroutine starts, because HintLoop gives up after its wait if the flag
        // is down.
        hintActive_[kDragHint] = true;
        StartCoroutine(HintLoop(kDragHint, step));
    } else if (turning) {
        hintActive_[kRotateHint] = true;
        StartCoroutine(HintLoop(kRotateHint, step));
    }
    if (analytics) analytics->LogGuideStart(step);
}

void UITipHelp::ShowNextTutorial(float delay) {
    // A second call during the wait is dropped; otherwise one solved board could advance the guide
    // by two steps.
    if (closed_ || nextPending_) return;
    nextPending_ = true;
    if (firstPlay_)
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->LogGuideComplete(currentIndex);
    HideHintMarks();
    StopHint(kDragHint);
    StopHint(kRotateHint);
    StartCoroutine(NextStepAfter(delay));
}

// From step 1 this raises currentIndex to 2 and shows board 2. The pending flag is lowered first,
// so that board can report its own end.
engine::Coroutine UITipHelp::NextStepAfter(float delay) {
    co_await engine::WaitSeconds(delay);
    nextPending_ = false;
    ++currentIndex;
    ShowTutorial();
}

void UITipHelp::ShowHintMarks(int step) {
    // Old marks go first, so blocks holds just the cells marked for this step.
    HideHintMarks();
    MainMap* map = mainMap.Get();
    if (!map) return;
    UISpritePool* sprites = UISpritePool::Instance();
    // Without the sprite the cells still show their hint image with the picture they have.
    UISpritePool::SpritePtr mark = sprites ? sprites->GetSpriteByName(kMarkSprite) : nullptr;
    for (const Location& at : HintCells(step)) {
        BlockMap* cell = map->GetBlockMap(at);
        if (!cell) continue;
        if (engine::Image* image = cell->mHintImg.Get(); image && mark) image->SetSprite(mark);
        cell->ShowHintImg();
        blocks.emplace_back(cell);
    }
}

void UITipHelp::HideHintMarks() {
    for (auto& ref : blocks)
        if (BlockMap* cell = ref.Get()) cell->HideHintImg();
    blocks.clear();
}

// ---------------------------------------------------------------------------------------
// Hints

bool UITipHelp::HintWanted(int which, int step) const {
    // Asked after the wait, when things may have changed: a hint begun on step 0 is refused once
    // currentIndex is 1. A press on the piece cancels the dragging hand but has no say over the
    // tapping one.
    if (closed_ || !hintActive_[which] || currentIndex != step || nextPending_) return false;
    return which != kDragHint || !piecePressed_;
}

bool UITipHelp::HintPlaying(int which) const {
    return hintActive_[which];
}

// Waits and checks once; from then on the sequence repeats itself until StopHint kills it.
engine::Coroutine UITipHelp::HintLoop(int which, int step) {
    co_await engine::WaitSeconds(kHintWaitSeconds);
    if (HintWanted(which, step)) PlayHint(which);
}

void UITipHelp::PlayHint(int which) {
    engine::GameObject* hand =
        which < static_cast<int>(containerTutoAnims.size()) ? containerTutoAnims[which].Get() : nullptr;
    if (!hand) return;
    // An earlier run is killed first, so two sequences do not move the same hand.
    if (hintSequence_[which]) hintSequence_[which]->Kill(false);
    engine::CanvasGroup* group = GroupOf(hand);
    hand->SetActive(true);
    hand->transform().SetLocalScale(1.0f);
    group->alpha = 0;
    engine::SequencePtr sequence = engine::Sequence::Create();
    if (which == kDragHint) {
        BlockContainer* piece = container.Get();
        BlockMap* target = mainMap ? mainMap->GetBlockMap(kDragTarget) : nullptr;
        if (!piece || !target) return;
        // Brings yOffset up to date before it is used below. With a target at y 300 and an offset
        // of 120, the hand ends at 180.
        piece->UpdateYOffset();
        const engine::Vec3 from = piece->transform().Position();
        engine::Vec3 to = target->transform().Position();
        // The finger ends where it must be let go: the piece rides above it.
        to.y -= piece->yOffset;
        // The hand takes x and y from the piece but keeps its own z, and with it its depth.
        hand->transform().SetPosition({from.x, from.y, hand->transform().Position().z});
        // Fade in, press, drag, release and fade out take 0.2 + 0.15 + 0.8 + 0.15 + 0.3 = 1.6
        // seconds, before the pause.
        sequence->Append(engine::Tweens::FadeGroup(group, 1, 0.2f));
        sequence->Append(engine::Tweens::Scale(hand, 0.88f, 0.15f));
        sequence->Append(engine::Tweens::Move(hand, {to.x, to.y, hand->transform().Position().z}, 0.8f)
                             ->SetEase(engine::Ease::InOutQuad));
        sequence->Append(engine::Tweens::Scale(hand, 1.0f, 0.15f));
        sequence->Append(engine::Tweens::FadeGroup(group, 0, 0.3f));
    } else {
        PropItem* prop = propRotation.Get();
        if (!prop) return;
        const engine::Vec3 at = prop->transform().Position();
        hand->transform().SetPosition({at.x, at.y, hand->transform().Position().z});
        sequence->Append(engine::Tweens::FadeGroup(group, 1, 0.15f));
        // Two taps of 0.4 seconds each; with the fades and the short rest, one round takes 1.3
        // seconds before the pause.
        for (int tap = 0; tap < 2; ++tap) {
            sequence->Append(engine::Tweens::Scale(hand, 0.82f, 0.2f)->SetEase(engine::Ease::OutQuad));
            sequence->Append(engine::Tweens::Scale(hand, 1.0f, 0.2f)->SetEase(engine::Ease::OutBack));
        }
        sequence->AppendInterval(0.2f);
        sequence->Append(engine::Tweens::FadeGroup(group, 0, 0.15f));
    }
    // Played again after a pause until it is stopped (the piece pressed, the prop
    // switched, the step over). An endless loop, so a screenshot need not wait for it.
    sequence->AppendInterval(kHintPauseSeconds);
    sequence->SetLoops(-1);
    hintSequence_[which] = sequence;
}

// Lowering the flag stops a hint that is still waiting, and killing the sequence stops one that is
// playing. It can be called again, or for a hint that never ran.
void UITipHelp::StopHint(int which) {
    hintActive_[which] = false;
    if (hintSequence_[which]) {
        hintSequence_[which]->Kill(false);
        hintSequence_[which].reset();
    }
    if (which < static_cast<int>(containerTutoAnims.size()))
        if (engine::GameObject* hand = containerTutoAnims[which].Get()) hand->SetActive(false);
}

// ---------------------------------------------------------------------------------------
// Leaving

void UITipHelp::Close(bool) {
    // The animation argument is ignored. Closing goes through CloseGuide, which may refuse and
    // then leaves the guide open.
    CloseGuide();
}

// Returns true only when this call closed the guide. It refuses if the guide is already closed or
// closing, or while board effects are still playing.
bool UITipHelp::CloseGuide() {
    if (closed_ || IsClosing()) return false;
    if (AnimationController* effects = AnimationController::Instance();
        effects && effects->IsAnimsInPlaying())
        return false;
    // Set before anything is taken down, so a callback arriving during the teardown finds the
    // guide closed.
    closed_ = true;
    if (firstPlay_) {
        // The four boards are the guide's pages: leaving before the closing page skips.
        if (currentIndex < kBoardSteps)
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->OnEvent(kSkipEvent, static_cast<double>(currentIndex));
        // Reached by skipping as well as by finishing, so a first play that was cut short also
        // counts as done.
        if (PlayerManager* player = PlayerManager::Instance()) player->FinishGuidence();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    if (UIControl* hub = UIControl::Instance()) hub->canShowBanner = true;
    StopHint(kDragHint);
    StopHint(kRotateHint);
    HideHintMarks();
    // The manager lets go of the tutorial before the tutorial is destroyed, or it would be left
    // with a dangling pointer.
    if (propMangager_) propMangager_->SetLevelLogic(nullptr);
    propMangager_.reset();
    if (levelTutorial) levelTutorial->QuitGame();
    levelTutorial.reset();
    GiveEffectRootBack();
    // The base class is named outright; a plain Close would come back to this method.
    UIFloatDialog::Close(false);
    return true;
}

void UITipHelp::OnBtnPlayNow() {
    // If closing was refused, no game may start while the guide is still open.
    if (!CloseGuide()) return;
    UIControl* hub = UIControl::Instance();
    if (!hub) return;
    if (UIHome* home = hub->uiHome.Get(); home && home->IsShow()) home->Close(true);
    UIGame* game = hub->uiGame.Get();
    if (!game) {
        engine::LogError("UITipHelp: there is no game screen to start a game on");
        return;
    }
    // A game in progress goes on, as home's Play would have it.
    if (game->ContinueGame()) return;
    game->StartNewGame(GameMode::Classic);
    if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->StartClassicLevel();
}

// Puts the old root back only if the guide's layer is still in place, so a root set by someone
// else since then stands. The flag makes a second call do nothing.
void UITipHelp::GiveEffectRootBack() {
    if (!tookEffectRoot_) return;
    tookEffectRoot_ = false;
    AnimationController* effects = AnimationController::Instance();
    if (effects && effects->effectRoot == effectLayer) effects->effectRoot = previousEffectRoot_;
}

// Covers a guide destroyed without being closed. After CloseGuide the pointers are empty and the
// root is returned, so nothing is left to do.
void UITipHelp::OnDestroy() {
    GiveEffectRootBack();
    if (propMangager_) propMangager_->SetLevelLogic(nullptr);
    propMangager_.reset();
    if (levelTutorial) levelTutorial->QuitGame();
    levelTutorial.reset();
}

// ---------------------------------------------------------------------------------------
// Touches

void UITipHelp::OnPointerDown(engine::PointerEventData& e) {
    if (closed_ || !levelTutorial) return;
    levelTutorial->OnPointerDown(e);
    // Checked after the tutorial has handled the press, so movingContainer reflects this touch.
    // Pressing another piece leaves the hint running.
    if (container && levelTutorial->movingContainer == container) {
        piecePressed_ = true;
        StopHint(kDragHint);
    }
}

// The remaining touch events pass straight to the tutorial and are dropped once the guide has
// closed and released it.
void UITipHelp::OnBeginDrag(engine::PointerEventData& e) {
    if (!closed_ && levelTutorial) levelTutorial->OnBeginDrag(e);
}

void UITipHelp::OnDrag(engine::PointerEventData& e) {
    if (!closed_ && levelTutorial) levelTutorial->OnDrag(e);
}

void UITipHelp::OnEndDrag(engine::PointerEventData& e) {
    if (!closed_ && levelTutorial) levelTutorial->OnEndDrag(e);
}

void UITipHelp::OnPointerUp(engine::PointerEventData& e) {
    if (!closed_ && levelTutorial) levelTutorial->OnPointerUp(e);
}

}  // namespace ninefold
