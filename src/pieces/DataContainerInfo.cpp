/*
 * Converts a piece description to and from JSON through record_json, which is driven by the
 * struct's Fields list.
 */
#include "pieces/DataContainerInfo.h"

namespace ninefold {

Json DataContainerInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataContainerInfo> DataContainerInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataContainerInfo>(json, fault);
}

}  // namespace ninefold
