#include "progress/RewardManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"

namespace ninefold {

PlayerManager* RewardManager::Player() {
    return PlayerManager::Instance();
}

// The shipped table (resources/Config/RewardConfig/PhaseRewardConfig.json) pays often
// while the game is new and more rarely as the running total grows. A first game makes
// some 600 to 1500 points, so phase 1 (a prop every 200 points, up to 1500) pays within
// the first game and teaches the props. After that the points per gift double from
// phase to phase (400 up to 5000, 800 up to 15000, 1600 up to 40000) while each phase
// lasts about three times longer, so each still gives some 7 to 16 gifts. The last
// phase (2 props per 3600 points) repeats for ever: a regular player still gets a gift
// every few games, but props stay worth buying. The table is checked as it is read; a
// table that fails leaves no phases, and the game pays no gifts rather than wrong ones.
void RewardManager::Init() {
    rewardConfig.clear();
    faultLogged_.clear();
    std::optional<std::string> text = app().resources().LoadText(DataConfig::Res_PhaseRewardConfigPath);
    if (text && !text->empty()) {
        if (auto phases = PhaseRewardConfig::ParseTable(*text)) SetPhases(*phases);
    }

    const engine::DateTime today = app().clock().Today();
    medalsPhase = {15, 45, std::min(3 * engine::DateTime::DaysInMonth(today.year, today.month), 90)};

    PlayerManager* player = Player();
    currentRewardPhase = player ? player->GetRewardPhase() : 0;
    if (player) CheckReachNextPhase(player->GetRewardScoreInToal());
    engine::LogInfo("CurrentRewardPhase: " + std::to_string(currentRewardPhase));
}

void RewardManager::SetPhases(const std::vector<PhaseRewardConfig>& phases) {
    rewardConfig.clear();
    faultLogged_.clear();
    for (size_t i = 0; i < phases.size(); ++i) rewardConfig[static_cast<int>(i) + 1] = phases[i];
}

const PhaseRewardConfig* RewardManager::PayingPhase() {
    const std::string phase = "PhaseRewardConfig phase " + std::to_string(currentRewardPhase);
    const PhaseRewardConfig* config = nullptr;
    const std::string fault = [&]() -> std::string {
        if (rewardConfig.empty()) return "PhaseRewardConfig holds no phases; no phase rewards are paid";
        auto it = rewardConfig.find(currentRewardPhase);
        if (it == rewardConfig.end()) return phase + " does not exist; no phase rewards are paid";
        config = &it->second;
        if (config->target <= 0) return phase + " has no target; no gifts are paid";
        if (config->rewards.empty()) return "config.rewards.Count=0,error";
        if (config->rewards.count("prop") == 0) return phase + " has no prop count; no gifts are paid";
        return "";
    }();
    if (fault.empty()) return config;
    if (faultLogged_.insert(currentRewardPhase).second) engine::LogError(fault);
    return nullptr;
}

bool RewardManager::CanGetReward(int socre) {
    const PhaseRewardConfig* config = PayingPhase();
    return config && socre >= config->target;
}

std::optional<DataReward> RewardManager::GetPhaseReward() {
    const PhaseRewardConfig* config = PayingPhase();
    PlayerManager* player = Player();
    if (!config || !player) return std::nullopt;
    DataReward reward;
    reward.type = app().random().Range(0, 10) < 5 ? RewardType::Prop_Refresh : RewardType::Prop_Rotate;
    reward.count = config->rewards.at("prop");
    player->AddReward(reward, true);
    player->MinusTargetScore(config->target);
    return reward;
}

bool RewardManager::CheckReachNextPhase(int score) {
    if (currentRewardPhase >= static_cast<int>(rewardConfig.size())) return false;
    auto next = rewardConfig.find(currentRewardPhase + 1);
    if (next == rewardConfig.end() || score < next->second.score) return false;
    ReachNextPhase();
    return true;
}

void RewardManager::ReachNextPhase() {
    // The stored phase stays one behind the phase in force; the next start-up brings
    // the phase in force up again from the running total.
    const int before = currentRewardPhase++;
    if (PlayerManager* player = Player()) player->SetRewardPhase(before);
}

float RewardManager::GetProgress(int score) {
    const PhaseRewardConfig* config = PayingPhase();
    if (!config) return 0.0f;
    return std::clamp(static_cast<float>(score) / static_cast<float>(config->target), 0.0f, 1.0f);
}

std::optional<DataReward> RewardManager::GetDailyLevelReward(int modeId, int finishTimes) {
    std::optional<DataReward> reward;
    if (finishTimes >= 2) {
        reward = DataReward{RewardType::Coin, fewCoinsReward};
    } else if (modeId == DataConfig::Id_ScoreMode) {
        reward = DataReward{RewardType::Coin, coinsReward};
    } else if (modeId == DataConfig::Id_CollectMode) {
        reward = DataReward{RewardType::Prop_Rotate, rotateReward};
    } else if (modeId == DataConfig::Id_ClearMode) {
        reward = DataReward{RewardType::Prop_Refresh, refreshReward};
    }
    if (reward) {
        if (PlayerManager* player = Player()) player->AddReward(*reward, true);
    }
    return reward;
}

int RewardManager::BreakRecordWinNewTrophy() {
    PlayerManager* player = Player();
    if (!player || !player->playerInfo) return -1;
    const std::vector<int>& thresholds = player->GetRankScoreList();
    for (int i = static_cast<int>(thresholds.size()) - 1; i >= 0; --i) {
        if (i <= player->playerInfo->mTrophyToScoreRank) return -1;
        if (thresholds[static_cast<size_t>(i)] <= player->playerInfo->bestScoreEver) {
            player->playerInfo->mTrophyToScoreRank = i;
            player->SavePlayerInfo();
            return i;
        }
    }
    return -1;
}

}  // namespace ninefold
