/*
 * Finds the system's font files, opens them through SDL_ttf and lays out UTF-8 text. A FontFace
 * stands for a chain of typefaces: Resolve picks the first one that has a glyph for a code point,
 * Measure cuts a line into runs of one typeface, and LayOut wraps paragraphs into measured lines.
 * Each typeface is opened on first use and kept as a single TTF_Font, which Get resizes on demand,
 * so a returned font has the requested size only until the next Get for that typeface. File paths
 * are shared by the whole process; glyph lookups, choices and advances are cached per Font.
 */
#include "engine/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {

struct TypefaceInfo {
    const char* family;    // as the font names itself
    const char* pattern;   // what fontconfig is asked for
    const char* packaged;  // where its Debian package puts it
    int index;             // inside a collection
};

// In Typeface order.
constexpr TypefaceInfo kTypefaces[] = {
    {"DejaVu Sans", "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
    {"DejaVu Sans", "DejaVu Sans:weight=bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
    {"Dosis", "Dosis:style=ExtraBold", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", 0},
    {"Noto Sans CJK SC", "Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"Noto Sans CJK SC", "Noto Sans CJK SC:weight=bold",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
    {"Noto Sans CJK TC", "Noto Sans CJK TC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3},
    {"Noto Sans CJK TC", "Noto Sans CJK TC:weight=bold",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 3},
    {"Noto Sans CJK JP", "Noto Sans CJK JP", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
    {"Noto Sans CJK JP", "Noto Sans CJK JP:weight=bold",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},
    {"Noto Sans CJK KR", "Noto Sans CJK KR", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
    {"Noto Sans CJK KR", "Noto Sans CJK KR:weight=bold",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},
    {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
};
// The table is indexed by Typeface, so an enumerator added without a row stops the build. Only the
// count is checked; the order has to be kept by hand.
static_assert(std::size(kTypefaces) == static_cast<size_t>(Typeface::Count));

constexpr size_t kTypefaceCount = static_cast<size_t>(Typeface::Count);

const TypefaceInfo& Info(Typeface face) {
    return kTypefaces[static_cast<size_t>(face)];
}

bool SameFamily(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts matter too: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// fontconfig offers a substitute for a family it does not have: only a match that names
// the family asked for counts.
Font::FontFile Lookup(FcConfig* config, const TypefaceInfo& info) {
    Font::FontFile out;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(info.pattern));
    if (!pattern) return out;
    // FcFontMatch expects both substitution steps to have been applied to the pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        bool family = false;
        FcChar8* name = nullptr;
        // A font can carry several family names, for instance one per language, so each is
        // compared.
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (name && SameFamily(reinterpret_cast<const char*>(name), info.family)) family = true;
        FcChar8* file = nullptr;
        int index = 0;
        if (family && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string belongs to the match, so it is copied before the pattern is destroyed.
            out.path = reinterpret_cast<char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}

// Characters of the scripts written without spaces, around which a line may break.
bool BreaksAround(uint32_t cp) {
    // Hangul syllables (from U+AC00) lie outside these ranges, so Korean text wraps at its spaces.
    return (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3000 && cp <= 0x30FF) ||
           (cp >= 0x3100 && cp <= 0x312F) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF01 && cp <= 0xFF9F) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Closing punctuation, the long-vowel mark and small kana never start a line.
bool NoLineStart(uint32_t cp) {
    static constexpr std::u32string_view kClosing =
        U"，。、！？：；）」』】〕〉》…ー・ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ,.!?:;)]}%";
    return kClosing.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// Opening punctuation never ends one.
bool NoLineEnd(uint32_t cp) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《([{";
    return kOpening.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t';
}

struct Glyph {
    // Lets a cut found by glyph index be turned back into a substring of the UTF-8 text.
    uint32_t byte;  // where it starts in the paragraph
    uint32_t cp;
    int advance;
};

// May a line break between glyphs k - 1 and k? After spaces; around Chinese and
// Japanese characters unless the punctuation forbids it. A no-break space is no space.
bool BreakBefore(const std::vector<Glyph>& g, size_t k) {
    // k must be at least 1. In "你好，" a break is allowed before 好 but not before the comma.
    const uint32_t before = g[k - 1].cp, at = g[k].cp;
    // No break before a space: a row of spaces stays with the word it follows, and the break comes
    // after the last of them.
    if (IsSpace(at)) return false;
    if (IsSpace(before)) return true;
    // Has to come before the script test, which would otherwise allow a break between a no-break
    // space and a Chinese character.
    if (before == 0xA0 || at == 0xA0) return false;
    if (!BreaksAround(before) && !BreaksAround(at)) return false;
    return !NoLineStart(at) && !NoLineEnd(before);
}

}  // namespace

// Needs i < s.size() and always moves i forward, so loops over a text end whatever its bytes are.
// A bad lead byte, a sequence cut short or a wrong continuation byte uses up one byte and yields
// U+FFFD. For E4 BD A0, extra is 2, the lead leaves 4, and two shifts by six bits give 0x4F60.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // The last continuation byte sits at i + extra, which has to be a valid index before the loop
    // below reads it.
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

// The rows are in FontFace order. FaceFor counts on the last two entries of the English chains
// being the CJK fill-ins, so a change to their length or tail has to be matched there.
const std::vector<Typeface>& Font::Chain(FontFace face) {
    using T = Typeface;
    // Every chain goes on with DejaVu Sans, Noto Sans CJK SC and WenQuanYi Micro Hei, in
    // the chain's weight.
    static const std::vector<Typeface> chains[] = {
        {T::DejaVuSans, T::NotoSansCjkSC, T::WenQuanYiMicroHei},
        {T::DosisExtraBold, T::DejaVuSansBold, T::NotoSansCjkSCBold, T::WenQuanYiMicroHei},
        {T::DejaVuSansBold, T::NotoSansCjkSCBold, T::WenQuanYiMicroHei},
        {T::NotoSansCjkSC, T::DejaVuSans, T::WenQuanYiMicroHei},
        {T::NotoSansCjkSCBold, T::DejaVuSansBold, T::WenQuanYiMicroHei},
        {T::NotoSansCjkTC, T::DejaVuSans, T::NotoSansCjkSC, T::WenQuanYiMicroHei},
        {T::NotoSansCjkTCBold, T::DejaVuSansBold, T::NotoSansCjkSCBold, T::WenQuanYiMicroHei},
        {T::NotoSansCjkJP, T::DejaVuSans, T::NotoSansCjkSC, T::WenQuanYiMicroHei},
        {T::NotoSansCjkJPBold, T::DejaVuSansBold, T::NotoSansCjkSCBold, T::WenQuanYiMicroHei},
        {T::NotoSansCjkKR, T::DejaVuSans, T::NotoSansCjkSC, T::WenQuanYiMicroHei},
        {T::NotoSansCjkKRBold, T::DejaVuSansBold, T::NotoSansCjkSCBold, T::WenQuanYiMicroHei},
    };
    return chains[static_cast<size_t>(face)];
}

const char* Font::FamilyName(Typeface face) {
    return Info(face).family;
}

// The path is empty when neither the package location nor fontconfig has the font; callers test
// for that.
Font::FontFile Font::FileFor(Typeface face) {
    // The files do not change while the game runs, so one lookup serves every
    // application. Found in the packages, they spare every start fontconfig's loading of
    // its whole configuration (some 5 ms); fontconfig is asked only for the others.
    static std::once_flag once;
    static std::array<FontFile, kTypefaceCount> files;
    // Threads that arrive during the first lookup wait until the table is filled, and afterwards
    // it is only read.
    std::call_once(once, [] {
        std::error_code ec;
        bool missing = false;
        for (size_t i = 0; i < kTypefaceCount; ++i) {
            // With the error code overload, a path that cannot be examined counts as missing
            // instead of throwing.
            if (std::filesystem::is_regular_file(kTypefaces[i].packaged, ec))
                files[i] = {kTypefaces[i].packaged, kTypefaces[i].index};
            else
                missing = true;
        }
        if (!missing) return;
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return;
        for (size_t i = 0; i < kTypefaceCount; ++i)
            if (files[i].path.empty()) files[i] = Lookup(config, kTypefaces[i]);
        FcConfigDestroy(config);
    });
    return files[static_cast<size_t>(face)];
}

// Leaves data null on failure, which the destructor and Get both take as "not mapped".
bool Font::Mapping::Map(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    void* p = MAP_FAILED;
    // An empty file cannot be mapped, and the upper bound keeps the size within the int that
    // SDL_RWFromConstMem takes. The mapping stays valid after the descriptor is closed.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1LL << 31))
        p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (p == MAP_FAILED) return false;
    data = p;
    size = static_cast<size_t>(st.st_size);
    return true;
}

Font::Mapping::~Mapping() {
    if (data) ::munmap(data, size);
}

// The faces in absent are treated as not installed even where their files exist; Get withholds
// them.
Font::Font(std::vector<Typeface> absent) : absent_(std::move(absent)) {}

Font::~Font() {
    // Fonts are closed before TTF_Quit. The mappings they read from are members, so they are
    // unmapped only after this body has run.
    for (auto& o : open_)
        if (o.font) TTF_CloseFont(o.font);
    if (ttf_) TTF_Quit();
}

// Initialises once and remembers the outcome, so a failure is logged a single time and not
// retried. Without a file for DejaVu Sans nothing counts as ready, even if other fonts are
// present.
bool Font::Ready() {
    if (!triedInit_) {
        triedInit_ = true;
        if (TTF_Init() != 0) {
            LogError(std::string("Cannot start the font system: ") + TTF_GetError());
        } else {
            ttf_ = true;
            if (FileFor(Typeface::DejaVuSans).path.empty()) LogError("No system font found for texts");
        }
    }
    return ttf_ && !FileFor(Typeface::DejaVuSans).path.empty();
}

// Returns a font that this object goes on owning, or null when the face cannot be used; callers
// then move down the chain or count a width of 0.
_TTF_Font* Font::Get(Typeface face, int pixelSize) {
    if (!Ready()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 2048);
    Open& o = open_[static_cast<size_t>(face)];
    if (!o.tried) {
        // Set before anything can fail, so a missing or broken face costs one attempt and one
        // warning.
        o.tried = true;
        const bool withheld = std::find(absent_.begin(), absent_.end(), face) != absent_.end();
        const FontFile file = withheld ? FontFile{} : FileFor(face);
        if (file.path.empty()) {
            LogWarning(std::string("The font ") + Info(face).family +
                       " is not installed; the next face draws its texts");
            return nullptr;
        }
        // Mapped, not read: FreeType reads a face's tables piecemeal, and through a file
        // each piece is a seek and a read (a CJK face is some 20 MB of them).
        TTF_Font* font = nullptr;
        // Keyed by file, since faces share collections: the regular SC, TC, JP and KR faces are
        // indexes 2, 3, 0 and 1 of one .ttc, which is mapped once.
        std::unique_ptr<Mapping>& mapping = mappings_[file.path.string()];
        if (!mapping) {
            mapping = std::make_unique<Mapping>();
            if (!mapping->Map(file.path)) mapping->data = nullptr;
        }
        // A file that could not be mapped is opened by path instead. For a mapped one, the
        // argument 1 lets SDL_ttf close the SDL_RWops with the font, while the memory stays with
        // mappings_ and must outlive the font.
        if (!mapping->data)
            font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
        else if (SDL_RWops* rw = SDL_RWFromConstMem(mapping->data, static_cast<int>(mapping->size)))
            font = TTF_OpenFontIndexRW(rw, 1, pixelSize, file.index);
        if (!font) {
            LogWarning("Cannot open the font " + file.path.string() + ": " + TTF_GetError());
            return nullptr;
        }
        const char* family = TTF_FontFaceFamilyName(font);
        // An index may select a different face in another build of a collection; the name check
        // keeps such a face from drawing in the wrong style.
        if (!family || !SameFamily(family, Info(face).family)) {
            LogWarning(std::string("The font file ") + file.path.string() + " is not " + Info(face).family +
                       "; the next face draws its texts");
            TTF_CloseFont(font);
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        o.font = font;
        o.size = pixelSize;
        o.ascent = TTF_FontAscent(font);
    }
    if (!o.font) return nullptr;
    // The ascent belongs to the size, so both are updated together, and only after the resize has
    // succeeded.
    if (o.size != pixelSize) {
        if (TTF_SetFontSize(o.font, pixelSize) != 0) return nullptr;
        o.size = pixelSize;
        o.ascent = TTF_FontAscent(o.font);
    }
    return o.font;
}

// A face that cannot be opened is remembered as lacking the character, so later questions are
// answered from the map.
bool Font::Has(Typeface face, uint32_t cp) {
    Open& o = open_[static_cast<size_t>(face)];
    if (auto it = o.has.find(cp); it != o.has.end()) return it->second;
    // Whether a glyph is there does not depend on the size: the one it has will do.
    TTF_Font* font = o.font ? o.font : Get(face, 16);
    const bool has = font && TTF_GlyphIsProvided32(font, cp) != 0;
    o.has.emplace(cp, has);
    return has;
}

Typeface Font::Resolve(uint32_t cp, FontFace face) {
    // The face takes the upper 32 bits and the code point the lower, so no two pairs share a key.
    const uint64_t key = (static_cast<uint64_t>(face) << 32) | cp;
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
    const auto& chain = Chain(face);
    Typeface chosen = chain.front();
    bool found = false;
    if (cp >= 0x20) {
        for (Typeface t : chain)
            if (Has(t, cp)) {
                chosen = t;
                found = true;
                break;
            }
    }
    // Get is asked for the size the face already has, so that looking for a fallback does not
    // resize a font in use. If no face opens, the front of the chain stands.
    if (!found) {
        // A space or a character no face has: the first face that is there (a box).
        for (Typeface t : chain)
            if (Get(t, open_[static_cast<size_t>(t)].size ? open_[static_cast<size_t>(t)].size : 16)) {
                chosen = t;
                break;
            }
    }
    resolved_.emplace(key, chosen);
    return chosen;
}

// Lists each undrawable character once, in order of appearance. The result is also empty when the
// font system is not ready.
std::vector<uint32_t> Font::Missing(std::string_view utf8, FontFace face) {
    std::vector<uint32_t> out;
    if (!Ready()) return out;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x20 || IsSpace(cp)) continue;
        bool found = false;
        for (Typeface t : Chain(face))
            if (Has(t, cp)) {
                found = true;
                break;
            }
        if (!found && std::find(out.begin(), out.end(), cp) == out.end()) out.push_back(cp);
    }
    return out;
}

// Chooses one face for the whole text, so that a word is not pieced together from different
// designs. A Japanese text made up only of characters the English faces draw keeps the English
// face; one kana they lack moves all of it to the Japanese face.
FontFace Font::FaceFor(std::string_view utf8, bool bold, Script script) {
    const FontFace english = bold ? FontFace::Bold : FontFace::Regular;
    if (script == Script::Latin || (script == Script::Cyrillic && !bold)) return english;
    // The English faces before the CJK fill-ins: do they draw the whole text?
    const auto& chain = Chain(english);
    // For Cyrillic only the first face counts: one letter it lacks sends the whole text to
    // CyrillicBold. For the other scripts the last two entries, the CJK fill-ins, are left out.
    const size_t latinFaces = script == Script::Cyrillic ? 1 : chain.size() - 2;
    bool whole = true;
    for (size_t i = 0; i < utf8.size() && whole;) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x80 && (cp < 0x21 || cp == 0x7F)) continue;
        bool has = false;
        for (size_t f = 0; f < latinFaces && !has; ++f) has = Has(chain[f], cp);
        whole = has;
    }
    if (whole) return english;
    switch (script) {
        case Script::Cyrillic:
            return FontFace::CyrillicBold;
        case Script::SimplifiedChinese:
            return bold ? FontFace::SimplifiedBold : FontFace::Simplified;
        case Script::TraditionalChinese:
            return bold ? FontFace::TraditionalBold : FontFace::Traditional;
        case Script::Japanese:
            return bold ? FontFace::JapaneseBold : FontFace::Japanese;
        case Script::Korean:
            return bold ? FontFace::KoreanBold : FontFace::Korean;
        case Script::Latin:
            break;
    }
    return english;
}

int Font::Advance(Typeface face, int pixelSize, uint32_t cp) {
    // The fields cannot overlap: a decoded code point fits in 21 bits, and a size of at most 2048
    // needs 12, ending below bit 40. Callers must therefore clamp pixelSize first.
    const uint64_t key = (static_cast<uint64_t>(face) << 40) | (static_cast<uint64_t>(pixelSize) << 21) | cp;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int advance = 0;
    if (TTF_Font* font = Get(face, pixelSize)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    }
    advances_.emplace(key, advance);
    return advance;
}

// Splits the line into runs of one typeface and places them side by side. In "Hi 你好", with a first
// face that lacks Chinese, bytes 0 to 3 form one run including the space, bytes 3 to 9 the next,
// and the second run's x is the first one's width.
TextLine Font::Measure(std::string_view line, FontFace face, int pixelSize) {
    TextLine out;
    out.text.assign(line);
    std::string piece;
    auto close = [&](TextRun run) {
        if (run.end <= run.begin) return;
        int w = 0, h = 0;
        // SDL_ttf wants a terminated string, hence the copy. Measuring the run as a whole takes in
        // kerning between its characters, which a sum of advances would miss.
        piece.assign(line.substr(run.begin, run.end - run.begin));
        if (TTF_Font* font = Get(run.face, pixelSize)) TTF_SizeUTF8(font, piece.c_str(), &w, &h);
        run.x = out.width;
        run.width = w;
        out.width += w;
        out.runs.push_back(run);
    };
    TextRun run;
    bool open = false;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        const uint32_t cp = NextCodePoint(line, i);
        // A space joins the run it is in, so words of one face stay one run.
        const Typeface t =
            open && (IsSpace(cp) || cp == 0xA0) && Has(run.face, cp) ? run.face : Resolve(cp, face);
        if (open && t != run.face) {
            close(run);
            open = false;
        }
        if (!open) {
            run = TextRun{static_cast<uint32_t>(start), static_cast<uint32_t>(start), t, 0, 0};
            open = true;
        }
        run.end = static_cast<uint32_t>(i);
    }
    if (open) close(run);
    return out;
}

int Font::LineWidth(std::string_view utf8, FontFace face, int pixelSize) {
    if (utf8.empty() || !Ready()) return 0;
    return Measure(utf8, face, std::clamp(pixelSize, 1, 2048)).width;
}

// Faces open on first use, so this tells which ones have been needed so far, not which are
// installed.
std::vector<Typeface> Font::Opened() const {
    std::vector<Typeface> out;
    for (size_t i = 0; i < kTypefaceCount; ++i)
        if (open_[i].font) out.push_back(static_cast<Typeface>(i));
    return out;
}

// Splits at line feeds, wraps each paragraph to wrapWidth pixels (0 or less means no wrapping) and
// stacks the lines. When no font is available the layout comes back without lines.
TextLayout Font::LayOut(std::string_view utf8, FontFace face, int pixelSize, int wrapWidth,
                        float lineSpacing) {
    TextLayout layout;
    if (!Ready()) return layout;
    pixelSize = std::clamp(pixelSize, 1, 2048);
    // The first face of the chain that is there sets the lines' metrics.
    TTF_Font* primary = nullptr;
    for (Typeface t : Chain(face))
        if ((primary = Get(t, pixelSize))) break;
    if (!primary) return layout;
    layout.fontHeight = TTF_FontHeight(primary);
    layout.ascent = TTF_FontAscent(primary);
    int lineSkip = TTF_FontLineSkip(primary);
    // The range test relies on the CJK enumerators being contiguous. Comparing primary with the
    // chain's first face leaves the metrics alone when another face stands in for a missing CJK
    // one. At 20 pixels the ascent becomes 19, the font height 23 and the line skip 26.
    if (const Typeface first = Chain(face).front(); first >= Typeface::NotoSansCjkSC &&
                                                    first <= Typeface::NotoSansCjkKRBold &&
                                                    primary == open_[static_cast<size_t>(first)].font) {
        // Noto Sans CJK's line metrics leave half an em of leading on every line (its
        // ideographs span 0.88 em above the baseline to 0.12 below): a line is given the
        // room its ink takes, as DejaVu Sans has, and lines keep a CJK text's airier
        // spacing.
        layout.ascent = static_cast<int>(std::lround(pixelSize * 0.95f));
        layout.fontHeight = layout.ascent + static_cast<int>(std::lround(pixelSize * 0.21f));
        lineSkip = static_cast<int>(std::lround(pixelSize * 1.3f));
    }
    layout.lineHeight = std::max(1, static_cast<int>(std::lround(lineSkip * lineSpacing)));

    auto push = [&](std::string_view line) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        TextLine measured = Measure(line, face, pixelSize);
        layout.width = std::max(layout.width, measured.width);
        layout.lines.push_back(std::move(measured));
    };

    std::vector<Glyph> glyphs;
    size_t start = 0;
    // The <= lets an empty text, or one that ends in a line feed, still produce its empty last
    // line.
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view para = utf8.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidth <= 0) {
            push(para);
        } else {
            glyphs.clear();
            for (size_t i = 0; i < para.size();) {
                const size_t at = i;
                const uint32_t cp = NextCodePoint(para, i);
                glyphs.push_back({static_cast<uint32_t>(at), cp, Advance(Resolve(cp, face), pixelSize, cp)});
            }
            const size_t n = glyphs.size();
            // Index n stands for the end of the paragraph, so a cut after the last glyph needs no
            // special case.
            auto byteAt = [&](size_t k) {
                return k < n ? glyphs[k].byte : static_cast<uint32_t>(para.size());
            };
            size_t lineStart = 0;
            while (lineStart < n && IsSpace(glyphs[lineStart].cp)) ++lineStart;
            // A paragraph that is empty or only spaces still takes up a line, which keeps the gaps
            // between paragraphs.
            if (lineStart >= n) push({});
            while (lineStart < n) {
                // As many glyphs as fit, by their advances; spaces at the end never overflow.
                int width = 0;
                size_t k = lineStart, lastBreak = 0;
                for (; k < n; ++k) {
                    // Noted before the width test, so a break directly in front of the glyph that
                    // overflows can be used. With "ab cd", 10 pixels per glyph and a width of 40,
                    // d overflows at index 4, the last break is 3, and the line is "ab".
                    if (k > lineStart && BreakBefore(glyphs, k)) lastBreak = k;
                    // The test on lineStart gives every line at least one glyph, even if that
                    // glyph is wider than wrapWidth; without it the outer loop would never
                    // advance.
                    if (width + glyphs[k].advance > wrapWidth && k > lineStart && !IsSpace(glyphs[k].cp))
                        break;
                    width += glyphs[k].advance;
                }
                size_t cut = n;
                if (k < n) {
                    if (lastBreak > lineStart) {
                        cut = lastBreak;
                    } else {
                        cut = k;  // one word wider than the line
                        layout.brokeWord = true;
                    }
                }
                // Advances leave out kerning and shaping: the line measured whole decides,
                // and steps back a break (or a character, inside a long word) while too wide.
                auto text = [&](size_t to) {
                    return para.substr(byteAt(lineStart), byteAt(to) - byteAt(lineStart));
                };
                // Stops at a single glyph for the same reason, whatever its measured width.
                while (cut > lineStart + 1) {
                    std::string_view candidate = text(cut);
                    while (!candidate.empty() && candidate.back() == ' ') candidate.remove_suffix(1);
                    if (LineWidth(candidate, face, pixelSize) <= wrapWidth) break;
                    size_t back = 0;
                    // Starts below cut, since the text up to cut has just proved too wide.
                    for (size_t b = cut - 1; b > lineStart; --b)
                        if (BreakBefore(glyphs, b)) {
                            back = b;
                            break;
                        }
                    if (back > lineStart) {
                        cut = back;
                    } else {
                        --cut;
                        layout.brokeWord = true;
                    }
                }
                push(text(cut));
                // Spaces at the wrap belong to neither line: push trims them from the end of this
                // one, and the next starts past them.
                lineStart = cut;
                while (lineStart < n && IsSpace(glyphs[lineStart].cp)) ++lineStart;
            }
        }
        if (end >= utf8.size()) break;
        start = end + 1;
    }
    if (layout.lines.empty()) layout.lines.push_back({});
    // The last line adds only its font height, without spacing below it: three lines of height 23
    // and spacing 26 give 23 + 2 * 26 = 75.
    layout.height = layout.fontHeight + static_cast<int>(layout.lines.size() - 1) * layout.lineHeight;
    return layout;
}

}  // namespace engine
