/*
 * Records a frame's draw items as hashed commands in output pixels, compares them with the
 * previous frame's, and composites just the areas that differ. Render drives this: it sets the
 * scales and the world-to-pixel transform, swaps the two recorded frames, and has each graphic
 * call back into DrawMesh or DrawText, which end in Record. Record depends on that transform and
 * size, so drawing belongs inside Render. FindDirty turns the differences into a few rectangles
 * for Composite, and EndFrame closes the frame even when nothing was composited. The factories
 * choose between the SDL and software backends.
 */
#include "engine/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SdlRenderer.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture.h"

namespace engine {

namespace {
// Above this share of the output, recompositing rectangles costs more than the whole.
constexpr double kFullRedrawShare = 0.6;
// Filtering reaches a pixel past a mesh's edges.
constexpr int kBoundsSlack = 1;

// Order matters: h is stirred into v before the multiply, so the same values fed in another
// sequence are expected to hash differently. Unsigned overflow simply wraps.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

// Reads through memcpy, so data needs no alignment. For n = 20 it mixes two whole words, then a
// tail of 4 bytes.
uint64_t MixBytes(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = Mix(h, w);
    }
    // The tail holds at most 7 bytes and the rest stays zero; mixing in the length tells a short
    // tail from one that really ends in zero bytes.
    uint64_t tail = 0;
    std::memcpy(&tail, p + i, n - i);
    return Mix(h, tail ^ (uint64_t(n) << 56));
}

// Hashes the raw bytes, so T must be trivially copyable and free of padding, or equal values could
// hash differently.
template <class T>
uint64_t MixValue(uint64_t h, const T& v) {
    return MixBytes(h, &v, sizeof v);
}
}  // namespace

void Mesh::AddQuad(Rect p, Rect uv, Color c) {
    // Top left first, then clockwise on screen: the order SDL's software renderer
    // recognises as a rectangle.
    int base = static_cast<int>(vertices.size());
    vertices.push_back({{p.x, p.y + p.height}, {uv.x, uv.y + uv.height}, c});
    vertices.push_back({{p.x + p.width, p.y + p.height}, {uv.x + uv.width, uv.y + uv.height}, c});
    vertices.push_back({{p.x + p.width, p.y}, {uv.x + uv.width, uv.y}, c});
    vertices.push_back({{p.x, p.y}, {uv.x, uv.y}, c});
    // Two triangles sharing the diagonal from the first corner to the third. Indices count from
    // the mesh's start: a second quad has base 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (int i : {0, 1, 2}) indices.push_back(base + i);
    // One loose triangle is enough to drop the flag; Record copies it into the command for the
    // backend.
    quadsOnly_ = false;
}

// Gives the vertical scale, and uses the transform of the latest Render, so the answer is current
// only for graphics being drawn by it.
float Renderer::PixelsPerUnit(const DrawItem& item) const {
    return (worldToPixels_ * item.world).ScaleFactors().y;
}

namespace {
// An X11 display on a machine with no GPU device (a virtual framebuffer, a container, a
// server): its GL can only be a CPU rasteriser, so asking it would map the GL and LLVM
// libraries (tens of megabytes) for nothing. Device nodes: DRM (card, renderD), NVIDIA's
// own, and WSL's GPU (dxg).
bool SurelyNoGpu() {
#if defined(__linux__)
    // Null until SDL's video is initialised; that case, like any driver but x11, answers false so
    // that the GPU path is still tried.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    std::error_code ec;
    for (const char* dir : {"/dev/dri", "/dev"}) {
        // With an error code, a missing or unreadable directory ends the loop instead of throwing,
        // and the search goes on with the next one.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Searching backwards from position 0 can match only at the start, so these are prefix
            // tests: "card0" counts, "sdcard" does not.
            if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0 || name.rfind("nvidia", 0) == 0 ||
                name == "dxg")
                return false;
        }
        ec.clear();
    }
    return true;
#else
    return false;
#endif
}
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, RendererKind kind) {
    if (kind == RendererKind::Software) return SoftwareRenderer::ForWindow(window);
    if (kind == RendererKind::Auto && SurelyNoGpu()) {
        LogInfo("No GPU on this machine; drawing in our own software path");
        return SoftwareRenderer::ForWindow(window);
    }
    auto sdl = SdlRenderer::ForWindow(window, kind == RendererKind::Auto);
    // A caller that asked for Sdl gets this result even when it is null; Auto goes on to the
    // software renderer.
    if (sdl || kind == RendererKind::Sdl) return sdl;
    // No accelerated renderer, or one that rasterises on the CPU anyway: ours draws
    // only what changed and presents only those rectangles.
    return SoftwareRenderer::ForWindow(window);
}

// Auto also gets the software renderer here; only an explicit Sdl request uses SDL.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, RendererKind kind) {
    if (kind == RendererKind::Sdl) return SdlRenderer::Offscreen(width, height);
    return SoftwareRenderer::Offscreen(width, height);
}

void Renderer::DrawMesh(const Mesh& mesh, const Texture2D* texture, const DrawItem& item) {
    // The handle is 0 here and the texture is null in DrawText, so a command names at most one
    // image source.
    Record(mesh, texture, 0, item);
}

void Renderer::DrawText(const Mesh& mesh, const TextImage& image, const DrawItem& item) {
    if (image) Record(mesh, nullptr, image.handle, item);
}

// Every early return comes before the frame is touched, so an item that cannot show leaves no
// command and its changes cause no redraw.
void Renderer::Record(const Mesh& mesh, const Texture2D* texture, uint64_t textHandle, const DrawItem& item) {
    if (mesh.Empty() || item.alpha <= 0) return;
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
    RecordedFrame& f = frames_[current_];
    DrawCommand c;
    c.texture = texture;
    c.textHandle = textHandle;
    c.toPixels = worldToPixels_ * item.world;
    c.alpha = item.alpha;
    PixelRect output{0, 0, f.width, f.height};
    if (item.clipped) {
        // The clip is in screen pixels with y up; commands use output pixels with y down.
        float x0 = item.clip.x * screenToOutputX_, x1 = (item.clip.x + item.clip.width) * screenToOutputX_;
        // The clip's top edge becomes the smaller y: with output height 1080 and scale 1, a clip
        // at y 100 of height 200 covers rows 780 to 980.
        float y0 = outputHeight_ - (item.clip.y + item.clip.height) * screenToOutputY_;
        float y1 = outputHeight_ - item.clip.y * screenToOutputY_;
        c.clipped = true;
        // Rounds outward, but forgives float noise: a left edge of 99.9995 stays 100 instead of
        // 99, and a right edge of 200.0004 stays 200 instead of 201.
        c.clip = {static_cast<int>(std::floor(x0 + 0.001f)), static_cast<int>(std::floor(y0 + 0.001f)),
                  static_cast<int>(std::ceil(x1 - 0.001f)), static_cast<int>(std::ceil(y1 - 0.001f))};
        if (c.clip.Empty()) return;
        // Bounds are cut to the clip as well, so hidden parts of a mesh never count as dirty.
        output = output.Intersect(c.clip);
    }
    float mnx = INFINITY, mny = INFINITY, mxx = -INFINITY, mxy = -INFINITY;
    for (const Vertex& v : mesh.vertices) {
        Vec2 p = c.toPixels.Apply(v.position);
        mnx = std::min(mnx, p.x);
        mny = std::min(mny, p.y);
        mxx = std::max(mxx, p.x);
        mxy = std::max(mxy, p.y);
    }
    // NaN coordinates lose the comparisons in min and max; if all are NaN the limits stay inverted
    // and the negated tests reject the mesh. Infinite ones fail isfinite.
    if (!(mnx <= mxx) || !(mny <= mxy) || !std::isfinite(mnx + mny + mxx + mxy)) return;
    constexpr float kFar = 1 << 24;
    // Rounded outward and then widened by the slack: x from 10.3 to 20.2 gives 9 to 22 before the
    // cut to the output.
    c.bounds = PixelRect{static_cast<int>(std::floor(std::max(mnx, -kFar))) - kBoundsSlack,
                         static_cast<int>(std::floor(std::max(mny, -kFar))) - kBoundsSlack,
                         static_cast<int>(std::ceil(std::min(mxx, kFar))) + kBoundsSlack,
                         static_cast<int>(std::ceil(std::min(mxy, kFar))) + kBoundsSlack}
                   .Intersect(output);
    if (c.bounds.Empty()) return;

    // Indices are copied unshifted below, so they count from this command's firstVertex, not from
    // the start of the frame's vertices.
    c.firstVertex = static_cast<uint32_t>(f.vertices.size());
    c.vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    c.firstIndex = static_cast<uint32_t>(f.indices.size());
    c.indexCount = static_cast<uint32_t>(mesh.indices.size());
    c.quadsOnly = mesh.QuadsOnly();
    f.vertices.insert(f.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    f.indices.insert(f.indices.end(), mesh.indices.begin(), mesh.indices.end());

    // Equal hashes are taken as equal content, so whatever can change the pixels must be mixed in.
    // The texture's version catches new content under the same id. Bounds are left out: they
    // follow from the transform, vertices, clip and output size, and a new size forces a full
    // redraw.
    uint64_t h = 0x6a09e667f3bcc908ull;
    h = Mix(h, texture ? texture->id() : 0);
    h = Mix(h, texture ? texture->version() : 0);
    h = Mix(h, textHandle);
    h = MixValue(h, c.toPixels);
    h = MixValue(h, c.alpha);
    h = Mix(h, c.clipped);
    if (c.clipped) h = MixValue(h, c.clip);
    h = MixBytes(h, mesh.vertices.data(), mesh.vertices.size() * sizeof(Vertex));
    h = MixBytes(h, mesh.indices.data(), mesh.indices.size() * sizeof(int));
    c.hash = Mix(h, c.quadsOnly);
    f.commands.push_back(c);
}

void Renderer::Render(const DrawList& list, const Screen& screen) {
    int outW = 0, outH = 0;
    OutputSize(outW, outH);
    outputHeight_ = outH;
    // The floor of 1 avoids dividing by zero for an empty screen. An output 2560 wide for a screen
    // of 1280 gives a scale of 2.
    screenToOutputX_ = static_cast<float>(outW) / std::max(1, screen.width);
    screenToOutputY_ = static_cast<float>(outH) / std::max(1, screen.height);
    Affine toOutput{screenToOutputX_, 0, 0, screenToOutputY_, 0, 0};
    worldToPixels_ = toOutput * Camera(screen).WorldToPixels();

    // Flips between 0 and 1: the last recorded frame becomes the one compared against, and the
    // older one is reused.
    current_ = 1 - current_;
    RecordedFrame& now = frames_[current_];
    now.Clear();
    // Set before the graphics draw, because Record cuts bounds to this size.
    now.width = outW;
    now.height = outH;
    for (const DrawItem& item : list.items())
        if (item.graphic) item.graphic->Draw(*this, item);

    const RecordedFrame& before = frames_[1 - current_];
    bool full = invalid_ || before.width != outW || before.height != outH;
    commonPrefix_ = 0;
    if (!full) {
        size_t n = std::min(now.commands.size(), before.commands.size());
        while (commonPrefix_ < n && now.commands[commonPrefix_].hash == before.commands[commonPrefix_].hash)
            ++commonPrefix_;
    }
    report_ = {};
    report_.commands = now.commands.size();
    frameChanged_ = false;
    // Both counts must match: if the last command was merely removed, the prefix covers the new
    // frame but not the old one, and its area still needs repainting.
    if (!full && commonPrefix_ == now.commands.size() && commonPrefix_ == before.commands.size()) {
        EndFrame();
        return;
    }
    dirty_.clear();
    if (!full) {
        FindDirty(now, before);
        int64_t area = 0;
        for (const PixelRect& r : dirty_) area += r.Area();
        if (dirty_.empty()) {  // what changed lies outside the picture
            EndFrame();
            return;
        }
        // FindDirty leaves no overlapping rectangles, so the sum counts no pixel twice. At 1000 by
        // 500, more than 300000 dirty pixels turn into a full redraw.
        full = area > kFullRedrawShare * double(outW) * outH;
        report_.dirtyPixels = area;
    }
    if (full) {
        dirty_.clear();
        report_.dirtyPixels = int64_t(outW) * outH;
    }
    report_.changed = true;
    report_.full = full;
    report_.dirtyRects = dirty_.size();
    Composite(now, dirty_, full);
    // Cleared only after compositing; while it is set, full is true and neither early return can
    // be taken.
    invalid_ = false;
    frameChanged_ = true;
    ++framesComposited_;
    EndFrame();
}

void Renderer::FindDirty(const RecordedFrame& now, const RecordedFrame& before) {
    std::vector<PixelRect> found;
    auto add = [&](const PixelRect& r) {
        if (!r.Empty()) found.push_back(r);
    };
    // Commands that are in both frames, matched by content; a command found in the
    // last frame but after one matched later is drawn in a new order where the two
    // overlap, which lies inside its own bounds.
    matchScratch_.clear();
    for (uint32_t j = 0; j < before.commands.size(); ++j)
        matchScratch_.push_back({before.commands[j].hash, j});
    // Sorting by hash, then position, puts identical commands side by side in drawing order, so
    // the search below starts at the earliest.
    std::sort(matchScratch_.begin(), matchScratch_.end());
    std::vector<bool> used(matchScratch_.size(), false);
    int64_t last = -1;
    for (const DrawCommand& c : now.commands) {
        auto it =
            std::lower_bound(matchScratch_.begin(), matchScratch_.end(), std::make_pair(c.hash, uint32_t{0}));
        while (it != matchScratch_.end() && it->first == c.hash && used[it - matchScratch_.begin()]) ++it;
        if (it == matchScratch_.end() || it->first != c.hash) {
            add(c.bounds);
            continue;
        }
        // Each old command matches once: if one of two identical sprites goes, the other cannot
        // stand in for both.
        used[it - matchScratch_.begin()] = true;
        // With A, B, C before and A, C, B now, C matches position 2, then B is found at 1 and its
        // bounds are repainted.
        if (it->second < last)
            add(c.bounds);
        else
            last = it->second;
    }
    // Old commands without a match must be erased where they stood; a moved sprite thus adds both
    // its old and its new bounds.
    for (size_t k = 0; k < matchScratch_.size(); ++k)
        if (!used[k]) add(before.commands[matchScratch_[k].second].bounds);

    if (found.size() > 64) {  // merging that many pairwise costs more than it saves
        PixelRect all;
        for (const PixelRect& r : found) all = all.Union(r);
        found.assign(1, all);
    }
    // Overlapping rectangles become one; then the pair that grows least merges until
    // few are left.
    bool merged = true;
    // Starts over after each merge, since the grown rectangle may now overlap one already checked.
    // Each merge removes a rectangle, so the loop ends.
    while (merged) {
        merged = false;
        for (size_t a = 0; a < found.size() && !merged; ++a)
            for (size_t b = a + 1; b < found.size(); ++b)
                if (found[a].Overlaps(found[b])) {
                    found[a] = found[a].Union(found[b]);
                    found.erase(found.begin() + static_cast<long>(b));
                    merged = true;
                    break;
                }
        if (!merged && found.size() > kMaxDirtyRects) {
            size_t ba = 0, bb = 1;
            int64_t best = INT64_MAX;
            for (size_t a = 0; a < found.size(); ++a)
                for (size_t b = a + 1; b < found.size(); ++b) {
                    // The pixels repainted needlessly: two 10 by 10 squares side by side with a
                    // gap of 5 have a union of 250, so merging costs 50.
                    int64_t grow = found[a].Union(found[b]).Area() - found[a].Area() - found[b].Area();
                    if (grow < best) best = grow, ba = a, bb = b;
                }
            found[ba] = found[ba].Union(found[bb]);
            found.erase(found.begin() + static_cast<long>(bb));
            merged = true;
        }
    }
    dirty_ = std::move(found);
}

}  // namespace engine
