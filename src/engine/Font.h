#pragma once
// The system fonts, found in their Debian packages or through fontconfig and opened with
// SDL2_ttf, and the line layout shared by text measuring and text rasterising.
//
// A text is drawn by a chain of typefaces (FontFace): each character by the first face
// of the chain that has it, so one label may mix faces. Each typeface is opened once, on
// first use, and resized for each size asked (a CJK face is some 4 MB a copy; one per
// size would be tens of megabytes). A typeface that is not installed is skipped with one
// warning, and its characters fall to the next face.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Languages.h"
#include "engine/Renderer.h"

struct _TTF_Font;

namespace engine {

enum class Typeface : uint8_t {
    DejaVuSans,
    DejaVuSansBold,
    DosisExtraBold,
    NotoSansCjkSC,
    NotoSansCjkSCBold,
    NotoSansCjkTC,
    NotoSansCjkTCBold,
    NotoSansCjkJP,
    NotoSansCjkJPBold,
    NotoSansCjkKR,
    NotoSansCjkKRBold,
    WenQuanYiMicroHei,
    Count,
};

// A stretch of one line drawn by one typeface: bytes [begin, end) of the line's text,
// starting x pixels from the line's left edge.
struct TextRun {
    uint32_t begin = 0, end = 0;
    Typeface face = Typeface::DejaVuSans;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::string text;
    int width = 0;
    std::vector<TextRun> runs;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;       // widest line, pixels
    int height = 0;      // all lines, pixels
    int lineHeight = 0;  // distance between baselines
    int fontHeight = 0;  // one line's own height
    int ascent = 0;      // from a line's top to its baseline
    // A word (text between spaces) was cut because it is wider than the line.
    bool brokeWord = false;
};

class Font {
  public:
    // absent: typefaces to treat as not installed (how a machine without a package looks).
    explicit Font(std::vector<Typeface> absent = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False when no font could be opened (nothing is drawn then; sizes are estimates).
    bool Ready();
    // The chain for a text in a language's script. A text the English faces draw whole
    // (scores, coins, "X2") keeps them in every language, so numbers look alike.
    FontFace FaceFor(std::string_view utf8, bool bold, Script script = Script::Latin);
    // The typefaces of a chain, in the order they are asked for a character.
    static const std::vector<Typeface>& Chain(FontFace face);
    // The typeface opened at the size (resized when it was last used at another), or
    // nullptr when it is not installed.
    _TTF_Font* Get(Typeface face, int pixelSize);
    // Lines broken to fit wrapWidth pixels: at spaces; in Chinese and Japanese also
    // between characters, never before closing punctuation or a small kana nor after
    // opening punctuation; never at a no-break space. A word longer than a line is cut.
    TextLayout LayOut(std::string_view utf8, FontFace face, int pixelSize, int wrapWidth, float lineSpacing);
    int LineWidth(std::string_view utf8, FontFace face, int pixelSize);
    // The characters of the text that no face of the chain has (drawn as boxes).
    std::vector<uint32_t> Missing(std::string_view utf8, FontFace face);
    // The typefaces opened so far.
    std::vector<Typeface> Opened() const;

    struct FontFile {
        std::filesystem::path path;
        int index = 0;  // face inside a collection (.ttc)
    };
    // The font file of a typeface: the Debian package's file where it is installed, else
    // the one fontconfig gives when its family is the one asked for; an empty path when
    // there is none.
    static FontFile FileFor(Typeface face);
    static const char* FamilyName(Typeface face);

  private:
    // A font file mapped into memory for as long as its face is open.
    struct Mapping {
        void* data = nullptr;
        size_t size = 0;
        bool Map(const std::filesystem::path& file);
        Mapping() = default;
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        ~Mapping();
    };
    struct Open {
        _TTF_Font* font = nullptr;
        int size = 0;
        bool tried = false;
        int ascent = 0;  // at size
        std::unordered_map<uint32_t, bool> has;
    };
    // The first face of the chain that has the character (the chain's first when none).
    Typeface Resolve(uint32_t cp, FontFace face);
    bool Has(Typeface face, uint32_t cp);
    int Advance(Typeface face, int pixelSize, uint32_t cp);
    // Splits one line into runs and measures it exactly.
    TextLine Measure(std::string_view line, FontFace face, int pixelSize);

    bool ttf_ = false;
    bool triedInit_ = false;
    std::vector<Typeface> absent_;
    // One mapping per file, whichever faces of a collection are open: declared before
    // the faces, so it outlives them.
    std::unordered_map<std::string, std::unique_ptr<Mapping>> mappings_;
    std::array<Open, static_cast<size_t>(Typeface::Count)> open_{};
    std::unordered_map<uint64_t, int> advances_;       // typeface, size and code point
    std::unordered_map<uint64_t, Typeface> resolved_;  // chain and code point
};

// Decodes one UTF-8 code point at i and advances i; malformed bytes read as U+FFFD.
uint32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace engine
