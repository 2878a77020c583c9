/*
 * Turns a text request into a block of alpha bytes, and gives text caches a hash and an equality
 * test for such requests. RasterizeCoverage has the Font lay out the text, drops lines past the
 * height limit, draws the remaining runs with SDL_ttf and, if asked, blurs the finished block. The
 * hash and the comparison read the same fields of the request: a new field that changes the
 * picture has to go into both, or a cache could return the wrong block.
 */
#include "engine/TextCoverage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Font.h"

namespace engine {

namespace {
constexpr int kMaxTextureSide = 8192;

// Three box passes approximate a gaussian; the block keeps its size.
void BoxBlur(std::vector<uint8_t>& a, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<uint8_t> tmp(a.size());
    auto pass = [&](const std::vector<uint8_t>& src, std::vector<uint8_t>& dst, bool horizontal) {
        int len = horizontal ? w : h, lines = horizontal ? h : w;
        int span = 2 * radius + 1;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> size_t {
                // Positions beyond either end count as empty pixels, yet the divisor stays span,
                // so coverage fades towards the block's edge.
                i = std::clamp(i, -1, len);
                if (i < 0 || i >= len) return SIZE_MAX;
                return horizontal ? static_cast<size_t>(l) * w + i : static_cast<size_t>(i) * w + l;
            };
            // A running sum makes the cost independent of the radius: each step adds the pixel
            // entering the window and subtracts the one leaving. With radius 1, the row 0 255 0
            // becomes 85 85 85.
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                if (size_t k = at(i); k != SIZE_MAX) sum += src[k];
            for (int i = 0; i < len; ++i) {
                dst[at(i)] = static_cast<uint8_t>(sum / span);
                if (size_t k = at(i + radius + 1); k != SIZE_MAX) sum += src[k];
                if (size_t k = at(i - radius); k != SIZE_MAX) sum -= src[k];
            }
        }
    };
    // Each round goes across into tmp and down back into a, so the result ends in the caller's
    // buffer.
    for (int i = 0; i < 3; ++i) {
        pass(a, tmp, true);
        pass(tmp, a, false);
    }
}
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

uint64_t HashTextRaster(const TextRaster& k) {
    uint64_t h = 14695981039346656037ull;
    h = Fnv(h, k.text.data(), k.text.size());
    // Effect and size share one int, distinct while the size stays below 4096. A clash would only
    // cost a hash collision, which SameTextRaster settles.
    int ints[6] = {static_cast<int>(k.face),
                   k.pixelSize,
                   k.wrapWidth,
                   k.align,
                   k.maxHeight,
                   static_cast<int>(k.effect) * 4096 + k.effectSize};
    h = Fnv(h, ints, sizeof ints);
    return Fnv(h, &k.lineSpacing, sizeof k.lineSpacing);
}

bool SameTextRaster(const TextRaster& a, const TextRaster& b) {
    return a.text == b.text && a.face == b.face && a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth &&
           a.lineSpacing == b.lineSpacing && a.align == b.align && a.maxHeight == b.maxHeight &&
           a.effect == b.effect && a.effectSize == b.effectSize;
}

bool RasterizeCoverage(Font& fonts, const TextRaster& request, std::vector<uint8_t>& coverage, int& width,
                       int& height, int& padding) {
    TextLayout layout =
        fonts.LayOut(request.text, request.face, request.pixelSize, request.wrapWidth, request.lineSpacing);
    size_t lineCount = layout.lines.size();
    // The last line needs only the font height, not a full line step. With font height 40, line
    // height 50 and a limit of 100, three lines need 140 and two need 90, so two stay. A limit of
    // 0 or less keeps them all.
    if (request.maxHeight > 0) {
        while (lineCount > 0 &&
               layout.fontHeight + static_cast<int>(lineCount - 1) * layout.lineHeight > request.maxHeight)
            --lineCount;
    }
    // The output arguments are still untouched when this returns false.
    if (lineCount == 0 || layout.width <= 0) return false;
    int blockH = layout.fontHeight + static_cast<int>(lineCount - 1) * layout.lineHeight;
    int pad = request.effect == TextEffect::Outline ? request.effectSize
              : request.effect == TextEffect::Blur  ? request.effectSize + 1
                                                    : 0;
    int w = std::min(layout.width + 2 * pad, kMaxTextureSide);
    int h = std::min(blockH + 2 * pad, kMaxTextureSide);
    coverage.assign(static_cast<size_t>(w) * h, 0);

    const int outline = request.effect == TextEffect::Outline ? request.effectSize : 0;
    std::string piece;
    for (size_t i = 0; i < lineCount; ++i) {
        const TextLine& line = layout.lines[i];
        const int slack = layout.width - line.width;
        // Spare width goes left of the line: for a block of 200 and a line of 140, align 1 shifts
        // it by 30, align 2 by 60, other values by nothing.
        const int lineX = pad - outline + (request.align == 1 ? slack / 2 : request.align == 2 ? slack : 0);
        for (const TextRun& run : line.runs) {
            TTF_Font* font = fonts.Get(run.face, request.pixelSize);
            if (!font) continue;
            piece.assign(line.text, run.begin, run.end - run.begin);
            if (piece.find_first_not_of(' ') == std::string::npos) continue;
            if (outline > 0) TTF_SetFontOutline(font, outline);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255});
            // Faces of one line share its baseline.
            const int baseline = layout.ascent - TTF_FontAscent(font);
            // The outline is state kept in the font, so it is cleared before the null check can
            // skip the rest.
            if (outline > 0) TTF_SetFontOutline(font, 0);
            if (!glyphs) continue;
            SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? glyphs
                                    : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                const int x0 = lineX + run.x;
                const int y0 = pad - outline + static_cast<int>(i) * layout.lineHeight + baseline;
                SDL_LockSurface(argb);
                for (int y = 0; y < argb->h; ++y) {
                    int ty = y0 + y;
                    // Glyphs may reach past the block, whose sides are capped at kMaxTextureSide,
                    // so rows and columns outside it are skipped.
                    if (ty < 0 || ty >= h) continue;
                    const auto* row = reinterpret_cast<const Uint32*>(
                        static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                    uint8_t* out = &coverage[static_cast<size_t>(ty) * w];
                    for (int x = 0; x < argb->w; ++x) {
                        int tx = x0 + x;
                        if (tx < 0 || tx >= w) continue;
                        // Where runs overlap the stronger coverage wins, so the transparent part
                        // of one glyph surface can't erase its neighbour.
                        out[tx] = std::max(out[tx], static_cast<uint8_t>(row[x] >> 24));
                    }
                }
                SDL_UnlockSurface(argb);
                // Without a conversion argb is glyphs itself, and freeing both would free it
                // twice.
                if (argb != glyphs) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    // Three passes spread coverage by three radii: size 9 gives radius 3 and a reach of 9, inside
    // the padding of 10.
    if (request.effect == TextEffect::Blur) BoxBlur(coverage, w, h, std::max(1, request.effectSize / 3));

    width = w;
    height = h;
    padding = pad;
    return true;
}

}  // namespace engine
