#pragma once
// A comma-separated table as spreadsheets write it: fields may be quoted with "...",
// a doubled quote stands for one, and quoted fields may hold commas and line breaks.
// Rows end with LF, CRLF or a lone CR; a UTF-8 byte order mark at the start is dropped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Csv {
  public:
    using Row = std::vector<std::string>;

    struct Problem {
        size_t line = 0;  // 1-based line of the text where it was found
        std::string what;
    };

    struct Result {
        std::vector<Row> rows;
        std::vector<size_t> rowLines;   // 1-based line where each row starts
        std::vector<Problem> problems;  // empty when the text was well formed
        bool ok() const { return problems.empty(); }
    };

    // Never fails: malformed input keeps every row that could be read and lists what was
    // wrong. Runs in one pass over the text (translators' files come from outside, and a
    // broken quote must not make loading slow).
    static Result Parse(std::string_view text);
};

}  // namespace engine
