#include "progress/DataPlayerProps.h"

namespace ninefold {

DataPlayerProps DataPlayerProps::Default() {
    DataPlayerProps props;
    props.rotate = 5;
    props.refresh = 5;
    return props;
}

Json DataPlayerProps::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerProps> DataPlayerProps::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerProps>(json, fault);
}

}  // namespace ninefold
