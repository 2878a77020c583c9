#pragma once
// What the program's command lines share: one table of options, each written once with its
// name, its value and its help, from which both the reading and the usage text are made; and a
// temporary folder that goes away with the run.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ninefold {

// The options of one command. Each option stores what it reads straight into the caller's
// field; a refused value leaves the reason, which always starts with the option's name.
class OptionTable {
  public:
    // Reads the value's text into the field; false with the reason in error.
    using Reader = std::function<bool(const std::string& value, std::string& error)>;

    OptionTable& Flag(std::string name, std::string help, bool& field);
    OptionTable& Path(std::string name, std::string valueName, std::string help,
                      std::filesystem::path& field);
    OptionTable& Text(std::string name, std::string valueName, std::string help, std::string& field);
    // A whole number from min to max; refused values read "<name>: '<value>' is not <what>".
    OptionTable& Integer(std::string name, std::string valueName, std::string help, long long min,
                         long long max, std::string what, std::function<void(long long)> store);
    OptionTable& Custom(std::string name, std::string valueName, std::string help, Reader read);

    // Reads every argument; false with the reason in error (unknown options, missing values,
    // a value that is itself an option, refused values).
    bool Parse(const std::vector<std::string>& args, std::string& error) const;
    // The options' lines, one each, aligned: "  --size WxH   the screen size ...".
    std::string Help() const;

  private:
    struct Option {
        std::string name;       // "--seed"; "-h" too is accepted for "--help"
        std::string valueName;  // empty for a flag; "DIR", "FILE", "N", "WxH", ...
        std::string help;
        std::function<void()> set;  // flags
        Reader read;                // options with a value
    };
    std::vector<Option> options_;
};

// `--seed N`, read alike by every command: a number from 1 up; the same seed plays the same game.
void AddSeedOption(OptionTable& table, const std::string& help, uint64_t& seed);

// The whole text is one integer from min to max.
bool ParseInteger(const std::string& text, long long min, long long max, long long& out);

// A fresh folder under the system's temporary one, removed with everything in it when
// this goes; path() is empty when none could be made.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const char* prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace ninefold
