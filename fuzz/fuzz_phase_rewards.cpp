// Arbitrary text as the phase-reward table. Reading must never crash; a table that is
// accepted keeps its promises (phases in order, no negative amounts, gifts of at least
// one prop), and the reward manager on it always answers within bounds and moves
// through the phases one at a time.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/Application.h"
#include "progress/PhaseRewardConfig.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"

namespace {

using fuzz_support::Require;

using namespace ninefold;

// The game with its player records loaded, for the whole run.
struct QuietGame {
    engine::Application app{fuzz_support::QuietConfig(1)};
    QuietGame() { PlayerManager::Instance()->Init(); }
};

void StartGame() {
    static QuietGame game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartGame();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<std::vector<PhaseRewardConfig>> phases = PhaseRewardConfig::ParseTable(text);
    if (!phases) return 0;

    for (size_t i = 0; i < phases->size(); ++i) {
        const PhaseRewardConfig& phase = (*phases)[i];
        Require(phase.score >= 0 && phase.target >= 0);
        Require(i == 0 || phase.score >= (*phases)[i - 1].score);
        for (const auto& [name, count] : phase.rewards) Require(count >= 0 && (name != "prop" || count >= 1));
    }

    RewardManager* rewards = RewardManager::Instance();
    PlayerManager* player = PlayerManager::Instance();
    Require(rewards && player);
    rewards->SetPhases(*phases);
    const int count = static_cast<int>(phases->size());
    for (int phase = 0; phase <= count + 1; ++phase) {
        rewards->currentRewardPhase = phase;
        for (int score : {0, 1, 299, 1000000, INT_MAX}) {
            const float progress = rewards->GetProgress(score);
            Require(progress >= 0.0f && progress <= 1.0f);
            (void)rewards->CanGetReward(score);
        }
        player->AddUpTargetScore(INT_MAX);
        if (rewards->CanGetReward(player->GetTargetScore())) {
            std::optional<DataReward> gift = rewards->GetPhaseReward();
            Require(gift && gift->count >= 1 && player->GetTargetScore() >= 0);
        }
    }
    rewards->currentRewardPhase = 1;
    int steps = 0;
    while (rewards->CheckReachNextPhase(INT_MAX)) Require(++steps <= count);
    Require(rewards->GetCurrentPhase() == (count > 0 ? count : 1));
    return 0;
}
