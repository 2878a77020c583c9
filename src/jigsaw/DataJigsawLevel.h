#pragma once
// The player's picture levels: the highest level open, the pool of classic points
// that opens the next ones, the catalogue rows the record was built from, and the day
// each level was first completed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "runtime/RecordJson.h"

namespace ninefold {

// One catalogue row: level index, level file id, points the level costs to open.
struct DataJigaswLevelIDIndex {
    int levelId = 0;
    int fileId = 0;
    int unLockScore = 0;

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("levelId", r.levelId);
        v("fileId", r.fileId);
        v("unLockScore", r.unLockScore);
    }

    Json ToJson() const;
    static std::optional<DataJigaswLevelIDIndex> FromJson(const Json& json, std::string& fault);
};

struct DataJigsawLevel {
    int currentLevel = 0;
    int recordScores = 0;
    std::optional<std::vector<DataJigaswLevelIDIndex>> LevelFileIdIndexList;
    std::optional<std::map<int, engine::DateTime>> levelFinishedDate;

    static DataJigsawLevel Default();

    // Takes the catalogue's rows when they differ in number from the stored ones.
    bool UpdateLevelIdIndex();
    // Opens as many next levels as the pool pays for; true when one opened.
    bool CheckCanUnLockLevels();
    // Row index - 1 of the catalogue; 0 (with an error line) off the catalogue.
    int GetLevelUnLockScore(int index) const;
    int GetLevelFileId(int index) const;
    bool IsLevelFinished(int index) const;
    engine::DateTime GetLevelFinishDate(int index) const;
    bool AddLevelFinishDate(int index, const engine::DateTime& date);
    int GetTotalScores() const { return recordScores; }
    void AddUpJigsawUnlockScore(int points);
    void SetCurrentLevel(int index) { currentLevel = index; }

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("currentLevel", r.currentLevel);
        v("recordScores", r.recordScores);
        v("LevelFileIdIndexList", r.LevelFileIdIndexList);
        v("levelFinishedDate", r.levelFinishedDate);
    }

    Json ToJson() const;
    static std::optional<DataJigsawLevel> FromJson(const Json& json, std::string& fault);

  private:
    const DataJigaswLevelIDIndex* Row(int index) const;
};

}  // namespace ninefold
