#pragma once
// Points, rectangles and colours of the sprite generator. Art space is the image's own:
// x to the right, y DOWN (row 0 is the top row of the PNG), units are pixels, and a
// pixel's centre sits at (x + 0.5, y + 0.5).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 Normalized(Vec2 v) {
    float len = v.Length();
    return len > 0 ? v / len : Vec2{0, 0};
}
// Rotates about the origin; positive angles turn clockwise on screen, since y points down.
inline Vec2 Rotated(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// The point at an angle on a circle: 0 is to the right, -90 degrees is straight up.
inline Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    return {centre.x + radius * std::cos(degrees * kDegToRad),
            centre.y + radius * std::sin(degrees * kDegToRad)};
}

constexpr float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float SmoothStep(float e0, float e1, float v) {
    float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static constexpr Rect FromSize(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    static constexpr Rect Centered(Vec2 c, float w, float h) {
        return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
    }
    // A rectangle that contains every point: for shapes without edges, such as half planes.
    static constexpr Rect Everything() { return {-1e9f, -1e9f, 1e9f, 1e9f}; }

    constexpr float Width() const { return x1 - x0; }
    constexpr float Height() const { return y1 - y0; }
    constexpr Vec2 Center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr Rect Inset(float d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
    constexpr Rect Inset(float l, float t, float r, float b) const {
        return {x0 + l, y0 + t, x1 - r, y1 - b};
    }
    constexpr Rect Moved(Vec2 v) const { return {x0 + v.x, y0 + v.y, x1 + v.x, y1 + v.y}; }
    constexpr Rect United(const Rect& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    constexpr Rect Intersected(const Rect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // A point at fractions of the rectangle: (0, 0) is the top left corner.
    constexpr Vec2 At(float fx, float fy) const { return {Lerp(x0, x1, fx), Lerp(y0, y1, fy)}; }
};

// A straight (not premultiplied) sRGB colour, components in 0..1. Shading mixes in sRGB,
// as a painter's layers do, so gradients read as they would in a paint program.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr Color Mix(Color x, Color y, float t) {
    return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

}  // namespace art
