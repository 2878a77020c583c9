/*
 * Turns pointer and key input into handler calls on scene objects. A hit test finds the top-most
 * graphic under the pointer, and the search for a handler then climbs from that object through its
 * parents. PointerDown fixes the press and drag targets, PointerMove turns enough movement into a
 * drag, and PointerUp sends the release, the click and the end of the drag; the three share data_,
 * which the handlers receive. Keys and text are collected apart and become readable at the next
 * BeginFrame.
 */
#include "engine/Input.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

// Climbs from the object towards the root and returns the first one with an active, enabled
// component of the handler type, so a hit on a child can serve its parent. A null start gives
// null.
template <class Handler>
GameObject* EventSystem::FindHandler(GameObject* from) {
    for (GameObject* g = from; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return g;
    return nullptr;
}

namespace {
template <class Handler, class Fn>
void Execute(GameObject* target, Fn&& fn) {
    if (!target) return;
    // Copy first: a handler may add or remove components.
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) comps.emplace_back(c.get());
    // Checked just before the call: an earlier handler may have destroyed or disabled this
    // component since the copy.
    for (auto& ref : comps)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) fn(*dynamic_cast<Handler*>(c));
}
}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<GameObject*> hits;
    Hit(screen, &hits);
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 screen) {
    return Hit(screen, nullptr);
}

GameObject* EventSystem::Hit(Vec2 screen, std::vector<GameObject*>* all) {
    hitList_.Build(app_.scene(), app_.screen());
    Camera cam(app_.screen());
    Vec2 world = cam.ScreenToWorld(screen);
    auto& items = hitList_.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic* g = it->graphic;
        if (!g->raycastTarget || !it->raycastable) continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        Vec2 local = it->world.Inverse().Apply(world);
        if (!g->HitTest(local)) continue;
        // Every pointer move asks for the top-most hit only: stop at it.
        if (!all) return g->gameObject();
        all->push_back(g->gameObject());
    }
    return all && !all->empty() ? all->front() : nullptr;
}

void EventSystem::MovePointer(Vec2 screen) {
    // Taken before position is overwritten, or it would come out as zero.
    data_.delta = screen - data_.position;
    data_.position = screen;
    data_.world = Camera(app_.screen()).ScreenToWorld(screen);
}

void EventSystem::UpdateHit(Vec2 screen) {
    MovePointer(screen);
    data_.pointerEnter = Raycast(screen);
}

void EventSystem::PointerDown(Vec2 screen) {
    if (!enabled) return;
    if (pressed_) PointerUp(data_.position);  // a lost release: finish the old press first
    UpdateHit(screen);
    data_.delta = {};
    pressed_ = true;
    data_.pressPosition = screen;
    data_.dragging = false;
    data_.eligibleForClick = true;
    GameObject* hit = data_.pointerEnter.Get();
    data_.rawPointerPress = hit;

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    // An object that only takes clicks still becomes the press target, though no down event
    // reaches it.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    data_.pointerPress = press;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });

    // Searched apart from the press target: a press can belong to a button while its drag goes to
    // a parent list.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    data_.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::PointerMove(Vec2 screen) {
    if (!enabled) return;
    // Nothing reads what lies under a pressed pointer before it is released, and the
    // release tests again when it must: a move skips the scene walk of the hit test.
    if (pressed_) {
        MovePointer(screen);
    } else {
        UpdateHit(screen);
    }
    if (!pressed_) return;
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared, which spares a root. With a threshold of 10, a move of (6, 7)
        // gives 85 < 100 and stays a press; (6, 8) gives 100 and starts the drag.
        if ((screen - data_.pressPosition).SqrLength() < threshold * threshold) return;
        data_.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // A press on something else than the dragged object is cancelled by the drag.
        if (data_.pointerPress.Get() != drag) {
            Execute<IPointerUpHandler>(data_.pointerPress.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            // Cleared so that PointerUp does not send this object a second up event.
            data_.pointerPress.Reset();
        }
    }
    if (data_.pointerDrag)
        Execute<IDragHandler>(data_.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::PointerUp(Vec2 screen) {
    if (!pressed_) return;
    // Only a click needs to know what lies under the release, and only the pressed
    // object can be clicked: without a click handler of its own there is none.
    GameObject* pressed = data_.pointerPress.Get();
    if (data_.eligibleForClick && pressed && FindHandler<IPointerClickHandler>(pressed) == pressed) {
        UpdateHit(screen);
    } else {
        MovePointer(screen);
    }
    // Cleared before the handlers run, so they see IsPointerDown() as false.
    pressed_ = false;
    GameObject* press = data_.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });

    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data_.pointerEnter.Get());
    if (press && press == clickTarget && data_.eligibleForClick) {
        double now = app_.time().unscaledTime;
        // Clicks at 1.0, 1.2 and 1.6 count 1, 2 and 1: the gap of 0.2 continues the series, 0.4
        // starts a new one.
        data_.clickCount = (now - data_.clickTime < 0.3) ? data_.clickCount + 1 : 1;
        data_.clickTime = now;
        deliveringClick_ = true;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
        deliveringClick_ = false;
    }
    if (data_.dragging && data_.pointerDrag)
        Execute<IEndDragHandler>(data_.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress.Reset();
    data_.pointerDrag.Reset();
    data_.rawPointerPress.Reset();
}

void EventSystem::BeginFrame() {
    framesKeys_.swap(pendingKeys_);
    // After the swap this holds the previous frame's keys; without the clear they would come back
    // a frame later.
    pendingKeys_.clear();
    frameText_.swap(pendingText_);
    pendingText_.clear();
}

}  // namespace engine
