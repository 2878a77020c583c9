#pragma once
// The hold slot next to the tray: it keeps one piece aside. Its touch area is on
// exactly while it is empty, so a piece can only be dropped into an empty box; it
// pulses when putting the last piece into it is the only way to go on.
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class SaveBox : public engine::Component {
  public:
    static constexpr const char* kTag = "SaveBox";
    // The box's touch area has an engine layer of its own, so that a dragged piece
    // tests it without testing every board cell as well.
    static constexpr int kLayer = 10;

    bool hinting = false;
    bool isEmpty = true;
    engine::Ref<engine::BoxCollider2D> boxCollider2d;
    engine::Ref<engine::GameObject> extraLocation;
    engine::Ref<engine::Animator> animator;
    std::string animBoolName = "hinting";

    void Init();
    void CheckEmpty();
    void SetCollider(bool isOn);
    void SetAreaState(bool empty) { isEmpty = empty; }
    bool GetEmpty() const { return isEmpty; }
    void SetAnimator(engine::Animator* anim) { animator = anim; }
    void ShowHint();
    void StopHint();
    // Lit while a piece is held where letting go would put it into the box.
    void ShowDropTarget(bool on);
    bool IsDropTargetShown() const;

    engine::Ref<engine::GameObject> dropLight;
};

}  // namespace ninefold
