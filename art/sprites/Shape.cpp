/*
 * Builds every shape as a closure over its parameters, paired with a box that fills can trust to
 * contain it. Combinations wrap the distance functions of their operands, so one Distance call
 * runs down through the whole tree beneath it. Operands are captured by value: a result may
 * outlive them, and nothing changes after construction. The sign does the work throughout, with
 * min joining shapes, max intersecting them, negation turning one inside out, and a subtracted
 * constant moving the edge outward.
 */
#include "Shape.h"

#include <limits>

namespace art {

namespace {

Rect Inflated(const Rect& r, float d) {
    return r.Inset(-d);
}

Rect PointsBounds(const std::vector<Vec2>& points) {
    // Starts inside out so that the first point sets all four sides. lowest() is needed for the
    // maxima because min() is the smallest positive float. An empty list returns the inverted box.
    Rect r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : points) r = r.United({p.x, p.y, p.x, p.y});
    return r;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    // h is the nearest point's position along the segment, clamped to its ends. From (0, 0) to
    // (10, 0), the point (13, 4) gives 1.3, clamped to 1, and a distance of 5. A segment of no
    // length is treated as the point a.
    float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
    return (pa - ba * h).Length();
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return (p - centre).Length() - radius; },
                 Rect::Centered(centre, 2 * radius, 2 * radius));
}

Shape Ellipse(Vec2 centre, float rx, float ry) {
    // A first-order distance: exact on the axes and close enough elsewhere for one-pixel
    // edge smoothing, which is all it is used for.
    return Shape(
        [=](Vec2 p) {
            Vec2 q = p - centre;
            float k0 = Vec2{q.x / rx, q.y / ry}.Length();
            float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.Length();
            // At the centre k0 and k1 are both zero and the formula below would divide zero by
            // zero; the nearest edge is the shorter radius away.
            if (k1 <= 0) return -std::min(rx, ry);
            return k0 * (k0 - 1) / k1;
        },
        Rect::Centered(centre, 2 * rx, 2 * ry));
}

Shape RoundRect(const Rect& rect, float radius) {
    Vec2 c = rect.Center();
    Vec2 half{rect.Width() / 2, rect.Height() / 2};
    // A radius beyond half the shorter side would make the corners overlap: 15 on a 40 by 20
    // rectangle becomes 10, which gives full round ends.
    radius = std::min({radius, half.x, half.y});
    return Shape(
        [=](Vec2 p) {
            // Symmetry folds the point into one quadrant, measured from the centre of that
            // quadrant's corner circle. With half sizes 50 and radius 10, the rectangle's centre
            // gives q = (-40, -40) and a distance of -50, while the square corner gives q = (10,
            // 10) and about +4.1, outside the rounding.
            Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        rect);
}

Shape Capsule(Vec2 a, Vec2 b, float thickness) {
    float r = thickness / 2;
    return Shape([=](Vec2 p) { return SegmentDistance(p, a, b) - r; }, Inflated(PointsBounds({a, b}), r));
}

Shape Polyline(const std::vector<Vec2>& points, float thickness) {
    float r = thickness / 2;
    return Shape(
        [=](Vec2 p) {
            float d = std::numeric_limits<float>::max();
            // Writing i + 1 on the left avoids size() - 1, which would wrap round for an empty
            // list. Fewer than two points leave d at its maximum, so nothing is inside.
            for (size_t i = 0; i + 1 < points.size(); ++i)
                d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
            return d - r;
        },
        Inflated(PointsBounds(points), r));
}

Shape Polygon(std::vector<Vec2> points) {
    // Must be taken before the closure below moves the points away.
    Rect bounds = PointsBounds(points);
    return Shape(
        [pts = std::move(points)](Vec2 p) {
            // Distance to the nearest edge, signed by the even-odd crossing rule.
            size_t n = pts.size();
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i by one and starts at the last point, so the first edge closes the
            // polygon.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                Vec2 a = pts[j], b = pts[i];
                best = std::min(best, SegmentDistance(p, a, b));
                // Counts the edges crossed by a ray going right from p. The strict comparison on
                // both ends counts a vertex at the ray's height once, and lets the division run
                // only when a.y and b.y differ.
                if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                    inside = !inside;
            }
            return inside ? -best : best;
        },
        bounds);
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rounding,
           float rotationDegrees) {
    // Rounding shrinks the star and then grows it back, so the tips end where they were
    // asked to, only softer.
    std::vector<Vec2> pts;
    float outer = outerRadius - rounding * 1.6f, inner = innerRadius - rounding * 0.6f;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates tip and valley: five points give a step of 36 degrees.
        float angle = -90.0f + rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, angle));
    }
    Shape star = Polygon(std::move(pts));
    return rounding > 0 ? Offset(star, rounding) : star;
}

Shape Arc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees) {
    float half = thickness / 2;
    float from = fromDegrees * kDegToRad, to = toDegrees * kDegToRad;
    // Angles are ordered, not wrapped: 350 to 10 becomes the 340-degree arc from 10 to 350. The
    // short arc across zero is 350 to 370.
    if (to < from) std::swap(from, to);
    float span = to - from;
    float mid = (from + to) / 2;
    Vec2 axis{std::cos(mid), std::sin(mid)};
    float halfSpan = span / 2;
    // The box is that of the full ring however short the arc is, which matters to code that places
    // gradients by Bounds().
    return Shape(
        [=](Vec2 p) {
            Vec2 q = p - centre;
            float band = std::abs(q.Length() - radius) - half;
            if (span >= 2 * kPi) return band;
            // Angular wedge about the arc's middle direction: a cone of half-angle halfSpan.
            Vec2 local{Dot(q, axis), Cross(axis, q)};
            local.y = std::abs(local.y);
            Vec2 edge{std::cos(halfSpan), std::sin(halfSpan)};
            // Signed distance to the cone's edge line: positive past the end of the arc.
            float wedge = Cross(edge, local);
            return std::max(band, wedge);
        },
        Rect::Centered(centre, 2 * (radius + half), 2 * (radius + half)));
}

Shape RoundArc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees) {
    return Union({Arc(centre, radius, thickness, fromDegrees, toDegrees),
                  Circle(OnCircle(centre, radius, fromDegrees), thickness / 2),
                  Circle(OnCircle(centre, radius, toDegrees), thickness / 2)});
}

Shape HalfPlane(Vec2 point, Vec2 inward) {
    Vec2 n = Normalized(inward);
    // The normal has unit length so that the result is in pixels. The unlimited bounds let
    // Intersect fall back on the other shape's box.
    return Shape([=](Vec2 p) { return -Dot(p - point, n); }, Rect::Everything());
}

Shape Chevron(Vec2 centre, float size, float thickness, float directionDegrees) {
    float d = directionDegrees * kDegToRad;
    Vec2 forward{std::cos(d), std::sin(d)};
    Vec2 side{-forward.y, forward.x};
    float half = size / 2;
    // The tip lies a quarter of size ahead of the centre and the arms a quarter behind: size 40
    // spans 20 deep by 40 wide, before the stroke's thickness.
    Vec2 tip = centre + forward * (half / 2);
    Vec2 a = centre - forward * (half / 2) + side * half;
    Vec2 b = centre - forward * (half / 2) - side * half;
    return Polyline({a, tip, b}, thickness);
}

Shape ArrowHead(Vec2 tip, float length, float width, float directionDegrees) {
    float d = directionDegrees * kDegToRad;
    Vec2 forward{std::cos(d), std::sin(d)};
    Vec2 side{-forward.y, forward.x};
    Vec2 back = tip - forward * length;
    return Polygon({tip, back + side * (width / 2), back - side * (width / 2)});
}

Shape Union(const Shape& a, const Shape& b) {
    return Shape([=](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
                 a.Bounds().United(b.Bounds()));
}

Shape Union(const std::vector<Shape>& shapes) {
    // Starting from the first shape's box keeps an unrelated default rectangle out of the union.
    Rect bounds = shapes.empty() ? Rect{} : shapes.front().Bounds();
    for (const Shape& s : shapes) bounds = bounds.United(s.Bounds());
    return Shape(
        [=](Vec2 p) {
            float d = std::numeric_limits<float>::max();
            for (const Shape& s : shapes) d = std::min(d, s.Distance(p));
            return d;
        },
        bounds);
}

Shape SmoothUnion(const Shape& a, const Shape& b, float k) {
    return Shape(
        [=](Vec2 p) {
            float da = a.Distance(p), db = b.Distance(p);
            // k must not be zero. Where the distances differ by k or more, h is 0 or 1 and this is
            // a plain union; where they are equal, h is 0.5 and the edge moves out by k / 4, well
            // within the box inflated by k.
            float h = Clamp01(0.5f + 0.5f * (db - da) / k);
            return Lerp(db, da, h) - k * h * (1 - h);
        },
        Inflated(a.Bounds().United(b.Bounds()), k));
}

Shape Intersect(const Shape& a, const Shape& b) {
    return Shape([=](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
                 a.Bounds().Intersected(b.Bounds()));
}

Shape Subtract(const Shape& a, const Shape& b) {
    return Shape([=](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, a.Bounds());
}

Shape Offset(const Shape& a, float amount) {
    // Only growth changes the box. A shrunken shape reports its old, larger bounds, so callers
    // that measure it see the size before shrinking.
    return Shape([=](Vec2 p) { return a.Distance(p) - amount; },
                 Inflated(a.Bounds(), std::max(amount, 0.0f)));
}

Shape Outline(const Shape& a, float thickness) {
    float half = thickness / 2;
    return Shape([=](Vec2 p) { return std::abs(a.Distance(p)) - half; }, Inflated(a.Bounds(), half));
}

Shape Translate(const Shape& a, Vec2 by) {
    return Shape([=](Vec2 p) { return a.Distance(p - by); }, a.Bounds().Moved(by));
}

Shape Rotate(const Shape& a, Vec2 pivot, float degrees) {
    float r = degrees * kDegToRad;
    const Rect& b = a.Bounds();
    std::vector<Vec2> corners;
    for (Vec2 c : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
        corners.push_back(pivot + Rotated(c - pivot, r));
    }
    // The sample point is turned back by -r instead of turning the shape. The box encloses the
    // turned corners of the old box, so it can be loose: a circle 10 wide turned by 45 degrees
    // reports about 14.
    return Shape([=](Vec2 p) { return a.Distance(pivot + Rotated(p - pivot, -r)); }, PointsBounds(corners));
}

}  // namespace art
