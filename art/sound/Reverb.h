#pragma once
// A small room/hall reverb: eight damped feedback combs in parallel, then four
// allpasses in series, per side; the right side's delays are a little longer, which
// is what makes a mono voice sound wide.
#include <array>
#include <cstddef>
#include <vector>

namespace art::sound {

class Reverb {
  public:
    // size 0..1 (longer tail as it grows), damping 0..1 (darker tail as it grows).
    Reverb(double size, double damping);

    void Process(float in, float& left, float& right);
    // One side only (0 left, 1 right): the sides share nothing, so long signals can
    // run them on two threads, each with a reverb of its own.
    float ProcessSide(int side, float in);
    float ProcessMono(float in) { return ProcessSide(0, in); }

  private:
    static constexpr size_t kCombs = 8;
    static constexpr size_t kAllpasses = 4;
    struct Line {
        size_t offset = 0;  // where the line starts in the side's memory
        size_t length = 0;
        size_t pos = 0;
        float store = 0;  // the comb's damping filter
    };
    struct Side {
        std::vector<float> memory;
        std::array<Line, kCombs + kAllpasses> lines;
    };

    std::array<Side, 2> sides_;
    float feedback_;
    float damp_;
};

}  // namespace art::sound
