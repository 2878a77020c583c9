/*
 * Searches recursively in two passes over the children; the root's own name is not compared, and a
 * null root finds nothing.
 */
#include "runtime/TransformHelper.h"

namespace ninefold {

engine::GameObject* TransformHelper::FindChild(const engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (const auto& child : root->children())
        if (child->name() == name) return child.get();
    for (const auto& child : root->children())
        if (engine::GameObject* hit = FindChild(child.get(), name)) return hit;
    return nullptr;
}

}  // namespace ninefold
