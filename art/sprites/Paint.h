#pragma once
// What fills a shape: a colour for each point. Gradients take stops in 0..1 along their
// axis or radius and clamp beyond the ends.
#include <functional>
#include <vector>

#include "Geometry.h"

namespace art {

using Paint = std::function<Color(Vec2)>;

struct GradientStop {
    float at;
    Color color;
};

Paint Solid(Color color);
Paint LinearGradient(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
// A top-to-bottom gradient across a rectangle: the usual way light falls on our UI.
Paint VerticalGradient(const Rect& rect, Color top, Color bottom);
Paint RadialGradient(Vec2 centre, float radius, std::vector<GradientStop> stops);

}  // namespace art
