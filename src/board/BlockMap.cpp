/*
 * Runs one board cell: a state, a clear count and a set of images that follow them. A cell is
 * created, initialised with its location and then bound to its MainMap; SetBlockState then passes
 * each change of state on to the board's bit masks. A clear takes two steps: MiniusClearCount
 * settles the count and the state at once, and PlayClearedAnim changes the images later. Image
 * references may be empty, and the methods then skip that part of the looks.
 */
#include "board/BlockMap.h"

#include <algorithm>
#include <string>

#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "runtime/DataConfig.h"

namespace ninefold {

namespace {
constexpr const char* kUntagged = "Untagged";
constexpr const char* kCollectItem = "CollectItem";

void SetShown(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}
bool IsShown(const engine::Ref<engine::Image>& image) {
    return image && image->gameObject()->activeSelf();
}

std::string CellName(const char* prefix, Location l) {
    return std::string(prefix) + std::to_string(l.rowIndex) + "-" + std::to_string(l.cloumnIndex);
}

// Offsets are measured from the centre of cell (0, 0). Rows go down while y goes up, hence the
// minus: cell (2, 5) lies 5 pitches to the right and 2 pitches below.
engine::Vec3 ClassicCellPosition(Location l) {
    constexpr float pitch = DataConfig::blockMapSize + DataConfig::blockMapSpacing;
    return {pitch * l.cloumnIndex, -pitch * l.rowIndex, 0};
}
}  // namespace

BlockMap* BlockMap::Create(engine::GameObject* parent) {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) return nullptr;
    engine::GameObject* go = app->resources().Instantiate("Prefabs/BlockMap", parent);
    if (!go) return nullptr;
    auto* cell = go->GetComponent<BlockMap>();
    if (!cell) {
        engine::LogError("Prefabs/BlockMap has no BlockMap");
        // Without the component the new object is of no use to the caller, so it is removed before
        // null is returned.
        engine::GameObject::DestroyImmediate(go);
        return nullptr;
    }
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale(1.0f);
    return cell;
}

engine::GameObject* BlockMap::CreatBg(engine::GameObject* parent, Location location,
                                      std::shared_ptr<engine::Sprite> sprite) {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) return nullptr;
    engine::GameObject* go = app->resources().Instantiate("Prefabs/BlockMapBg", parent);
    if (!go) return nullptr;
    if (sprite)
        if (auto* image = go->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
    go->transform().SetLocalScale(1.0f);
    go->transform().SetSize({DataConfig::blockMapSize, DataConfig::blockMapSize});
    go->transform().SetLocalPosition(ClassicCellPosition(location));
    go->SetName(CellName("BlockMapBg-", location));
    return go;
}

// Touches only the cell's own parts and needs no location, so the cell template can end with it to
// switch off the images it has just made.
void BlockMap::Init() {
    SetFaceVisible(false);
    HideHintImg();
    SetShown(mFailImg, false);
    // Straight off, whatever the tag: a collect cell ignores StopHighLight.
    SetShown(mHightLightImg, false);
    SetShown(imgBoarder, false);
    SetShown(imgFilled, false);
    if (imgObstacleParent) {
        imgObstacleParent->SetActive(false);
        if (effectObstacle) effectObstacle->gameObject()->SetActive(false);
    }
    clearCount = 0;
    gameObject()->SetTag(kUntagged);
    SetBlockState(BlockState::unfilled);
}

void BlockMap::Init(Location l) {
    Init();
    location = l;
    gameObject()->SetLayer(kLayer);
    // The scale goes to the face's parent, because the face's own scale belongs to the grow
    // animation, which ends at 1.
    if (mFaceImg && mFaceImg->gameObject()->parent())
        mFaceImg->gameObject()->parent()->transform().SetLocalScale(scaleFactor);
    transform().SetSize({DataConfig::blockMapSize, DataConfig::blockMapSize});
    transform().SetLocalPosition(ClassicCellPosition(l));
    gameObject()->SetName(CellName("BlockMap-", l));
}

// Jigsaw cells touch each other: they are placed by the cell size alone, without the spacing. The
// face serves as the background of an empty cell here, so a visible face does not mean a filled
// cell, and the state stays unfilled.
void BlockMap::InitInJigsaw(Location l) {
    Init();
    if (mFaceImg) {
        mFaceImg->SetSprite(std::string_view("blocksavebox_bg"));
        mFaceImg->SetColor(engine::Color::White());
        SetFaceVisible(true);
    }
    location = l;
    gameObject()->SetLayer(kLayer);
    transform().SetSize({DataConfig::blockMapSize, DataConfig::blockMapSize});
    transform().SetLocalPosition(
        {DataConfig::blockMapSize * l.cloumnIndex, -DataConfig::blockMapSize * l.rowIndex, 0});
    gameObject()->SetName(CellName("JigsawMap-", l));
}

void BlockMap::BindMap(MainMap* map) {
    mainMap = map;
    // A new board's masks start empty, so the cell reports itself as if it had just changed from
    // unfilled. Its location must be set by now, as it selects the bits.
    if (map) map->OnCellStateChanged(*this, BlockState::unfilled, blockState);
}

void BlockMap::SetBlockState(BlockState state) {
    if (state == blockState) return;
    BlockState old = blockState;
    blockState = state;
    // The old state goes along because the board changes its count of filled cells only when a
    // change enters or leaves filled.
    if (MainMap* map = mainMap.Get()) map->OnCellStateChanged(*this, old, state);
}

// Sets count, state and layers together but leaves the face alone. Count 3 gives a filled cell
// with two layers, count 1 a filled cell with none, and 0 or less an unfilled cell.
void BlockMap::SetClearCount(int count) {
    clearCount = count;
    if (count <= 0) {
        SetBlockState(BlockState::unfilled);
        ShowObstacleLayers(0);
        return;
    }
    SetBlockState(BlockState::filled);
    if (count >= 2 && imgObstacleParent) {
        imgObstacleParent->SetActive(true);
        if (effectObstacle) effectObstacle->gameObject()->SetActive(true);
    }
    // An obstacle that needs N clears shows N - 1 layers, as many as there are images.
    ShowObstacleLayers(count - 1);
}

// Touches no image; PlayClearedAnim brings the looks up to date later. Count 3 less 1 leaves 2 and
// the cell stays filled; 1 less 1 leaves 0 and unfills it, and taking off more than is there also
// ends at 0.
void BlockMap::MiniusClearCount(int count) {
    int left = clearCount - count;
    clearCount = std::max(0, left);
    if (left <= 0) SetBlockState(BlockState::unfilled);
}

void BlockMap::ShowObstacleLayers(int count) {
    if (!imgObstacleParent) return;
    int i = 0;
    for (const auto& child : imgObstacleParent->children()) {
        // The effect is a child of the same holder. Skipping it without raising i keeps i equal to
        // the number of the layer.
        if (effectObstacle && child.get() == effectObstacle->gameObject()) continue;
        child->SetActive(i < count);
        ++i;
    }
}

int BlockMap::VisibleObstacleLayers() const {
    // Layers keep their own switch while the holder is off, so the holder has to be asked first.
    if (!imgObstacleParent || !imgObstacleParent->activeSelf()) return 0;
    int n = 0;
    for (const auto& child : imgObstacleParent->children()) {
        if (effectObstacle && child.get() == effectObstacle->gameObject()) continue;
        if (child->activeSelf()) ++n;
    }
    return n;
}

void BlockMap::SetFaceVisible(bool on) {
    if (!mFaceImg) return;
    mFaceImg->gameObject()->SetActive(on);
    // A grow animation cut short would leave the face below full size, and SetImage does not set
    // the scale, so it goes back to 1 here.
    if (!on && matchTween) {
        matchTween->Kill();
        matchTween.reset();
        mFaceImg->transform().SetLocalScale(1.0f);
    }
}

void BlockMap::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    if (!mFaceImg) return;
    mFaceImg->SetSprite(std::move(sprite));
    mFaceImg->SetColor(engine::Color::White());
    SetFaceVisible(true);
}

// Shows the face at alpha 0.3 and marks the cell halfFilled, which counts as occupied but not as
// filled. The old state is not checked, so the caller has to pick a cell that is not filled.
void BlockMap::ShowMatchShadowImage(std::shared_ptr<engine::Sprite> sprite) {
    if (mFaceImg) {
        mFaceImg->SetSprite(std::move(sprite));
        mFaceImg->SetColor(engine::Color::White().WithAlpha(kShadowAlpha));
        SetFaceVisible(true);
    }
    SetBlockState(BlockState::halfFilled);
}

void BlockMap::ShowMatchImage(std::shared_ptr<engine::Sprite> sprite) {
    if (mFaceImg) {
        mFaceImg->SetSprite(std::move(sprite));
        SetFaceVisible(true);
        mFaceImg->SetColor(engine::Color::White());
        // Stops a running grow first, or two animations would drive the same scale. The face then
        // goes from 0.8 to 1 in 0.2 seconds.
        if (matchTween) matchTween->Kill();
        mFaceImg->transform().SetLocalScale(kMatchGrowFrom);
        matchTween = engine::Tweens::Scale(mFaceImg->gameObject(), 1.0f, kMatchGrowSeconds);
    }
    SetBlockState(BlockState::filled);
}

void BlockMap::HideMatchingImage() {
    SetFaceVisible(false);
    SetBlockState(BlockState::unfilled);
}

void BlockMap::SetColor(engine::Color color) {
    if (mFaceImg) mFaceImg->SetColor(color);
}

void BlockMap::ShowHighLight() {
    if (gameObject()->CompareTag(kCollectItem)) return;
    SetShown(mHightLightImg, true);
}

void BlockMap::StopHighLight() {
    if (gameObject()->CompareTag(kCollectItem)) return;
    SetShown(mHightLightImg, false);
}

void BlockMap::ShowHintImg() {
    // A hint that is already on keeps its pulse; starting it again would make it jump back to full
    // alpha.
    if (!mHintImg || IsShown(mHintImg)) return;
    SetShown(mHintImg, true);
    mHintImg->SetAlpha(1.0f);
    if (hintTween) hintTween->Kill();
    // One half period fades from 1 to 0.4 and the next fades back, so a whole pulse takes 2
    // seconds.
    hintTween = engine::Tweens::Fade(mHintImg.Get(), kHintLowAlpha, kHintHalfPeriod)
                    ->SetEase(engine::Ease::InSine)
                    ->SetLoops(-1, engine::LoopType::Yoyo);
}

void BlockMap::HideHintImg() {
    // The pulse is endless: leaving it running would keep a hidden cell animating.
    if (hintTween) {
        hintTween->Kill();
        hintTween.reset();
    }
    SetShown(mHintImg, false);
}

bool BlockMap::IsHintShowing() const {
    return IsShown(mHintImg);
}

void BlockMap::SetBoarder(bool on) {
    SetShown(imgBoarder, on);
}

void BlockMap::SetImgFill(bool on) {
    SetShown(imgFilled, on);
}

void BlockMap::AddObstacle() {
    // The cell template already carries a holder; a second one would hide the first.
    if (imgObstacleParent) return;
    engine::GameObject* go = app().resources().Instantiate("Prefabs/UIObstacle", gameObject());
    if (!go) return;
    imgObstacleParent = go;
    // The argument true includes inactive objects, which is needed because the template switches
    // its effect off.
    effectObstacle = go->GetComponentInChildren<engine::ParticleBurst>(true);
    ShowObstacleLayers(clearCount - 1);
}

void BlockMap::ShrinkClearAnim() {
    if (!mHightLightImg) {
        AnimReset();
        return;
    }
    if (shrinkTween) shrinkTween->Kill();
    // Starts from full size even when an earlier shrink was stopped halfway.
    mHightLightImg->transform().SetLocalScale(1.0f);
    // The cell may be destroyed during the 0.6 seconds; the reference then gives null and the
    // callback does nothing.
    engine::Ref<BlockMap> self(this);
    shrinkTween =
        engine::Tweens::Scale(mHightLightImg->gameObject(), 0.0f, kShrinkSeconds)->OnComplete([self] {
            if (BlockMap* cell = self.Get()) {
                cell->shrinkTween.reset();
                cell->AnimReset();
            }
        });
}

void BlockMap::ObstacleClearAnim() {
    ObstacleClearAnim(clearCount);
}

void BlockMap::ObstacleClearAnim(int countLeft) {
    if (effectObstacle) {
        effectObstacle->gameObject()->SetActive(true);
        effectObstacle->Play();
    }
    if (!imgObstacleParent) return;
    // countLeft is the count after the hit, so the layer to drop has the number countLeft - 1.
    // Going from 3 to 2, layer 1 goes and layer 0 stays; going from 2 to 1, layer 0 goes. While
    // countLeft is above the number of images, no index matches and the layers stay.
    int target = countLeft - 1;
    int i = 0;
    for (const auto& child : imgObstacleParent->children()) {
        if (effectObstacle && child.get() == effectObstacle->gameObject()) continue;
        if (i == target) child->SetActive(false);
        ++i;
    }
}

void BlockMap::PlayClearedAnim() {
    PlayClearedAnim(clearCount);
}

void BlockMap::PlayClearedAnim(int countLeft) {
    if (countLeft > 0) {
        ObstacleClearAnim(countLeft);
        StopHighLight();
        return;
    }
    // Asks for the present count, not countLeft, to notice a cell that was filled again.
    if (clearCount <= 0) SetFaceVisible(false);
    if (effectObstacle) effectObstacle->gameObject()->SetActive(false);
    ShrinkClearAnim();
}

void BlockMap::AnimReset() {
    // The tag goes first, because StopHighLight returns early on a collect cell. The scale is
    // restored below because the shrink ends at 0 and the next highlight would be invisible.
    gameObject()->SetTag(kUntagged);
    StopHighLight();
    if (mHightLightImg) {
        mHightLightImg->transform().SetLocalScale(1.0f);
        mHightLightImg->transform().SetLocalRotation(0);
    }
}

// Empties the cell but leaves its highlight, hint and location as they are; Init switches those
// two images off as well.
void BlockMap::Reset() {
    SetBlockState(BlockState::unfilled);
    clearCount = 0;
    gameObject()->SetTag(kUntagged);
    SetFaceVisible(false);
    if (imgObstacleParent) {
        for (const auto& child : imgObstacleParent->children()) {
            if (effectObstacle && child.get() == effectObstacle->gameObject()) continue;
            child->SetActive(false);
        }
    }
}

int BlockMap::CompareTo(const BlockMap& other) const {
    if (other.location.rowIndex < location.rowIndex) return 1;
    if (other.location.rowIndex == location.rowIndex && other.location.cloumnIndex < location.cloumnIndex)
        return 1;
    return -1;
}

// Both pointers must be set. Cell (0, 8) comes before (1, 0), and equal locations give false, as
// std::sort requires.
bool BlockMap::RowMajorLess(const BlockMap* a, const BlockMap* b) {
    if (a->location.rowIndex != b->location.rowIndex) return a->location.rowIndex < b->location.rowIndex;
    return a->location.cloumnIndex < b->location.cloumnIndex;
}

}  // namespace ninefold
