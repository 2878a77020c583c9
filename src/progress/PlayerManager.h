#pragma once
// The player's records: loaded once at start-up, kept in memory, changed through the
// typed operations below, and written back to the store (and flushed to disk) at every
// change. There is no batching and no dirty flag: a record on disk is never older than
// the last change the player saw.
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "jigsaw/DataJigsawLevel.h"
#include "progress/DataChallengeMonthlyRecord.h"
#include "progress/DataDailyTaskInfo.h"
#include "progress/DataGuidenceInfo.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataMapInfo.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataPlayerRank.h"
#include "progress/DataPlayerRewardInfo.h"
#include "progress/DataPlayerScoreRecord.h"
#include "progress/DataReward.h"
#include "runtime/GameState.h"
#include "runtime/PropType.h"
#include "runtime/Singleton.h"

namespace ninefold {

class PlayerManager : public Singleton<PlayerManager> {
  public:
    // The records; empty until Init, and the store operations skip an empty one.
    std::optional<DataPlayerInfo> playerInfo;
    std::optional<DataLevelSudokuInfo> sudokuLevelInfo;
    std::optional<DataPlayerDailyInfo> dailyInfo;
    std::optional<DataDailyTaskInfo> dailyTaskInfo;
    std::optional<DataGuidenceInfo> guidenceInfo;
    std::optional<DataPlayerProps> propInfo;
    std::optional<DataPlayerRank> playerRank;
    std::optional<DataPlayerRewardInfo> playerRewardInfo;
    std::optional<DataPlayerScoreRecord> playerScoreRecord;
    std::optional<DataChallengeMonthlyRecord> monthlyRecord;
    std::optional<DataJigsawLevel> jigsawLevel;
    // All-time best needed for score trophy i.
    std::vector<int> mTrophyRankScoreList;

    // Loads every record (a missing or unreadable one becomes its default), moves the
    // period bests and the daily task on to today, and stores what was created.
    void Init();
    // Stores every record in one flush.
    void Save();
    void SavePlayerInfo();
    void SaveDailyInfo();
    void SaveDailyTaskInfo();
    void SaveGuidenceInfo();
    void SaveSudokuLevelInfo();
    void SavePropInfo();
    void SavePlayerRank();
    void SavePlayerRewardInfo();
    void SaveDataPlayerScoreRcord();
    void SaveDataPlayerYearlyChallengeRecord();
    void SaveDataJigsawLevel();

    // Player info.
    int GetPlayerBestScore() const;
    void SavePlayerBestScore(int score);
    // Enters a classic result into the period bests; true when it beats the all-time
    // best, which it then becomes.
    bool SaveScore(int score);
    void AddPlayerCoins(int count);
    // Coins never go below 0.
    void UsePlayerCoins(int count);
    int GetPlayerCoins();
    void AddSudokuLevelPlayTimes();
    void AddDailyLevelPlayTimes();
    int GetSudokuLevelPlayTimes() const;
    int GetTotalLevelPlayTimes() const;
    // Keeps the new result and the best nine of the earlier ones.
    void AddScoreRecord(int score);
    // Mean of the kept results, truncated; 0 with none.
    int GetAvgScore() const;
    bool HasTenRecords() const;
    const std::vector<int>& GetRankScoreList() const { return mTrophyRankScoreList; }
    int GetPlayerScoreRank() const;
    void SetPlayerScoreRank(int rank);
    // Raises the trophy reached to the highest one the all-time best pays for.
    void CheckPlayerCurrentScoreRank();
    // Sprite of the trophy reached, or of trophy trophyId: "1x-trophy_001" for trophy 0.
    std::string GetRankTrophyName() const;
    std::string GetRankTrophyName(int trophyId) const;
    // Trophy ids are kept for one key at a time: another key empties the list.
    void AddTrophy(int key, int id);
    std::vector<int> GetTrophyList(int key);

    // The saved classic game.
    DataLevelSudokuInfo NewSudokuLevel();
    // A fresh copy of the stored game; nothing when none is stored or it is unusable.
    std::optional<DataLevelSudokuInfo> LoadHistroySudokuLevel();
    // Stores the game as it stands. A game stored as playing is never lowered to
    // start: a resumed game saved before its first move stays resumable.
    void SaveSudokuLevelProgress(GameState gameState, int score, DataMapInfo mapInfo);
    // For a stored game found unusable when it is resumed (its tray slots do not fit
    // the board): logs the fault, keeps the text under "SudokuLevel_corrupt" and
    // replaces the game by a new one, so no resume is offered.
    void RefuseSudokuLevel(const std::string& fault);
    void HasRevived();
    bool IsRevivedInCurrentLevel() const;
    void BrokeNewRecord();
    bool IsBreakedRecord() const;

    // Props: the rotate and refresh counts, never below 0; other kinds own none.
    int GetProp(PropType type) const;
    void SetProp(PropType type, int count);
    void AddProp(PropType type, int count);
    void UseProp(PropType type, int count);
    bool CanUseProp(PropType type, int use) const;

    // Credits coins or props; with save, both records are stored once more.
    void AddReward(const DataReward& reward, bool save);
    void AddRewards(const std::vector<DataReward>& rewards);

    // Phase-reward progress.
    // Grows the running total only while the stored phase is below maxPhase.
    void AddUpTotoalScore(int score, int maxPhase);
    void AddUpTargetScore(int score);
    void MinusTargetScore(int score);
    void SetRewardPhase(int phase);
    int GetRewardScoreInToal() const;
    int GetTargetScore() const;
    int GetRewardPhase() const;

    // Daily challenges, by month (1 to 12) and day of the month.
    int GetLevelIndexOffset() const;
    void CompleteDailyLevel(int monthKey, int dayKey, int modeId, int levelIndex);
    std::optional<DataDailyInfo> GetDailyModeInfo(int monthKey, int dayKey, int modeId) const;
    void GotRewardedInDailyLevel(int monthKey, int dayKey, int modeId);
    static bool IsDailyModeIdGetReward(const std::optional<DataDailyInfo>& info);
    int GetDailyModeFinishTimes(int monthKey, int dayKey, int modeId) const;
    int GetDailyCompletedCount(int monthKey, int dayKey) const;
    // Completions of days 1 to dayKey of the month.
    int GetMonthlyCompletedCount(int monthKey, int dayKey) const;
    // Records the month's crown; true only the first time.
    bool HasFinishedMonthlyChallenge(int yearIndex, int monthIndex);

    // The daily task.
    bool IsDailyTaskFinished() const;
    // True once for every two classic games finished, while the reminder has not been
    // shown in this run and the day's challenge is not won.
    bool CanTipDailyTask();
    void SetTipDailyTaskHasShow(bool hasShown);
    void FinishDailyTask();
    void AddUpDailyFinishTimes();

    // The help guide.
    bool IsFirstPlay() const;
    void FinishGuidence();

    // The period bests; nullptr before Init.
    const DataPlayerScoreRecord* GetPalyerRecord() const;

    // Rank.
    void SetPlayerRank(int rank);
    int GetPlayerRank() const;
    std::string GetPlayerRankIcon() const;

    // Picture levels.
    bool IsJigsawLevelFinished(int index) const;
    int GetAddUpUnlockScore() const;
    int GetLevelFileId(int index) const;
    int GetLevelUnLockScore(int index) const;
    int GetReachLevelId() const;
    engine::DateTime GetLevelFinishDate(int index) const;
    std::vector<DataJigaswLevelIDIndex> GetLevelFileIdIndex() const;
    bool CheckCanUnLockLevels();
    void AddUpJigsawUnLockScore(int points);
    void SetJigsawReachLevel(int index);
    void AddLevelFinishDate(int index, const engine::DateTime& date);

  private:
    DataDailyInfo* FindDailyInfo(int monthKey, int dayKey, int modeId);
    const std::vector<DataDailyInfo>* DayEntries(int monthKey, int dayKey) const;
    // Readies trophyList for key; true when that changed the map.
    bool PrepareTrophyKey(int key);
};

}  // namespace ninefold
