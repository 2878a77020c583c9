#pragma once
// How many rotate and refresh props the player owns.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataPlayerProps {
    int rotate = 0;
    int refresh = 0;

    // A new player gets five of each.
    static DataPlayerProps Default();

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("rotate", r.rotate);
        v("refresh", r.refresh);
    }

    // A count below 0, which no play can reach: the record is damaged. Empty when sound.
    std::string FindFault() const;

    Json ToJson() const;
    static std::optional<DataPlayerProps> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
