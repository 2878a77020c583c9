#include "engine/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr size_t kMaxOpenFonts = 32;

// Decodes one code point and advances i; malformed bytes read as U+FFFD.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        uint8_t cc = static_cast<uint8_t>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Punctuation that must not start a line.
bool NoBreakBefore(uint32_t cp) {
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case ',':
        case '.':
        case '!':
        case '?':
        case ':':
        case ';':
        case ')':
            return true;
        default:
            return false;
    }
}

// Greedy line breaking: as many characters as fit, then back to the last place a
// break is allowed (a space, or next to a CJK character); a word too long for a
// line is broken where it overflows.
template <class Push>
void WrapParagraph(TTF_Font* font, std::string_view para, int wrapWidth, Push&& push) {
    std::string rest;
    size_t lineStart = 0;
    do {
        while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
        rest.assign(para.substr(lineStart));
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, rest.c_str(), wrapWidth, &extent, &count) != 0)
            count = static_cast<int>(rest.size());
        // Walk count code points to find the byte where the fitting part ends.
        size_t i = 0, fitEnd = 0, lastBreak = std::string_view::npos;
        uint32_t prev = 0;
        for (int n = 0; i < rest.size(); ++n) {
            size_t cpStart = i;
            uint32_t cp = NextCodePoint(rest, i);
            if (cpStart > 0 && !NoBreakBefore(cp) &&
                (cp == ' ' || BreaksAnywhere(cp) || BreaksAnywhere(prev)))
                lastBreak = cpStart;
            if (n >= count) break;
            fitEnd = i;
            prev = cp;
        }
        if (fitEnd >= rest.size()) {
            push(std::string_view(para).substr(lineStart));
            return;
        }
        // Breaks are noted up to the first character that does not fit, so lastBreak <= fitEnd.
        size_t cut = lastBreak != std::string_view::npos ? lastBreak : fitEnd;
        if (cut == 0) {  // not even one character fits: keep one anyway
            size_t one = 0;
            NextCodePoint(rest, one);
            cut = one;
        }
        push(para.substr(lineStart, cut));
        lineStart += cut;
    } while (lineStart < para.size());
}

Font::FontFile Lookup(FcConfig* config, const char* name) {
    Font::FontFile out;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return out;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            out.path = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}
}  // namespace

Font::FontFile Font::FileFor(FontFace face) {
    // The files do not change while the game runs, so one lookup serves every
    // application; fontconfig's own configuration is released right after it.
    static std::once_flag once;
    static std::array<FontFile, 3> files;
    std::call_once(once, [] {
        // Where the Debian packages the game depends on put the faces: found there, they
        // spare every start fontconfig's loading of its whole configuration (some 5 ms).
        // In FontFace order: regular, bold, Chinese.
        const char* packaged[3] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                   "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
        std::error_code ec;
        if (std::all_of(std::begin(packaged), std::end(packaged),
                        [&](const char* file) { return std::filesystem::is_regular_file(file, ec); })) {
            for (int i = 0; i < 3; ++i) files[i] = {packaged[i], 0};
            return;
        }
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return;
        files[static_cast<int>(FontFace::Regular)] = Lookup(config, "DejaVu Sans");
        files[static_cast<int>(FontFace::Bold)] = Lookup(config, "DejaVu Sans:weight=bold");
        files[static_cast<int>(FontFace::Cjk)] = Lookup(config, "WenQuanYi Micro Hei:lang=zh-cn");
        FcConfigDestroy(config);
    });
    return files[static_cast<int>(face)];
}

Font::Font() = default;

Font::~Font() {
    for (auto& e : lru_) TTF_CloseFont(e.font);
    lru_.clear();
    fonts_.clear();
    if (ttf_) TTF_Quit();
}

bool Font::Ready() {
    if (!triedInit_) {
        triedInit_ = true;
        if (TTF_Init() != 0) {
            LogError(std::string("Cannot start the font system: ") + TTF_GetError());
        } else {
            ttf_ = true;
            if (FileFor(FontFace::Regular).path.empty()) LogError("No system font found for texts");
        }
    }
    return ttf_ && !FileFor(FontFace::Regular).path.empty();
}

_TTF_Font* Font::Get(FontFace face, int pixelSize) {
    if (!Ready()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 2048);
    Key key{face, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->font;
    }
    FontFile file = FileFor(face);
    if (file.path.empty()) file = FileFor(FontFace::Regular);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (!font) {
        LogError("Cannot open the font " + file.path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (lru_.size() >= kMaxOpenFonts) {
        fonts_.erase(lru_.back().key);
        TTF_CloseFont(lru_.back().font);
        lru_.pop_back();
    }
    lru_.push_front({key, font});
    fonts_[key] = lru_.begin();
    return font;
}

FontFace Font::FaceFor(std::string_view utf8, bool bold) {
    FontFace latin = bold ? FontFace::Bold : FontFace::Regular;
    TTF_Font* probe = nullptr;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x250) continue;  // Latin, always there
        auto it = latinHas_.find(cp);
        if (it == latinHas_.end()) {
            if (!probe) probe = Get(FontFace::Regular, 16);
            if (!probe) return latin;
            it = latinHas_.emplace(cp, TTF_GlyphIsProvided32(probe, cp) != 0).first;
        }
        if (!it->second) return FontFace::Cjk;
    }
    return latin;
}

int Font::LineWidth(std::string_view utf8, FontFace face, int pixelSize) {
    TTF_Font* font = Get(face, pixelSize);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    std::string line(utf8);
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

TextLayout Font::LayOut(std::string_view utf8, FontFace face, int pixelSize, int wrapWidth,
                        float lineSpacing) {
    TextLayout layout;
    TTF_Font* font = Get(face, pixelSize);
    if (!font) return layout;
    layout.fontHeight = TTF_FontHeight(font);
    layout.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));

    auto push = [&](std::string_view line) {
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        int w = LineWidth(line, face, pixelSize);
        layout.lines.push_back({std::string(line), w});
        layout.width = std::max(layout.width, w);
    };

    size_t start = 0;
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view para = utf8.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidth <= 0) {
            push(para);
        } else {
            WrapParagraph(font, para, wrapWidth, push);
        }
        if (end >= utf8.size()) break;
        start = end + 1;
    }
    if (layout.lines.empty()) layout.lines.push_back({});
    layout.height = layout.fontHeight + static_cast<int>(layout.lines.size() - 1) * layout.lineHeight;
    return layout;
}

}  // namespace engine
