/*
 * Gives Location and DataContainerInfo their own JSON overloads, which win over the generic
 * templates and walk the members listed in FieldsOf, since neither goes through record_json.
 */
#include "progress/LevelJson.h"

namespace ninefold::level_json {

Json Write(const Location& value) {
    return WriteFields(value);
}

Json Write(const DataContainerInfo& value) {
    return WriteFields(value);
}

bool Read(const Json& json, Location& out, std::string& fault) {
    return ReadFields(json, out, fault);
}

bool Read(const Json& json, DataContainerInfo& out, std::string& fault) {
    return ReadFields(json, out, fault);
}

}  // namespace ninefold::level_json
