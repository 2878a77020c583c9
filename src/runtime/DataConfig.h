#pragma once
// Game-wide constants: board dimensions in canvas units (the reference screen is
// 1440 x 2560).
namespace ninefold {

struct DataConfig {
    // Width and height of a board cell.
    static constexpr float blockMapSize = 144.0f;
    // Gap between neighbouring cells of the classic board.
    static constexpr float blockMapSpacing = 7.8f;
    // Width and height of a square of a piece while it lies in the tray.
    static constexpr float blockSize = 56.0f;

    // Keys of the player's records in the preference store. Saved games of every
    // installed player are stored under these texts: never rename them.
    static constexpr const char* Prefs_PlayerInfo = "PlayerInfo";
    static constexpr const char* Prefs_SudokuLevel = "SudokuLevel";
    static constexpr const char* Prefs_DailyLevelInfo = "DailyLevelsRecord";
    static constexpr const char* Prefs_DailyTaskInfo = "DailyTaskInfo";
    static constexpr const char* Prefs_GuidenceInfo = "GuidenceInfo";
    static constexpr const char* Prefs_PropInfo = "PropInfo";
    static constexpr const char* Prefs_PlayerRank = "PlayerRank";
    static constexpr const char* Prefs_PlayerRewardInfo = "PhaseRewardInfo";
    static constexpr const char* Prefs_ScoreRecord = "PlayerScoreRecord";
    static constexpr const char* Prefs_MonthlyChallengeRecord = "Prefs_MonthlyChallengeRecord";
    static constexpr const char* Prefs_JigsawLevelData = "Prefs_JigsawLevel";
    // Named but holding no record.
    static constexpr const char* Prefs_SudokuStartTimes = "PlayTimes";
    static constexpr const char* Prefs_PlayerBestSocreEver = "BestScore";
    static constexpr const char* Prefs_PlayerCollectedTrophyInfo = "CollectedTrophyList";

    // Scores reported to analytics are rounded down to this step.
    static constexpr int recordInterval = 100;

    // Mode ids as stored and compared; equal to the game modes' values.
    static constexpr int Id_SudokuMode = 0;
    static constexpr int Id_ScoreMode = 1;
    static constexpr int Id_CollectMode = 2;
    static constexpr int Id_ClearMode = 3;
    static constexpr int Id_ObstacleMode = 4;

    // Sprite names: the score trophies (followed by the trophy number in three digits)
    // and the jigsaw pictures ({0} is a file id or level index).
    static constexpr const char* Img_TrophysPreName = "1x-trophy_";
    static constexpr const char* Img_TrophyGreysPreName = "1x-trophy_grey_";
    static constexpr const char* Img_MaskName = "jigsaw_img_{0}";
    static constexpr const char* Img_CoverName = "jigsaw_img_c{0}";
    static constexpr int MaskFixedSize[2] = {1100, 1100};

    // Classic points that open the first picture level.
    static constexpr int Int_Jigsaw_LevelStartUnlockScore = 4000;

    // Text resources, by path without extension.
    static constexpr const char* Res_ScoreChallengeLevelPath = "Config/ScoreChallengeLevels/ScoreLevel";
    static constexpr const char* Res_CollectChallengeLevelPath = "Config/CollectChallengeLevels/CollectLevel";
    static constexpr const char* Res_ClearChallengeLevelPath = "Config/ClearChallengeLevels/ClearLevel";
    static constexpr const char* Res_ObstacleChallengeLevelPath =
        "Config/ObstacleChallengeLevels/ObstacleLevel";
    static constexpr const char* Res_PuzzleLevelPath = "Config/PuzzleLevels/P_level";
    static constexpr const char* Res_TutorialLevelPath = "Config/TutorialsLevels/TutorialsLevel";
    static constexpr const char* Res_PhaseRewardConfigPath = "Config/RewardConfig/PhaseRewardConfig";
};

}  // namespace ninefold
