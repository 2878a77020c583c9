#pragma once
// Whether every record of the player's store reads back: what a crash, a kill or a
// relaunch must never break. Header-only, like the other helpers of the game tests.
#include <string>
#include <vector>

#include "jigsaw/DataJigsawLevel.h"
#include "progress/DataChallengeMonthlyRecord.h"
#include "progress/DataDailyTaskInfo.h"
#include "progress/DataGameSettingInfo.h"
#include "progress/DataGameSettingSaver.h"
#include "progress/DataGuidenceInfo.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataPlayerRank.h"
#include "progress/DataPlayerRewardInfo.h"
#include "progress/DataPlayerScoreRecord.h"
#include "progress/DataSaveHelper.h"
#include "runtime/DataConfig.h"

namespace testing_support {

// The names of the stored records that are present but do not read (none: all is well).
// Needs a running Application on the store.
inline std::vector<std::string> UnreadableRecords() {
    using namespace ninefold;
    std::vector<std::string> bad;
    auto check = [&bad]<class T>(const char* key, T*) {
        if (DataSaveHelper::IsKeyExist(key) && !DataSaveHelper::Load<T>(key)) bad.emplace_back(key);
    };
    check(DataConfig::Prefs_PlayerInfo, static_cast<DataPlayerInfo*>(nullptr));
    check(DataConfig::Prefs_SudokuLevel, static_cast<DataLevelSudokuInfo*>(nullptr));
    check(DataConfig::Prefs_DailyLevelInfo, static_cast<DataPlayerDailyInfo*>(nullptr));
    check(DataConfig::Prefs_DailyTaskInfo, static_cast<DataDailyTaskInfo*>(nullptr));
    check(DataConfig::Prefs_GuidenceInfo, static_cast<DataGuidenceInfo*>(nullptr));
    check(DataConfig::Prefs_PropInfo, static_cast<DataPlayerProps*>(nullptr));
    check(DataConfig::Prefs_PlayerRank, static_cast<DataPlayerRank*>(nullptr));
    check(DataConfig::Prefs_PlayerRewardInfo, static_cast<DataPlayerRewardInfo*>(nullptr));
    check(DataConfig::Prefs_ScoreRecord, static_cast<DataPlayerScoreRecord*>(nullptr));
    check(DataConfig::Prefs_MonthlyChallengeRecord, static_cast<DataChallengeMonthlyRecord*>(nullptr));
    check(DataConfig::Prefs_JigsawLevelData, static_cast<DataJigsawLevel*>(nullptr));
    check(DataGameSettingSaver::GameSettingSaveName, static_cast<DataGameSettingInfo*>(nullptr));
    return bad;
}

}  // namespace testing_support
