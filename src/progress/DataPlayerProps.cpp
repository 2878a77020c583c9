#include "progress/DataPlayerProps.h"

namespace ninefold {

DataPlayerProps DataPlayerProps::Default() {
    DataPlayerProps props;
    props.rotate = 5;
    props.refresh = 5;
    return props;
}

std::string DataPlayerProps::FindFault() const {
    if (rotate < 0) return "rotate: " + std::to_string(rotate) + " is below 0";
    if (refresh < 0) return "refresh: " + std::to_string(refresh) + " is below 0";
    return {};
}

Json DataPlayerProps::ToJson() const {
    Json json = Json::object();
    json["rotate"] = rotate;
    json["refresh"] = refresh;
    return json;
}

std::optional<DataPlayerProps> DataPlayerProps::FromJson(const Json& json, std::string& fault) {
    DataPlayerProps props;
    record_json::MemberReader reader(json);
    reader.Read("rotate", props.rotate).Read("refresh", props.refresh);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return props;
}

}  // namespace ninefold
