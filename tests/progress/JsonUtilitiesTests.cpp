/*
 * Checks two small JSON helpers, the validity test and the renaming of a member, and a comparison
 * of maps by content. The JSON tests need a harness because the helpers report failures in its
 * log, and those log lines are part of what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "progress/DictionaryComparer.h"
#include "progress/JsonUtilities.h"
#include "support/GameHarness.h"

using ninefold::DictionaryComparer;
using ninefold::Json;
using ninefold::JsonUtilities;

namespace {

TEST(JsonUtilities, ValidJsonIsAnObjectOrArrayThatParses) {
    testing_support::GameHarness h;
    EXPECT_TRUE(JsonUtilities::IsValidJson("  {\"a\":1}\n"));
    EXPECT_TRUE(JsonUtilities::IsValidJson("[1,2]"));
    EXPECT_FALSE(JsonUtilities::IsValidJson("42"));
    EXPECT_FALSE(JsonUtilities::IsValidJson("   "));
    EXPECT_FALSE(JsonUtilities::IsValidJson("{\"a\":}"));
    // Three texts are refused, yet just one error is logged: being blank or a bare number is an
    // answer, not an error.
    EXPECT_EQ(h.log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(JsonUtilities, RenameKeepsTheValueAndThePlace) {
    testing_support::GameHarness h;
    Json json = Json::parse(R"({"a":1,"old":[2],"c":3})");
    EXPECT_TRUE(JsonUtilities::Rename(json, "old", "b"));
    EXPECT_EQ(json.dump(), R"({"a":1,"b":[2],"c":3})");
    EXPECT_FALSE(JsonUtilities::Rename(json, "missing", "x"));
    Json number = 5;
    EXPECT_FALSE(JsonUtilities::Rename(number, "a", "b"));
    // A missing member and a parent that is no object both fail with the same message, one each.
    EXPECT_EQ(h.log().Count("The parent is missing."), 2u);
}

TEST(DictionaryComparer, EqualWhenKeysAndValuesMatch) {
    const DictionaryComparer<int, std::string> equal;
    EXPECT_TRUE(equal.Equals({{1, "a"}, {2, "b"}}, {{2, "b"}, {1, "a"}}));
    EXPECT_FALSE(equal.Equals({{1, "a"}}, {{1, "a"}, {2, "b"}}));
    EXPECT_FALSE(equal.Equals({{1, "a"}, {3, "b"}}, {{1, "a"}, {2, "b"}}));
    EXPECT_FALSE(equal.Equals({{1, "a"}}, {{1, "A"}}));
    const auto caseless = [](const std::string& x, const std::string& y) {
        // Sizes are compared first, because std::equal with three iterators would otherwise read
        // past the end of a shorter y.
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
                   // std::tolower is undefined for negative values other than EOF, and a plain
                   // char may be negative.
                   return std::tolower(static_cast<unsigned char>(p)) ==
                          std::tolower(static_cast<unsigned char>(q));
               });
    };
    const DictionaryComparer<int, std::string, decltype(caseless)> ignoringCase(caseless);
    EXPECT_TRUE(ignoringCase.Equals({{1, "a"}}, {{1, "A"}}));
}

}  // namespace
