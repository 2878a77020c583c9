#include "progress/DataGuidenceInfo.h"

namespace ninefold {

DataGuidenceInfo DataGuidenceInfo::Default() {
    DataGuidenceInfo info;
    info.greenHands = true;
    return info;
}

Json DataGuidenceInfo::ToJson() const {
    Json json = Json::object();
    json["greenHands"] = greenHands;
    return json;
}

std::optional<DataGuidenceInfo> DataGuidenceInfo::FromJson(const Json& json, std::string& fault) {
    DataGuidenceInfo info;
    record_json::MemberReader reader(json);
    reader.Read("greenHands", info.greenHands);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

}  // namespace ninefold
