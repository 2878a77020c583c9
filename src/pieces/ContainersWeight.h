#pragma once
// The weights of the easy, medium and hard shape subsets for one game, with the
// bounded shifts the spawner applies to them. Weights are floats throughout so that the
// spawn sections computed from them are the same on every build.
#include <map>
#include <string>
#include <vector>

#include "pieces/LevelDifficulty.h"

namespace ninefold {

class ContainersWeight {
  public:
    static constexpr int kEasy = 0;
    static constexpr int kMedium = 1;
    static constexpr int kHard = 2;

    LevelDifficulty levelDifficulty = LevelDifficulty::standard;
    std::vector<float> weights;

    ContainersWeight();

    // The rows of the difficulty table by name, built once per process.
    static const std::map<std::string, std::vector<float>>& InitDic();

    // The standard row whatever the average score; the difficulty becomes standard.
    std::vector<float> GetWeightRange(int avgScore);
    float GetWeight(int index) const;
    void SetWeight(int index, float value);
    const std::vector<float>& GetWeightList() const { return weights; }

    // Adds value to a weight capped at lValue; returns what went over the cap.
    float AddWeight(int index, float value, float lValue);
    // Lowers a weight by value, floored at lValue; returns what was actually taken.
    float MinusWeight(int index, float value, float lValue);

  private:
    bool InRange(int index) const;
};

}  // namespace ninefold
