#pragma once
// How many rotate and refresh props the player owns.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataPlayerProps {
    int rotate = 0;
    int refresh = 0;

    // A new player gets five of each.
    static DataPlayerProps Default();

    Json ToJson() const;
    static std::optional<DataPlayerProps> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
