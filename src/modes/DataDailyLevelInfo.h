#pragma once
// What a challenge game is built from: the level's board and piece shapes in the form
// of a saved board (mapMatrix, and containersId in the pieces' key order), and for the
// collect challenge the collectable cells (rows and columns from 1) in key order. The
// other challenges have no list at all.
#include <optional>
#include <string>
#include <vector>

#include "board/Location.h"
#include "progress/DataMapInfo.h"

namespace ninefold {

struct DataDailyLevelInfo {
    DataMapInfo mapInfo;
    std::optional<std::vector<Location>> collectItemLocation;

    template <class V, class Self>
    static void Fields(V& visit, Self& record) {
        visit("mapInfo", record.mapInfo);
        visit("collectItemLocation", record.collectItemLocation);
    }
    Json ToJson() const;
    static std::optional<DataDailyLevelInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
