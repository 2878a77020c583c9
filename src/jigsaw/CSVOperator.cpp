/*
 * Turns the catalogue file into level rows. The file is read through the running Application's
 * resources, split into a table, and each row after the header becomes a record if its first three
 * fields parse as integers. Bad rows cost only themselves, while no application or no readable
 * file gives an empty list.
 */
#include "jigsaw/CSVOperator.h"

#include <charconv>
#include <string>

#include "engine/Application.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace ninefold {

namespace {

bool ParseField(std::string_view field, int& out) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
        field.remove_suffix(1);
    // from_chars skips no blanks and stops at the first character it can't use, hence the trimming
    // and the end check: "12a" fails although out already holds 12. Numbers too big for an int
    // fail through ec.
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    return !field.empty() && ec == std::errc() && end == field.data() + field.size();
}

}  // namespace

std::vector<DataJigaswLevelIDIndex> CSVOperator::ParseLevelIdIndex(std::string_view text) {
    const engine::Csv::Result table = engine::Csv::Parse(text);
    for (const engine::Csv::Problem& problem : table.problems)
        engine::LogError(std::string(kCatalogueFile) + ": line " + std::to_string(problem.line) + ": " +
                         problem.what);
    std::vector<DataJigaswLevelIDIndex> rows;
    // The first row is the header.
    for (size_t i = 1; i < table.rows.size(); ++i) {
        const engine::Csv::Row& row = table.rows[i];
        int fields[3] = {0, 0, 0};
        // Further fields are ignored, so a trailing comma does no harm.
        bool ok = row.size() >= 3;
        for (size_t k = 0; ok && k < 3; ++k) ok = ParseField(row[k], fields[k]);
        if (!ok) {
            // rowLines gives the line in the text, which differs from i once blank lines are
            // skipped.
            engine::LogError(std::string(kCatalogueFile) + ": line " + std::to_string(table.rowLines[i]) +
                             " is not a level row; skipped");
            continue;
        }
        rows.push_back({fields[0], fields[1], fields[2]});
    }
    return rows;
}

std::vector<DataJigaswLevelIDIndex> CSVOperator::GetLevelIdIndexInFile() {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app || !app->resources().FileExists(kCatalogueFile)) return {};
    std::optional<std::string> text = app->resources().ReadFile(kCatalogueFile);
    return text ? ParseLevelIdIndex(*text) : std::vector<DataJigaswLevelIDIndex>{};
}

}  // namespace ninefold
