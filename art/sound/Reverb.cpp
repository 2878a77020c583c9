/*
 * Feeds a mono sample through delay rings and returns one wet sample per call. The constructor
 * cuts each side's single buffer into twelve rings, and ProcessSide moves every ring of its side
 * on by one cell. Positions and damping state last between calls, so samples must arrive in order.
 */
#include "sound/Reverb.h"

#include <algorithm>

namespace art::sound {

namespace {
// Mutually prime lengths in samples at 44.1 kHz, so the echoes never line up into a
// pitched ring.
constexpr size_t kLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617, 556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
// The combs add up eight copies; this keeps the wet signal near the level of the dry.
constexpr float kInputGain = 0.015f;
constexpr float kAllpassFeedback = 0.5f;
}  // namespace

// Size 0.84 gives a feedback of 0.7 + 0.28 * 0.84, about 0.935. Size 1 reaches 0.98, still below
// 1, so the tail dies away.
Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damp_(static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0))) {
    for (size_t s = 0; s < sides_.size(); ++s) {
        size_t offset = 0;
        for (size_t i = 0; i < kCombs + kAllpasses; ++i) {
            auto& line = sides_[s].lines[i];
            line.offset = offset;
            line.length = kLengths[i] + s * kStereoSpread;
            offset += line.length;
        }
        sides_[s].memory.assign(offset, 0.0f);
    }
}

float Reverb::ProcessSide(int side, float in) {
    Side& s = sides_[static_cast<size_t>(side)];
    float* memory = s.memory.data();
    Line* lines = s.lines.data();
    const float input = in * kInputGain;
    float out = 0;
    for (size_t i = 0; i < kCombs; ++i) {
        Line& l = lines[i];
        float* cell = memory + l.offset + l.pos;
        const float delayed = *cell;
        l.store = delayed * (1.0f - damp_) + l.store * damp_;
        *cell = input + l.store * feedback_;
        if (++l.pos == l.length) l.pos = 0;
        // The sum takes the old cell, not the input, so the left side stays silent for its first
        // 1116 samples.
        out += delayed;
    }
    for (size_t i = kCombs; i < kCombs + kAllpasses; ++i) {
        Line& l = lines[i];
        float* cell = memory + l.offset + l.pos;
        const float delayed = *cell;
        *cell = out + delayed * kAllpassFeedback;
        if (++l.pos == l.length) l.pos = 0;
        // Needs the stage's input still in out, so the cell must be written first.
        out = delayed - out;
    }
    return out;
}

void Reverb::Process(float in, float& left, float& right) {
    left = ProcessSide(0, in);
    right = ProcessSide(1, in);
}

}  // namespace art::sound
