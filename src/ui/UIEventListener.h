#pragma once
// Raises plain events with the touched object when a clickable object is clicked or
// pressed, for code that wants to listen to an object without a Button on it.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ninefold {

class UIEventListener : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler {
  public:
    // Listeners called in the order they were added.
    class Event {
      public:
        using Listener = std::function<void(engine::GameObject*)>;
        void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
        void RemoveAllListeners() { listeners_.clear(); }
        size_t ListenerCount() const { return listeners_.size(); }
        void Invoke(engine::GameObject* go) const;

      private:
        std::vector<Listener> listeners_;
    };

    Event OnClick;
    Event OnMuouseDown;

    // The object's listener, added when it has none.
    static UIEventListener* Get(engine::GameObject* go);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace ninefold
