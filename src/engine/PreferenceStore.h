#pragma once
// The player's key-value store: int and string values, written to disk only by an
// explicit Save(). Backed by SQLite in the data folder, or by memory for unit tests.
//
// Reads never touch the disk: everything is loaded when the store opens. A key holds
// either an int or a string; setting the other kind replaces it, and reading the wrong
// kind answers the fallback. Set and Delete change memory only; Save() writes every
// change since the last successful Save in one transaction, so after a crash, a kill or
// a power cut the file holds either all of a Save or none of it.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // How far a successful Save is kept. Either way it survives a crash or a kill of the
    // program and is never torn; they differ when the power goes (or the system crashes).
    enum class Durability {
        // A Save is on the disk when it returns (one sync of the log per Save): a power cut
        // loses at most the Save in hand.
        everySave,
        // The log is synced only when it is carried into the database (about every thousand
        // pages): a power cut may take the store back by hundreds of Saves, to the state
        // after one of them. A Save costs no sync.
        batched,
    };

    // Opens (creating if needed) the store in this file. A file that cannot be read as a
    // store is moved aside as <file>.corrupt-<n> (with an error line) and an empty store
    // starts in its place; nullptr only if no store can be opened there at all.
    static std::unique_ptr<PreferenceStore> OpenSqlite(const std::filesystem::path& file,
                                                       Durability durability = Durability::everySave);
    static std::unique_ptr<PreferenceStore> Memory();

    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change since the last Save in one transaction; false on failure (with
    // an error line), and the changes stay pending so a later Save can retry them.
    virtual bool Save() = 0;
    // True while some change has not been written by a successful Save.
    virtual bool HasUnsavedChanges() const { return false; }
};

}  // namespace engine
