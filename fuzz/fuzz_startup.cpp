// Arbitrary text under every key that the game reads at start-up, in a new application
// each time, as a launch on a damaged data folder would find it: the player's records,
// the switches of the settings and the rating prompt's state. A start-up must never
// crash or throw; afterwards every record it keeps is readable, and the managers hold
// values within their bounds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "ads/RateController.h"
#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "progress/DataGameSettingInfo.h"
#include "progress/DataGameSettingSaver.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Application app(fuzz_support::QuietConfig(3, {2027, 3, 1, 12, 0, 0}));
    engine::PreferenceStore& prefs = app.prefs();
    for (const char* key : kKeys) prefs.SetString(key, text);

    PlayerManager* player = PlayerManager::Instance();
    DataGameSettingSaver* settings = DataGameSettingSaver::Instance();
    RateController* rate = RateController::Instance();
    Require(player && settings && rate);
    player->Init();

    // The switches in use are the ones stored, and stored as they read.
    std::optional<DataGameSettingInfo> stored =
        DataSaveHelper::Load<DataGameSettingInfo>(DataGameSettingSaver::GameSettingSaveName);
    Require(stored && stored->soundOn == settings->GetSoundOn() &&
            stored->musicOn == settings->GetMusicOn() && stored->videoOn == settings->GetVideoOn());

    const RateController::State& state = rate->state();
    Require(state.stars >= 0 && state.stars <= 5);
    (void)rate->IsShowRate();

    Require(DataSaveHelper::Load<DataPlayerInfo>(DataConfig::Prefs_PlayerInfo).has_value());
    Require(DataSaveHelper::Load<DataPlayerProps>(DataConfig::Prefs_PropInfo).has_value());
    Require(DataSaveHelper::Load<DataLevelSudokuInfo>(DataConfig::Prefs_SudokuLevel).has_value());
    Require(player->GetPlayerCoins() >= 0);
    Require(player->GetProp(PropType::rotate) >= 0 && player->GetProp(PropType::refresh) >= 0);
    player->AddUpTargetScore(1000);
    player->SaveScore(1000);
    Require(player->GetPlayerBestScore() >= 1000);
    return 0;
}
