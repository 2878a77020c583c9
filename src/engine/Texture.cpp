/*
 * Holds pictures as RGBA8 bytes, bottom row first, and moves them between memory, PNG files and
 * raw pixel files. SDL surfaces run top row first, so FromSurface and SavePng flip the rows, while
 * the pixel file stores the bytes as they are. Colours pass through ToByte on the way in and are
 * divided by 255 on the way out. Edits here leave the version alone: after changing pixels, call
 * Apply so that renderers upload them again. Sprites share ownership of their texture and only
 * describe a rectangle of it.
 */
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/Log.h"

namespace engine {

namespace {
// Atomic, so textures built on different threads still get distinct ids. Counting starts at 1.
std::atomic<uint64_t> gNextTextureId{1};

uint8_t ToByte(float v) {
    // Clamps first, then rounds to nearest: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Copies an SDL surface (top row first) into bottom-first RGBA8 pixels.
std::shared_ptr<Texture2D> FromSurface(SDL_Surface* loaded, const std::string& what) {
    // Takes ownership of the surface. Callers pass a failed load straight in as null, and it is
    // logged here.
    if (!loaded) {
        LogError("Cannot read the picture " + what + ": " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any platform, which is the layout of
    // pixels_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("Cannot convert the picture " + what + ": " + SDL_GetError());
        return nullptr;
    }
    // Every byte is copied over below, so the cheapest fill will do.
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h, Color{0, 0, 0, 0});
    auto& bytes = tex->MutableBytes();
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        // Rows are copied one at a time because the surface's pitch may exceed the row's bytes. In
        // a picture 3 high, surface row 0 lands in row 2.
        std::memcpy(bytes.data() + static_cast<size_t>(rgba->h - 1 - y) * row, src, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}
}  // namespace

// Negative sides become 0, so an empty texture can exist through this constructor; Create refuses
// one. The methods that divide by the size or write files check for it.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), id_(gNextTextureId++) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if ((px[0] | px[1] | px[2] | px[3]) == 0) return;  // resize gave zeros already
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        LogError("Cannot create a texture of " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    return std::make_shared<Texture2D>(width, height, fill);
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.string().c_str()), file.string());
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const uint8_t> bytes, const std::string& what) {
    // The stream reads the caller's bytes in place without copying them; decoding ends before this
    // function returns. Empty input gives no stream and is logged below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        LogError("Cannot read the picture " + what + ": " + SDL_GetError());
        return nullptr;
    }
    return FromSurface(IMG_LoadTyped_RW(rw, 1, "PNG"), what);  // 1: the stream is closed for us
}

namespace {
constexpr char kPixelMagic[4] = {'N', 'F', 'P', 'X'};
constexpr size_t kPixelHeader = 16;
constexpr uint32_t kPixelMaxSide = 16384;

uint32_t ReadLe32(const uint8_t* p) {
    // Built byte by byte, so the host's byte order doesn't matter: 00 01 00 00 reads as 256.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
void WriteLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Lets unique_ptr close the file on every early return of LoadPixelFile.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

std::shared_ptr<Texture2D> Texture2D::LoadPixelFile(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.string().c_str(), "rb"));
    if (!in) return nullptr;
    uint8_t header[kPixelHeader];
    if (std::fread(header, 1, kPixelHeader, in.get()) != kPixelHeader) return nullptr;
    if (std::memcmp(header, kPixelMagic, 4) != 0 || ReadLe32(header + 12) != 0) return nullptr;
    const uint32_t w = ReadLe32(header + 4), h = ReadLe32(header + 8);
    // Checked before the allocation, so a damaged header can ask for at most 16384 x 16384 x 4
    // bytes, 1 GiB, and both sides fit an int.
    if (w == 0 || h == 0 || w > kPixelMaxSide || h > kPixelMaxSide) return nullptr;
    auto tex = std::make_shared<Texture2D>(static_cast<int>(w), static_cast<int>(h), Color{0, 0, 0, 0});
    auto& bytes = tex->MutableBytes();
    // The file must hold exactly the header and the pixels: a 2x2 picture is 16 + 16 = 32 bytes.
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) return nullptr;
    if (std::fgetc(in.get()) != EOF) return nullptr;  // longer than its size says: not ours
    return tex;
}

bool Texture2D::SavePixelFile(const std::filesystem::path& file) const {
    if (width_ == 0 || height_ == 0) return false;
    // Starting from zeros also fills the last four bytes, which LoadPixelFile requires to be 0.
    uint8_t header[kPixelHeader] = {};
    std::memcpy(header, kPixelMagic, 4);
    WriteLe32(header + 4, static_cast<uint32_t>(width_));
    WriteLe32(header + 8, static_cast<uint32_t>(height_));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header), kPixelHeader);
    out.write(reinterpret_cast<const char*>(pixels_.data()), static_cast<std::streamsize>(pixels_.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the stream's
    // state tested below.
    out.close();
    if (!out) LogError("Cannot write " + file.string());
    return static_cast<bool>(out);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Four bytes a pixel, row by row: in a texture 10 wide, pixel (3, 2) starts at byte 23 * 4 =
    // 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
    // Pixel centres lie at half positions, hence the 0.5. At width 4, u = 0.5 gives fx = 1.5, an
    // even mix of columns 1 and 2.
    float fx = Clamp01(u) * width_ - 0.5f, fy = Clamp01(v) * height_ - 0.5f;
    // At u = 0, fx is -0.5 and floor gives -1, which keeps tx within 0..1.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        // Clamping repeats the edge pixels; otherwise GetPixel would blend transparent black into
        // the border.
        return GetPixel(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    };
    return Color::Lerp(Color::Lerp(at(x0, y0), at(x0 + 1, y0), tx),
                       Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != static_cast<size_t>(width_) * height_) {
        LogError("SetPixels: " + std::to_string(colors.size()) + " colours for a " + std::to_string(width_) +
                 "x" + std::to_string(height_) + " texture");
        return false;
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        pixels_[i * 4 + 0] = ToByte(colors[i].r);
        pixels_[i * 4 + 1] = ToByte(colors[i].g);
        pixels_[i * 4 + 2] = ToByte(colors[i].b);
        pixels_[i * 4 + 3] = ToByte(colors[i].a);
    }
    return true;
}

bool Texture2D::SetPixels(std::span<const uint8_t> rgba) {
    // The span counts bytes, four for each pixel, unlike the Color overload above.
    if (rgba.size() != pixels_.size()) {
        LogError("SetPixels: " + std::to_string(rgba.size()) + " bytes for a " + std::to_string(width_) +
                 "x" + std::to_string(height_) + " texture");
        return false;
    }
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    return true;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (size_t i = 0; i < pixels_.size(); i += 4)
        out.push_back(
            {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f});
    return out;
}

bool Texture2D::SavePng(const std::filesystem::path& file) const {
    if (width_ == 0 || height_ == 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    pixels_.data() + static_cast<size_t>(height_ - 1 - y) * row, row);
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) LogError("Cannot write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Size divides by this, so zero and negative values become 1.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // The size is read before the move below empties the pointer. A null texture gives an empty
    // rect.
    Rect r{0, 0, texture ? texture->Size().x : 0, texture ? texture->Size().y : 0};
    return Create(std::move(texture), r);
}

Rect Sprite::UvRect() const {
    // With no usable size to divide by, the full 0..1 square is returned.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // For example, a 64x32 rect at (16, 8) in a 256x128 texture gives 0.0625, 0.0625, 0.25, 0.25.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
