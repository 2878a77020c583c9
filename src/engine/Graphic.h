#pragma once
// Base of everything drawn on a canvas (images, texts). The draw list walks the
// canvases in sort order and their objects in hierarchy order; drawing uses it
// front to back and pointer hits back to front.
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
    Affine world;        // the graphic's world matrix
    float alpha = 1;     // product of the canvas groups above it
    bool clipped = false;
    Rect clip;           // screen pixels (origin bottom left), when clipped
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

    std::vector<Layer> layers_;
    size_t usedLayers_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace engine
