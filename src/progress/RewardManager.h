#pragma once
// Rewards paid to the player: gifts for the classic points of the current phase, the
// payment for a won daily challenge, and the score trophy won at the end of a classic
// game. Credits go through the player records.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "progress/DataReward.h"
#include "progress/PhaseRewardConfig.h"
#include "runtime/Singleton.h"

namespace ninefold {

class PlayerManager;

class RewardManager : public Singleton<RewardManager> {
  public:
    // Maximum phase whose running total still grows (the classic scoring passes it to
    // PlayerManager::AddUpTotoalScore).
    static constexpr int kMaxPhase = 5;

    int coinsReward = 10;
    int rotateReward = 1;
    int refreshReward = 1;
    int fewCoinsReward = 5;
    int currentRewardPhase = 0;
    std::map<int, PhaseRewardConfig> rewardConfig;
    std::vector<int> medalsPhase;

    // Reads the phase table and takes the phase from the player records (after their
    // Init).
    void Init();
    // Replaces the phase table by these phases (phase 1 first).
    void SetPhases(const std::vector<PhaseRewardConfig>& phases);

    // True when socre reaches the current phase's target and the phase can pay.
    bool CanGetReward(int socre);
    // Pays one gift of the current phase (a refresh or a rotate prop, at even odds),
    // lowering the points collected towards it by the phase's target.
    std::optional<DataReward> GetPhaseReward();
    // Moves on one phase when score reaches the next phase's start.
    bool CheckReachNextPhase(int score);
    void ReachNextPhase();
    // Fraction of the current phase's target that score makes, at most 1.
    float GetProgress(int score);
    int GetCurrentPhase() const { return currentRewardPhase; }

    // Pays for a won daily challenge; finishTimes counts the wins of that mode on that
    // day, the current one included.
    std::optional<DataReward> GetDailyLevelReward(int modeId, int finishTimes);

    // The highest score trophy newly reached by the all-time best, or -1.
    int BreakRecordWinNewTrophy();
    bool CheckReachNextRank(int) const { return false; }

  private:
    // The current phase when it can pay a gift; otherwise nothing, and the reason is
    // logged once for the phase, so a caller asking every frame is not flooded.
    const PhaseRewardConfig* PayingPhase();
    static PlayerManager* Player();

    std::set<int> faultLogged_;
};

}  // namespace ninefold
