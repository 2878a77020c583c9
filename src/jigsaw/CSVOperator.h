#pragma once
// The picture-level catalogue "JigsawLevelConfig.csv": a header line, then one line
// per level: level index, file id and unlock score, each followed by a comma. Read as
// any comma-separated table (engine::Csv): quoted fields, any line break, blank lines skipped.
#include <string_view>
#include <vector>

#include "jigsaw/DataJigsawLevel.h"

namespace ninefold {

class CSVOperator {
  public:
    static constexpr std::string_view kCatalogueFile = "JigsawLevelConfig.csv";

    // The catalogue's rows in file order; none when the file is missing or empty.
    static std::vector<DataJigaswLevelIDIndex> GetLevelIdIndexInFile();
    // The rows of a catalogue text; a line that is not three integers is logged and skipped.
    static std::vector<DataJigaswLevelIDIndex> ParseLevelIdIndex(std::string_view text);
};

}  // namespace ninefold
