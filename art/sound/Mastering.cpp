#include "sound/Mastering.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "sound/Reverb.h"

namespace art::sound {

namespace {

// A one-pole high-pass at about 10 Hz: inaudible, but it keeps thumps from leaving
// the speaker cone offset.
void RemoveDc(std::vector<float>& s) {
    constexpr double kPole = 0.9986;
    double x1 = 0, y1 = 0;
    for (float& v : s) {
        const double y = v - x1 + kPole * y1;
        x1 = v;
        y1 = y;
        v = static_cast<float>(y);
    }
}

double Cosine(double x) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

void AddRoom(Track& track, double size, double damping, float wet) {
    Reverb reverb(size, damping);
    // Wet scale: the reverb's own level sits well below its input.
    const float gain = wet * 3.0f;
    for (float& v : track.samples()) v += reverb.ProcessMono(v) * gain;
}

void Normalize(std::vector<float>& samples, float peak) {
    float top = 0;
    for (float v : samples) top = std::max(top, std::abs(v));
    if (top <= 0) return;
    const float scale = peak / top;
    for (float& v : samples) v *= scale;
}

void FinishEffect(Track& track, float peak, double maxSeconds) {
    auto& s = track.samples();
    RemoveDc(s);
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    // The tail ends where it drops 54 dB under the peak for good: below anything a
    // phone speaker shows over the game's music.
    size_t end = s.size();
    while (end > 1 && std::abs(s[end - 1]) < top * 0.002f) --end;
    const size_t fadeOut = static_cast<size_t>(0.03 * kSampleRate);
    size_t length = std::min(s.size(), end + fadeOut);
    size_t fade = fadeOut;
    if (const auto limit = static_cast<size_t>(maxSeconds * kSampleRate); length > limit) {
        // Still ringing at the limit: a long fade sounds like the note being damped.
        length = limit;
        fade = static_cast<size_t>(0.45 * kSampleRate);
    }
    s.resize(std::max<size_t>(length, 2));
    fade = std::min(fade, s.size() - 1);
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(Cosine(static_cast<double>(i) / static_cast<double>(fade)));
    const size_t fadeIn = std::min<size_t>(static_cast<size_t>(0.001 * kSampleRate), s.size() / 2);
    for (size_t i = 0; i < fadeIn; ++i) s[i] *= static_cast<float>(Cosine(static_cast<double>(i) / fadeIn));
    Normalize(s, peak);
}

std::string CheckSound(const std::vector<float>& s, const SoundRules& rules) {
    const auto channels = static_cast<size_t>(std::max(1, rules.channels));
    if (s.empty() || s.size() % channels != 0) return "no whole frames";
    const size_t frames = s.size() / channels;
    const double seconds = static_cast<double>(frames) / kSampleRate;
    if (seconds < rules.minSeconds || seconds > rules.maxSeconds)
        return fmt::format("lasts {:.3f} s, outside {:.2f}..{:.2f} s", seconds, rules.minSeconds,
                           rules.maxSeconds);
    for (size_t c = 0; c < channels; ++c) {
        double sum = 0, steps = 0;
        float peak = 0;
        for (size_t i = 0; i < frames; ++i) {
            const float v = s[i * channels + c];
            if (!std::isfinite(v)) return "holds a sample that is not a number";
            peak = std::max(peak, std::abs(v));
            sum += v;
            if (i > 0) steps += std::abs(v - s[(i - 1) * channels + c]);
        }
        if (peak >= rules.maxPeak) return fmt::format("peaks at {:.3f} (channel {})", peak, c);
        if (const double dc = sum / static_cast<double>(frames); std::abs(dc) > rules.maxDc)
            return fmt::format("has a DC offset of {:.4f} (channel {})", dc, c);
        const float first = s[c], last = s[(frames - 1) * channels + c];
        if (std::abs(first) > rules.maxEdge || std::abs(last) > rules.maxEdge)
            return fmt::format("starts at {:.4f} and ends at {:.4f} (channel {})", first, last, c);
        // Seamless: the jump from the last frame back to the first is no bigger than the
        // signal's usual step.
        const double usual = steps / static_cast<double>(frames - 1);
        if (rules.loops && std::abs(first - last) > std::max(4.0 * usual, 0.002))
            return fmt::format("loop seam jumps {:.4f} (usual step {:.4f}, channel {})",
                               std::abs(first - last), usual, c);
    }
    return {};
}

}  // namespace art::sound
