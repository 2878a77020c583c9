#pragma once
// A headless game on a fixed date with a temporary data folder, for the player-record
// tests: the records' text in the store, a relaunch on the same folder, a fixed time
// zone (stored dates carry the zone's offset).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/PreferenceStore.h"
#include "progress/PlayerManager.h"
#include "support/GameHarness.h"

namespace progress_test {

// Sets TZ for the life of the object and puts the previous zone back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

class ProgressTest : public ::testing::Test {
  protected:
    // Boots on this date ("YYYY-MM-DD"); a second boot is a relaunch on the same data
    // folder.
    void Boot(const std::string& date = "2026-12-29") {
        harness_.reset();
        testing_support::HarnessOptions options;
        options.date = date;
        options.dataDir = folder_.path();
        // The records themselves are under test, from a new player's empty store.
        options.newPlayer = true;
        harness_ = std::make_unique<testing_support::GameHarness>(options);
    }
    // Boots (when not yet booted) and runs the player records' start-up.
    ninefold::PlayerManager& Player() {
        if (!harness_) Boot();
        ninefold::PlayerManager* player = ninefold::PlayerManager::Instance();
        EXPECT_NE(player, nullptr);
        return *player;
    }
    ninefold::PlayerManager& InitPlayer() {
        ninefold::PlayerManager& player = Player();
        player.Init();
        return player;
    }

    testing_support::GameHarness& h() { return *harness_; }
    engine::PreferenceStore& prefs() { return harness_->app().prefs(); }
    std::string Stored(const std::string& key) { return prefs().GetString(key); }
    void Store(const std::string& key, const std::string& text) {
        prefs().SetString(key, text);
        prefs().Save();
    }

    ScopedTimeZone utc_{"UTC0"};

  private:
    testing_support::TempFolder folder_;
    std::unique_ptr<testing_support::GameHarness> harness_;
};

}  // namespace progress_test
