/*
 * Builds fills as closures that turn a point into a colour. A gradient reduces the point to a
 * position t along its axis or radius, and Sample looks t up between the stops, which must come in
 * ascending order. Captures are copies, so a Paint can outlive the arguments it was made from.
 */
#include "Paint.h"

#include <utility>

namespace art {

namespace {

Color Sample(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const GradientStop& a = stops[i - 1];
            const GradientStop& b = stops[i];
            float span = b.at - a.at;
            return Mix(a.color, b.color, span > 0 ? (t - a.at) / span : 1);
        }
    }
    return stops.back().color;
}

}  // namespace

Paint Solid(Color color) {
    return [=](Vec2) { return color; };
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Vec2 axis = to - from;
    float len2 = Dot(axis, axis);
    return [=, stops = std::move(stops)](Vec2 p) {
        // Projects p onto the axis: from y 10 to y 30, a point at 15 gives 5 * 20 / 400 = 0.25.
        // Equal ends give 0, the first stop.
        float t = len2 > 0 ? Dot(p - from, axis) / len2 : 0;
        return Sample(stops, t);
    };
}

Paint VerticalGradient(const Rect& rect, Color top, Color bottom) {
    return LinearGradient({0, rect.y0}, {0, rect.y1}, {{0, top}, {1, bottom}});
}

Paint RadialGradient(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    return [=, stops = std::move(stops)](Vec2 p) { return Sample(stops, (p - centre).Length() / radius); };
}

}  // namespace art
