#pragma once
// Level files: finding a level's text among the resources, reading the two formats
// (JSON for the score challenge, a text of sections for the others and the tutorial),
// and writing generated levels on the authoring side.
//
// Level texts are outside input, even when shipped: a file is read only within the
// limits of its format, and any break of them refuses the whole level with a line
// naming the resource, the line and the reason. A missing, empty or refused level
// falls back to level 1 of its path; the caller gets nothing only when that fails too.
//
// Text format, at most 20 lines (line feeds, CRLF accepted; the last one may lack it):
//   [MapData]              up to 9 lines of up to 9 digits, row 0 first
//   000120000
//   [ContainersData]       a 10-character label, then the shape id
//   Container1 12
//   [CollectItemLocation]  (row,column), both from 1
//   (2,5)
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "modes/DataLevelInfo.h"

namespace ninefold {

class LevelConfigOperator {
  public:
    static constexpr int kMaxLines = 20;
    static constexpr int kMaxBoardLines = 9;
    static constexpr int kLabelLength = 10;
    // No level file comes near this; a bigger one is not read at all.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    // Says what makes a read level unusable for its caller, or nothing when it is fine.
    using LevelCheck = std::function<std::string(const DataLevelInfo&)>;

    // The folder the authoring side writes levels to: the data folder + "/Resources/".
    std::filesystem::path levelPath;

    LevelConfigOperator();

    // The text format, read from a string. Nothing (and the reason, with its line)
    // when the text breaks the format.
    static std::optional<DataLevelInfo> ReadLevelText(std::string_view text, std::string& fault);
    // One DataLevelInfo as JSON.
    static std::optional<DataLevelInfo> ReadLevelJson(std::string_view text, std::string& fault);

    // Level levelIndex under pathName ("Config/ClearChallengeLevels/ClearLevel"), in the
    // text format or as JSON, with the fallback to level 1. check, when given, refuses a
    // level that reads but cannot be played; it counts as missing.
    std::optional<DataLevelInfo> LoadLevelText(const std::string& pathName, int levelIndex,
                                               const LevelCheck& check = {});
    std::optional<DataLevelInfo> LoadLevelFile(const std::string& path, int id, const LevelCheck& check = {});
    // JSON text to a level; an empty text is an error.
    std::optional<DataLevelInfo> LoadFile(const std::string& text);

    // Authoring: writes the level as levelPath + path + id + ".json" unless that file
    // exists; SaveFile writes a non-empty text to a file.
    bool SaveInJson(const std::string& path, int id, const DataLevelInfo& record);
    bool SaveFile(const std::filesystem::path& path, const std::string& text);

  private:
    enum class Format { text, json };
    std::optional<DataLevelInfo> Load(const std::string& pathName, int levelIndex, Format format,
                                      const LevelCheck& check);
};

}  // namespace ninefold
