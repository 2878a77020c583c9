/*
 * Decides whether the rating prompt may be shown and keeps its state as one JSON text in the
 * preference store. Access goes through state(), which loads on first use, so nothing depends on
 * Awake having run. Rate and SetRated change the state in memory and store it at once.
 */
#include "ads/RateController.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/PreferenceStore.h"
#include "progress/PlayerManager.h"
#include "runtime/RecordJson.h"

namespace ninefold {

void RateController::Awake() {
    Load();
}

const RateController::State& RateController::state() {
    if (!loaded_) Load();
    return state_;
}

int RateController::Today() const {
    return static_cast<int>(app().clock().Today().DayNumber());
}

void RateController::Load() {
    // Set before reading, so a missing or unreadable text is not tried again on each call of
    // state().
    loaded_ = true;
    state_ = {};
    engine::PreferenceStore& prefs = app().prefs();
    if (!prefs.HasKey(kPrefsKey)) return;
    const std::string text = prefs.GetString(kPrefsKey);
    std::optional<Json> json = record_json::Parse(text);
    std::string fault;
    // Read into a separate State, so a fault halfway leaves the defaults in state_, not a
    // half-read mix. An absent key keeps its default.
    State loaded;
    bool ok = json && json->is_object();
    if (!ok) fault = "not a JSON object";
    if (ok && json->contains("rated")) ok = record_json::ReadValue((*json)["rated"], loaded.rated, fault);
    if (ok && json->contains("stars")) ok = record_json::ReadValue((*json)["stars"], loaded.stars, fault);
    if (ok && json->contains("lastPromptDay"))
        ok = record_json::ReadValue((*json)["lastPromptDay"], loaded.lastPromptDay, fault);
    // One bad value rejects the whole record: with 6 stars, a readable "rated" is lost too.
    if (ok && (loaded.stars < 0 || loaded.stars > 5)) {
        ok = false;
        fault = "stars out of range";
    }
    if (!ok) {
        engine::LogError("RateController: the stored state cannot be read (" + fault + "); starting afresh.");
        return;
    }
    state_ = loaded;
}

void RateController::Store() {
    Json json;
    json["rated"] = state_.rated;
    json["stars"] = state_.stars;
    json["lastPromptDay"] = state_.lastPromptDay;
    engine::PreferenceStore& prefs = app().prefs();
    prefs.SetString(kPrefsKey, record_json::Dump(json));
    prefs.Save();
}

bool RateController::IsShowRate() {
    const State& s = state();
    if (s.rated) return false;
    // A negative day means there is no earlier prompt to wait for. A clock set back gives a
    // negative difference, which also counts as too soon.
    if (s.lastPromptDay >= 0 && Today() - s.lastPromptDay < kDaysBetweenPrompts) return false;
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return false;
    return player->GetSudokuLevelPlayTimes() >= kMinClassicGames &&
           player->GetPlayerBestScore() >= kMinBestScore;
}

void RateController::Rate(int stars, const std::string& storeId) {
    // Called for its loading: a first load after the change would overwrite the new answer.
    state();
    if (stars <= 0) return;
    state_.rated = true;
    // Capped to the range Load accepts, so 7 is stored as 5.
    state_.stars = std::min(stars, 5);
    Store();
    if (state_.stars >= kStoreStars) {
        requestedStorePage_ = storeId;
        engine::LogInfo("RateController: " + std::to_string(state_.stars) +
                        " stars, opening the store page " + storeId);
    } else {
        engine::LogInfo("RateController: " + std::to_string(state_.stars) + " stars kept as feedback");
    }
}

// True only stamps today as the prompt day, which restarts the wait and leaves "rated" alone;
// false resets the whole state.
void RateController::SetRated(bool value) {
    state();
    if (value) {
        state_.lastPromptDay = Today();
    } else {
        state_ = {};
        requestedStorePage_.clear();
    }
    Store();
}

}  // namespace ninefold
