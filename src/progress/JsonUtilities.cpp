/*
 * Checks whether a text is a JSON object or array, and renames a member by rebuilding its parent
 * object.
 */
#include "progress/JsonUtilities.h"

#include "engine/Log.h"

namespace ninefold {

bool JsonUtilities::IsValidJson(std::string_view json) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = json.find_first_not_of(space);
    if (first == std::string_view::npos) return false;
    json = json.substr(first, json.find_last_not_of(space) - first + 1);
    // Bare values such as 12 and mismatched ends such as "{]" are refused here, without a log
    // line.
    const bool object = json.front() == '{' && json.back() == '}';
    const bool array = json.front() == '[' && json.back() == ']';
    if (!object && !array) return false;
    try {
        const Json parsed = Json::parse(json);
        return !parsed.is_discarded();
    } catch (const Json::exception& e) {
        engine::LogError(e.what());
        return false;
    }
}

bool JsonUtilities::Rename(Json& parent, const std::string& name, const std::string& newName) {
    if (!parent.is_object() || !parent.contains(name)) {
        engine::LogError("The parent is missing.");
        return false;
    }
    // Without this return the loop would skip the member as a clash with newName and lose it.
    if (name == newName) return true;
    Json renamed = Json::object();
    for (auto it = parent.begin(); it != parent.end(); ++it) {
        // A member already called newName gives way: renaming a to c in {"a":1,"b":2,"c":3} leaves
        // {"c":1,"b":2}.
        if (it.key() == newName) continue;
        renamed[it.key() == name ? newName : it.key()] = std::move(it.value());
    }
    parent = std::move(renamed);
    return true;
}

}  // namespace ninefold
