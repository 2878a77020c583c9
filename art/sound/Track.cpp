/*
 * Sizes a track's buffer and adds one track into another; both constructors leave at least one
 * frame, so wrapping never divides by zero.
 */
#include "sound/Track.h"

namespace art::sound {

Track::Track(double seconds, bool circular)
    : Track(static_cast<size_t>(seconds > 0 ? seconds * kSampleRate + 0.5 : 1), circular) {}

Track::Track(size_t frames, bool circular) : samples_(frames > 0 ? frames : 1, 0.0f), circular_(circular) {}

void Track::Mix(const Track& other, float gain, int64_t at) {
    for (size_t i = 0; i < other.size(); ++i) Add(at + static_cast<int64_t>(i), other[i] * gain);
}

}  // namespace art::sound
