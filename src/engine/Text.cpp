#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Languages.h"
#include "engine/Localization.h"

namespace engine {

namespace {
// "{0}", "{1}"… become the arguments; other braces stay as written.
std::string Format(const std::string& pattern, const std::vector<std::string>& args) {
    if (args.empty()) return pattern;
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                bool digits = true;
                size_t index = 0;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') digits = false;
                    index = index * 10 + static_cast<size_t>(pattern[k] - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

int HorizontalAlign(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int VerticalAlign(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// Labels do not catch pointers unless asked to: a label over a button or a board
// must not swallow the tap meant for what is under it.
Text::Text() {
    raycastTarget = false;
}

void Text::TextChanged() {
    faceKnown_ = false;
    fit_.valid = false;
    measure_.valid = false;
}

void Text::SetText(std::string plain) {
    term_.clear();
    args_.clear();
    if (plain == text_) return;
    text_ = std::move(plain);
    TextChanged();
}

void Text::SetTerm(std::string key, std::vector<std::string> args) {
    term_ = std::move(key);
    args_ = std::move(args);
    termVersion_ = 0;
    Refresh();
}

void Text::Refresh() {
    if (term_.empty()) return;
    Application* a = gameObject() ? &app() : Application::CurrentOrNull();
    if (!a) return;
    Localization& loc = a->localization();
    std::string shown = Format(loc.Get(term_), args_);
    termVersion_ = loc.Version();
    if (shown == text_) return;
    text_ = std::move(shown);
    TextChanged();
}

void Text::RefreshIfLanguageChanged() {
    if (term_.empty()) return;
    Application* a = gameObject() ? &app() : Application::CurrentOrNull();
    if (a && a->localization().Version() != termVersion_) Refresh();
}

void Text::Update() {
    RefreshIfLanguageChanged();
}
void Text::OnEnable() {
    RefreshIfLanguageChanged();
}

std::string_view Text::ShownLanguage() const {
    if (!language.empty()) return language;
    Application* a = gameObject() ? &app() : Application::CurrentOrNull();
    return a ? std::string_view(a->localization().CurrentLanguage()) : std::string_view();
}

// The chain depends on the language shown, for plain texts too: a score keeps the
// English faces, a Japanese name takes the Japanese ones.
FontFace Text::Face(Font& fonts) const {
    Application* a = gameObject() ? &app() : Application::CurrentOrNull();
    const uint64_t version = a ? a->localization().Version() : 0;
    if (!faceKnown_ || faceBold_ != bold || faceVersion_ != version || faceLanguage_ != language) {
        face_ = fonts.FaceFor(text_, bold, ScriptOf(ShownLanguage()));
        faceBold_ = bold;
        faceVersion_ = version;
        faceLanguage_ = language;
        faceKnown_ = true;
    }
    return face_;
}

// The renderer's fonts where there is one, so faces are opened once for measuring and
// drawing alike.
Font* Text::MeasuringFonts() const {
    Application* a = gameObject() ? &app() : Application::CurrentOrNull();
    if (!a) return nullptr;
    Font& fonts = a->renderer() ? a->renderer()->Fonts() : a->Storage<Font>();
    return fonts.Ready() ? &fonts : nullptr;
}

float Text::PreferredWidth() const {
    float wrapWidth = wrap ? transform().LocalRect().width : 0;
    Font* fonts = MeasuringFonts();
    const FontFace face = fonts ? Face(*fonts) : FontFace::Regular;
    if (measure_.valid && measure_.fontSize == fontSize && measure_.lineSpacing == lineSpacing &&
        measure_.wrapWidth == wrapWidth && measure_.face == face)
        return measure_.width;
    measure_ = {};
    measure_.face = face;
    measure_.fontSize = fontSize;
    measure_.lineSpacing = lineSpacing;
    measure_.wrapWidth = wrapWidth;
    measure_.valid = true;
    if (text_.empty() || fontSize <= 0) return 0;
    if (!fonts) {
        // No font to measure with: a fair guess keeps layouts sensible headless.
        measure_.width = CodePointCount(text_) * fontSize * 0.55f;
        measure_.height = fontSize * 1.2f * lineSpacing;
        return measure_.width;
    }
    // Canvas units measure like pixels at scale one.
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    float k = fontSize / static_cast<float>(px);
    TextLayout line = fonts->LayOut(text_, face, px, 0, lineSpacing);
    TextLayout wrapped =
        wrapWidth > 0 ? fonts->LayOut(text_, face, px, static_cast<int>(wrapWidth / k), lineSpacing) : line;
    measure_.width = (wrapWidth > 0 ? std::min<float>(line.width, wrapped.width) : line.width) * k;
    measure_.height = wrapped.height * k;
    return measure_.width;
}

float Text::PreferredHeight() const {
    PreferredWidth();
    return measure_.height;
}

float Text::BestFitSize(Font& fonts, FontFace face, Rect rect, float ppu) const {
    if (fit_.valid && fit_.rectSize == rect.Size() && fit_.pixelsPerUnit == ppu && fit_.minSize == minSize &&
        fit_.maxSize == maxSize && fit_.wrap == wrap && fit_.lineSpacing == lineSpacing && fit_.face == face)
        return fit_.size;
    // The 60 % floor rounds up, so a text at the floor is never drawn below it.
    int lo = std::max(1, static_cast<int>(std::max(std::floor(minSize * ppu),
                                                   std::ceil(maxSize * kMinFitShare * ppu - 1e-3f))));
    int hi = std::max(lo, static_cast<int>(std::floor(maxSize * ppu)));
    int wrapPx = wrap ? static_cast<int>(rect.width * ppu + 0.5f) : 0;
    const float roomW = rect.width * ppu + 0.5f, roomH = rect.height * ppu + 0.5f;
    auto inside = [&](const TextLayout& l) { return l.width <= roomW && l.height <= roomH; };
    auto fits = [&](int px) { return inside(fonts.LayOut(text_, face, px, wrapPx, lineSpacing)); };
    // Largest size that fits; the smallest allowed when nothing does.
    int best = lo;
    auto bisect = [&](int from, int to) {  // the largest that fits in [from, to], if one does
        while (from <= to) {
            int mid = (from + to) / 2;
            if (fits(mid)) {
                best = mid;
                from = mid + 1;
            } else {
                to = mid - 1;
            }
        }
    };
    if (wrap || lo == hi) {
        bisect(lo, hi);
    } else {
        // One line grows about in proportion to its size: the largest size measured once
        // gives a guess that is right or a step off, so most texts take three layouts
        // instead of a bisection's six or seven. The answer is the bisection's.
        const TextLayout top = fonts.LayOut(text_, face, hi, 0, lineSpacing);
        if (inside(top)) {
            best = hi;
        } else {
            float scale = 1;
            if (top.width > 0) scale = std::min(scale, roomW / static_cast<float>(top.width));
            if (top.height > 0) scale = std::min(scale, roomH / static_cast<float>(top.height));
            const int guess =
                std::clamp(static_cast<int>(std::floor(static_cast<float>(hi) * scale)), lo, hi - 1);
            if (fits(guess)) {
                best = guess;
                if (guess + 1 <= hi - 1 && fits(guess + 1)) {
                    best = guess + 1;
                    bisect(guess + 2, hi - 1);
                }
            } else if (guess - 1 >= lo && fits(guess - 1)) {
                best = guess - 1;
            } else {
                bisect(lo, guess - 2);
            }
        }
    }
    fit_ = {true, rect.Size(), ppu, minSize, maxSize, lineSpacing, wrap, face, best / ppu};
    return fit_.size;
}

Text::Fit Text::Measure(float ppu) const {
    Fit fit;
    Font* fonts = MeasuringFonts();
    const Rect rect = transform().LocalRect();
    fit.room = rect.Size();
    if (!fonts || !(ppu > 0) || !std::isfinite(ppu)) return fit;
    fit.measured = true;
    const FontFace face = Face(*fonts);
    fit.face = face;
    fit.wanted = bestFit ? maxSize : fontSize;
    fit.size = bestFit ? BestFitSize(*fonts, face, rect, ppu) : fontSize;
    fit.missing = fonts->Missing(text_, face);
    if (text_.empty()) return fit;
    // As Draw rasterises it: the whole pixel size, wrapped at the rectangle's width.
    const int px = std::max(1, static_cast<int>(std::lround(fit.size * ppu)));
    const int wrapPx = wrap ? std::max(1, static_cast<int>(rect.width * ppu + 0.5f)) : 0;
    TextLayout layout = fonts->LayOut(text_, face, px, wrapPx, lineSpacing);
    size_t shown = layout.lines.size();
    if (!verticalOverflow) {
        const int maxHeight = std::max(1, static_cast<int>(rect.height * ppu + 0.5f));
        while (shown > 0 && layout.fontHeight + static_cast<int>(shown - 1) * layout.lineHeight > maxHeight)
            --shown;
    }
    fit.lines = shown;
    fit.droppedLines = layout.lines.size() - shown;
    fit.brokeWord = layout.brokeWord;
    const int usedH = shown ? layout.fontHeight + static_cast<int>(shown - 1) * layout.lineHeight : 0;
    int usedW = 0;
    for (size_t i = 0; i < shown; ++i) usedW = std::max(usedW, layout.lines[i].width);
    fit.used = {usedW / ppu, usedH / ppu};
    return fit;
}

void Text::Draw(Renderer& renderer, const DrawItem& item) const {
    if (text_.empty() || color.a <= 0) return;
    Font& fonts = renderer.Fonts();
    if (!fonts.Ready()) return;
    float ppu = renderer.PixelsPerUnit(item);
    if (!(ppu > 0) || !std::isfinite(ppu)) return;
    Rect rect = transform().LocalRect();
    FontFace face = Face(fonts);
    float size = bestFit ? BestFitSize(fonts, face, rect, ppu) : fontSize;
    int wanted = std::max(1, static_cast<int>(std::lround(size * ppu)));
    if (wanted > 1024) return;  // a label scaled past any sense

    // A size that keeps changing (a scale animation) reuses the last raster while it is
    // close; once the size holds still for a frame, it is rasterised exactly again.
    if (rasterSize_ == 0 || wanted == lastWantedSize_ || std::abs(wanted - rasterSize_) > wanted * 0.15f)
        rasterSize_ = wanted;
    lastWantedSize_ = wanted;
    int px = rasterSize_;
    float k = static_cast<float>(wanted) / static_cast<float>(px) / ppu;  // local units per raster pixel

    TextRaster req;
    req.text = text_;
    req.face = face;
    req.pixelSize = px;
    req.wrapWidth = wrap ? std::max(1, static_cast<int>(rect.width / k + 0.5f)) : 0;
    req.lineSpacing = lineSpacing;
    req.align = HorizontalAlign(alignment);
    req.maxHeight = verticalOverflow ? 0 : std::max(1, static_cast<int>(rect.height / k + 0.5f));

    TextImage main = renderer.RasterizeText(req);
    if (!main) return;
    float blockW = (main.width - 2 * main.padding) * k, blockH = (main.height - 2 * main.padding) * k;
    int h = HorizontalAlign(alignment), v = VerticalAlign(alignment);
    float left = h == 0   ? rect.x
                 : h == 1 ? rect.x + (rect.width - blockW) * 0.5f
                          : rect.x + rect.width - blockW;
    float top = v == 0   ? rect.y + rect.height
                : v == 1 ? rect.y + (rect.height + blockH) * 0.5f
                         : rect.y + blockH;

    // Glyph pixels land on output pixels when nothing rotates or scales them, which is
    // what keeps small text sharp.
    Affine m = renderer.WorldToPixels() * item.world;
    if (px == wanted && std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f) {
        Vec2 p = m.Apply({left, top});
        Vec2 snapped{std::round(p.x), std::round(p.y)};
        Vec2 d = m.Inverse().ApplyVector(snapped - p);
        left += d.x;
        top += d.y;
    }

    auto place = [&](const TextImage& img, Vec2 offset, Color c) {
        if (!img || c.a <= 0) return;
        float pad = img.padding * k;
        Rect quad{left - pad + offset.x, top + pad + offset.y - img.height * k, img.width * k,
                  img.height * k};
        Mesh& mesh = renderer.ScratchMesh();
        mesh.AddQuad(quad, {0, 0, 1, 1}, c);
        renderer.DrawText(mesh, img, item);
    };
    if (shadowColor) {
        TextRaster shadow = req;
        shadow.effect = TextEffect::Blur;
        shadow.effectSize = std::max(1, static_cast<int>(std::lround(shadowSoftness / k)));
        Color c = *shadowColor;
        c.a *= color.a;
        place(renderer.RasterizeText(shadow), shadowOffset, c);
    }
    if (outlineColor) {
        TextRaster outline = req;
        outline.effect = TextEffect::Outline;
        outline.effectSize = std::max(1, static_cast<int>(std::lround(outlineWidth / k)));
        Color c = *outlineColor;
        c.a *= color.a;
        place(renderer.RasterizeText(outline), {}, c);
    }
    // The effects may have pushed the main raster out of a full cache: ask again (a hit).
    place(shadowColor || outlineColor ? renderer.RasterizeText(req) : main, {}, color);
}

}  // namespace engine
