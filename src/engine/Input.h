#pragma once
// Pointer events routed to the top-most hit, as a touch screen delivers them, plus the
// back key and the few keys the tools read. The window's mouse and the tests'
// injected events go through the same entry points.
#include <set>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Application;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                    // screen pixels, origin bottom left
    Vec2 delta;                       // since the previous event of this pointer
    Vec2 pressPosition;               // where the pointer went down
    Ref<GameObject> pointerEnter;     // top-most object under the pointer (not tested while pressed)
    Ref<GameObject> pointerPress;     // object that received the down event (or would be clicked)
    Ref<GameObject> rawPointerPress;  // top-most object under the pointer at the down event
    Ref<GameObject> pointerDrag;      // object receiving drag events
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    // The pointer's world position on the camera plane.
    Vec2 WorldPosition() const { return world; }
    Vec2 world;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

enum class Key { Back, Enter, Backspace, Left, Right, Up, Down, Tab, Delete, Home, End, F1, Count };

class EventSystem {
  public:
    explicit EventSystem(Application& app) : app_(app) {}

    // Minimum movement in pixels before a press becomes a drag.
    int pixelDragThreshold = 10;
    bool enabled = true;

    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // Fingers on the screen: a held button is one touch, and so is the click being
    // delivered, inside its own handlers.
    int TouchCount() const { return (pressed_ || deliveringClick_) ? 1 : 0; }
    bool IsPointerDown() const { return pressed_; }
    Vec2 PointerPosition() const { return data_.position; }

    // The objects hit at a screen point, top-most first.
    std::vector<GameObject*> RaycastAll(Vec2 screen);
    GameObject* Raycast(Vec2 screen);

    // Keys: a press is seen by GetKeyDown during the frame that follows it.
    void PressKey(Key key) { pendingKeys_.insert(key); }
    bool GetKeyDown(Key key) const { return framesKeys_.count(key) > 0; }
    bool GetBackKeyDown() const { return GetKeyDown(Key::Back); }
    // Text typed since the last frame (UTF-8), for input fields.
    void TypeText(const std::string& utf8) { pendingText_ += utf8; }
    const std::string& TypedText() const { return frameText_; }
    // Start of a frame: the pending presses become this frame's.
    void BeginFrame();

  private:
    template <class Handler>
    static GameObject* FindHandler(GameObject* from);
    void UpdateHit(Vec2 screen);
    // The pointer's position only, without the hit test.
    void MovePointer(Vec2 screen);
    // The top-most hit; every hit, top-most first, into all when given.
    GameObject* Hit(Vec2 screen, std::vector<GameObject*>* all);

    Application& app_;
    PointerEventData data_;
    bool pressed_ = false;
    bool deliveringClick_ = false;
    std::set<Key> pendingKeys_, framesKeys_;
    std::string pendingText_, frameText_;
    DrawList hitList_{true};
};

}  // namespace engine
