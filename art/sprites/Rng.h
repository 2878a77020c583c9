#pragma once
// A tiny seeded generator for the hand-placed irregularity in the art (cracks, sparkles).
// Our own, so the same seed gives the same sprite on every platform and library version.
#include <cstdint>

namespace art {

class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}

    // Uniform in [0, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

  private:
    uint32_t state_;
};

}  // namespace art
