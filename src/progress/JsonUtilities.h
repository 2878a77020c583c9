#pragma once
// Small JSON helpers kept for tools and the SDK side; the records do not need them.
#include <string>
#include <string_view>

#include "runtime/RecordJson.h"

namespace ninefold {

class JsonUtilities {
  public:
    // The trimmed text starts and ends with {} or [] and parses as JSON; a parse
    // failure logs the parser's message.
    static bool IsValidJson(std::string_view json);
    // Renames the member name of parent to newName, keeping its value and its place;
    // fails with the error line "The parent is missing." when parent is not an object
    // holding name.
    static bool Rename(Json& parent, const std::string& name, const std::string& newName);
};

}  // namespace ninefold
