/*
 * Builds the object trees of a piece and of the save box in code and registers them under their
 * prefab paths. Each builder creates a root under the given parent, adds children and components,
 * and stores the parts the component needs later in its fields, so BlockContainer and SaveBox need
 * not search for them. RegisterPieceTemplates only hands over the builders; they run when a
 * template is instantiated.
 */
#include "pieces/PieceTemplates.h"

#include <string>
#include <string_view>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "pieces/BlockContainer.h"
#include "pieces/SaveBox.h"

namespace ninefold {

namespace {
// Taken from BlockContainer so that the icon's size is defined in one place.
constexpr float kRotateIconSize = BlockContainer::kRotateIconSize;
constexpr float kSaveBoxSize = 300.0f;
constexpr float kHintPulseSeconds = 0.6f;

engine::GameObject* BuildPiece(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("ItemBlockContainer", parent);
    go->transform().SetSize({0, 0});
    auto* piece = go->AddComponent<BlockContainer>();

    engine::GameObject* blocks = engine::GameObject::Create("Blocks", go);
    blocks->transform().SetSize({0, 0});

    engine::GameObject* touch = engine::GameObject::Create("TriggerArea", go);
    auto* area = touch->AddComponent<engine::Image>();
    // The image is there for touch only, so it is fully transparent. Unlike the other images built
    // here, its raycastTarget is not switched off.
    area->color = engine::Color::Clear();
    piece->triggerArea = area;

    engine::GameObject* tip = engine::GameObject::Create("RotationTip", go);
    tip->transform().SetSize({kRotateIconSize, kRotateIconSize});
    auto* icon = tip->AddComponent<engine::Image>();
    icon->SetSprite(std::string_view("icon_rotate"));
    // The icon is decoration and must not take touches meant for the area beneath it.
    icon->raycastTarget = false;
    tip->SetActive(false);
    piece->goRotationTip = tip;
    return go;
}

// The tag and layer come from SaveBox, so whatever looks for the box by them must use the same
// constants. The background and the collider share one size, which makes the visible square the
// drop area.
engine::GameObject* BuildSaveBox(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("SaveBox", parent);
    go->transform().SetSize({kSaveBoxSize, kSaveBoxSize});
    go->SetTag(SaveBox::kTag);
    go->SetLayer(SaveBox::kLayer);
    auto* bg = go->AddComponent<engine::Image>();
    bg->SetSprite(std::string_view("savebox_bg"));
    bg->raycastTarget = false;
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = {kSaveBoxSize, kSaveBoxSize};
    auto* box = go->AddComponent<SaveBox>();
    box->boxCollider2d = collider;

    engine::GameObject* hint = engine::GameObject::Create("Hint", go);
    hint->transform().StretchToParent();
    auto* glow = hint->AddComponent<engine::Image>();
    glow->SetSprite(std::string_view("savebox_hint"));
    // Starts invisible; the animator clips below drive this alpha.
    glow->color = engine::Color::White().WithAlpha(0);
    glow->raycastTarget = false;

    // The drop light: a bright frame around the box while a release would put the
    // dragged piece into it.
    engine::GameObject* light = engine::GameObject::Create("DropLight", go);
    light->transform().StretchToParent();
    // Scaled after stretching, the 300-unit frame becomes 324 units wide and stands out 12 units
    // on each side.
    light->transform().SetLocalScale(1.08f);
    auto* lightImage = light->AddComponent<engine::Image>();
    lightImage->SetSprite(std::string_view("savebox_hint"));
    lightImage->color = engine::Color{1.0f, 0.86f, 0.35f, 1.0f};
    lightImage->raycastTarget = false;
    light->SetActive(false);
    box->dropLight = light;

    // Holds the kept piece; SaveBox::CheckEmpty looks for a BlockContainer under this object.
    engine::GameObject* holder = engine::GameObject::Create("ExtraLocation", go);
    holder->transform().StretchToParent();
    box->extraLocation = holder;

    auto* animator = go->AddComponent<engine::Animator>();
    // The clips find their graphic by the child name "Hint", so renaming that child means changing
    // both clips. Idle holds alpha 0, which hides the glow again after a pulse.
    engine::AnimationClip idle("Idle", kHintPulseSeconds, false);
    idle.AddGraphicAlpha("Hint", {{0, 0}});
    // Alpha runs from 0.2 to 1 at 0.6 seconds and back to 0.2 at 1.2 seconds; equal ends let the
    // loop repeat without a jump.
    engine::AnimationClip pulse("Hinting", 2 * kHintPulseSeconds, true);
    pulse.AddGraphicAlpha("Hint", {{0, 0.2f},
                                   {kHintPulseSeconds, 1.0f, engine::Ease::InOutSine},
                                   {2 * kHintPulseSeconds, 0.2f, engine::Ease::InOutSine}});
    animator->AddState(0, "Idle", std::move(idle));
    animator->AddState(0, "Hinting", std::move(pulse));
    // Both transitions use the box's own animBoolName, the same name ShowHint and StopHint set, so
    // the two sides cannot drift apart while it keeps its default.
    animator->AddBoolTransition(0, "Idle", "Hinting", box->animBoolName, true);
    animator->AddBoolTransition(0, "Hinting", "Idle", box->animBoolName, false);
    box->SetAnimator(animator);
    return go;
}
}  // namespace

void RegisterPieceTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/ItemBlockContainer", BuildPiece);
    resources.RegisterTemplate("Prefabs/SaveBox", BuildSaveBox);
}

}  // namespace ninefold
