/*
 * Converts a cell to and from JSON through the one field list in Fields.
 */
#include "board/Location.h"

namespace ninefold {

Json Location::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<Location> Location::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<Location>(json, fault);
}

}  // namespace ninefold
