/*
 * Makes, checks and chooses level files, and reads and writes the report about them. ChooseLevel
 * derives a seed per attempt, asks a maker for the level's text, has EvaluateLevel measure its
 * difficulty d, and keeps the text closest to the target for that index. ChallengeAttempt makes
 * collect and clear texts from the seed alone, while ScoreAttempts drives the map generator
 * through the application's shared random and a scratch file. VerifyLevel checks a stored text
 * against its recorded witness without measuring d again. Calibrate samples candidates to find the
 * difficulty range that a mode can reach. LoadLevelSettings has to succeed first, since its limits
 * keep the later divisions from dividing by zero.
 */
#include "tools/LevelFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Random.h"
#include "modes/LevelConfigOperator.h"
#include "modes/LevelManager.h"
#include "runtime/DataConfig.h"
#include "runtime/RecordJson.h"
#include "tools/ChallengeGenerator.h"

namespace ninefold {

// A mode that is neither score nor collect gets the clear settings, in both overloads.
const LevelModeSettings& LevelSettings::Of(LevelMode mode) const {
    return mode == LevelMode::score ? score : mode == LevelMode::collect ? collect : clear;
}
LevelModeSettings& LevelSettings::Of(LevelMode mode) {
    return mode == LevelMode::score ? score : mode == LevelMode::collect ? collect : clear;
}

const char* LevelModeName(LevelMode mode) {
    return mode == LevelMode::score ? "score" : mode == LevelMode::collect ? "collect" : "clear";
}

// The exact reverse of LevelModeName, case included; ParseReportLine relies on the two agreeing.
std::optional<LevelMode> LevelModeFromName(const std::string& name) {
    if (name == "score") return LevelMode::score;
    if (name == "collect") return LevelMode::collect;
    if (name == "clear") return LevelMode::clear;
    return std::nullopt;
}

// Score levels are JSON, the other two modes plain text. The clear case leaves the switch, so the
// last return also serves a value outside the enum.
std::filesystem::path LevelFilePath(const std::filesystem::path& resources, LevelMode mode, int index) {
    switch (mode) {
        case LevelMode::score:
            return resources / (std::string(DataConfig::Res_ObstacleChallengeLevelPath) +
                                std::to_string(index) + ".json");
        case LevelMode::collect:
            return resources /
                   (std::string(DataConfig::Res_CollectChallengeLevelPath) + std::to_string(index) + ".txt");
        case LevelMode::clear:
            break;
    }
    return resources /
           (std::string(DataConfig::Res_ClearChallengeLevelPath) + std::to_string(index) + ".txt");
}

// ---------------------------------------------------------------------------------------
// Settings and seeds

namespace {

bool ReadNumber(const Json& object, const char* key, double min, double max, double& out,
                std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        error = fmt::format("\"{}\" is missing or not a number", key);
        return false;
    }
    out = it->get<double>();
    // Written as a negated "inside" test so that a NaN would be refused too. Note that out already
    // holds the value when the range test fails.
    if (!(out >= min && out <= max)) {
        error = fmt::format("\"{}\" is {}, not from {} to {}", key, it->dump(), min, max);
        return false;
    }
    return true;
}

bool ReadInt(const Json& object, const char* key, int min, int max, int& out, std::string& error) {
    auto it = object.find(key);
    // A number with a fraction part is refused even when it is whole: 3 passes, 3.0 does not.
    if (it == object.end() || !it->is_number_integer()) {
        error = fmt::format("\"{}\" is missing or not a whole number", key);
        return false;
    }
    // The range is tested in the wide type, before the cast to int could cut the value.
    const long long v = it->get<long long>();
    if (v < min || v > max) {
        error = fmt::format("\"{}\" is {}, not from {} to {}", key, v, min, max);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool ReadMode(const Json& root, const char* key, LevelModeSettings& out, std::string& error) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) {
        error = fmt::format("\"{}\" is missing or not an object", key);
        return false;
    }
    std::string inner;
    // The && chain stops at the first bad field, so inner names that one, and the mode's key is
    // put before it: score: "attemptCap" is 0, not from 1 to 100000.
    const bool ok = ReadNumber(*it, "dStart", -1e6, 1e6, out.dStart, inner) &&
                    ReadNumber(*it, "dEnd", -1e6, 1e6, out.dEnd, inner) &&
                    ReadNumber(*it, "tolerance", 0, 1e6, out.tolerance, inner) &&
                    ReadInt(*it, "attemptCap", 1, 100000, out.attemptCap, inner);
    if (!ok) error = fmt::format("{}: {}", key, inner);
    return ok;
}

// The whole text must be the number: "12x", " 12", "+12" and an empty text all fail, and out is
// then left as it was.
bool WholeNumber(const std::string& text, long long min, long long max, long long& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || text.empty() || v < min || v > max) return false;
    out = v;
    return true;
}

// The well-known SplitMix64 step. It maps different inputs to different outputs and spreads small
// differences, such as index 4 against index 5, over all 64 bits.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

// Fields are written into s as they are read, so after a failure s may hold a mix of old and new
// values and should not be used.
bool LoadLevelSettings(const std::filesystem::path& file, LevelSettings& s, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad JSON comes back as a discarded value, which the next
    // line tests.
    Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = file.string() + " is not a JSON object";
        return false;
    }
    std::string why;
    auto seed = root.find("masterSeed");
    // The parser stores whole numbers from 0 as unsigned, so this refuses negative numbers and
    // fractions, and the full 64-bit range stays usable.
    if (seed == root.end() || !seed->is_number_unsigned()) {
        why = "\"masterSeed\" is missing or not a whole number from 0";
    } else {
        s.masterSeed = seed->get<uint64_t>();
        // contains comes first because root is not const, and [] on a missing key would insert a
        // null. The pointers lead into root, which outlives their use.
        const Json* caps = root.contains("caps") && root["caps"].is_object() ? &root["caps"] : nullptr;
        const Json* check =
            root.contains("scoreCheck") && root["scoreCheck"].is_object() ? &root["scoreCheck"] : nullptr;
        // The lower limits matter: rampEnd and calibrationCandidates start at 2 because later code
        // divides by each less one, and scoreCheck's games starts at 1 because the mean divides by
        // it.
        if (!caps)
            why = "\"caps\" is missing or not an object";
        else if (!check)
            why = "\"scoreCheck\" is missing or not an object";
        else if (ReadInt(root, "levels", 1, 10000, s.levels, why) &&
                 ReadInt(root, "rampEnd", 2, 10000, s.rampEnd, why) &&
                 ReadInt(root, "calibrationCandidates", 2, 100000, s.calibrationCandidates, why) &&
                 ReadMode(root, "score", s.score, why) && ReadMode(root, "collect", s.collect, why) &&
                 ReadMode(root, "clear", s.clear, why) &&
                 ReadInt(*check, "games", 1, 10000, s.scoreGames, why) &&
                 ReadInt(*check, "dropCap", 1, 100000, s.dropCap, why) &&
                 ReadInt(*caps, "fillSteps", 1, 1000000, s.caps.fillSteps, why) &&
                 ReadInt(*caps, "obstacleSteps", 1, 1000000, s.caps.obstacleSteps, why) &&
                 ReadInt(*caps, "shapeDraws", 1, 1000000, s.caps.shapeDraws, why))
            return true;
    }
    error = file.string() + ": " + why;
    return false;
}

// Mixes after each part, so the same numbers in other roles, such as index 2 with attempt 3 and
// index 3 with attempt 2, go different ways. The mode goes in as its enum value, so reordering
// LevelMode would change the seeds and with them the levels.
uint64_t LevelSeed(uint64_t masterSeed, LevelMode mode, int index, int attempt) {
    uint64_t x = SplitMix64(masterSeed);
    x = SplitMix64(x ^ static_cast<uint64_t>(mode));
    x = SplitMix64(x ^ static_cast<uint64_t>(index));
    x = SplitMix64(x ^ static_cast<uint64_t>(attempt));
    // engine::Random takes any seed; 0 is kept apart only for readability in reports.
    return x ? x : 1;
}

// A straight line from dStart at index 1 to dEnd at rampEnd, and level after that. With dStart 1,
// dEnd 3 and rampEnd 101, index 51 gives 1 + 2 * 50 / 100 = 2, and index 150 gives 3.
double TargetDifficulty(const LevelSettings& s, LevelMode mode, int index) {
    const LevelModeSettings& m = s.Of(mode);
    const int n = std::clamp(index, 1, s.rampEnd);
    return m.dStart + (m.dEnd - m.dStart) * (n - 1) / (s.rampEnd - 1);
}

std::string FormatDifficulty(double d) {
    return fmt::format("{:.4f}", d);
}

// ---------------------------------------------------------------------------------------
// The checks

namespace {

// What ParseLevel takes out of the text. info is kept whole because the prepared places of score
// pieces are read from it later; pieces follows the order of info's containers.
struct ParsedLevel {
    DataLevelInfo info;
    LevelBoard board;
    std::vector<int> pieces;
    BotBits cherries = 0;
};

// Turns text into a board, or says what is wrong with it. A text that does not load or cannot be
// played ends the check at once; the rules after that add their faults side by side. The last two
// checks run only while there is no fault yet.
bool ParseLevel(LevelMode mode, const std::string& text, ParsedLevel& out, std::vector<std::string>& faults) {
    std::string fault;
    std::optional<DataLevelInfo> info = mode == LevelMode::score
                                            ? LevelConfigOperator::ReadLevelJson(text, fault)
                                            : LevelConfigOperator::ReadLevelText(text, fault);
    if (!info) {
        faults.push_back("does not load: " + fault);
        return false;
    }
    if (std::string playable = LevelManager::PlayableFault(*info); !playable.empty()) {
        faults.push_back("cannot be played: " + playable);
        return false;
    }
    out.info = *info;
    // Written exactly as the generator writes it: the layout, the line ends, the order.
    const std::vector<std::vector<int>>& m = info->dataMap.mapInfo;
    bool values = m.size() == DataMap::kSide;
    for (const auto& row : m) {
        values = values && row.size() == DataMap::kSide;
        for (int v : row) values = values && v >= 0 && v <= LevelBoard::kMaxCount;
    }
    if (!values) faults.push_back("a cell holds a value other than 0 to 3");
    if (info->containerInfos.size() != 3)
        faults.push_back(fmt::format("{} pieces, not 3", info->containerInfos.size()));
    for (const auto& [key, piece] : info->containerInfos) {
        // A bad shape is still added to pieces; the fault just recorded makes the function return
        // false, so the checks by play never see it.
        if (piece.styleId < 1 || piece.styleId > DataBlockStyles::kStyleCount)
            faults.push_back(fmt::format("piece {} has the shape {}, not 1 to 43", key, piece.styleId));
        out.pieces.push_back(piece.styleId);
    }
    // Squares count as groups for score and collect levels, not for clear ones. The board must
    // know this before CompleteGroups is asked.
    out.board = LevelBoard::FromMatrix(m, mode != LevelMode::clear);
    const size_t cherries = info->dataMap.collectLocInfos.size();
    if (mode == LevelMode::collect) {
        if (cherries < 1 || cherries > 5) faults.push_back(fmt::format("{} cherries, not 1 to 5", cherries));
        for (const auto& [key, at] : info->dataMap.collectLocInfos) {
            // The file counts rows and columns from 1 and the board from 0, so (5,5) is the cell
            // at row 4, column 4.
            const int r = at.rowIndex - 1, c = at.cloumnIndex - 1;
            if (out.board.Count(r, c) != 1 || r < 0 || c < 0 || r >= 9 || c >= 9) {
                faults.push_back(fmt::format("cherry {} at ({},{}) is not on a cell of one clear", key,
                                             at.rowIndex, at.cloumnIndex));
                continue;
            }
            const BotBits bit = BotBoard::Cell(r, c);
            // A repeat would vanish in the bit set, so it is caught before the bit is added.
            if (out.cherries & bit) faults.push_back(fmt::format("cherry {} repeats a cell", key));
            out.cherries |= bit;
        }
    } else if (cherries) {
        faults.push_back("cherries on a level without them");
    }
    if (out.board.CompleteGroups() > 0)
        faults.push_back(mode == LevelMode::clear ? "a row or column is complete at the start"
                                                  : "a row, column or square is complete at the start");
    // Writes the parsed level out again and compares the bytes. Other line ends, extra blanks or
    // another order of cherries fail here even though the level loads.
    if (faults.empty()) {
        std::string canonical;
        if (mode == LevelMode::score) {
            canonical = record_json::Dump(info->ToJson());
        } else {
            ChallengeLevel level;
            level.mode = mode;
            level.board = out.board;
            level.pieces = out.pieces;
            level.cherries = out.cherries;
            canonical = ChallengeLevelText(level);
        }
        if (canonical != text) faults.push_back("is not written as the generator writes it");
    }
    if (faults.empty()) {
        bool fits = false;
        // One piece that fits is enough here. Whether the others find room depends on the drops
        // before them.
        for (int id : out.pieces)
            if (const BotShapeBits* shape = LevelShapeBits(id))
                fits = fits || out.board.FitAnchors(*shape) != 0;
        if (!fits) faults.push_back("no piece fits at the start");
    }
    return faults.empty();
}

// Called as soon as the text has parsed, so that a verdict which fails a later check still carries
// its counts.
void Measure(const ParsedLevel& p, LevelVerdict& v) {
    v.filled = p.board.FilledCount();
    v.obstacles = BotBoard::Count(p.board.Obstacles());
    v.cherries = BotBoard::Count(p.cherries);
}

// The search and the replay both take their level from here, so they judge the same board, pieces
// and cherries.
ChallengeLevel ChallengeOf(LevelMode mode, const ParsedLevel& p) {
    ChallengeLevel level;
    level.mode = mode;
    level.board = p.board;
    level.pieces = p.pieces;
    level.cherries = p.cherries;
    return level;
}

// The prepared pieces at their places, in order: each must fit and clear.
void CheckPreparedPieces(const ParsedLevel& p, LevelVerdict& v) {
    // A copy that changes with each drop: every piece is judged on the board that the ones before
    // it left, so the order of containerInfos matters.
    LevelBoard board = p.board;
    for (const auto& [key, piece] : p.info.containerInfos) {
        const BotShapeBits* shape = LevelShapeBits(piece.styleId);
        const Location at = piece.idealMatchLocation;
        // These places count from 0, unlike the cherries: (2,4) is anchor 2 * 9 + 4 = 22. The
        // range tests stand before the shift in the condition below, because shifting by an anchor
        // off the board would not be valid.
        const int anchor = at.rowIndex * LevelBoard::kSide + at.cloumnIndex;
        if (!shape || at.rowIndex < 0 || at.cloumnIndex < 0 || at.rowIndex >= 9 || at.cloumnIndex >= 9 ||
            !(board.FitAnchors(*shape) & (BotBits(1) << anchor))) {
            v.faults.push_back(
                fmt::format("piece {} does not fit at its place ({},{})", key, at.rowIndex, at.cloumnIndex));
            // The board is no longer what the later pieces were planned for, so going on would
            // only report faults that follow from this one.
            return;
        }
        if (board.PlaceBits(shape->cells << anchor).groups < 1) {
            v.faults.push_back(fmt::format("piece {} clears nothing at its place ({},{})", key, at.rowIndex,
                                           at.cloumnIndex));
            return;
        }
    }
}

}  // namespace

// Gives a verdict with d, the measure behind it and a witness that VerifyLevel can replay. A
// larger d means a harder level in each mode, but the scales differ: drops for score, a power of
// ten for the other two.
LevelVerdict EvaluateLevel(const LevelSettings& settings, LevelMode mode, const std::string& text) {
    LevelVerdict v;
    ParsedLevel p;
    if (!ParseLevel(mode, text, p, v.faults)) return v;
    Measure(p, v);
    if (mode == LevelMode::score) {
        CheckPreparedPieces(p, v);
        if (!v.ok()) return v;
        double sum = 0;
        int wins = 0;
        // The seeds are fixed as 1 to scoreGames, so levels are compared over the same set of
        // seeds and the first winning seed can serve as the witness.
        for (int game = 1; game <= settings.scoreGames; ++game) {
            const ScoreGame g =
                PlayScoreCheck(p.board, p.pieces, static_cast<uint64_t>(game), settings.dropCap);
            if (g.won) {
                if (!wins) v.witness = std::to_string(game);
                ++wins;
            }
            // A lost game counts as twice the drop cap, so that losing weighs more than a slow
            // win. With dropCap 100, wins after 20, 30 and 50 drops and one loss give d = 300 / 4
            // = 75.
            sum += g.won ? g.drops : 2.0 * settings.dropCap;
        }
        v.d = sum / settings.scoreGames;
        v.measure = fmt::format("{}/{}", wins, settings.scoreGames);
        if (!wins) v.faults.push_back("the check player never reaches the target");
        return v;
    }
    const SearchResult r = SearchChallenge(ChallengeOf(mode, p));
    if (!r.won) {
        v.faults.push_back("no play wins");
        return v;
    }
    // A chance of 0.01 gives d = 2 and 0.001 gives 3, so each step of one means ten times fewer
    // wins.
    v.d = -std::log10(r.winChance);
    v.measure = fmt::format("{:.6g}", r.winChance);
    v.witness = FormatSteps(r.witness);
    return v;
}

// Replays one recorded win where EvaluateLevel would play every game or search. d and measure stay
// unset, so this verdict answers only whether the level is valid and can be won.
LevelVerdict VerifyLevel(const LevelSettings& settings, LevelMode mode, const std::string& text,
                         const std::string& witness) {
    LevelVerdict v;
    ParsedLevel p;
    if (!ParseLevel(mode, text, p, v.faults)) return v;
    Measure(p, v);
    v.witness = witness;
    if (mode == LevelMode::score) {
        // No return after this call: a bad witness is reported along with a bad prepared place.
        CheckPreparedPieces(p, v);
        long long seed = 0;
        if (!WholeNumber(witness, 1, 1000000000, seed)) {
            v.faults.push_back("the witness '" + witness + "' is not a game's seed");
        } else if (!PlayScoreCheck(p.board, p.pieces, static_cast<uint64_t>(seed), settings.dropCap).won) {
            v.faults.push_back("the witness game " + witness + " does not reach the target");
        }
        return v;
    }
    std::vector<LevelStep> steps;
    // A text that parses to no steps is refused as well, so an empty witness does not reach the
    // replay.
    if (!ParseSteps(witness, steps) || steps.empty()) {
        v.faults.push_back("the witness '" + witness + "' is not a play");
        return v;
    }
    // ReplayChallenge answers with the reason the play fails; an empty text means that it wins.
    if (std::string why = ReplayChallenge(ChallengeOf(mode, p), steps); !why.empty())
        v.faults.push_back("the witness does not win: " + why);
    return v;
}

// ---------------------------------------------------------------------------------------
// Choosing

ChosenLevel ChooseLevel(const LevelSettings& settings, LevelMode mode, int index,
                        const LevelAttempt& attempt) {
    // Ends in one of three states: a level within tolerance, the closest one found but flagged, or
    // nothing made with the text empty. With target 2 and tolerance 0.1, attempts of 2.5, 1.8 and
    // 2.05 stop at the third; if the cap were two, 1.8 would be kept and flagged.
    ChosenLevel chosen;
    chosen.index = index;
    chosen.target = TargetDifficulty(settings, mode, index);
    const LevelModeSettings& m = settings.Of(mode);
    double bestDistance = 0;
    for (int a = 0; a < m.attemptCap; ++a) {
        const uint64_t seed = LevelSeed(settings.masterSeed, mode, index, a);
        // Counted before the attempt runs, so failed and faulty ones are included. chosen.attempt,
        // in contrast, is the number from 0 of the one that was kept.
        ++chosen.attempts;
        std::optional<std::string> text = attempt(index, a, seed);
        if (!text) continue;
        LevelVerdict verdict = EvaluateLevel(settings, mode, *text);
        if (!verdict.ok()) continue;
        // Taken before the verdict is moved away below.
        const double distance = std::fabs(verdict.d - chosen.target);
        if (!chosen.made || distance < bestDistance) {
            chosen.made = true;
            bestDistance = distance;
            chosen.seed = seed;
            chosen.attempt = a;
            chosen.text = std::move(*text);
            chosen.verdict = std::move(verdict);
        }
        // An earlier attempt this close would have returned already, so this one is the closest so
        // far and has just been stored in chosen.
        if (distance <= m.tolerance) {
            chosen.flagged = false;
            return chosen;
        }
    }
    chosen.flagged = chosen.made;
    return chosen;
}

std::optional<std::string> ChallengeAttempt(const LevelSettings& settings, LevelMode mode, int index,
                                            uint64_t seed) {
    ChallengeKnobs knobs;
    // The same place on the ramp that TargetDifficulty uses, so the generator's knobs and the
    // target move together. With rampEnd 101, index 26 gives 25 / 100 = 0.25.
    knobs.ramp = static_cast<double>(std::clamp(index, 1, settings.rampEnd) - 1) / (settings.rampEnd - 1);
    GeneratedChallenge g = GenerateChallenge(mode, seed, knobs);
    if (!g.made) return std::nullopt;
    return ChallengeLevelText(g.level);
}

ScoreAttempts::ScoreAttempts(MainMap* map, const LevelSettings& settings, std::filesystem::path scratch)
    : generator_(map), scratch_(std::move(scratch)) {
    generator_.mapGenerator.caps = settings.caps;
    // Must read the member: the parameter was moved from in the initialiser list.
    generator_.configOperator.levelPath = scratch_;
}

std::optional<std::string> ScoreAttempts::operator()(int index, uint64_t seed) {
    // This reseeds the random that the whole application shares, so attempts must not overlap with
    // other users of it. It comes before ClearMap so that the whole attempt runs from this seed.
    engine::Application::Current().random().Seed(seed);
    generator_.ClearMap();
    const std::filesystem::path file = scratch_ / (std::string(DataConfig::Res_ObstacleChallengeLevelPath) +
                                                   std::to_string(index) + ".json");
    std::error_code ec;
    // Clears away a file left by an earlier run, so that what is read below comes from this
    // attempt. The error code keeps a missing file from throwing.
    std::filesystem::remove(file, ec);
    if (!generator_.CreateLevelAndSave(DataConfig::Id_ObstacleMode, index)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Windows does not delete a file that is still open, so the stream is closed first.
    in.close();
    std::filesystem::remove(file, ec);
    return text.str();
}

// ---------------------------------------------------------------------------------------
// The report

std::string ReportHeader() {
    // The names stand in the order that ReportLine writes and ParseReportLine reads by position; a
    // new column has to go into all three, and into the count of 13.
    return "mode,index,seed,attempt,d,target,flagged,attempts,filled,obstacles,cherries,measure,witness";
}

std::string ReportLine(LevelMode mode, const ChosenLevel& l) {
    // Nothing is quoted, so no field may contain a comma. An empty field is fine, even the last
    // one.
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{}", LevelModeName(mode), l.index, l.seed,
                       l.attempt, FormatDifficulty(l.verdict.d), FormatDifficulty(l.target),
                       l.flagged ? 1 : 0, l.attempts, l.verdict.filled, l.verdict.obstacles,
                       l.verdict.cherries, l.verdict.measure, l.verdict.witness);
}

std::optional<ReportRow> ParseReportLine(const std::string& line, std::string& error) {
    std::vector<std::string> f;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) f.push_back(field);
    // getline gives no empty field after a trailing comma: "a,b," yields two. Without this line, a
    // row with an empty witness would come out one field short.
    if (!line.empty() && line.back() == ',') f.emplace_back();
    if (f.size() != 13) {
        error = fmt::format("{} fields, not 13", f.size());
        return std::nullopt;
    }
    ReportRow row;
    std::optional<LevelMode> mode = LevelModeFromName(f[0]);
    long long index = 0, attempt = 0, flagged = 0, attempts = 0, filled = 0, obstacles = 0, cherries = 0;
    unsigned long long seed = 0;
    // Seeds use all 64 bits and can exceed the long long that WholeNumber returns, so this one
    // goes through a stream. The eof test refuses anything left after the digits.
    std::istringstream seedText(f[2]);
    if (!mode || !WholeNumber(f[1], 1, 100000, index) || !(seedText >> seed) || !seedText.eof() ||
        !WholeNumber(f[3], 0, 1000000000, attempt) || !WholeNumber(f[6], 0, 1, flagged) ||
        !WholeNumber(f[7], 0, 1000000000, attempts) || !WholeNumber(f[8], 0, 81, filled) ||
        !WholeNumber(f[9], 0, 81, obstacles) || !WholeNumber(f[10], 0, 81, cherries)) {
        error = "a field is not what the report writes";
        return std::nullopt;
    }
    row.mode = *mode;
    row.index = static_cast<int>(index);
    row.seed = seed;
    row.attempt = static_cast<int>(attempt);
    // d and target stay as text, so rounding in a conversion cannot alter what the report said.
    row.d = f[4];
    row.target = f[5];
    row.flagged = flagged != 0;
    row.attempts = static_cast<int>(attempts);
    row.filled = static_cast<int>(filled);
    row.obstacles = static_cast<int>(obstacles);
    row.cherries = static_cast<int>(cherries);
    row.measure = f[11];
    row.witness = f[12];
    return row;
}

// ---------------------------------------------------------------------------------------
// Calibration

Calibration Calibrate(const LevelSettings& settings, LevelMode mode,
                      const std::function<std::optional<std::string>(int index, uint64_t seed)>& attempt) {
    Calibration c;
    std::vector<double> ds;
    const int n = settings.calibrationCandidates;
    for (int i = 0; i < n; ++i) {
        // Spreads the candidates evenly from the first level to the last: with 5 candidates and
        // 101 levels the indexes are 1, 26, 51, 76 and 101.
        const int index = 1 + static_cast<int>(static_cast<long long>(i) * (settings.levels - 1) / (n - 1));
        // With more candidates than levels, indexes repeat; adding i gives each candidate its own
        // attempt number and so its own seed input.
        const uint64_t seed = LevelSeed(settings.masterSeed, mode, index, kCalibrationAttempt + i);
        ++c.candidates;
        std::optional<std::string> text = attempt(index, seed);
        if (!text) continue;
        const LevelVerdict v = EvaluateLevel(settings, mode, *text);
        if (v.ok()) ds.push_back(v.d);
    }
    c.usable = static_cast<int>(ds.size());
    // Leaves dStart and dEnd at their defaults. It also protects size() - 1 below, which would
    // wrap round for an empty list.
    if (ds.empty()) return c;
    std::sort(ds.begin(), ds.end());
    auto at = [&](double q) {
        // Takes an actual sample, without interpolation, rounding the position down: with 20
        // values, 0.1 gives position 1 and 0.9 gives position 17.
        return ds[static_cast<size_t>(std::floor(q * static_cast<double>(ds.size() - 1)))];
    };
    // The outer tenths are left out so that a few extreme candidates do not set a target that
    // attempts would rarely come near.
    c.dStart = at(0.1);
    c.dEnd = at(0.9);
    return c;
}

}  // namespace ninefold
