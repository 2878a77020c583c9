#pragma once
// Packs sprites into a few atlas pages for renderers that batch draws by texture.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct AtlasSprite {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight RGBA8, top row first, as the PNG holds it
};

// Writes dir/page_N.png and dir/atlas.json: every sprite that fits a page, placed on
// shelves with a transparent gutter around it, with its place and pixel hash. Sprites too
// big for a page are left out (they stay textures of their own). false on failure.
bool WriteAtlas(const std::vector<AtlasSprite>& sprites, const std::filesystem::path& dir);

// FNV-1a over 64-bit words of each row, top row first, a row's tail padded with zero
// bytes: the hash the game's atlas reader computes over a decoded sprite.
uint64_t AtlasPixelHash(const uint8_t* rgba, int width, int height);

}  // namespace art
