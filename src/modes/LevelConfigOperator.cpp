/*
 * Turns level resources into DataLevelInfo records and writes such records back out as JSON files.
 * Both loading calls meet in Load, which fetches a text by name, passes it to the text or JSON
 * reader and then to the caller's check, and moves on to level 1 when one of these steps refuses.
 * The two readers are static and keep no state: a refusal is an empty optional plus a reason
 * string, and the callers do the logging. Writing depends on levelPath, which the constructor
 * takes from the running application's data folder.
 */
#include "modes/LevelConfigOperator.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace ninefold {

namespace {

// Returns a view into the same characters, so the result lives as long as the source text.
// Dropping '\r' here is what makes CRLF files work, since Lines cuts at '\n' alone.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A whole decimal integer, with an optional minus sign.
std::optional<int> ReadInt(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" would give 12 without the
    // end check. Overflow and a text without digits come back through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A line can be nearly as long as the whole file, so an error message shows its first 24 bytes at
// most.
std::string Quoted(std::string_view line) {
    constexpr size_t kShown = 24;
    std::string shown(line.substr(0, kShown));
    if (line.size() > kShown) shown += "…";
    return "'" + shown + "'";
}

// The lines of a text: cut at each line feed; a final line feed ends the last line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its line feed. Then start ends up one past the size and the loop
        // stops; "a" and "a\n" both give one line, and an empty text gives none.
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Without an application or a data folder levelPath stays empty. Loading still works then, but
// SaveInJson refuses.
LevelConfigOperator::LevelConfigOperator() {
    if (engine::Application* app = engine::Application::CurrentOrNull(); app && !app->dataDir().empty())
        levelPath = app->dataDir() / "Resources";
}

std::optional<DataLevelInfo> LevelConfigOperator::ReadLevelText(std::string_view text, std::string& fault) {
    // Checked before the text is cut up, so the size limit also bounds the work done below.
    if (text.size() > kMaxFileBytes) {
        fault = fmt::format("{} bytes, more than {}", text.size(), kMaxFileBytes);
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = Lines(text);
    // Blank lines count towards this limit although the loop skips them.
    if (lines.size() > static_cast<size_t>(kMaxLines)) {
        fault = fmt::format("{} lines, more than {}", lines.size(), kMaxLines);
        return std::nullopt;
    }
    enum class Section { none, board, pieces, collectables } section = Section::none;
    DataLevelInfo level;
    // Not set back by a repeated board header: its lines go on below the earlier ones, and the
    // limit of nine holds for all of them together.
    int boardRow = 0;
    // Each section numbers its own entries from 0 in line order, also across a repeated
    // header: one counter shared by both would key pieces after collectables from where
    // those stopped, and a second collectables header would overwrite the first ones.
    int pieces = 0;
    int collectables = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        // A blank line between board lines uses up no row, because boardRow moves on only after a
        // line of digits.
        if (line.empty()) continue;
        // Line numbers in the reason start at 1 and count blank lines and headers, so they match
        // what an editor shows.
        const auto fail = [&](const std::string& reason) {
            fault = fmt::format("line {}: {}", i + 1, reason);
            return std::nullopt;
        };
        // A header is recognised by its word anywhere in the line, and is looked for before the
        // line is read as data, so it can end any section.
        if (line.find("MapData") != std::string_view::npos) {
            section = Section::board;
            continue;
        }
        if (line.find("ContainersData") != std::string_view::npos) {
            section = Section::pieces;
            continue;
        }
        if (line.find("CollectItemLocation") != std::string_view::npos) {
            section = Section::collectables;
            continue;
        }
        switch (section) {
            case Section::none:
                // Text ahead of the first header is passed over without a check.
                break;
            case Section::board: {
                // This and the length check must come before mapInfo is indexed. A line shorter
                // than nine digits leaves the rest of its row as DataMap set it up.
                if (boardRow >= kMaxBoardLines) return fail("more than 9 board lines");
                if (line.size() > static_cast<size_t>(DataMap::kSide))
                    return fail(fmt::format("{} characters in a board line, more than 9", line.size()));
                for (size_t column = 0; column < line.size(); ++column) {
                    const char c = line[column];
                    if (c < '0' || c > '9')
                        return fail(fmt::format("column {} of {} is not a digit", column + 1, Quoted(line)));
                    level.dataMap.mapInfo[boardRow][column] = c - '0';
                }
                ++boardRow;
                break;
            }
            case Section::pieces: {
                // For "Container1 12" the first ten characters are dropped, " 12" is left and the
                // id is 12. The label's wording is not compared, and whether the id names a known
                // shape is not checked here.
                if (line.size() <= static_cast<size_t>(kLabelLength))
                    return fail(fmt::format("the piece line {} has no shape after its label", Quoted(line)));
                std::optional<int> id = ReadInt(line.substr(kLabelLength));
                if (!id) return fail(fmt::format("the shape of {} is not a number", Quoted(line)));
                level.containerInfos[pieces++] = DataContainerInfo(*id);
                break;
            }
            case Section::collectables: {
                const size_t comma = line.find(',');
                std::optional<int> row, column;
                // In "(2,5)" the comma is at 2, so the row is the one character from 1 and the
                // column the one character from 3. A second comma refuses the line. The numbers
                // are stored as written, without a range check.
                if (line.front() == '(' && line.back() == ')' && comma != std::string_view::npos &&
                    line.find(',', comma + 1) == std::string_view::npos) {
                    row = ReadInt(line.substr(1, comma - 1));
                    column = ReadInt(line.substr(comma + 1, line.size() - comma - 2));
                }
                if (!row || !column)
                    return fail(fmt::format("{} is not a cell written (row,column)", Quoted(line)));
                level.dataMap.collectLocInfos[collectables++] = Location(*row, *column);
                break;
            }
        }
    }
    return level;
}

std::optional<DataLevelInfo> LevelConfigOperator::ReadLevelJson(std::string_view text, std::string& fault) {
    if (text.size() > kMaxFileBytes) {
        fault = fmt::format("{} bytes, more than {}", text.size(), kMaxFileBytes);
        return std::nullopt;
    }
    std::optional<Json> json = record_json::Parse(text);
    if (!json) {
        fault = "not JSON";
        return std::nullopt;
    }
    std::string inner;
    std::optional<DataLevelInfo> level = DataLevelInfo::FromJson(*json, inner);
    // FromJson leaves its reason in inner; Describe turns that into the text the caller logs.
    if (!level) fault = record_json::Describe(inner);
    return level;
}

std::optional<DataLevelInfo> LevelConfigOperator::Load(const std::string& pathName, int levelIndex,
                                                       Format format, const LevelCheck& check) {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) return std::nullopt;
    // Level 1 is its own fallback, so asking for it makes one attempt and not two.
    std::vector<int> tried = {levelIndex};
    if (levelIndex != 1) tried.push_back(1);
    for (int index : tried) {
        const std::string name = pathName + std::to_string(index);
        std::optional<std::string> text = app->resources().LoadText(name);
        if (!text || text->empty()) {
            engine::LogError(fmt::format("levelpath:{0} is null", name));
            continue;
        }
        std::string fault;
        std::optional<DataLevelInfo> level =
            format == Format::json ? ReadLevelJson(*text, fault) : ReadLevelText(*text, fault);
        // An empty answer from check accepts the level. Any other text lands in fault and refuses
        // it, even though it parsed.
        if (level && check) fault = check(*level);
        if (!level || !fault.empty()) {
            engine::LogError(fmt::format("Level {0} cannot be read: {1}", name, fault));
            continue;
        }
        return level;
    }
    return std::nullopt;
}

std::optional<DataLevelInfo> LevelConfigOperator::LoadLevelText(const std::string& pathName, int levelIndex,
                                                                const LevelCheck& check) {
    return Load(pathName, levelIndex, Format::text, check);
}

std::optional<DataLevelInfo> LevelConfigOperator::LoadLevelFile(const std::string& path, int id,
                                                                const LevelCheck& check) {
    return Load(path, id, Format::json, check);
}

// Takes the JSON itself, not a name: there is no fallback to level 1 and no check.
std::optional<DataLevelInfo> LevelConfigOperator::LoadFile(const std::string& text) {
    if (text.empty()) {
        engine::LogError("Input path is vaild, check in LoadLevelFile()");
        return std::nullopt;
    }
    std::string fault;
    std::optional<DataLevelInfo> level = ReadLevelJson(text, fault);
    if (!level) engine::LogError("LoadFile: the level cannot be read: " + fault);
    return level;
}

bool LevelConfigOperator::SaveInJson(const std::string& path, int id, const DataLevelInfo& record) {
    if (levelPath.empty()) {
        engine::LogError("SaveInJson: there is no data folder to write levels to");
        return false;
    }
    // path may hold folders of its own, which is why the parent folders are created before
    // writing.
    const std::filesystem::path file = levelPath / (path + std::to_string(id) + ".json");
    std::error_code ec;
    // The error_code overloads report instead of throwing. If the folder cannot be made, opening
    // the file in SaveFile fails and gives the false result.
    if (std::filesystem::exists(file, ec)) {
        engine::LogWarning(fmt::format("Level file {0} exists, not overwritten", file.string()));
        return false;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    return SaveFile(file, record_json::Dump(record.ToJson()));
}

bool LevelConfigOperator::SaveFile(const std::filesystem::path& path, const std::string& text) {
    if (text.empty()) return false;
    // Binary mode keeps line feeds as they are on Windows. trunc replaces an existing file, so the
    // rule against overwriting is kept by SaveInJson alone.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk may show up only here; the stream is tested
    // afterwards for that reason.
    out.close();
    if (!out) {
        engine::LogError("SaveFile: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace ninefold
