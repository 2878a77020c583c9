#pragma once
// A piece as level files and generated levels describe it: its shape and the cell
// where the shape's top-left matrix element lies in the level's solution.
#include <optional>
#include <string>

#include "board/Location.h"
#include "runtime/RecordJson.h"

namespace ninefold {

struct DataContainerInfo {
    int styleId = 0;
    Location idealMatchLocation;

    DataContainerInfo() = default;
    explicit DataContainerInfo(int id) : styleId(id) {}
    DataContainerInfo(int id, Location loc) : styleId(id), idealMatchLocation(loc) {}

    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("styleId", r.styleId);
        v("idealMatchLocation", r.idealMatchLocation);
    }
    Json ToJson() const;
    static std::optional<DataContainerInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
