#pragma once
// The board of a level file: the clear count of every cell (0 empty, 1 filled, 2 or
// more an obstacle needing that many clears), and for the collect challenge the cells
// that carry a collectable item, counted from 1 as the file writes them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/Location.h"
#include "runtime/RecordJson.h"

namespace ninefold {

struct DataMap {
    static constexpr int kSide = 9;

    // Rows of cells, row 0 first.
    std::vector<std::vector<int>> mapInfo = std::vector<std::vector<int>>(kSide, std::vector<int>(kSide, 0));
    // Keyed 0, 1, 2 … in file order; rows and columns from 1.
    std::map<int, Location> collectLocInfos;

    template <class V, class Self>
    static void Fields(V& visit, Self& record) {
        visit("mapInfo", record.mapInfo);
        visit("collectLocInfos", record.collectLocInfos);
    }

    Json ToJson() const;
    // A board that is not 9 rows of 9 integers is refused.
    static std::optional<DataMap> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
