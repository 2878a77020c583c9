#pragma once
// A challenge level as its file holds it: the board and the prepared pieces, keyed 0,
// 1, 2 … in file order. The score challenge's levels are this record as JSON; the
// other challenges and the tutorial write the same content in a text of sections.
#include <map>
#include <optional>
#include <string>

#include "modes/DataMap.h"
#include "pieces/DataContainerInfo.h"
#include "runtime/RecordJson.h"

namespace ninefold {

struct DataLevelInfo {
    DataMap dataMap;
    std::map<int, DataContainerInfo> containerInfos;

    template <class V, class Self>
    static void Fields(V& visit, Self& record) {
        visit("dataMap", record.dataMap);
        visit("containerInfos", record.containerInfos);
    }

    Json ToJson() const;
    // Both members must be there.
    static std::optional<DataLevelInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
