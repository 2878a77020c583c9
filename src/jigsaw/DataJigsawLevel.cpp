/*
 * Keeps the level record: finished games add points to a pool, and opening levels spends it at the
 * prices in the stored catalogue rows. Levels count from 1 and are found by their position in the
 * list, not by levelId. UpdateLevelIdIndex has to have filled the list before any level can open
 * or be looked up.
 */
#include "jigsaw/DataJigsawLevel.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "jigsaw/CSVOperator.h"

namespace ninefold {

Json DataJigaswLevelIDIndex::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataJigaswLevelIDIndex> DataJigaswLevelIDIndex::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataJigaswLevelIDIndex>(json, fault);
}

// Both optionals start present but empty, which is distinct from having no value.
DataJigsawLevel DataJigsawLevel::Default() {
    DataJigsawLevel level;
    level.LevelFileIdIndexList.emplace();
    level.levelFinishedDate.emplace();
    return level;
}

bool DataJigsawLevel::UpdateLevelIdIndex() {
    if (!LevelFileIdIndexList) LevelFileIdIndexList.emplace();
    std::vector<DataJigaswLevelIDIndex> rows = CSVOperator::GetLevelIdIndexInFile();
    // An empty result also stands for an unreadable file, so the stored rows are kept.
    if (rows.empty() || rows.size() == LevelFileIdIndexList->size()) return false;
    *LevelFileIdIndexList = std::move(rows);
    return true;
}

// Level 1 is slot 0. The pointer goes into the stored list, so don't hold it across
// UpdateLevelIdIndex.
const DataJigaswLevelIDIndex* DataJigsawLevel::Row(int index) const {
    if (!LevelFileIdIndexList || index < 1 || static_cast<size_t>(index) > LevelFileIdIndexList->size())
        return nullptr;
    return &(*LevelFileIdIndexList)[static_cast<size_t>(index - 1)];
}

bool DataJigsawLevel::CheckCanUnLockLevels() {
    int level = currentLevel;
    // With level 2 open, 250 points and prices 100, 120 and 80 next, levels 3 and 4 open and 30
    // points stay in the pool. Row gives null past the last level, which ends the loop.
    while (const DataJigaswLevelIDIndex* next = Row(level + 1)) {
        if (recordScores < next->unLockScore) break;
        recordScores -= next->unLockScore;
        ++level;
    }
    if (level == currentLevel) return false;
    currentLevel = level;
    return true;
}

int DataJigsawLevel::GetLevelUnLockScore(int index) const {
    if (const DataJigaswLevelIDIndex* row = Row(index)) return row->unLockScore;
    engine::LogError("GetLevelUnLockScore: no level " + std::to_string(index));
    return 0;
}

int DataJigsawLevel::GetLevelFileId(int index) const {
    if (const DataJigaswLevelIDIndex* row = Row(index)) return row->fileId;
    engine::LogError("GetLevelFileId: no level " + std::to_string(index));
    return 0;
}

bool DataJigsawLevel::IsLevelFinished(int index) const {
    return levelFinishedDate && levelFinishedDate->count(index) > 0;
}

engine::DateTime DataJigsawLevel::GetLevelFinishDate(int index) const {
    if (levelFinishedDate) {
        if (auto it = levelFinishedDate->find(index); it != levelFinishedDate->end()) return it->second;
    }
    engine::LogError("GetLevelFinishDate error");
    return record_json::kNoDate;
}

bool DataJigsawLevel::AddLevelFinishDate(int index, const engine::DateTime& date) {
    if (!levelFinishedDate) levelFinishedDate.emplace();
    // emplace leaves an existing entry alone, so replaying a level keeps its first date and
    // returns false.
    return levelFinishedDate->emplace(index, date).second;
}

void DataJigsawLevel::AddUpJigsawUnlockScore(int points) {
    // Added in long long because the int sum could overflow; the result is then held to the int
    // range.
    const long long sum = static_cast<long long>(recordScores) + points;
    recordScores = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

Json DataJigsawLevel::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataJigsawLevel> DataJigsawLevel::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataJigsawLevel>(json, fault);
}

}  // namespace ninefold
