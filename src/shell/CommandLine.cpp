#include "shell/CommandLine.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <charconv>
#include <system_error>

namespace ninefold {

const std::string* ArgReader::Value(const char* what) {
    if (index_ + 1 >= args_.size()) {
        error_ = fmt::format("{} needs {}", args_[index_], what);
        return nullptr;
    }
    return &args_[++index_];
}

bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && out >= min && out <= max;
}

TemporaryFolder::TemporaryFolder(const char* prefix) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "XXXXXX")).string();
    if (char* made = mkdtemp(tmpl.data())) path_ = made;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace ninefold
