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

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("greenHands", r.greenHands);
    }

    Json ToJson() const;
    static std::optional<DataGuidenceInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
