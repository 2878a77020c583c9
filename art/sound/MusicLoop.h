#pragma once
// The calm background loop: pads, a plucked melody, music-box bells and a soft bass
// over I-vi-IV-V in C major at 80 bpm. Rendered as one period of an endless signal,
// so its last frame runs straight on into its first.
#include <vector>

namespace art::sound {

constexpr int kMusicBars = 16;
constexpr double kMusicBpm = 80.0;

// Interleaved stereo samples of exactly kMusicBars bars.
std::vector<float> RenderCalmLoop();

}  // namespace art::sound
