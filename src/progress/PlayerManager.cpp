/*
 * Holds the player's records in memory and keeps the store in step with them. Init must run first:
 * it fills the records from the store or from defaults, using the application's clock and random
 * source. After that most operations have the same shape: return quietly if the record is empty,
 * change it, then store that one record whole. Counters go through one clamping sum, so extreme
 * stored values cannot overflow. Some operations named like questions also change and store a
 * record, so a second call can give a different answer.
 */
#include "progress/PlayerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <type_traits>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "progress/DataSaveHelper.h"
#include "runtime/DataConfig.h"

namespace ninefold {

namespace {

// Stored counts come from outside and may sit near the limits of int; adding to them
// must not overflow.
int AddClamped(int value, long long delta) {
    // Widening to long long first makes the sum exact for an int-sized delta: INT_MAX plus 1 comes
    // back as INT_MAX. Taking delta as long long also lets callers pass the negation of INT_MIN,
    // which no int can hold.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + delta, INT_MIN, INT_MAX));
}

template <class T>
void Store(const char* key, const std::optional<T>& record) {
    // An empty record is skipped, so an operation that runs before Init cannot replace stored data
    // with nothing.
    if (record) DataSaveHelper::Save(key, *record);
}

template <class T>
void Write(const char* key, const std::optional<T>& record) {
    // Unlike Store, this has to be followed by DataSaveHelper::Flush, which Save issues once after
    // its last record.
    if (record) DataSaveHelper::Write(key, *record);
}

// Loads a record, or makes its default and notes that one was created.
template <class T, class MakeDefault>
T LoadOrDefault(const char* key, bool& created, MakeDefault makeDefault) {
    if (std::optional<T> loaded = DataSaveHelper::Load<T>(key)) return std::move(*loaded);
    // The flag is raised and never lowered here, so Init can pass the same one through many loads
    // and ask once at the end whether anything was created.
    created = true;
    return makeDefault();
}

}  // namespace

void PlayerManager::Init() {
    // Score needed for each trophy, in ascending order; the index is the trophy number. It has to
    // be filled before the rank check below, which searches it.
    mTrophyRankScoreList = {0, 500, 1000, 2500, 4000, 6000, 8000, 10000, 12000};
    const engine::DateTime today = app().clock().Today();
    bool created = false;

    playerInfo = DataSaveHelper::Load<DataPlayerInfo>(DataConfig::Prefs_PlayerInfo);
    if (playerInfo) {
        // A stored rank of 0 is worked out again from the best score; other values are kept as
        // loaded.
        if (playerInfo->mTrophyToScoreRank == 0) CheckPlayerCurrentScoreRank();
    } else {
        playerInfo = DataPlayerInfo::Default();
        created = true;
    }
    sudokuLevelInfo = LoadOrDefault<DataLevelSudokuInfo>(DataConfig::Prefs_SudokuLevel, created,
                                                         DataLevelSudokuInfo::Default);
    // This default needs the random source, hence a lambda in place of the plain function the
    // other records pass.
    dailyInfo = LoadOrDefault<DataPlayerDailyInfo>(DataConfig::Prefs_DailyLevelInfo, created, [&] {
        return DataPlayerDailyInfo::Default(app().random());
    });

    // Only the day of the month is stored, so the same day of another month counts as
    // the same day.
    dailyTaskInfo = DataSaveHelper::Load<DataDailyTaskInfo>(DataConfig::Prefs_DailyTaskInfo);
    // A record from another day is replaced whole, so its finished flag and its count of games do
    // not carry over.
    if (!dailyTaskInfo || dailyTaskInfo->today != today.day) {
        dailyTaskInfo = DataDailyTaskInfo::Default(today.day);
        created = true;
    }
    // While the task is unfinished, each start allows the reminder again, even if it was already
    // shown earlier the same day.
    if (!dailyTaskInfo->finishDailyTask) {
        dailyTaskInfo->hasShown = false;
        SaveDailyTaskInfo();
    }

    guidenceInfo =
        LoadOrDefault<DataGuidenceInfo>(DataConfig::Prefs_GuidenceInfo, created, DataGuidenceInfo::Default);
    playerRank =
        LoadOrDefault<DataPlayerRank>(DataConfig::Prefs_PlayerRank, created, DataPlayerRank::Default);
    propInfo = LoadOrDefault<DataPlayerProps>(DataConfig::Prefs_PropInfo, created, DataPlayerProps::Default);
    playerRewardInfo = LoadOrDefault<DataPlayerRewardInfo>(DataConfig::Prefs_PlayerRewardInfo, created,
                                                           DataPlayerRewardInfo::Default);

    playerScoreRecord = DataSaveHelper::Load<DataPlayerScoreRecord>(DataConfig::Prefs_ScoreRecord);
    if (playerScoreRecord) {
        // Stored at once when RefreshRecord reports a change, because the full Save at the end of
        // Init does not run on every start.
        if (playerScoreRecord->RefreshRecord(today)) SaveDataPlayerScoreRcord();
    } else {
        playerScoreRecord = DataPlayerScoreRecord::Default(today);
        created = true;
    }

    monthlyRecord = LoadOrDefault<DataChallengeMonthlyRecord>(DataConfig::Prefs_MonthlyChallengeRecord,
                                                              created, DataChallengeMonthlyRecord::Default);

    jigsawLevel = DataSaveHelper::Load<DataJigsawLevel>(DataConfig::Prefs_JigsawLevelData);
    // Each of the three branches ends in the full Save, so records created above are stored along
    // with this one. The created flag decides in the last branch, when the picture levels
    // themselves needed nothing.
    if (!jigsawLevel) {
        jigsawLevel = DataJigsawLevel::Default();
        jigsawLevel->UpdateLevelIdIndex();
        Save();
    } else if (jigsawLevel->UpdateLevelIdIndex()) {
        // Runs after the index update so that it sees the new index. Its result can be ignored, as
        // Save writes the record either way.
        jigsawLevel->CheckCanUnLockLevels();
        Save();
    } else if (created) {
        Save();
    }
}

void PlayerManager::Save() {
    // One flush for all, so a first start leaves either every record or none.
    Write(DataConfig::Prefs_PlayerInfo, playerInfo);
    Write(DataConfig::Prefs_DailyLevelInfo, dailyInfo);
    Write(DataConfig::Prefs_DailyTaskInfo, dailyTaskInfo);
    Write(DataConfig::Prefs_GuidenceInfo, guidenceInfo);
    Write(DataConfig::Prefs_SudokuLevel, sudokuLevelInfo);
    Write(DataConfig::Prefs_PropInfo, propInfo);
    Write(DataConfig::Prefs_PlayerRank, playerRank);
    Write(DataConfig::Prefs_PlayerRewardInfo, playerRewardInfo);
    Write(DataConfig::Prefs_ScoreRecord, playerScoreRecord);
    Write(DataConfig::Prefs_MonthlyChallengeRecord, monthlyRecord);
    Write(DataConfig::Prefs_JigsawLevelData, jigsawLevel);
    DataSaveHelper::Flush();
}

void PlayerManager::SavePlayerInfo() {
    Store(DataConfig::Prefs_PlayerInfo, playerInfo);
}
void PlayerManager::SaveDailyInfo() {
    Store(DataConfig::Prefs_DailyLevelInfo, dailyInfo);
}
void PlayerManager::SaveDailyTaskInfo() {
    Store(DataConfig::Prefs_DailyTaskInfo, dailyTaskInfo);
}
void PlayerManager::SaveGuidenceInfo() {
    Store(DataConfig::Prefs_GuidenceInfo, guidenceInfo);
}
void PlayerManager::SaveSudokuLevelInfo() {
    Store(DataConfig::Prefs_SudokuLevel, sudokuLevelInfo);
}
void PlayerManager::SavePropInfo() {
    Store(DataConfig::Prefs_PropInfo, propInfo);
}
void PlayerManager::SavePlayerRank() {
    Store(DataConfig::Prefs_PlayerRank, playerRank);
}
void PlayerManager::SavePlayerRewardInfo() {
    Store(DataConfig::Prefs_PlayerRewardInfo, playerRewardInfo);
}
void PlayerManager::SaveDataPlayerScoreRcord() {
    Store(DataConfig::Prefs_ScoreRecord, playerScoreRecord);
}
void PlayerManager::SaveDataPlayerYearlyChallengeRecord() {
    Store(DataConfig::Prefs_MonthlyChallengeRecord, monthlyRecord);
}
void PlayerManager::SaveDataJigsawLevel() {
    Store(DataConfig::Prefs_JigsawLevelData, jigsawLevel);
}

// ---- player info ----

int PlayerManager::GetPlayerBestScore() const {
    return playerInfo ? playerInfo->bestScoreEver : 0;
}

// Overwrites the best even with a lower score; SaveScore is the one that compares.
void PlayerManager::SavePlayerBestScore(int score) {
    if (!playerInfo) return;
    playerInfo->bestScoreEver = score;
    SavePlayerInfo();
}

// The period bests come first because a result can matter to them without beating the all-time
// best, and the check after them returns early. Equalling the best is not beating it: with 900
// stored, 900 gives false and 901 gives true.
bool PlayerManager::SaveScore(int score) {
    if (playerScoreRecord) {
        playerScoreRecord->SaveRecord(score);
        SaveDataPlayerScoreRcord();
    }
    if (!playerInfo || score <= playerInfo->bestScoreEver) return false;
    playerInfo->bestScoreEver = score;
    SavePlayerInfo();
    return true;
}

// Clamps to the range of int but sets no floor; a balance below 0 is raised to 0 by
// GetPlayerCoins.
void PlayerManager::AddPlayerCoins(int count) {
    if (!playerInfo) return;
    playerInfo->coins = AddClamped(playerInfo->coins, count);
    SavePlayerInfo();
}

// Spending more than is held leaves 0 and is not reported: 30 coins minus 50 gives 0. A caller
// that must refuse has to compare with GetPlayerCoins first. The count is widened before the minus
// sign because negating INT_MIN as an int overflows.
void PlayerManager::UsePlayerCoins(int count) {
    if (!playerInfo) return;
    playerInfo->coins = std::max(0, AddClamped(playerInfo->coins, -static_cast<long long>(count)));
    SavePlayerInfo();
}

// Not const, because a negative balance is set to 0 and stored when it is first read.
int PlayerManager::GetPlayerCoins() {
    if (!playerInfo) return 0;
    if (playerInfo->coins < 0) {
        playerInfo->coins = 0;
        SavePlayerInfo();
    }
    return playerInfo->coins;
}

void PlayerManager::AddSudokuLevelPlayTimes() {
    if (!playerInfo) return;
    playerInfo->startTimes = AddClamped(playerInfo->startTimes, 1);
    SavePlayerInfo();
}

void PlayerManager::AddDailyLevelPlayTimes() {
    if (!playerInfo) return;
    playerInfo->dailyStartTimes = AddClamped(playerInfo->dailyStartTimes, 1);
    SavePlayerInfo();
}

int PlayerManager::GetSudokuLevelPlayTimes() const {
    return playerInfo ? playerInfo->startTimes : 0;
}

// Adds both start counters, clamped because two large stored counts could overflow an int.
int PlayerManager::GetTotalLevelPlayTimes() const {
    return playerInfo ? AddClamped(playerInfo->startTimes, playerInfo->dailyStartTimes) : 0;
}

// Once the list holds ten, sorting puts the lowest first and that one is dropped before the new
// result goes in, so a poor new result still stays until a later call. With 10, 20 and so on to
// 100 stored, adding 5 drops 10 and leaves 20 to 100 followed by 5. Because of the sorting, the
// stored order is not the order of play.
void PlayerManager::AddScoreRecord(int score) {
    if (!playerInfo) return;
    if (!playerInfo->scoreRecords) playerInfo->scoreRecords.emplace();
    std::vector<int>& results = *playerInfo->scoreRecords;
    if (results.size() >= 10) {
        std::sort(results.begin(), results.end());
        results.erase(results.begin());
    }
    results.push_back(score);
    SavePlayerInfo();
}

// The sum is kept in long long, since a few large results can overflow an int. The size is made
// signed before dividing, or a negative sum would be converted to a huge unsigned number. Results
// 100 and 101 give 100.
int PlayerManager::GetAvgScore() const {
    if (!playerInfo || !playerInfo->scoreRecords || playerInfo->scoreRecords->empty()) return 0;
    const std::vector<int>& results = *playerInfo->scoreRecords;
    const long long sum = std::accumulate(results.begin(), results.end(), 0LL);
    return static_cast<int>(sum / static_cast<long long>(results.size()));
}

bool PlayerManager::HasTenRecords() const {
    return playerInfo && playerInfo->scoreRecords && playerInfo->scoreRecords->size() > 9;
}

int PlayerManager::GetPlayerScoreRank() const {
    return playerInfo ? playerInfo->mTrophyToScoreRank : 0;
}

void PlayerManager::SetPlayerScoreRank(int rank) {
    if (!playerInfo) return;
    playerInfo->mTrophyToScoreRank = rank;
    SavePlayerInfo();
}

// Searches from the top trophy down and stops at the current one, so the rank can rise or stay but
// never fall. With rank 2 and a best of 4200, the entries from 12000 down to 6000 fail and 4000 at
// index 4 matches, so the rank becomes 4. With rank 2 and a best of 600 nothing matches and
// nothing is stored.
void PlayerManager::CheckPlayerCurrentScoreRank() {
    if (!playerInfo) return;
    // Keeps a negative stored rank from being used as a list index.
    const int lowest = std::max(0, playerInfo->mTrophyToScoreRank);
    for (int i = static_cast<int>(mTrophyRankScoreList.size()) - 1; i >= lowest; --i) {
        if (mTrophyRankScoreList[static_cast<size_t>(i)] <= playerInfo->bestScoreEver) {
            playerInfo->mTrophyToScoreRank = i;
            SavePlayerInfo();
            return;
        }
    }
}

std::string PlayerManager::GetRankTrophyName() const {
    return GetRankTrophyName(GetPlayerScoreRank());
}

std::string PlayerManager::GetRankTrophyName(int trophyId) const {
    // Sprite numbers count from 1 and are padded to three digits, so trophy 8 ends in 009.
    return fmt::format("{}{:03}", DataConfig::Img_TrophysPreName, trophyId + 1);
}

// Reads playerInfo without testing it, so callers must have done that. If key is absent the map is
// cleared before key gets an empty list: a map holding ids 1 and 2 under key 3, asked for key 4,
// ends with an empty list under 4 and the result is true. Storing is left to the caller.
bool PlayerManager::PrepareTrophyKey(int key) {
    bool changed = false;
    if (!playerInfo->trophyList) {
        playerInfo->trophyList.emplace();
        changed = true;
    }
    auto& trophies = *playerInfo->trophyList;
    if (!trophies.empty() && trophies.count(key) == 0) {
        trophies.clear();
        changed = true;
    }
    if (trophies.count(key) == 0) {
        trophies[key];
        changed = true;
    }
    return changed;
}

// The result of PrepareTrophyKey is not needed, as adding the id changes the record anyway. Ids
// are appended without a check for duplicates.
void PlayerManager::AddTrophy(int key, int id) {
    if (!playerInfo) return;
    PrepareTrophyKey(key);
    (*playerInfo->trophyList)[key].push_back(id);
    SavePlayerInfo();
}

// Asking can change the record: a key that is not in the map drops the ids held for another key,
// and that is stored. Further calls with the same key store nothing. The list returned is a copy.
std::vector<int> PlayerManager::GetTrophyList(int key) {
    if (!playerInfo) return {};
    if (PrepareTrophyKey(key)) SavePlayerInfo();
    return (*playerInfo->trophyList)[key];
}

// ---- the saved classic game ----

DataLevelSudokuInfo PlayerManager::NewSudokuLevel() {
    sudokuLevelInfo = DataLevelSudokuInfo::Default();
    SaveSudokuLevelInfo();
    // The caller gets a copy; changes to it do not reach the record kept here.
    return *sudokuLevelInfo;
}

// Reads the store and leaves sudokuLevelInfo as it is.
std::optional<DataLevelSudokuInfo> PlayerManager::LoadHistroySudokuLevel() {
    return DataSaveHelper::Load<DataLevelSudokuInfo>(DataConfig::Prefs_SudokuLevel);
}

void PlayerManager::SaveSudokuLevelProgress(GameState gameState, int score, DataMapInfo mapInfo) {
    if (!sudokuLevelInfo) return;
    // Other changes of state are taken as given. Score and board are replaced below even when the
    // state is kept.
    if (!(sudokuLevelInfo->gameState == GameState::playing && gameState == GameState::start))
        sudokuLevelInfo->gameState = gameState;
    sudokuLevelInfo->score = score;
    sudokuLevelInfo->mapInfo = std::move(mapInfo);
    SaveSudokuLevelInfo();
}

void PlayerManager::RefuseSudokuLevel(const std::string& fault) {
    engine::Application& application = app();
    // The raw text has to be read before NewSudokuLevel, which writes a new game under the same
    // key. With no text there is nothing to keep, but the new game is stored all the same.
    const std::string text = application.prefs().GetString(DataConfig::Prefs_SudokuLevel);
    if (!text.empty()) DataSaveHelper::KeepCorrupt(DataConfig::Prefs_SudokuLevel, text, fault);
    NewSudokuLevel();
}

// Despite its name this sets the mark; IsRevivedInCurrentLevel is the question.
void PlayerManager::HasRevived() {
    if (!sudokuLevelInfo) return;
    sudokuLevelInfo->hasRevived = true;
    SaveSudokuLevelInfo();
}

bool PlayerManager::IsRevivedInCurrentLevel() const {
    return sudokuLevelInfo && sudokuLevelInfo->hasRevived;
}

// Marks the game and leaves the best score itself to SaveScore.
void PlayerManager::BrokeNewRecord() {
    if (!sudokuLevelInfo) return;
    sudokuLevelInfo->hasBreakingRecord = true;
    SaveSudokuLevelInfo();
}

bool PlayerManager::IsBreakedRecord() const {
    return sudokuLevelInfo && sudokuLevelInfo->hasBreakingRecord;
}

// ---- props ----

int PlayerManager::GetProp(PropType type) const {
    if (!propInfo) return 0;
    if (type == PropType::rotate) return propInfo->rotate;
    if (type == PropType::refresh) return propInfo->refresh;
    return 0;
}

// AddProp and UseProp both end here, so the floor at 0 holds for them too.
void PlayerManager::SetProp(PropType type, int count) {
    if (!propInfo) return;
    int* owned = type == PropType::rotate    ? &propInfo->rotate
                 : type == PropType::refresh ? &propInfo->refresh
                                             : nullptr;
    // A kind without a count of its own ends here, with nothing changed or stored.
    if (!owned) return;
    *owned = std::max(0, count);
    SavePropInfo();
}

void PlayerManager::AddProp(PropType type, int count) {
    SetProp(type, AddClamped(GetProp(type), count));
}

// Using more than is owned leaves 0, as 1 minus 3 gives -2 and SetProp raises it. Ask CanUseProp
// first where a shortage matters.
void PlayerManager::UseProp(PropType type, int count) {
    SetProp(type, AddClamped(GetProp(type), -static_cast<long long>(count)));
}

// Other kinds read as 0, so they pass just for a use of 0 or less.
bool PlayerManager::CanUseProp(PropType type, int use) const {
    return GetProp(type) >= use;
}

// ---- rewards ----

void PlayerManager::AddReward(const DataReward& reward, bool save) {
    // A type that matches no branch credits nothing and is not reported.
    if (RewardType::IsCoins(reward.type)) {
        AddPlayerCoins(reward.count);
    } else if (reward.type == RewardType::Prop_Rotate) {
        AddProp(PropType::rotate, reward.count);
    } else if (reward.type == RewardType::Prop_Refresh) {
        AddProp(PropType::refresh, reward.count);
    }
    // The credit above has already stored its own record; this stores both, whichever one changed.
    if (save) {
        SavePlayerInfo();
        SavePropInfo();
    }
}

// Passes false so that the extra store of both records runs once after the loop and not once per
// reward. Each credit still stores its own record: three coin rewards mean three stores in the
// loop and two after it.
void PlayerManager::AddRewards(const std::vector<DataReward>& rewards) {
    for (const DataReward& reward : rewards) AddReward(reward, false);
    SavePlayerInfo();
    SavePropInfo();
}

// ---- phase-reward progress ----

void PlayerManager::AddUpTotoalScore(int score, int maxPhase) {
    // With maxPhase 5, a stored phase of 4 still adds to the total and a phase of 5 leaves it
    // where it is.
    if (!playerRewardInfo || playerRewardInfo->currentPhase >= maxPhase) return;
    playerRewardInfo->scoreInTotal = AddClamped(playerRewardInfo->scoreInTotal, score);
    SavePlayerRewardInfo();
}

// Has no phase limit, so points keep counting here after the running total has stopped.
void PlayerManager::AddUpTargetScore(int score) {
    if (!playerRewardInfo) return;
    playerRewardInfo->targetScore = AddClamped(playerRewardInfo->targetScore, score);
    SavePlayerRewardInfo();
}

// Whatever exceeds the amount taken stays for later: 120 minus 100 leaves 20, while 80 minus 100
// leaves 0.
void PlayerManager::MinusTargetScore(int score) {
    if (!playerRewardInfo) return;
    playerRewardInfo->targetScore =
        std::max(0, AddClamped(playerRewardInfo->targetScore, -static_cast<long long>(score)));
    SavePlayerRewardInfo();
}

// Takes the number as given, without a range check, and leaves both scores alone.
void PlayerManager::SetRewardPhase(int phase) {
    if (!playerRewardInfo) return;
    playerRewardInfo->currentPhase = phase;
    SavePlayerRewardInfo();
}

int PlayerManager::GetRewardScoreInToal() const {
    return playerRewardInfo ? playerRewardInfo->scoreInTotal : 0;
}
int PlayerManager::GetTargetScore() const {
    return playerRewardInfo ? playerRewardInfo->targetScore : 0;
}
int PlayerManager::GetRewardPhase() const {
    return playerRewardInfo ? playerRewardInfo->currentPhase : 0;
}

// ---- daily challenges ----

int PlayerManager::GetLevelIndexOffset() const {
    return dailyInfo ? dailyInfo->levelIndexOffset : 0;
}

namespace {

// The entries of one day, for a const or a changeable record; nullptr when none.
template <class Record>
auto* DayEntriesOf(Record& dailyInfo, int monthKey, int dayKey) {
    using Entries = std::conditional_t<std::is_const_v<Record>, const std::vector<DataDailyInfo>,
                                       std::vector<DataDailyInfo>>;
    // Returning this typed variable on each path lets the compiler deduce one return type; a bare
    // nullptr would not fit the auto* result.
    Entries* entries = nullptr;
    if (!dailyInfo || !dailyInfo->dailyCompletedDic) return entries;
    // Month and day are looked up with find because operator[] would add empty entries for a mere
    // question, and could not be used on a const record.
    auto month = dailyInfo->dailyCompletedDic->find(monthKey);
    if (month == dailyInfo->dailyCompletedDic->end()) return entries;
    auto day = month->second.find(dayKey);
    if (day != month->second.end()) entries = &day->second;
    return entries;
}

}  // namespace

const std::vector<DataDailyInfo>* PlayerManager::DayEntries(int monthKey, int dayKey) const {
    return DayEntriesOf(dailyInfo, monthKey, dayKey);
}

// The pointer leads into the day's list and may dangle once an entry is added there, as
// CompleteDailyLevel can do. Use it at once and do not keep it.
DataDailyInfo* PlayerManager::FindDailyInfo(int monthKey, int dayKey, int modeId) {
    std::vector<DataDailyInfo>* entries = DayEntriesOf(dailyInfo, monthKey, dayKey);
    if (!entries) return nullptr;
    auto it = std::find_if(entries->begin(), entries->end(),
                           [&](const DataDailyInfo& e) { return e.modeId == modeId; });
    return it == entries->end() ? nullptr : &*it;
}

// The first completion of a mode creates the month, day and entry as needed; later ones raise the
// count of that entry. The level index stored by the first completion is not replaced by later
// ones, although the log line shows the index passed in.
void PlayerManager::CompleteDailyLevel(int monthKey, int dayKey, int modeId, int levelIndex) {
    if (!dailyInfo) return;
    if (!dailyInfo->dailyCompletedDic) dailyInfo->dailyCompletedDic.emplace();
    std::vector<DataDailyInfo>& entries = (*dailyInfo->dailyCompletedDic)[monthKey][dayKey];
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const DataDailyInfo& e) { return e.modeId == modeId; });
    if (it == entries.end()) {
        // The count starts at 0 because the line shared with repeat completions adds the first
        // one.
        entries.push_back({modeId, levelIndex, 0, false});
        // Adding may move the list in memory and invalidate the old iterator, so it is taken
        // again.
        it = entries.end() - 1;
    }
    it->finishTimes = AddClamped(it->finishTimes, 1);
    engine::LogInfo(fmt::format("Completed {}-{}DailyChallenge, mode:{} levelIndex:{} finfishTimes:{}",
                                monthKey, dayKey, modeId, levelIndex, it->finishTimes));
    SaveDailyInfo();
}

// Gives a copy, so marking the reward has to go through GotRewardedInDailyLevel.
std::optional<DataDailyInfo> PlayerManager::GetDailyModeInfo(int monthKey, int dayKey, int modeId) const {
    const std::vector<DataDailyInfo>* entries = DayEntries(monthKey, dayKey);
    if (!entries) return std::nullopt;
    for (const DataDailyInfo& entry : *entries)
        if (entry.modeId == modeId) return entry;
    return std::nullopt;
}

// A mode with no entry for that day is ignored, so CompleteDailyLevel has to come first.
void PlayerManager::GotRewardedInDailyLevel(int monthKey, int dayKey, int modeId) {
    DataDailyInfo* entry = FindDailyInfo(monthKey, dayKey, modeId);
    if (!entry) return;
    entry->isGetReward = true;
    SaveDailyInfo();
}

bool PlayerManager::IsDailyModeIdGetReward(const std::optional<DataDailyInfo>& info) {
    return info && info->isGetReward;
}

int PlayerManager::GetDailyModeFinishTimes(int monthKey, int dayKey, int modeId) const {
    std::optional<DataDailyInfo> entry = GetDailyModeInfo(monthKey, dayKey, modeId);
    return entry ? entry->finishTimes : 0;
}

int PlayerManager::GetDailyCompletedCount(int monthKey, int dayKey) const {
    const std::vector<DataDailyInfo>* entries = DayEntries(monthKey, dayKey);
    if (!entries) return 0;
    // Each of the day's three challenges counts once: a stored list that names a mode
    // twice, or one the calendar does not offer, must not make a day look more than
    // complete (or a month's bar run past its end).
    std::vector<int> modes;
    // The presence of an entry is what counts, not how often it was finished. Two entries for one
    // offered mode and one for another give 2.
    for (const DataDailyInfo& entry : *entries)
        if (entry.modeId >= DataConfig::Id_ScoreMode && entry.modeId <= DataConfig::Id_ClearMode &&
            std::find(modes.begin(), modes.end(), entry.modeId) == modes.end())
            modes.push_back(entry.modeId);
    return static_cast<int>(modes.size());
}

int PlayerManager::GetMonthlyCompletedCount(int monthKey, int dayKey) const {
    int count = 0;
    // The cap at 31 bounds the loop for an oversized dayKey, and a dayKey below 1 gives 0. Days
    // without entries add nothing, so short months need no special case.
    for (int day = 1; day <= dayKey && day <= 31; ++day) count += GetDailyCompletedCount(monthKey, day);
    return count;
}

// Records the month as well as answering, so a second call for the same year and month gives
// false. Months are kept per year, so the same month of another year counts as new. The record is
// stored even on a repeat.
bool PlayerManager::HasFinishedMonthlyChallenge(int yearIndex, int monthIndex) {
    if (!monthlyRecord) return false;
    if (!monthlyRecord->monthlyDic) monthlyRecord->monthlyDic.emplace();
    std::vector<int>& months = (*monthlyRecord->monthlyDic)[yearIndex];
    const bool first = std::find(months.begin(), months.end(), monthIndex) == months.end();
    if (first) months.push_back(monthIndex);
    SaveDataPlayerYearlyChallengeRecord();
    return first;
}

// ---- the daily task ----

bool PlayerManager::IsDailyTaskFinished() const {
    return dailyTaskInfo && dailyTaskInfo->finishDailyTask;
}

// A true answer uses up two finished games: a count of 5 gives true and leaves 3, the next call
// gives true and leaves 1, and the one after gives false. It does not set hasShown; the caller
// does that through SetTipDailyTaskHasShow.
bool PlayerManager::CanTipDailyTask() {
    if (!dailyTaskInfo || dailyTaskInfo->hasShown || dailyTaskInfo->finishDailyTask ||
        dailyTaskInfo->sudokuFinishTimes < 2)
        return false;
    // Stored at once like every other change: a reminder that was due and shown must
    // not come back because the game was closed before the next write.
    dailyTaskInfo->sudokuFinishTimes -= 2;
    SaveDailyTaskInfo();
    return true;
}

// Once set to true this silences CanTipDailyTask until Init clears it at the next start.
void PlayerManager::SetTipDailyTaskHasShow(bool hasShown) {
    if (!dailyTaskInfo) return;
    dailyTaskInfo->hasShown = hasShown;
    SaveDailyTaskInfo();
}

// The mark holds until Init finds that the stored day differs from today and replaces the record.
void PlayerManager::FinishDailyTask() {
    if (!dailyTaskInfo) return;
    dailyTaskInfo->finishDailyTask = true;
    SaveDailyTaskInfo();
}

// Feeds the count that CanTipDailyTask draws on.
void PlayerManager::AddUpDailyFinishTimes() {
    if (!dailyTaskInfo) return;
    dailyTaskInfo->sudokuFinishTimes = AddClamped(dailyTaskInfo->sudokuFinishTimes, 1);
    SaveDailyTaskInfo();
}

// ---- guidance, score periods, rank ----

bool PlayerManager::IsFirstPlay() const {
    // Both conditions are needed: the guide is still open and neither a classic nor a daily start
    // has been counted.
    return guidenceInfo && guidenceInfo->greenHands && GetTotalLevelPlayTimes() == 0;
}

void PlayerManager::FinishGuidence() {
    if (!guidenceInfo) return;
    guidenceInfo->greenHands = false;
    SaveGuidenceInfo();
}

// Points at the live record, so later SaveScore calls show through it. Copy whatever must stay
// fixed.
const DataPlayerScoreRecord* PlayerManager::GetPalyerRecord() const {
    return playerScoreRecord ? &*playerScoreRecord : nullptr;
}

void PlayerManager::SetPlayerRank(int rank) {
    if (!playerRank) return;
    playerRank->rank = rank;
    SavePlayerRank();
}

int PlayerManager::GetPlayerRank() const {
    return playerRank ? playerRank->rank : 0;
}

std::string PlayerManager::GetPlayerRankIcon() const {
    return playerRank ? playerRank->rankIcon() : std::string();
}

// ---- picture levels ----

bool PlayerManager::IsJigsawLevelFinished(int index) const {
    return jigsawLevel && jigsawLevel->IsLevelFinished(index);
}
int PlayerManager::GetAddUpUnlockScore() const {
    return jigsawLevel ? jigsawLevel->GetTotalScores() : 0;
}
int PlayerManager::GetLevelFileId(int index) const {
    return jigsawLevel ? jigsawLevel->GetLevelFileId(index) : 0;
}
int PlayerManager::GetLevelUnLockScore(int index) const {
    return jigsawLevel ? jigsawLevel->GetLevelUnLockScore(index) : 0;
}
int PlayerManager::GetReachLevelId() const {
    return jigsawLevel ? jigsawLevel->currentLevel : 0;
}

engine::DateTime PlayerManager::GetLevelFinishDate(int index) const {
    // Callers must be ready for kNoDate, which stands in while there is no record.
    return jigsawLevel ? jigsawLevel->GetLevelFinishDate(index) : record_json::kNoDate;
}

std::vector<DataJigaswLevelIDIndex> PlayerManager::GetLevelFileIdIndex() const {
    // An absent record and an absent list both give an empty result, and the list returned is a
    // copy.
    return jigsawLevel && jigsawLevel->LevelFileIdIndexList ? *jigsawLevel->LevelFileIdIndexList
                                                            : std::vector<DataJigaswLevelIDIndex>{};
}

// Stores the record when a level was unlocked and otherwise leaves the store untouched, so it can
// be called often at little cost.
bool PlayerManager::CheckCanUnLockLevels() {
    if (!jigsawLevel || !jigsawLevel->CheckCanUnLockLevels()) return false;
    SaveDataJigsawLevel();
    return true;
}

// Stores the new score without calling CheckCanUnLockLevels here; a caller that wants to know
// about new levels asks that next.
void PlayerManager::AddUpJigsawUnLockScore(int points) {
    if (!jigsawLevel) return;
    jigsawLevel->AddUpJigsawUnlockScore(points);
    SaveDataJigsawLevel();
}

void PlayerManager::SetJigsawReachLevel(int index) {
    if (!jigsawLevel) return;
    jigsawLevel->SetCurrentLevel(index);
    SaveDataJigsawLevel();
}

void PlayerManager::AddLevelFinishDate(int index, const engine::DateTime& date) {
    // Stored just when the record reports that it took the date.
    if (jigsawLevel && jigsawLevel->AddLevelFinishDate(index, date)) SaveDataJigsawLevel();
}

}  // namespace ninefold
