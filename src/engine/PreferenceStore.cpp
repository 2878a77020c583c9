#include "engine/PreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, std::string>;

// Memory and change tracking shared by both backends, so the memory store used by unit
// tests answers exactly as the file-backed one does.
class CachedStore : public PreferenceStore {
  public:
    int GetInt(const std::string& key, int fallback) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const int* value = std::get_if<int>(&it->second);
        return value ? *value : fallback;
    }
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const std::string* value = std::get_if<std::string>(&it->second);
        return value ? *value : fallback;
    }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override {
        if (values_.erase(key)) dirty_.insert(key);
    }
    void DeleteAll() override {
        values_.clear();
        dirty_.clear();
        wipe_ = true;
    }
    bool Save() override {
        if (!HasUnsavedChanges()) return true;
        if (!Write()) return false;
        dirty_.clear();
        wipe_ = false;
        return true;
    }
    bool HasUnsavedChanges() const override { return wipe_ || !dirty_.empty(); }

  protected:
    // Persists the pending changes all together or not at all.
    virtual bool Write() = 0;

    void Set(const std::string& key, Value value) {
        auto [it, inserted] = values_.try_emplace(key, value);
        if (!inserted) {
            if (it->second == value) return;
            it->second = std::move(value);
        }
        dirty_.insert(key);
    }

    std::unordered_map<std::string, Value> values_;
    // Keys set or deleted since the last successful Save; a deleted key is one that is
    // dirty but no longer in values_.
    std::unordered_set<std::string> dirty_;
    bool wipe_ = false;  // DeleteAll since the last successful Save
};

class MemoryStore final : public CachedStore {
  protected:
    bool Write() override { return true; }
};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What went wrong while opening, to tell a damaged file from a passing condition.
struct OpenError {
    int code = SQLITE_OK;
    std::string message;
};

// Another process holding the file, or the machine out of memory, says nothing about
// the file itself: moving the player's data aside for that would lose it for nothing.
bool IsPassing(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_INTERRUPT;
}

class SqliteStore final : public CachedStore {
  public:
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, Durability durability,
                                             OpenError& error) {
        auto store = std::make_unique<SqliteStore>();
        if (!store->OpenFile(file, durability, error)) return nullptr;
        return store;
    }

  protected:
    bool Write() override {
        sqlite3* db = db_.get();
        bool ok = Run(begin_.get());
        if (ok && wipe_) ok = Run(deleteAll_.get());
        for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
            const std::string& key = *it;
            auto found = values_.find(key);
            if (found == values_.end()) {
                BindText(deleteOne_.get(), 1, key);
                ok = Run(deleteOne_.get());
                continue;
            }
            BindText(upsert_.get(), 1, key);
            if (const int* number = std::get_if<int>(&found->second))
                sqlite3_bind_int(upsert_.get(), 2, *number);
            else
                BindText(upsert_.get(), 2, std::get<std::string>(found->second));
            ok = Run(upsert_.get());
        }
        if (ok) ok = Run(commit_.get());
        if (ok) return true;

        const std::string message = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) Run(rollback_.get());
        LogError("Cannot save preferences: " + message);
        return false;
    }

  private:
    static void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
        // SQLITE_STATIC: the text outlives the statement's use, which ends in Run.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Steps a statement that returns no rows and leaves it ready for the next use.
    static bool Run(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    }

    bool Fail(OpenError& error) const {
        error.code = sqlite3_extended_errcode(db_.get());
        error.message = sqlite3_errmsg(db_.get());
        return false;
    }

    bool Prepare(const char* sql, Statement& statement, OpenError& error, unsigned flags = 0) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, flags, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK || Fail(error);
    }

    // Runs a statement once and hands its first text column to check (pragmas).
    bool Query(const char* sql, std::string& firstText, OpenError& error) {
        Statement statement;
        if (!Prepare(sql, statement, error)) return false;
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement.get(), 0);
            firstText = text ? reinterpret_cast<const char*>(text) : "";
            return true;
        }
        return rc == SQLITE_DONE || Fail(error);
    }

    bool OpenFile(const std::filesystem::path& file, Durability durability, OpenError& error) {
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) {
            error.code = rc;
            error.message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            return false;
        }
        sqlite3_extended_result_codes(db_.get(), 1);
        // Another copy of the game (or a tool) may hold the file for a moment.
        constexpr int kBusyTimeoutMs = 1000;
        sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

        // Checked before anything writes to the file (switching it to WAL rewrites its
        // header), so that a damaged file is moved aside as it was found. The full check,
        // not quick_check: that one passes a table whose keys are out of order or stored
        // twice, which answers reads from one copy of a key while a Save writes the other.
        // The store is small enough for it to cost nothing.
        std::string check;
        if (!Query("PRAGMA integrity_check", check, error)) return false;
        if (check != "ok") {
            error.code = SQLITE_CORRUPT;
            error.message = check;
            return false;
        }
        if (!CheckTable(error)) return false;

        // WAL appends each commit to the log with write() before COMMIT returns. A killed
        // process loses nothing the kernel already holds, so every committed Save survives
        // a kill or a crash of the game. Only a power cut loses what the kernel had not
        // written yet: FULL syncs the log at every commit, so that costs at most the Save
        // in hand; NORMAL syncs it only at a checkpoint, so a cut rolls the store back to
        // the last one, hundreds of Saves (moves of the game) before. Either way the file
        // stays whole and no Save is torn.
        std::string mode;
        if (!Query("PRAGMA journal_mode=WAL", mode, error)) return false;
        if (mode != "wal") LogWarning("The preference store runs without a write-ahead log (" + mode + ")");
        std::string ignored;
        if (!Query(
                durability == Durability::everySave ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
                ignored, error))
            return false;

        if (!Query(kCreateTable, ignored, error)) return false;
        // A file that reads but takes no writes (its header says so, or it opened
        // read-only) would lose every Save of the game.
        if (sqlite3_db_readonly(db_.get(), "main") == 1) {
            error.code = SQLITE_READONLY;
            error.message = "the file takes no writes";
            return false;
        }
        if (!LoadAll(error)) return false;

        // Kept for the life of the store: a Save only binds and steps.
        constexpr unsigned kKeep = SQLITE_PREPARE_PERSISTENT;
        return Prepare("BEGIN IMMEDIATE", begin_, error, kKeep) && Prepare("COMMIT", commit_, error, kKeep) &&
               Prepare("ROLLBACK", rollback_, error, kKeep) &&
               Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", upsert_, error, kKeep) &&
               Prepare("DELETE FROM prefs WHERE key = ?1", deleteOne_, error, kKeep) &&
               Prepare("DELETE FROM prefs", deleteAll_, error, kKeep);
    }

    // The one table the game has ever made. SQLite keeps the statement that made a table as
    // it was written, less "IF NOT EXISTS", and builds the table from it when it opens.
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
    static constexpr const char* kTableAsStored =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

    // A file that reads whole may still hold a prefs table of another shape (other columns,
    // another key or collation, a check), a view of that name, or an index or trigger on the
    // table: "IF NOT EXISTS" keeps any of them, the loading reads, and then every Save fails
    // or keys that differ collide, so the player's progress would never be kept. Such a file
    // is not the game's and is handled as a damaged one. A file without the table is new.
    bool CheckTable(OpenError& error) {
        Statement schema;
        if (!Prepare("SELECT type, sql FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE "
                     "OR tbl_name = 'prefs' COLLATE NOCASE",
                     schema, error))
            return false;
        int rc;
        int entries = 0;
        bool ours = true;
        while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
            ++entries;
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 0));
            const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 1));
            ours = ours && type && sql && std::string_view(type) == "table" &&
                   std::string_view(sql) == kTableAsStored;
        }
        if (rc != SQLITE_DONE) return Fail(error);
        if (entries <= 1 && ours) return true;
        error.code = SQLITE_CORRUPT;
        error.message = "its prefs table is not the one the game makes";
        return false;
    }

    bool LoadAll(OpenError& error) {
        Statement select;
        if (!Prepare("SELECT key, value FROM prefs", select, error)) return false;
        int rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            const char* keyText = reinterpret_cast<const char*>(sqlite3_column_blob(select.get(), 0));
            std::string key(keyText ? keyText : "",
                            static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
            switch (sqlite3_column_type(select.get(), 1)) {
                case SQLITE_INTEGER: {
                    const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                    if (number < INT_MIN || number > INT_MAX) {
                        LogError("Preference " + key + " holds a number out of range; it is ignored");
                        continue;
                    }
                    values_.emplace(std::move(key), static_cast<int>(number));
                    break;
                }
                case SQLITE_TEXT: {
                    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                    const auto size = static_cast<size_t>(sqlite3_column_bytes(select.get(), 1));
                    values_.emplace(std::move(key), std::string(text ? text : "", size));
                    break;
                }
                default:
                    LogError("Preference " + key + " holds neither a number nor a text; it is ignored");
            }
        }
        return rc == SQLITE_DONE || Fail(error);
    }

    Db db_;  // first: the statements below are finalized before it closes
    Statement begin_, commit_, rollback_, upsert_, deleteOne_, deleteAll_;
};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    auto copy = file;
    copy += suffix;
    return copy;
}

// Moves the damaged file and its log aside under the first free name; the player's data
// is never deleted, so it can still be looked at or repaired. Empty when it cannot move.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (!std::filesystem::exists(aside, ec) && !std::filesystem::exists(WithSuffix(aside, "-wal"), ec))
            break;
        if (n == 10000) return {};
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) return {};
    // SQLite finds a log by the file's name: the aside copy keeps its own, and the new
    // store must not replay the old one.
    for (const char* companion : {"-wal", "-shm"}) {
        const auto from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, WithSuffix(aside, companion), ec);
    }
    return aside;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Memory() {
    return std::make_unique<MemoryStore>();
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenSqlite(const std::filesystem::path& file,
                                                             Durability durability) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    OpenError error;
    if (auto store = SqliteStore::Open(file, durability, error)) return store;
    if (IsPassing(error.code) || !std::filesystem::exists(file, ec)) {
        LogError("Cannot open the preference store " + file.string() + ": " + error.message);
        return nullptr;
    }
    // A sound file that the system will not let us write (its permissions) stays where it
    // is: the player's progress is all there once the file can be written again.
    if ((error.code & 0xff) == SQLITE_READONLY && access(file.c_str(), W_OK) != 0) {
        LogError("The preference store " + file.string() + " cannot be written; it is left as it is");
        return nullptr;
    }
    const auto aside = MoveAside(file);
    if (aside.empty()) {
        LogError("The preference store " + file.string() + " is unreadable (" + error.message +
                 ") and cannot be moved aside");
        return nullptr;
    }
    LogError("The preference store " + file.string() + " is unreadable (" + error.message +
             "); it was moved to " + aside.filename().string() + " and a new one started");
    OpenError retry;
    if (auto store = SqliteStore::Open(file, durability, retry)) return store;
    LogError("Cannot open the preference store " + file.string() + ": " + retry.message);
    return nullptr;
}

}  // namespace engine
