// Arbitrary text as each of the player's stored records. Reading must never crash or
// throw; what reads must write a text that reads back to the same record, so a record
// survives any number of loads and saves unchanged, and the store's writing straight to
// text must give the text of the record's JSON. (A start-up on a store whose every
// record holds the text is fuzz_startup's.)

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Application.h"
#include "jigsaw/CSVOperator.h"
#include "jigsaw/DataJigsawLevel.h"
#include "progress/DataChallengeMonthlyRecord.h"
#include "progress/DataDailyTaskInfo.h"
#include "progress/DataGameSettingInfo.h"
#include "progress/DataGuidenceInfo.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataPlayerRank.h"
#include "progress/DataPlayerRewardInfo.h"
#include "progress/DataPlayerScoreRecord.h"
#include "runtime/RecordJson.h"

namespace {

using fuzz_support::QuietApp;
using fuzz_support::Require;

using namespace ninefold;

template <class T>
void RoundTrip(const Json& json) {
    std::string fault;
    std::optional<T> record = T::FromJson(json, fault);
    if (!record) {
        Require(!fault.empty());
        return;
    }
    const std::string text = record_json::Dump(record->ToJson());
    // The store writes the text straight from the record; it is the text of its JSON.
    Require(record_json::Text(*record) == text);
    std::optional<Json> again = record_json::Parse(text);
    Require(again.has_value());
    std::string secondFault;
    std::optional<T> second = T::FromJson(*again, secondFault);
    Require(second.has_value() && secondFault.empty());
    Require(record_json::Dump(second->ToJson()) == text);
    // Whether a record is sound is a matter of what it holds, not of which text it came from.
    const std::vector<std::string> slotNames = {"Loc0", "Loc1", "Loc2"};
    if constexpr (requires { record->FindFault(slotNames); }) {
        Require(record->FindFault(slotNames) == second->FindFault(slotNames));
    } else if constexpr (requires { record->FindFault(); }) {
        Require(record->FindFault() == second->FindFault());
    }
    if constexpr (requires { record->TrayShapeIds(); })
        Require(record->TrayShapeIds().size() <= record->containersId.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietApp();
    const std::string text(reinterpret_cast<const char*>(data), size);

    (void)record_json::ParseDate(text);
    (void)CSVOperator::ParseLevelIdIndex(text);
    if (std::optional<Json> json = record_json::Parse(text)) {
        RoundTrip<DataPlayerInfo>(*json);
        RoundTrip<DataLevelSudokuInfo>(*json);
        RoundTrip<DataMapInfo>(*json);
        RoundTrip<DataPlayerDailyInfo>(*json);
        RoundTrip<DataDailyTaskInfo>(*json);
        RoundTrip<DataGuidenceInfo>(*json);
        RoundTrip<DataPlayerProps>(*json);
        RoundTrip<DataPlayerRank>(*json);
        RoundTrip<DataPlayerRewardInfo>(*json);
        RoundTrip<DataPlayerScoreRecord>(*json);
        RoundTrip<DataChallengeMonthlyRecord>(*json);
        RoundTrip<DataGameSettingInfo>(*json);
        RoundTrip<DataJigsawLevel>(*json);
    }
    return 0;
}
