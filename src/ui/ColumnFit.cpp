/*
 * Maps a rectangle of screen pixels into the parent's units and lays the object over it: ColumnFit
 * a column of fixed design inside the safe area, ScreenFill the full screen. Both turn two
 * opposite corners into the parent's space and place the object from their midpoint and distance,
 * so they have to run again when the screen or the parent changes. The pin helpers run once per
 * child, after it has been placed.
 */
#include "ui/ColumnFit.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace ninefold {

engine::Rect ColumnFit::BannerStrip(const engine::Screen& screen) {
    const engine::Rect& safe = screen.safeArea;
    const float height = std::min(safe.height, kBannerDp * screen.dpi / 160.0f);
    return {safe.x, safe.y, safe.width, height};
}

void ColumnFit::Fit() {
    engine::GameObject* parent = gameObject()->parent();
    if (!parent) return;
    const engine::Screen& screen = app().screen();
    engine::Rect area = screen.safeArea;
    if (keepBannerStrip) {
        const float strip = BannerStrip(screen).height;
        area.y += strip;
        area.height -= strip;
    }
    // The available rectangle in the parent's units (canvas units under a root).
    const engine::Camera camera(screen);
    const engine::Transform& pt = parent->transform();
    const engine::Vec2 low = pt.InverseTransformPoint(camera.ScreenToWorld(area.Min()));
    const engine::Vec2 high = pt.InverseTransformPoint(camera.ScreenToWorld(area.Max()));
    const engine::Vec2 size{std::abs(high.x - low.x), std::abs(high.y - low.y)};
    // An empty area keeps the last fit: it would give a scale of zero, and size.y / s below would
    // divide by it.
    if (size.x <= 0 || size.y <= 0) return;
    const float s = std::min({1.0f, size.x / kColumn.x, size.y / kColumn.y});
    scale_ = s;

    engine::Transform& t = transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    // Divided by s because the scale shrinks it again: for 1200 by 2600 units s is 0.833 and the
    // height 3120, which shows as 2600.
    t.SetSizeDelta({kColumn.x, std::max(kColumn.y, size.y / s)});
    t.SetAnchoredPosition((low + high) * 0.5f - pt.LocalRect().Center());
    t.SetLocalScale(s);
}

void ScreenFill::Fit() {
    engine::GameObject* parent = gameObject()->parent();
    if (!parent) return;
    const engine::Screen& screen = app().screen();
    const engine::Camera camera(screen);
    const engine::Transform& pt = parent->transform();
    const engine::Vec2 low = pt.InverseTransformPoint(camera.ScreenToWorld({0, 0}));
    const engine::Vec2 high = pt.InverseTransformPoint(
        camera.ScreenToWorld({static_cast<float>(screen.width), static_cast<float>(screen.height)}));
    engine::Transform& t = transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({std::abs(high.x - low.x), std::abs(high.y - low.y)});
    t.SetAnchoredPosition((low + high) * 0.5f - pt.LocalRect().Center());
}

namespace {
void PinToEdge(engine::GameObject* child, float edge) {
    const float halfHeight = ColumnFit::kColumn.y * 0.5f;
    const engine::Vec2 at = child->transform().AnchoredPosition();
    child->transform().SetAnchors({0.5f, edge}, {0.5f, edge});
    // From y 1150, edge 1 gives 1150 - 1280 = -130. A second call would subtract the half height
    // again.
    child->transform().SetAnchoredPosition({at.x, at.y + (edge > 0.5f ? -halfHeight : halfHeight)});
}
}  // namespace

void ColumnFit::PinToTop(engine::GameObject* child) {
    PinToEdge(child, 1);
}
void ColumnFit::PinToBottom(engine::GameObject* child) {
    PinToEdge(child, 0);
}

}  // namespace ninefold
