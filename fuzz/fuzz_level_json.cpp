// Arbitrary text as a score challenge level (JSON). Reading must never crash; a level
// that is read has a 9 x 9 board and its pieces, writes back to a text that reads as
// the same level, and the playability check always answers, with no fault only for a
// level of at least three known shapes, counts 0 to 9 and collectables on the board.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "modes/LevelConfigOperator.h"
#include "modes/LevelManager.h"

namespace {

using fuzz_support::Require;
using namespace ninefold;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    std::optional<DataLevelInfo> level = LevelConfigOperator::ReadLevelJson(text, fault);
    if (!level) {
        Require(!fault.empty());
        return 0;
    }
    Require(level->dataMap.mapInfo.size() == 9);
    for (const auto& row : level->dataMap.mapInfo) Require(row.size() == 9);

    const std::string json = record_json::Dump(level->ToJson());
    std::optional<DataLevelInfo> again = LevelConfigOperator::ReadLevelJson(json, fault);
    Require(again.has_value());
    Require(record_json::Dump(again->ToJson()) == json);

    if (LevelManager::PlayableFault(*level).empty()) {
        Require(level->containerInfos.size() >= 3);
        int checked = 0;
        for (const auto& [key, piece] : level->containerInfos)
            if (checked++ < 3) Require(piece.styleId >= 1 && piece.styleId <= 43);
        for (const auto& row : level->dataMap.mapInfo)
            for (int cell : row) Require(cell >= 0 && cell <= 9);
        for (const auto& [key, cell] : level->dataMap.collectLocInfos)
            Require(cell.rowIndex >= 1 && cell.rowIndex <= 9 && cell.cloumnIndex >= 1 &&
                    cell.cloumnIndex <= 9);
    }
    return 0;
}
