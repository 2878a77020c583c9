#include "sound/MusicLoop.h"

#include <array>
#include <cmath>
#include <thread>
#include <vector>

#include "sound/Biquad.h"
#include "sound/Instruments.h"
#include "sound/Mastering.h"
#include "sound/Reverb.h"

namespace art::sound {

namespace {

constexpr double kBeat = 60.0 / kMusicBpm;
constexpr double kBar = 4 * kBeat;

struct Chord {
    std::array<int, 4> pad;    // voicing around middle C
    std::array<int, 3> bells;  // the same chord an octave up, for the music box
    int root;                  // bass
};

// I - vi - IV - V, voiced so each change moves as little as it can.
constexpr std::array<Chord, 4> kChords = {{
    {{55, 60, 64, 67}, {72, 76, 79}, 48},  // C
    {{57, 60, 64, 69}, {72, 76, 81}, 45},  // Am
    {{57, 60, 65, 69}, {72, 77, 81}, 41},  // F
    {{55, 59, 62, 67}, {71, 74, 79}, 43},  // G
}};

struct Note {
    int bar;
    double beat;
    int midi;
    double beats;
};

// Four phrases: a statement, its answer climbing higher, a brighter middle, and a
// return that settles on the fifth so the loop falls back into its first bar.
constexpr Note kMelody[] = {
    {0, 0, 67, 1},      {0, 1, 72, 1},      {0, 2, 76, 1.5},   {0, 3.5, 74, 0.5}, {1, 0, 72, 1.5},
    {1, 1.5, 69, 1.5},  {1, 3, 76, 1},      {2, 0, 74, 1},     {2, 1, 72, 1},     {2, 2, 69, 1},
    {2, 3, 72, 1},      {3, 0, 71, 2},      {3, 2, 74, 1},     {3, 3, 67, 1},     {4, 0, 67, 1},
    {4, 1, 72, 1},      {4, 2, 76, 1},      {4, 3, 79, 1},     {5, 0, 81, 1.5},   {5, 1.5, 79, 0.5},
    {5, 2, 76, 2},      {6, 0, 77, 1},      {6, 1, 76, 1},     {6, 2, 74, 1},     {6, 3, 72, 1},
    {7, 0, 74, 3},      {8, 0, 76, 0.5},    {8, 0.5, 79, 0.5}, {8, 1, 84, 2},     {8, 3, 83, 1},
    {9, 0, 81, 1.5},    {9, 1.5, 79, 0.5},  {9, 2, 76, 1},     {9, 3, 72, 1},     {10, 0, 77, 1.5},
    {10, 1.5, 81, 0.5}, {10, 2, 79, 1},     {10, 3, 77, 1},    {11, 0, 76, 1},    {11, 1, 74, 1},
    {11, 2, 71, 2},     {12, 0, 67, 1},     {12, 1, 72, 1},    {12, 2, 76, 1.5},  {12, 3.5, 74, 0.5},
    {13, 0, 72, 1.5},   {13, 1.5, 76, 1.5}, {13, 3, 69, 1},    {14, 0, 69, 1},    {14, 1, 72, 1},
    {14, 2, 77, 1},     {14, 3, 76, 1},     {15, 0, 74, 1},
};

double BarStart(int bar) {
    return bar * kBar;
}

// One side's pad over bars [firstBar, endBar).
void RenderPad(Track& track, int side, int firstBar, int endBar) {
    Noise noise(300 + static_cast<uint64_t>(side * kMusicBars + firstBar));
    const double detune[2][2] = {{-7.0, 4.0}, {7.0, -4.0}};
    for (int bar = firstBar; bar < endBar; ++bar) {
        const Chord& chord = kChords[static_cast<size_t>(bar % 4)];
        const bool last = bar == kMusicBars - 1;
        // Each chord swells in over the end of the one before; the very last one lets go
        // early, so the loop takes a breath before it starts again.
        const double start = bar == 0 ? 0.0 : BarStart(bar) - 0.15;
        const double length = last ? 2.6 : kBar + 1.05;
        std::vector<double> freqs;
        for (int note : chord.pad)
            for (double cents : detune[side]) freqs.push_back(NoteHz(note + cents / 100.0));
        PadChord(track, start, length, freqs, 0.058f, 0.9, last ? 1.4 : 1.2, noise);
    }
}

void RenderMelody(Track& track) {
    Noise noise(310);
    for (const Note& n : kMelody) {
        const double start = BarStart(n.bar) + n.beat * kBeat + noise.Range(-0.006, 0.006);
        const double seconds = n.beats * kBeat;
        const auto gain = static_cast<float>(0.5 * noise.Range(0.84, 1.0));
        Pluck(track, std::max(0.0, start), NoteHz(n.midi), gain, 0.3 + 0.3 * seconds, 1.0);
    }
}

void RenderBells(Track& track) {
    Noise noise(320);
    constexpr std::array<int, 8> kPattern = {0, 2, 1, 2, 0, 2, 1, 2};
    for (int bar = 4; bar < kMusicBars; ++bar) {
        const Chord& chord = kChords[static_cast<size_t>(bar % 4)];
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Answers on the off-beats first, the full music box in the middle phrase,
            // then a thinning out towards the loop point.
            const bool offBeat = eighth % 4 == 3;
            bool plays = false;
            if (bar < 8)
                plays = offBeat;
            else if (bar < 12)
                plays = true;
            else if (bar < kMusicBars - 1)
                plays = eighth % 2 == 1;
            else
                plays = eighth == 1 || eighth == 3;
            if (!plays) continue;
            const int midi = chord.bells[static_cast<size_t>(kPattern[static_cast<size_t>(eighth)])];
            const double start = BarStart(bar) + eighth * kBeat / 2 + noise.Range(-0.004, 0.004);
            Chime(track, start, NoteHz(midi), static_cast<float>(0.12 * noise.Range(0.7, 1.0)), 0.55, 0.45);
        }
    }
}

void RenderBass(Track& track) {
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const int root = kChords[static_cast<size_t>(bar % 4)].root;
        const double start = BarStart(bar);
        if (bar == kMusicBars - 1) {
            BassNote(track, start, 1.4, NoteHz(root), 0.24f);
        } else if (bar >= 8 && bar < 15) {
            BassNote(track, start, 2 * kBeat - 0.05, NoteHz(root), 0.24f);
            BassNote(track, start + 2 * kBeat, 2 * kBeat - 0.05, NoteHz(root + 7), 0.18f);
        } else {
            BassNote(track, start, kBar - 0.05, NoteHz(root), 0.24f);
        }
    }
}

// Runs a stateful effect over the loop's last seconds first, then over the whole loop,
// keeping only the second pass: the effect then starts holding the tail of the end,
// exactly as when the loop plays round. Ten seconds outlast every tail here by far.
template <class Step>
void Periodic(size_t frames, Step&& step) {
    const size_t warmUp = std::min(frames, static_cast<size_t>(10 * kSampleRate));
    for (size_t i = frames - warmUp; i < frames; ++i) step(i, false);
    for (size_t i = 0; i < frames; ++i) step(i, true);
}

}  // namespace

std::vector<float> RenderCalmLoop() {
    const size_t frames = static_cast<size_t>(std::llround(kMusicBars * kBar * kSampleRate));
    Track padLeft(frames, true), padRight(frames, true), melody(frames, true), bells(frames, true),
        bass(frames, true);
    {
        // The pads are most of the work: each side in two halves, on threads of their own.
        constexpr int kHalf = kMusicBars / 2;
        Track padLeftEnd(frames, true), padRightEnd(frames, true);
        std::array<std::thread, 5> workers = {
            std::thread([&] { RenderPad(padLeft, 0, 0, kHalf); }),
            std::thread([&] { RenderPad(padRight, 1, 0, kHalf); }),
            std::thread([&] { RenderPad(padLeftEnd, 0, kHalf, kMusicBars); }),
            std::thread([&] { RenderPad(padRightEnd, 1, kHalf, kMusicBars); }),
            std::thread([&] { RenderMelody(melody); })};
        RenderBells(bells);
        RenderBass(bass);
        for (auto& w : workers) w.join();
        padLeft.Mix(padLeftEnd, 1.0f);
        padRight.Mix(padRightEnd, 1.0f);
    }

    std::vector<float> left(frames), right(frames), send(frames);
    {
        Biquad padToneL, padToneR, bassTone;
        padToneL.LowPass(2400, 0.7);
        padToneR.LowPass(2400, 0.7);
        bassTone.LowPass(900, 0.7);
        // A dotted-eighth ping-pong echo on the melody and the bells.
        const auto echo = static_cast<size_t>(std::llround(0.75 * kBeat * kSampleRate));
        std::vector<float> echoL(echo), echoR(echo);
        size_t echoPos = 0;
        Biquad echoTone;
        echoTone.LowPass(2800, 0.7);
        Periodic(frames, [&](size_t i, bool keep) {
            const float pl = padToneL.Process(padLeft[i]), pr = padToneR.Process(padRight[i]);
            const float b = bassTone.Process(bass[i]);
            const float m = melody[i], bl = bells[i];
            const float dl = echoL[echoPos], dr = echoR[echoPos];
            echoL[echoPos] = 0.5f * m + 0.6f * bl + echoTone.Process(dr) * 0.36f;
            echoR[echoPos] = dl;
            if (++echoPos == echo) echoPos = 0;
            if (!keep) return;
            left[i] = pl + b + m + 0.8f * bl + 0.45f * dl;
            right[i] = pr + b + m + 1.1f * bl + 0.45f * dr;
            send[i] = 0.35f * (pl + pr) + 0.3f * m + 0.5f * bl + 0.05f * b + 0.2f * (dl + dr);
        });
    }
    {
        std::vector<float> wet[2] = {std::vector<float>(frames), std::vector<float>(frames)};
        auto side = [&](int s) {
            Reverb reverb(0.84, 0.45);
            Periodic(frames, [&](size_t i, bool keep) {
                const float v = reverb.ProcessSide(s, send[i]);
                if (keep) wet[s][i] = v;
            });
        };
        std::thread rightSide(side, 1);
        side(0);
        rightSide.join();
        const auto& wetL = wet[0];
        const auto& wetR = wet[1];
        constexpr float kWet = 1.1f;
        for (size_t i = 0; i < frames; ++i) left[i] += kWet * wetL[i], right[i] += kWet * wetR[i];
    }

    std::vector<float> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) out[2 * i] = left[i], out[2 * i + 1] = right[i];
    // Drop DC the same periodic way, so the filter does not break the seam.
    for (int c = 0; c < 2; ++c) {
        double x1 = 0, y1 = 0;
        Periodic(frames, [&](size_t i, bool keep) {
            const double x = out[2 * i + c];
            const double y = x - x1 + 0.9993 * y1;
            x1 = x, y1 = y;
            if (keep) out[2 * i + c] = static_cast<float>(y);
        });
    }
    // The loop point sits in the breath after the last chord, where only reverb is left.
    // Easing that down to zero over its last moments, and the first few milliseconds up
    // from zero, means a first start never clicks, and the seam still runs on smoothly.
    const auto fadeOut = static_cast<size_t>(0.35 * kSampleRate),
               fadeIn = static_cast<size_t>(0.015 * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double gain = 1.0;
        if (i < fadeIn) gain = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fadeIn);
        if (const size_t left = frames - 1 - i; left < fadeOut)
            gain *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(left) / fadeOut);
        out[2 * i] = static_cast<float>(out[2 * i] * gain);
        out[2 * i + 1] = static_cast<float>(out[2 * i + 1] * gain);
    }
    Normalize(out, 0.8f);
    return out;
}

}  // namespace art::sound
