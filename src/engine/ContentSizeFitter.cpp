/*
 * Takes the preferred size from an enabled LayoutGroup on the object, or else from a Text, and
 * writes it to the transform on the axes set to PreferredSize.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"

namespace engine {

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    Vec2 preferred;
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled()) {
        preferred = group->PreferredSize();
    } else if (auto* text = GetComponent<Text>()) {
        preferred = {text->PreferredWidth(), text->PreferredHeight()};
    } else {
        return;
    }
    Transform& t = transform();
    Vec2 size = t.Size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    // Fit can run every frame from LateUpdate, so a size that already matches is not written
    // again.
    if (size != t.Size()) t.SetSize(size);
}

void ContentSizeFitter::LateUpdate() {
    if (auto* group = GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) return;
    Fit();
}

}  // namespace engine
