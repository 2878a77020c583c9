#pragma once
// Automatic placement of an object's children in a row, a column or a grid. A group
// owns the anchors and positions of its active children (anchored at the top left of
// its rectangle) and lays them out again by itself when the children or its own size
// change; Rebuild() does it at once for code that needs the positions now.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

class GameObject;
class Transform;

// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    // Where the children sit when they take less room than the rectangle offers.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out now: nested groups among the children first (their
    // sizes feed this one), then a ContentSizeFitter on this object, then this group.
    void Rebuild();
    // Asks for a layout at the end of this frame even if nothing seems to have changed.
    void MarkDirty() { dirty_ = true; }
    // The size the children need with the padding, for a ContentSizeFitter.
    virtual Vec2 PreferredSize() const = 0;

  protected:
    void OnEnable() override { dirty_ = true; }
    void LateUpdate() override;

    // The active children that take part, in sibling order.
    std::vector<GameObject*> LayoutChildren() const;
    // Places a child by its rectangle's top left corner, measured from the group's top
    // left corner with y growing downwards, at the given size.
    static void PlaceChild(Transform& child, Vec2 topLeft, Vec2 size);
    // Fractions (0..1) along x (left to right) and y (top to bottom) of childAlignment.
    Vec2 AlignmentFractions() const;
    // Settings of the subclass that change the layout, mixed into the change check.
    virtual void HashSettings(uint64_t& hash) const = 0;
    virtual void Arrange(const std::vector<GameObject*>& children, Vec2 size) = 0;

    static void HashMix(uint64_t& hash, const void* data, size_t bytes);
    template <class T>
    static void HashValue(uint64_t& hash, const T& value) {
        HashMix(hash, &value, sizeof(value));
    }

  private:
    uint64_t InputHash() const;

    bool dirty_ = true;
    uint64_t hash_ = 0;
};

// Children one after another along one axis; shared by the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    // With control and force expand on an axis the group sizes the children: along
    // the row they share the free length equally, across it they fill the rectangle.
    // Force expand alone spreads the children over the row without resizing them.
    // Without either, children keep their own sizes.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    Vec2 PreferredSize() const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void HashSettings(uint64_t& hash) const override;
    void Arrange(const std::vector<GameObject*>& children, Vec2 size) override;

  private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
