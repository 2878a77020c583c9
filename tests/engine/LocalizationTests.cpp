#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Csv.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "support/GameHarness.h"

using engine::Localization;
using engine::LogLevel;

namespace {

const std::string kChinese = "简体中文";
const std::filesystem::path kShippedTerms =
    std::filesystem::path(NINEFOLD_TEST_RESOURCES) / "Localization/terms.csv";

engine::AppConfig QuietHeadless() {
    engine::AppConfig c;
    c.headless = true;
    c.logToConsole = false;
    c.seed = 1;
    return c;
}

// The Application only owns the log the table writes to; each test loads its own table.
class LocalizationTest : public ::testing::Test {
  protected:
    std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return log.Texts(LogLevel::Warning); }

    engine::Application app{QuietHeadless()};
    engine::LogCapture log{app.log()};
    Localization terms;
};

TEST_F(LocalizationTest, ShippedTableHasEveryTermInEveryLanguage) {
    ASSERT_TRUE(terms.Load(kShippedTerms));
    EXPECT_EQ(terms.Languages(), (std::vector<std::string>{"English", kChinese}));
    EXPECT_EQ(terms.CurrentLanguage(), "English");
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_TITLE"), "Ninefold");
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_HELLO"), "Drag, drop, clear.");
    ASSERT_TRUE(terms.SetLanguage(kChinese));
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_TITLE"), "九宫方块");
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_TAPPED"), "已点击 {0} 次");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());

    // Whoever adds a term writes it in every language the game ships, once.
    std::ifstream in(kShippedTerms, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto table = engine::Csv::Parse(text);
    ASSERT_TRUE(table.ok());
    std::set<std::string> keys;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        SCOPED_TRACE("line " + std::to_string(table.rowLines[r]) + " " + row[0]);
        EXPECT_TRUE(keys.insert(row[0]).second) << "listed twice";
        ASSERT_EQ(row.size(), table.rows[0].size());
        for (const auto& cell : row) EXPECT_FALSE(cell.empty());
    }
}

TEST_F(LocalizationTest, ReadsSpreadsheetQuoting) {
    struct Case {
        const char* name;
        std::string csv;
        std::string key, english;
    };
    const std::string header = "Key,English,Other\n";
    const std::vector<Case> cases = {
        {"plain", header + "A,Hello,x\n", "A", "Hello"},
        {"quoted comma", header + "A,\"Hello, you\",x\n", "A", "Hello, you"},
        {"doubled quotes", header + "A,\"Say \"\"hi\"\"\",x\n", "A", "Say \"hi\""},
        {"line break inside quotes", header + "A,\"one\ntwo\",x\n", "A", "one\ntwo"},
        {"CRLF rows and CRLF inside quotes", "Key,English,Other\r\nA,\"one\r\ntwo\",x\r\nB,b,y\r\n", "A",
         "one\ntwo"},
        {"CRLF last row", "Key,English,Other\r\nA,x,y\r\nB,Bee,y\r\n", "B", "Bee"},
        {"byte order mark", "\xEF\xBB\xBF" + header + "A,Hello,x\n", "A", "Hello"},
        {"no final line break", header + "A,Hello,x", "A", "Hello"},
        {"quoted key", header + "\"A\",Hello,x\n", "A", "Hello"},
        {"spaces around key", header + "  A ,Hello,x\n", "A", "Hello"},
        {"texts keep their spaces", header + "A, Hello ,x\n", "A", " Hello "},
        {"empty rows skipped", header + "\n\n,,\nA,Hello,x\n\n", "A", "Hello"},
        {"quote inside an unquoted text", header + "A,5\" screen,x\n", "A", "5\" screen"},
        {"unicode", header + "A,点我！🎲,x\n", "A", "点我！🎲"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_TRUE(terms.LoadFromText(c.csv));
        EXPECT_EQ(terms.Languages(), (std::vector<std::string>{"English", "Other"}));
        EXPECT_EQ(terms.Get(c.key), c.english);
        EXPECT_TRUE(Errors().empty());
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(LocalizationTest, EmptyCellsFallBackToEnglishThenToTheKey) {
    ASSERT_TRUE(
        terms.LoadFromText("Key,Deutsch,English,Français\n"
                           "FULL,Ja,Yes,Oui\n"
                           "SHORT,Ja\n"
                           "GAP,Hallo,,\n"
                           "KEYONLY\n"));
    ASSERT_TRUE(terms.SetLanguage("Français"));
    EXPECT_EQ(terms.Get("FULL"), "Oui");
    EXPECT_EQ(terms.Get("SHORT"), "SHORT");  // no English text either
    EXPECT_EQ(terms.Get("GAP"), "GAP");
    EXPECT_EQ(terms.Get("KEYONLY"), "KEYONLY");
    ASSERT_TRUE(terms.LoadFromText("Key,Deutsch,English,Français\nSHORT,Ja,Yes\n"));
    EXPECT_EQ(terms.Get("SHORT"), "Yes");
    EXPECT_TRUE(terms.Has("SHORT"));
    EXPECT_TRUE(Warnings().empty()) << "an empty cell is not a missing term";
}

TEST_F(LocalizationTest, BrokenQuotesKeepEveryOtherRow) {
    EXPECT_FALSE(
        terms.LoadFromText("Key,English\n"
                           "BEFORE,fine\n"
                           "STRAY,\"quoted\" and more\n"
                           "QUOTES,\"\"\"a\"\"\"\n"
                           "BROKEN,\"never closed\n"
                           "AFTER,still read\n"));
    EXPECT_EQ(terms.Get("BEFORE"), "fine");
    EXPECT_EQ(terms.Get("STRAY"), "quoted and more");
    EXPECT_EQ(terms.Get("BROKEN"), "never closed");
    EXPECT_EQ(terms.Get("AFTER"), "still read");
    EXPECT_EQ(terms.Get("QUOTES"), "\"a\"");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Terms table line 3: text after a closing quote",
                                                  "Terms table line 5: a quoted field is never closed"}));
}

TEST_F(LocalizationTest, BadTablesAreReportedAndNeverCrash) {
    struct Case {
        const char* name;
        std::string csv;
        bool ok;
        std::vector<std::string> languages;
        std::string error;  // the first error line
        std::string a;      // what term A answers
    };
    const std::vector<Case> cases = {
        {"empty", "", false, {}, "The terms table has no header row", "A"},
        {"only a BOM", "\xEF\xBB\xBF", false, {}, "The terms table has no header row", "A"},
        {"no language", "Key\nA\n", false, {}, "The terms table has no language column", "A"},
        {"nameless column",
         "Key,,English\nA,x,Hi\n",
         false,
         {"English"},
         "Terms table column 2 has no language name; it is ignored",
         "Hi"},
        {"language twice",
         "Key,English,English\nA,Hi,Ho\n",
         false,
         {"English"},
         "The terms table lists English twice; the second column is ignored",
         "Hi"},
        {"lone quote", "\"", false, {}, "Terms table line 1: a quoted field is never closed", "A"},
        {"binary",
         std::string("Key,English\n\0\xff\xfe,\"\0A,Hi", 22),
         false,
         {"English"},
         "Terms table line 2: a quoted field is never closed",
         "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_EQ(terms.LoadFromText(c.csv), c.ok);
        EXPECT_EQ(terms.Languages(), c.languages);
        ASSERT_FALSE(Errors().empty());
        EXPECT_EQ(Errors().front(), c.error);
        EXPECT_EQ(terms.Get("A"), c.a);
        EXPECT_FALSE(terms.SetLanguage(""));
    }
    EXPECT_FALSE(terms.Load("/no/such/terms.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read the terms table /no/such/terms.csv"));
}

TEST_F(LocalizationTest, RowProblemsAreWarnedAndTheFirstRowWins) {
    EXPECT_TRUE(terms.LoadFromText("Key,English\nA,first\nA,second\n,orphan text\nB,b,extra\n"));
    EXPECT_EQ(terms.Get("A"), "first");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Terms table line 3: duplicate term A; the first is kept",
                              "Terms table line 4: a row without a key is ignored",
                              "Terms table line 5: B has more texts than the table has languages"}));

    // One mistake repeated on every row does not flood the log.
    std::string csv = "Key,English\n";
    for (int i = 0; i < 1000; ++i) csv += "A,again\n";
    log.Clear();
    terms.LoadFromText(csv);
    EXPECT_EQ(Warnings().size(), 11u);
    EXPECT_EQ(Warnings().back(), "The terms table has 989 more row problems");
}

TEST_F(LocalizationTest, MissingTermAnswersItsKeyAndWarnsOnce) {
    ASSERT_TRUE(terms.LoadFromText("Key,English\nA,a\n"));
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_NOPE"), "PUBLIC_TEXT_NOPE");
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_NOPE"), "PUBLIC_TEXT_NOPE");
    EXPECT_FALSE(terms.Has("PUBLIC_TEXT_NOPE"));
    ASSERT_TRUE(terms.LoadFromText("Key,English\nB,b\n"));
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_NOPE"), "PUBLIC_TEXT_NOPE");
    EXPECT_EQ(terms.Get("A"), "A");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Missing term: PUBLIC_TEXT_NOPE", "Missing term: A"}));
}

TEST_F(LocalizationTest, VersionGrowsOnLanguageChangeAndReload) {
    ASSERT_TRUE(terms.LoadFromText("Key,English,简体中文\nA,a,甲\n"));
    uint64_t v = terms.Version();
    auto grew = [&] {
        const bool grown = terms.Version() > v;
        v = terms.Version();
        return grown;
    };
    EXPECT_TRUE(terms.SetLanguage("English"));
    EXPECT_FALSE(grew()) << "the language did not change";
    EXPECT_FALSE(terms.SetLanguage("Klingon"));
    EXPECT_FALSE(grew());
    EXPECT_EQ(terms.CurrentLanguage(), "English");
    EXPECT_TRUE(terms.SetLanguage(kChinese));
    EXPECT_TRUE(grew());
    EXPECT_EQ(terms.Get("A"), "甲");
    EXPECT_TRUE(terms.LoadFromText("Key,English,简体中文\nA,a,乙\n"));
    EXPECT_TRUE(grew());
    EXPECT_EQ(terms.CurrentLanguage(), kChinese) << "a reload keeps the language shown";
    EXPECT_EQ(terms.Get("A"), "乙");
}

TEST_F(LocalizationTest, ChosenLanguageIsSavedAndRestored) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    const std::string table = "Key,English,简体中文\nA,a,甲\n";
    {
        auto store = engine::PreferenceStore::OpenSqlite(file);
        terms.SetStore(store.get());
        ASSERT_TRUE(terms.LoadFromText(table));
        EXPECT_EQ(terms.CurrentLanguage(), "English");
        ASSERT_TRUE(terms.SetLanguage(kChinese));
        EXPECT_FALSE(store->HasUnsavedChanges()) << "the choice is saved at once";
        terms.SetStore(nullptr);
    }
    auto store = engine::PreferenceStore::OpenSqlite(file);
    EXPECT_EQ(store->GetString(Localization::kLanguageKey), kChinese);

    // As the Application does it: the store first, the table later.
    Localization second;
    second.SetStore(store.get());
    ASSERT_TRUE(second.LoadFromText(table));
    EXPECT_EQ(second.CurrentLanguage(), kChinese);
    EXPECT_EQ(second.Get("A"), "甲");

    // The table first, the store later.
    Localization third;
    ASSERT_TRUE(third.LoadFromText(table));
    const uint64_t before = third.Version();
    third.SetStore(store.get());
    EXPECT_EQ(third.CurrentLanguage(), kChinese);
    EXPECT_GT(third.Version(), before);

    // A saved language the table no longer has falls back to the first one.
    store->SetString(Localization::kLanguageKey, "Klingon");
    Localization fourth;
    fourth.SetStore(store.get());
    ASSERT_TRUE(fourth.LoadFromText(table));
    EXPECT_EQ(fourth.CurrentLanguage(), "English");
}

TEST(Localization, PlayersLanguageSurvivesARelaunch) {
    testing_support::GameHarness game;
    auto& terms = game.app().localization();
    ASSERT_EQ(terms.CurrentLanguage(), "English");
    ASSERT_TRUE(terms.SetLanguage(kChinese));
    game.Relaunch();
    EXPECT_EQ(game.app().localization().CurrentLanguage(), kChinese);
    EXPECT_EQ(game.app().localization().Get("PUBLIC_TEXT_PLAY"), "开始游戏");
}

}  // namespace
