// Reminders: the texts of the NOTICE terms, a random one in the language shown, booked
// for a day later each time the game goes to the background or quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdLogicManager.h"
#include "ads/NotificationManager.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "progress/GameNotification.h"
#include "services/LocalNotifications.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"

namespace {

using ninefold::GameNotification;
using ninefold::services::LocalNotifications;
using testing_support::GameHarness;

// The keys are picked by the notice part of their name, wherever it stands: the one beginning with
// DAILY_ counts, the title does not. Table order matters because a random draw is an index into
// this list.
TEST(GameNotification, EveryNoticeKeyInTableOrderAndRandomPicksInTheLanguageShown) {
    GameHarness h(testing_support::MemoryOnly());
    engine::Localization& terms = h.app().localization();
    ASSERT_TRUE(
        terms.LoadFromText("Key,English,Deutsch\n"
                           "PUBLIC_TEXT_NOTICE_1,Come back,Komm zurück\n"
                           "PUBLIC_TEXT_TITLE,Ninefold,Ninefold\n"
                           "DAILY_PUBLIC_TEXT_NOTICE_EXTRA,Today's board,Das Brett von heute\n"
                           "PUBLIC_TEXT_NOTICE_2,Beat your best,Schlag deinen Rekord\n"));
    // Must come after the table is loaded, since the new object already holds the keys found
    // there.
    GameNotification notification;
    EXPECT_EQ(notification.noticeMesgTerm,
              (std::vector<std::string>{"PUBLIC_TEXT_NOTICE_1", "DAILY_PUBLIC_TEXT_NOTICE_EXTRA",
                                        "PUBLIC_TEXT_NOTICE_2"}));
    ASSERT_TRUE(terms.SetLanguage("Deutsch"));
    // The scripted draws pick the third, first and second key. The texts come out in German
    // although the object was built before the language changed, so translation happens at the
    // time of the pick.
    h.app().random().Script({2, 0, 1});
    EXPECT_EQ(notification.GetRandomTranslatedMesg(), "Schlag deinen Rekord");
    EXPECT_EQ(notification.GetRandomTranslatedMesg(), "Komm zurück");
    EXPECT_EQ(notification.GetRandomTranslatedMesg(), "Das Brett von heute");

    ASSERT_TRUE(terms.LoadFromText("Key,English\nPUBLIC_TEXT_TITLE,Ninefold\n"));
    // A second object is built because the key list belongs to the object and dates from the
    // earlier table.
    GameNotification none;
    EXPECT_TRUE(none.noticeMesgTerm.empty());
    EXPECT_EQ(none.GetRandomTranslatedMesg(), "");
}

// Runs the whole game scene on a harness, so reminders are booked through the real pause and quit
// path. Pending and FileText look at the two places a reminder lives: the memory of the running
// application and the file in the data directory.
class ReminderTest : public ::testing::Test {
  protected:
    ReminderTest() { Boot(); }
    void Boot() {
        hub = ninefold::BuildGameScene(h.app());
        h.StepSeconds(0.5f);
    }
    // Gives an empty string when the file cannot be opened, so a missing file fails a search for
    // text without stopping the test.
    std::string FileText() const {
        std::ifstream in(h.dataDir() / LocalNotifications::kFileName);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Looks the service up through the current application on each call, which keeps it usable
    // after a relaunch.
    const std::optional<ninefold::services::LocalNotification>& Pending() {
        return LocalNotifications::Of(h.app()).Pending();
    }

    GameHarness h;
    ninefold::UIControl* hub = nullptr;
};

TEST_F(ReminderTest, EachTripToTheBackgroundBooksOneTranslatedReminderADayLater) {
    engine::Localization& terms = h.app().localization();
    ASSERT_TRUE(terms.SetLanguage("日本語"));
    // Five terms make 0 to 4 the usable draws in this test; draw 2 below is the third term.
    EXPECT_EQ(hub->gameNotification->noticeMesgTerm.size(), 5u);
    EXPECT_FALSE(Pending());

    // The draw has to be scripted before the pause, because pausing picks the text.
    h.app().random().Script(2);
    h.app().SetPaused(true);
    ASSERT_TRUE(Pending());
    EXPECT_EQ(Pending()->title, "ナインフォールド");
    EXPECT_EQ(Pending()->body, terms.Get("PUBLIC_TEXT_NOTICE_3"));
    // A day is 86,400 seconds, counted from the game's own clock and not from the system's.
    EXPECT_EQ(Pending()->due, h.app().clock().Now().AddSeconds(24 * 60 * 60));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Debug, "ntfSetting.nofictionText:" + Pending()->body));
    EXPECT_NE(FileText().find(Pending()->body), std::string::npos);

    // Back, an hour of play, away again: the new reminder replaces the first.
    h.app().SetPaused(false);
    h.app().clock().Advance(3600);
    // Changing the language between the trips shows that the text is translated when the reminder
    // is booked.
    ASSERT_TRUE(terms.SetLanguage("Deutsch"));
    h.app().random().Script(4);
    h.app().SetPaused(true);
    ASSERT_TRUE(Pending());
    EXPECT_EQ(Pending()->body, "Bleib dran: Spiel heute eine Runde!");
    EXPECT_EQ(Pending()->due, h.app().clock().Now().AddSeconds(24 * 60 * 60));
    // Copied by value, because Pending returns a reference into the application that the relaunch
    // replaces.
    const auto booked = *Pending();

    // Quitting books one too (the same draw here); the file keeps it for the next start.
    h.app().random().Script(4);
    h.Relaunch();
    // Equality covers the due time too, which works because the test does not advance the clock
    // after the last booking.
    EXPECT_EQ(LocalNotifications::Of(h.app()).Pending(), booked);
}

TEST_F(ReminderTest, AnUnwritableFileKeepsTheReminderInMemory) {
    // A directory with the file's name makes opening that file for writing fail, while the rest of
    // the data directory stays usable.
    std::filesystem::create_directory(h.dataDir() / LocalNotifications::kFileName);
    h.app().random().Script(0);
    h.app().SetPaused(true);
    h.app().SetPaused(false);
    h.app().random().Script(1);
    // Books a second time while the file is still blocked. The new body must replace the first in
    // memory, but no second error may be logged.
    Vorn::NotificationManager::Instance()->ScheduleReminder();
    ASSERT_TRUE(Pending());
    EXPECT_EQ(Pending()->body, h.app().localization().Get("PUBLIC_TEXT_NOTICE_2"));
    std::vector<std::string> errors;
    // Counts just the errors that name the reminder file, so other messages cannot disturb the
    // result.
    for (const auto& line : h.log().Texts(engine::LogLevel::Error))
        if (line.find(LocalNotifications::kFileName) != std::string::npos) errors.push_back(line);
    EXPECT_EQ(errors.size(), 1u) << "one error line per outage";
}

TEST_F(ReminderTest, WithoutANoticeTermNothingIsBookedAndItWarnsOnce) {
    ASSERT_TRUE(h.app().localization().LoadFromText("Key,English\nPUBLIC_TEXT_TITLE,Ninefold\n"));
    // The scene read its notice keys from the earlier table, so they have to be read again after
    // the reload.
    hub->gameNotification->Init();
    EXPECT_EQ(hub->GetRandomNoticeMesg(), "");
    h.app().SetPaused(true);
    h.app().SetPaused(false);
    // The second trip to the background gives the warning a chance to repeat; one is expected for
    // both.
    h.app().SetPaused(true);
    EXPECT_FALSE(Pending());
    int warnings = 0;
    for (const auto& line : h.log().Texts(engine::LogLevel::Warning))
        if (line.find("The reminder has no text") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
