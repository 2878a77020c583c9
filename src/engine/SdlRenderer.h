#pragma once
// The SDL2 renderer behind Renderer: a window's accelerated renderer (also SDL's software
// renderer on an offscreen surface, which tests draw with to compare the two paths).
// It redraws the whole frame whenever something changed. Sprites found in the atlas
// pages the art step packs are drawn from those pages, so a frame batches many sprites
// into one geometry call.
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SpriteAtlas;

class SdlRenderer final : public Renderer {
  public:
    // With onlyRealGpu, nullptr when the accelerated renderer rasterises on the CPU
    // (Mesa's llvmpipe and the like) or there is none.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool onlyRealGpu = false);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    void OutputSize(int& width, int& height) const override;
    void Resize(int width, int height) override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file) override;
    std::shared_ptr<Texture2D> Capture() override;

    TextImage RasterizeText(const TextRaster& request) override;
    Font& Fonts() override { return sharedFonts_ ? *sharedFonts_ : *fonts_; }

    // Draws the sprites found in the atlas pages under dir from those pages (none found:
    // every texture stays its own).
    void UseAtlas(const std::filesystem::path& dir) override;

    bool IsSoftware() const { return software_; }
    bool IsPremultiplied() const { return premultiplied_; }
    // Software renderers draw quads as filtered rectangle copies (their triangles
    // sample without filtering); this sends every mesh through SDL_RenderGeometry.
    void SetQuadsAsGeometry(bool on) { quadsAsGeometry_ = on; }

    struct Stats {
        uint64_t textureUploads = 0;
        uint64_t textRasters = 0;
        uint64_t geometryCalls = 0;  // batches sent as triangles
        uint64_t atlasHits = 0;      // textures drawn from an atlas page
        size_t cachedTextures = 0;
        size_t cachedTexts = 0;
    };
    Stats GetStats() const;

  private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t version = 0;
        std::weak_ptr<const Texture2D> owner;
        bool tracked = false;  // held by a shared_ptr, so its death is seen
        uint64_t lastFrame = 0;
        int page = -1;  // on an atlas page at placeX, placeY (its top left texel)
        int placeX = 0, placeY = 0;
    };
    struct TextEntry {
        uint64_t hash = 0;
        uint64_t handle = 0;
        std::string text;
        TextRaster key;  // its text view points into the string above
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, padding = 0;
        size_t bytes = 0;
    };

    SdlRenderer() = default;
    bool Init(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* Upload(const uint8_t* rgbaBottomFirst, int width, int height, SDL_Texture* reuse);
    // What a mesh samples: the texture, where its picture lies in it (top left texel,
    // size) and the transparent margin around it.
    struct Source {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0;
        int width = 1, height = 1;
        int margin = 0;
        int fullWidth = 1, fullHeight = 1;  // of the whole texture
    };
    // A quad's local rectangle and texture rectangle.
    struct QuadArea {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    bool TextureFor(const Texture2D& texture, Source& out);
    SDL_Texture* PageTexture(int page, int& width, int& height);
    void Composite(const RecordedFrame& frame, std::span<const PixelRect> dirty, bool full) override;
    void EndFrame() override;
    bool SourceFor(const DrawCommand& c, Source& out);
    static QuadArea Widen(const Vertex* quad, const Source& source, bool widen);
    void Submit(const RecordedFrame& f, const DrawCommand& c, const Source& source);
    void SubmitQuadAsCopy(const Vertex* quad, const Source& source, const Affine& m, bool axisAligned,
                          float alpha);
    void SubmitGeometry(std::span<const Vertex> vertices, std::span<const int> indices, bool quadsOnly,
                        const Source& source, const Affine& m, bool widen, float alpha);
    void FlushBatch();
    bool ApplyClip(const DrawCommand& c);
    void EvictText(std::list<TextEntry>::iterator it);
    void SweepTextures();
    void ReleaseAll();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    SDL_Texture* white_ = nullptr;
    bool software_ = false;
    bool premultiplied_ = false;
    bool quadsAsGeometry_ = false;
    int blendMode_ = 0;  // SDL_BlendMode
    std::unique_ptr<Font> fonts_;
    std::unique_ptr<SpriteAtlas> atlas_;
    std::vector<SDL_Texture*> pages_;
    std::vector<std::pair<int, int>> pageSizes_;
    uint64_t lastSweep_ = 0;

    std::unordered_map<uint64_t, TextureEntry> textures_;
    std::list<TextEntry> texts_;  // most recently used first
    std::unordered_map<uint64_t, std::list<TextEntry>::iterator> textsByHash_;
    std::unordered_map<uint64_t, std::list<TextEntry>::iterator> textsByHandle_;
    size_t textBytes_ = 0;
    uint64_t nextTextHandle_ = 1;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<Vertex> widened_;
    std::vector<uint8_t> pixelScratch_;
    std::vector<uint8_t> coverageScratch_;
    uint64_t frame_ = 0;
    bool clipOn_ = false;
    int clipRect_[4] = {0, 0, 0, 0};
    Stats stats_;
};

}  // namespace engine
