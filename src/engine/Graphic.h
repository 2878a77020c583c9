#pragma once
// Base of everything drawn on a canvas (images, texts). The draw list walks the
// canvases in sort order and their objects in hierarchy order; drawing uses it
// front to back and pointer hits back to front.
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;
class Scene;
struct Screen;
class Graphic;

struct DrawItem {
    const Graphic* graphic = nullptr;
    Affine world;     // the graphic's world matrix
    float alpha = 1;  // product of the canvas groups above it
    bool clipped = false;
    Rect clip;                // screen pixels (origin bottom left), when clipped
    bool raycastable = true;  // no canvas group above blocks pointer hits
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    const Color& GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Draws the graphic; the renderer gives the pixel mapping.
    virtual void Draw(Renderer& renderer, const DrawItem& item) const = 0;
    // Whether a point in local space hits the graphic (its rectangle by default).
    virtual bool HitTest(Vec2 localPoint) const;
};

// Builds the ordered list of what is visible this frame.
class DrawList {
  public:
    // A list for hit tests only keeps what can take a touch.
    explicit DrawList(bool hitTestsOnly = false) : hitTestsOnly_(hitTestsOnly) {}
    void Build(const Scene& scene, const Screen& screen);
    const std::vector<DrawItem>& items() const { return items_; }

  private:
    struct Layer {
        int order;
        size_t sequence;
        std::vector<DrawItem> items;
    };
    struct Context {
        Affine world;
        float alpha;
        bool clipped;
        Rect clip;
        bool raycastable;
    };
    void Walk(const class GameObject& go, Context ctx, size_t layer, const Screen& screen);
    // What a component is to the walk, found once per component type: a failed
    // dynamic_cast costs string compares, and the list is rebuilt for every pointer move.
    enum Kind : uint8_t { kOther = 0, kGraphic = 1, kGroup = 2, kMask = 4, kCanvas = 8 };
    uint8_t KindOf(const Component& c);

    std::unordered_map<const std::type_info*, uint8_t> kinds_;
    const std::type_info* lastType_ = nullptr;  // most components in a row are alike
    uint8_t lastKind_ = 0;

    bool hitTestsOnly_ = false;
    std::vector<Layer> layers_;
    std::vector<Layer*> order_;
    size_t usedLayers_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace engine
