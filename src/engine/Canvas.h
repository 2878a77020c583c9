#pragma once
// Canvases hold the user interface. A root canvas covers the screen: its rectangle
// is the screen in canvas units and its scale maps canvas units to world units. A
// nested canvas may override the sort order of its subtree.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Screen;

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // for nested canvases

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Canvas units per screen pixel inverse: one canvas unit is this many pixels.
    float ScaleFactor() const { return scaleFactor_; }
    // Sizes and scales a root canvas to the screen; the loop calls it every frame.
    void FitToScreen(const Screen& screen);

    // Conversions for objects under this canvas.
    Vec2 ScreenToCanvas(Vec2 screen) const;  // local point of the canvas rectangle
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

  private:
    float scaleFactor_ = 1;
};

// Scales a root canvas with the screen size: the reference resolution, and a match
// between width (0) and height (1) blended logarithmically.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1440, 2560};
    float matchWidthOrHeight = 0;

    float ScaleFactorFor(const Screen& screen) const;
};

// Fades and blocks a subtree as a whole.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips drawing and pointer hits of its subtree to its own rectangle.
class RectMask2D : public Component {};

}  // namespace engine
