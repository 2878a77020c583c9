/*
 * Fits a root canvas to the screen and converts points between pixels and canvas units. The
 * scaler's factor sets both the rectangle's size and its world scale, so the conversions through
 * the transform rely on FitToScreen having run for the current screen.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

float CanvasScaler::ScaleFactorFor(const Screen& screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0)
        return 1;
    // Logarithms make the blend a geometric mean: with width at 1x, height at 2x and a match of
    // 0.5, the factor is about 1.41, not 1.5.
    float logW = std::log2(screen.width / referenceResolution.x);
    float logH = std::log2(screen.height / referenceResolution.y);
    float blended = Lerp(logW, logH, Clamp01(matchWidthOrHeight));
    return std::pow(2.0f, blended);
}

void Canvas::FitToScreen(const Screen& screen) {
    auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
    Transform& t = transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({screen.width / scaleFactor_, screen.height / scaleFactor_});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(0);
    // Height in units times this gives kViewHeight whatever the factor: 1280 pixels at 0.5 are
    // 2560 units, each 0.5 * kViewHeight / 1280.
    float worldPerUnit = scaleFactor_ * Camera::kViewHeight / static_cast<float>(std::max(1, screen.height));
    t.SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    Camera cam(gameObject()->scene()->app().screen());
    return transform().InverseTransformPoint(cam.ScreenToWorld(screen));
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    Camera cam(gameObject()->scene()->app().screen());
    return cam.WorldToScreen(transform().TransformPoint(canvasPoint));
}

}  // namespace engine
