#pragma once
// Draws a frame's draw list with SDL2: into the window (vsync) or an offscreen surface.
// Graphics describe themselves as meshes in their local space during Render; the
// renderer maps them through the item's world matrix and the camera to pixels.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct SDL_Window;

namespace engine {

class DrawList;
class Font;
class Texture2D;
struct DrawItem;
struct Screen;

// A corner of a mesh, in the graphic's local space, with straight (not premultiplied) colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;  // 0..1 over the texture, origin bottom left
    Color color;
};

// Triangles in a graphic's local space. Meshes built only from AddQuad stay "quads",
// which lets a software renderer draw them as filtered rectangle copies.
class Mesh {
  public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
        quadsOnly_ = true;
    }
    bool Empty() const { return indices.empty(); }
    // An axis-aligned rectangle with its texture rectangle (uv y up).
    void AddQuad(Rect position, Rect uv, Color color);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    bool QuadsOnly() const { return quadsOnly_; }

  private:
    bool quadsOnly_ = true;
};

enum class TextEffect { None, Outline, Blur };
enum class FontFace { Regular, Bold, Cjk };

// What a text raster is cached by.
struct TextRaster {
    std::string_view text;
    FontFace face = FontFace::Regular;
    int pixelSize = 16;
    int wrapWidth = 0;  // pixels; 0: no wrapping
    float lineSpacing = 1;
    int align = 0;      // lines inside the block: 0 left, 1 centre, 2 right
    int maxHeight = 0;  // pixels; lines below it are dropped; 0: all lines
    TextEffect effect = TextEffect::None;
    int effectSize = 0;  // outline width or blur radius in pixels
};

// A rasterised text block owned by the renderer's cache: white glyphs whose alpha
// the mesh colour tints. Valid until the cache evicts it; size 0 when nothing drew.
struct TextImage {
    uint64_t handle = 0;
    int width = 0, height = 0;
    int padding = 0;  // pixels the effect adds around the glyphs on each side
    explicit operator bool() const { return handle != 0; }
};

class Renderer {
  public:
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    virtual ~Renderer() = default;

    // Size of the drawable area in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    // Offscreen only: a new surface size.
    virtual void Resize(int width, int height) = 0;
    virtual void Render(const DrawList& list, const Screen& screen) = 0;
    virtual void Present() = 0;
    virtual bool SavePng(const std::filesystem::path& file) = 0;
    // The last frame's pixels (row 0 at the bottom, like every Texture2D); nullptr when
    // they cannot be read.
    virtual std::shared_ptr<Texture2D> Capture() = 0;

    // For graphics, while Render runs. A null texture draws plain colour.
    virtual void DrawMesh(const Mesh& mesh, const Texture2D* texture, const DrawItem& item) = 0;
    virtual TextImage RasterizeText(const TextRaster& request) = 0;
    virtual void DrawText(const Mesh& mesh, const TextImage& image, const DrawItem& item) = 0;
    virtual Font& Fonts() = 0;

    // A cleared mesh to fill, reused from draw to draw so a frame allocates nothing.
    Mesh& ScratchMesh() {
        scratch_.Clear();
        return scratch_;
    }
    // World units to the output's pixels (origin top left, y down) for this frame.
    const Affine& WorldToPixels() const { return worldToPixels_; }
    // Output pixels per local unit of an item, along its y axis: the size text is rasterised at.
    float PixelsPerUnit(const DrawItem& item) const;

  protected:
    Affine worldToPixels_;

  private:
    Mesh scratch_;
};

}  // namespace engine
