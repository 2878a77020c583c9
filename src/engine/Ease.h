#pragma once
// Easing curves: how a tween's progress (0..1 of its time) turns into progress of its
// value. In curves start slow, Out curves end slow, InOut do both. Back overshoots,
// Elastic springs and Bounce drops like a ball; those leave 0..1 on the way.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for t in 0..1 (t outside is clamped). Every curve gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

// The curve's name as written in code ("OutQuad"); for logs and tools.
std::string_view EaseName(Ease ease);

}  // namespace engine
