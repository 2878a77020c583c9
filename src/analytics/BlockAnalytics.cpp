/*
 * Gives game happenings their event names and sends them out, keeping a copy of each in memory.
 * The Record overloads are the common path: they keep and log the event first, then pass it to the
 * analytics facade if there is one. Daily and picture levels also report level progress straight
 * to the facade, and those reports do not appear in the kept events. The new-player state and the
 * finished-game count come from the store at Init, and the methods that depend on them initialise
 * first if that has not happened.
 */
#include "analytics/BlockAnalytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ads/VornPlayerPrefs.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/VornAttribution.h"
#include "engine/Log.h"
#include "progress/PlayerManager.h"

namespace ninefold {

namespace {

// These names become part of event names through ModeName, so a changed spelling changes what is
// reported. The switch has no default, which lets a compiler warn about a mode without a case; a
// value outside the enum falls through to "Unknown".
std::string_view AnalyticsGameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return "Classic";
        case GameMode::ScoreChallenge:
            return "ScoreChallenge";
        case GameMode::CollectChallenge:
            return "CollectChallenge";
        case GameMode::ClearChallenge:
            return "ClearChallenge";
        case GameMode::ObstacleChallenge:
            return "ObstacleChallenge";
        case GameMode::JigsawLevel:
            return "JigsawLevel";
        case GameMode::Tutorial:
            return "Tutorial";
        case GameMode::Test:
            return "Test";
        case GameMode::Count:
            return "Count";
    }
    return "Unknown";
}

// Levels are grouped by 500; every id up to 500 is in the first group.
int AnalyticsLevelGroup(int id) {
    return id <= 500 ? 1 : 1 + id / 500;
}

// Attribution events go directly to the attribution wrapper and are not kept in events, so callers
// pair this with Record when the event should show in both.
void SendAttributionEvent(const std::string& eventName) {
    if (Vorn::VornAttribution* attribution = Vorn::VornAttribution::Instance())
        attribution->SetEvent(eventName);
}

AnalyticsManager* AnalyticsFacade() {
    return AnalyticsManager::Instance();
}

const char* AnalyticsBoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Start-up and bookkeeping

void BlockAnalytics::Init() {
    if (initialised_) return;
    initialised_ = true;
    PlayerManager* player = PlayerManager::Instance();
    // Without a PlayerManager the player counts as an earlier one, so a missing stored count then
    // starts at 50, not 0.
    isNewPlayer = player && player->GetTotalLevelPlayTimes() == 0;
    app().log().Debug(std::string("isNewPlayer:") + AnalyticsBoolText(isNewPlayer));
    completeGame =
        Vorn::VornPlayerPrefs::GetInt(kPrefsCompleteGame, isNewPlayer ? 0 : kEarlierPlayerCompleteGames);
    // The count is written back even when it was just defaulted. Otherwise a new player who left
    // before finishing a game, and returned with play times on record, would no longer count as
    // new and would be given 50.
    Vorn::VornPlayerPrefs::SaveInt(kPrefsCompleteGame, completeGame);
    if (Vorn::VornAttribution* attribution = Vorn::VornAttribution::Instance()) attribution->Init();
}

void BlockAnalytics::EnsureInit() {
    if (initialised_) return;
    app().log().Warning("[BlockAnalytics] used before Init; initialising now");
    Init();
}

void BlockAnalytics::FirstGameStart() {
    EnsureInit();
    // The stored flag keeps this to once per player, across runs. For a player who is not new it
    // is not set here, which in turn keeps FirstGameComplete quiet for them.
    if (!isNewPlayer || Vorn::VornPlayerPrefs::GetBool(kFirstGameStart)) return;
    SendAttributionEvent(kFirstGameStart);
    Record(kFirstGameStart);
    Vorn::VornPlayerPrefs::SaveBool(kFirstGameStart, true);
}

void BlockAnalytics::FirstGameComplete() {
    EnsureInit();
    // This asks for the stored start flag and not for isNewPlayer, so a first game started in one
    // run can still be reported as finished in a later one.
    if (!Vorn::VornPlayerPrefs::GetBool(kFirstGameStart) ||
        Vorn::VornPlayerPrefs::GetBool(kFirstGameComplete))
        return;
    SendAttributionEvent(kFirstGameComplete);
    Record(kFirstGameComplete);
    Vorn::VornPlayerPrefs::SaveBool(kFirstGameComplete, true);
}

void BlockAnalytics::SetCompleteGame() {
    EnsureInit();
    // The count stops at the largest int, because incrementing past it would be signed overflow.
    if (completeGame < std::numeric_limits<int>::max()) ++completeGame;
    app().log().Debug("SetComplteGame: " + std::to_string(completeGame));
    Vorn::VornPlayerPrefs::SaveInt(kPrefsCompleteGame, completeGame);
}

int BlockAnalytics::GetCompleteGame() {
    EnsureInit();
    return completeGame;
}

void BlockAnalytics::Update() {
    // The test is a threshold, so a long frame that jumps past 1200 seconds still sends the event
    // at the next check. The flag is not stored, so a new run can send it again.
    if (playgame20minute || app().time().unscaledTime < kPlayGame20MinuteSeconds) return;
    playgame20minute = true;
    SendAttributionEvent("playgame_20minute");
    Record("playgame_20minute");
}

// ---------------------------------------------------------------------------------------
// Classic

void BlockAnalytics::StartClassicLevel() {
    Record("Level_Start");
    FirstGameStart();
}

void BlockAnalytics::FinishClassicLevel(int score) {
    Record("Level_Complete", static_cast<double>(score));
    // Only the highest band reached is sent: 1600 gives Score1500, 1200 gives Score1000, 700 gives
    // Score550, and 550 or less gives no band event.
    if (score >= 1500)
        Record("Score1500");
    else if (score >= 1000)
        Record("Score1000");
    else if (score >= 551)
        Record("Score550");
    FirstGameComplete();
    SetCompleteGame();
}

void BlockAnalytics::RestartClassicLevel() {
    Record("Level_Restart");
    // A restart counts as a finished game but does not touch the first-game flags, so
    // first_game_complete waits for a game that was really finished.
    SetCompleteGame();
}

void BlockAnalytics::LogBestScoreRecord(int sectionMinScore) {
    Record("BestScore", std::to_string(sectionMinScore) + "_" + std::to_string(sectionMinScore + 100));
}

// ---------------------------------------------------------------------------------------
// Daily challenges

void BlockAnalytics::StartDailyLevel(GameMode mode, int id) {
    // One start gives three reports: the event common to all modes, the level progress under group
    // and level key, and the mode's own event, such as "Daily_Score_Start".
    Record("Daily_Start");
    if (AnalyticsManager* facade = AnalyticsFacade())
        facade->StartLevel(ChallengeGroup(mode, id), LevelKey(id));
    Record(fmt::format("Daily_{}_Start", ModeName(mode)));
    FirstGameStart();
}

void BlockAnalytics::FinishDailyLevel(GameMode mode, int id) {
    Record("Daily_Complete");
    // Daily levels report no score of their own, so the score field is 0.
    if (AnalyticsManager* facade = AnalyticsFacade())
        facade->FinishLevel(ChallengeGroup(mode, id), LevelKey(id), 0);
    Record(fmt::format("Daily_{}_Complete", ModeName(mode)));
    FirstGameComplete();
    SetCompleteGame();
}

void BlockAnalytics::FailDailyLevel(GameMode mode, int id) {
    Record("Daily_Fail");
    if (AnalyticsManager* facade = AnalyticsFacade())
        facade->FailLevel(ChallengeGroup(mode, id), LevelKey(id));
    Record(fmt::format("Daily_{}_Fail", ModeName(mode)));
    SetCompleteGame();
}

void BlockAnalytics::RestartDailyLevel(GameMode mode, int id) {
    Record("Daily_Restart");
    // A restart gives the level up: the back ends see it as failed.
    if (AnalyticsManager* facade = AnalyticsFacade())
        facade->FailLevel(ChallengeGroup(mode, id), LevelKey(id));
    Record(fmt::format("Daily_{}_Restart", ModeName(mode)));
    SetCompleteGame();
}

// ---------------------------------------------------------------------------------------
// Picture levels

void BlockAnalytics::StartJigsawLevel(int id) {
    // The id is part of the event name, so Logged finds this event only by its full text, such as
    // "Jigsaw_Start:12".
    Record(fmt::format("Jigsaw_Start:{}", id));
    FirstGameStart();
}

void BlockAnalytics::FinishJigsawLevel(int id) {
    Record(fmt::format("Jigsaw_Finish:{}", id));
    // Picture levels have no group: the level key takes the first place and the second is left
    // empty. Only finishing reports level progress; start and fail send just the named event.
    if (AnalyticsManager* facade = AnalyticsFacade()) facade->FinishLevel(LevelKey(id), {}, 0);
    FirstGameComplete();
    SetCompleteGame();
}

void BlockAnalytics::FailJigsawLevel(int id) {
    Record(fmt::format("Jigsaw_Fail:{}", id));
    SetCompleteGame();
}

// ---------------------------------------------------------------------------------------
// Guide, videos, options, props

void BlockAnalytics::LogGuideStart(int id) {
    Record(fmt::format("Guide_{}:Start", id));
}

void BlockAnalytics::LogGuideComplete(int id) {
    Record(fmt::format("Guide_{}:Complete", id));
}

void BlockAnalytics::LogRVRevive(const std::string& action) {
    Record("RVRevive:" + action);
}

void BlockAnalytics::LogOptionSetting(const std::string& key) {
    Record(key);
}

void BlockAnalytics::LogDailyTipClickTimes() {
    Record("DailyTipClickTimes");
}

// LogUseProp sends exactly this name, so the result can be passed to Logged to ask whether the
// prop was used.
std::string BlockAnalytics::UsePropEventName(PropType prop) {
    return "PropUse_" + std::string(PropTypeName(prop));
}

void BlockAnalytics::LogUseProp(PropType prop) {
    Record(UsePropEventName(prop));
}

void BlockAnalytics::LogGetProp(PropType prop, bool useCoin) {
    Record("PropGet_" + std::string(PropTypeName(prop)) + (useCoin ? "_Coin" : "_Ad"));
}

// ---------------------------------------------------------------------------------------
// Keys and names

std::string BlockAnalytics::ModeName(GameMode mode) {
    const std::string_view name = AnalyticsGameModeName(mode);
    // The search runs from the end because CollectChallenge and ClearChallenge also begin with a
    // C: the last one in CollectChallenge is at index 7, which leaves "Collect". Classic has its
    // only capital C at index 0 and gives an empty text.
    const size_t cut = name.rfind('C');
    // A name without a capital C (JigsawLevel) is kept whole.
    return std::string(cut == std::string_view::npos ? name : name.substr(0, cut));
}

std::string BlockAnalytics::ChallengeGroup(GameMode mode, int id) {
    const char* prefix = nullptr;
    switch (mode) {
        case GameMode::ScoreChallenge:
            prefix = "C1_";
            break;
        case GameMode::CollectChallenge:
            prefix = "C2_";
            break;
        case GameMode::ClearChallenge:
            prefix = "C3_";
            break;
        default:
            // The empty key returned here reaches the facade as a level key and is written as
            // null, so the progress line is still sent.
            engine::LogError("ChallengeGroup Error! mode: " + std::string(AnalyticsGameModeName(mode)));
            return {};
    }
    // The group is padded to two digits: score level 501 is in group 1 + 501 / 500 = 2 and gives
    // "C1_02".
    return fmt::format("{}{:02}", prefix, AnalyticsLevelGroup(id));
}

std::string BlockAnalytics::LevelKey(int id) {
    // Widening first keeps llabs defined for the smallest int, whose magnitude does not fit an
    // int. The sign is written apart from the padded digits, so -7 gives "L-00007" with all five
    // digits.
    const long long value = id;
    return fmt::format("L{}{:05}", value < 0 ? "-" : "", std::llabs(value));
}

// ---------------------------------------------------------------------------------------
// Recording

bool BlockAnalytics::Logged(const std::string& name) const {
    // Matches the whole name and ignores the value; the scan covers every event kept so far.
    return std::any_of(events.begin(), events.end(), [&](const Event& e) { return e.name == name; });
}

void BlockAnalytics::Record(const std::string& name) {
    // Keeping comes before the facade check, so the event is logged and found by Logged even when
    // no AnalyticsManager exists.
    Keep(name, {});
    if (AnalyticsManager* facade = AnalyticsFacade()) facade->OnEvent(name);
}

void BlockAnalytics::Record(const std::string& name, double value) {
    Keep(name, fmt::format("{}", value));
    if (AnalyticsManager* facade = AnalyticsFacade()) facade->OnEvent(name, value);
}

void BlockAnalytics::Record(const std::string& name, const std::string& value) {
    Keep(name, value);
    if (AnalyticsManager* facade = AnalyticsFacade()) facade->OnEvent(name, value);
}

void BlockAnalytics::Keep(const std::string& name, const std::string& value) {
    app().log().Debug("[BlockAnalytics] " + name + (value.empty() ? "" : " " + value));
    events.push_back({name, value});
}

}  // namespace ninefold
