/*
 * Turns a packed sprite list into a lookup from pixel content to a rectangle on a page. Load
 * builds the page table and the hash map from the JSON, and returns an atlas only when the whole
 * list passes its checks. Find hashes a texture with PixelHash and looks for an entry of the same
 * size. The page index it gives goes to Page, which decodes the image and keeps it.
 */
#include "engine/SpriteAtlas.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

uint64_t SpriteAtlas::PixelHash(const uint8_t* rows, int width, int height, std::ptrdiff_t stride) {
    uint64_t h = 14695981039346656037ull;
    // A negative width counts as zero; cast to size_t as it is, it would become a huge row length.
    const size_t rowBytes = static_cast<size_t>(std::max(0, width)) * 4;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + y * stride;
        for (size_t i = 0; i < rowBytes; i += 8) {
            // Zeroed for each word so a short tail is padded: at width 3 a row has 12 bytes, and
            // the second word takes 4 of them.
            uint64_t word = 0;
            std::memcpy(&word, row + i, std::min<size_t>(8, rowBytes - i));
            h = (h ^ word) * 1099511628211ull;
        }
    }
    return h;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& dir) {
    std::ifstream in(dir / "atlas.json", std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // below.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    auto bad = [&](const std::string& why) {
        LogError("The sprite atlas in " + dir.string() + " is unusable: " + why);
        return nullptr;
    };
    if (!json.is_object() || !json["pages"].is_array() || !json["sprites"].is_array())
        return bad("no pages or sprites");
    auto atlas = std::make_unique<SpriteAtlas>();
    for (const auto& p : json["pages"]) {
        if (!p.is_object() || !p["file"].is_string() || !p["width"].is_number_integer() ||
            !p["height"].is_number_integer())
            return bad("a page without file or size");
        std::string file = p["file"];
        if (file.find('/') != std::string::npos || file.find("..") != std::string::npos)
            return bad("a page outside its folder");
        atlas->pages_.push_back({dir / file, p["width"], p["height"], nullptr, false});
    }
    for (const auto& s : json["sprites"]) {
        if (!s.is_object() || !s["hash"].is_string() || !s["page"].is_number_integer())
            return bad("a bad sprite");
        Entry e{s.value("page", 0), s.value("x", 0), s.value("y", 0), s.value("width", 0),
                s.value("height", 0)};
        // The page index is tested first because the later tests index pages_ with it. Edges may
        // touch: on a page 256 wide, x 200 with width 56 passes and 57 fails.
        if (e.page < 0 || e.page >= static_cast<int>(atlas->pages_.size()) || e.width <= 0 || e.height <= 0 ||
            e.x < 0 || e.y < 0 || e.x + e.width > atlas->pages_[e.page].width ||
            e.y + e.height > atlas->pages_[e.page].height)
            return bad("a sprite outside its page");
        uint64_t hash = std::stoull(s["hash"].get<std::string>(), nullptr, 16);
        atlas->byHash_.emplace(hash, e);
    }
    return atlas;
}

bool SpriteAtlas::Find(const Texture2D& t, int& page, int& x, int& y) const {
    if (byHash_.empty() || t.width() <= 0 || t.height() <= 0) return false;
    // Texture2D keeps its bottom row first: hash from the last row up.
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(t.width()) * 4;
    uint64_t hash = PixelHash(t.Bytes().data() + (t.height() - 1) * stride, t.width(), t.height(), -stride);
    auto [from, to] = byHash_.equal_range(hash);
    // The hash leaves out the size: one pixel alone and the same pixel followed by a zero one hash
    // alike. So the size must match too.
    for (auto it = from; it != to; ++it)
        if (it->second.width == t.width() && it->second.height == t.height()) {
            page = it->second.page;
            x = it->second.x;
            y = it->second.y;
            return true;
        }
    return false;
}

std::shared_ptr<Texture2D> SpriteAtlas::Page(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    PageFile& p = pages_[page];
    if (!p.pixels && !p.failed) {
        p.pixels = Texture2D::LoadPng(p.file);
        // Load checked the rectangles against the listed size, so a page of another size could
        // leave them out of bounds.
        if (p.pixels && (p.pixels->width() != p.width || p.pixels->height() != p.height)) {
            LogError("The atlas page " + p.file.string() + " is not the size its list gives");
            p.pixels.reset();
        }
        // Remembered so that later calls return nullptr without reading the file again.
        p.failed = !p.pixels;
    }
    return p.pixels;
}

}  // namespace engine
