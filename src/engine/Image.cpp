/*
 * Draws a sprite as a plain quad, a nine-part sliced grid or a partial fill, and tests pointer
 * hits against its alpha. Draw and HitTest both take their picture from EffectiveSprite, which
 * returns the sprite itself or a cached copy with the mask multiplied in. They also share DrawRect
 * and Slice, so a hit is looked up with the same geometry that was drawn; a change to one side has
 * to be matched on the other.
 */
#include "engine/Image.h"

#include <cstring>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace engine {

namespace {
// Positions of the slice edges along one axis: the borders scaled down together when
// the rectangle is smaller than both.
struct SliceAxis {
    // Four edges bound three strips: low border, middle, high border. Equal indices in pos and uv
    // mean the same edge.
    float pos[4];
    float uv[4];
};

// Borders of 30 and 10 in a length of 20 give k = 0.5, so they become 15 and 5 and the middle
// strip is empty. The uv edges use the unscaled borders, so a squeezed corner still shows its
// whole picture.
SliceAxis Slice(float r0, float len, float borderLo, float borderHi, float uv0, float uvLen, float texSide) {
    float lo = borderLo, hi = borderHi;
    if (lo + hi > len && lo + hi > 0) {
        float k = len / (lo + hi);
        lo *= k;
        hi *= k;
    }
    SliceAxis a{};
    a.pos[0] = r0;
    a.pos[1] = r0 + lo;
    a.pos[2] = r0 + len - hi;
    a.pos[3] = r0 + len;
    a.uv[0] = uv0;
    a.uv[1] = uv0 + borderLo / texSide;
    a.uv[2] = uv0 + uvLen - borderHi / texSide;
    a.uv[3] = uv0 + uvLen;
    return a;
}

// Local coordinate to sprite pixel along one sliced axis.
float UnSlice(float t, const SliceAxis& a, float px0, float pxLen, float borderLo, float borderHi) {
    // Each strip maps linearly to its own range of pixels. With edges 0, 10, 90, 100, a sprite of
    // 40 pixels and borders of 10, t = 50 lies halfway through the middle and gives 10 + 0.5 * 20
    // = 20, while t = 95 gives 40 - 0.5 * 10 = 35. The width tests avoid dividing by a collapsed
    // strip.
    if (t < a.pos[1] && a.pos[1] > a.pos[0]) return px0 + (t - a.pos[0]) / (a.pos[1] - a.pos[0]) * borderLo;
    if (t > a.pos[2] && a.pos[3] > a.pos[2])
        return px0 + pxLen - (a.pos[3] - t) / (a.pos[3] - a.pos[2]) * borderHi;
    float mid = a.pos[2] - a.pos[1];
    float f = mid > 0 ? (t - a.pos[1]) / mid : 0.5f;
    return px0 + borderLo + f * (pxLen - borderLo - borderHi);
}

// A point on the border of the square [-1,1]² in the direction of an angle.
Vec2 SquareEdge(float degrees) {
    float r = degrees * kDegToRad;
    Vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger part pushes the unit vector out to the square: 45 degrees gives (1,
    // 1). The larger part is never near zero, as sine and cosine do not vanish together.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
}

// Builds a fan of triangles around the centre. The fan needs an extra stop at each corner it
// passes, or a straight edge would cut the corner off. From the bottom, clockwise, with amount
// 0.25 the sweep is 90 degrees and the first corner lies at 45, so the stops are 0, 45 and 90 and
// give two triangles.
void AddRadial(Mesh& mesh, Rect rect, Rect uv, float amount, int origin, bool clockwise, Color c) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f;
    float dir = clockwise ? -1.0f : 1.0f;
    // Sweep offsets where the edge turns a corner, in order.
    float stops[6];
    // At most six stops: the start, four corners and the end.
    int n = 0;
    stops[n++] = 0;
    float corners[4];
    for (int i = 0; i < 4; ++i) {
        // Corner angles are made relative to the start, in the sweep's direction. fmod keeps the
        // sign of its first argument, so 720 is added to keep that positive.
        float rel = std::fmod((45.0f + 90.0f * i - start) * dir + 720.0f, 360.0f);
        corners[i] = rel;
    }
    // The order of the corners depends on origin and direction, and the fan needs them ascending.
    std::sort(corners, corners + 4);
    for (float t : corners)
        if (t > 0 && t < sweep) stops[n++] = t;
    stops[n++] = sweep;

    // The same point of the square is mapped into both the rectangle and the uv area, so the fill
    // uncovers the picture without distorting it.
    Vec2 centre = rect.Center(), half = rect.Size() * 0.5f;
    Vec2 uvCentre = uv.Center(), uvHalf = uv.Size() * 0.5f;
    auto vertexAt = [&](Vec2 q) {
        return Vertex{centre + Vec2::Scale(q, half), uvCentre + Vec2::Scale(q, uvHalf), c};
    };
    Vertex mid{centre, uvCentre, c};
    for (int i = 0; i + 1 < n; ++i)
        mesh.AddTriangle(mid, vertexAt(SquareEdge(start + dir * stops[i])),
                         vertexAt(SquareEdge(start + dir * stops[i + 1])));
}
}  // namespace

bool Image::SetSprite(std::string_view name) {
    // Before the image is attached to an object the current application is asked instead. With no
    // application the lookup fails just like an unknown name.
    Application* a = gameObject() ? &app() : Application::CurrentOrNull();
    std::shared_ptr<Sprite> found = a ? a->resources().GetSprite(name) : nullptr;
    if (!found) {
        LogError("No sprite named " + std::string(name));
        return false;
    }
    sprite = std::move(found);
    return true;
}

void Image::SetNativeSize() {
    if (sprite) transform().SetSize(sprite->Size());
}

void Image::SetMask(std::shared_ptr<Texture2D> mask) {
    mask_ = std::move(mask);
    // Without a mask the composed copy is not used, so it and its sources are released. A new mask
    // needs no reset, because EffectiveSprite notices the difference.
    if (!mask_) {
        masked_.reset();
        maskedSource_.reset();
        maskedMask_.reset();
    }
}

Rect Image::DrawRect() const {
    Rect r = transform().LocalRect();
    if (!preserveAspect || !sprite || type == Type::Sliced || r.width <= 0 || r.height <= 0) return r;
    Vec2 size = sprite->rect.Size();
    if (size.x <= 0 || size.y <= 0) return r;
    // The sprite shrinks along one axis and the pivot shares out the space left over: a square
    // sprite in a 200 by 100 rectangle becomes 100 wide and, with pivot 0.5, moves 50 to the
    // right.
    float spriteAspect = size.x / size.y, rectAspect = r.width / r.height;
    Vec2 pivot = transform().Pivot();
    if (rectAspect > spriteAspect) {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

// The returned pointer is not owned by the caller; it holds only while the sprite, the mask and
// the composed copy stay in place.
const Sprite* Image::EffectiveSprite() const {
    if (!mask_ || mask_->width() == 0 || mask_->height() == 0) return sprite.get();
    const Texture2D* src = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    // Versions reveal pixels edited in place, which comparing pointers would miss.
    uint64_t spriteVersion = src ? src->version() : 0;
    if (masked_ && maskedSource_ == sprite && maskedMask_ == mask_ && maskedSpriteVersion_ == spriteVersion &&
        maskedMaskVersion_ == mask_->version())
        return masked_.get();

    // Compose once on the CPU: the sprite's pixels with their alpha multiplied by the
    // mask stretched over them.
    int x0 = 0, y0 = 0, w = mask_->width(), h = mask_->height();
    // With no sprite texture the result takes the mask's size, and white pixels stand in for the
    // picture.
    if (src) {
        x0 = static_cast<int>(std::lround(sprite->rect.x));
        y0 = static_cast<int>(std::lround(sprite->rect.y));
        w = static_cast<int>(std::lround(sprite->rect.width));
        h = static_cast<int>(std::lround(sprite->rect.height));
    }
    if (w <= 0 || h <= 0) return sprite.get();
    auto out = std::make_shared<Texture2D>(w, h);
    auto& bytes = out->MutableBytes();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &bytes[(static_cast<size_t>(y) * w + x) * 4];
            if (src) {
                // Rounding the sprite's rectangle can reach past the texture's edge, so the source
                // pixel is clamped.
                int sx = std::clamp(x0 + x, 0, src->width() - 1),
                    sy = std::clamp(y0 + y, 0, src->height() - 1);
                std::memcpy(p, &src->Bytes()[(static_cast<size_t>(sy) * src->width() + sx) * 4], 4);
            } else {
                p[0] = p[1] = p[2] = p[3] = 255;
            }
            // Adding 0.5 samples at pixel centres: for a width of 4 the mask is read at 0.125,
            // 0.375, 0.625 and 0.875, whatever its own size.
            float m = mask_->GetPixelBilinear((x + 0.5f) / w, (y + 0.5f) / h).a;
            p[3] = static_cast<uint8_t>(std::lround(p[3] * m));
        }
    // The copy starts at 0, 0 in its own texture but keeps pivot, scale and border, so it is
    // sliced like the original.
    masked_ = Sprite::Create(out, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                             sprite ? sprite->pivot : Vec2{0.5f, 0.5f}, sprite ? sprite->pixelsPerUnit : 1,
                             sprite ? sprite->border : SpriteBorder{});
    masked_->name = sprite ? sprite->name : std::string("mask");
    // Holding shared pointers keeps the sources alive, so a new object cannot turn up at an old
    // address and pass for the cached one.
    maskedSource_ = sprite;
    maskedMask_ = mask_;
    maskedSpriteVersion_ = spriteVersion;
    maskedMaskVersion_ = mask_->version();
    return masked_.get();
}

void Image::Draw(Renderer& renderer, const DrawItem& item) const {
    if (color.a <= 0) return;
    const Sprite* s = EffectiveSprite();
    const Texture2D* tex = s && s->texture ? s->texture.get() : nullptr;
    Rect uv = tex ? s->UvRect() : Rect{0, 0, 1, 1};
    Mesh& mesh = renderer.ScratchMesh();

    // A sliced image without a texture or borders falls through to the plain quad at the end.
    bool sliced = type == Type::Sliced && tex && !s->border.IsZero();
    if (sliced) {
        Rect r = transform().LocalRect();
        float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 1;
        const SpriteBorder& b = s->border;
        SliceAxis ax = Slice(r.x, r.width, b.left / ppu, b.right / ppu, uv.x, uv.width,
                             static_cast<float>(tex->width()));
        SliceAxis ay = Slice(r.y, r.height, b.bottom / ppu, b.top / ppu, uv.y, uv.height,
                             static_cast<float>(tex->height()));
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                Rect cell{ax.pos[i], ay.pos[j], ax.pos[i + 1] - ax.pos[i], ay.pos[j + 1] - ay.pos[j]};
                // Strips collapsed by a small rectangle or a zero border add no quad.
                if (cell.width <= 0 || cell.height <= 0) continue;
                mesh.AddQuad(cell, {ax.uv[i], ay.uv[j], ax.uv[i + 1] - ax.uv[i], ay.uv[j + 1] - ay.uv[j]},
                             color);
            }
    } else if (type == Type::Filled && fillAmount < 1) {
        // fillAmount is a public field and may bypass SetFillAmount, so it is clamped again.
        // Amounts of 1 and more take the plain quad below.
        float amount = Clamp01(fillAmount);
        if (amount <= 0) return;
        Rect r = DrawRect();
        switch (fillMethod) {
            case FillMethod::Horizontal:
                if (fillOrigin == kOriginRight) {
                    // Rectangle and uv are cut alike, which crops the picture instead of squeezing
                    // it. The shift must come before the width is reduced: at 0.25 of 200 units, x
                    // moves by 150 and 50 remain.
                    r.x += r.width * (1 - amount);
                    uv.x += uv.width * (1 - amount);
                }
                r.width *= amount;
                uv.width *= amount;
                mesh.AddQuad(r, uv, color);
                break;
            case FillMethod::Vertical:
                if (fillOrigin == kOriginTop) {
                    r.y += r.height * (1 - amount);
                    uv.y += uv.height * (1 - amount);
                }
                r.height *= amount;
                uv.height *= amount;
                mesh.AddQuad(r, uv, color);
                break;
            case FillMethod::Radial360:
                AddRadial(mesh, r, uv, amount, fillOrigin, fillClockwise, color);
                break;
        }
    } else {
        mesh.AddQuad(DrawRect(), uv, color);
    }
    renderer.DrawMesh(mesh, tex, item);
}

bool Image::HitTest(Vec2 p) const {
    Rect r = transform().LocalRect();
    if (!r.Contains(p)) return false;
    // With no threshold the whole rectangle takes hits, including the bands that preserveAspect
    // leaves empty. Above 0 those bands miss. fillAmount plays no part in either case.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    const Sprite* s = EffectiveSprite();
    const Texture2D* tex = s && s->texture ? s->texture.get() : nullptr;
    if (!tex) return true;
    float px, py;
    if (type == Type::Sliced && !s->border.IsZero()) {
        float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 1;
        const SpriteBorder& b = s->border;
        // UnSlice reads only the positions, so the uv arguments are plain placeholders.
        SliceAxis ax = Slice(r.x, r.width, b.left / ppu, b.right / ppu, 0, 1, 1);
        SliceAxis ay = Slice(r.y, r.height, b.bottom / ppu, b.top / ppu, 0, 1, 1);
        px = UnSlice(p.x, ax, s->rect.x, s->rect.width, b.left, b.right);
        py = UnSlice(p.y, ay, s->rect.y, s->rect.height, b.bottom, b.top);
    } else {
        Rect d = DrawRect();
        if (!d.Contains(p) || d.width <= 0 || d.height <= 0) return false;
        px = s->rect.x + (p.x - d.x) / d.width * s->rect.width;
        py = s->rect.y + (p.y - d.y) / d.height * s->rect.height;
    }
    // A point at the far edge maps to one pixel past the last, so the index is clamped.
    int ix = std::clamp(static_cast<int>(px), 0, tex->width() - 1),
        iy = std::clamp(static_cast<int>(py), 0, tex->height() - 1);
    // The alpha tested includes the mask but not the image's own color.
    return tex->GetPixel(ix, iy).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
