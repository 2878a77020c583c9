#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        if (!scripted_.empty()) scripted_.pop_front();
        return min;
    }
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return std::clamp(static_cast<int>(std::floor(v)), min, maxExclusive - 1);
    }
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float maxInclusive) {
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return std::clamp(static_cast<float>(v), std::min(min, maxInclusive), std::max(min, maxInclusive));
    }
    if (maxInclusive <= min) return min;
    // 24 bits of the draw give every float step of [0, 1], both ends included.
    uint64_t bits = engine_() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (maxInclusive - min) * t;
}

}  // namespace engine
