/*
 * Supplies a new player's prop counts, converts them to and from JSON and checks them;
 * DataSaveHelper::Load calls the check only once FromJson has given a record.
 */
#include "progress/DataPlayerProps.h"

namespace ninefold {

DataPlayerProps DataPlayerProps::Default() {
    DataPlayerProps props;
    props.rotate = 5;
    props.refresh = 5;
    return props;
}

std::string DataPlayerProps::FindFault() const {
    // The first fault found is the one reported; 0 is sound.
    if (rotate < 0) return "rotate: " + std::to_string(rotate) + " is below 0";
    if (refresh < 0) return "refresh: " + std::to_string(refresh) + " is below 0";
    return {};
}

Json DataPlayerProps::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerProps> DataPlayerProps::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerProps>(json, fault);
}

}  // namespace ninefold
