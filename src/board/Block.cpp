/*
 * Builds and drives one square of a piece: its place in the shape, its images, its turn and the
 * board cell under it. Create makes the object, and Init then gives it size, position and the
 * rotation that ResetRotation returns to. During matching, a point test at the centre stores a
 * candidate cell, which is checked again whenever it is read.
 */
#include "board/Block.h"

#include <string>

#include "board/BlockMap.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "runtime/DataConfig.h"

namespace ninefold {

Block* Block::Create(engine::GameObject* parent) {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) return nullptr;
    engine::GameObject* go = app->resources().Instantiate("Prefabs/ItemBlock", parent);
    if (!go) return nullptr;
    auto* block = go->GetComponent<Block>();
    if (!block) {
        engine::LogError("Prefabs/ItemBlock has no Block");
        // The instance already hangs under parent, so it is removed before returning null;
        // otherwise a stray object would stay there.
        engine::GameObject::DestroyImmediate(go);
        return nullptr;
    }
    go->transform().SetPosition({0, 0, 0});
    go->transform().SetLocalScale(1.0f);
    return block;
}

void Block::Init(Location l, float xAnchorPos, float yAnchorPos) {
    location = l;
    transform().SetSize({DataConfig::blockSize, DataConfig::blockSize});
    transform().SetLocalPosition({xAnchorPos, yAnchorPos, 0});
    if (mFaceImg) mFaceImg->gameObject()->SetActive(true);
    StopHighLight();
    // Taken at every Init, so calling Init on a turned square makes that turn the new origin.
    originRotation = transform().LocalRotation();
    Rename();
}

BlockMap* Block::MatchingMapBlock() const {
    BlockMap* cell = matchingMapBlock.Get();
    // The cell may have been filled since it was matched, so its state is tested at each read and
    // a filled cell counts as no match.
    return cell && cell->GetBlockState() != BlockState::filled ? cell : nullptr;
}

void Block::SetMatchingMapBlock(BlockMap* cell) {
    matchingMapBlock = cell;
}

void Block::MatchingByRay() {
    // Cleared first, so that a miss or a filled cell does not leave the match of an earlier
    // position behind.
    matchingMapBlock.Reset();
    engine::Vec2 centre = transform().Position().xy();
    // The mask has only the board cells' layer bit set, so colliders on other layers cannot be the
    // hit.
    engine::BoxCollider2D* hit = app().physics().OverlapPoint(centre, 1 << BlockMap::kLayer);
    if (!hit) return;
    auto* cell = hit->gameObject()->GetComponent<BlockMap>();
    if (cell && cell->GetBlockState() != BlockState::filled) matchingMapBlock = cell;
}

void Block::RedealLocation(Location l) {
    location = l;
    // The object's name carries the location, as in "Block-2-0", so it is renewed with it; the
    // square itself does not move.
    Rename();
}

void Block::Rename() {
    gameObject()->SetName("Block-" + std::to_string(location.rowIndex) + "-" +
                          std::to_string(location.cloumnIndex));
}

void Block::ShowHighLight() {
    if (mHighLightImg) mHighLightImg->gameObject()->SetActive(true);
}

void Block::StopHighLight() {
    if (mHighLightImg) mHighLightImg->gameObject()->SetActive(false);
}

void Block::SetImageSize(float size) {
    if (mFaceImg) mFaceImg->transform().SetSize({size, size});
    if (mHighLightImg) mHighLightImg->transform().SetSize({size, size});
}

void Block::SetColor(engine::Color color) {
    if (mFaceImg) mFaceImg->SetColor(color);
}

void Block::Rotate90() {
    transform().SetLocalRotation(transform().LocalRotation() + 90.0f);
}

void Block::ResetRotation() {
    transform().SetLocalRotation(originRotation);
}

}  // namespace ninefold
