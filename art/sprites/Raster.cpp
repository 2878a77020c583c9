#include "Raster.h"

namespace art {

namespace {

struct PixelSpan {
    int x0, y0, x1, y1;
};

// The pixels a shape can touch: its bounds, one pixel wider for the soft edge, clipped.
PixelSpan SpanOf(const Rect& bounds, int width, int height) {
    Rect r = bounds.Inset(-1.5f);
    PixelSpan s{
        std::max(0, static_cast<int>(std::floor(std::max(r.x0, -1.0f)))),
        std::max(0, static_cast<int>(std::floor(std::max(r.y0, -1.0f)))),
        std::min(width, static_cast<int>(std::ceil(std::min(r.x1, static_cast<float>(width) + 1)))),
        std::min(height, static_cast<int>(std::ceil(std::min(r.y1, static_cast<float>(height) + 1))))};
    return s;
}

Vec2 Centre(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

// The coverage of a shape over just the part of the canvas it can reach once blurred: its
// bounds grown by `padding`. Reads outside that region are empty.
class RegionMask {
  public:
    RegionMask(const Canvas& canvas, const Shape& shape, int padding)
        : span_(Grow(SpanOf(shape.Bounds(), canvas.Width(), canvas.Height()), padding, canvas)),
          mask_(std::max(0, span_.x1 - span_.x0), std::max(0, span_.y1 - span_.y0)) {
        // Sample the shape beyond the canvas too, so a blur near the canvas edge sees the
        // shape continue instead of a hard border.
        for (int y = 0; y < mask_.Height(); ++y) {
            for (int x = 0; x < mask_.Width(); ++x) {
                mask_.At(x, y) = Coverage(shape.Distance(Centre(x + span_.x0, y + span_.y0)));
            }
        }
    }
    void Blur(float sigma) { mask_.Blur(sigma); }
    float At(int x, int y) const {
        x -= span_.x0;
        y -= span_.y0;
        if (x < 0 || y < 0 || x >= mask_.Width() || y >= mask_.Height()) return 0;
        return mask_.At(x, y);
    }

  private:
    static PixelSpan Grow(PixelSpan s, int padding, const Canvas& canvas) {
        return {std::max(s.x0 - padding, -padding), std::max(s.y0 - padding, -padding),
                std::min(s.x1 + padding, canvas.Width() + padding),
                std::min(s.y1 + padding, canvas.Height() + padding)};
    }

    PixelSpan span_;
    Mask mask_;
};

int BlurPadding(float blur) {
    return static_cast<int>(std::ceil(blur * 3)) + 2;
}

}  // namespace

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float opacity) {
    PixelSpan s = SpanOf(shape.Bounds(), canvas.Width(), canvas.Height());
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            Vec2 p = Centre(x, y);
            float cover = Coverage(shape.Distance(p));
            if (cover <= 0) continue;
            canvas.BlendOver(x, y, paint(p), cover * opacity);
        }
    }
}

void Fill(Canvas& canvas, const Shape& shape, Color color) {
    Fill(canvas, shape, Solid(color));
}

void Stroke(Canvas& canvas, const Shape& shape, float width, const Paint& paint, float opacity) {
    Fill(canvas, Outline(shape, width), paint, opacity);
}

void DropShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color, float spread) {
    Shape cast = Translate(spread != 0 ? Offset(shape, spread) : shape, offset);
    int padding = BlurPadding(blur);
    RegionMask m(canvas, cast, padding);
    m.Blur(blur);
    PixelSpan s = SpanOf(cast.Bounds().Inset(static_cast<float>(-padding)), canvas.Width(), canvas.Height());
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            float v = m.At(x, y);
            if (v > 0) canvas.BlendOver(x, y, color, v);
        }
    }
}

void OuterGlow(Canvas& canvas, const Shape& shape, float blur, Color color, float spread) {
    Shape grown = spread != 0 ? Offset(shape, spread) : shape;
    int padding = BlurPadding(blur);
    RegionMask m(canvas, grown, padding);
    m.Blur(blur);
    PixelSpan s = SpanOf(grown.Bounds().Inset(static_cast<float>(-padding)), canvas.Width(), canvas.Height());
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            float v = m.At(x, y) * (1 - Coverage(shape.Distance(Centre(x, y))));
            if (v > 0) canvas.BlendOver(x, y, color, v);
        }
    }
}

void InnerShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color) {
    // Blurring the moved shape and taking what it leaves uncovered is the blurred outside,
    // since the blur keeps its total: no need to hold the whole outside in a mask.
    Shape moved = Translate(shape, offset);
    RegionMask inside(canvas, moved, BlurPadding(blur) + static_cast<int>(std::ceil(offset.Length())));
    inside.Blur(blur);
    PixelSpan s = SpanOf(shape.Bounds(), canvas.Width(), canvas.Height());
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            float cover = Coverage(shape.Distance(Centre(x, y)));
            if (cover <= 0) continue;
            float v = (1 - inside.At(x, y)) * cover;
            if (v > 0) canvas.BlendOver(x, y, color, v);
        }
    }
}

void Bevel(Canvas& canvas, const Shape& shape, float width, Color light, Color dark) {
    constexpr float kStep = 0.5f;
    PixelSpan s = SpanOf(shape.Bounds(), canvas.Width(), canvas.Height());
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            Vec2 p = Centre(x, y);
            float d = shape.Distance(p);
            float cover = Coverage(d);
            if (cover <= 0 || d < -width) continue;
            Vec2 n = Normalized({shape.Distance(p + Vec2{kStep, 0}) - shape.Distance(p - Vec2{kStep, 0}),
                                 shape.Distance(p + Vec2{0, kStep}) - shape.Distance(p - Vec2{0, kStep})});
            // The outward normal against a light straight above: -n.y is 1 on a top edge.
            float facing = -n.y;
            float rim = SmoothStep(-width, 0.0f, std::min(d, 0.0f));
            if (facing > 0) canvas.BlendOver(x, y, light, facing * rim * cover);
            if (facing < 0) canvas.BlendOver(x, y, dark, -facing * rim * cover);
        }
    }
}

}  // namespace art
