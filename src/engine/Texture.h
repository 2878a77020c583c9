#pragma once
// Pictures in memory and the sprites cut from them.
//
// Texture2D keeps RGBA8 pixels with row 0 at the BOTTOM of the picture, so
// GetPixel(0, 0) is the bottom-left pixel and y grows upwards, like every other
// coordinate of the engine. PNG files are flipped on load to match.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D : public std::enable_shared_from_this<Texture2D> {
  public:
    // A new picture, every pixel set to fill (transparent white unless told).
    static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Color::Clear());
    // Decodes a PNG file; nullptr and an error line when it cannot be read.
    static std::shared_ptr<Texture2D> LoadPng(const std::filesystem::path& file);
    // Decodes PNG bytes held in memory.
    static std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes,
                                                const std::string& what = "picture");
    // Reads a pixel file (".rgba", written by the art step beside each PNG): the 4 bytes
    // "NFPX", the width and the height as 32-bit little-endian numbers, 4 bytes of zero,
    // then width * height straight-alpha RGBA8 pixels, bottom row first, exactly the bytes
    // LoadPng gives. It loads in a fraction of a PNG's time. nullptr (and no log line)
    // when the file is missing, short, too long or not one.
    static std::shared_ptr<Texture2D> LoadPixelFile(const std::filesystem::path& file);
    // Writes the picture as a pixel file; false on failure.
    bool SavePixelFile(const std::filesystem::path& file) const;

    Texture2D(int width, int height, Color fill = Color::Clear());
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Unique for the life of the process; renderers key their caches by it.
    uint64_t id() const { return id_; }
    // Grows with every Apply: renderers upload the pixels again when it changes.
    uint64_t version() const { return version_; }

    // Outside the picture GetPixel gives transparent black and SetPixel does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Bilinear sample at normalised coordinates (0,0 bottom left, 1,1 top right).
    Color GetPixelBilinear(float u, float v) const;
    // Replaces every pixel, bottom row first; false (and nothing changes) when the
    // count does not match the size.
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels(std::span<const uint8_t> rgba);
    std::vector<Color> GetPixels() const;
    // Raw RGBA8 bytes, bottom row first.
    const std::vector<uint8_t>& Bytes() const { return pixels_; }
    std::vector<uint8_t>& MutableBytes() { return pixels_; }

    // Publishes pixel edits to the renderers.
    void Apply() { ++version_; }

    // Writes the picture as PNG (top row first, as files are).
    bool SavePng(const std::filesystem::path& file) const;

  private:
    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
};

// Pixel borders of a 9-sliced sprite: left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A rectangle of a texture, with a pivot and slicing borders.
class Sprite {
  public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 1,
                                          SpriteBorder border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;  // pixels in the texture, origin bottom left
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    // One for the user interface: a sprite's native size in canvas units is its pixel size.
    float pixelsPerUnit = 1;

    // Native size in units.
    Vec2 Size() const { return rect.Size() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1); }
    // The rect in texture coordinates 0..1.
    Rect UvRect() const;
};

}  // namespace engine
