#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
__extension__ typedef unsigned __int128 Wide;
}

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
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

uint64_t Random::Below(uint64_t bound) {
    if (bound <= 1) return 0;  // one value: no draw is used
    // The high 64 bits of draw * bound fall in [0, bound). Draws whose low half lands below
    // 2^64 mod bound would give their value one chance too many: they are drawn again.
    const uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const Wide product = static_cast<Wide>(engine_()) * bound;
        if (static_cast<uint64_t>(product) >= threshold) return static_cast<uint64_t>(product >> 64);
    }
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
