#pragma once
// Signed-distance shapes: a function giving, for any point, its distance in pixels to the
// shape's edge (negative inside), plus a conservative bounding box so fills only visit the
// pixels a shape can touch. Distances stay close to Euclidean, which is what lets the
// rasteriser anti-alias every edge analytically at one pixel.
#include <functional>
#include <utility>
#include <vector>

#include "Geometry.h"

namespace art {

class Shape {
  public:
    using Function = std::function<float(Vec2)>;

    Shape(Function distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float Distance(Vec2 p) const { return distance_(p); }
    const Rect& Bounds() const { return bounds_; }

  private:
    Function distance_;
    Rect bounds_;
};

// Primitives.
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry);
Shape RoundRect(const Rect& rect, float radius);
// A line segment with round caps and the given total thickness.
Shape Capsule(Vec2 a, Vec2 b, float thickness);
// A polyline of capsules, with round joins.
Shape Polyline(const std::vector<Vec2>& points, float thickness);
// Any simple polygon, convex or not, points in either winding.
Shape Polygon(std::vector<Vec2> points);
// An n-pointed star; rounding > 0 softens its tips and valleys without growing it.
Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rounding = 0,
           float rotationDegrees = 0);
// A circle's band between two angles (degrees, 0 = right, clockwise on screen), flat ends.
Shape Arc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees);
// The same band with round ends, as a pen would draw it.
Shape RoundArc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees);
// Everything on the side of the line through `point` that `inward` points to.
Shape HalfPlane(Vec2 point, Vec2 inward);
// A V whose tip points along `direction` (degrees), centred on its bounding box.
Shape Chevron(Vec2 centre, float size, float thickness, float directionDegrees);
// A triangle pointing along `direction` (degrees): an arrow head with its tip at `tip`.
Shape ArrowHead(Vec2 tip, float length, float width, float directionDegrees);

// Combinations.
Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
// Melts two shapes together with a fillet of size k, as clay would.
Shape SmoothUnion(const Shape& a, const Shape& b, float k);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
// Grows (positive) or shrinks (negative) a shape, rounding its convex corners.
Shape Offset(const Shape& a, float amount);
// The band of the given thickness centred on a shape's edge: its outline.
Shape Outline(const Shape& a, float thickness);
Shape Translate(const Shape& a, Vec2 by);
Shape Rotate(const Shape& a, Vec2 pivot, float degrees);

}  // namespace art
