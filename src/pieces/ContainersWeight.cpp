/*
 * Keeps the weights of one game, starting from the standard row, and shifts them between bounds.
 * Each method here that takes an index first asks InRange, which logs a bad index; the caller then
 * returns 0 or changes nothing.
 */
#include "pieces/ContainersWeight.h"

#include "engine/Log.h"

namespace ninefold {

ContainersWeight::ContainersWeight() : weights(InitDic().at("standard")) {}

const std::map<std::string, std::vector<float>>& ContainersWeight::InitDic() {
    static const std::map<std::string, std::vector<float>> dic{{"standard", {0.5f, 0.25f, 0.25f}}};
    return dic;
}

// Hands back a copy of the row; the weights member stays as it was.
std::vector<float> ContainersWeight::GetWeightRange(int /*avgScore*/) {
    levelDifficulty = LevelDifficulty::standard;
    return InitDic().at("standard");
}

bool ContainersWeight::InRange(int index) const {
    if (index >= 0 && index < static_cast<int>(weights.size())) return true;
    engine::LogError("ContainersWeight: weight index " + std::to_string(index) + " is out of range");
    return false;
}

float ContainersWeight::GetWeight(int index) const {
    return InRange(index) ? weights[index] : 0.0f;
}

void ContainersWeight::SetWeight(int index, float value) {
    if (InRange(index)) weights[index] = value;
}

// A weight of 0.25 raised by 0.5 under a cap of 0.5 stores 0.5 and returns 0.25.
float ContainersWeight::AddWeight(int index, float value, float lValue) {
    if (!InRange(index)) return 0.0f;
    float result = weights[index] + value;
    if (result > lValue) {
        weights[index] = lValue;
        return result - lValue;
    }
    weights[index] = result;
    return 0.0f;
}

// A weight of 0.25 lowered by 0.25 with a floor of 0.125 stores 0.125 and returns 0.125, not the
// full value.
float ContainersWeight::MinusWeight(int index, float value, float lValue) {
    if (!InRange(index)) return 0.0f;
    float old = weights[index];
    if (old - value < lValue) {
        weights[index] = lValue;
        return old - lValue;
    }
    weights[index] = old - value;
    return value;
}

}  // namespace ninefold
