#pragma once
// Making and checking the challenge levels from the committed settings: each attempt of a
// level draws from its own seed, a fixed mix of the master seed, the mode, the level and
// the attempt, so one level regenerates alone, byte for byte, whatever the order, the
// workers or the machine. A level takes the first attempt whose difficulty lies within the
// tolerance of its target on the ramp, else, at the attempt cap, the closest one, flagged.
//
// Difficulty D: for collect and clear, -log10 of the chance that a player who picks a
// remaining piece that fits and one of its places, both at random, wins; for score, the
// check player's mean drops to the target over its seeded games, a lost game counting
// twice the drop cap.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/LevelRules.h"
#include "tools/MapGenerator.h"

namespace ninefold {

struct LevelModeSettings {
    double dStart = 0;
    double dEnd = 0;
    double tolerance = 0;
    int attemptCap = 1;
};

struct LevelSettings {
    uint64_t masterSeed = 1;
    int levels = 400;
    int rampEnd = 386;  // the target rises up to this level, then stays
    int calibrationCandidates = 500;
    LevelModeSettings score, collect, clear;
    int scoreGames = 12;
    int dropCap = 60;
    MapGenerator::Caps caps;

    const LevelModeSettings& Of(LevelMode mode) const;
    LevelModeSettings& Of(LevelMode mode);
};

// "settings.json": every member is needed; false with one line in error otherwise.
bool LoadLevelSettings(const std::filesystem::path& file, LevelSettings& settings, std::string& error);

const char* LevelModeName(LevelMode mode);
std::optional<LevelMode> LevelModeFromName(const std::string& name);
// The level's file under a resource folder.
std::filesystem::path LevelFilePath(const std::filesystem::path& resources, LevelMode mode, int index);

uint64_t LevelSeed(uint64_t masterSeed, LevelMode mode, int index, int attempt);
double TargetDifficulty(const LevelSettings& settings, LevelMode mode, int index);

// What the checks find of one level file.
struct LevelVerdict {
    std::vector<std::string> faults;  // empty: the level passes
    double d = 0;
    int filled = 0;
    int obstacles = 0;
    int cherries = 0;
    std::string measure;  // collect, clear: the win chance; score: games won of games played
    std::string witness;  // collect, clear: the winning play; score: a winning game's seed
    bool ok() const { return faults.empty(); }
};

// Every check of a level file's text, its difficulty and witness included.
LevelVerdict EvaluateLevel(const LevelSettings& settings, LevelMode mode, const std::string& text);
// The quick checks: the form, a fitting piece, and the witness replayed.
LevelVerdict VerifyLevel(const LevelSettings& settings, LevelMode mode, const std::string& text,
                         const std::string& witness);

struct ChosenLevel {
    bool made = false;
    int index = 0;
    uint64_t seed = 0;
    int attempt = 0;
    int attempts = 0;  // tried
    bool flagged = false;
    double target = 0;
    std::string text;
    LevelVerdict verdict;
};

// One attempt's file text, or nothing when the attempt failed before a file.
using LevelAttempt = std::function<std::optional<std::string>(int index, int attempt, uint64_t seed)>;

ChosenLevel ChooseLevel(const LevelSettings& settings, LevelMode mode, int index,
                        const LevelAttempt& attempt);

// Collect and clear attempts: pure, any thread.
std::optional<std::string> ChallengeAttempt(const LevelSettings& settings, LevelMode mode, int index,
                                            uint64_t seed);

// Score attempts on a live board: the application's random source is seeded with the
// attempt's seed, and the level is written by CreateLevelAndSave into a scratch folder,
// then read back.
class ScoreAttempts {
  public:
    ScoreAttempts(MainMap* map, const LevelSettings& settings, std::filesystem::path scratch);
    std::optional<std::string> operator()(int index, uint64_t seed);

  private:
    LevelGenerator generator_;
    std::filesystem::path scratch_;
};

// "mode,index,seed,attempt,d,target,flagged,attempts,filled,obstacles,cherries,measure,witness"
std::string ReportHeader();
std::string ReportLine(LevelMode mode, const ChosenLevel& level);
struct ReportRow {
    LevelMode mode = LevelMode::score;
    int index = 0;
    uint64_t seed = 0;
    int attempt = 0;
    std::string d, target;
    bool flagged = false;
    int attempts = 0;
    int filled = 0, obstacles = 0, cherries = 0;
    std::string measure, witness;
};
std::optional<ReportRow> ParseReportLine(const std::string& line, std::string& error);
std::string FormatDifficulty(double d);

// The 10th and 90th percentiles of D over the settings' calibration candidates across the
// levels (attempts numbered apart from the levels' own).
struct Calibration {
    double dStart = 0, dEnd = 0;
    int candidates = 0, usable = 0;
};
Calibration Calibrate(const LevelSettings& settings, LevelMode mode,
                      const std::function<std::optional<std::string>(int index, uint64_t seed)>& attempt);
constexpr int kCalibrationAttempt = 1000000;

}  // namespace ninefold
