#pragma once
// One piece on offer: a group of squares built from a shape. It lies in a tray slot,
// in the save box or under the finger; it turns clockwise by quarter turns, anchors
// itself to the board by its first square while dragged, shows its shadow there and
// turns the covered cells into filled cells when it is dropped.
#include <cstdint>
#include <memory>
#include <vector>

#include "board/Block.h"
#include "board/BlockArea.h"
#include "board/BlockMap.h"
#include "board/ShapeMatrix.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "pieces/BlockStyle.h"
#include "runtime/Callback.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class MainMap;
class SaveBox;

class BlockContainer : public engine::Component {
  public:
    // A touch that moves further than this many pixels along x or y is a drag.
    static constexpr float kMoveThreshold = 35.0f;
    static constexpr float kLiftedScaleLarger = 2.52f;
    static constexpr float kLiftedScale = 2.4f;
    static constexpr float kLiftedImageShrink = 5.0f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kTurnBackSeconds = 0.1f;
    static constexpr float kSpawnOffset = -1150.0f;
    static constexpr float kSpawnSeconds = 0.3f;
    static constexpr float kDragDepth = 90.0f;
    static constexpr engine::Color kDisabledColor{0.8f, 0.8f, 0.8f, 1.0f};
    // The turn icon, shown in the top right corner of the slot or box the piece lies in.
    static constexpr float kRotateIconSize = 60.0f;
    static constexpr float kRotateIconInset = 6.0f;

    int id = 0;
    bool canMove = false;
    bool isMatch = false;
    bool canPlace = false;
    bool canPlaceinExtraArea = false;
    bool isSymmetry = false;
    bool canRotate = false;
    engine::Ref<Block> firstBlock;
    BlockArea blockArea = BlockArea::containerArea;
    std::vector<engine::Ref<Block>> blocks;
    std::vector<engine::Ref<BlockMap>> matchingMapBlocks;
    Callback<> afterMatchCallBack;
    Callback<> afterRotationCallBack;
    ShapeMatrixPtr originMatrix;
    ShapeMatrixPtr transferMatrix;
    bool canTip = false;
    float yOffset = 0;
    engine::Vec2 beginTouchPos;
    engine::Vec2 endTouchPos;
    float originRotation = 0;
    engine::TweenPtr rotateTweener;
    engine::TweenPtr moveTween;
    engine::Ref<SaveBox> extraArea;
    std::vector<engine::Ref<BlockMap>> tipCanMatchList;
    engine::Ref<engine::Image> triggerArea;
    engine::Ref<engine::GameObject> goRotationTip;

    // Creation and layout.
    static BlockContainer* Create(engine::GameObject* parent);
    void Init(const BlockStyle& blockStyle);
    virtual void GenerateBlock();
    virtual void SetParent(engine::GameObject* parent, bool resetScale);
    void SetTriggerAreaSize();
    void SetTrigger(bool on);
    virtual void ShowSpawnAnim();
    // Stands still at the spawn animation's start, below its slot, until ShowSpawnAnim.
    void WaitBelowSlot();
    void ResetSpawnAnim();

    // Touch handling.
    void UpdateTouchPos(engine::Vec2 touchPos, bool begin);
    void CheckIsMoveOrRotate();
    void ClickScale(bool larger);
    virtual void SetScale(bool isClick, bool larger);
    // The scale of a piece at rest: 1 in a tray slot; in the save box as much as lets
    // its longest side fit inside the box's frame.
    float RestScale() const;
    virtual void UpdateYOffset();
    // Screen pixels to the world, through the main camera; the piece floats yOffset above.
    virtual void DragMove(engine::Vec2 inputPosition);
    virtual void CheckInMoving();
    virtual void MatchingByFirstBlock(MainMap& mainMap);
    virtual void Match();
    virtual void GoBackOriginPosition(Callback<> cb = {});

    // States and tips. A piece that fits nowhere is grey; the squares are re-tinted only
    // when the state changes, as the fit test runs after every drop.
    virtual void InDisableState();
    virtual void InEnableState();
    void SetCanTip(bool can) { canTip = can; }
    void AddToTipList(const std::vector<engine::Ref<BlockMap>>& tipList);
    void ShowTipMatchImage();
    void StopShowTipMatchImage();
    void TipFunction();
    void RestTipState();
    void ShowRotationIcon(bool on);
    // Where the turn icon goes for the piece turned to pieceRotation degrees.
    void PlaceRotationIcon(float pieceRotation);

    // Shape operations.
    bool CheckSymmetry() const;
    static bool Compare(const ShapeMatrix& afterMatrix, const ShapeMatrix& beforeMatrix);
    // The clockwise quarter turn: new[r][c] = old[R - 1 - c][r].
    static ShapeMatrixPtr MatrixTransfer(const ShapeMatrix& oldMatrix);
    void MatrixToLocation(const ShapeMatrix& turned);
    void UpdateFirstBlock();
    void LocationTransfer();
    void RotateInClockWise();
    void DoRotate90();
    void ResetRotation(bool force);
    bool CheckShapeChanged() const;
    bool IsTurning() const { return rotateTweener && rotateTweener->IsPlaying(); }

    // Save box.
    void CheckCanPlaceInExtraArea();
    void InOutExtraArea(bool isIn, SaveBox* box);
    void MoveToTransferStation(engine::GameObject* parent);

    // Shadow on the board.
    void HideShadowImage();
    void ShowMatchShadowImage();
    void ShowMatchImage();

    // Resetting.
    virtual void ResetMovingState();
    void ResetRotationState(bool force);
    virtual void Reset();

    // The object that holds the squares (the piece's first child).
    engine::GameObject* BlocksRoot() const;

  private:
    enum class Tint : uint8_t { unknown, white, grey };

    void KillTween(engine::TweenPtr& tween);
    // Lights the box a release would put the piece into (none: no box is lit).
    void LightDropTarget(SaveBox* box);

    void TintSquares(Tint tint);

    Tint tint_ = Tint::unknown;  // the colour the squares were last given

    engine::Ref<SaveBox> litBox_;
    engine::TweenPtr spawnTween;
    engine::TweenPtr turnBackTween;
};

}  // namespace ninefold
