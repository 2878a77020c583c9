#pragma once
// A mono signal being built up from many voices. A circular track wraps every write
// around its end, so a music loop's last notes ring on into its first bar and the loop
// joins without a seam.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art::sound {

constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

class Track {
  public:
    explicit Track(double seconds, bool circular = false);
    Track(size_t frames, bool circular);

    size_t size() const { return samples_.size(); }
    bool circular() const { return circular_; }
    double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

    // Adds to one frame; outside a plain track nothing happens, a circular one wraps.
    void Add(int64_t frame, float value) {
        const auto n = static_cast<int64_t>(samples_.size());
        if (circular_) {
            // Writes run past the end by a few seconds at most; a division per sample
            // would cost more than the voice itself.
            if (frame >= n) frame -= n;
            if (frame < 0) frame += n;
            if (frame < 0 || frame >= n) frame = ((frame % n) + n) % n;
        } else if (frame < 0 || frame >= n) {
            return;
        }
        samples_[static_cast<size_t>(frame)] += value;
    }
    // How many frames from first on can still be heard: voices stop rendering there.
    int64_t Room(int64_t first) const {
        const auto n = static_cast<int64_t>(samples_.size());
        return circular_ ? n : std::max<int64_t>(0, n - first);
    }
    // Hands the frames [first, first + frames) to fn(out, count) as contiguous pieces,
    // wrapped round the end of a circular track, so voices can write with a bare
    // pointer. A plain track takes the part that fits; voices start at 0 or later.
    template <class Fn>
    void ForSpans(int64_t first, int64_t frames, Fn&& fn) {
        const auto n = static_cast<int64_t>(samples_.size());
        if (!circular_) {
            const int64_t from = std::max<int64_t>(first, 0), to = std::min(first + frames, n);
            if (from < to) fn(samples_.data() + from, to - from);
            return;
        }
        int64_t at = ((first % n) + n) % n;
        while (frames > 0) {
            const int64_t count = std::min(frames, n - at);
            fn(samples_.data() + at, count);
            frames -= count;
            at = 0;
        }
    }
    // Adds another track scaled by gain, starting at a frame of this one.
    void Mix(const Track& other, float gain, int64_t at = 0);

    float operator[](size_t i) const { return samples_[i]; }
    float& operator[](size_t i) { return samples_[i]; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

  private:
    std::vector<float> samples_;
    bool circular_;
};

// Frame index of a time in seconds.
inline int64_t FrameAt(double seconds) {
    return static_cast<int64_t>(seconds * kSampleRate + 0.5);
}

}  // namespace art::sound
