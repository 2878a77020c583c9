#pragma once
// One cell of the board: its state, its clear count (0 empty, 1 a block, 2 or more an
// obstacle that needs that many clears) and its looks: the face of a placed block or
// of a dragged piece's shadow, the highlight of a cell about to clear, the hint of
// the only place a piece fits, obstacle layers and their break effect.
#include <memory>

#include "board/BlockArea.h"
#include "board/BlockState.h"
#include "board/Location.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleBurst.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace ninefold {

class MainMap;

class BlockMap : public engine::Component {
  public:
    // Cells sit on this engine layer; piece squares find them by a point test against it.
    static constexpr int kLayer = 9;
    static constexpr float scaleFactor = 0.97f;
    static constexpr float kShadowAlpha = 0.3f;
    static constexpr float kMatchGrowFrom = 0.8f;
    static constexpr float kMatchGrowSeconds = 0.2f;
    static constexpr float kHintLowAlpha = 0.4f;
    static constexpr float kHintHalfPeriod = 1.0f;
    static constexpr float kShrinkSeconds = 0.6f;

    BlockArea blockArea = BlockArea::mainMapArea;
    engine::Ref<engine::Image> mFaceImg;
    engine::Ref<engine::Image> mHintImg;
    engine::Ref<engine::Image> mHightLightImg;
    engine::Ref<engine::Image> mFailImg;
    engine::Ref<engine::GameObject> imgObstacleParent;
    engine::Ref<engine::Image> imgBoarder;
    engine::Ref<engine::Image> imgFilled;
    engine::Ref<engine::ParticleBurst> effectObstacle;
    Location location;
    int clearCount = 0;
    engine::TweenPtr shrinkTween;

    // A new cell from "Prefabs/BlockMap" under parent, at local position zero, scale one.
    static BlockMap* Create(engine::GameObject* parent);
    // A background tile from "Prefabs/BlockMapBg", placed like a classic cell.
    static engine::GameObject* CreatBg(engine::GameObject* parent, Location location,
                                       std::shared_ptr<engine::Sprite> sprite);

    virtual void Init(Location location);
    virtual void InitInJigsaw(Location location);
    // Back to an empty, plain cell.
    void Init();

    BlockState GetBlockState() const { return blockState; }
    void SetBlockState(BlockState state);
    void ResetBlockState() { SetBlockState(BlockState::unfilled); }
    // Ties the cell to the board whose state mirror it keeps up to date.
    void BindMap(MainMap* map);

    void SetClearCount(int count);
    void MiniusClearCount(int count);

    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    void ShowMatchShadowImage(std::shared_ptr<engine::Sprite> sprite);
    void ShowMatchImage(std::shared_ptr<engine::Sprite> sprite);
    void HideMatchingImage();
    void SetColor(engine::Color color);

    void ShowHighLight();
    void StopHighLight();
    void ShowHintImg();
    void HideHintImg();
    bool IsHintShowing() const;
    void SetBoarder(bool on);
    void SetImgFill(bool on);
    void AddObstacle();

    void ShrinkClearAnim();
    void PlayClearedAnim();
    // The cleared effect as the clear left the cell with countLeft clears to go (an
    // obstacle's layer breaking while any are left, else the block going), even when a
    // later drop has filled the cell again meanwhile: then its new block stays shown.
    void PlayClearedAnim(int countLeft);
    void ObstacleClearAnim();
    void ObstacleClearAnim(int countLeft);
    void AnimReset();
    void Reset();

    // 1 when other lies earlier (row, then column), otherwise -1; never 0, so it is
    // not a strict order and nothing sorts with it.
    int CompareTo(const BlockMap& other) const;
    // The strict row-then-column order used for sorting.
    static bool RowMajorLess(const BlockMap* a, const BlockMap* b);

    // The obstacle layers shown now, for tools and tests.
    int VisibleObstacleLayers() const;

  private:
    void ShowObstacleLayers(int count);
    void SetFaceVisible(bool on);

    BlockState blockState = BlockState::unfilled;
    engine::Ref<MainMap> mainMap;
    engine::TweenPtr matchTween;
    engine::TweenPtr hintTween;
};

}  // namespace ninefold
