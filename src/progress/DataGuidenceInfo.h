#pragma once
// Whether the player has yet to close the help guide.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataGuidenceInfo {
    bool greenHands = false;

    // A new player has not seen the guide.
    static DataGuidenceInfo Default();

    Json ToJson() const;
    static std::optional<DataGuidenceInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
