#pragma once
// 2D box colliders and point tests filtered by layer, enough for "which cell is under
// this square".
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider2D final : public Component {
  public:
    Vec2 size{1, 1};  // in the object's local units
    Vec2 offset{0, 0};
    // Sizes the box to the object's rectangle.
    void FitToRect();
    bool ContainsWorldPoint(Vec2 world) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Physics2D {
  public:
    static constexpr int kAllLayers = ~0;

    // The first enabled collider on an active object of the mask's layers that
    // contains the world point; nullptr when none.
    BoxCollider2D* OverlapPoint(Vec2 world, int layerMask = kAllLayers) const;
    std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world, int layerMask = kAllLayers) const;

    void Add(BoxCollider2D* c);
    void Remove(BoxCollider2D* c);

  private:
    std::vector<BoxCollider2D*> colliders_;
};

}  // namespace engine
