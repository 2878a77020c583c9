#include "engine/Csv.h"

#include <algorithm>

namespace engine {

namespace {

// Length of the line break at i (CRLF counts as one break), 0 when there is none.
size_t BreakLength(std::string_view text, size_t i) {
    if (text[i] == '\n') return 1;
    if (text[i] != '\r') return 0;
    return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

bool IsBlank(const Csv::Row& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

Csv::Result Csv::Parse(std::string_view text) {
    Result result;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    const size_t n = text.size();
    size_t i = 0;
    size_t line = 1;
    Row row;
    size_t rowLine = 1;
    std::string field;
    // An unterminated quote would swallow the rest of the file into one field. The first
    // one found is read again as ending at its own line break, which saves every later
    // row. Past that opening quote every quote comes in doubled pairs (that is why it
    // never closed), so the second reading cannot meet another unterminated field: the
    // whole parse stays within two passes.
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t lineBoundQuote = kNone;

    auto flushRow = [&] {
        if (!IsBlank(row)) {
            result.rows.push_back(std::move(row));
            result.rowLines.push_back(rowLine);
        }
        row.clear();
    };

    while (i < n) {
        if (text[i] == '"') {
            const size_t open = i;
            const size_t openLine = line;
            bool closed = false;
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (size_t br = BreakLength(text, i)) {
                    if (open == lineBoundQuote) {
                        closed = true;
                        break;
                    }
                    // Texts keep one kind of line break whatever the editor saved.
                    field += '\n';
                    i += br;
                    ++line;
                    continue;
                }
                // Copy the run up to the next quote or line break in one go.
                const size_t stop = std::min(text.find_first_of("\"\r\n", i), n);
                field.append(text.substr(i, stop - i));
                i = stop;
            }
            if (!closed && open == lineBoundQuote) closed = true;  // its line was the last one
            if (!closed) {
                if (lineBoundQuote == kNone) {
                    result.problems.push_back({openLine, "a quoted field is never closed"});
                    field.clear();
                    i = open;
                    line = openLine;
                    lineBoundQuote = open;
                    continue;
                }
                // Cannot happen by the reasoning above; dropping the row keeps the promise of
                // a bounded parse even if that reasoning were ever wrong.
                field.clear();
                row.clear();
                break;
            }
            bool stray = false;
            while (i < n && text[i] != ',' && !BreakLength(text, i)) {
                stray = true;
                field += text[i++];
            }
            if (stray) result.problems.push_back({line, "text after a closing quote"});
        } else {
            const size_t stop = std::min(text.find_first_of(",\r\n", i), n);
            field.assign(text.substr(i, stop - i));
            i = stop;
        }

        row.push_back(std::move(field));
        field.clear();
        if (i >= n) {
            flushRow();
            break;
        }
        if (text[i] == ',') {
            ++i;
            if (i == n) {
                row.emplace_back();
                flushRow();
            }
            continue;
        }
        i += BreakLength(text, i);
        ++line;
        flushRow();
        rowLine = line;
    }
    return result;
}

}  // namespace engine
