#pragma once
// The guide: four prepared boards, one piece each, that teach a drop clearing a row, a
// row and a column at once, a 3 x 3 square, and a piece turned before its drop; then a
// closing page that starts the first classic game or just closes.
//
// The guide has its own board ("Prefabs/MainMap", one tray slot, no save box), laid on
// the same fitted column as the game screen's classic board, so it teaches the layout
// the player will meet. Its game (GameTutorial) gets every pointer event of the dialog;
// the back key is ignored. While the guide is open its own layer above the board is the
// effect root, so the points of a clear pop up over the guide's board, not under it.
//
// Whether this is the player's first play is taken once, when the guide opens: only then
// are the guide's steps reported to analytics and the guide marked as done when it
// closes. A replay from the options stores nothing and reports nothing. The close is
// refused while an effect still plays, so no pop-up is cut off.
#include <memory>
#include <vector>

#include "board/Location.h"
#include "engine/Coroutine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class BlockContainer;
class BlockMap;
class GameTutorial;
class MainMap;
class PropItem;
class PropMangager;

class UITipHelp : public UIFloatDialog,
                  public engine::IPointerDownHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IPointerUpHandler {
  public:
    // Steps 0 to 3 are boards; step 4 is the closing page.
    static constexpr int kBoardSteps = 4;
    static constexpr float kFirstStepSeconds = 0.2f;
    static constexpr float kLayoutOffSeconds = 0.1f;
    static constexpr float kHintWaitSeconds = 0.3f;
    static constexpr float kHintPauseSeconds = 0.5f;
    static constexpr int kDragHint = 0;
    static constexpr int kRotateHint = 1;
    static constexpr const char* kMarkSprite = "guide_mark";

    // Set by the template.
    // 0 the board page, 1 the closing page.
    std::vector<engine::Ref<engine::GameObject>> mTutorials;
    engine::Ref<PropItem> propRotation;
    // 0 the dragging hand, 1 the tapping hand.
    std::vector<engine::Ref<engine::GameObject>> containerTutoAnims;
    engine::Ref<MainMap> mainMap;
    engine::Ref<engine::Button> backButton;  // the board page's "BtnClose"
    engine::Ref<engine::Button> btnPlayNow;  // the closing page's
    engine::Ref<engine::Button> btnPageClose;
    engine::Ref<engine::Text> textInstruction;
    engine::Ref<engine::Text> textStep;
    engine::Ref<engine::GameObject> effectLayer;
    engine::Ref<engine::GameObject> hintLayer;

    // The state of one opening.
    std::unique_ptr<GameTutorial> levelTutorial;
    engine::Ref<BlockContainer> container;
    std::vector<engine::Ref<BlockMap>> blocks;
    int currentIndex = 0;

    UITipHelp();
    ~UITipHelp() override;

    // The cells a step marks with the hint image (none for step 0).
    static std::vector<Location> HintCells(int step);

    bool FirstPlay() const { return firstPlay_; }
    // Shows step currentIndex: its board and piece, its marks, hint and text; from
    // step 4 on the closing page.
    void ShowTutorial();
    // Called by the game after an accepted drop: the next step after delay seconds.
    void ShowNextTutorial(float delay);
    // Refused (false) while an effect plays or a close is under way; else the close steps
    // run and the dialog closes without animation.
    bool CloseGuide();
    // The closing page's play button: closes the guide, then home, and continues the
    // stored classic game or starts a new one.
    void OnBtnPlayNow();
    // Floats over the view on top now (home shown beneath after the guide opened).
    void KeepOnTop();

    void Close(bool playAnim = true) override;
    void BackKey() override {}

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    bool HintPlaying(int which) const;

  protected:
    void BeforeShow() override;
    void OnDestroy() override;

  private:
    void StartTutorialGame();
    void ShowHintMarks(int step);
    void HideHintMarks();
    void StopHint(int which);
    // Plays a hint in a loop with its pauses, until StopHint.
    void PlayHint(int which);
    bool HintWanted(int which, int step) const;
    void GiveEffectRootBack();
    engine::Coroutine HintLoop(int which, int step);
    engine::Coroutine NextStepAfter(float delay);
    void FirstStep();

    bool firstPlay_ = false;
    bool started_ = false;
    bool closed_ = false;
    bool piecePressed_ = false;
    bool nextPending_ = false;
    bool hintActive_[2] = {false, false};
    engine::SequencePtr hintSequence_[2];
    std::unique_ptr<PropMangager> propMangager_;
    engine::Ref<engine::GameObject> previousEffectRoot_;
    bool tookEffectRoot_ = false;
};

}  // namespace ninefold
