#pragma once
// The game's source of chance. Seedable, and tests can script the next draws.
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 5489u) : engine_(seed) {}

    void Seed(uint64_t seed) {
        engine_.seed(seed);
        scripted_.clear();
    }
    // An int in [min, maxExclusive); min when the range is empty. A range of one value or none
    // uses no draw. The same seed gives the same ints on every compiler and library: the 64-bit
    // draw is mapped by multiply-and-shift, rejecting the few draws that would make some values
    // likelier than others.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The next draws answer these values in order (ints are clamped into their range,
    // floats too); once they are used up, the seeded sequence goes on.
    void Script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    void Script(double value) { scripted_.push_back(value); }
    size_t ScriptedLeft() const { return scripted_.size(); }

  private:
    // An unbiased draw in [0, bound); 0 without a draw when bound is 0 or 1.
    uint64_t Below(uint64_t bound);

    std::mt19937_64 engine_;
    std::deque<double> scripted_;
};

}  // namespace engine
