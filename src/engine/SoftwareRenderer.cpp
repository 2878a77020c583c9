/*
 * Draws a recorded list of commands on the CPU into a buffer of premultiplied 0xAARRGGBB words,
 * which can then go to an SDL window, a PNG or a texture. Composite drives a frame: for each dirty
 * rectangle it puts back a background, from a saved layer of opening commands where one exists,
 * and draws the remaining commands over it in order. Axis-aligned quads become row copies from
 * cached scaled pictures; other shapes go through a triangle rasterizer. Source pictures, scaled
 * pictures and text each have a cache that drops entries in its own way, so pointers into them are
 * short-lived. Text must be rasterized before a frame draws its handle, and Present shows the
 * rectangles gathered by the Composite calls before it.
 */
#include "engine/SoftwareRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/PngWriter.h"
#include "engine/TextCoverage.h"
#include "engine/Texture.h"

namespace engine {

namespace {
constexpr uint32_t kClearWord = 0xff1b1d24;  // dark neutral behind everything, as SDL's path clears
// Both text limits apply together in RasterizeText, which drops the least recently requested
// entries until the count and the bytes (64 MiB of pixels) fit. The newest entry stays even if it
// is too big alone.
constexpr size_t kTextEntryCap = 768;
constexpr size_t kTextByteCap = 64u << 20;
constexpr uint64_t kSourceSweepEvery = 120;   // composited frames between sweeps of dead sources
constexpr uint64_t kUnownedSourceLife = 600;  // frames an untracked source stays unused before it goes
// A still prefix of 0 or 1 commands builds no layer.
constexpr size_t kMinLayerCommands = 2;
// Set on text handles when they serve as a source id, so that text handle 5 and texture id 5 get
// different keys in the scaled cache.
constexpr uint64_t kTextSourceBit = 1ull << 63;
// Kinds of a run of up to kChunk pixels in one row of a scaled picture: all alpha 0, all alpha
// 255, or anything else. Scaled writes them and DrawQuadCopy picks its copy loop by them.
constexpr uint8_t kChunkClear = 0, kChunkOpaque = 1, kChunkMixed = 2;

// Rounded division by 255 without a divide, for products of two bytes (0 to 65025). For 128 * 128
// = 16384: adding 128 gives 16512, adding 16512 >> 8 = 64 gives 16576, and >> 8 gives 64, the
// rounded value of 64.25.
uint32_t Div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t(a) << 24) | (Div255(r * a) << 16) | (Div255(g * a) << 8) | Div255(b * a);
}

// Premultiplied s over d.
uint32_t Over(uint32_t s, uint32_t d) {
    // Two channels are worked on per multiply, each with 16 bits of room. Half red 0x80800000 over
    // white: k is 127, 255 * 127 / 255 leaves 127 in each channel, and the sum is 0xffff7f7f. The
    // last addition cannot carry between channels as long as no colour channel of s exceeds its
    // alpha, so s must be premultiplied.
    uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (sa == 0) return d;
    uint32_t k = 255 - sa;
    uint32_t rb = (d & 0x00ff00ff) * k + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    uint32_t ag = ((d >> 8) & 0x00ff00ff) * k + 0x00800080;
    // The alpha and green results already sit in the high byte of their 16-bit halves, which is
    // where the output wants them, so unlike rb this pair is masked and not shifted down.
    ag = (ag + ((ag >> 8) & 0x00ff00ff)) & 0xff00ff00;
    return s + (rb | ag);
}

// s with every channel multiplied by the tint's (b, g, r, a order, 0..255).
uint32_t Tint(uint32_t s, const uint32_t t[4]) {
    return (Div255((s >> 24) * t[3]) << 24) | (Div255(((s >> 16) & 255) * t[2]) << 16) |
           (Div255(((s >> 8) & 255) * t[1]) << 8) | Div255((s & 255) * t[0]);
}

#if defined(__SSE2__)
#define NINEFOLD_PIXEL_INLINE inline __attribute__((always_inline))
// Div255 on eight unsigned 16-bit lanes. The largest product, 65025, plus 128 and then plus 254 is
// 65407, so no lane wraps.
NINEFOLD_PIXEL_INLINE __m128i Div255x8(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}
// Four premultiplied pixels over four, as 16-bit lanes.
NINEFOLD_PIXEL_INLINE __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255);
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    // The two shuffles with 0xff copy lane 3 of each half, the pixel's alpha, over all four of its
    // lanes, so each channel of d is weighted by 255 minus the alpha of its own source pixel.
    __m128i klo = _mm_sub_epi16(c255, _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xff), 0xff));
    __m128i khi = _mm_sub_epi16(c255, _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xff), 0xff));
    __m128i dlo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), klo));
    __m128i dhi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), khi));
    return _mm_packus_epi16(_mm_add_epi16(slo, dlo), _mm_add_epi16(shi, dhi));
}
// Tint for four pixels. The tint vector holds b, g, r, a twice over, matching the byte order of
// the unpacked little-endian words.
NINEFOLD_PIXEL_INLINE __m128i Tint4(__m128i s, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint));
    __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint));
    return _mm_packus_epi16(lo, hi);
}
#endif

// Blends a row of n premultiplied pixels. Groups of four that are all opaque are stored without
// reading d, and groups that are all transparent leave d alone; both give what Over gives for
// those alphas. The scalar loop finishes the last 0 to 3 pixels, or the whole row without SSE2.
void OverRow(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i sa = _mm_and_si128(sv, amask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, amask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue;
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Over4(sv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = Over(s[i], d[i]);
}

// As OverRow with each source pixel tinted first. There is no shortcut for opaque groups, because
// the tint can change their colour and lower their alpha; fully transparent groups stay
// transparent under any tint and are skipped.
void TintOverRow(const uint32_t* s, uint32_t* d, int n, const uint32_t t[4]) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i tint = _mm_set_epi16(short(t[3]), short(t[2]), short(t[1]), short(t[0]), short(t[3]),
                                       short(t[2]), short(t[1]), short(t[0]));
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, amask), zero)) == 0xffff) continue;
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Over4(Tint4(sv, tint), dv));
    }
#endif
    for (; i < n; ++i) d[i] = Over(Tint(s[i], t), d[i]);
}

// Covers n pixels with one premultiplied colour: a plain fill at alpha 255, nothing at alpha 0, a
// blend in between.
void FillRow(uint32_t* d, int n, uint32_t color) {
    if ((color >> 24) == 255) {
        std::fill(d, d + n, color);
        return;
    }
    if ((color >> 24) == 0) return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i sv = _mm_set1_epi32(static_cast<int>(color));
    for (; i + 4 <= n; i += 4) {
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), Over4(sv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = Over(color, d[i]);
}

// p and q mixed, w of 256 towards q; premultiplied stays premultiplied.
uint32_t Lerp8(uint32_t p, uint32_t q, uint32_t w) {
    // The weights sum to 256, so mixing a value with itself returns it: 255 * 256 + 128 = 65408,
    // and >> 8 is 255. Opaque pictures therefore stay opaque when scaled, which OpaqueCover counts
    // on when it judges a scaled picture by its source.
    uint32_t iw = 256 - w;
    uint32_t rb = (((p & 0x00ff00ff) * iw + (q & 0x00ff00ff) * w + 0x00800080) >> 8) & 0x00ff00ff;
    uint32_t ag = ((((p >> 8) & 0x00ff00ff) * iw + ((q >> 8) & 0x00ff00ff) * w + 0x00800080)) & 0xff00ff00;
    return rb | ag;
}

// Lerp8 of two rows, word by word.
void LerpRow(const uint32_t* p, const uint32_t* q, uint32_t w, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Each channel times its weight stays under 2^16 (255 * 256 + 128), so 16-bit lanes
    // give exactly Lerp8's sums.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i wq = _mm_set1_epi16(static_cast<short>(w)),
                  wp = _mm_set1_epi16(static_cast<short>(256 - w));
    for (; i + 4 <= n; i += 4) {
        __m128i pv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i qv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
        __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pv, zero), wp),
                                                 _mm_mullo_epi16(_mm_unpacklo_epi8(qv, zero), wq)),
                                   half);
        __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pv, zero), wp),
                                                 _mm_mullo_epi16(_mm_unpackhi_epi8(qv, zero), wq)),
                                   half);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
    }
#endif
    for (; i < n; ++i) d[i] = Lerp8(p[i], q[i], w);
}

// Rounds to the nearest byte after clamping, so 0.5 becomes 128 (127.5 rounded away from zero) and
// values outside 0 to 1 end at 0 or 255.
uint8_t UnitToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

uint32_t PremultipliedColor(Color c, float alpha) {
    float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    return (uint32_t(UnitToByte(a)) << 24) | (uint32_t(UnitToByte(c.r * a)) << 16) |
           (uint32_t(UnitToByte(c.g * a)) << 8) | UnitToByte(c.b * a);
}

// A quad's local rectangle and texture rectangle, corners as Mesh::AddQuad writes them.
struct QuadArea {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};
// Corner 3 holds the low x and y and corner 1 the high ones. The texture corners are sorted into
// ascending order, so u0 <= u1 and v0 <= v1 hold for the code that uses the result.
QuadArea AreaOf(const Vertex* q) {
    return {q[3].position.x,
            q[3].position.y,
            q[1].position.x,
            q[1].position.y,
            std::min(q[3].uv.x, q[1].uv.x),
            std::min(q[3].uv.y, q[1].uv.y),
            std::max(q[3].uv.x, q[1].uv.x),
            std::max(q[3].uv.y, q[1].uv.y)};
}

// Where an axis-aligned quad lands in whole pixels, and how it is mirrored (1 across,
// 2 upside down); false when it covers nothing.
bool QuadDest(const QuadArea& a, const Affine& m, PixelRect& dst, int& flip) {
    if (a.x1 <= a.x0 || a.y1 <= a.y0) return false;
    // Uses only the scale and offset of the transform, so the caller must have checked AxisAligned
    // first. With a = 2 and tx = 10, local x from 0 to 5 lands on pixels 10 to 20; with a = -2 it
    // lands on 0 to 10 and flip gets bit 1.
    float px0 = m.a * a.x0 + m.tx, px1 = m.a * a.x1 + m.tx;
    float py0 = m.d * a.y0 + m.ty, py1 = m.d * a.y1 + m.ty;
    flip = 0;
    if (px1 < px0) {
        std::swap(px0, px1);
        flip |= 1;
    }
    // With d = -1 and ty = 100, local y from 0 to 20 maps to 100 and 80: the usual case, where the
    // edges are swapped to 80..100 and no flip is set. With d = 1 it maps to 100..120 and the
    // picture is upside down.
    if (py1 > py0)
        flip |= 2;  // local y up lands on screen y down unless mirrored
    else
        std::swap(py0, py1);
    // Rounding both edges (not the size) keeps neighbouring slices seamless.
    dst = {static_cast<int>(std::lround(px0)), static_cast<int>(std::lround(py0)),
           static_cast<int>(std::lround(px1)), static_cast<int>(std::lround(py1))};
    return !dst.Empty();
}

// The tolerance is relative to the length of each axis, so it works at any scale: an edge 1000
// pixels long may drift by a tenth of a pixel. A transform that collapses an axis to length zero
// counts as not aligned.
bool AxisAligned(const Affine& m) {
    float len0 = std::hypot(m.a, m.b), len1 = std::hypot(m.c, m.d);
    return len0 > 0 && len1 > 0 && std::fabs(m.b) <= 1e-4f * len0 && std::fabs(m.c) <= 1e-4f * len1;
}

// Bilinear sample of a premultiplied picture at texel coordinates (centres at .5);
// outside the picture is transparent, so edges fade out.
uint32_t Sample(const uint32_t* px, int w, int h, float fx, float fy) {
    fx -= 0.5f;
    fy -= 0.5f;
    // Rounds down rather than towards zero, which matters left of the first texel centre. At fx =
    // 0.2 the shifted value is -0.3, the floor is -1 and the weight about 179 of 256, so the first
    // texel is mixed with the transparent outside.
    float flx = std::floor(fx), fly = std::floor(fy);
    int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
    uint32_t wx = static_cast<uint32_t>((fx - flx) * 256.0f), wy = static_cast<uint32_t>((fy - fly) * 256.0f);
    auto at = [&](int x, int y) -> uint32_t {
        return x < 0 || y < 0 || x >= w || y >= h ? 0u : px[static_cast<size_t>(y) * w + x];
    };
    return Lerp8(Lerp8(at(x0, y0), at(x0 + 1, y0), wx), Lerp8(at(x0, y0 + 1), at(x0 + 1, y0 + 1), wx), wy);
}

// Cross product of a to b and a to p: zero when p lies on the line through a and b, with opposite
// signs on its two sides. Given a triangle's three corners it is twice the signed area.
float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
}  // namespace

size_t SoftwareRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    // Folds every field of the key into the hash, one multiply per field; the final shift brings
    // high bits down to where a table of buckets is likely to look.
    uint64_t h = k.source * 0x9e3779b97f4a7c15ull ^ k.version;
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.flip})
        h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

SoftwareRenderer::SoftwareRenderer() : fonts_(std::make_unique<Font>()) {}

SoftwareRenderer::~SoftwareRenderer() = default;

// Makes a renderer without a window, at least 1 by 1. Present does nothing for it; its picture is
// read through SavePng or Capture.
std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Offscreen(int width, int height) {
    std::unique_ptr<SoftwareRenderer> out(new SoftwareRenderer());
    out->width_ = std::max(1, width);
    out->height_ = std::max(1, height);
    return out;
}

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::ForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    // By default SDL backs a window's surface with a texture of its accelerated renderer.
    // This path runs where that renderer would draw on the CPU too, so the copy through it
    // would only cost time and the GL libraries' memory. X11 gives the surface itself.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The hint has to be set before the first SDL_GetWindowSurface call below, as SDL chooses how
    // to back the surface when it creates it.
    if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The surface belongs to the window and is replaced after a resize, so no pointer to it is
    // kept; OutputSize and Present ask for it again.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        LogError(std::string("Cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SoftwareRenderer> out(new SoftwareRenderer());
    out->window_ = window;
    out->width_ = surface->w;
    out->height_ = surface->h;
    return out;
}

// The surface's size comes first because it is what Present compares the buffer with; the window's
// own size stands in when no surface can be had.
void SoftwareRenderer::OutputSize(int& width, int& height) const {
    if (window_) {
        if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
            width = s->w;
            height = s->h;
            return;
        }
        SDL_GetWindowSize(window_, &width, &height);
        return;
    }
    width = width_;
    height = height_;
}

// Works for offscreen renderers alone. With a window the buffer takes its size from the frames
// passed to Composite.
void SoftwareRenderer::Resize(int width, int height) {
    if (window_ || (width == width_ && height == height_)) return;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    Invalidate();
}

// Marks the limit as set by hand, after which EnsureSize no longer derives one from the screen
// size. Nothing is evicted here: the new limits apply the next time Scaled adds a picture.
void SoftwareRenderer::SetScaledCacheLimit(size_t bytes, size_t entries) {
    scaledLimitSet_ = true;
    scaledByteLimit_ = bytes;
    scaledEntryLimit_ = std::max<size_t>(1, entries);
}

// Makes the pixel buffer match the size, at least 1 by 1, and does nothing if it already does. A
// change wipes the buffer to the clear colour and drops the layer, whose rows were laid out for
// the old width. The derived cache limit is 16 bytes per screen pixel with a floor of 16 MiB: 1920
// by 1080 gives 33177600 bytes, while 800 by 600 would give 7680000 and gets the floor.
void SoftwareRenderer::EnsureSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const size_t n = static_cast<size_t>(width) * height;
    if (width != width_ || height != height_ || pixels_.size() != n) {
        width_ = width;
        height_ = height;
        pixels_.assign(n, kClearWord);
        // Room for what a screen shows several times over (a game screen's sprites at
        // their sizes take about three screens), not for every size an animation passed.
        if (!scaledLimitSet_) scaledByteLimit_ = std::max<size_t>(16u << 20, 4 * n * 4);
        layer_.clear();
        layerCount_ = 0;
        presentAll_ = true;
    }
}

// Redraws the given rectangles, or the whole frame when full is set, in which case dirty is
// ignored. Pixels outside the rectangles keep what earlier calls drew, so dirty has to include
// everything that changed. Rectangles may overlap: each one starts again from its background, so
// nothing is blended twice.
void SoftwareRenderer::Composite(const RecordedFrame& frame, std::span<const PixelRect> dirty, bool full) {
    // Advanced before any drawing, so that sources used now are stamped with this frame's number.
    ++frame_;
    EnsureSize(frame.width, frame.height);
    const PixelRect whole{0, 0, width_, height_};

    // The layer holds the frame's opening commands while they stay as they were: the
    // fewest that opened the last few frames unchanged. It is built when there is none
    // and grows when more have held still.
    const size_t prefix = CommonPrefix();
    // Some command baked into the layer has changed, so the layer is unusable at once. Growing is
    // slower: with 12, 9 and 12 among the remembered prefixes, stable is 9, and a longer layer has
    // to wait until the 9 has left the ring.
    if (layerCount_ > prefix) layerCount_ = 0;
    recentPrefixes_[recentNext_++ % kLayerWindow] = prefix;
    size_t stable = SIZE_MAX;
    for (size_t p : recentPrefixes_) stable = std::min(stable, p);
    if (stable >= kMinLayerCommands && stable > layerCount_) {
        // When a command inside the prefix hides the whole screen, drawing starts there and the
        // layer need not be cleared, since each of its pixels gets overwritten. Otherwise it
        // starts from the clear colour, as the buffer does.
        size_t cover = OpaqueCover(frame, 0, stable, whole);
        if (cover == SIZE_MAX)
            layer_.assign(pixels_.size(), kClearWord);
        else
            layer_.resize(pixels_.size());
        // The layer is redrawn from its bottom command rather than extended, and it covers the
        // whole screen whatever is dirty, because later frames copy other rectangles out of it.
        DrawRange(frame, cover == SIZE_MAX ? 0 : cover, stable, whole, layer_);
        layerCount_ = stable;
        ++stats_.layerBuilds;
    }

    std::span<const PixelRect> rects = full ? std::span<const PixelRect>(&whole, 1) : dirty;
    for (const PixelRect& r0 : rects) {
        PixelRect r = r0.Intersect(whole);
        if (r.Empty()) continue;
        const size_t w = static_cast<size_t>(r.x1 - r.x0);
        // Looks only above the layer. A hit replaces layer and clear colour alike, so the
        // background copy below is skipped and drawing begins with the covering command itself.
        if (size_t cover = OpaqueCover(frame, layerCount_, frame.commands.size(), r); cover != SIZE_MAX) {
            DrawRange(frame, cover, frame.commands.size(), r, pixels_);
            continue;
        }
        for (int y = r.y0; y < r.y1; ++y) {
            // The rectangle must be put back to its background before drawing, or translucent
            // commands would blend over their own result from the last frame.
            uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_ + r.x0;
            if (layerCount_)
                std::memcpy(row, layer_.data() + static_cast<size_t>(y) * width_ + r.x0, w * 4);
            else
                std::fill(row, row + w, kClearWord);
        }
        // Commands below layerCount_ are already in the copied pixels, so drawing goes on from the
        // first one that is not.
        DrawRange(frame, layerCount_, frame.commands.size(), r, pixels_);
    }
    // The areas to show add up over several Composite calls until Present takes them. They are
    // stored unclipped, and Present cuts them to the buffer.
    if (full)
        presentAll_ = true;
    else
        presentRects_.insert(presentRects_.end(), dirty.begin(), dirty.end());
}

// Runs the sweep on frames 120, 240 and so on, counted by Composite calls.
void SoftwareRenderer::EndFrame() {
    if (frame_ % kSourceSweepEvery == 0 && frame_ > 0) SweepSources();
}

// Returns the index of the topmost command in [from, to) that hides all of area, or SIZE_MAX. The
// caller can start drawing at that index without clearing first, so every test has to err towards
// not covering: a wrong hit would leave old pixels showing.
size_t SoftwareRenderer::OpaqueCover(const RecordedFrame& frame, size_t from, size_t to,
                                     const PixelRect& area) {
    // From the top down: the last plain, untinted, opaque picture or colour that covers
    // the whole area hides everything below it.
    for (size_t i = to; i-- > from;) {
        const engine::DrawCommand& c = frame.commands[i];
        if (!c.bounds.Overlaps(area)) continue;
        // Text, meshes, several quads at once, turned quads and anything translucent do not
        // qualify.
        if (c.textHandle || c.vertexCount != 4 || !c.quadsOnly || c.alpha < 1 || !AxisAligned(c.toPixels))
            continue;
        const Vertex* q = frame.vertices.data() + c.firstVertex;
        // The first corner's alpha speaks for the quad, as DrawQuadCopy draws the quad in that one
        // colour. Only alpha matters here: a red, green or blue tint changes the shade of an
        // opaque picture but hides just as much.
        if (q[0].color.a < 1) continue;
        if (c.texture) {
            const Picture* p = SourcePicture(*c.texture);
            if (!p || !p->opaque) continue;
        }
        PixelRect dst;
        int flip = 0;
        // The same QuadDest rounding as in the actual drawing, so the pixels counted as covered
        // are those that get written. The clip must contain the whole area too.
        if (!QuadDest(AreaOf(q), c.toPixels, dst, flip) || dst.Intersect(area) != area) continue;
        if (c.clipped && c.clip.Intersect(area) != area) continue;
        return i;
    }
    return SIZE_MAX;
}

// Draws commands [from, to) in order, later ones on top, each cut to its own bounds and to area.
// The target must have the layout of pixels_, width_ words per row, as the drawing code computes
// rows from width_.
void SoftwareRenderer::DrawRange(const RecordedFrame& frame, size_t from, size_t to, const PixelRect& area,
                                 std::vector<uint32_t>& target) {
    for (size_t i = from; i < to; ++i) {
        const engine::DrawCommand& c = frame.commands[i];
        PixelRect clip = c.bounds.Intersect(area);
        if (!clip.Empty()) DrawCommand(frame, c, clip, target.data());
    }
}

// Finds the pixels behind a command together with the id and version that key its scaled copies. A
// null picture with a true result means plain colour; false means there is nothing to draw, as
// when the text has been evicted or the texture has no area.
bool SoftwareRenderer::SourceFor(const engine::DrawCommand& c, Source& out) {
    if (c.textHandle) {
        auto it = textsByHandle_.find(c.textHandle);
        if (it == textsByHandle_.end()) return false;
        // The version can stay 0 because the pixels of a text handle never change once made;
        // different text gets a different handle.
        out = {&it->second->picture, c.textHandle | kTextSourceBit, 0};
        return true;
    }
    if (!c.texture) {
        out = {};
        return true;
    }
    const Picture* p = SourcePicture(*c.texture);
    if (!p) return false;
    out = {p, c.texture->id(), c.texture->version()};
    return true;
}

// Returns the texture as premultiplied words with the top row first, converting it again only when
// its version has changed. Scaled copies of an older version are not removed here: their keys stop
// matching and they age out of that cache.
const SoftwareRenderer::Picture* SoftwareRenderer::SourcePicture(const Texture2D& t) {
    if (t.width() <= 0 || t.height() <= 0) return nullptr;
    SourceEntry& e = sources_[t.id()];
    e.lastFrame = frame_;
    // The check for empty pixels catches an entry just created by the lookup, whose initial
    // version might equal the texture's.
    if (e.version == t.version() && !e.picture.pixels.empty()) return &e.picture;
    e.owner = t.weak_from_this();
    // A texture not held by a shared_ptr gives an expired weak pointer from the start. Its end
    // cannot be noticed, so SweepSources judges it by its last use instead.
    e.tracked = !e.owner.expired();
    e.version = t.version();
    const int w = t.width(), h = t.height();
    e.picture.width = w;
    e.picture.height = h;
    e.picture.pixels.resize(static_cast<size_t>(w) * h);
    const uint8_t* bytes = t.Bytes().data();
    for (int y = 0; y < h; ++y) {
        // Texture2D keeps its bottom row first: with h = 4, output row 0 is read from row 3 of the
        // bytes.
        const uint8_t* src = bytes + static_cast<size_t>(h - 1 - y) * w * 4;  // bottom row first
        uint32_t* dst = e.picture.pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x, src += 4) dst[x] = Premultiply(src[0], src[1], src[2], src[3]);
    }
    e.picture.opaque = std::all_of(e.picture.pixels.begin(), e.picture.pixels.end(),
                                   [](uint32_t v) { return (v >> 24) == 255; });
    return &e.picture;
}

// Returns the part of the source named by the key, resized and flipped, from a cache ordered by
// last use with the newest at the front. The pointer holds until a later call evicts the entry, so
// use it before asking for another picture.
const SoftwareRenderer::Picture* SoftwareRenderer::Scaled(const Source& source, const ScaledKey& key) {
    if (auto it = scaledByKey_.find(key); it != scaledByKey_.end()) {
        // Splicing moves the list node without invalidating iterators, so the one stored in
        // scaledByKey_ stays good.
        scaled_.splice(scaled_.begin(), scaled_, it->second);
        return &it->second->picture;
    }
    const Picture& src = *source.picture;
    ScaledEntry entry;
    entry.key = key;
    Picture& out = entry.picture;
    out.width = key.dw;
    out.height = key.dh;
    out.pixels.resize(static_cast<size_t>(key.dw) * key.dh);
    // Texel centres mapped onto pixel centres, clamped inside the source rectangle
    // (slices of one sprite must not bleed into each other).
    struct Tap {
        int i0, i1;
        uint32_t w;
    };
    // For each output pixel, the two source texels to mix and the weight of the second. With 4
    // texels onto 8 pixels, pixel 0 maps to -0.25 and clamps to texel 0, pixel 1 maps to 0.25
    // (texels 0 and 1, weight 64) and pixel 2 to 0.75 (weight 192). Flipped, pixel 0 takes the
    // place of pixel 7 and gets texel 3. At equal sizes every weight is 0 and the texels are
    // copied as they are.
    auto taps = [](int dn, int sn, int s0, bool flip) {
        std::vector<Tap> t(static_cast<size_t>(dn));
        const float k = static_cast<float>(sn) / dn;
        for (int i = 0; i < dn; ++i) {
            float f =
                std::clamp(((flip ? dn - 1 - i : i) + 0.5f) * k - 0.5f, 0.0f, static_cast<float>(sn - 1));
            int i0 = static_cast<int>(f);
            t[i] = {s0 + i0, s0 + std::min(i0 + 1, sn - 1), static_cast<uint32_t>((f - i0) * 256.0f)};
        }
        return t;
    };
    std::vector<Tap> cols = taps(key.dw, key.sw, key.sx, key.flip & 1);
    std::vector<Tap> rows = taps(key.dh, key.sh, key.sy, key.flip & 2);
    // Each source row is mixed across once into a row of the output's width; output rows
    // then mix two of those. An enlarged picture reuses a source row for many output rows.
    // (Lerp8 mixes across first and then down, each rounded; so does this.)
    std::vector<uint32_t> across[2] = {std::vector<uint32_t>(key.dw), std::vector<uint32_t>(key.dw)};
    int acrossRow[2] = {-1, -1};
    // Source row sy mixed across, keeping the slot that holds row keep.
    auto rowAcross = [&](int sy, int keep) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (acrossRow[k] == sy) return across[k].data();
        // Never overwrites the row the caller still needs. Without this the second call for an
        // output row could replace the row that top points at.
        const int slot = acrossRow[0] == keep ? 1 : 0;
        const uint32_t* r = src.pixels.data() + static_cast<size_t>(sy) * src.width;
        uint32_t* d = across[slot].data();
        for (int x = 0; x < key.dw; ++x) {
            const Tap& tx = cols[x];
            d[x] = tx.w ? Lerp8(r[tx.i0], r[tx.i1], tx.w) : r[tx.i0];
        }
        acrossRow[slot] = sy;
        return d;
    };
    for (int y = 0; y < key.dh; ++y) {
        const Tap& ty = rows[y];
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * key.dw;
        // A zero weight needs one source row alone, so no slot has to be kept for a partner.
        if (!ty.w) {
            std::memcpy(dst, rowAcross(ty.i0, -1), static_cast<size_t>(key.dw) * 4);
            continue;
        }
        // Each call names the other row as the one to keep, so both pointers are good for LerpRow.
        // The pair often carries over to the next output row, which then mixes nothing across.
        const uint32_t* top = rowAcross(ty.i0, ty.i1);
        const uint32_t* bottom = rowAcross(ty.i1, ty.i0);
        LerpRow(top, bottom, ty.w, dst, key.dw);
    }
    const int chunksPerRow = (key.dw + kChunk - 1) / kChunk;
    out.chunks.resize(static_cast<size_t>(chunksPerRow) * key.dh);
    for (int y = 0; y < key.dh; ++y)
        for (int k = 0; k < chunksPerRow; ++k) {
            const uint32_t* p = out.pixels.data() + static_cast<size_t>(y) * key.dw + k * kChunk;
            const int n = std::min(kChunk, key.dw - k * kChunk);
            // Only the top byte of each is read. The AND of the alphas is 255 only if all are 255,
            // and the OR is 0 only if all are 0; alphas 255 and 254 give 254 and 255, hence mixed.
            uint32_t all = 0xff000000u, any = 0;
            for (int i = 0; i < n; ++i) {
                all &= p[i];
                any |= p[i];
            }
            out.chunks[static_cast<size_t>(y) * chunksPerRow + k] = (any >> 24) == 0     ? kChunkClear
                                                                    : (all >> 24) == 255 ? kChunkOpaque
                                                                                         : kChunkMixed;
        }
    ++stats_.scaledMade;
    // Counted before the move below, because out refers to entry.picture and the move takes its
    // vectors away.
    scaledBytes_ += out.pixels.size() * 4 + out.chunks.size();
    scaled_.push_front(std::move(entry));
    scaledByKey_[key] = scaled_.begin();
    // Keep the newest even when it alone is over the budget.
    while (scaled_.size() > 1 && (scaledBytes_ > scaledByteLimit_ || scaled_.size() > scaledEntryLimit_)) {
        // The size is subtracted and the map entry erased while the list node still exists, since
        // both read from it. The sum must mirror the one added above or scaledBytes_ would drift.
        auto last = std::prev(scaled_.end());
        scaledBytes_ -= last->picture.pixels.size() * 4 + last->picture.chunks.size();
        scaledByKey_.erase(last->key);
        scaled_.erase(last);
    }
    return &scaled_.front().picture;
}

// Picks the way to draw one command. Axis-aligned quads are copied one by one, turned textured
// quads are widened and rasterized, and all the rest is rasterized as it stands. area is already
// within the command's bounds and the target, and nothing is written outside it.
void SoftwareRenderer::DrawCommand(const RecordedFrame& frame, const engine::DrawCommand& c,
                                   const PixelRect& area, uint32_t* target) {
    Source source;
    if (!SourceFor(c, source)) return;
    const Affine& m = c.toPixels;
    float len0 = std::hypot(m.a, m.b), len1 = std::hypot(m.c, m.d);
    // A transform that flattens an axis leaves no area to draw.
    if (len0 <= 0 || len1 <= 0) return;
    bool axisAligned = std::fabs(m.b) <= 1e-4f * len0 && std::fabs(m.c) <= 1e-4f * len1;
    std::span<const Vertex> vertices = frame.VerticesOf(c);
    bool quads = c.quadsOnly && vertices.size() % 4 == 0;
    if (quads && axisAligned) {
        // The index list is not consulted here: each group of four vertices is one quad.
        for (size_t q = 0; q < vertices.size(); q += 4)
            DrawQuadCopy(&vertices[q], source, m, c.alpha, area, target);
        return;
    }
    if (quads && source.picture) {
        // A turned quad's sides are the texture's own edges: reaching a texel past them
        // lets the transparent outside fade them instead of cutting them hard.
        widened_.clear();
        const float du = 1.0f / source.picture->width, dv = 1.0f / source.picture->height;
        for (size_t q = 0; q < vertices.size(); q += 4) {
            QuadArea a = AreaOf(&vertices[q]);
            if (a.x1 > a.x0 && a.y1 > a.y0 && a.u1 > a.u0 && a.v1 > a.v0) {
                // ex and ey are one texel measured in local units. A quad 100 wide showing all of
                // a 50-texel texture has du = 0.02 and ex = 2, so it grows to run from -2 to 102
                // with u from -0.02 to 1.02. Sides that lie inside the texture are left alone, so
                // slices of one picture do not spread over each other.
                float ex = (a.x1 - a.x0) / (a.u1 - a.u0) * du, ey = (a.y1 - a.y0) / (a.v1 - a.v0) * dv;
                if (a.u0 <= 0) a.x0 -= ex, a.u0 -= du;
                if (a.u1 >= 1) a.x1 += ex, a.u1 += du;
                if (a.v0 <= 0) a.y0 -= ey, a.v0 -= dv;
                if (a.v1 >= 1) a.y1 += ey, a.v1 += dv;
            }
            // Four vertices are pushed for each quad, even one with no area, in the corner order
            // they came in, so the command's own indices still fit widened_.
            Color col = vertices[q].color;
            widened_.push_back({{a.x0, a.y1}, {a.u0, a.v1}, col});
            widened_.push_back({{a.x1, a.y1}, {a.u1, a.v1}, col});
            widened_.push_back({{a.x1, a.y0}, {a.u1, a.v0}, col});
            widened_.push_back({{a.x0, a.y0}, {a.u0, a.v0}, col});
        }
        DrawTriangles(widened_, frame.IndicesOf(c), source, m, c.alpha, area, target);
        return;
    }
    DrawTriangles(vertices, frame.IndicesOf(c), source, m, c.alpha, area, target);
}

// Draws one axis-aligned quad in the colour of its first corner. The picture is scaled to the
// quad's full pixel size through the cache, and then just the visible part is copied or blended.
void SoftwareRenderer::DrawQuadCopy(const Vertex* q, const Source& source, const Affine& m, float alpha,
                                    const PixelRect& area, uint32_t* target) {
    const Color c = q[0].color;
    const uint32_t color = PremultipliedColor(c, alpha);
    if ((color >> 24) == 0) return;
    QuadArea a = AreaOf(q);
    PixelRect dst;
    int flip = 0;
    if (!QuadDest(a, m, dst, flip)) return;
    PixelRect visible = dst.Intersect(area);
    if (visible.Empty()) return;
    const int vw = visible.x1 - visible.x0;

    if (!source.picture) {
        for (int y = visible.y0; y < visible.y1; ++y)
            FillRow(target + static_cast<size_t>(y) * width_ + visible.x0, vw, color);
        return;
    }
    const int dw = dst.x1 - dst.x0, dh = dst.y1 - dst.y0;
    // The product is taken in 64 bits because a strongly zoomed quad can exceed an int. On an 800
    // by 600 buffer the threshold is 1920000 pixels, so a quad of 2000 by 1000 takes the triangle
    // path.
    if (int64_t(dw) * dh > 4 * int64_t(width_) * height_) {
        // Far larger than the screen: sampling only what shows beats scaling it all.
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        DrawTriangles({q, 4}, kQuad, source, m, alpha, area, target);
        return;
    }
    const Picture& pic = *source.picture;
    const int W = pic.width, H = pic.height;
    // The key uses the quad's whole size, not the visible part, so a sprite sliding under a clip
    // edge keeps finding the same scaled picture.
    ScaledKey key;
    key.source = source.id;
    key.version = source.version;
    key.sx = std::clamp(static_cast<int>(std::lround(a.u0 * W)), 0, W - 1);
    // Texture v runs upwards and picture rows downwards, so the top row comes from v1. For v from
    // 0.5 to 1 in a picture 64 high, sy is 0 and sh is 32.
    key.sy = std::clamp(static_cast<int>(std::lround((1 - a.v1) * H)), 0, H - 1);
    // Both edges are rounded and then subtracted, with at least one texel left over; Scaled needs
    // that, as it clamps to sn - 1.
    key.sw = std::max(1, std::min(static_cast<int>(std::lround(a.u1 * W)), W) - key.sx);
    key.sh = std::max(1, std::min(static_cast<int>(std::lround((1 - a.v0) * H)), H) - key.sy);
    key.dw = dw;
    key.dh = dh;
    key.flip = flip;
    const Picture* scaled = Scaled(source, key);
    const uint32_t tint[4] = {color & 255, (color >> 8) & 255, (color >> 16) & 255, color >> 24};
    // Opaque white leaves the picture unchanged, so the tint can be skipped.
    const bool plain = color == 0xffffffffu;
    const int chunksPerRow = (dw + kChunk - 1) / kChunk;
    // Columns are counted from the quad's left edge from here on, for s, d and the chunks alike.
    // sx0 is above 0 when the left part is cut off.
    const int sx0 = visible.x0 - dst.x0, sx1 = sx0 + vw;
    for (int y = visible.y0; y < visible.y1; ++y) {
        const uint32_t* s = scaled->pixels.data() + static_cast<size_t>(y - dst.y0) * dw;
        const uint8_t* kinds = scaled->chunks.data() + static_cast<size_t>(y - dst.y0) * chunksPerRow;
        uint32_t* d = target + static_cast<size_t>(y) * width_ + dst.x0;
        // Runs of chunks of one kind, cut to what shows.
        for (int k = sx0 / kChunk; k * kChunk < sx1;) {
            const uint8_t kind = kinds[k];
            int end = k + 1;
            while (end * kChunk < sx1 && kinds[end] == kind) ++end;
            // The first and last chunks may be partly hidden. The kind still holds for the visible
            // piece, since it was true of each pixel in the chunk.
            const int from = std::max(sx0, k * kChunk), to = std::min(sx1, end * kChunk);
            k = end;
            if (kind == kChunkClear) continue;
            // An opaque chunk can be copied outright only without a tint, which might make it
            // translucent or change its colour.
            if (kind == kChunkOpaque && plain)
                std::memcpy(d + from, s + from, static_cast<size_t>(to - from) * 4);
            else if (plain)
                OverRow(s + from, d + from, to - from);
            else
                TintOverRow(s + from, d + from, to - from, tint);
        }
    }
}

// Rasterizes indexed triangles by testing each pixel centre in the bounding box against the three
// edges, with colour and texture coordinates interpolated linearly. Leftover indices that make no
// full triangle are ignored, and a triangle with an index out of range is skipped.
void SoftwareRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                     const Source& source, const Affine& m, float alpha,
                                     const PixelRect& area, uint32_t* target) {
    const Picture* pic = source.picture;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || size_t(std::max({ia, ib, ic})) >= vertices.size()) continue;
        const Vertex* v[3] = {&vertices[ia], &vertices[ib], &vertices[ic]};
        Vec2 p[3] = {m.Apply(v[0]->position), m.Apply(v[1]->position), m.Apply(v[2]->position)};
        float area2 = Edge(p[0], p[1], p[2]);
        // Also keeps the division by area2 below away from zero.
        if (std::fabs(area2) < 1e-6f) continue;
        // Brings each triangle to one winding, so that inside means all three edge values are at
        // least 0. Positions and vertices are swapped together, or colours and texture coordinates
        // would go to the wrong corners.
        if (area2 < 0) {
            std::swap(p[1], p[2]);
            std::swap(v[1], v[2]);
            area2 = -area2;
        }
        PixelRect box{static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))),
                      static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))),
                      static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))),
                      static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y})))};
        box = box.Intersect(area);
        if (box.Empty()) continue;
        // A pixel centre exactly on an edge belongs to one of the two triangles sharing it.
        auto owns = [](Vec2 a, Vec2 b) {
            float dx = b.x - a.x, dy = b.y - a.y;
            // Neighbours with the same winding walk their shared edge in opposite directions, and
            // this is true for exactly one direction. Without it, pixels on the seam of a
            // translucent quad would be blended twice or left out.
            return dy > 0 || (dy == 0 && dx < 0);
        };
        const bool own[3] = {owns(p[1], p[2]), owns(p[2], p[0]), owns(p[0], p[1])};
        const float inv = 1.0f / area2;
        Color col[3];
        for (int k = 0; k < 3; ++k) {
            col[k] = v[k]->color;
            col[k].a = std::clamp(col[k].a * alpha, 0.0f, 1.0f);
        }
        // Compared after alpha has been applied. One colour for all corners saves mixing and
        // premultiplying it at every pixel.
        const bool flat = col[0] == col[1] && col[1] == col[2];
        const uint32_t flatColor = PremultipliedColor(col[0], 1);
        for (int y = box.y0; y < box.y1; ++y) {
            uint32_t* row = target + static_cast<size_t>(y) * width_;
            for (int x = box.x0; x < box.x1; ++x) {
                Vec2 c{x + 0.5f, y + 0.5f};
                float w0 = Edge(p[1], p[2], c), w1 = Edge(p[2], p[0], c), w2 = Edge(p[0], p[1], c);
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                if ((w0 == 0 && !own[0]) || (w1 == 0 && !own[1]) || (w2 == 0 && !own[2])) continue;
                // Each edge value belongs to the corner opposite that edge, and the three shares
                // add up to 1. For corners (0,0), (4,0) and (0,4), area2 is 16; the centre (0.5,
                // 0.5) gives 12, 2 and 2, so the shares are 0.75, 0.125 and 0.125.
                float b0 = w0 * inv, b1 = w1 * inv, b2 = w2 * inv;
                uint32_t tintWord = flatColor;
                if (!flat) {
                    Color mixed{col[0].r * b0 + col[1].r * b1 + col[2].r * b2,
                                col[0].g * b0 + col[1].g * b1 + col[2].g * b2,
                                col[0].b * b0 + col[1].b * b1 + col[2].b * b2,
                                col[0].a * b0 + col[1].a * b1 + col[2].a * b2};
                    // Corner colours are mixed unpremultiplied and multiplied by the mixed alpha
                    // afterwards.
                    tintWord = PremultipliedColor(mixed, 1);
                }
                uint32_t s = tintWord;
                if (pic) {
                    float u = v[0]->uv.x * b0 + v[1]->uv.x * b1 + v[2]->uv.x * b2;
                    float vv = v[0]->uv.y * b0 + v[1]->uv.y * b1 + v[2]->uv.y * b2;
                    // 1 - vv turns upward v into rows counted from the top. Coordinates past 0 or
                    // 1, as the widened quads have, reach the transparent outside in Sample and
                    // fade.
                    uint32_t texel = Sample(pic->pixels.data(), pic->width, pic->height, u * pic->width,
                                            (1 - vv) * pic->height);
                    const uint32_t tint[4] = {tintWord & 255, (tintWord >> 8) & 255, (tintWord >> 16) & 255,
                                              tintWord >> 24};
                    s = Tint(texel, tint);
                }
                row[x] = Over(s, row[x]);
            }
        }
    }
}

// Copies the areas gathered since the last successful call to the window surface and asks SDL to
// show them.
void SoftwareRenderer::Present() {
    if (!window_) return;
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    // The window may have changed size since the frame was drawn. Nothing is shown then, and
    // presentAll_ makes the next matching frame go out whole.
    if (!s || s->w != width_ || s->h != height_ || pixels_.empty()) {
        Invalidate();
        presentAll_ = true;
        return;
    }
    std::vector<SDL_Rect> rects;
    if (presentAll_) {
        rects.push_back({0, 0, width_, height_});
    } else {
        for (const PixelRect& r0 : presentRects_) {
            PixelRect r = r0.Intersect({0, 0, width_, height_});
            if (!r.Empty()) rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
        }
    }
    presentRects_.clear();
    presentAll_ = false;
    if (rects.empty()) return;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // SDL's RGB888 is also 32 bits per pixel with the same channel places and an unused top byte,
    // so the words can be copied unchanged for both formats.
    const bool same =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
    for (const SDL_Rect& r : rects) {
        const uint32_t* src = pixels_.data() + static_cast<size_t>(r.y) * width_ + r.x;
        // Surface rows are pitch bytes apart, which may be more than the width needs, so source
        // and target step separately.
        auto* dst = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(r.y) * s->pitch +
                    static_cast<size_t>(r.x) * s->format->BytesPerPixel;
        if (same) {
            for (int y = 0; y < r.h; ++y)
                std::memcpy(dst + static_cast<size_t>(y) * s->pitch, src + static_cast<size_t>(y) * width_,
                            static_cast<size_t>(r.w) * 4);
        } else {
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, src, width_ * 4, s->format->format, dst,
                              s->pitch);
        }
    }
    // Unlocked before the update, as SDL does not want a locked surface passed on to the screen.
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& file) {
    std::error_code ec;
    // With ec given, a failure to make the folders does not throw; the result returned depends on
    // the write alone.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Makes sure the buffer exists. Before any Composite the file shows just the clear colour.
    EnsureSize(width_, height_);
    // The words as they stand (premultiplied, as the screen shows them), in R, G, B, A order.
    std::string error;
    bool ok = WritePngRgba(
        file, width_, height_,
        [this](int y, uint8_t* out) {
            const uint32_t* src = pixels_.data() + static_cast<size_t>(y) * width_;
            for (int x = 0; x < width_; ++x, out += 4) {
                const uint32_t v = src[x];
                out[0] = static_cast<uint8_t>(v >> 16);
                out[1] = static_cast<uint8_t>(v >> 8);
                out[2] = static_cast<uint8_t>(v);
                out[3] = static_cast<uint8_t>(v >> 24);
            }
        },
        error);
    if (!ok) LogError("Cannot write the screenshot " + file.string() + ": " + error);
    return ok;
}

// Copies the buffer into a new texture, undoing what SourcePicture does: rows go back to bottom
// first and colours are divided by their alpha again.
std::shared_ptr<Texture2D> SoftwareRenderer::Capture() {
    EnsureSize(width_, height_);
    auto tex = std::make_shared<Texture2D>(width_, height_);
    auto& bytes = tex->MutableBytes();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* src = pixels_.data() + static_cast<size_t>(height_ - 1 - y) * width_;
        uint8_t* dst = bytes.data() + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x, dst += 4) {
            uint32_t v = src[x], a = v >> 24;
            auto un = [a](uint32_t c) {
                // Rounded division by alpha: c = 64 with a = 128 gives (16320 + 64) / 128 = 128.
                // Alpha 0 has no colour to recover and gives 0, which also avoids dividing by
                // zero.
                return static_cast<uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a));
            };
            dst[0] = un((v >> 16) & 255);
            dst[1] = un((v >> 8) & 255);
            dst[2] = un(v & 255);
            dst[3] = static_cast<uint8_t>(a);
        }
    }
    return tex;
}

// Takes a text out of the list and both lookup maps. The list node goes last because the handle
// and hash are read from it. Commands that still carry the handle draw nothing afterwards, as
// SourceFor no longer finds it.
void SoftwareRenderer::EvictText(std::list<TextEntry>::iterator it) {
    textBytes_ -= it->picture.pixels.size() * 4;
    textsByHandle_.erase(it->handle);
    // The slot is cleared only if it points at this very entry, so another text stored under the
    // same hash keeps its place.
    if (auto h = textsByHash_.find(it->hash); h != textsByHash_.end() && h->second == it)
        textsByHash_.erase(h);
    texts_.erase(it);
}

// Returns a handle to white text of the requested look, reusing an earlier raster where possible.
// Empty text, a size of zero or less, or a failed raster gives an empty TextImage, and no new
// entry is cached for it.
TextImage SoftwareRenderer::RasterizeText(const TextRaster& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {};
    uint64_t hash = HashTextRaster(request);
    if (auto it = textsByHash_.find(hash); it != textsByHash_.end()) {
        auto entry = it->second;
        // An equal hash is not proof enough, so the full request is compared before the entry is
        // reused.
        if (SameTextRaster(entry->key, request)) {
            texts_.splice(texts_.begin(), texts_, entry);
            return {entry->handle, entry->picture.width, entry->picture.height, entry->padding};
        }
        EvictText(entry);  // a hash collision: the newer text takes the slot
    }
    ++stats_.textRasters;
    int w = 0, h = 0, pad = 0;
    if (!RasterizeCoverage(Fonts(), request, coverageScratch_, w, h, pad)) return {};
    TextEntry entry;
    entry.hash = hash;
    // Handles count upwards, so new text does not take over the scaled pictures cached for an
    // evicted one.
    entry.handle = nextTextHandle_++;
    entry.text.assign(request.text);
    entry.key = request;
    entry.padding = pad;
    entry.picture.width = w;
    entry.picture.height = h;
    entry.picture.pixels.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < entry.picture.pixels.size(); ++i) {
        uint32_t a = coverageScratch_[i];
        // The multiply repeats the coverage byte in all four channels: 0x80 becomes 0x80808080,
        // half-covered white. The text's colour comes in later as the tint.
        entry.picture.pixels[i] = a * 0x01010101u;  // white, premultiplied
    }
    texts_.push_front(std::move(entry));
    auto it = texts_.begin();
    // This has to wait until the entry is in the list: moving a short string can move its
    // characters, and the request's view refers to the caller's memory.
    it->key.text = it->text;  // the view must point at the entry's own copy
    textsByHash_[hash] = it;
    textsByHandle_[it->handle] = it;
    textBytes_ += it->picture.pixels.size() * 4;
    // Evicts from the least recently used end and stops at one entry, so the iterator returned
    // from below is still good.
    while (texts_.size() > 1 && (texts_.size() > kTextEntryCap || textBytes_ > kTextByteCap))
        EvictText(std::prev(texts_.end()));
    return {it->handle, w, h, pad};
}

// Frees converted textures that nobody needs. Tracked ones go once their owner is gone, however
// recently they were used; untracked ones go by age. One last used on frame 100 survives the sweep
// on frame 600 (500 frames) and goes on frame 720 (620 frames).
void SoftwareRenderer::SweepSources() {
    for (auto it = sources_.begin(); it != sources_.end();) {
        SourceEntry& e = it->second;
        bool dead = e.tracked && e.owner.expired();
        bool stale = !e.tracked && frame_ - e.lastFrame > kUnownedSourceLife;
        it = dead || stale ? sources_.erase(it) : std::next(it);
    }
}

// The counters run on from the start, while the cache and layer figures are read at the moment of
// the call.
SoftwareRenderer::Stats SoftwareRenderer::GetStats() const {
    Stats s = stats_;
    s.scaledCached = scaled_.size();
    s.scaledBytes = scaledBytes_;
    s.layerCommands = layerCount_;
    return s;
}

}  // namespace engine
