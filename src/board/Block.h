#pragma once
// One square of a piece. It knows its place in the piece's shape matrix and, while
// the piece is dragged, the board cell it would land on.
#include "board/Location.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class BlockMap;

class Block : public engine::Component {
  public:
    engine::Ref<engine::Image> mFaceImg;
    engine::Ref<engine::Image> mHighLightImg;
    Location location;
    float originRotation = 0;

    // A new square from "Prefabs/ItemBlock" under parent, at world position zero, scale one.
    static Block* Create(engine::GameObject* parent);

    void Init(Location location, float xAnchorPos, float yAnchorPos);
    // The cell under the square's centre, if it is not filled.
    BlockMap* MatchingMapBlock() const;
    void SetMatchingMapBlock(BlockMap* cell);
    // Point test at the square's centre against the board cells.
    void MatchingByRay();
    void RedealLocation(Location location);

    void ShowHighLight();
    void StopHighLight();
    void SetImageSize(float size);
    void SetColor(engine::Color color);
    // Turns the square counter-clockwise in its own space, so that its image stays
    // upright while the piece turns clockwise.
    void Rotate90();
    void ResetRotation();

  private:
    void Rename();

    engine::Ref<BlockMap> matchingMapBlock;
};

}  // namespace ninefold
