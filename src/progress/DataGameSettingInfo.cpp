#include "progress/DataGameSettingInfo.h"

namespace ninefold {

Json DataGameSettingInfo::ToJson() const {
    Json json = Json::object();
    json["soundOn"] = soundOn;
    json["musicOn"] = musicOn;
    json["videoOn"] = videoOn;
    return json;
}

std::optional<DataGameSettingInfo> DataGameSettingInfo::FromJson(const Json& json, std::string& fault) {
    DataGameSettingInfo info;
    record_json::MemberReader reader(json);
    reader.Read("soundOn", info.soundOn).Read("musicOn", info.musicOn).Read("videoOn", info.videoOn);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

}  // namespace ninefold
