/*
 * Checks the typed wrappers over the app's preference store: how bools are encoded, which calls
 * flush at once, and how values travel as JSON. Each test starts its own GameHarness, writes
 * through one side and often reads through the other, so the stored form is pinned as well as the
 * round trip. Relaunching the harness shows what outlives a run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ads/VornPlayerPrefs.h"
#include "engine/PreferenceStore.h"
#include "runtime/VornLog.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;
using Vorn::VornPlayerPrefs;

namespace {

TEST(VornPlayerPrefs, BoolsAreStoredAsOneOrZero) {
    GameHarness h;
    VornPlayerPrefs::SetBool("first_game_start", true);
    EXPECT_EQ(h.app().prefs().GetInt("first_game_start"), 1);
    VornPlayerPrefs::SetBool("first_game_start", false);
    EXPECT_EQ(h.app().prefs().GetInt("first_game_start", 7), 0);
    // Only a stored 1 reads as true. A 2 gives false even with a default of true, because the
    // default counts just for absent keys.
    h.app().prefs().SetInt("first_game_start", 2);
    EXPECT_FALSE(VornPlayerPrefs::GetBool("first_game_start", true));
    EXPECT_TRUE(VornPlayerPrefs::GetBool("never_set", true));
    EXPECT_FALSE(VornPlayerPrefs::GetBool("never_set", false));
}

TEST(VornPlayerPrefs, SaveFormsFlushAtOnce) {
    GameHarness h;
    VornPlayerPrefs::SetInt("UnblockBannerTime", 5);
    EXPECT_TRUE(h.app().prefs().HasUnsavedChanges());
    // The flush covers the whole store, so the 5 set above survives the relaunch too.
    VornPlayerPrefs::SaveInt("UnblockIntiTime", 9);
    EXPECT_FALSE(h.app().prefs().HasUnsavedChanges());
    VornPlayerPrefs::SaveString("Prefs_CompleteGame", "yes");
    VornPlayerPrefs::SaveBool("first_game_complete", true);
    h.Relaunch();
    EXPECT_EQ(VornPlayerPrefs::GetInt("UnblockBannerTime", -1), 5);
    EXPECT_EQ(VornPlayerPrefs::GetInt("UnblockIntiTime", -1), 9);
    EXPECT_EQ(VornPlayerPrefs::GetString("Prefs_CompleteGame"), "yes");
    EXPECT_TRUE(VornPlayerPrefs::GetBool("first_game_complete"));
}

TEST(VornPlayerPrefs, ValuesAsJson) {
    GameHarness h;
    const std::map<std::string, int> times = {{"banner", 3}, {"inter", 4}};
    VornPlayerPrefs::SaveJsonData("AdTimes", times);
    EXPECT_EQ(h.app().prefs().GetString("AdTimes"), R"({"banner":3,"inter":4})");
    EXPECT_TRUE(h.log().Contains(Vorn::VornLog::Format(
        Vorn::VornLog::TAG, "Save name: AdTimes , value : {\"banner\":3,\"inter\":4}")));
    EXPECT_FALSE(h.app().prefs().HasUnsavedChanges());
    EXPECT_EQ(VornPlayerPrefs::LoadFromJson<decltype(times)>("AdTimes"), times);
    EXPECT_FALSE(VornPlayerPrefs::LoadFromJson<decltype(times)>("NoSuchKey"));

    // This is valid JSON of the wrong type: "three" cannot become an int, so the load gives no
    // value and the raw text is kept under the key plus "_corrupt".
    h.app().prefs().SetString("AdTimes", R"({"banner":"three"})");
    EXPECT_FALSE(VornPlayerPrefs::LoadFromJson<decltype(times)>("AdTimes"));
    EXPECT_EQ(h.app().prefs().GetString("AdTimes_corrupt"), R"({"banner":"three"})");
}

}  // namespace
