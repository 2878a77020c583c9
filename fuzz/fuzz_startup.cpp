// Arbitrary text under every key that the game reads at start-up, as a launch on a
// damaged data folder would find it: the player's records, the switches of the settings
// and the rating prompt's state. A start-up must never crash or throw; afterwards every
// record it keeps is readable, the managers hold values within their bounds, and their
// operations on whatever was loaded stay within them too.
//
// One application serves the whole run, as the start-up's readers are what is fuzzed, not
// the engine's set-up: each input empties the store, fills it with the text, and runs the
// start-up's reading again (the player's records, the settings, a fresh rating manager).
// Everything an input makes is replaced or destroyed by the next one, so the run holds no
// more memory after a thousand inputs than after one, which keeps libFuzzer's leak check
// quiet unless something really leaks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "ads/RateController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "jigsaw/DataJigsawLevel.h"
#include "progress/DataChallengeMonthlyRecord.h"
#include "progress/DataDailyTaskInfo.h"
#include "progress/DataGameSettingInfo.h"
#include "progress/DataGameSettingSaver.h"
#include "progress/DataGuidenceInfo.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataPlayerRank.h"
#include "progress/DataPlayerRewardInfo.h"
#include "progress/DataPlayerScoreRecord.h"
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "runtime/PropType.h"
#include "runtime/RecordJson.h"

namespace {

using fuzz_support::Require;

using namespace ninefold;

constexpr const char* kKeys[] = {DataConfig::Prefs_PlayerInfo,      DataConfig::Prefs_SudokuLevel,
                                 DataConfig::Prefs_DailyLevelInfo,  DataConfig::Prefs_DailyTaskInfo,
                                 DataConfig::Prefs_GuidenceInfo,    DataConfig::Prefs_PropInfo,
                                 DataConfig::Prefs_PlayerRank,      DataConfig::Prefs_PlayerRewardInfo,
                                 DataConfig::Prefs_ScoreRecord,     DataConfig::Prefs_MonthlyChallengeRecord,
                                 DataConfig::Prefs_JigsawLevelData, DataGameSettingSaver::GameSettingSaveName,
                                 RateController::kPrefsKey};

constexpr uint64_t kSeed = 3;
constexpr engine::DateTime kLaunch{2027, 3, 1, 12, 0, 0};

engine::Application& TheApp() {
    static engine::Application app(fuzz_support::QuietConfig(kSeed, kLaunch));
    return app;
}

// Whether the text under the key reads as its record, or the key is empty. Reading is a
// function of the text alone, and a start-up writes the same defaults input after input:
// a text once found readable under a key is not read again.
template <class T>
bool Readable(const char* key) {
    static std::map<std::string, std::string> readTexts;
    const std::string text = TheApp().prefs().GetString(key);
    if (text.empty()) return true;
    auto known = readTexts.find(key);
    if (known != readTexts.end() && known->second == text) return true;
    if (!DataSaveHelper::Load<T>(key)) return false;
    readTexts[key] = text;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Application& app = TheApp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every input starts as the first did (the same draws, the same moment), so one that
    // fails replays alike on its own.
    app.random().Seed(kSeed);
    app.clock().Fix(kLaunch);
    engine::PreferenceStore& prefs = app.prefs();
    prefs.DeleteAll();
    for (const char* key : kKeys) prefs.SetString(key, text);

    PlayerManager* player = PlayerManager::Instance();
    DataGameSettingSaver* settings = DataGameSettingSaver::Instance();
    Require(player && settings);
    player->Init();
    settings->Awake();
    // The rating manager reads its state when it is made; one of its own per input.
    engine::GameObject* rateObject = app.scene().CreateObject("rate");
    RateController* rate = rateObject->AddComponent<RateController>();

    // The switches in use are the ones stored, and stored as they read.
    std::optional<DataGameSettingInfo> stored =
        DataSaveHelper::Load<DataGameSettingInfo>(DataGameSettingSaver::GameSettingSaveName);
    Require(stored && stored->soundOn == settings->GetSoundOn() &&
            stored->musicOn == settings->GetMusicOn() && stored->videoOn == settings->GetVideoOn());

    const RateController::State& state = rate->state();
    Require(state.stars >= 0 && state.stars <= 5);
    (void)rate->IsShowRate();
    engine::GameObject::DestroyImmediate(rateObject);
    // The first frame: what the start-up left waiting for it (the manager's start) is done.
    app.Step(1.0f / 60.0f);

    // Every record the start-up keeps reads back; the three it cannot do without are kept.
    Require(DataSaveHelper::IsKeyExist(DataConfig::Prefs_PlayerInfo) &&
            DataSaveHelper::IsKeyExist(DataConfig::Prefs_PropInfo) &&
            DataSaveHelper::IsKeyExist(DataConfig::Prefs_SudokuLevel));
    Require(Readable<DataPlayerInfo>(DataConfig::Prefs_PlayerInfo));
    Require(Readable<DataLevelSudokuInfo>(DataConfig::Prefs_SudokuLevel));
    Require(Readable<DataPlayerDailyInfo>(DataConfig::Prefs_DailyLevelInfo));
    Require(Readable<DataDailyTaskInfo>(DataConfig::Prefs_DailyTaskInfo));
    Require(Readable<DataGuidenceInfo>(DataConfig::Prefs_GuidenceInfo));
    Require(Readable<DataPlayerProps>(DataConfig::Prefs_PropInfo));
    Require(Readable<DataPlayerRank>(DataConfig::Prefs_PlayerRank));
    Require(Readable<DataPlayerRewardInfo>(DataConfig::Prefs_PlayerRewardInfo));
    Require(Readable<DataPlayerScoreRecord>(DataConfig::Prefs_ScoreRecord));
    Require(Readable<DataChallengeMonthlyRecord>(DataConfig::Prefs_MonthlyChallengeRecord));
    Require(Readable<DataJigsawLevel>(DataConfig::Prefs_JigsawLevelData));

    // Operations on whatever was loaded stay within their bounds.
    Require(player->GetPlayerCoins() >= 0);
    Require(player->GetProp(PropType::rotate) >= 0 && player->GetProp(PropType::refresh) >= 0);
    player->AddScoreRecord(50);
    (void)player->GetMonthlyCompletedCount(12, 31);
    (void)player->GetRankTrophyName();
    player->AddUpTargetScore(1000);
    player->SaveScore(1000);
    Require(player->GetPlayerBestScore() >= 1000);
    return 0;
}
