#pragma once
// The atlas pages the art step packs the sprites into (Atlas/atlas.json beside
// Atlas/page_N.png in the resource folder), for renderers that draw faster from a few
// big textures than from one texture per sprite.
//
// A sprite is recognised by its pixels, not its name: a texture whose size and pixel
// hash match an entry is that sprite, so an edited or generated texture never draws
// stale atlas pixels. Pages are decoded on first use.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

class SpriteAtlas {
  public:
    // nullptr (quietly) when dir holds no atlas; an error line when it holds a bad one.
    static std::unique_ptr<SpriteAtlas> Load(const std::filesystem::path& dir);

    // The hash the art step writes for each sprite: FNV-1a over 64-bit words of its
    // RGBA8 rows, top row first (each row padded with zero bytes to a whole word).
    // rows points at the top row; stride is the step to the next row down, in bytes.
    static uint64_t PixelHash(const uint8_t* rows, int width, int height, std::ptrdiff_t stride);

    // Where texture lies: its page and the top left pixel (y down) of its rectangle.
    bool Find(const Texture2D& texture, int& page, int& x, int& y) const;
    size_t PageCount() const { return pages_.size(); }
    // The page's pixels; nullptr (and an error line, once) when its file cannot be read.
    std::shared_ptr<Texture2D> Page(int page);

  private:
    struct Entry {
        int page = 0, x = 0, y = 0, width = 0, height = 0;
    };
    struct PageFile {
        std::filesystem::path file;
        int width = 0, height = 0;
        std::shared_ptr<Texture2D> pixels;
        bool failed = false;
    };
    std::vector<PageFile> pages_;
    std::unordered_multimap<uint64_t, Entry> byHash_;
};

}  // namespace engine
