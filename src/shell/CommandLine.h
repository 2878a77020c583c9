#pragma once
// What the program's command lines share: reading an option's value, whole numbers in a
// range, and a temporary folder that goes away with the run.
#include <filesystem>
#include <string>
#include <vector>

namespace ninefold {

// Walks a list of arguments; Value takes the one after the current option, or writes
// "<option> needs <what>" into error.
class ArgReader {
  public:
    ArgReader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}

    bool Next() { return ++index_ < args_.size(); }
    const std::string& Current() const { return args_[index_]; }
    const std::string* Value(const char* what);

  private:
    const std::vector<std::string>& args_;
    std::string& error_;
    size_t index_ = static_cast<size_t>(-1);
};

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
