#pragma once
// The system fonts found through fontconfig, opened with SDL2_ttf and kept per pixel
// size, and the line layout shared by text measuring and text rasterising.
#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"

struct _TTF_Font;

namespace engine {

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;       // widest line, pixels
    int height = 0;      // all lines, pixels
    int lineHeight = 0;  // distance between baselines
    int fontHeight = 0;  // one line's own height
};

class Font {
  public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False when no font could be opened (nothing is drawn then; sizes are estimates).
    bool Ready();
    // The face that can show every character of the text: the CJK face when the
    // Latin one lacks a glyph.
    FontFace FaceFor(std::string_view utf8, bool bold);
    // Opened on first use and kept (a bounded number of sizes).
    _TTF_Font* Get(FontFace face, int pixelSize);
    // Lines broken at spaces (and between CJK characters) to fit wrapWidth pixels.
    TextLayout LayOut(std::string_view utf8, FontFace face, int pixelSize, int wrapWidth, float lineSpacing);
    int LineWidth(std::string_view utf8, FontFace face, int pixelSize);

    struct FontFile {
        std::filesystem::path path;
        int index = 0;  // face inside a collection (.ttc)
    };
    // The font file of a face: the Debian package's file where it is installed, else the
    // one fontconfig gives; an empty path when there is none.
    static FontFile FileFor(FontFace face);

  private:
    struct Key {
        FontFace face;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<int>()(k.size * 4 + static_cast<int>(k.face));
        }
    };
    struct Entry {
        Key key;
        _TTF_Font* font;
    };

    bool ttf_ = false;
    bool triedInit_ = false;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> fonts_;
    std::unordered_map<uint32_t, bool> latinHas_;  // code point: DejaVu has a glyph
};

}  // namespace engine
