#pragma once
// A cell of the board, or a square inside a piece's shape matrix: row 0 is the top,
// column 0 the left. The field names are those of the stored level and save records.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct Location {
    int rowIndex = 0;
    int cloumnIndex = 0;

    constexpr Location() = default;
    constexpr Location(int r, int c) : rowIndex(r), cloumnIndex(c) {}
    constexpr bool operator==(const Location&) const = default;

    // As level files write a cell.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("rowIndex", r.rowIndex);
        v("cloumnIndex", r.cloumnIndex);
    }
    Json ToJson() const;
    static std::optional<Location> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
