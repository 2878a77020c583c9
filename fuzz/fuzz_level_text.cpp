// Arbitrary text as a challenge or tutorial level in the text format. Reading must
// never crash; a level that is read keeps to the format's limits (a 9 x 9 board of
// digits, pieces and collectables keyed 0, 1, 2 … without gaps), comes back the same
// through the score challenge's JSON, and the playability check always answers.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "modes/LevelConfigOperator.h"
#include "modes/LevelManager.h"

namespace {

using fuzz_support::Require;
using namespace ninefold;

template <class Map>
bool KeyedFromZero(const Map& map) {
    int expected = 0;
    for (const auto& entry : map)
        if (entry.first != expected++) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    std::optional<DataLevelInfo> level = LevelConfigOperator::ReadLevelText(text, fault);
    if (!level) {
        Require(!fault.empty());
        return 0;
    }
    Require(fault.empty());
    Require(level->dataMap.mapInfo.size() == 9);
    for (const auto& row : level->dataMap.mapInfo) {
        Require(row.size() == 9);
        for (int cell : row) Require(cell >= 0 && cell <= 9);
    }
    Require(KeyedFromZero(level->containerInfos));
    Require(KeyedFromZero(level->dataMap.collectLocInfos));

    const std::string json = record_json::Dump(level->ToJson());
    std::optional<DataLevelInfo> again = LevelConfigOperator::ReadLevelJson(json, fault);
    Require(again.has_value());
    Require(record_json::Dump(again->ToJson()) == json);
    (void)LevelManager::PlayableFault(*level);
    return 0;
}
