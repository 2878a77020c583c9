/*
 * Keeps a command's options as closures over the caller's fields, so reading a command line is a
 * lookup by name followed by a call. Options with a value all end up in Custom, which stores a
 * reader, while flags store a setter; Parse tells the two kinds apart by whether the setter is
 * there. The closures hold references, so the fields must outlive the table. Parsing stops at the
 * first refused argument, and fields set before it keep their new values.
 */
#include "shell/CommandLine.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace ninefold {

namespace {

// What an option's value is, in words, for "--data-dir needs a folder".
std::string Needs(const std::string& valueName) {
    if (valueName == "DIR") return "a folder";
    if (valueName == "FILE") return "a file name";
    if (valueName == "WxH") return "a size WxH";
    if (valueName == "YYYY-MM-DD") return "a date YYYY-MM-DD";
    if (valueName == "SCENE") return "a scene name";
    // A one-letter value name, such as the "N" of --seed, means a number.
    if (valueName.size() == 1) return "a number";
    return "a value";
}

}  // namespace

OptionTable& OptionTable::Flag(std::string name, std::string help, bool& field) {
    options_.push_back({std::move(name), "", std::move(help), [&field] { field = true; }, nullptr});
    return *this;
}

OptionTable& OptionTable::Path(std::string name, std::string valueName, std::string help,
                               std::filesystem::path& field) {
    return Custom(std::move(name), std::move(valueName), std::move(help),
                  [&field](const std::string& value, std::string&) {
                      field = value;
                      return true;
                  });
}

OptionTable& OptionTable::Text(std::string name, std::string valueName, std::string help,
                               std::string& field) {
    return Custom(std::move(name), std::move(valueName), std::move(help),
                  [&field](const std::string& value, std::string&) {
                      field = value;
                      return true;
                  });
}

OptionTable& OptionTable::Integer(std::string name, std::string valueName, std::string help, long long min,
                                  long long max, std::string what, std::function<void(long long)> store) {
    // Copied before name is moved away below, because the reader needs it for its message.
    std::string label = name;
    return Custom(std::move(name), std::move(valueName), std::move(help),
                  [label, min, max, what = std::move(what), store = std::move(store)](
                      const std::string& value, std::string& error) {
                      long long n = 0;
                      if (!ParseInteger(value, min, max, n)) {
                          error = fmt::format("{}: '{}' is not {}", label, value, what);
                          return false;
                      }
                      store(n);
                      return true;
                  });
}

OptionTable& OptionTable::Custom(std::string name, std::string valueName, std::string help, Reader read) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), nullptr, std::move(read)});
    return *this;
}

bool OptionTable::Parse(const std::vector<std::string>& args, std::string& error) const {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the lookup uses the long name; messages quote the argument as it was typed.
        const std::string name = arg == "-h" ? "--help" : arg;
        auto option =
            std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == name; });
        if (option == options_.end()) {
            error = fmt::format("unknown option '{}'", arg);
            return false;
        }
        if (option->set) {
            option->set();
            continue;
        }
        // "--screenshot --headless" forgot the file name; it must not write a file called "--headless".
        if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            error = fmt::format("{} needs {}", arg, Needs(option->valueName));
            if (i + 1 < args.size()) error += fmt::format(", not the option '{}'", args[i + 1]);
            return false;
        }
        // Steps onto the value, so the loop's own ++i lands on the next option: in "--seed 7
        // --help", i goes from 0 to 1 here and the loop goes on at 2.
        if (!option->read(args[++i], error)) return false;
    }
    return true;
}

std::string OptionTable::Help() const {
    // The widest "name value" pair: "--size WxH" counts 6 + 1 + 3 = 10.
    size_t width = 0;
    for (const Option& o : options_)
        width = std::max(width, o.name.size() + (o.valueName.empty() ? 0 : o.valueName.size() + 1));
    std::string text;
    for (const Option& o : options_) {
        std::string head = o.valueName.empty() ? o.name : o.name + " " + o.valueName;
        // Help texts may run over several lines; the later ones line up under the first.
        std::string help;
        for (char c : o.help) {
            help += c;
            // Two leading blanks, the padded head and four blanks of gap come before the help,
            // hence width + 6.
            if (c == '\n') help.append(width + 6, ' ');
        }
        text += fmt::format("  {:<{}}    {}\n", head, width, help);
    }
    return text;
}

void AddSeedOption(OptionTable& table, const std::string& help, uint64_t& seed) {
    // The upper limit keeps the number within a signed 64-bit integer, so the cast below cannot
    // change it.
    table.Integer("--seed", "N", help, 1, INT64_MAX, "a positive number",
                  [&seed](long long n) { seed = static_cast<uint64_t>(n); });
}

bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
    // from_chars takes neither leading blanks nor a plus sign, and the end check refuses a tail,
    // as in "12x". A number outside min to max has already been stored in out, so callers may use
    // out only when this returns true.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && out >= min && out <= max;
}

TemporaryFolder::TemporaryFolder(const char* prefix) {
    std::error_code ec;
    // mkdtemp replaces the six X in place, so it needs a writable string; when it fails, path_
    // stays empty.
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "XXXXXX")).string();
    if (char* made = mkdtemp(tmpl.data())) path_ = made;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // Errors go into ec, since a destructor must not throw.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace ninefold
