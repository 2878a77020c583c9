#pragma once
// Second-order filter after the well-known audio-EQ cookbook formulas. Sweeping sounds
// set new coefficients every few samples; the state carries over, so a sweep is smooth.
#include <cmath>

#include "sound/Track.h"

namespace art::sound {

class Biquad {
  public:
    void LowPass(double freq, double q) { Set(freq, q, Kind::Low); }
    void HighPass(double freq, double q) { Set(freq, q, Kind::High); }
    // Unity gain at the centre frequency.
    void BandPass(double freq, double q) { Set(freq, q, Kind::Band); }

    float Process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }
    void Reset() { z1_ = z2_ = 0; }

  private:
    enum class Kind { Low, High, Band };

    void Set(double freq, double q, Kind kind) {
        const double nyquistSafe = std::fmin(freq, kSampleRate * 0.45);
        const double w = 2.0 * kPi * nyquistSafe / kSampleRate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case Kind::Low:
                b0 = (1.0 - cw) / 2.0, b1 = 1.0 - cw, b2 = (1.0 - cw) / 2.0;
                break;
            case Kind::High:
                b0 = (1.0 + cw) / 2.0, b1 = -(1.0 + cw), b2 = (1.0 + cw) / 2.0;
                break;
            case Kind::Band:
                b0 = alpha, b1 = 0.0, b2 = -alpha;
                break;
        }
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
        a1_ = -2.0 * cw / a0, a2_ = (1.0 - alpha) / a0;
    }

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace art::sound
