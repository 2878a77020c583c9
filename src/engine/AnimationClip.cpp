/*
 * Builds keyframe clips and reads their values at a given time. The typed helpers turn their keys
 * into one common form of four floats and hand it to AddCurve, which sorts it by time. Sample and
 * Length both rely on that order.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

namespace engine {

std::array<float, 4> AnimationCurve::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The two returns above leave only times strictly between
    // the first and last key, so next is never begin or end and next - 1 is valid. Of several
    // inner keys at one time, the last becomes a, which makes a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // The later key carries the hold flag. Active curves step even without it, since a value
    // between on and off means nothing.
    if (b.hold || property == AnimatedProperty::Active) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    float w = EaseValue(b.ease, u);
    std::array<float, 4> out;
    // w is not clamped, so an overshooting ease can go past b's value. In DialogClose at 0.1 s, u
    // is 0.5 and InQuad gives 0.25, so the scale is 1 - 0.2 * 0.25 = 0.95.
    for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * w;
    return out;
}

float AnimationClip::Length() const {
    // A set length wins even over later keys; a clip with neither length nor keys has length 0.
    if (length_ > 0) return length_;
    float last = 0;
    for (auto& c : curves_)
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    return last;
}

AnimationClip& AnimationClip::AddCurve(AnimationCurve curve) {
    // Stable, so keys with equal times keep the order they were given in, and with it the
    // direction of a jump.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves_.push_back(std::move(curve));
    return *this;
}

namespace {
template <class Key, class ToValue>
AnimationCurve MakeCurve(std::string path, AnimatedProperty property, const std::vector<Key>& keys,
                         ToValue toValue) {
    AnimationCurve curve{std::move(path), property, {}};
    curve.keys.reserve(keys.size());
    for (const Key& k : keys) curve.keys.push_back({k.time, toValue(k.value), k.ease, false});
    return curve;
}

std::array<float, 4> OfFloat(float v) {
    return {v, 0, 0, 0};
}
std::array<float, 4> OfUniform(float v) {
    return {v, v, v, 0};
}
std::array<float, 4> OfVec2(Vec2 v) {
    return {v.x, v.y, 0, 0};
}
std::array<float, 4> OfVec3(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
std::array<float, 4> OfColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

AnimationClip& AnimationClip::AddLocalPosition(std::string path, const std::vector<Vec3Key>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::LocalPosition, keys, OfVec3));
}

AnimationClip& AnimationClip::AddAnchoredPosition(std::string path, const std::vector<Vec2Key>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::AnchoredPosition, keys, OfVec2));
}

AnimationClip& AnimationClip::AddScale(std::string path, const std::vector<FloatKey>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::Scale, keys, OfUniform));
}

AnimationClip& AnimationClip::AddScaleXYZ(std::string path, const std::vector<Vec3Key>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::Scale, keys, OfVec3));
}

AnimationClip& AnimationClip::AddRotation(std::string path, const std::vector<FloatKey>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::Rotation, keys, OfFloat));
}

AnimationClip& AnimationClip::AddGraphicAlpha(std::string path, const std::vector<FloatKey>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::GraphicAlpha, keys, OfFloat));
}

AnimationClip& AnimationClip::AddCanvasGroupAlpha(std::string path, const std::vector<FloatKey>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::CanvasGroupAlpha, keys, OfFloat));
}

AnimationClip& AnimationClip::AddColor(std::string path, const std::vector<ColorKey>& keys) {
    return AddCurve(MakeCurve(std::move(path), AnimatedProperty::Color, keys, OfColor));
}

AnimationClip& AnimationClip::AddActive(std::string path, const std::vector<BoolKey>& keys) {
    AnimationCurve curve{std::move(path), AnimatedProperty::Active, {}};
    // On and off become 1 and 0, the two sides of the 0.5 threshold the animator tests when it
    // writes the flag.
    for (const BoolKey& k : keys)
        curve.keys.push_back({k.time, {k.value ? 1.0f : 0.0f, 0, 0, 0}, Ease::Linear, true});
    return AddCurve(std::move(curve));
}

AnimationClip AnimationClip::DialogOpen() {
    AnimationClip clip("Open", 0.25f, false);
    clip.AddScale("", {{0, 0.8f}, {0.25f, 1, Ease::OutBack}});
    // The fade ends at 0.18 s, so the dialog is already opaque while its scale settles until 0.25
    // s.
    clip.AddCanvasGroupAlpha("", {{0, 0}, {0.18f, 1, Ease::OutQuad}});
    return clip;
}

AnimationClip AnimationClip::DialogClose() {
    AnimationClip clip("Close", 0.2f, false);
    clip.AddScale("", {{0, 1}, {0.2f, 0.8f, Ease::InQuad}});
    clip.AddCanvasGroupAlpha("", {{0, 1}, {0.2f, 0, Ease::InQuad}});
    return clip;
}

}  // namespace engine
