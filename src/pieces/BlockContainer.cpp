/*
 * Runs one piece on offer: it builds the squares from a shape matrix, follows the finger, previews
 * and carries out the drop, turns the piece in quarter turns and moves it into and out of the save
 * box. Init must come before the rest. A touch is sorted into drag or turn from its two recorded
 * positions; MatchingByFirstBlock then fills matchingMapBlocks, which Match uses up. That list
 * pairs with blocks by index. transferMatrix and the squares' locations describe the same
 * orientation and have to change together, while originMatrix keeps the unturned shape.
 */
#include "pieces/BlockContainer.h"

#include <cmath>
#include <string>

#include "analytics/BlockAnalytics.h"
#include "board/MainMap.h"
#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "pieces/DataBlockStyles.h"
#include "pieces/SaveBox.h"
#include "runtime/DataConfig.h"

namespace ninefold {

namespace {
constexpr const char* kSaveBoxTag = "SaveBox";

// These helpers do nothing without an AudioManager, so a piece also works where there is no sound.
void PlayPlace() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInPlaceBlock();
}
void PlayBack() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInBackBlock();
}
void PlayRotate() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInRotation();
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Creation and layout

BlockContainer* BlockContainer::Create(engine::GameObject* parent) {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) return nullptr;
    engine::GameObject* go = app->resources().Instantiate("Prefabs/ItemBlockContainer", parent);
    if (!go) return nullptr;
    auto* piece = go->GetComponent<BlockContainer>();
    if (!piece) {
        engine::LogError("Prefabs/ItemBlockContainer has no BlockContainer");
        // The prefab already hangs under parent at this point; without this the useless copy would
        // stay there.
        engine::GameObject::DestroyImmediate(go);
        return nullptr;
    }
    // The piece now sits centred in its parent at scale 1, but has no squares until Init gives it
    // a shape.
    piece->SetParent(parent, true);
    return piece;
}

engine::GameObject* BlockContainer::BlocksRoot() const {
    engine::GameObject* first = gameObject()->Child(0);
    return first ? first : gameObject();
}

void BlockContainer::Init(const BlockStyle& blockStyle) {
    id = blockStyle.id;
    originMatrix = blockStyle.matrix;
    // Both pointers may share one matrix, because a turn never edits it: LocationTransfer puts a
    // new matrix in transferMatrix and originMatrix stays as it is.
    transferMatrix = blockStyle.matrix;
    canRotate = canMove = isMatch = canTip = canPlaceinExtraArea = false;
    // The angle at this moment becomes the one ResetRotation turns back to.
    originRotation = transform().LocalRotation();
    ShowRotationIcon(false);
    matchingMapBlocks.clear();
    tipCanMatchList.clear();
    blockArea = BlockArea::containerArea;
    beginTouchPos = endTouchPos = {};
    // Needs originMatrix, set above. The result decides whether ShowRotationIcon(true) shows
    // anything.
    isSymmetry = CheckSymmetry();
    gameObject()->SetName("BlockStyle" + std::to_string(id));
    SetTriggerAreaSize();
    SetTrigger(true);
    GenerateBlock();
    ShowSpawnAnim();
}

void BlockContainer::GenerateBlock() {
    // A piece initialised again starts from no squares.
    for (auto& ref : blocks)
        if (ref) engine::GameObject::DestroyImmediate(ref->gameObject());
    blocks.clear();
    // New squares have not been tinted, so the remembered tint is dropped; otherwise TintSquares
    // could take them for done and skip them.
    tint_ = Tint::unknown;
    firstBlock.Reset();
    if (!originMatrix) return;
    const ShapeMatrix& m = *originMatrix;
    // Centres the shape on the piece. With 2 rows and 3 columns the centres are 0.5 and 1, so the
    // square at (0,2) lands one block to the right and half a block up; row 0 is the top.
    const float rowsCentre = (m.Rows() - 1) / 2.0f, columnsCentre = (m.Columns() - 1) / 2.0f;
    std::string_view face = DataBlockStyles::FaceSpriteName(id);
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Columns(); ++j) {
            if (!m.At(i, j)) continue;
            Block* square = Block::Create(BlocksRoot());
            if (!square) continue;
            if (square->mFaceImg) square->mFaceImg->SetSprite(face);
            square->Init(Location(i, j), (j - columnsCentre) * DataConfig::blockSize,
                         (rowsCentre - i) * DataConfig::blockSize);
            // Squares are stored row by row, left to right. ResetRotation counts on this order to
            // give each its first location back.
            blocks.emplace_back(square);
        }
    if (!blocks.empty()) firstBlock = blocks.front();
}

// The world position is given up: the piece jumps to the centre of its new parent. Without
// resetScale it keeps the scale it has.
void BlockContainer::SetParent(engine::GameObject* parent, bool resetScale) {
    gameObject()->SetParent(parent, false);
    gameObject()->SetAsFirstSibling();
    transform().SetLocalPosition({0, 0, 0});
    if (resetScale) transform().SetLocalScale(1.0f);
}

// The touch area takes the size of the parent, not of the shape, so the piece must already hang in
// its slot.
void BlockContainer::SetTriggerAreaSize() {
    engine::GameObject* parent = gameObject()->parent();
    if (!triggerArea || !parent) return;
    triggerArea->transform().SetSize(parent->transform().Size());
}

void BlockContainer::SetTrigger(bool on) {
    if (triggerArea) triggerArea->raycastTarget = on;
}

// Takes the pointer by reference and empties it, so a second call on the same tween does nothing.
void BlockContainer::KillTween(engine::TweenPtr& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

void BlockContainer::ShowSpawnAnim() {
    KillTween(spawnTween);
    transform().SetLocalPosition({0, kSpawnOffset, 0});
    spawnTween = engine::Tweens::LocalMoveY(gameObject(), 0.0f, kSpawnSeconds);
}

// Parks the piece where ShowSpawnAnim starts, without starting the slide; a later ShowSpawnAnim
// goes on from the same spot.
void BlockContainer::WaitBelowSlot() {
    KillTween(spawnTween);
    transform().SetLocalPosition({0, kSpawnOffset, 0});
}

// Slides the piece sideways to local x kSpawnOffset; it does not bring it back to the slot's
// centre.
void BlockContainer::ResetSpawnAnim() {
    KillTween(spawnTween);
    spawnTween = engine::Tweens::LocalMoveX(gameObject(), kSpawnOffset, kSpawnSeconds);
}

// ---------------------------------------------------------------------------------------
// Touch handling

void BlockContainer::UpdateTouchPos(engine::Vec2 touchPos, bool begin) {
    (begin ? beginTouchPos : endTouchPos) = touchPos;
}

void BlockContainer::CheckIsMoveOrRotate() {
    // Each axis is measured alone and has to exceed the threshold. A slanted move of 0.8 of it on
    // both axes is still a tap, though its length is about 1.13 of it.
    canMove = std::fabs(endTouchPos.x - beginTouchPos.x) > kMoveThreshold ||
              std::fabs(endTouchPos.y - beginTouchPos.y) > kMoveThreshold;
    canRotate = !canMove;
}

void BlockContainer::ClickScale(bool larger) {
    engine::GameObject* holder = nullptr;
    // For a piece in the save box it is the box that moves to the end of its siblings; for the
    // others it is the parent.
    if (blockArea == BlockArea::extraArea && extraArea)
        holder = extraArea->gameObject();
    else
        holder = gameObject()->parent();
    if (holder) holder->SetAsLastSibling();
    SetScale(true, larger);
}

float BlockContainer::RestScale() const {
    const SaveBox* box = extraArea.Get();
    const ShapeMatrix* m = transferMatrix ? transferMatrix.get() : originMatrix.get();
    if (blockArea != BlockArea::extraArea || !box || !m) return 1.0f;
    // Inside the frame of the box's picture, with a little air around the piece.
    constexpr float kInside = 0.8f;
    const engine::Vec2 size = box->transform().Size();
    const float room = std::min(size.x, size.y) * kInside;
    const float longest = static_cast<float>(std::max(m->Rows(), m->Columns())) * DataConfig::blockSize;
    // Shrinks but never enlarges. In a box of 200 by 160 the room is 128; if blockSize were 40, a
    // piece four long would measure 160 and get scale 0.8, while one three long, at 120, would
    // keep 1.
    return longest > room ? room / longest : 1.0f;
}

void BlockContainer::SetScale(bool isClick, bool larger) {
    float scale = isClick ? (larger ? kLiftedScaleLarger : kLiftedScale) : RestScale();
    float imageSize = isClick ? DataConfig::blockSize - kLiftedImageShrink : DataConfig::blockSize;
    transform().SetLocalScale(scale);
    for (auto& square : blocks)
        if (square) square->SetImageSize(imageSize);
    // A lifted piece takes no touches of its own; they come back when it is set to its resting
    // scale.
    SetTrigger(!isClick);
}

void BlockContainer::UpdateYOffset() {
    const ShapeMatrix* m = transferMatrix ? transferMatrix.get() : originMatrix.get();
    int rows = m ? m->Rows() : 0;
    yOffset = rows >= 4 ? 1.6f : rows == 3 ? 1.4f : 1.1f;
}

void BlockContainer::DragMove(engine::Vec2 inputPosition) {
    // A piece lifted while it still rises into its slot follows the finger, not the slide.
    KillTween(spawnTween);
    engine::Vec2 world = engine::Camera(app().screen()).ScreenToWorld(inputPosition);
    transform().SetPosition({world.x, world.y + yOffset, kDragDepth});
}

void BlockContainer::CheckInMoving() {
    if (canTip) ShowTipMatchImage();
    CheckCanPlaceInExtraArea();
}

void BlockContainer::MatchingByFirstBlock(MainMap& mainMap) {
    Block* anchor = firstBlock.Get();
    if (anchor) anchor->MatchingByRay();
    // Cleared before the check, so a missing anchor or an anchor over no cell counts as no match.
    isMatch = false;
    if (anchor && anchor->MatchingMapBlock()) isMatch = mainMap.CheckContainerCanMatchedAll(*this);
    // Has to run before matchingMapBlocks is replaced, because it finds the cells to clean through
    // the old list; otherwise the shadow would stay on the cells the piece has left.
    HideShadowImage();
    if (isMatch) {
        matchingMapBlocks = mainMap.tempMatchingBlocks;
        ShowMatchShadowImage();
    }
}

void BlockContainer::Match() {
    PlayPlace();
    // Fills the cells of the last preview, so MatchingByFirstBlock must have found a match for the
    // present position.
    ShowMatchImage();
    // The box is freed before the callback, which therefore sees both the board and the box in
    // their new state.
    if (blockArea == BlockArea::extraArea) InOutExtraArea(false, nullptr);
    if (afterMatchCallBack) afterMatchCallBack();
}

void BlockContainer::GoBackOriginPosition(Callback<>) {
    PlayBack();
    // A slide still playing would move the piece again after it is put back.
    KillTween(spawnTween);
    transform().SetLocalPosition({0, 0, 0});
}

// ---------------------------------------------------------------------------------------
// States and tips

void BlockContainer::InDisableState() {
    canPlace = false;
    TintSquares(Tint::grey);
}

void BlockContainer::InEnableState() {
    canPlace = true;
    TintSquares(Tint::white);
}

void BlockContainer::TintSquares(Tint tint) {
    if (tint_ == tint) return;
    tint_ = tint;
    const engine::Color color = tint == Tint::grey ? kDisabledColor : engine::Color::White();
    for (auto& square : blocks)
        if (square) square->SetColor(color);
}

void BlockContainer::AddToTipList(const std::vector<engine::Ref<BlockMap>>& tipList) {
    // Appends without looking for duplicates; the cells of earlier calls stay in until
    // RestTipState empties the list.
    tipCanMatchList.insert(tipCanMatchList.end(), tipList.begin(), tipList.end());
}

void BlockContainer::ShowTipMatchImage() {
    for (auto& cell : tipCanMatchList)
        if (cell) cell->ShowHintImg();
}

void BlockContainer::StopShowTipMatchImage() {
    // Reaches the cells through the tip list, so it has to run before RestTipState, which empties
    // that list without hiding a hint.
    for (auto& cell : tipCanMatchList)
        if (cell) cell->HideHintImg();
}

void BlockContainer::TipFunction() {
    if (canTip) ShowTipMatchImage();
}

void BlockContainer::RestTipState() {
    canTip = false;
    tipCanMatchList.clear();
}

void BlockContainer::PlaceRotationIcon(float pieceRotation) {
    // In the holder's top right corner, beyond the squares, so it never hides the
    // piece's middle square: the piece's own turn and scale are undone.
    const engine::GameObject* holder = gameObject()->parent();
    if (!goRotationTip || !holder) return;
    const engine::Vec2 half = holder->transform().Size() * 0.5f;
    // The floor keeps the divisions below from dividing by zero when the box has no size and
    // RestScale gives 0.
    const float scale = std::max(0.01f, RestScale());
    const engine::Vec2 corner{(half.x - kRotateIconInset) / scale - kRotateIconSize * 0.5f,
                              (half.y - kRotateIconInset) / scale - kRotateIconSize * 0.5f};
    // Turns the corner against the piece's own angle. At -90 degrees a corner of (100,100) becomes
    // (-100,100) in the piece's axes, which the piece's rotation carries back to (100,100) in the
    // holder.
    const float turn = -pieceRotation * 3.14159265f / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    goRotationTip->transform().SetAnchoredPosition(
        {corner.x * c - corner.y * s, corner.x * s + corner.y * c});
    goRotationTip->transform().SetLocalRotation(-pieceRotation);
}

void BlockContainer::ShowRotationIcon(bool on) {
    if (!goRotationTip) return;
    if (on) {
        PlaceRotationIcon(transform().LocalRotation());
        goRotationTip->SetAsLastSibling();
        goRotationTip->SetActive(!isSymmetry);
    } else {
        goRotationTip->SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------
// Shape operations

bool BlockContainer::CheckSymmetry() const {
    if (!originMatrix) return false;
    const ShapeMatrix& m = *originMatrix;
    if (m.Rows() == 1 && m.Columns() == 1) return true;
    // A quarter turn swaps rows and columns, so unequal sides can never give the same matrix
    // again. A 2 by 2 block passes the comparison below; a bar fails here.
    if (m.Rows() != m.Columns()) return false;
    return *MatrixTransfer(m) == m;
}

bool BlockContainer::Compare(const ShapeMatrix& afterMatrix, const ShapeMatrix& beforeMatrix) {
    return afterMatrix == beforeMatrix;
}

ShapeMatrixPtr BlockContainer::MatrixTransfer(const ShapeMatrix& old) {
    const int rows = old.Rows(), columns = old.Columns();
    ShapeMatrix turned = ShapeMatrix::Empty(columns, rows);
    // Quarter turn clockwise: the new cell (r,c) comes from the old (rows-1-c, r). In a shape of 2
    // rows and 3 columns the top right cell (0,2) goes to (2,1), the bottom right of the new 3 by
    // 2 shape.
    for (int r = 0; r < columns; ++r)
        for (int c = 0; c < rows; ++c) turned.Set(r, c, old.At(rows - 1 - c, r) != 0);
    return std::make_shared<const ShapeMatrix>(turned);
}

// Expects the matrix after the turn and works backwards to where each cell came from. In a turned
// 3 by 2 shape, cell (2,1) came from (0,2).
void BlockContainer::MatrixToLocation(const ShapeMatrix& m) {
    std::vector<Block*> left;
    left.reserve(blocks.size());
    for (auto& ref : blocks)
        if (ref) left.push_back(ref.Get());
    const int columns = m.Columns();
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < m.Rows(); ++r) {
            if (!m.At(r, c)) continue;
            Location before(columns - 1 - c, r);
            for (auto it = left.begin(); it != left.end(); ++it) {
                if ((*it)->location != before) continue;
                (*it)->location = Location(r, c);
                // A square that has moved leaves the list. Its new location may equal the old one
                // of a cell handled later, and it would then be moved twice.
                left.erase(it);
                break;
            }
        }
}

void BlockContainer::UpdateFirstBlock() {
    if (!transferMatrix) return;
    Location previous = firstBlock ? firstBlock->location : Location(0, 0);
    bool found = false;
    // There is no stop at the first hit, so the anchor becomes the square of the rightmost filled
    // cell in the top row.
    for (int c = 0; c < transferMatrix->Columns(); ++c) {
        if (!transferMatrix->At(0, c)) continue;
        for (auto& ref : blocks)
            if (ref && ref->location == Location(0, c)) {
                firstBlock = ref;
                found = true;
            }
    }
    if (!found)
        engine::LogError("firstBlock not found,and currentFirstBlock: [" + std::to_string(previous.rowIndex) +
                         "," + std::to_string(previous.cloumnIndex) + "].");
}

void BlockContainer::LocationTransfer() {
    if (!transferMatrix) return;
    // The matrix turns first, because MatrixToLocation reads the new shape to move the squares.
    transferMatrix = MatrixTransfer(*transferMatrix);
    MatrixToLocation(*transferMatrix);
}

void BlockContainer::RotateInClockWise() {
    if (IsTurning()) return;
    PlayRotate();
    // The turn on screen takes kTurnSeconds, but the shape, the locations and the anchor change at
    // once, so a drop check made meanwhile already uses the turned piece. UpdateFirstBlock needs
    // the new locations and therefore comes after LocationTransfer.
    DoRotate90();
    LocationTransfer();
    UpdateFirstBlock();
    if (afterRotationCallBack) afterRotationCallBack();
}

void BlockContainer::DoRotate90() {
    for (auto& square : blocks)
        if (square) square->Rotate90();
    // A turn back still under way would drive the same angle as the new turn.
    KillTween(turnBackTween);
    float to = transform().LocalRotation() - 90.0f;
    PlaceRotationIcon(to);
    // Held as a Ref because the piece may be destroyed before the turn ends; Get() then gives null
    // and the callback does nothing.
    engine::Ref<BlockContainer> self(this);
    rotateTweener =
        engine::Tweens::LocalRotate(gameObject(), to, kTurnSeconds, engine::RotateMode::FastBeyond360)
            ->OnComplete([self] {
                if (BlockContainer* piece = self.Get()) piece->rotateTweener.reset();
            });
}

void BlockContainer::ResetRotation(bool force) {
    if (!originMatrix) return;
    // Compares shapes, not angles: a piece turned four times, or one that looks alike after each
    // turn, is left alone unless force is set.
    if (!force && transferMatrix && Compare(*transferMatrix, *originMatrix)) return;
    // A turn still playing would carry on past the reset.
    KillTween(rotateTweener);
    KillTween(turnBackTween);
    turnBackTween = engine::Tweens::LocalRotate(gameObject(), originRotation, kTurnBackSeconds);
    for (auto& square : blocks)
        if (square) square->ResetRotation();
    // The k-th square gets the k-th filled cell in row order. This restores the first layout
    // because turns change the squares' locations but never their order in blocks.
    size_t k = 0;
    const ShapeMatrix& m = *originMatrix;
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Columns(); ++j)
            if (m.At(i, j) && k < blocks.size()) {
                if (blocks[k]) blocks[k]->RedealLocation(Location(i, j));
                ++k;
            }
    if (!blocks.empty()) firstBlock = blocks.front();
    transferMatrix = originMatrix;
}

bool BlockContainer::CheckShapeChanged() const {
    // A piece back in its first shape counts as unchanged, however many turns it made.
    if (!transferMatrix || !originMatrix) return false;
    return !Compare(*transferMatrix, *originMatrix);
}

// ---------------------------------------------------------------------------------------
// Save box

void BlockContainer::CheckCanPlaceInExtraArea() {
    // Tests the piece's own position, which DragMove holds yOffset above the finger, and looks at
    // the box layer alone.
    engine::BoxCollider2D* hit =
        app().physics().OverlapPoint(transform().Position().xy(), 1 << SaveBox::kLayer);
    SaveBox* box = hit && hit->gameObject()->CompareTag(kSaveBoxTag)
                       ? hit->gameObject()->GetComponent<SaveBox>()
                       : nullptr;
    // A full box is remembered as well, and leaving the box does not clear it. Whether a drop is
    // possible right now is told by canPlaceinExtraArea.
    if (box) extraArea = box;
    canPlaceinExtraArea = box && box->isEmpty;
    LightDropTarget(canPlaceinExtraArea ? box : nullptr);
}

void BlockContainer::LightDropTarget(SaveBox* box) {
    // A box that stays the target is not switched off in between; a null box puts out whichever
    // one is lit.
    if (SaveBox* lit = litBox_.Get(); lit && lit != box) lit->ShowDropTarget(false);
    litBox_ = box;
    if (box) box->ShowDropTarget(true);
}

void BlockContainer::InOutExtraArea(bool isIn, SaveBox* box) {
    if (box) extraArea = box;
    SaveBox* target = extraArea.Get();
    if (!target) return;
    // The box's state changes first, since the SetCollider call below reads isEmpty from it.
    target->SetAreaState(!isIn);
    blockArea = isIn ? BlockArea::extraArea : BlockArea::containerArea;
    target->SetCollider(target->isEmpty);
    if (!isIn) extraArea.Reset();
    // Put in (or taken out) at rest; a lifted piece keeps its lifted scale until let go.
    if (!canMove) transform().SetLocalScale(RestScale());
}

void BlockContainer::MoveToTransferStation(engine::GameObject* parent) {
    SaveBox* box = extraArea.Get();
    // Works on the box remembered by an earlier check and refuses when there is none or it has
    // been taken, leaving the piece where it was.
    if (!box || !box->isEmpty) return;
    PlayBack();
    LightDropTarget(nullptr);
    InOutExtraArea(true, nullptr);
    // The scale is left as it is; resetting it to 1 could make a long piece stick out of the box.
    SetParent(parent, false);
    box->StopHint();
    if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->LogUseProp(PropType::saveBox);
}

// ---------------------------------------------------------------------------------------
// Shadow on the board

void BlockContainer::HideShadowImage() {
    for (auto& cell : matchingMapBlocks)
        if (cell) cell->HideMatchingImage();
    matchingMapBlocks.clear();
}

void BlockContainer::ShowMatchShadowImage() {
    // Cell i belongs to square i. The two limits keep the walk inside both lists when their
    // lengths differ.
    for (size_t i = 0; i < matchingMapBlocks.size() && i < blocks.size(); ++i) {
        BlockMap* cell = matchingMapBlocks[i].Get();
        Block* square = blocks[i].Get();
        if (cell && square) cell->ShowMatchShadowImage(square->mFaceImg ? square->mFaceImg->sprite : nullptr);
    }
}

void BlockContainer::ShowMatchImage() {
    for (size_t i = 0; i < matchingMapBlocks.size() && i < blocks.size(); ++i) {
        BlockMap* cell = matchingMapBlocks[i].Get();
        Block* square = blocks[i].Get();
        if (!cell || !square) continue;
        cell->ShowMatchImage(square->mFaceImg ? square->mFaceImg->sprite : nullptr);
        // A dropped square makes a plain filled cell, which one clear empties; counts from 2 are
        // obstacles.
        cell->SetClearCount(1);
        square->SetMatchingMapBlock(nullptr);
    }
}

// ---------------------------------------------------------------------------------------
// Resetting

void BlockContainer::ResetMovingState() {
    LightDropTarget(nullptr);
    canRotate = canMove = isMatch = canPlaceinExtraArea = false;
    beginTouchPos = endTouchPos = {};
    // Forgets the cells without changing their pictures, so a shadow that should go needs
    // HideShadowImage first.
    matchingMapBlocks.clear();
}

void BlockContainer::ResetRotationState(bool force) {
    // Comes before the icon is hidden, and without force a piece in its first shape is not turned;
    // the icon and the callback are dropped in either case.
    ResetRotation(force);
    ShowRotationIcon(false);
    afterRotationCallBack = nullptr;
    rotateTweener.reset();
}

void BlockContainer::Reset() {
    // Set before SetScale, whose resting scale depends on the area: a tray piece gets 1, while one
    // still marked as stored could be shrunk to fit the box.
    blockArea = BlockArea::containerArea;
    afterMatchCallBack = nullptr;
    SetScale(false, true);
    InEnableState();
    RestTipState();
    ResetMovingState();
    ResetRotationState(true);
}

}  // namespace ninefold
