#include "jigsaw/CSVOperator.h"

#include <charconv>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace ninefold {

namespace {

bool ParseField(std::string_view field, int& out) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
        field.remove_suffix(1);
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    return !field.empty() && ec == std::errc() && end == field.data() + field.size();
}

}  // namespace

std::vector<DataJigaswLevelIDIndex> CSVOperator::ParseLevelIdIndex(std::string_view text) {
    std::vector<DataJigaswLevelIDIndex> rows;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (lineNumber++ == 0) continue;  // the header
        if (line.empty() || line == "\r") continue;
        int fields[3] = {0, 0, 0};
        bool ok = true;
        for (int& field : fields) {
            const size_t comma = line.find(',');
            ok = ok && ParseField(line.substr(0, comma), field);
            line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        }
        if (!ok) {
            engine::LogError(std::string(kCatalogueFile) + ": line " + std::to_string(lineNumber) +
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
