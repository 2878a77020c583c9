/*
 * Replays recorded frames through an SDL renderer, either on a window or on an offscreen surface.
 * Composite takes each command in order, SourceFor finds its texture, and Submit draws it as a
 * rectangle copy or adds its triangles to a batch that FlushBatch sends. Pictures are cached by id
 * and version, on their own texture or on an atlas page, and texts by hash and handle, so a text
 * has to go through RasterizeText before a frame that uses its handle. Painting order depends on
 * the batch being flushed before the clip or the texture changes and before a direct copy.
 * EndFrame drops textures no longer needed.
 */
#include "engine/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

#include "engine/Font.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextCoverage.h"
#include "engine/Texture.h"

namespace engine {

namespace {
constexpr Uint8 kClear[3] = {0x1b, 0x1d, 0x24};  // dark neutral behind everything
constexpr size_t kMaxTextEntries = 768;
// At 4 bytes a pixel, sixteen texts of 1024x1024 fill this exactly, and one more pushes out the
// oldest.
constexpr size_t kMaxTextBytes = 64u << 20;
constexpr int kMargin = 1;              // transparent texels around every uploaded picture
constexpr uint64_t kSweepEvery = 120;   // frames between sweeps of dead textures
constexpr uint64_t kUnownedLife = 600;  // frames an untracked texture stays unused before it goes

Uint8 ToByte(float v) {
    // Clamping comes first because a value outside 0..1 would wrap in the cast. Halves round up:
    // 0.5 gives 127.5 and so 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Straight-alpha pixels filtered linearly pull the colour of transparent neighbours
// into soft edges; giving transparent pixels the colour of their visible neighbours
// keeps edges clean where premultiplied blending is not available.
void BleedTransparent(std::vector<uint8_t>& argb, int w, int h) {
    auto px = [&](int x, int y) -> uint8_t* { return &argb[(static_cast<size_t>(y) * w + x) * 4]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px(x, y);
            if (p[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const uint8_t* q = px(nx, ny);
                    // Filled pixels keep an alpha of 0, so they do not count as neighbours for
                    // later ones. That lets the pass work in place, and the colour spreads exactly
                    // one pixel outwards.
                    if (q[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += q[c];
                    ++n;
                }
            if (n)
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
        }
}

}  // namespace

namespace {
// Whether the GL behind an SDL renderer is a rasteriser on the CPU: then every frame
// costs cores, and our own software path, which redraws only what changed, is cheaper.
bool RasterisesOnCpu(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    // An unknown renderer, or one that is not GL, counts as real hardware: false here means that
    // no sign of a CPU rasteriser was found.
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    std::string name = info.name;
    // A prefix test, so the GL ES variants, whose names begin the same way, are examined too.
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // The function is looked up at run time, which needs a current GL context; the renderer just
    // created by ForWindow provides it.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    if (!text) return false;
    std::string gl = reinterpret_cast<const char*>(text);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (gl.find(soft) != std::string::npos) {
            LogInfo("The GL renderer " + gl + " draws on the CPU; drawing in our own software path");
            return true;
        }
    return false;
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool onlyRealGpu) {
    if (!window) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // With onlyRealGpu a null result is an answer, not only a failure: the caller is expected to
    // draw by other means. The renderer has to be destroyed first so that it gives up the window.
    if (r && onlyRealGpu && RasterisesOnCpu(r)) {
        SDL_DestroyRenderer(r);
        return nullptr;
    }
    if (!r && onlyRealGpu) {
        LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        return nullptr;
    }
    if (!r) {
        LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    // Init stores both pointers before anything can fail, so on false the destructor of out frees
    // the renderer.
    if (!out->Init(r, nullptr)) return nullptr;
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        LogError(std::string("Cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        LogError(std::string("Cannot create an offscreen renderer: ") + SDL_GetError());
        // No SdlRenderer owns the surface yet, so it is freed by hand here. After Init has been
        // called, ReleaseAll takes care of it.
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    if (!out->Init(r, s)) return nullptr;
    return out;
}

bool SdlRenderer::Init(SDL_Renderer* renderer, SDL_Surface* surface) {
    renderer_ = renderer;
    surface_ = surface;
    fonts_ = std::make_unique<Font>();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Drawing into a surface is software whatever the flags say, and this decides both the alpha
    // form and the way quads are drawn.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || surface_ != nullptr;

    // Opaque white reads the same in straight and premultiplied alpha, so this texel can be made
    // before the blend mode is known. It stands in for a texture where a turned quad has none.
    const Uint8 white[4] = {255, 255, 255, 255};
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) {
        LogError(std::string("Cannot create textures: ") + SDL_GetError());
        return false;
    }
    SDL_UpdateTexture(white_, nullptr, white, 4);

    // Premultiplied alpha where the renderer can blend it; straight alpha with bled
    // edges otherwise (the software renderer only knows the standard modes).
    SDL_BlendMode premul = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode is also the test for it: SDL returns an error when the renderer cannot do a
    // custom blend. Both textures and plain fills must accept it, as they share blendMode_.
    premultiplied_ = !software_ && SDL_SetTextureBlendMode(white_, premul) == 0 &&
                     SDL_SetRenderDrawBlendMode(renderer_, premul) == 0;
    blendMode_ = premultiplied_ ? premul : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(white_, static_cast<SDL_BlendMode>(blendMode_));
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blendMode_));
    SDL_SetTextureScaleMode(white_, SDL_ScaleModeLinear);
    // Init sets this anew each time, which is why Resize saves and restores it.
    quadsAsGeometry_ = !software_;
    return true;
}

SdlRenderer::~SdlRenderer() {
    ReleaseAll();
}

void SdlRenderer::ReleaseAll() {
    // Textures go before the renderer, since destroying the renderer frees them as well and would
    // leave these pointers dangling. The surface goes after the renderer that draws into it.
    // Pointers are nulled on the way, so the destructor can follow a Resize.
    for (auto& [id, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
    // The slots stay, only emptied: after a Resize the atlas is still loaded and PageTexture fills
    // each page again when it is needed.
    for (SDL_Texture*& p : pages_)
        if (p) SDL_DestroyTexture(p), p = nullptr;
    for (auto& e : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    texts_.clear();
    // nextTextHandle_ is not reset, so a handle given out before a Resize finds nothing afterwards
    // instead of naming a different text.
    textsByHash_.clear();
    textsByHandle_.clear();
    textBytes_ = 0;
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    fonts_.reset();
}

void SdlRenderer::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
    } else if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
}

void SdlRenderer::Resize(int width, int height) {
    // Only an offscreen renderer owns its size; one on a window follows the window, and OutputSize
    // asks SDL for it.
    if (!surface_ || (surface_->w == width && surface_->h == height)) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    // The new pair is built before the old one is released, so a failure leaves the renderer
    // working at its old size.
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        LogError(std::string("Cannot resize the offscreen surface: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return;
    }
    // Textures belong to the renderer that made them: all go with it.
    auto fonts = std::move(fonts_);
    bool geometry = quadsAsGeometry_;
    ReleaseAll();
    Init(r, s);
    fonts_ = std::move(fonts);
    quadsAsGeometry_ = geometry;
}

void SdlRenderer::Composite(const RecordedFrame& frame, std::span<const PixelRect>, bool) {
    // Counted up before drawing, so that TextureFor stamps the textures it uses with this frame's
    // number.
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // clipOn_ mirrors the renderer's clip state. ApplyClip trusts it to skip needless changes, so
    // the two must be set together.
    clipOn_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kClear[0], kClear[1], kClear[2], 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blendMode_));

    for (const DrawCommand& c : frame.commands) {
        Source source;
        // A command whose source cannot be had, such as a text already evicted, is left out and
        // the rest of the frame is still drawn.
        if (SourceFor(c, source)) Submit(frame, c, source);
    }
    // The last batch must go out while its own clip is still set, so the clip is lifted only after
    // this.
    FlushBatch();
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    // SDL may hold draw calls back; flushing puts them into the surface's pixels, where they can
    // be read directly.
    if (surface_) SDL_RenderFlush(renderer_);
}

void SdlRenderer::EndFrame() {
    // The second test keeps repeated calls without a new Composite from sweeping again: at frame
    // 240 the sweep runs once.
    if (frame_ % kSweepEvery == 0 && frame_ != lastSweep_) {
        lastSweep_ = frame_;
        SweepTextures();
    }
}

void SdlRenderer::Present() {
    if (surface_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    SDL_RenderFlush(renderer_);
    std::error_code ec;
    // A failure here is not reported by itself; it shows up when the file cannot be written.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int ok = -1;
    if (surface_) {
        // An offscreen frame already lies in memory as a surface. A window's frame has to be read
        // back into a temporary one first.
        ok = IMG_SavePNG(surface_, file.string().c_str());
    } else {
        int w = 0, h = 0;
        OutputSize(w, h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0)
            ok = IMG_SavePNG(shot, file.string().c_str());
        if (shot) SDL_FreeSurface(shot);
    }
    if (ok != 0) LogError("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    return ok == 0;
}

std::shared_ptr<Texture2D> SdlRenderer::Capture() {
    if (!renderer_) return nullptr;
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    OutputSize(w, h);
    if (w <= 0 || h <= 0) return nullptr;
    std::vector<Uint32> words(static_cast<size_t>(w) * h);
    if (surface_) {
        SDL_LockSurface(surface_);
        // Copied row by row because the surface's pitch may be larger than the width times four
        // bytes.
        for (int y = 0; y < h; ++y)
            std::memcpy(&words[static_cast<size_t>(y) * w],
                        static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        static_cast<size_t>(w) * 4);
        SDL_UnlockSurface(surface_);
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, words.data(), w * 4) != 0) {
        LogError(std::string("Cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(w, h);
    auto& bytes = tex->MutableBytes();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Texture2D keeps its bottom row first and the screen its top row, so rows are
            // swapped: with h = 3, texture row 0 comes from screen row 2. The word is then split
            // into bytes in the order red, green, blue, alpha.
            Uint32 v = words[static_cast<size_t>(h - 1 - y) * w + x];
            uint8_t* p = &bytes[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(v >> 16);
            p[1] = static_cast<uint8_t>(v >> 8);
            p[2] = static_cast<uint8_t>(v);
            p[3] = static_cast<uint8_t>(v >> 24);
        }
    return tex;
}

// Takes RGBA bytes with the bottom row first. A texture passed as reuse must already measure w + 2
// by h + 2 and is overwritten and returned; otherwise the caller owns the new one. A null result
// means that creation failed.
SDL_Texture* SdlRenderer::Upload(const uint8_t* rgba, int w, int h, SDL_Texture* reuse) {
    // To SDL's orientation (top row first) and the blend's alpha form, inside a ring of
    // transparent pixels: edges then filter to nothing rather than end hard.
    const int fw = w + 2 * kMargin, fh = h + 2 * kMargin;
    // The scratch buffer is shared between uploads and texts, so it is zeroed in full; the
    // transparent ring is simply what the loop below leaves untouched.
    pixelScratch_.assign(static_cast<size_t>(fw) * fh * 4, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = rgba + static_cast<size_t>(h - 1 - y) * w * 4;
        uint8_t* dst = pixelScratch_.data() + (static_cast<size_t>(y + kMargin) * fw + kMargin) * 4;
        for (int x = 0; x < w; ++x, src += 4, dst += 4) {
            uint8_t r = src[0], g = src[1], b = src[2], a = src[3];
            if (premultiplied_) {
                // Adding 127 rounds to the nearest value instead of down: 100 at alpha 128 is 50.2
                // and gives 50, while 255 at full alpha stays 255.
                r = static_cast<uint8_t>((r * a + 127) / 255);
                g = static_cast<uint8_t>((g * a + 127) / 255);
                b = static_cast<uint8_t>((b * a + 127) / 255);
            }
            // ARGB8888 is a native 32-bit word.
            Uint32 word = (Uint32(a) << 24) | (Uint32(r) << 16) | (Uint32(g) << 8) | b;
            std::memcpy(dst, &word, 4);
        }
    }
    // Bleeding reads alpha as byte 3 of each word, which holds on little-endian machines.
    if (!premultiplied_ && SDL_BYTEORDER == SDL_LIL_ENDIAN) BleedTransparent(pixelScratch_, fw, fh);
    SDL_Texture* tex = reuse;
    if (!tex) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, fw, fh);
        if (!tex) {
            LogError("Cannot create a texture of " + std::to_string(w) + "x" + std::to_string(h) + ": " +
                     SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(blendMode_));
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(tex, nullptr, pixelScratch_.data(), fw * 4);
    ++stats_.textureUploads;
    return tex;
}

// Fills out with where the picture lies, uploading it when its version has changed or nothing is
// held for it. A failed upload leaves no texture, so the next use tries again.
bool SdlRenderer::TextureFor(const Texture2D& t, Source& out) {
    if (t.width() <= 0 || t.height() <= 0) return false;
    TextureEntry& e = textures_[t.id()];
    e.lastFrame = frame_;
    if (!(e.version == t.version() && (e.texture || e.page >= 0))) {
        // A texture not held by a shared_ptr has an expired owner from the start. It is then
        // marked untracked, and SweepTextures judges it by its age instead of by its owner.
        e.owner = t.weak_from_this();
        e.tracked = !e.owner.expired();
        e.version = t.version();
        e.page = -1;
        // A picture found on an atlas page needs no texture of its own, so one left from an
        // earlier upload is freed.
        if (atlas_ && atlas_->Find(t, e.page, e.placeX, e.placeY)) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        } else {
            e.page = -1;
            // The old texture can be overwritten only when its size still matches; otherwise
            // Upload has to create another.
            if (e.texture && (e.width != t.width() || e.height != t.height())) {
                SDL_DestroyTexture(e.texture);
                e.texture = nullptr;
            }
            e.texture = Upload(t.Bytes().data(), t.width(), t.height(), e.texture);
        }
        e.width = t.width();
        e.height = t.height();
    }
    if (e.page >= 0) {
        int pageW = 0, pageH = 0;
        SDL_Texture* page = PageTexture(e.page, pageW, pageH);
        if (!page) return false;
        // The page went up inside a margin of its own, like every texture.
        out = {page, e.placeX + kMargin, e.placeY + kMargin, e.width, e.height, kMargin, pageW, pageH};
        ++stats_.atlasHits;
        return true;
    }
    if (!e.texture) return false;
    out = {e.texture,
           kMargin,
           kMargin,
           e.width,
           e.height,
           kMargin,
           e.width + 2 * kMargin,
           e.height + 2 * kMargin};
    return true;
}

void SdlRenderer::UseAtlas(const std::filesystem::path& dir) {
    for (SDL_Texture* p : pages_)
        if (p) SDL_DestroyTexture(p);
    // Pages are destroyed here directly, so an atlas may be changed only between frames, when no
    // batch still refers to one of them.
    pages_.clear();
    pageSizes_.clear();
    atlas_ = SpriteAtlas::Load(dir);
    for (auto& [id, e] : textures_) e.version = 0;  // placed again on next use
    if (atlas_) {
        pages_.assign(atlas_->PageCount(), nullptr);
        pageSizes_.assign(atlas_->PageCount(), {0, 0});
    }
}

SDL_Texture* SdlRenderer::PageTexture(int page, int& width, int& height) {
    if (!atlas_ || page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    // A page is uploaded when a sprite on it is first drawn. After a failed upload the slot stays
    // null and the next draw tries once more.
    if (!pages_[page]) {
        auto pixels = atlas_->Page(page);
        if (!pixels) return nullptr;
        pages_[page] = Upload(pixels->Bytes().data(), pixels->width(), pixels->height(), nullptr);
        // The margin is included because SubmitGeometry divides texture coordinates by the size of
        // the whole texture.
        pageSizes_[page] = {pixels->width() + 2 * kMargin, pixels->height() + 2 * kMargin};
    }
    width = pageSizes_[page].first;
    height = pageSizes_[page].second;
    return pages_[page];
}

void SdlRenderer::SweepTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        TextureEntry& e = it->second;
        bool dead = e.tracked && e.owner.expired();
        // A texture last used in frame 100 is 620 frames old at the sweep of frame 720 and goes;
        // at frame 600 it was only 500 old and stayed.
        bool stale = !e.tracked && frame_ - e.lastFrame > kUnownedLife;
        // Entries without a texture, atlas placements among them, are dropped as well. They hold
        // only a lookup result, which TextureFor finds again on the next use.
        if (dead || stale || !e.texture) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Makes the renderer's clip match the command's and returns false when the clip is empty, in which
// case nothing is to be drawn and the old clip stays set.
bool SdlRenderer::ApplyClip(const DrawCommand& c) {
    if (!c.clipped) {
        if (clipOn_) {
            // Waiting triangles were queued under the old clip and would otherwise be drawn under
            // the new one.
            FlushBatch();
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        clipOn_ = false;
        return true;
    }
    // x1 and y1 lie just outside the clip: from 10 to 50 gives a width of 40.
    int r[4] = {c.clip.x0, c.clip.y0, c.clip.x1 - c.clip.x0, c.clip.y1 - c.clip.y0};
    if (r[2] <= 0 || r[3] <= 0) return false;
    if (!clipOn_ || std::memcmp(r, clipRect_, sizeof r) != 0) {
        FlushBatch();
        SDL_Rect rect{r[0], r[1], r[2], r[3]};
        SDL_RenderSetClipRect(renderer_, &rect);
        std::memcpy(clipRect_, r, sizeof r);
        clipOn_ = true;
    }
    return true;
}

bool SdlRenderer::SourceFor(const DrawCommand& c, Source& out) {
    if (c.textHandle) {
        auto it = textsByHandle_.find(c.textHandle);
        if (it == textsByHandle_.end() || !it->second->texture) return false;
        const TextEntry& e = *it->second;
        // A text gets no margin from Upload, and a margin of 0 tells Widen to leave its quads as
        // they are.
        out = {e.texture, 0, 0, e.width, e.height, 0, e.width, e.height};
        return true;
    }
    if (!c.texture) {
        out = {};
        return true;
    }
    return TextureFor(*c.texture, out);
}

void SdlRenderer::Submit(const RecordedFrame& f, const DrawCommand& c, const Source& source) {
    if (c.alpha <= 0 || !ApplyClip(c)) return;
    const Affine& m = c.toPixels;
    // The lengths of the matrix's two columns are the scale along each local axis. If one is zero,
    // the shape has collapsed to a line and covers nothing.
    float len0 = std::hypot(m.a, m.b), len1 = std::hypot(m.c, m.d);
    if (len0 <= 0 || len1 <= 0) return;
    // The tolerance grows with the scale: at 100 pixels a unit, up to 0.01 of slant still counts
    // as straight. A quarter turn does not count, since its a and d are zero.
    bool axisAligned = std::fabs(m.b) <= 1e-4f * len0 && std::fabs(m.c) <= 1e-4f * len1;
    // The dot product of the columns is near zero when the axes are still at right angles. A copy
    // can turn and flip a rectangle but not skew it, so other matrices need triangles.
    bool rectangular = std::fabs(m.a * m.c + m.b * m.d) <= 1e-3f * len0 * len1;
    std::span<const Vertex> vertices = f.VerticesOf(c);
    if (!quadsAsGeometry_ && rectangular && c.quadsOnly && vertices.size() % 4 == 0) {
        // Copies go straight to the renderer, so triangles queued earlier must be drawn first to
        // stay beneath them.
        FlushBatch();
        for (size_t q = 0; q < vertices.size(); q += 4)
            SubmitQuadAsCopy(&vertices[q], source, m, axisAligned, c.alpha);
        return;
    }
    // Skewed matrices, fans and accelerated renderers: triangles.
    SubmitGeometry(vertices, f.IndicesOf(c), c.quadsOnly, source, m, !axisAligned && c.quadsOnly, c.alpha);
}

SdlRenderer::QuadArea SdlRenderer::Widen(const Vertex* q, const Source& source, bool widen) {
    // AddQuad wrote corners top-left, top-right, bottom-right, bottom-left.
    QuadArea a;
    a.x0 = q[3].position.x;
    a.y0 = q[3].position.y;
    a.x1 = q[1].position.x;
    a.y1 = q[1].position.y;
    a.u0 = std::min(q[3].uv.x, q[1].uv.x);
    a.u1 = std::max(q[3].uv.x, q[1].uv.x);
    a.v0 = std::min(q[3].uv.y, q[1].uv.y);
    a.v1 = std::max(q[3].uv.y, q[1].uv.y);
    // A turned quad's straight sides are cut hard by the rasteriser. Where a side is
    // the texture's own edge, reaching one texel into the transparent margin lets
    // filtering fade it out instead.
    if (widen && source.margin > 0 && a.x1 > a.x0 && a.y1 > a.y0 && a.u1 > a.u0 && a.v1 > a.v0) {
        float du = 1.0f / source.width, dv = 1.0f / source.height;
        // A picture 100 texels wide drawn 200 units wide has du = 0.01 and ex = 2: the quad grows
        // by 2 units and 0.01 of u on that side, so the scale of the picture does not change.
        float ex = (a.x1 - a.x0) / (a.u1 - a.u0) * du, ey = (a.y1 - a.y0) / (a.v1 - a.v0) * dv;
        // Sides inside the picture are left alone, so the slices of one picture do not grow into
        // each other.
        if (a.u0 <= 0) a.x0 -= ex, a.u0 -= du;
        if (a.u1 >= 1) a.x1 += ex, a.u1 += du;
        if (a.v0 <= 0) a.y0 -= ey, a.v0 -= dv;
        if (a.v1 >= 1) a.y1 += ey, a.v1 += dv;
    }
    return a;
}

void SdlRenderer::SubmitQuadAsCopy(const Vertex* q, const Source& source, const Affine& m, bool axisAligned,
                                   float alpha) {
    // A copy takes one colour for the whole rectangle, so the first corner's colour stands for all
    // four.
    Color c = q[0].color;
    float a = c.a * alpha;
    if (a <= 0) return;
    QuadArea area = Widen(q, source, !axisAligned && source.texture);
    if (area.x1 <= area.x0 || area.y1 <= area.y0) return;

    // Texture pixels, top row first, inside the margin.
    // The picture and its margin inside the texture (an atlas page holds others around).
    const int loX = source.x - source.margin, loY = source.y - source.margin;
    const int hiX = source.x + source.width + source.margin, hiY = source.y + source.height + source.margin;
    auto texX = [&](float u) { return static_cast<int>(std::lround(source.x + u * source.width)); };
    auto texY = [&](float v) { return static_cast<int>(std::lround(source.y + (1 - v) * source.height)); };
    // v runs up and texture rows run down, so the top row comes from v1. The start stops one short
    // of the far edge, leaving room for the minimum size of one texel and keeping neighbours on an
    // atlas page out. A picture 100 wide at x = 1, widened on both sides, reads from 0 to 102.
    SDL_Rect src{std::clamp(texX(area.u0), loX, hiX - 1), std::clamp(texY(area.v1), loY, hiY - 1), 0, 0};
    src.w = std::max(1, std::min(texX(area.u1), hiX) - src.x);
    src.h = std::max(1, std::min(texY(area.v0), hiY) - src.y);

    SDL_Texture* tex = source.texture ? source.texture : white_;
    const SDL_Rect* srcRect = source.texture ? &src : nullptr;
    SDL_SetTextureColorMod(tex, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(tex, ToByte(a));
    if (axisAligned) {
        float px0 = m.a * area.x0 + m.tx, px1 = m.a * area.x1 + m.tx;
        float py0 = m.d * area.y0 + m.ty, py1 = m.d * area.y1 + m.ty;
        int flip = SDL_FLIP_NONE;
        // Copies need a positive size, so a mirrored axis becomes swapped edges and a flip flag.
        if (px1 < px0) {
            std::swap(px0, px1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (py1 > py0) {
            flip |= SDL_FLIP_VERTICAL;  // local y up lands on screen y down unless mirrored
        } else {
            std::swap(py0, py1);
        }
        // Rounding both edges (not the size) keeps neighbouring slices seamless.
        SDL_Rect dst{static_cast<int>(std::lround(px0)), static_cast<int>(std::lround(py0)), 0, 0};
        // An edge at 20.6 rounds to 21 both as the end of one slice and as the start of the next,
        // so they meet without a gap or an overlap.
        dst.w = static_cast<int>(std::lround(px1)) - dst.x;
        dst.h = static_cast<int>(std::lround(py1)) - dst.y;
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!source.texture) {
            SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(a));
            SDL_RenderFillRect(renderer_, &dst);
        } else if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, tex, srcRect, &dst);
        } else {
            SDL_RenderCopyEx(renderer_, tex, srcRect, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    Vec2 centre = m.Apply({(area.x0 + area.x1) * 0.5f, (area.y0 + area.y1) * 0.5f});
    // The box is measured unturned and laid around the centre; with no pivot given, SDL turns it
    // about that same centre. Pixels run down, so the angle from atan2 is already clockwise, as
    // SDL expects.
    float w = std::hypot(m.a, m.b) * (area.x1 - area.x0), h = std::hypot(m.c, m.d) * (area.y1 - area.y0);
    float theta = std::atan2(m.b, m.a);
    // Unflipped, the local y axis points up the screen: along (sin, -cos) of the angle.
    bool flipped = m.c * std::sin(theta) - m.d * std::cos(theta) < 0;
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    SDL_RenderCopyExF(renderer_, tex, srcRect, &dst, theta * 180.0 / kPi, nullptr,
                      flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::SubmitGeometry(std::span<const Vertex> mesh, std::span<const int> indices, bool quadsOnly,
                                 const Source& source, const Affine& m, bool widen, float alpha) {
    // verts points either at the caller's mesh or at widened_, which stays untouched until the
    // vertices are copied below.
    std::span<const Vertex> verts = mesh;
    if (widen && source.texture && source.margin > 0 && quadsOnly && mesh.size() % 4 == 0) {
        widened_.clear();
        for (size_t q = 0; q < mesh.size(); q += 4) {
            QuadArea a = Widen(&mesh[q], source, true);
            Color c = mesh[q].color;
            // The corners keep AddQuad's order, top-left first and then clockwise, so the caller's
            // indices still fit the widened quads.
            widened_.push_back({{a.x0, a.y1}, {a.u0, a.v1}, c});
            widened_.push_back({{a.x1, a.y1}, {a.u1, a.v1}, c});
            widened_.push_back({{a.x1, a.y0}, {a.u1, a.v0}, c});
            widened_.push_back({{a.x0, a.y0}, {a.u0, a.v0}, c});
        }
        verts = widened_;
    }
    // Draws from one texture in a row go out as one call: with the sprites on a few
    // atlas pages, a frame is a handful of calls.
    if (source.texture != batchTexture_) FlushBatch();
    // Set after the flush, which resets it to null. Shapes without a texture share the null batch
    // in the same way.
    batchTexture_ = source.texture;
    const float fullW = static_cast<float>(source.fullWidth), fullH = static_cast<float>(source.fullHeight);
    // Indices count from the start of their own mesh, so they are shifted by what is already
    // queued: after one quad, the next quad's index 0 becomes 4.
    const int base = static_cast<int>(vertices_.size());
    vertices_.resize(vertices_.size() + verts.size());
    SDL_Vertex* out = vertices_.data() + base;
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vertex& v = verts[i];
        Vec2 p = m.Apply(v.position);
        float a = std::clamp(v.color.a * alpha, 0.0f, 1.0f);
        // With premultiplied blending the vertex colour must carry its own alpha too, or a
        // half-faded sprite would be added at full brightness.
        float k = premultiplied_ ? a : 1.0f;
        out[i].position = {p.x, p.y};
        out[i].color = {ToByte(v.color.r * k), ToByte(v.color.g * k), ToByte(v.color.b * k), ToByte(a)};
        // u and v cover the picture only and are mapped to the whole texture: for a picture 100
        // wide in a texture of 102, u = 0 lands on 1/102 and u = 1 on 101/102.
        out[i].tex_coord = {(source.x + v.uv.x * source.width) / fullW,
                            (source.y + (1.0f - v.uv.y) * source.height) / fullH};
    }
    for (int i : indices) batchIndices_.push_back(base + i);
}

void SdlRenderer::FlushBatch() {
    if (!batchIndices_.empty()) {
        if (batchTexture_) {
            // SubmitQuadAsCopy leaves its tint on the texture. Here the colour is in the vertices,
            // and a leftover tint would be multiplied in a second time.
            SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
            SDL_SetTextureAlphaMod(batchTexture_, 255);
        }
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++stats_.geometryCalls;
    }
    // Cleared even when nothing was drawn, so each batch starts with no vertices and no texture.
    vertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

// Removes a text from both lookups and the byte count before the list entry goes, as those steps
// still read from it. The hash slot is erased only if it still points at this entry.
void SdlRenderer::EvictText(std::list<TextEntry>::iterator it) {
    if (it->texture) SDL_DestroyTexture(it->texture);
    textBytes_ -= it->bytes;
    textsByHandle_.erase(it->handle);
    if (auto h = textsByHash_.find(it->hash); h != textsByHash_.end() && h->second == it)
        textsByHash_.erase(h);
    texts_.erase(it);
}

// Returns a handle to a cached or newly drawn text, or an empty result when there is nothing to
// draw or drawing fails. The list runs from the most to the least recently requested; drawing a
// handle does not move it, so only a request here protects a text from eviction.
TextImage SdlRenderer::RasterizeText(const TextRaster& request) {
    if (request.text.empty() || request.pixelSize <= 0 || !renderer_) return {};
    uint64_t hash = HashTextRaster(request);
    if (auto it = textsByHash_.find(hash); it != textsByHash_.end()) {
        auto entry = it->second;
        // Equal hashes do not prove equal texts, so the full request is compared before the entry
        // is reused.
        if (SameTextRaster(entry->key, request)) {
            // Splicing moves the entry to the front without invalidating list iterators, so those
            // stored in the two maps stay good.
            texts_.splice(texts_.begin(), texts_, entry);
            return {entry->handle, entry->width, entry->height, entry->padding};
        }
        EvictText(entry);  // a hash collision: the newer text takes the slot
    }

    ++stats_.textRasters;
    int w = 0, h = 0, pad = 0;
    if (!RasterizeCoverage(Fonts(), request, coverageScratch_, w, h, pad)) return {};
    pixelScratch_.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < coverageScratch_.size(); ++i) {
        Uint32 a = coverageScratch_[i];
        // The text is stored white with its coverage as alpha and gets its colour when drawn, so
        // one texture serves every colour. In straight alpha even empty pixels are white, so no
        // bleeding is needed.
        Uint32 c = premultiplied_ ? a : 255;
        Uint32 word = (a << 24) | (c << 16) | (c << 8) | c;
        std::memcpy(&pixelScratch_[i * 4], &word, 4);
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        LogError(std::string("Cannot create a text texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(tex, nullptr, pixelScratch_.data(), w * 4);
    SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(blendMode_));
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);

    TextEntry entry;
    entry.hash = hash;
    entry.handle = nextTextHandle_++;
    entry.text.assign(request.text);
    entry.key = request;
    entry.texture = tex;
    entry.width = w;
    entry.height = h;
    entry.padding = pad;
    entry.bytes = static_cast<size_t>(w) * h * 4;
    texts_.push_front(std::move(entry));
    auto it = texts_.begin();
    // This has to follow the move into the list, because a short string keeps its characters
    // inside the object and they change address with it.
    it->key.text = it->text;  // the view must point at the entry's own copy
    textsByHash_[hash] = it;
    textsByHandle_[it->handle] = it;
    textBytes_ += it->bytes;
    // Keep the newest entry even when it alone is over the budget.
    while (texts_.size() > 1 && (texts_.size() > kMaxTextEntries || textBytes_ > kMaxTextBytes))
        EvictText(std::prev(texts_.end()));
    return {it->handle, w, h, pad};
}

SdlRenderer::Stats SdlRenderer::GetStats() const {
    // Counters come from the running totals, while the cache sizes are taken at the moment of the
    // call.
    Stats s = stats_;
    s.cachedTextures = textures_.size();
    s.cachedTexts = texts_.size();
    return s;
}

}  // namespace engine
