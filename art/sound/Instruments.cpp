/*
 * Synthesizes notes and noises sample by sample and adds them into a track, leaving what is
 * already there in place. Struck voices are stacks of decaying sines from Partial, thumps and pops
 * go through Glide, and swishes and clicks filter random samples with Biquad. The decay arguments
 * are time constants in seconds, not note lengths: the level drops to about 37% after each one.
 * Voices that take a Noise advance the caller's generator, so a change in how much one draws
 * shifts the random values the next one gets.
 */
#include "sound/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sound/Biquad.h"

namespace art::sound {

namespace {

// Voices stop once they fall below -80 dB of full scale: under the last bit of a
// 16-bit file, so the cut is never heard.
constexpr double kSilence = 1e-4;

// An S-shaped rise from 0 to 1 with no corner at either end: attacks and releases
// built from it never click.
double SmoothRise(double x) {
    // The clamp lets callers pass positions outside the ramp: anything past 1 stays at full level.
    // Inside it, 0.25 gives about 0.156 and 0.5 gives 0.5.
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// A sine read off a rotating phasor: a few multiplies a sample instead of a sin() call.
class Phasor {
  public:
    explicit Phasor(double freq, double phase = 0.0)
        : re_(std::cos(phase)), im_(std::sin(phase)), cr_(std::cos(Step(freq))), ci_(std::sin(Step(freq))) {}
    double Sin() const { return im_; }
    double Cos() const { return re_; }
    void Advance() {
        // The new real part waits in a local because the imaginary part still needs the old one;
        // writing re_ first would distort the rotation.
        const double re = re_ * cr_ - im_ * ci_;
        im_ = re_ * ci_ + im_ * cr_;
        re_ = re;
        // Rounding would slowly grow or shrink the phasor; pull it back to length one.
        if (++count_ == 4096) {
            count_ = 0;
            const double mag = std::sqrt(re_ * re_ + im_ * im_);
            re_ /= mag, im_ /= mag;
        }
    }

  private:
    static double Step(double freq) { return 2.0 * kPi * freq / kSampleRate; }
    double re_, im_, cr_, ci_;
    int count_ = 0;
};

// One sine partial with a soft attack and an exponential decay. The hottest loop of
// the generator: plain arithmetic on locals, so it stays quick even unoptimized.
void Partial(Track& track, double start, double freq, double gain, double attack, double decay) {
    // Silent partials and those too near half the sample rate, which would fold back as false
    // tones, are dropped here. Callers can therefore multiply a high note by large ratios without
    // checking the result. The gain test also keeps the logarithm below positive.
    if (gain <= kSilence || freq <= 0 || freq >= kSampleRate * 0.45 || decay <= 0) return;
    const int64_t first = FrameAt(start);
    const int64_t attackFrames = std::max<int64_t>(1, FrameAt(attack));
    // Solving gain * exp(-t / decay) = kSilence for t gives the length. A gain of 1 with a decay
    // of 0.5 s runs about 4.6 s, unless the track's remaining room is shorter.
    const int64_t frames =
        std::min(track.Room(first),
                 attackFrames + static_cast<int64_t>(decay * kSampleRate * std::log(gain / kSilence)));
    const double fall = std::exp(-1.0 / (decay * kSampleRate));
    const double w = 2.0 * kPi * freq / kSampleRate;
    const double cr = std::cos(w), ci = std::sin(w);
    // Starting the phasor at angle zero makes the first sample zero, and level carries the decay
    // separately from the attack shape.
    double re = 1.0, im = 0.0, level = gain;
    // The frame counter lives outside the lambda, as do the phasor and level, so envelope and
    // phase run on unbroken from one piece to the next.
    int64_t i = 0;
    track.ForSpans(first, frames, [&](float* out, int64_t count) {
        for (int64_t k = 0; k < count; ++k, ++i) {
            double shape = 1.0;
            if (i < attackFrames) {
                const double x = static_cast<double>(i) / static_cast<double>(attackFrames);
                shape = x * x * (3.0 - 2.0 * x);
            }
            out[k] += static_cast<float>(im * level * shape);
            const double nre = re * cr - im * ci;
            im = re * ci + im * cr;
            re = nre;
            level *= fall;
        }
        // Rounding slowly changes the phasor's length; pull it back once a piece.
        const double mag = std::sqrt(re * re + im * im);
        re /= mag, im /= mag;
    });
}

// A sine whose pitch glides exponentially from f0 towards f1 with time constant glide.
void Glide(Track& track, double start, double f0, double f1, double glide, double gain, double attack,
           double decay) {
    // There is no early return as in Partial, so gain, decay and glide must all be above zero for
    // the logarithm and divisions to make sense.
    const int64_t first = FrameAt(start);
    const int64_t attackFrames = std::max<int64_t>(1, FrameAt(attack));
    const int64_t frames =
        std::min(track.Room(first),
                 attackFrames + static_cast<int64_t>(decay * kSampleRate * std::log(gain / kSilence)));
    const double fall = std::exp(-1.0 / (decay * kSampleRate));
    double phase = 0.0, level = gain;
    for (int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double shape = i < attackFrames ? SmoothRise(static_cast<double>(i) / attackFrames) : 1.0;
        track.Add(first + i, static_cast<float>(std::sin(phase) * level * shape));
        // The phase is summed from each frame's own frequency. Computing it as frequency times
        // elapsed time would bend the pitch wrongly while the frequency moves. Gliding from 150 to
        // 72 Hz with a glide of 0.03 s, the pitch is near 101 Hz after 30 ms.
        phase += 2.0 * kPi * (f1 + (f0 - f1) * std::exp(-t / glide)) / kSampleRate;
        level *= fall;
    }
}

// One cycle of a soft saw: twelve harmonics rolled off faster than a real saw's 1/n,
// which reads as warm rather than buzzy.
const std::vector<float>& PadTable() {
    // The table is built on the first call only; later calls share it, and the returned reference
    // stays valid.
    static const std::vector<float> table = [] {
        constexpr int kSize = 4096;
        std::vector<float> t(kSize + 1);
        double peak = 0;
        std::vector<double> raw(kSize);
        for (int i = 0; i < kSize; ++i) {
            double v = 0;
            for (int n = 1; n <= 12; ++n)
                v += std::exp(-(n - 1) / 3.2) / n * std::sin(2.0 * kPi * n * i / kSize);
            raw[i] = v;
            peak = std::max(peak, std::abs(v));
        }
        for (int i = 0; i < kSize; ++i) t[i] = static_cast<float>(raw[i] / peak);
        // The extra last entry repeats the first, so interpolating from index 4095 can read index
        // 4096 without a wrap test.
        t[kSize] = t[0];
        return t;
    }();
    return table;
}

}  // namespace

// Twelve notes double the frequency: 81 gives 880 Hz and 72 about 523 Hz. Fractions give pitches
// between the keys.
double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Brightness scales only the four stretched partials, so it changes the shimmer and leaves the
// pitch partials alone. Higher modes die sooner: with a decay of 1 s the top one has a time
// constant of 0.05 s. The twin of a 440 Hz note sits near 440.75 Hz, which beats about once every
// 1.3 s.
void Chime(Track& track, double start, double freq, float gain, double decay, double brightness) {
    struct Mode {
        double ratio, gain, decay;
    };
    // Partials 1-3 give the pitch; the stretched ones above give the glassy shimmer.
    static constexpr std::array<Mode, 7> kModes = {{{1.0, 1.0, 1.0},
                                                    {2.0, 0.42, 0.55},
                                                    {3.0, 0.16, 0.38},
                                                    {4.07, 0.12, 0.25},
                                                    {5.19, 0.07, 0.17},
                                                    {6.81, 0.05, 0.11},
                                                    {9.3, 0.03, 0.05}}};
    for (size_t i = 0; i < kModes.size(); ++i) {
        const auto& m = kModes[i];
        const double g = gain * m.gain * (i >= 3 ? brightness : 1.0);
        Partial(track, start, freq * m.ratio, g, 0.0015, decay * m.decay);
    }
    // A faint twin a hair sharp beats slowly against the fundamental, as real bells do.
    Partial(track, start, freq * 1.0017, gain * 0.22, 0.003, decay * 0.9);
}

void Pluck(Track& track, double start, double freq, float gain, double decay, double brightness) {
    constexpr double kStiffness = 0.00012;
    for (int n = 1; n <= 8; ++n) {
        // String stiffness pushes upper partials slightly sharp: the eighth lies at about 8.03
        // times the fundamental instead of 8.
        const double ratio = n * std::sqrt(1.0 + kStiffness * n * n);
        // Each higher partial is weaker, and a lower brightness steepens the drop. The floor of
        // 0.1 keeps a brightness of zero from dividing by zero.
        const double g = gain * std::pow(n, -1.4) * std::exp(-(n - 1) * 0.45 / std::max(0.1, brightness));
        Partial(track, start, freq * ratio, g, 0.002, decay / (1.0 + 0.55 * (n - 1)));
    }
}

void ElectricPiano(Track& track, double start, double freq, float gain, double decay) {
    const int64_t first = FrameAt(start);
    const int64_t attackFrames = FrameAt(0.003);
    const int64_t frames =
        std::min(track.Room(first), static_cast<int64_t>(decay * kSampleRate * std::log(gain / kSilence)));
    const double w = 2.0 * kPi * freq / kSampleRate;
    const double fall = std::exp(-1.0 / (decay * kSampleRate));
    const double biteFall = std::exp(-1.0 / (0.22 * kSampleRate));
    // The modulation index starts at 1.42 and sinks towards 0.12 with its own 0.22 s time
    // constant, whatever the note's decay. The tone thus mellows to nearly a pure sine while it
    // still rings. Carrier and modulator share one frequency, which keeps the overtones harmonic.
    double level = gain, bite = 1.3;
    for (int64_t i = 0; i < frames; ++i) {
        const double index = bite + 0.12;
        bite *= biteFall;
        const double shape = i < attackFrames ? SmoothRise(static_cast<double>(i) / attackFrames) : 1.0;
        const double carrier = w * static_cast<double>(i);
        track.Add(first + i,
                  static_cast<float>(std::sin(carrier + index * std::sin(carrier)) * level * shape));
        level *= fall;
    }
    // The small metallic tine at the start of each key.
    Partial(track, start, freq * 7.0, gain * 0.05, 0.001, 0.03);
}

void PadChord(Track& track, double start, double length, std::span<const double> freqs, float gain,
              double attack, double release, Noise& noise) {
    struct Voice {
        double pos, step;
        Phasor swell;
        double level = 1.0;
    };
    const auto& table = PadTable();
    const double size = static_cast<double>(table.size() - 1);
    std::vector<Voice> voices;
    // Each voice gets a random swell rate of 0.17 to 0.29 Hz and a random starting phase, so the
    // notes do not pulse together. The factor 16 makes up for the phasor advancing only once every
    // 16 frames.
    for (double f : freqs)
        voices.push_back({0.0, f / kSampleRate * size,
                          Phasor(16.0 * noise.Range(0.17, 0.29), noise.Range(0.0, 2.0 * kPi))});
    const int64_t first = FrameAt(start);
    const int64_t frames = FrameAt(length);
    const int64_t attackFrames = std::max<int64_t>(1, FrameAt(attack));
    const int64_t releaseFrames = std::max<int64_t>(1, FrameAt(release));
    const float* wave = table.data();
    Voice* voice = voices.data();
    const size_t count = voices.size();
    int64_t i = 0;
    track.ForSpans(first, frames, [&](float* out, int64_t pieceFrames) {
        for (int64_t k = 0; k < pieceFrames; ++k, ++i) {
            double shape = 1.0;
            if (i < attackFrames) shape = SmoothRise(static_cast<double>(i) / attackFrames);
            // The release is measured back from the end and multiplied into the attack, so when
            // the two overlap in a short chord the level stays below full but never jumps.
            if (const int64_t left = frames - i; left < releaseFrames)
                shape *= SmoothRise(static_cast<double>(left) / releaseFrames);
            // The swells move so slowly that reading them every 16 frames is exact enough.
            const bool control = (i & 15) == 0;
            double sum = 0.0;
            for (size_t n = 0; n < count; ++n) {
                Voice& v = voice[n];
                if (control) {
                    v.level = 1.0 + 0.12 * v.swell.Sin();
                    v.swell.Advance();
                }
                const auto index = static_cast<size_t>(v.pos);
                const double frac = v.pos - static_cast<double>(index);
                sum += (wave[index] + (wave[index + 1] - wave[index]) * frac) * v.level;
                v.pos += v.step;
                // A single subtraction is enough to wrap as long as the step is shorter than the
                // table, which holds for frequencies below the sample rate. It keeps the position
                // under size, so index + 1 reaches the repeated entry at most.
                if (v.pos >= size) v.pos -= size;
            }
            out[k] += static_cast<float>(sum * gain * shape);
        }
    });
}

void BassNote(Track& track, double start, double length, double freq, float gain) {
    const int64_t first = FrameAt(start);
    const int64_t frames = FrameAt(length);
    const int64_t attackFrames = FrameAt(0.012);
    const int64_t releaseFrames = FrameAt(0.25);
    const double fall = std::exp(-1.0 / (0.8 * kSampleRate));
    // The level starts at 0.55 + 0.45 = 1 and settles towards 0.55 instead of zero. The note
    // therefore sustains for its length, and the release brings it to silence.
    double body = 0.45;
    Phasor osc(freq);
    for (int64_t i = 0; i < frames; ++i) {
        double shape = 0.55 + body;
        body *= fall;
        if (i < attackFrames) shape *= SmoothRise(static_cast<double>(i) / attackFrames);
        if (const int64_t left = frames - i; left < releaseFrames)
            shape *= SmoothRise(static_cast<double>(left) / releaseFrames);
        // The second and third harmonics from the fundamental's own sine and cosine.
        const double s = osc.Sin(), c = osc.Cos();
        // Double-angle and triple-angle identities derive both harmonics from one oscillator, so
        // they stay locked in phase with it.
        const double v = s + 0.22 * (2.0 * s * c) + 0.07 * (3.0 * s - 4.0 * s * s * s);
        track.Add(first + i, static_cast<float>(v * gain * shape));
        osc.Advance();
    }
}

void WoodTock(Track& track, Noise& noise, double start, double freq, float gain, double body) {
    // The free modes of a small wooden bar.
    Partial(track, start, freq, gain * 1.0, 0.0006, 0.055);
    Partial(track, start, freq * 2.76, gain * 0.45, 0.0005, 0.028);
    Partial(track, start, freq * 5.40, gain * 0.2, 0.0004, 0.014);
    Partial(track, start, freq * 8.93, gain * 0.07, 0.0003, 0.008);
    // The body argument scales only this thump, not the bar or the click. For a 560 Hz tock it
    // glides from about 202 to 134 Hz.
    Thump(track, start, freq * 0.36, freq * 0.24, 0.045, static_cast<float>(gain * 0.6 * body));
    NoiseBurst(track, noise, start, 0.004, 3400, 1.1, gain * 0.35f);
}

// The pitch bends with a fixed 30 ms time constant, so a short decay can fade before the glide
// arrives. From 760 to 540 Hz with a decay of 0.014 s, the pitch is still near 678 Hz when the
// level has fallen to 37%.
void Thump(Track& track, double start, double f0, double f1, double decay, float gain) {
    Glide(track, start, f0, f1, 0.03, gain, 0.002, decay);
}

void Pop(Track& track, double start, double f0, double f1, double decay, float gain) {
    Glide(track, start, f0, f1, 0.012, gain, 0.001, decay);
}

void CoinTink(Track& track, double start, double freq, float gain, double decay) {
    // Each row holds a frequency ratio, a gain and a decay factor, the last two relative to the
    // caller's values.
    static constexpr std::array<std::array<double, 3>, 5> kModes = {
        {{1.0, 1.0, 1.0}, {1.504, 0.7, 0.8}, {2.27, 0.45, 0.6}, {2.98, 0.3, 0.5}, {3.76, 0.15, 0.4}}};
    for (const auto& m : kModes) Partial(track, start, freq * m[0], gain * m[1], 0.0004, decay * m[2]);
}

void Glint(Track& track, double start, double freq, float gain, double decay) {
    Partial(track, start, freq, gain, 0.001, decay);
    Partial(track, start, freq * 2.0, gain * 0.25, 0.001, decay * 0.5);
}

void Sparkles(Track& track, Noise& noise, double start, double span, int count, double lowHz, double highHz,
              float gain) {
    std::vector<double> times(static_cast<size_t>(std::max(0, count)));
    // Times are drawn first and sorted, so the later random draws are handed out in playing order.
    // A negative count gives an empty list and no glints.
    for (auto& t : times) t = noise.Uniform();
    std::sort(times.begin(), times.end());
    for (double t : times) {
        // The pitch climbs by equal ratios: halfway between 2800 and 7000 Hz is about 4427 Hz. The
        // 12% scatter can carry a glint slightly outside the given range, and lowHz must be above
        // zero.
        const double freq = lowHz * std::pow(highHz / lowHz, t) * noise.Range(0.88, 1.12);
        Glint(track, start + t * span, freq, static_cast<float>(gain * noise.Range(0.35, 1.0)),
              noise.Range(0.03, 0.09));
    }
}

void NoiseSweep(Track& track, Noise& noise, double start, double length, double f0, double f1, double q,
                float gain, double peakAt) {
    const int64_t first = FrameAt(start);
    // At least two frames keep the division by frames - 1 below valid, and the clamp on peakAt
    // does the same for the rise and fall.
    const int64_t frames = std::max<int64_t>(2, FrameAt(length));
    peakAt = std::clamp(peakAt, 0.02, 0.98);
    Biquad band, soften;
    for (int64_t i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(frames - 1);
        // Coefficients are refreshed every 16 frames to save work, while the filter state carries
        // on. The centre moves by equal ratios, so from 420 to 2300 Hz it passes about 983 Hz
        // halfway. The low-pass follows at 2.5 times the centre and trims hiss above the band.
        if ((i & 15) == 0) {
            const double centre = f0 * std::pow(f1 / f0, x);
            band.BandPass(centre, q);
            soften.LowPass(centre * 2.5, 0.707);
        }
        const double shape = x < peakAt ? SmoothRise(x / peakAt) : SmoothRise((1.0 - x) / (1.0 - peakAt));
        track.Add(first + i, static_cast<float>(soften.Process(band.Process(noise.Sample())) * gain * shape));
    }
}

void NoiseBurst(Track& track, Noise& noise, double start, double decay, double centre, double q, float gain) {
    const int64_t first = FrameAt(start);
    // The length depends on decay alone, about 9.2 time constants whatever the gain, so a decay of
    // 0.004 s runs 37 ms if the track has room. Changing the gain thus leaves the number of random
    // samples drawn the same.
    const int64_t frames = std::min(track.Room(first), FrameAt(decay * std::log(1.0 / kSilence)));
    const int64_t attackFrames = std::max<int64_t>(1, FrameAt(0.0005));
    const double fall = std::exp(-1.0 / (decay * kSampleRate));
    Biquad band;
    band.BandPass(centre, q);
    double level = gain;
    for (int64_t i = 0; i < frames; ++i) {
        const double shape = i < attackFrames ? SmoothRise(static_cast<double>(i) / attackFrames) : 1.0;
        track.Add(first + i, static_cast<float>(band.Process(noise.Sample()) * level * shape));
        level *= fall;
    }
}

}  // namespace art::sound
