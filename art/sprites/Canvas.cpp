/*
 * Implements the pixel work behind the sprites: blurring masks, laying one canvas over another,
 * and moving pixels to and from files. Colour stays premultiplied floats while layers are
 * combined, which keeps blending and filtering linear. It turns into straight bytes only on the
 * way out, in ToStraightRgba8, which both savers call so that the PNG and the pixel file hold the
 * same pixels. LoadPng goes the other way and premultiplies what it reads. File failures are
 * printed to stderr and returned as false or an empty optional.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <memory>

namespace art {

namespace {

// Lets each early return in SavePng and LoadPng free its surfaces without explicit cleanup.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, and 1 becomes 255.5, cut to 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// Widths of three box filters whose repeated application approximates a Gaussian.
std::array<int, 3> BoxRadii(float sigma) {
    constexpr int kPasses = 3;
    float ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
    int lower = static_cast<int>(std::floor(ideal));
    // Widths must be odd so that a box has a centre pixel and the blur does not shift the image.
    if (lower % 2 == 0) --lower;
    int upper = lower + 2;
    // Solves for how many passes take the smaller width so that the combined variance comes
    // closest to sigma squared. For sigma 4 the ideal width is about 8.06, so lower is 7 and upper
    // 9; m is 1.5, rounded to 2, and the radii are 3, 3 and 4.
    float m = (12 * sigma * sigma - kPasses * lower * lower - 4.0f * kPasses * lower - 3.0f * kPasses) /
              (-4.0f * lower - 4);
    int lowerCount = static_cast<int>(std::round(m));
    std::array<int, 3> radii{};
    for (int i = 0; i < kPasses; ++i) radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
    return radii;
}

}  // namespace

// Replaces each value along a row or column by the mean of its window, using a running sum, so the
// cost does not grow with the radius. The divisor stays the full window width even near the ends,
// which is what makes outside count as empty.
void Mask::BoxPass(int radius, bool horizontal) {
    if (radius <= 0) return;
    int length = horizontal ? width_ : height_;
    int lines = horizontal ? height_ : width_;
    std::vector<float> line(static_cast<size_t>(length));
    float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return horizontal ? At(i, l) : At(l, i); };
        // The pass writes in place, so the window has to read from a copy; otherwise it would
        // subtract values already blurred.
        for (int i = 0; i < length; ++i) line[i] = at(i);
        float sum = 0;
        for (int i = 0; i <= std::min(radius, length - 1); ++i) sum += line[i];
        for (int i = 0; i < length; ++i) {
            at(i) = sum * norm;
            int add = i + radius + 1, drop = i - radius;
            if (add < length) sum += line[add];
            if (drop >= 0) sum -= line[drop];
        }
    }
}

void Mask::Blur(float sigma) {
    if (sigma <= 0.3f) return;
    // A Gaussian separates into horizontal and vertical parts, so two one-dimensional passes per
    // radius stand in for a square window.
    for (int radius : BoxRadii(sigma)) {
        BoxPass(radius, true);
        BoxPass(radius, false);
    }
}

void Canvas::Composite(const Canvas& src, int dx, int dy, float opacity) {
    // The bounds clip to both canvases, so offsets may be negative or run past the edge.
    for (int y = std::max(0, dy); y < std::min(height_, dy + src.height_); ++y) {
        for (int x = std::max(0, dx); x < std::min(width_, dx + src.width_); ++x) {
            const Pixel& s = src.At(x - dx, y - dy);
            Pixel& d = At(x, y);
            // Opacity scales all four source channels alike, which keeps the result premultiplied.
            float keep = 1 - s.a * opacity;
            d.r = s.r * opacity + d.r * keep;
            d.g = s.g * opacity + d.g * keep;
            d.b = s.b * opacity + d.b * keep;
            d.a = s.a * opacity + d.a * keep;
        }
    }
}

void Canvas::CompositeScaled(const Canvas& src, const Rect& dst) {
    if (dst.Empty() || src.width_ == 0 || src.height_ == 0) return;
    float sx = static_cast<float>(src.width_) / dst.Width();
    float sy = static_cast<float>(src.height_) / dst.Height();
    // Takes about one sample per source pixel covered, along the axis that shrinks most. Shrinking
    // 288 pixels to 144 gives 2, so 4 reads per pixel; beyond a ratio of 8 the count stops
    // growing, which bounds the cost. Enlarging uses a single read.
    int samples = std::clamp(static_cast<int>(std::ceil(std::max(sx, sy))), 1, 8);
    auto fetch = [&](float fx, float fy) {
        // Bilinear read of the premultiplied source, clamped at its edges.
        fx = std::clamp(fx - 0.5f, 0.0f, static_cast<float>(src.width_ - 1));
        // Pixel centres sit at half coordinates, hence the 0.5: position 2.0 lies midway between
        // pixels 1 and 2 and blends them equally.
        fy = std::clamp(fy - 0.5f, 0.0f, static_cast<float>(src.height_ - 1));
        int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        int x1 = std::min(x0 + 1, src.width_ - 1), y1 = std::min(y0 + 1, src.height_ - 1);
        float tx = fx - x0, ty = fy - y0;
        auto lerp = [](const Pixel& a, const Pixel& b, float t) {
            return Pixel{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
        };
        return lerp(lerp(src.At(x0, y0), src.At(x1, y0), tx), lerp(src.At(x0, y1), src.At(x1, y1), tx), ty);
    };
    int px0 = std::max(0, static_cast<int>(std::floor(dst.x0)));
    int py0 = std::max(0, static_cast<int>(std::floor(dst.y0)));
    int px1 = std::min(width_, static_cast<int>(std::ceil(dst.x1)));
    int py1 = std::min(height_, static_cast<int>(std::ceil(dst.y1)));
    float weight = 1.0f / static_cast<float>(samples * samples);
    for (int y = py0; y < py1; ++y) {
        for (int x = px0; x < px1; ++x) {
            Pixel acc;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    float ux = x + (i + 0.5f) / samples - dst.x0, uy = y + (j + 0.5f) / samples - dst.y0;
                    // Samples outside the rectangle add nothing while the weight stays the same,
                    // so a pixel only partly covered by a fractional edge gets partial alpha.
                    if (ux < 0 || uy < 0 || ux >= dst.Width() || uy >= dst.Height()) continue;
                    Pixel s = fetch(ux * sx, uy * sy);
                    acc.r += s.r * weight;
                    acc.g += s.g * weight;
                    acc.b += s.b * weight;
                    acc.a += s.a * weight;
                }
            }
            Pixel& d = At(x, y);
            float keep = 1 - acc.a;
            d = {acc.r + d.r * keep, acc.g + d.g * keep, acc.b + d.b * keep, acc.a + d.a * keep};
        }
    }
}

std::vector<uint8_t> Canvas::ToStraightRgba8() const {
    // Half a byte step: an alpha below this rounds to 0 in the output. Skipping those pixels also
    // avoids dividing by zero.
    constexpr float kVisible = 0.5f / 255.0f;
    size_t count = pixels_.size();
    std::vector<float> rgb(count * 3, 0.0f);
    std::vector<uint8_t> known(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const Pixel& p = pixels_[i];
        if (p.a < kVisible) continue;
        rgb[i * 3] = p.r / p.a;
        rgb[i * 3 + 1] = p.g / p.a;
        rgb[i * 3 + 2] = p.b / p.a;
        known[i] = 1;
    }
    // Two rings of edge bleeding cover what bilinear filtering can reach.
    for (int pass = 0; pass < 2; ++pass) {
        // Pixels filled in this pass are marked only in next, so they do not feed their neighbours
        // until the following pass. Each pass thus grows exactly one ring, whatever the scan
        // order.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                size_t i = Index(x, y);
                if (known[i]) continue;
                float sum[3] = {0, 0, 0};
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        size_t j = Index(nx, ny);
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgb[j * 3 + c];
                        ++n;
                    }
                }
                if (n == 0) continue;
                for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = sum[c] / static_cast<float>(n);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
    std::vector<uint8_t> bytes(count * 4);
    for (size_t i = 0; i < count; ++i) {
        bytes[i * 4] = ToByte(rgb[i * 3]);
        bytes[i * 4 + 1] = ToByte(rgb[i * 3 + 1]);
        bytes[i * 4 + 2] = ToByte(rgb[i * 3 + 2]);
        // Alpha comes from the original pixel, so bled pixels gain colour but stay transparent.
        // Those beyond the two rings remain black.
        bytes[i * 4 + 3] = ToByte(pixels_[i].a);
    }
    return bytes;
}

bool Canvas::SavePng(const std::filesystem::path& file) const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        std::fprintf(stderr, "ninefold_art: cannot make a %dx%d surface: %s\n", width_, height_,
                     SDL_GetError());
        return false;
    }
    std::vector<uint8_t> bytes = ToStraightRgba8();
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    // Copied row by row because the surface's pitch may be wider than width * 4.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bytes.data() + static_cast<size_t>(y) * width_ * 4, static_cast<size_t>(width_) * 4,
                    rows + static_cast<size_t>(y) * surface->pitch);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        std::fprintf(stderr, "ninefold_art: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

bool Canvas::SavePixelFile(const std::filesystem::path& file) const {
    std::vector<uint8_t> bytes = ToStraightRgba8();
    // The rest of the array is zeroed, which supplies the 4 reserved bytes at the end.
    uint8_t header[16] = {'N', 'F', 'P', 'X'};
    for (int i = 0; i < 4; ++i) {
        // Shifting out bytes fixes the order as little-endian on any host: a width of 144 is
        // stored as 144, 0, 0, 0.
        header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(width_) >> (8 * i));
        header[8 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height_) >> (8 * i));
    }
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    bool ok = out && std::fwrite(header, 1, sizeof header, out) == sizeof header;
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = height_ - 1; ok && y >= 0; --y)
        ok = std::fwrite(bytes.data() + static_cast<size_t>(y) * row, 1, row, out) == row;
    // Buffered data may reach the disk only at close, so a failure there counts as a failed write
    // too.
    if (out && std::fclose(out) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "ninefold_art: cannot write %s\n", file.string().c_str());
    return ok;
}

std::optional<Canvas> Canvas::LoadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        std::fprintf(stderr, "ninefold_art: cannot read %s: %s\n", file.string().c_str(), IMG_GetError());
        return std::nullopt;
    }
    // Converting first brings palette, grey or RGB images to one layout, so the loop can rely on
    // four bytes per pixel in R, G, B, A order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        std::fprintf(stderr, "ninefold_art: cannot convert %s: %s\n", file.string().c_str(), SDL_GetError());
        return std::nullopt;
    }
    Canvas canvas(rgba->w, rgba->h);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* s = rows + static_cast<size_t>(y) * rgba->pitch + static_cast<size_t>(x) * 4;
            float a = s[3] / 255.0f;
            // Premultiplies on load: a red byte of 255 with alpha 51 is stored as red 0.2 and
            // alpha 0.2.
            canvas.At(x, y) = {s[0] / 255.0f * a, s[1] / 255.0f * a, s[2] / 255.0f * a, a};
        }
    }
    return canvas;
}

}  // namespace art
