/*
 * Lays out the active children of an object in a row or a column and notices when that must be
 * done again. LateUpdate compares a hash of the inputs with the one kept from the last layout; on
 * a difference or a dirty mark, Rebuild settles the children's sizes, then its own, and calls the
 * subclass's Arrange. One implementation serves both directions by reaching vectors through Axis,
 * with main as the direction of the row and cross as the other.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>

#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
constexpr uint64_t kHashSeed = 1469598103934665603ull;

// One component of a vector by axis: 0 = x, 1 = y.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

// Each byte is XORed in before the multiplication, so the order of the values counts. A hashed
// type must have no padding bytes, whose contents could differ between equal values.
void LayoutGroup::HashMix(uint64_t& hash, const void* data, size_t bytes) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ull;
    }
}

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> out;
    for (auto& child : gameObject()->children())
        if (child->activeSelf() && !child->IsDestroying()) out.push_back(child.get());
    return out;
}

uint64_t LayoutGroup::InputHash() const {
    uint64_t h = kHashSeed;
    HashValue(h, transform().Size());
    HashValue(h, padding);
    HashValue(h, childAlignment);
    HashSettings(h);
    for (auto& child : gameObject()->children()) {
        const GameObject* go = child.get();
        bool active = go->activeSelf() && !go->IsDestroying();
        // The address and the active flag are hashed even for inactive children, so reordering or
        // toggling a child changes the hash. Positions are left out: moving a child by hand starts
        // no layout.
        HashValue(h, go);
        HashValue(h, active);
        if (!active) continue;
        HashValue(h, go->transform().Size());
        HashValue(h, go->transform().Pivot());
    }
    return h;
}

void LayoutGroup::LateUpdate() {
    if (dirty_ || InputHash() != hash_) Rebuild();
}

void LayoutGroup::Rebuild() {
    std::vector<GameObject*> children = LayoutChildren();
    for (GameObject* child : children) {
        if (auto* nested = child->GetComponent<LayoutGroup>(); nested && nested->IsActiveAndEnabled())
            nested->Rebuild();
        else if (auto* fitter = child->GetComponent<ContentSizeFitter>();
                 fitter && fitter->IsActiveAndEnabled())
            fitter->Fit();
    }
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    Arrange(children, transform().Size());
    // Hashed after Arrange, which may resize children; a hash from before would differ at the next
    // LateUpdate and cause another layout.
    hash_ = InputHash();
    dirty_ = false;
}

void LayoutGroup::PlaceChild(Transform& child, Vec2 topLeft, Vec2 size) {
    Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // y grows upwards here and the position is that of the pivot. Top left (10, 20), size (100,
    // 40) and pivot (0.5, 0.5) give (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

Vec2 LayoutGroup::AlignmentFractions() const {
    int index = static_cast<int>(childAlignment);
    // Needs the enum to run left to right, then top to bottom: 5 gives 5 % 3 = 2 and 5 / 3 = 1, so
    // (1, 0.5).
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void HorizontalOrVerticalLayoutGroup::HashSettings(uint64_t& hash) const {
    HashValue(hash, spacing);
    bool flags[5] = {childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
                     reverseArrangement};
    HashValue(hash, flags);
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    std::vector<GameObject*> children = LayoutChildren();
    Vec2 size{padding.Horizontal(), padding.Vertical()};
    float along = 0, across = 0;
    for (GameObject* child : children) {
        Vec2 s = child->transform().Size();
        along += Axis(s, main);
        across = std::max(across, Axis(s, cross));
    }
    // Guarded because size() - 1 would wrap around for an empty list.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    Axis(size, main) += along;
    Axis(size, cross) += across;
    return size;
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 size) {
    if (children.empty()) return;
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    Vec2 inner{std::max(0.0f, size.x - padding.Horizontal()), std::max(0.0f, size.y - padding.Vertical())};
    Vec2 start{padding.left, padding.top};
    Vec2 align = AlignmentFractions();
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    auto count = static_cast<float>(children.size());

    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each; gaps wider than the
    // room give 0.
    float share = std::max(0.0f, (Axis(inner, main) - spacing * (count - 1)) / count);
    for (GameObject* child : children) {
        Vec2 s = child->transform().Size();
        if (control[main] && expand[main]) Axis(s, main) = share;
        if (control[cross] && expand[cross]) Axis(s, cross) = Axis(inner, cross);
        sizes.push_back(s);
    }

    float total = spacing * (count - 1);
    for (const Vec2& s : sizes) total += Axis(s, main);
    float extraPerChild = 0;
    float cursor = Axis(start, main);
    // Two children of 50 in 200 without spacing leave 100, so each slot grows by 50 and the child
    // is aligned inside it. In the other case the row is shifted as a whole.
    if (expand[main] && !control[main])
        extraPerChild = std::max(0.0f, Axis(inner, main) - total) / count;
    else
        cursor += (Axis(inner, main) - total) * Axis(align, main);

    for (size_t k = 0; k < children.size(); ++k) {
        // Only the choice of child is reversed; the cursor still runs forward, so the last child
        // takes the first slot.
        size_t i = reverseArrangement ? children.size() - 1 - k : k;
        Vec2 s = sizes[i];
        float slot = Axis(s, main) + extraPerChild;
        Vec2 topLeft;
        Axis(topLeft, main) = cursor + (slot - Axis(s, main)) * Axis(align, main);
        Axis(topLeft, cross) =
            Axis(start, cross) + (Axis(inner, cross) - Axis(s, cross)) * Axis(align, cross);
        PlaceChild(children[i]->transform(), topLeft, s);
        cursor += slot + spacing;
    }
}

}  // namespace engine
