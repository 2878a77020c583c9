/*
 * Puts the preference store through value round trips, failed writes, foreign or damaged files,
 * cut power and killed processes. Most file tests follow one path: write through a store, destroy
 * it, then open another on the same file, since only a new store shows what reached the disk. A
 * raw SQLite connection stands beside the store to inspect committed rows or to make a write fail.
 * The crash tests go further and compare the reopened values with the last Save known to have
 * returned. They write values derived from a counter, so a mixture of two Saves can be recognised.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "support/GameHarness.h"
#include "support/PowerCutVfs.h"

// POSIX leaves it to the program to declare this; posix_spawn gets it below so that the writer
// runs with the test's own environment.
extern char** environ;

using engine::PreferenceStore;
using testing_support::TempFolder;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an error here.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the bytes
// are in the file before a store opens it.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A second connection, as another tool or process would hold one.
class RawDb {
  public:
    // Creates the database when the file is missing, which madeBy below relies on. The result is
    // not checked here; a failed open shows at the first Exec.
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    // ASSERT_EQ returns only from this function: a failed statement marks the test as failed, but
    // the caller runs on.
    void Exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    // Gives the first column of the first row as text, so a count of two comes back as "2". A
    // statement that fails or finds no row gives an empty string. The query must not yield NULL
    // there.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The text belongs to the statement, so it has to be copied into out before this.
        sqlite3_finalize(s);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

engine::AppConfig QuietHeadless() {
    engine::AppConfig c;
    c.headless = true;
    c.logToConsole = false;
    c.seed = 1;
    return c;
}

// An Application only to own the log that the store writes its error lines to.
class PreferenceStoreFile : public ::testing::Test {
  protected:
    std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::OpenSqlite(file); }

    // The order of these members matters: file is built from folder, and log attaches to the log
    // that app owns. Destruction runs the other way, so the capture goes before the application,
    // and the folder goes last.
    TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.sqlite3";
    engine::Application app{QuietHeadless()};
    engine::LogCapture log{app.log()};
};

struct Sample {
    std::string key;
    std::variant<int, std::string> value;
};

// Covers the ends of the int range, empty and non-ASCII texts, SQL inside keys and values, and a
// text of 100000 lines, about 1.8 MB in UTF-8. The strings with a NUL inside carry explicit
// lengths (8 and 3), because a plain literal would end at the NUL and test nothing.
std::vector<Sample> Samples() {
    std::string longText;
    for (int i = 0; i < 100000; ++i) longText += "line " + std::to_string(i) + " 方块\n";
    return {
        {"zero", 0},
        {"negative", -1},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"empty", std::string()},
        {"unicode", std::string("九宫方块 ✓ 🎲 Ünïcödé")},
        {"long", longText},
        {std::string("with\0nul", 8), std::string("a\0b", 3)},
        {"it's \"quoted\"", std::string("'); DROP TABLE prefs; --")},
        {"'; DELETE FROM prefs; --", 42},
        {std::string(5000, 'k'), std::string("{\"level\":3,\"stars\":[1,2,3]}")},
        {"", std::string("an empty key is a key too")},
    };
}

void Put(PreferenceStore& store, const Sample& s) {
    if (auto* i = std::get_if<int>(&s.value))
        store.SetInt(s.key, *i);
    else
        store.SetString(s.key, std::get<std::string>(s.value));
}

// Asks with both getters, so a value stored as the wrong kind is caught too. The fallbacks 7 and
// "fallback" appear nowhere among the samples; a fallback equal to a sample would let a lost value
// pass.
void ExpectHolds(const PreferenceStore& store, const Sample& s) {
    SCOPED_TRACE("key " + s.key.substr(0, 40));
    ASSERT_TRUE(store.HasKey(s.key));
    if (auto* i = std::get_if<int>(&s.value)) {
        EXPECT_EQ(store.GetInt(s.key, 7), *i);
        EXPECT_EQ(store.GetString(s.key, "fallback"), "fallback");  // the other kind answers the fallback
    } else {
        EXPECT_EQ(store.GetString(s.key, "fallback"), std::get<std::string>(s.value));
        EXPECT_EQ(store.GetInt(s.key, 7), 7);
    }
}

TEST(PreferenceStore, MemoryBackendKeepsValuesAndKinds) {
    auto store = PreferenceStore::Memory();
    for (auto& s : Samples()) Put(*store, s);
    for (auto& s : Samples()) ExpectHolds(*store, s);
    EXPECT_FALSE(store->HasKey("never set"));
    EXPECT_EQ(store->GetInt("never set", 5), 5);

    // "max" held INT_MAX until now; once it is a text, the int getter must answer the fallback and
    // not the old number.
    store->SetString("max", "now a text");
    EXPECT_EQ(store->GetInt("max", -3), -3);
    store->DeleteKey("min");
    EXPECT_FALSE(store->HasKey("min"));
    EXPECT_TRUE(store->Save());
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("zero"));
}

TEST_F(PreferenceStoreFile, ValuesSurviveSaveAndReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store);
        for (auto& s : Samples()) Put(*store, s);
        for (auto& s : Samples()) ExpectHolds(*store, s);  // reads come from memory before any Save
        EXPECT_TRUE(store->HasUnsavedChanges());
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
        // SQLite records write-ahead logging in the database file itself, so a separate connection
        // can confirm the mode.
        EXPECT_EQ(RawDb(file).Text("PRAGMA journal_mode"), "wal");
    }
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    for (auto& s : Samples()) ExpectHolds(*reopened, s);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// Changes the kind in both directions before a single Save. If the old kind stayed behind in
// memory or in the table, one of the last four reads would find it instead of its fallback.
TEST_F(PreferenceStoreFile, SettingTheOtherKindReplacesTheValue) {
    {
        auto store = Open();
        store->SetInt("a", 5);
        store->SetString("a", "five");
        store->SetString("b", "six");
        store->SetInt("b", 6);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("a"), "five");
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetInt("b", -1), 6);
    EXPECT_EQ(store->GetString("b", "none"), "none");
}

TEST_F(PreferenceStoreFile, ChangesWithoutSaveAreLostOnReopen) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetString("doomed", "still here");
        ASSERT_TRUE(store->Save());
        // An overwrite, a new key and a deletion stay pending when the store is destroyed. The
        // next block proves that destruction does not save them: "kept" is 1 again, "fresh" is
        // absent and "doomed" is back.
        store->SetInt("kept", 2);
        store->SetInt("fresh", 3);
        store->DeleteKey("doomed");
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("kept"), 1);
        EXPECT_FALSE(store->HasKey("fresh"));
        EXPECT_EQ(store->GetString("doomed"), "still here");
        store->DeleteAll();
    }
    auto store = Open();
    EXPECT_TRUE(store->HasKey("kept"));  // DeleteAll without Save is lost as well
}

TEST_F(PreferenceStoreFile, DeletionsPersistThroughSave) {
    {
        auto store = Open();
        for (int i = 0; i < 20; ++i) store->SetInt("k" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("k3");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("k3"));
        EXPECT_EQ(store->GetInt("k4"), 4);
        // Keys set after DeleteAll survive it; everything older goes.
        store->DeleteAll();
        store->SetString("after", "wipe");
        // k5 is already in the file as 5, so this also checks the order inside one Save: the wipe
        // must come before the new values, or 55 would be deleted with the rest.
        store->SetInt("k5", 55);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("k4"));
    EXPECT_EQ(store->GetString("after"), "wipe");
    EXPECT_EQ(store->GetInt("k5"), 55);
    // Counts rows behind the store's back: 19 were left after k3 went, and only "after" and "k5"
    // may remain.
    EXPECT_EQ(RawDb(file).Text("SELECT count(*) FROM prefs"), "2");
}

TEST_F(PreferenceStoreFile, FailedSaveWritesNothingAndRetriesLater) {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("old", 1);
    ASSERT_TRUE(store->Save());

    // Another connection makes one insert fail halfway through the transaction.
    RawDb other(file);
    // The trigger turns away a single key, so Save gets an error from one row while the other rows
    // would go in.
    other.Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'blocked' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    store->SetInt("old", 2);
    store->SetInt("a", 10);
    store->SetString("blocked", "x");
    store->SetString("z", "last");
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot save preferences: refused"));
    EXPECT_TRUE(store->HasUnsavedChanges());
    // Read through the other connection, which sees committed data only. "old" still being 1 and
    // the count still 1 show that the rows accepted before the refusal were rolled back as well.
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'old'"), "1");
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "1");

    other.Exec("DROP TRIGGER refuse");
    // Nothing is set again before this call, so the four values found after reopening come from
    // the changes that the failed Save kept pending.
    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("old"), 2);
    EXPECT_EQ(reopened->GetInt("a"), 10);
    EXPECT_EQ(reopened->GetString("blocked"), "x");
    EXPECT_EQ(reopened->GetString("z"), "last");
}

TEST_F(PreferenceStoreFile, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    // The builders below damage only the copy they return. The file on disk stays valid, so one
    // builder can run after another without a file being moved aside, and the numbering in the
    // loop starts at 1.
    auto damagedPage = [this] {
        {
            auto store = Open();
            for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
            store->Save();
        }
        std::string bytes = ReadBytes(file);
        // With SQLite's default page size of 4096 bytes this overwrites the second page and leaves
        // the first, header included, readable. The 200 values alone take 20000 bytes, so that
        // page is in use.
        for (size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = '\xAB';
        return bytes;
    };
    // Pages that read well, but one key is written over by another: the table holds it twice.
    auto keyStoredTwice = [this] {
        {
            auto store = Open();
            for (const char* key : {"AAAA", "BBBB", "CCCC"}) store->SetString(key, "v");
            store->Save();
        }
        std::string bytes = ReadBytes(file);
        // The replacement has the same length, so the sizes and offsets recorded in the page still
        // fit and only the keys are wrong.
        if (const size_t at = bytes.rfind("CCCC"); at != std::string::npos) bytes.replace(at, 4, "AAAA");
        return bytes;
    };
    // A write version of a later file format: every page reads, but the file takes no writes.
    auto writeVersionFromLater = [this] {
        {
            auto store = Open();
            store->SetString("key1", "v");
            store->Save();
        }
        std::string bytes = ReadBytes(file);
        // Byte 18 of the SQLite header is the write version. Byte 19, the read version, is left
        // alone, which is why the pages can still be read.
        bytes[18] = '\xCB';
        return bytes;
    };
    // Files that read whole but whose prefs table is not the game's: opening kept each of them,
    // and then every Save failed, or texts came back for numbers, or two keys were one.
    auto madeBy = [this](const std::string& sql) {
        const auto other = folder.path() / "made-by-a-tool.sqlite3";
        // The builder runs several times under this one name; without the removal, CREATE TABLE
        // would meet the table of the run before.
        std::filesystem::remove(other);
        {
            RawDb db(other);
            db.Exec(sql);
        }
        return ReadBytes(other);
    };
    // The value column has no declared type, so SQLite keeps 5 as an integer and 'v' as a text.
    // Declared TEXT, it would turn 5 into '5', which is the damage in one of the cases below.
    constexpr const char* kOurs = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"not a database", "this is not an SQLite file, just some text a tool left here\n"},
        {"damaged page", damagedPage()},
        {"truncated", damagedPage().substr(0, 100)},
        {"a key stored twice", keyStoredTwice()},
        {"a header that forbids writing", writeVersionFromLater()},
        // A file written without a log, which opening would switch to one.
        {"damaged page, no log", damagedPage().replace(18, 2, "\x01\x01")},
        {"three columns", madeBy("CREATE TABLE prefs (key ,EXT PRIMARY KEY NOT NULL, value);"
                                 "INSERT INTO prefs VALUES ('key1', 'e', 'v');")},
        {"values declared as texts",
         madeBy("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID;"
                "INSERT INTO prefs VALUES ('key1', 5);")},
        {"keys that ignore case",
         madeBy("CREATE TABLE prefs (key TEXT COLLATE NOCASE PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                "INSERT INTO prefs VALUES ('key1', 5);")},
        {"a view of that name", madeBy("CREATE VIEW prefs AS SELECT 'key1' AS key, 5 AS value;")},
        {"a trigger that refuses writes",
         madeBy(std::string(kOurs) +
                "INSERT INTO prefs VALUES ('key1', 5);"
                "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;")},
        {"an index on the values",
         madeBy(std::string(kOurs) + "INSERT INTO prefs VALUES ('key1', 5);"
                                     "CREATE UNIQUE INDEX one_each ON prefs (value);")},
    };
    int n = 0;
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        std::filesystem::remove(file);
        WriteBytes(file, bytes);
        log.Clear();
        ++n;

        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("key1"));
        // Files moved aside earlier stay in the folder, so the suffix counts up with the cases:
        // "truncated" is the third and ends up as corrupt-3.
        const auto aside = folder.path() / ("prefs.sqlite3.corrupt-" + std::to_string(n));
        EXPECT_EQ(ReadBytes(aside), bytes) << "the player's file is kept as it was";
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        EXPECT_NE(
            log.Texts(engine::LogLevel::Error)[0].find("moved to prefs.sqlite3.corrupt-" + std::to_string(n)),
            std::string::npos);

        // The replacement must be a working store and not just an empty one, so it has to save and
        // give the value back after a reopen.
        store->SetInt("after", n);
        ASSERT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(Open()->GetInt("after"), n);
    }
}

// The extra table has a column called prefs and the view selects from prefs. Neither changes the
// prefs table itself, so the file must be accepted without an error line or a copy set aside.
TEST_F(PreferenceStoreFile, TheGamesTableIsKeptWhateverElseTheFileHolds) {
    {
        RawDb db(file);
        db.Exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('BestScore', 900);"
            "CREATE TABLE notes (prefs TEXT); CREATE VIEW recent AS SELECT * FROM prefs;");
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("BestScore"), 900);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt-1"));
}

TEST_F(PreferenceStoreFile, OpenFailsOnlyWhenNoFileCanBeMade) {
    // A plain file stands where the path needs a folder, so no database can be created below it
    // and OpenSqlite has to answer null.
    WriteBytes(folder.path() / "plain", "a file where a folder should be");
    EXPECT_FALSE(PreferenceStore::OpenSqlite(folder.path() / "plain" / "prefs.sqlite3"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(PreferenceStoreFile, AFileTheSystemWillNotLetUsWriteIsLeftAsItIs) {
    // Permission bits do not stop root, so the open would succeed and the test would fail for no
    // fault of the store.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes any file";
    {
        auto store = Open();
        store->SetString("progress", "kept");
        ASSERT_TRUE(store->Save());
    }
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::string before = ReadBytes(file);
    // A refusal by the system is not damage: Open gives null, and neither the bytes nor the name
    // of the file may change, so the progress is there once the permissions return.
    EXPECT_FALSE(Open());
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt-1"));
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    auto again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetString("progress"), "kept");
}

// Saves one after another until the power goes at a random write or sync; then a store on
// what the disk kept holds the values of one whole Save: with every Save synced, the last
// one that returned or the one in hand; with the log synced at checkpoints only, any one
// since the last checkpoint.
TEST_F(PreferenceStoreFile, APowerCutLeavesTheValuesOfOneWholeSave) {
    using Durability = PreferenceStore::Durability;
    testing_support::PowerCutVfs vfs;
    std::mt19937 rng(424242);
    // Length and letter both follow from the serial: 27 gives 27 times 'b', 730 gives 30 times
    // 'c'. A text from another Save than the number therefore stands out.
    auto text = [](int serial) { return std::string(static_cast<size_t>(serial % 700), 'a' + serial % 26); };
    for (Durability durability : {Durability::everySave, Durability::batched}) {
        SCOPED_TRACE(durability == Durability::everySave ? "every Save synced" : "synced at checkpoints");
        int mostLost = 0;
        for (int cut = 0; cut < 30; ++cut) {
            const TempFolder before, after;
            vfs.Forget();
            const auto kind = static_cast<testing_support::PowerCutVfs::CutKind>(cut % 3);
            // The low end can strike while the database is still being created, the high end after
            // many Saves. The fixed seed keeps the draws the same from run to run.
            const int ioBeforeCut = std::uniform_int_distribution<int>(1, 6000)(rng);
            std::optional<testing_support::PowerCutVfs::Image> image;
            int returned = 0, returnedAtCut = 0, io = 0;
            // Counts writes and syncs until the chosen one, then takes the image once. returned
            // changes only after Save comes back, so a cut inside Save 8 records 7, and the disk
            // may then hold 7 or 8.
            vfs.onIo = [&](const testing_support::PowerCutVfs::Io&) {
                if (!image && ++io == ioBeforeCut) {
                    image = vfs.Cut(before.path(), kind, rng);
                    returnedAtCut = returned;
                }
            };
            {
                auto store = PreferenceStore::OpenSqlite(before.path() / "prefs.sqlite3", durability);
                ASSERT_TRUE(store);
                // The cut is only a snapshot; the live store runs on, so the Save in which it
                // falls must still return true. If the cut came during opening, the loop does not
                // run at all.
                for (int serial = 1; !image; ++serial) {
                    store->SetInt("serial", serial);
                    store->SetString("text", text(serial));
                    ASSERT_TRUE(store->Save());
                    returned = serial;
                }
            }
            // The callback refers to locals of this round, so it must be gone before they are.
            vfs.onIo = nullptr;
            image->WriteTo(after.path());
            log.Clear();
            auto store = PreferenceStore::OpenSqlite(after.path() / "prefs.sqlite3");
            ASSERT_TRUE(store);
            EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
            const int serial = store->GetInt("serial");
            EXPECT_EQ(store->GetString("text"), serial ? text(serial) : "") << "a Save torn or mixed";
            EXPECT_LE(serial, returnedAtCut + 1);
            if (durability == Durability::everySave) {
                EXPECT_GE(serial, returnedAtCut);
            }
            // A Save in hand that survived gives -1 here, which max ignores. With 40 returned and
            // 25 found, the loss is 15.
            mostLost = std::max(mostLost, returnedAtCut - serial);
        }
        if (durability == Durability::batched) {
            // Losing more than one Save shows that cuts fell between checkpoints; otherwise this
            // mode would have been tested no harder than the synced one.
            EXPECT_GT(mostLost, 1) << "the cuts never came late enough to lose";
        }
    }
}

TEST(PreferenceStore, ApplicationKeepsPrefsInItsDataFolder) {
    testing_support::GameHarness game;
    game.app().prefs().SetString("record", "{\"best\":120}");
    ASSERT_TRUE(game.app().prefs().Save());
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "prefs.sqlite3"));
    game.Relaunch();
    EXPECT_EQ(game.app().prefs().GetString("record"), "{\"best\":120}");
}

// --- Killed mid-save ----------------------------------------------------------------

struct Writer {
    // Stays -1 when the pipe or the start fails, which the caller checks before it signals
    // anything.
    pid_t pid = -1;
    int out = -1;  // the child's stdout
};

Writer StartWriter(const std::filesystem::path& folder) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy that dup2 makes as its stdout
    // does not carry the flag and survives.
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = NINEFOLD_HELPER_DIR "/pref_writer";
    std::string dir = folder.string();
    char* argv[] = {program.data(), dir.data(), nullptr};
    Writer w;
    if (posix_spawn(&w.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) w.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, reading would never reach the end of the output, even
    // with the child dead.
    close(fds[1]);
    w.out = fds[0];
    return w;
}

// Reads what is there (or, with waitForLine, until one more line arrives or the child
// ends). A generous guard only: a child that never answers fails the test instead of
// hanging it.
void ReadInto(int fd, std::string& text, bool waitForLine) {
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const bool lineSeen = text.find('\n') != std::string::npos;
        // Waits up to 20 seconds, and only while text holds no complete line. After that the
        // timeout is 0, so the loop takes what is in the pipe and returns.
        if (poll(&p, 1, waitForLine && !lineSeen ? 20000 : 0) <= 0) return;
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got <= 0) return;
        text.append(buf, static_cast<size_t>(got));
    }
}

// The counter of the last line the child finished writing; fallback if none.
int LastReported(const std::string& text, int fallback) {
    int last = fallback;
    size_t start = 0;
    // Only text closed by a newline counts: "ready\n12\n13\n1" gives 13, because the last number
    // may have been cut short by the kill.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line != "ready") last = std::stoi(line);
    }
    return last;
}

// Every key of one Save must carry the same counter.
void ExpectOneSave(const PreferenceStore& store, int counter) {
    // Counter 10 gives 70 to 74 and counter 11 gives 77 to 81; the ranges do not overlap, so one
    // value from a neighbouring Save is enough to fail.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(store.GetInt("n." + std::to_string(k), -1), counter * 7 + k);
    std::string piece = std::to_string(counter) + "|";
    std::string expected;
    for (int r = 0; r < 2500; ++r) expected += piece;
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(store.GetString("text." + std::to_string(k)) == expected) << "text." << k;
    // The key may exist only after an odd counter, so a deletion that was lost or applied without
    // its Save is noticed too.
    EXPECT_EQ(store.GetInt("odd", -1), counter % 2 ? counter : -1);
}

TEST_F(PreferenceStoreFile, KillDuringSavesNeverLosesOrTearsACommittedSave) {
    engine::Random random(20261229);
    constexpr int kRounds = 50;
    int previous = 0;  // the counter found after the last kill
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer w = StartWriter(folder.path());
        ASSERT_GT(w.pid, 0) << "cannot start " NINEFOLD_HELPER_DIR "/pref_writer";
        std::string output;
        // Most kills land in the save loop; every fifth one lands wherever start-up has
        // got to, opening and recovering the log included.
        if (round % 5 != 4) ReadInto(w.out, output, true);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(500, 25000)));
        // SIGKILL cannot be caught, so the writer gets no chance to close its database. What it
        // had already handed to the kernel survives, so this tests the death of a process, not of
        // the machine.
        kill(w.pid, SIGKILL);
        int status = 0;
        // Reaping the child first means that it has stopped writing and holds no file locks, so
        // the drain below is complete and Open meets no rival.
        waitpid(w.pid, &status, 0);
        ReadInto(w.out, output, false);
        close(w.out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        // A round killed before any number was printed falls back to the counter of the round
        // before. The upper bound of one more allows for a kill between the commit and its report:
        // after a last line of 13, the file may hold 13 or 14.
        const int reported = LastReported(output, previous);
        auto store = Open();
        ASSERT_TRUE(store);
        const int counter = store->GetInt("counter", 0);
        EXPECT_GE(counter, reported) << "a reported save was lost";
        EXPECT_LE(counter, reported + 1) << "a save appeared that was never made";
        if (counter > 0) ExpectOneSave(*store, counter);
        previous = counter;
    }
    // Requires more than one Save per round on average, since a writer killed too early each time
    // would pass the checks above without testing them.
    EXPECT_GT(previous, kRounds) << "too few saves ran between kills to prove anything";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

}  // namespace
