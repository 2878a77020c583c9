/*
 * Checks how the sound, music and video switches are kept as one JSON record in the preferences.
 * The tests go through the saver's shared instance and compare its answers with the stored text,
 * for a new player, after a relaunch and for a record that lacks members.
 */
#include <gtest/gtest.h>

#include "engine/PreferenceStore.h"
#include "progress/DataGameSettingSaver.h"
#include "support/GameHarness.h"

using ninefold::DataGameSettingSaver;
using testing_support::GameHarness;

namespace {

TEST(GameSetting, ANewPlayerHasSoundAndVideoOnAndMusicOff) {
    GameHarness h;
    DataGameSettingSaver* saver = DataGameSettingSaver::Instance();
    ASSERT_NE(saver, nullptr);
    EXPECT_EQ(h.app().prefs().GetString("GameSetting"), R"({"soundOn":true,"musicOn":false,"videoOn":true})");
    // The defaults are already saved at this point, not just held in memory.
    EXPECT_FALSE(h.app().prefs().HasUnsavedChanges());
    EXPECT_TRUE(saver->GetSoundOn());
    EXPECT_FALSE(saver->GetMusicOn());
    EXPECT_TRUE(saver->GetVideoOn());
}

TEST(GameSetting, SwitchesAreStoredAndSurviveARelaunch) {
    GameHarness h;
    DataGameSettingSaver::Instance()->SetGameMusic(true);
    DataGameSettingSaver::Instance()->SetGameSound(false);
    DataGameSettingSaver::Instance()->SetVideoPlay(false);
    h.Relaunch();
    // The instance is fetched again after the relaunch instead of reusing an earlier pointer.
    DataGameSettingSaver* saver = DataGameSettingSaver::Instance();
    EXPECT_TRUE(saver->GetMusicOn());
    EXPECT_FALSE(saver->GetSoundOn());
    EXPECT_FALSE(saver->GetVideoOn());
}

TEST(GameSetting, MissingSwitchesReadAsANewPlayers) {
    GameHarness h;
    h.app().prefs().SetString("GameSetting", R"({"videoOn":false})");
    DataGameSettingSaver* saver = DataGameSettingSaver::Instance();
    EXPECT_TRUE(saver->GetSoundOn());
    EXPECT_FALSE(saver->GetMusicOn());
    EXPECT_FALSE(saver->GetVideoOn());
    // Reading also completes the stored record: the two missing switches are written back with
    // their defaults, while the stored videoOn stays false.
    EXPECT_EQ(h.app().prefs().GetString("GameSetting"),
              R"({"soundOn":true,"musicOn":false,"videoOn":false})");
}

}  // namespace
