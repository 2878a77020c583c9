#pragma once
// The SDL2 renderer behind Renderer: a window's accelerated renderer, or the software
// renderer on an offscreen surface for screenshots and headless drawing.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderer final : public Renderer {
  public:
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    void OutputSize(int& width, int& height) const override;
    void Resize(int width, int height) override;
    void Render(const DrawList& list, const Screen& screen) override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file) override;
    std::shared_ptr<Texture2D> Capture() override;

    void DrawMesh(const Mesh& mesh, const Texture2D* texture, const DrawItem& item) override;
    TextImage RasterizeText(const TextRaster& request) override;
    void DrawText(const Mesh& mesh, const TextImage& image, const DrawItem& item) override;
    Font& Fonts() override { return *fonts_; }

    bool IsSoftware() const { return software_; }
    bool IsPremultiplied() const { return premultiplied_; }
    // Software renderers draw quads as filtered rectangle copies (their triangles
    // sample without filtering); this sends every mesh through SDL_RenderGeometry.
    void SetQuadsAsGeometry(bool on) { quadsAsGeometry_ = on; }

    struct Stats {
        uint64_t textureUploads = 0;
        uint64_t textRasters = 0;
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
    SDL_Texture* TextureFor(const Texture2D& texture);
    SDL_Texture* Upload(const uint8_t* rgbaBottomFirst, int width, int height, SDL_Texture* reuse);
    // What a mesh samples: the texture, the size of its picture and the transparent
    // margin around it.
    struct Source {
        SDL_Texture* texture;
        int width, height;
        int margin;
    };
    // A quad's local rectangle and texture rectangle.
    struct QuadArea {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    static QuadArea Widen(const Vertex* quad, const Source& source, bool widen);
    void Submit(const Mesh& mesh, const Source& source, const DrawItem& item);
    void SubmitQuadAsCopy(const Vertex* quad, const Source& source, const Affine& m, bool axisAligned,
                          float alpha);
    void SubmitGeometry(const Mesh& mesh, const Source& source, const Affine& m, bool widen, float alpha);
    bool ApplyClip(const DrawItem& item);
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

    std::unordered_map<uint64_t, TextureEntry> textures_;
    std::list<TextEntry> texts_;  // most recently used first
    std::unordered_map<uint64_t, std::list<TextEntry>::iterator> textsByHash_;
    std::unordered_map<uint64_t, std::list<TextEntry>::iterator> textsByHandle_;
    size_t textBytes_ = 0;
    uint64_t nextTextHandle_ = 1;

    std::vector<SDL_Vertex> vertices_;
    std::vector<Vertex> widened_;
    std::vector<uint8_t> pixelScratch_;
    std::vector<uint8_t> coverageScratch_;
    uint64_t frame_ = 0;
    float screenToOutputX_ = 1, screenToOutputY_ = 1;
    int outputHeight_ = 0;
    bool clipOn_ = false;
    int clipRect_[4] = {0, 0, 0, 0};
    Stats stats_;
};

}  // namespace engine
