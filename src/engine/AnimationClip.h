#pragma once
// An animation written in code: keyframe curves of properties over time, each aimed
// at the animator's own object ("") or a descendant by path ("Panel/Title").
//
//   AnimationClip pulse("Pulse", 0.6f, true);
//   pulse.AddScale("", {{0, 1}, {0.3f, 1.1f, Ease::OutQuad}, {0.6f, 1, Ease::InQuad}});
//   pulse.AddGraphicAlpha("Glow", {{0, 0}, {0.3f, 1}, {0.6f, 0}});
#include <array>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

enum class AnimatedProperty {
    LocalPosition,     // x, y, z
    AnchoredPosition,  // x, y
    Scale,             // x, y, z of the local scale
    Rotation,          // local z rotation in degrees
    GraphicAlpha,      // alpha of the target's Graphic
    CanvasGroupAlpha,  // alpha of the target's CanvasGroup
    Color,             // r, g, b, a of the target's Graphic
    Active,            // the target's active flag (never the animator's own object)
};

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
    // The shape of the way from the previous key to this one.
    Ease ease = Ease::Linear;
    // Keeps the previous value until this key's time, then jumps.
    bool hold = false;
};

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<Keyframe> keys;  // sorted by time

    // The value at a time; before the first key the first value, after the last the last.
    std::array<float, 4> Sample(float time) const;
};

// Keys for the typed helpers of AnimationClip.
struct FloatKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    Ease ease = Ease::Linear;
};
struct Vec3Key {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::Linear;
};
struct ColorKey {
    float time = 0;
    Color value;
    Ease ease = Ease::Linear;
};
struct BoolKey {
    float time = 0;
    bool value = true;
};

class AnimationClip {
  public:
    std::string name;
    bool loop = false;

    AnimationClip() = default;
    // A length of 0 takes the time of the last key.
    explicit AnimationClip(std::string clipName, float length = 0, bool looping = false)
        : name(std::move(clipName)), loop(looping), length_(length) {}

    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }
    const std::vector<AnimationCurve>& Curves() const { return curves_; }

    // Keys may come in any order. Every helper returns the clip, so they chain.
    AnimationClip& AddCurve(AnimationCurve curve);
    AnimationClip& AddLocalPosition(std::string path, const std::vector<Vec3Key>& keys);
    AnimationClip& AddAnchoredPosition(std::string path, const std::vector<Vec2Key>& keys);
    // The same factor on x, y and z.
    AnimationClip& AddScale(std::string path, const std::vector<FloatKey>& keys);
    AnimationClip& AddScaleXYZ(std::string path, const std::vector<Vec3Key>& keys);
    AnimationClip& AddRotation(std::string path, const std::vector<FloatKey>& keys);
    AnimationClip& AddGraphicAlpha(std::string path, const std::vector<FloatKey>& keys);
    AnimationClip& AddCanvasGroupAlpha(std::string path, const std::vector<FloatKey>& keys);
    AnimationClip& AddColor(std::string path, const std::vector<ColorKey>& keys);
    AnimationClip& AddActive(std::string path, const std::vector<BoolKey>& keys);

    // A dialog popping up: from 0.8 to full size with a slight overshoot while its
    // CanvasGroup fades in, 0.25 s.
    static AnimationClip DialogOpen();
    // The way back: shrinking to 0.8 and fading out, 0.2 s.
    static AnimationClip DialogClose();

  private:
    float length_ = 0;
    std::vector<AnimationCurve> curves_;
};

}  // namespace engine
