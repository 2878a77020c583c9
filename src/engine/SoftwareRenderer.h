#pragma once
// Our own compositor behind Renderer, for offscreen pictures (screenshots, tests) and for
// a window without a GPU that draws faster than the CPU rasterises GL.
//
// Pixels are premultiplied 0xAARRGGBB words, top row first. Every sprite, slice and text
// is scaled once to the size it has on screen and kept in an LRU cache (keyed by its
// texture, version, source rectangle, size and flips), so a frame is premultiplied
// "over" copies, with SSE2 where the machine has it. Only the rectangles the frame
// comparison found changed are recomposited; the commands that open every frame
// unchanged (backgrounds, the board's panel and empty cells) are kept composited in a
// layer, so a rectangle starts from a copy of the layer. Turned and fanned meshes are
// rasterised as textured triangles with bilinear sampling.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Window;

namespace engine {

class SoftwareRenderer final : public Renderer {
  public:
    static std::unique_ptr<SoftwareRenderer> Offscreen(int width, int height);
    // Presents through the window's surface, only the rectangles that changed; nullptr
    // when the window gives no surface.
    static std::unique_ptr<SoftwareRenderer> ForWindow(SDL_Window* window);
    ~SoftwareRenderer() override;

    void OutputSize(int& width, int& height) const override;
    void Resize(int width, int height) override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file) override;
    std::shared_ptr<Texture2D> Capture() override;
    TextImage RasterizeText(const TextRaster& request) override;
    Font& Fonts() override { return sharedFonts_ ? *sharedFonts_ : *fonts_; }

    // Caps of the scaled-image cache (by default: four outputs' worth of pixels).
    void SetScaledCacheLimit(size_t bytes, size_t entries);

    struct Stats {
        uint64_t scaledMade = 0;  // images scaled to their on-screen size
        uint64_t layerBuilds = 0;
        uint64_t textRasters = 0;
        size_t scaledCached = 0;
        size_t scaledBytes = 0;
        size_t layerCommands = 0;  // commands the layer holds now (0: none)
    };
    Stats GetStats() const;

  private:
    // A picture in premultiplied words, top row first.
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        bool opaque = false;  // every pixel: sources only
        // Scaled pictures: each run of kChunk pixels of a row, clear, opaque or mixed, so
        // a mostly clear picture (a faint pattern over the whole screen) costs little.
        std::vector<uint8_t> chunks;
    };
    static constexpr int kChunk = 32;
    struct SourceEntry {
        uint64_t version = 0;
        std::weak_ptr<const Texture2D> owner;
        bool tracked = false;
        uint64_t lastFrame = 0;
        Picture picture;
    };
    struct ScaledKey {
        uint64_t source = 0;  // texture id, or a text handle with the top bit set
        uint64_t version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0;  // source texels
        int dw = 0, dh = 0;
        int flip = 0;  // 1 horizontal, 2 vertical
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledEntry {
        ScaledKey key;
        Picture picture;
    };
    struct TextEntry {
        uint64_t hash = 0;
        uint64_t handle = 0;
        std::string text;
        TextRaster key;  // its text view points into the string above
        int padding = 0;
        Picture picture;  // white, premultiplied by coverage
    };
    // What one command samples; null picture: plain colour.
    struct Source {
        const Picture* picture = nullptr;
        uint64_t id = 0;
        uint64_t version = 0;
    };

    SoftwareRenderer();
    void Composite(const RecordedFrame& frame, std::span<const PixelRect> dirty, bool full) override;
    void EndFrame() override;
    void EnsureSize(int width, int height);
    // The topmost command in [from, to) that hides the whole area; SIZE_MAX when none.
    size_t OpaqueCover(const RecordedFrame& frame, size_t from, size_t to, const PixelRect& area);
    void DrawRange(const RecordedFrame& frame, size_t from, size_t to, const PixelRect& area,
                   std::vector<uint32_t>& target);
    void DrawCommand(const RecordedFrame& frame, const engine::DrawCommand& c, const PixelRect& area,
                     uint32_t* target);
    bool SourceFor(const engine::DrawCommand& c, Source& out);
    const Picture* SourcePicture(const Texture2D& texture);
    const Picture* Scaled(const Source& source, const ScaledKey& key);
    void DrawQuadCopy(const Vertex* quad, const Source& source, const Affine& m, float alpha,
                      const PixelRect& area, uint32_t* target);
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Source& source,
                       const Affine& m, float alpha, const PixelRect& area, uint32_t* target);
    void EvictText(std::list<TextEntry>::iterator it);
    void SweepSources();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Font> fonts_;
    int width_ = 1, height_ = 1;
    std::vector<uint32_t> pixels_;
    std::vector<uint32_t> layer_;
    size_t layerCount_ = 0;  // commands composited in layer_; 0: no layer
    // The unchanged opening of the last composited frames (0 until there were as many).
    static constexpr size_t kLayerWindow = 4;
    size_t recentPrefixes_[kLayerWindow] = {};
    size_t recentNext_ = 0;
    std::vector<PixelRect> presentRects_;
    bool presentAll_ = true;

    std::unordered_map<uint64_t, SourceEntry> sources_;
    std::list<ScaledEntry> scaled_;  // most recently used first
    std::unordered_map<ScaledKey, std::list<ScaledEntry>::iterator, ScaledKeyHash> scaledByKey_;
    size_t scaledBytes_ = 0;
    size_t scaledByteLimit_ = 16u << 20;  // grows with the output (EnsureSize)
    bool scaledLimitSet_ = false;
    size_t scaledEntryLimit_ = 4096;

    std::list<TextEntry> texts_;  // most recently used first
    std::unordered_map<uint64_t, std::list<TextEntry>::iterator> textsByHash_;
    std::unordered_map<uint64_t, std::list<TextEntry>::iterator> textsByHandle_;
    size_t textBytes_ = 0;
    uint64_t nextTextHandle_ = 1;
    std::vector<uint8_t> coverageScratch_;
    std::vector<Vertex> widened_;

    uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace engine
