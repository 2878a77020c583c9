#pragma once
// JSON of the cells and pieces that level files hold. Location and DataContainerInfo
// are plain values of the board and the tray; their members are listed once here and
// both directions walk that list, as the level records do with their own members.
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "board/Location.h"
#include "pieces/DataContainerInfo.h"
#include "progress/RecordJson.h"

namespace ninefold::level_json {

// The members of a level value, in their stored order: Location and DataContainerInfo
// here, every record through its own static Fields.
template <class V, class Self>
void FieldsOf(V& visit, Self& value) {
    using T = std::remove_const_t<Self>;
    if constexpr (std::is_same_v<T, Location>) {
        visit("rowIndex", value.rowIndex);
        visit("cloumnIndex", value.cloumnIndex);
    } else if constexpr (std::is_same_v<T, DataContainerInfo>) {
        visit("styleId", value.styleId);
        visit("idealMatchLocation", value.idealMatchLocation);
    } else {
        T::Fields(visit, value);
    }
}

Json Write(const Location& value);
Json Write(const DataContainerInfo& value);
template <class T>
Json Write(const T& value) {
    return record_json::WriteValue(value);
}
template <class T>
Json Write(const std::map<int, T>& value) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[std::to_string(key)] = Write(element);
    return object;
}

bool Read(const Json& json, Location& out, std::string& fault);
bool Read(const Json& json, DataContainerInfo& out, std::string& fault);
template <class T>
bool Read(const Json& json, T& out, std::string& fault) {
    return record_json::ReadValue(json, out, fault);
}
template <class T>
bool Read(const Json& json, std::map<int, T>& out, std::string& fault) {
    if (!json.is_object()) {
        fault = "not an object";
        return false;
    }
    std::map<int, T> read;
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::optional<int> key = record_json::ParseIntKey(it.key());
        if (!key) {
            fault = "member name '" + it.key() + "' is not an integer";
            return false;
        }
        if (!Read(it.value(), read[*key], fault)) {
            record_json::Within("." + it.key(), fault);
            return false;
        }
    }
    out = std::move(read);
    return true;
}

// Writes the members that Fields lists, in its order.
template <class T>
Json WriteFields(const T& record) {
    Json json = Json::object();
    auto visit = [&json](const char* name, const auto& value) { json[name] = Write(value); };
    FieldsOf(visit, record);
    return json;
}

// Reads the members that Fields lists. A missing member keeps its value unless it is
// one of the required ones; the first fault is named with its path.
template <class T>
bool ReadFields(const Json& json, T& out, std::string& fault,
                std::initializer_list<const char*> required = {}) {
    if (!json.is_object()) {
        fault = "not an object";
        return false;
    }
    for (const char* name : required)
        if (!json.contains(name)) {
            fault = "." + std::string(name) + ": missing";
            return false;
        }
    auto visit = [&json, &fault](const char* name, auto& value) {
        if (!fault.empty()) return;
        auto it = json.find(name);
        if (it == json.end()) return;
        if (!Read(*it, value, fault)) record_json::Within(std::string(".") + name, fault);
    };
    FieldsOf(visit, out);
    return fault.empty();
}

}  // namespace ninefold::level_json
