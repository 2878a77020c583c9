/*
 * Tracks whether the hold slot is empty and switches its touch area, hint pulse and drop light.
 * CheckEmpty only updates the flag; SetCollider must follow for the touch area to match.
 */
#include "pieces/SaveBox.h"

#include "engine/GameObject.h"
#include "pieces/BlockContainer.h"

namespace ninefold {

void SaveBox::Init() {
    hinting = false;
    gameObject()->SetTag(kTag);
    // The flag has to be fresh before the collider is set from it.
    CheckEmpty();
    SetCollider(isEmpty);
}

void SaveBox::CheckEmpty() {
    engine::GameObject* holder = extraLocation ? extraLocation.Get() : nullptr;
    // A box without a holder counts as empty.
    isEmpty = !holder || holder->GetComponentsInChildren<BlockContainer>(true).empty();
}

void SaveBox::SetCollider(bool isOn) {
    if (boxCollider2d) boxCollider2d->SetEnabled(isOn);
}

// Acts only on a change, so it can be called repeatedly during a drag.
void SaveBox::ShowDropTarget(bool on) {
    if (engine::GameObject* light = dropLight.Get(); light && light->activeSelf() != on) light->SetActive(on);
}

bool SaveBox::IsDropTargetShown() const {
    const engine::GameObject* light = dropLight.Get();
    return light && light->activeSelf();
}

void SaveBox::ShowHint() {
    hinting = true;
    if (animator) animator->SetBool(animBoolName, true);
}

void SaveBox::StopHint() {
    if (!hinting) return;
    hinting = false;
    if (animator) animator->SetBool(animBoolName, false);
}

}  // namespace ninefold
