/*
 * Flattens the enabled canvases of a scene into one list of draw items. Build gives each active
 * root canvas a layer and sends Walk down from it, passing on the matrix, alpha, clip and raycast
 * state; the layers are then sorted by order and joined. The layers, the type cache and the result
 * stay in the DrawList between builds, so a new Build replaces the items handed out before.
 */
#include "engine/Graphic.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

bool Graphic::HitTest(Vec2 localPoint) const {
    return transform().LocalRect().Contains(localPoint);
}

void DrawList::Build(const Scene& scene, const Screen& screen) {
    // Only the items are cleared. The layers and their vectors keep their memory for the next
    // build, and usedLayers_ tells how many are in use.
    for (auto& l : layers_) l.items.clear();
    usedLayers_ = 0;
    for (auto& root : scene.roots()) {
        if (!root->activeInHierarchy()) continue;
        auto* canvas = root->GetComponent<Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        if (usedLayers_ == layers_.size()) layers_.push_back({});
        size_t layer = usedLayers_++;
        layers_[layer].order = canvas->sortingOrder;
        layers_[layer].sequence = layer;
        Walk(*root, Context{Affine{}, 1.0f, false, {}, true}, layer, screen);
    }
    // Pointers into layers_ are taken only after the walks, because a push_back during a walk may
    // move the layers. Walk passes a layer by index for the same reason.
    std::vector<Layer*>& order = order_;
    order.clear();
    for (size_t i = 0; i < usedLayers_; ++i) order.push_back(&layers_[i]);
    // Stable, so canvases with the same sortingOrder stay in the order in which the walk met them.
    std::stable_sort(order.begin(), order.end(),
                     [](const Layer* a, const Layer* b) { return a->order < b->order; });
    items_.clear();
    if (order.size() == 1) {
        items_.swap(order.front()->items);  // one canvas: no need to copy its items
        return;
    }
    for (Layer* l : order) items_.insert(items_.end(), l->items.begin(), l->items.end());
}

uint8_t DrawList::KindOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (type == lastType_) return lastKind_;
    lastType_ = type;
    if (auto it = kinds_.find(type); it != kinds_.end()) return lastKind_ = it->second;
    // Kinds are bits because one type may pass several of the casts.
    uint8_t kind = kOther;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kGraphic;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) kind |= kMask;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kCanvas;
    kinds_.emplace(type, kind);
    return lastKind_ = kind;
}

// ctx and layer come by value, so what an object changes reaches its own graphics and its
// descendants but not its siblings.
void DrawList::Walk(const GameObject& go, Context ctx, size_t layer, const Screen& screen) {
    const Transform& t = go.transform();
    // The transform's cached world matrix is the same product, worked out only when the
    // transform changed: the press's hit test walks a scene that mostly stands still.
    ctx.world = hitTestsOnly_ ? t.WorldMatrix() : ctx.world * t.LocalMatrix();

    // Groups, masks and canvases are all applied before a graphic is added, so component order on
    // an object does not matter: a CanvasGroup listed after an image still fades it.
    bool hasGraphic = false;
    for (auto& c : go.components()) {
        Component* comp = c.get();
        uint8_t kind = KindOf(*comp);
        hasGraphic = hasGraphic || (kind & kGraphic);
        if (!(kind & (kGroup | kMask | kCanvas)) || !comp->enabled()) continue;
        if (kind & kGroup) {
            auto* group = static_cast<CanvasGroup*>(comp);
            ctx.alpha *= group->alpha;
            if (!group->blocksRaycasts) ctx.raycastable = false;
        } else if (kind & kMask) {
            Rect r = t.LocalRect();
            Camera cam(screen);
            Vec2 corners[4] = {ctx.world.Apply({r.x, r.y}), ctx.world.Apply({r.x + r.width, r.y}),
                               ctx.world.Apply({r.x, r.y + r.height}),
                               ctx.world.Apply({r.x + r.width, r.y + r.height})};
            Vec2 mn = cam.WorldToScreen(corners[0]), mx = mn;
            for (auto& p : corners) {
                Vec2 s = cam.WorldToScreen(p);
                mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
                mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
            }
            // The clip is the upright box around the four mapped corners, so a rotated mask clips
            // to its bounds. Nested masks intersect: x 0 to 100 within x 50 to 200 leaves 50 to
            // 100.
            Rect own = Rect::MinMax(mn, mx);
            ctx.clip = ctx.clipped ? ctx.clip.Intersect(own) : own;
            ctx.clipped = true;
        } else if (auto* nested = static_cast<Canvas*>(comp); nested->overrideSorting && go.parent()) {
            // A root canvas already got its layer in Build, hence the parent test above. The alpha
            // and clip gathered so far still apply in the new layer.
            if (usedLayers_ == layers_.size()) layers_.push_back({});
            size_t own = usedLayers_++;
            layers_[own].order = nested->sortingOrder;
            layers_[own].sequence = own;
            layer = own;
        }
    }
    // Below a group that blocks no touches nothing can be hit.
    if (hitTestsOnly_ && !ctx.raycastable) return;
    if (hasGraphic)
        for (auto& c : go.components()) {
            if (!(KindOf(*c) & kGraphic) || !c->enabled()) continue;
            auto* g = static_cast<const Graphic*>(c.get());
            if (hitTestsOnly_ && (!g->raycastTarget || !ctx.raycastable)) continue;
            layers_[layer].items.push_back({g, ctx.world, ctx.alpha, ctx.clipped, ctx.clip, ctx.raycastable});
        }
    // activeSelf is enough here, since the walk starts at an active root and descends only through
    // active objects.
    for (auto& child : go.children())
        if (child->activeSelf() && !child->IsDestroying()) Walk(*child, ctx, layer, screen);
}

}  // namespace engine
