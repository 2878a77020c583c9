#pragma once
// The drawing surfaces: a Canvas of premultiplied RGBA floats, where layers are composited,
// and a Mask of single coverage values, where shadows and glows are shaped and blurred.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "Geometry.h"

namespace art {

class Mask {
  public:
    Mask(int width, int height)
        : width_(width),
          height_(height),
          values_(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    float At(int x, int y) const { return values_[Index(x, y)]; }
    float& At(int x, int y) { return values_[Index(x, y)]; }

    // Gaussian blur of standard deviation sigma (pixels), approximated by three box passes;
    // outside the mask counts as empty, so edges fade instead of smearing.
    void Blur(float sigma);

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }
    void BoxPass(int radius, bool horizontal);

    int width_, height_;
    std::vector<float> values_;
};

class Canvas {
  public:
    // Premultiplied pixel: colour already scaled by alpha, so "over" is one multiply-add.
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;
    };

    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }

    // Lays a straight colour over one pixel with the given extra opacity (coverage).
    void BlendOver(int x, int y, Color color, float opacity) {
        float a = color.a * opacity;
        if (a <= 0) return;
        Pixel& p = At(x, y);
        float keep = 1 - a;
        p.r = color.r * a + p.r * keep;
        p.g = color.g * a + p.g * keep;
        p.b = color.b * a + p.b * keep;
        p.a = a + p.a * keep;
    }
    // Draws another canvas over this one at an integer offset.
    void Composite(const Canvas& src, int dx, int dy, float opacity = 1);
    // Draws another canvas over this one, resampled into a destination rectangle with a
    // box filter, so large sprites shrink without aliasing.
    void CompositeScaled(const Canvas& src, const Rect& dst);

    // Straight-alpha RGBA bytes, top row first. Fully transparent pixels take the colour of
    // their visible neighbours, so linear filtering at run time does not pull dark fringes
    // into the sprite's edge.
    std::vector<uint8_t> ToStraightRgba8() const;
    bool SavePng(const std::filesystem::path& file) const;
    // The same pixels as a pixel file, which the game loads much faster than the PNG: "NFPX",
    // width and height (32-bit little-endian), 4 zero bytes, then straight-alpha RGBA8 rows,
    // bottom row first (the layout of engine::Texture2D::LoadPixelFile).
    bool SavePixelFile(const std::filesystem::path& file) const;
    static std::optional<Canvas> LoadPng(const std::filesystem::path& file);

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace art
