#pragma once
// The last steps every sound goes through before it is written, and the checks that
// keep a bad one out of the game: no clipping, no DC, no click at either end.
#include <string>
#include <vector>

#include "sound/Track.h"

namespace art::sound {

// Adds a reverb of the given size and damping to the track, wet parts mixed at wet.
void AddRoom(Track& track, double size, double damping, float wet);
// Removes DC, trims the silent tail, fades both ends so they meet zero, and scales the
// peak to peak. The result lasts at most maxSeconds.
void FinishEffect(Track& track, float peak, double maxSeconds = 2.4);
// Scales interleaved samples so the largest magnitude is peak.
void Normalize(std::vector<float>& samples, float peak);

struct SoundRules {
    int channels = 1;
    double minSeconds = 0.05;
    double maxSeconds = 2.5;
    float maxPeak = 0.98f;
    float maxDc = 0.005f;
    // Largest magnitude allowed in the first and the last frame.
    float maxEdge = 0.01f;
    // For loops: the step from the last frame back to the first must look like any
    // other step of the signal.
    bool loops = false;
};

// Empty when the interleaved samples keep the rules, else what is wrong.
std::string CheckSound(const std::vector<float>& interleaved, const SoundRules& rules);

}  // namespace art::sound
