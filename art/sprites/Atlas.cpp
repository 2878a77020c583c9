/*
 * Packs sprites into fixed-width pages, saves each page as a PNG and describes the layout in
 * atlas.json. Pack decides positions only; WriteAtlas then trims the page heights, copies the
 * pixels and writes the index. The index comes last, once every page has been saved, so a failed
 * page returns before atlas.json is touched. Each sprite's entry carries a hash of its source
 * pixels.
 */
#include "Atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>

namespace art {

namespace {
constexpr int kPageSide = 2048;  // every GPU of the last decade takes this size
constexpr int kGutter = 4;       // transparent pixels between sprites: filtering never reaches a neighbour

struct Placement {
    size_t sprite;
    int page, x, y;
};

// Shelves, tallest sprites first: simple, and the sprites are few.
std::vector<Placement> Pack(const std::vector<AtlasSprite>& sprites, int& pages) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Equal sizes keep their input order, so the same list gives the same layout each time.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sprites[a].height != sprites[b].height ? sprites[a].height > sprites[b].height
                                                      : sprites[a].width > sprites[b].width;
    });
    std::vector<Placement> out;
    pages = 0;
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        // The gutter goes on all four sides: a 100 x 60 sprite takes a 108 x 68 cell, and two
        // neighbours end up 8 pixels apart.
        const int w = sprites[i].width + 2 * kGutter, h = sprites[i].height + 2 * kGutter;
        if (w > kPageSide || h > kPageSide) continue;
        if (pages == 0) pages = 1;
        if (x + w > kPageSide) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // Tested after the shelf break above, because moving down a shelf may be what pushes the
        // sprite off the page. A new page starts again at its top left corner.
        if (y + h > kPageSide) {
            ++pages;
            x = y = shelf = 0;
        }
        out.push_back({i, pages - 1, x + kGutter, y + kGutter});
        x += w;
        // With the tallest sprites first, the one that opens a shelf sets its height and later
        // ones fit under it.
        shelf = std::max(shelf, h);
    }
    return out;
}
}  // namespace

// FNV-1a's constants and order of steps, but taken eight bytes at a time, so the result differs
// from the bytewise hash. Each row starts a new word and its last one is padded with zeros: a row
// 3 pixels wide has 12 bytes, making one full word and one half filled. Width and height are not
// mixed in.
uint64_t AtlasPixelHash(const uint8_t* rgba, int width, int height) {
    uint64_t h = 14695981039346656037ull;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + y * rowBytes;
        for (size_t i = 0; i < rowBytes; i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, row + i, std::min<size_t>(8, rowBytes - i));
            h = (h ^ word) * 1099511628211ull;
        }
    }
    return h;
}

bool WriteAtlas(const std::vector<AtlasSprite>& sprites, const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int pages = 0;
    std::vector<Placement> placed = Pack(sprites, pages);
    // The pages' height is trimmed to what the last shelf of each reaches.
    std::vector<int> heights(pages, 0);
    // A page holding one sprite 60 high at y = 4 ends up 4 + 60 + 4 = 68 high.
    for (const Placement& p : placed)
        heights[p.page] = std::max(heights[p.page], p.y + sprites[p.sprite].height + kGutter);
    std::string json = "{\n  \"pages\": [";
    for (int page = 0; page < pages; ++page) {
        const int h = heights[page];
        std::vector<uint8_t> pixels(static_cast<size_t>(kPageSide) * h * 4, 0);
        for (const Placement& p : placed) {
            if (p.page != page) continue;
            const AtlasSprite& s = sprites[p.sprite];
            for (int y = 0; y < s.height; ++y)
                std::memcpy(&pixels[(static_cast<size_t>(p.y + y) * kPageSide + p.x) * 4],
                            &s.rgba[static_cast<size_t>(y) * s.width * 4], static_cast<size_t>(s.width) * 4);
        }
        // The surface borrows the pixel buffer instead of copying it, so it must be freed before
        // pixels goes out of scope.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kPageSide, h, 32,
                                                                  kPageSide * 4, SDL_PIXELFORMAT_RGBA32);
        std::string file = fmt::format("page_{}.png", page);
        bool ok = surface && IMG_SavePNG(surface, (dir / file).string().c_str()) == 0;
        if (surface) SDL_FreeSurface(surface);
        if (!ok) {
            std::fprintf(stderr, "ninefold_art: cannot write %s: %s\n", (dir / file).string().c_str(),
                         IMG_GetError());
            return false;
        }
        json += fmt::format("{}\n    {{\"file\": \"{}\", \"width\": {}, \"height\": {}}}", page ? "," : "",
                            file, kPageSide, h);
    }
    json += "\n  ],\n  \"sprites\": [";
    // Sorting by name waits until the pages are drawn, and only changes the order of the entries:
    // each placement keeps its own page and position.
    std::sort(placed.begin(), placed.end(), [&](const Placement& a, const Placement& b) {
        return sprites[a.sprite].name < sprites[b.sprite].name;
    });
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placement& p = placed[i];
        const AtlasSprite& s = sprites[p.sprite];
        json += fmt::format(
            "{}\n    {{\"name\": \"{}\", \"page\": {}, \"x\": {}, \"y\": {}, \"width\": {}, \"height\": {}, "
            "\"hash\": \"{:016x}\"}}",
            i ? "," : "", s.name, p.page, p.x, p.y, s.width, s.height,
            AtlasPixelHash(s.rgba.data(), s.width, s.height));
    }
    json += "\n  ]\n}\n";
    std::ofstream out(dir / "atlas.json", std::ios::binary | std::ios::trunc);
    out << json;
    // Closing before the test flushes the stream, so an error in the last buffered bytes counts
    // too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "ninefold_art: cannot write %s\n", (dir / "atlas.json").string().c_str());
        return false;
    }
    return true;
}

}  // namespace art
