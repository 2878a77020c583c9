/*
 * Checks the terms table that supplies the game's texts: the shipped file itself, the loader's
 * handling of good and broken CSV, and the choice of language. Small tables are passed in as text,
 * and the tests read back both the answers of Localization and the exact log lines, which
 * LogCapture collects from the Application's log. The shipped file is also parsed directly as CSV,
 * so its raw cells can be checked without the fallbacks that Get() applies. The last tests
 * relaunch a whole game to follow the language from system locale, run option and stored
 * preference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Csv.h"
#include "engine/Font.h"
#include "engine/Languages.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "support/GameHarness.h"

using engine::Localization;
using engine::LogLevel;

namespace {

// Languages are selected by their name in the table's header, not by a code such as zh-Hans.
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
    // Holds everything logged since the last log.Clear(), so tests that load several tables either
    // clear the log in between or expect the lines of all loads.
    std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return log.Texts(LogLevel::Warning); }

    engine::Application app{QuietHeadless()};
    // Built from app's log, so it has to be declared after app; members are destroyed in reverse
    // order, which detaches it before the log goes away.
    engine::LogCapture log{app.log()};
    Localization terms;
};

// Checks of the shipped table: whoever adds a term writes it in all ten languages, once.
class ShippedTermsTest : public LocalizationTest {
  protected:
    void SetUp() override {
        // Binary mode hands the parser the file's line endings and bytes unchanged.
        std::ifstream in(kShippedTerms, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        table = engine::Csv::Parse(text);
        ASSERT_TRUE(table.ok());
        // The header and at least one term are required, since the loops over rows would otherwise
        // pass without checking anything.
        ASSERT_GT(table.rows.size(), 1u);
    }
    // Column of a language code in the header.
    size_t Column(std::string_view code) const {
        // The code must be known to the engine and its language must have a column. A name absent
        // from the header yields header.size(), which is not a valid cell index.
        const engine::LanguageInfo* l = engine::LanguageByCode(code);
        const auto& header = table.rows.front();
        return static_cast<size_t>(std::find(header.begin(), header.end(), l->name) - header.begin());
    }
    engine::Csv::Result table;
};

// Lets the tests count and compare characters instead of UTF-8 bytes: a common Chinese character
// takes three bytes but becomes one entry. NextCodePoint moves i forward, so the loop has no step
// of its own.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) out.push_back(engine::NextCodePoint(s, i));
    return out;
}

// Collects the distinct {...} parts, braces included. "{1} of {0}" and "{0} / {1}" give the same
// set, so a translation may reorder or repeat them but not drop or rename one. A brace that is not
// closed adds nothing.
std::set<std::string> Placeholders(const std::string& s) {
    std::set<std::string> out;
    for (size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1))
        if (size_t close = s.find('}', open); close != std::string::npos)
            out.insert(s.substr(open, close - open + 1));
    return out;
}

TEST_F(ShippedTermsTest, TenLanguagesEveryCellFilledEveryKeyOnce) {
    ASSERT_TRUE(terms.Load(kShippedTerms));
    std::vector<std::string> codes;
    for (const auto& name : terms.Languages()) {
        const engine::LanguageInfo* l = engine::LanguageByName(name);
        // An unknown language enters the list as "?" plus its name, so it shows up in the failed
        // comparison instead of dereferencing null.
        codes.push_back(l ? std::string(l->code) : "?" + name);
    }
    // Compared as a vector, so the order of the columns matters too.
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "zh-Hans", "zh-Hant", "ja", "ko", "de", "fr", "es", "pt",
                                               "ru"}));
    EXPECT_EQ(terms.CurrentLanguage(), "English");
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_TITLE"), "Ninefold");
    ASSERT_TRUE(terms.SetLanguage(kChinese));
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_TITLE"), "九宫方块");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());

    std::set<std::string> keys;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        // Uses the line number kept by the parser, because a quoted line break makes file lines
        // and row indexes drift apart.
        SCOPED_TRACE("line " + std::to_string(table.rowLines[r]) + " " + row[0]);
        EXPECT_TRUE(keys.insert(row[0]).second) << "listed twice";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(row[0].rfind("PUBLIC_TEXT_", 0), 0u);
        // Has to stop the test on failure, since the loop below uses one index for both this row
        // and the header.
        ASSERT_EQ(row.size(), table.rows[0].size());
        for (size_t c = 1; c < row.size(); ++c) {
            EXPECT_FALSE(row[c].empty()) << table.rows[0][c];
            // Column 1 is the reference that the other languages are measured against; the code
            // list above fixes it as English.
            EXPECT_EQ(Placeholders(row[c]), Placeholders(row[1])) << table.rows[0][c] << ": " << row[c];
        }
    }
    // Compares the loader's view with the raw rows: a smaller count here would mean that it
    // dropped or merged some.
    EXPECT_EQ(terms.Keys().size(), keys.size());
}

TEST_F(ShippedTermsTest, EachLanguageWritesInItsOwnScript) {
    // The game's name may stay in Latin letters where a language keeps it so.
    const std::vector<std::string> kLatinAllowed = {"Ninefold"};
    struct Script {
        const char* code;
        bool (*own)(char32_t);
    };
    auto han = [](char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); };
    // Only languages that can be told by their letters are listed; those written in Latin letters
    // are left out. Both Chinese entries accept the same range, so the character lists below are
    // what tells them apart.
    const Script scripts[] = {
        {"zh-Hans", [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }},
        {"zh-Hant", [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }},
        {"ja", [](char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF); }},
        {"ko", [](char32_t c) { return c >= 0xAC00 && c <= 0xD7AF; }},
        {"ru", [](char32_t c) { return c >= 0x0400 && c <= 0x04FF; }},
    };
    // Simplified-only characters and their Traditional forms, pair by pair.
    const std::u32string simplified =
        U"这们为来时个说对过会没还进请让经现动开关长门见间乐书买卖东车鸟鱼点戏币块纪录语视频试级战图设获奖声"
        U"击载选择优复宫继续画须钱";
    const std::u32string traditional =
        U"這們為來時個說對過會沒還進請讓經現動開關長門見間樂書買賣東車鳥魚點戲幣塊紀錄語視頻試級戰圖設獲獎聲"
        U"擊載選擇優復宮繼續畫須錢";
    // A length mismatch shows that a pair was entered incompletely. The checks themselves only ask
    // whether a character is in a list.
    ASSERT_EQ(simplified.size(), traditional.size());
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        SCOPED_TRACE(row[0]);
        for (const Script& script : scripts) {
            std::string text = row[Column(script.code)];
            // Works on a copy of the cell and removes every occurrence, since the name would
            // otherwise count as stray Latin text.
            for (const auto& name : kLatinAllowed)
                for (size_t at; (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
            const std::u32string cps = Decode(text);
            const bool latin = std::any_of(cps.begin(), cps.end(), [](char32_t c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            });
            // One character of the language's own script is enough, because the Latin check covers
            // untranslated words. A cell of only digits, braces, spaces and the listed
            // punctuation, such as "{0}!", passes without any.
            const bool own = std::any_of(cps.begin(), cps.end(), script.own);
            EXPECT_FALSE(latin) << script.code << ": " << row[Column(script.code)];
            EXPECT_TRUE(own || text.find_first_not_of(" 0123456789{}!?.,:") == std::string::npos)
                << script.code << ": " << row[Column(script.code)];
        }
        // A single Simplified form fails a Traditional cell, and the next loop does the same the
        // other way round.
        for (char32_t c : Decode(row[Column("zh-Hant")]))
            EXPECT_EQ(simplified.find(c), std::u32string::npos)
                << "Simplified form in " << row[Column("zh-Hant")];
        for (char32_t c : Decode(row[Column("zh-Hans")]))
            EXPECT_EQ(traditional.find(c), std::u32string::npos)
                << "Traditional form in " << row[Column("zh-Hans")];
        (void)han;
    }
}

TEST_F(ShippedTermsTest, RemindersAreShortAndTheOnlyNoticeKeys) {
    // Gathered in table order, so the final comparison catches a missing, an extra and a misplaced
    // notice alike.
    std::vector<std::string> notices;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        if (row[0].find("NOTICE") == std::string::npos) continue;
        notices.push_back(row[0]);
        for (size_t c = 1; c < row.size(); ++c) {
            const engine::LanguageInfo* l = engine::LanguageByName(table.rows[0][c]);
            ASSERT_NE(l, nullptr);
            // Everything that is neither Latin nor Cyrillic gets the tighter limit of 30
            // characters; the others get 60. Lengths are counted in code points, not bytes.
            const bool cjk = l->script != engine::Script::Latin && l->script != engine::Script::Cyrillic;
            EXPECT_LE(Decode(row[c]).size(), cjk ? 30u : 60u) << l->code << ": " << row[c];
        }
    }
    EXPECT_EQ(notices, (std::vector<std::string>{"PUBLIC_TEXT_NOTICE_1", "PUBLIC_TEXT_NOTICE_2",
                                                 "PUBLIC_TEXT_NOTICE_3", "PUBLIC_TEXT_NOTICE_4",
                                                 "PUBLIC_TEXT_NOTICE_5"}));
}

TEST_F(LocalizationTest, ReadsSpreadsheetQuoting) {
    struct Case {
        const char* name;
        std::string csv;
        std::string key, english;
    };
    const std::string header = "Key,English,Other\n";
    // The cases pin down a few less obvious rules: a CRLF inside quotes is read as a plain line
    // feed, spaces around a key are trimmed while those around a text are kept, a row of nothing
    // but commas counts as empty, and a quote is special only at the start of a field.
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
        // The log and the terms object are shared by all cases, so earlier lines have to go before
        // the checks for no errors and no warnings.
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
    // The row does have a German text, but a missing French one falls back to English alone, and
    // after that to the key.
    EXPECT_EQ(terms.Get("SHORT"), "SHORT");  // no English text either
    EXPECT_EQ(terms.Get("GAP"), "GAP");
    EXPECT_EQ(terms.Get("KEYONLY"), "KEYONLY");
    // The reload keeps Français selected. SHORT now has English text, so the fallback stops there
    // instead of reaching the key.
    ASSERT_TRUE(terms.LoadFromText("Key,Deutsch,English,Français\nSHORT,Ja,Yes\n"));
    EXPECT_EQ(terms.Get("SHORT"), "Yes");
    // Has() is true for a key in the table even if the current language has no text for it.
    EXPECT_TRUE(terms.Has("SHORT"));
    // One line per term at load says which languages lack it.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Terms table line 3: SHORT has no text in English, Français",
                              "Terms table line 4: GAP has no text in English, Français",
                              "Terms table line 5: KEYONLY has no text in Deutsch, English, Français",
                              "Terms table line 2: SHORT has no text in Français"}));
}

TEST_F(LocalizationTest, BrokenQuotesKeepEveryOtherRow) {
    // Loading reports failure because of the broken quotes, yet the table is in use afterwards
    // with what could be read.
    EXPECT_FALSE(
        terms.LoadFromText("Key,English\n"
                           "BEFORE,fine\n"
                           "STRAY,\"quoted\" and more\n"
                           "QUOTES,\"\"\"a\"\"\"\n"
                           "BROKEN,\"never closed\n"
                           "AFTER,still read\n"));
    EXPECT_EQ(terms.Get("BEFORE"), "fine");
    // The stray text after the closing quote is joined to the quoted part instead of being lost.
    EXPECT_EQ(terms.Get("STRAY"), "quoted and more");
    // The unclosed field is ended at its own line break, which is why the next row can still be
    // read.
    EXPECT_EQ(terms.Get("BROKEN"), "never closed");
    EXPECT_EQ(terms.Get("AFTER"), "still read");
    // Tripled quotes are valid: the outer ones delimit the field and each inner pair stands for
    // one quote, so this row causes no error.
    EXPECT_EQ(terms.Get("QUOTES"), "\"a\"");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Terms table line 3: text after a closing quote",
                                                  "Terms table line 5: a quoted field is never closed"}));
}

TEST_F(LocalizationTest, BadTablesAreReportedAndNeverCrash) {
    struct Case {
        const char* name;
        std::string csv;
        // What LoadFromText returns. It is false in each case here, even where a usable English
        // column remains and A answers "Hi".
        bool ok;
        std::vector<std::string> languages;
        std::string error;  // the first error line
        std::string a;      // what term A answers
    };
    // The binary case passes its length of 22 explicitly, because a string built from a plain
    // literal would end at the first zero byte.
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
    // One terms object goes through all the cases. The lone quote follows a table in which A was
    // "Hi" and expects the bare key, so a failed load must not leave old texts behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_EQ(terms.LoadFromText(c.csv), c.ok);
        EXPECT_EQ(terms.Languages(), c.languages);
        ASSERT_FALSE(Errors().empty());
        EXPECT_EQ(Errors().front(), c.error);
        EXPECT_EQ(terms.Get("A"), c.a);
        // An empty name must be refused whether or not the table has any languages.
        EXPECT_FALSE(terms.SetLanguage(""));
    }
    // An unreadable file is reported by the return value and an error line, without an exception.
    EXPECT_FALSE(terms.Load("/no/such/terms.csv"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read the terms table /no/such/terms.csv"));
}

TEST_F(LocalizationTest, RowProblemsAreWarnedAndTheFirstRowWins) {
    // Row problems are only warnings, so the load still succeeds, unlike broken quotes or a bad
    // header.
    EXPECT_TRUE(terms.LoadFromText("Key,English\nA,first\nA,second\n,orphan text\nB,b,extra\n"));
    EXPECT_EQ(terms.Get("A"), "first");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Terms table line 3: duplicate term A; the first is kept",
                              "Terms table line 4: a row without a key is ignored",
                              "Terms table line 5: B has more texts than the table has languages"}));

    // One mistake repeated on every row does not flood the log.
    std::string csv = "Key,English\n";
    // The first row is good and 999 are duplicates. Ten are reported one by one and the last line
    // sums up the other 989, which makes 11 warnings.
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
    // The reload must not reset the memory of missing terms already reported: the key is asked for
    // three times in all and warned about once. A has only now become missing, so it gets a
    // warning of its own.
    ASSERT_TRUE(terms.LoadFromText("Key,English\nB,b\n"));
    EXPECT_EQ(terms.Get("PUBLIC_TEXT_NOPE"), "PUBLIC_TEXT_NOPE");
    EXPECT_EQ(terms.Get("A"), "A");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Missing term: PUBLIC_TEXT_NOPE", "Missing term: A"}));
}

TEST_F(LocalizationTest, VersionGrowsOnLanguageChangeAndReload) {
    ASSERT_TRUE(terms.LoadFromText("Key,English,简体中文\nA,a,甲\n"));
    uint64_t v = terms.Version();
    // Compares with the version seen last and then moves that mark, so each call covers only what
    // happened since the previous one.
    auto grew = [&] {
        const bool grown = terms.Version() > v;
        v = terms.Version();
        return grown;
    };
    // Choosing the language already shown succeeds but leaves the version alone, while an unknown
    // language is refused and changes nothing.
    EXPECT_TRUE(terms.SetLanguage("English"));
    EXPECT_FALSE(grew()) << "the language did not change";
    EXPECT_FALSE(terms.SetLanguage("Klingon"));
    EXPECT_FALSE(grew());
    EXPECT_EQ(terms.CurrentLanguage(), "English");
    EXPECT_TRUE(terms.SetLanguage(kChinese));
    EXPECT_TRUE(grew());
    EXPECT_EQ(terms.Get("A"), "甲");
    // The version must grow although the language stays the same, because the texts have changed.
    EXPECT_TRUE(terms.LoadFromText("Key,English,简体中文\nA,a,乙\n"));
    EXPECT_TRUE(grew());
    EXPECT_EQ(terms.CurrentLanguage(), kChinese) << "a reload keeps the language shown";
    EXPECT_EQ(terms.Get("A"), "乙");
}

TEST_F(LocalizationTest, ChosenLanguageIsSavedAndRestored) {
    // Declared before the stores, so it outlives them while they keep a file inside it open.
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
        // terms is a fixture member and lives longer than this block's store, so it has to let go
        // of the raw pointer before the store is destroyed.
        terms.SetStore(nullptr);
    }
    auto store = engine::PreferenceStore::OpenSqlite(file);
    // Read through a newly opened store, which shows that the choice reached the file and was not
    // just held in memory. The value is the language's name, not its code.
    EXPECT_EQ(store->GetString(Localization::kLanguageKey), kChinese);

    // As the Application does it: the store first, the table later.
    Localization second;
    // The table is not there yet, so the stored choice can take effect only when it is loaded.
    second.SetStore(store.get());
    ASSERT_TRUE(second.LoadFromText(table));
    EXPECT_EQ(second.CurrentLanguage(), kChinese);
    EXPECT_EQ(second.Get("A"), "甲");

    // The table first, the store later.
    Localization third;
    ASSERT_TRUE(third.LoadFromText(table));
    const uint64_t before = third.Version();
    // Attaching a store to a loaded table switches the language at once, and the version has to
    // grow with it.
    third.SetStore(store.get());
    EXPECT_EQ(third.CurrentLanguage(), kChinese);
    EXPECT_GT(third.Version(), before);

    // A saved language the table no longer has: the first-start default, said once.
    store->SetString(Localization::kLanguageKey, "Klingon");
    Localization fourth;
    fourth.SetStore(store.get());
    // Differs from English, so the check shows that this default is used when the stored name
    // cannot be.
    fourth.SetDefaultLanguage(kChinese);
    ASSERT_TRUE(fourth.LoadFromText(table));
    EXPECT_EQ(fourth.CurrentLanguage(), kChinese);
    // Loads the same table again to show that the warning about the stored language is not
    // repeated.
    ASSERT_TRUE(fourth.LoadFromText(table));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "The stored language Klingon is not in the terms table; showing 简体中文"}));
}

TEST(LanguageForLocale, NamesTheLanguageOfALocale) {
    // Encoding and "@" suffixes are ignored, and "-" and "_" both separate parts. For Chinese,
    // Hant or a region of TW, HK or MO selects Traditional, so zh-Hans-HK does as well; the rest
    // is Simplified. A locale without a supported language gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"de_DE.UTF-8", "Deutsch"},
        {"fr_CA", "Français"},
        {"es-419", "Español"},
        {"pt_BR.UTF-8", "Português"},
        {"ru_RU.KOI8-R", "Русский"},
        {"ja_JP.UTF-8", "日本語"},
        {"ko-KR", "한국어"},
        {"zh_CN.UTF-8", "简体中文"},
        {"zh_SG", "简体中文"},
        {"zh", "简体中文"},
        {"zh_TW.UTF-8", "繁體中文"},
        {"zh_HK", "繁體中文"},
        {"zh-MO", "繁體中文"},
        {"zh-Hant-CN", "繁體中文"},
        {"zh-Hans-HK", "繁體中文"},
        {"de_AT@euro", "Deutsch"},
        {"C", ""},
        {"POSIX", ""},
        {"it_IT.UTF-8", ""},
        {"", ""},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(engine::LanguageForLocale(locale), name) << locale;
    // The list is in order of preference: it_IT and C name no supported language and are passed
    // over, so ko_KR decides.
    EXPECT_EQ(engine::LanguageForLocales({"it_IT", "C", "ko_KR"}), "한국어") << "the first known one";
    EXPECT_EQ(engine::LanguageForLocales({"it_IT"}), "");
}

// The system's language shows on a first start without being stored; --lang and the
// harness option show one for the run only; the player's choice wins over the system's.
TEST(Localization, SystemLanguageAndRunLanguageAreNeverStored) {
    testing_support::HarnessOptions options;
    options.locales = {"ja_JP.UTF-8"};
    testing_support::GameHarness game(options);
    EXPECT_EQ(game.app().localization().CurrentLanguage(), "日本語");
    EXPECT_FALSE(game.app().prefs().HasKey(Localization::kLanguageKey));

    // The callback edits the options for the next start. Earlier edits and the stored preferences
    // carry over from one launch to the next.
    game.Relaunch([](testing_support::HarnessOptions& o) {
        o.locales = {"C"};
        // The option takes a language code, whereas SetLanguage takes the name from the table.
        o.language = "ru";
    });
    EXPECT_EQ(game.app().localization().CurrentLanguage(), "Русский");
    EXPECT_EQ(game.app().localization().Get("PUBLIC_TEXT_PLAY"), "Играть");
    EXPECT_FALSE(game.app().prefs().HasKey(Localization::kLanguageKey));

    // The first explicit choice, and so the first one that is stored.
    ASSERT_TRUE(game.app().localization().SetLanguage("Deutsch"));
    game.Relaunch([](testing_support::HarnessOptions& o) {
        o.locales = {"ko_KR"};
        // The "ru" of the previous launch would still apply and hide the stored choice, so it is
        // cleared to let Deutsch compete with the Korean locale alone.
        o.language.clear();
    });
    EXPECT_EQ(game.app().localization().CurrentLanguage(), "Deutsch");
    game.Relaunch([](testing_support::HarnessOptions& o) { o.language = "zh-Hant"; });
    EXPECT_EQ(game.app().localization().CurrentLanguage(), "繁體中文");
    // The run language was shown over the stored one without overwriting it.
    EXPECT_EQ(game.app().prefs().GetString(Localization::kLanguageKey), "Deutsch");
}

TEST(Localization, PlayersLanguageSurvivesARelaunch) {
    testing_support::GameHarness game;
    auto& terms = game.app().localization();
    // Confirms that the start is not Chinese already, or the check after the relaunch would prove
    // nothing.
    ASSERT_EQ(terms.CurrentLanguage(), "English");
    ASSERT_TRUE(terms.SetLanguage(kChinese));
    game.Relaunch();
    // The table is fetched through game.app() again, since terms refers to the one from before the
    // relaunch.
    EXPECT_EQ(game.app().localization().CurrentLanguage(), kChinese);
    EXPECT_EQ(game.app().localization().Get("PUBLIC_TEXT_PLAY"), "开始游戏");
}

}  // namespace
