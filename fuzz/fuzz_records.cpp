// Arbitrary text as each of the player's stored records. Reading must never crash or
// throw; what reads must write a text that reads back to the same record, so a record
// survives any number of loads and saves unchanged; and a start-up on a store whose
// every record holds the text must leave every record readable.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Application.h"
#include "engine/PreferenceStore.h"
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
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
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

template <class T>
void Readable(const char* key) {
    Require(DataSaveHelper::Load<T>(key).has_value() || !DataSaveHelper::IsKeyExist(key));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Application& app = QuietApp();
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

    // A start-up on a store full of the text.
    engine::PreferenceStore& prefs = app.prefs();
    prefs.DeleteAll();
    for (const char* key :
         {DataConfig::Prefs_PlayerInfo, DataConfig::Prefs_SudokuLevel, DataConfig::Prefs_DailyLevelInfo,
          DataConfig::Prefs_DailyTaskInfo, DataConfig::Prefs_GuidenceInfo, DataConfig::Prefs_PropInfo,
          DataConfig::Prefs_PlayerRank, DataConfig::Prefs_PlayerRewardInfo, DataConfig::Prefs_ScoreRecord,
          DataConfig::Prefs_MonthlyChallengeRecord, DataConfig::Prefs_JigsawLevelData})
        prefs.SetString(key, text);
    PlayerManager* player = PlayerManager::Instance();
    Require(player != nullptr);
    player->Init();
    Readable<DataPlayerInfo>(DataConfig::Prefs_PlayerInfo);
    Readable<DataLevelSudokuInfo>(DataConfig::Prefs_SudokuLevel);
    Readable<DataPlayerDailyInfo>(DataConfig::Prefs_DailyLevelInfo);
    Readable<DataDailyTaskInfo>(DataConfig::Prefs_DailyTaskInfo);
    Readable<DataGuidenceInfo>(DataConfig::Prefs_GuidenceInfo);
    Readable<DataPlayerProps>(DataConfig::Prefs_PropInfo);
    Readable<DataPlayerRank>(DataConfig::Prefs_PlayerRank);
    Readable<DataPlayerRewardInfo>(DataConfig::Prefs_PlayerRewardInfo);
    Readable<DataPlayerScoreRecord>(DataConfig::Prefs_ScoreRecord);
    Readable<DataChallengeMonthlyRecord>(DataConfig::Prefs_MonthlyChallengeRecord);
    Readable<DataJigsawLevel>(DataConfig::Prefs_JigsawLevelData);
    // Operations on whatever was loaded stay within their bounds.
    Require(player->GetPlayerCoins() >= 0);
    player->AddScoreRecord(50);
    (void)player->GetMonthlyCompletedCount(12, 31);
    (void)player->GetRankTrophyName();
    return 0;
}
