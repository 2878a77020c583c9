#pragma once
// The player's key-value store: int and string values, written to disk only by an
// explicit Save(). Backed by SQLite in the data folder, or by memory for unit tests.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Opens (creating if needed) the store in this file; nullptr if it cannot be opened.
    static std::unique_ptr<PreferenceStore> OpenSqlite(const std::filesystem::path& file);
    static std::unique_ptr<PreferenceStore> Memory();

    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change since the last Save in one transaction; false on failure.
    virtual bool Save() = 0;
};

}  // namespace engine
