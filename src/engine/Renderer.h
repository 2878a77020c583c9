#pragma once
// Draws a frame's draw list: into the window or an offscreen picture.
// Graphics describe themselves as meshes in their local space during Render; the
// renderer records them as the frame's draw commands, mapped through the item's world
// matrix and the camera to pixels, and compares them with the last frame's. Only when
// the picture differs does a back end composite it (in software: only the rectangles
// that differ), so a screen where nothing moves costs no drawing and no present.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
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
// The chain of typefaces a text is drawn with: a writing system's plain or bold faces,
// each chain going on with faces that fill in the characters its first face lacks
// (Font.cpp lists them). Regular and Bold are the English ones.
enum class FontFace : uint8_t {
    Regular,
    Bold,
    CyrillicBold,
    Simplified,
    SimplifiedBold,
    Traditional,
    TraditionalBold,
    Japanese,
    JapaneseBold,
    Korean,
    KoreanBold,
};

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

// A rectangle of output pixels, origin top left, y down; x1 and y1 are past the end.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t Area() const { return Empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool Overlaps(const PixelRect& o) const { return !Intersect(o).Empty(); }
    bool operator==(const PixelRect&) const = default;
};

// One mesh or text of a frame as the back ends draw it.
struct DrawCommand {
    const Texture2D* texture = nullptr;  // null: plain colour (or a text raster)
    uint64_t textHandle = 0;             // a text raster of the back end's cache
    Affine toPixels;                     // local space to output pixels
    float alpha = 1;
    bool clipped = false;
    PixelRect clip;    // output pixels, when clipped
    PixelRect bounds;  // output pixels the command can touch
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    bool quadsOnly = true;
    uint64_t hash = 0;  // of everything that decides its pixels
};

// A recorded frame: its commands and the vertices and indices they point into.
struct RecordedFrame {
    int width = 0, height = 0;
    std::vector<DrawCommand> commands;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
    std::span<const Vertex> VerticesOf(const DrawCommand& c) const {
        return {vertices.data() + c.firstVertex, c.vertexCount};
    }
    std::span<const int> IndicesOf(const DrawCommand& c) const {
        return {indices.data() + c.firstIndex, c.indexCount};
    }
};

enum class RendererKind {
    Auto,      // the window: SDL's accelerated renderer on a real GPU, else our software one
    Software,  // our own compositor (offscreen: always)
    Sdl,       // SDL's renderer (accelerated, or its software one)
};

class Renderer {
  public:
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window,
                                                     RendererKind kind = RendererKind::Auto);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height,
                                                     RendererKind kind = RendererKind::Software);
    virtual ~Renderer() = default;

    // Size of the drawable area in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    // Offscreen only: a new surface size.
    virtual void Resize(int width, int height) = 0;
    // Records the frame and, when its picture differs from the last one (or the last
    // one was lost: Invalidate), composites it. Graphics' Draw runs in here.
    void Render(const DrawList& list, const Screen& screen);
    // Whether the last Render composited a new picture: only then is a Present worth it.
    bool FrameChanged() const { return frameChanged_; }
    // The output lost its pixels (an expose, a new window surface): the next Render
    // composites everything.
    void Invalidate() { invalid_ = true; }
    virtual void Present() = 0;
    // Where the art step's atlas pages are; back ends that batch by texture use them.
    virtual void UseAtlas(const std::filesystem::path&) {}
    virtual bool SavePng(const std::filesystem::path& file) = 0;
    // The last frame's pixels (row 0 at the bottom, like every Texture2D); nullptr when
    // they cannot be read.
    virtual std::shared_ptr<Texture2D> Capture() = 0;

    // For graphics, while Render runs. A null texture draws plain colour.
    void DrawMesh(const Mesh& mesh, const Texture2D* texture, const DrawItem& item);
    virtual TextImage RasterizeText(const TextRaster& request) = 0;
    void DrawText(const Mesh& mesh, const TextImage& image, const DrawItem& item);
    virtual Font& Fonts() = 0;
    // Draws with these fonts (owned elsewhere, and outliving this renderer) in place of
    // its own: a screenshot's renderer shares the faces its texts were measured with.
    void ShareFonts(Font* fonts) { sharedFonts_ = fonts; }

    // What the last Render found and did.
    struct FrameReport {
        size_t commands = 0;
        bool changed = false;
        bool full = false;      // composited whole
        size_t dirtyRects = 0;  // else: the rectangles recomposited
        int64_t dirtyPixels = 0;
    };
    const FrameReport& LastFrame() const { return report_; }
    // How many Renders composited a new picture so far.
    uint64_t FramesComposited() const { return framesComposited_; }
    // Rectangles a back end that keeps its pixels recomposites; the whole output above
    // this share of it.
    static constexpr size_t kMaxDirtyRects = 8;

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
    // Draws a frame that differs from the last one. dirty is empty when everything is
    // to be drawn (full); else the rectangles outside which the picture is unchanged
    // (a back end that redraws everything anyway may ignore them).
    virtual void Composite(const RecordedFrame& frame, std::span<const PixelRect> dirty, bool full) = 0;
    // After every Render, composited or not.
    virtual void EndFrame() {}
    // The frame before the current one, for back ends that reuse what stayed equal.
    const RecordedFrame& PreviousFrame() const { return frames_[1 - current_]; }
    // The commands that were in the last frame at the same place, from the start.
    size_t CommonPrefix() const { return commonPrefix_; }

    Affine worldToPixels_;
    Font* sharedFonts_ = nullptr;

  private:
    void Record(const Mesh& mesh, const Texture2D* texture, uint64_t textHandle, const DrawItem& item);
    void FindDirty(const RecordedFrame& now, const RecordedFrame& before);

    Mesh scratch_;
    RecordedFrame frames_[2];
    int current_ = 0;
    int outputHeight_ = 0;
    float screenToOutputX_ = 1, screenToOutputY_ = 1;
    bool invalid_ = true;
    bool frameChanged_ = false;
    uint64_t framesComposited_ = 0;
    size_t commonPrefix_ = 0;
    std::vector<PixelRect> dirty_;
    std::vector<std::pair<uint64_t, uint32_t>> matchScratch_;
    FrameReport report_;
};

}  // namespace engine
