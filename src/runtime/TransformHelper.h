#pragma once
// Finds a descendant by name: a direct child of that name wins over any deeper
// object, otherwise each child's subtree is searched in child order.
#include <string_view>

#include "engine/GameObject.h"

namespace ninefold {

class TransformHelper {
  public:
    static engine::GameObject* FindChild(const engine::GameObject* root, std::string_view name);

    // The component of type T on the object found; nullptr when either is missing.
    template <class T>
    static T* FindChild(const engine::GameObject* root, std::string_view name) {
        engine::GameObject* go = FindChild(root, name);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace ninefold
