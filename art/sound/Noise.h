#pragma once
// Seeded white noise: every sound is drawn from its own fixed seed, so the generator
// writes the same files on every build and on every thread layout.
#include <cstdint>

namespace art::sound {

class Noise {
  public:
    explicit Noise(uint64_t seed) : state_(seed ? seed * 0x9E3779B97F4A7C15ull : 0x2545F4914F6CDD1Dull) {}

    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform in [-1, 1).
    float Sample() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

  private:
    uint64_t state_;
};

}  // namespace art::sound
