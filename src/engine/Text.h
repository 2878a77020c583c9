#pragma once
// A UTF-8 label: plain, or bound to a localization term that follows the language.
// Drawn at the pixel size it really has on screen, so it stays crisp at any window size.
// Unlike images, texts let pointers through unless raycastTarget is set.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Renderer.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    float fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;              // break lines at the rectangle's width
    bool verticalOverflow = true;  // false: lines below the rectangle are dropped
    bool bold = false;
    float lineSpacing = 1;
    // Shrink from maxSize until the text fits, to minSize and never below kMinFitShare of
    // maxSize: smaller than that, a label reads as a mistake.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    static constexpr float kMinFitShare = 0.6f;
    // The language whose faces draw the text (a language list shows each name in its
    // own); empty: the language shown.
    std::string language;
    std::optional<Color> outlineColor;
    float outlineWidth = 2;            // canvas units
    std::optional<Color> shadowColor;  // a soft drop shadow
    Vec2 shadowOffset{0, -4};          // canvas units
    float shadowSoftness = 4;          // blur radius in canvas units

    Text();

    const std::string& text() const { return text_; }
    // Shows a plain string; unbinds any term.
    void SetText(std::string plain);
    // Shows the term's text in the current language, with "{0}", "{1}"… replaced by
    // args, and follows language changes by itself.
    void SetTerm(std::string key, std::vector<std::string> args = {});
    const std::string& term() const { return term_; }
    bool IsBound() const { return !term_.empty(); }
    // Re-reads a bound term now.
    void Refresh();

    // Size the text wants at fontSize, in canvas units: its widest line (within the
    // rectangle's width when wrapping) and the height of all its lines.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The size best fit chose when the text was last drawn (canvas units); 0 before.
    float FittedSize() const { return fit_.valid ? fit_.size : 0; }

    // How the text lays out in its rectangle at pixelsPerUnit, as it would be drawn:
    // for checks that every text fits, without drawing.
    struct Fit {
        bool measured = false;  // false without fonts
        float size = 0;         // canvas units: fontSize, or the size best fit chose
        float wanted = 0;       // fontSize, or maxSize under best fit
        Vec2 used;              // canvas units taken by the lines drawn
        Vec2 room;              // the rectangle
        size_t lines = 0, droppedLines = 0;
        bool brokeWord = false;
        std::vector<uint32_t> missing;  // characters no face of the chain has
        FontFace face = FontFace::Regular;
    };
    Fit Measure(float pixelsPerUnit) const;

    void Draw(Renderer& renderer, const DrawItem& item) const override;

  protected:
    void Update() override;
    void OnEnable() override;

  private:
    void RefreshIfLanguageChanged();
    void TextChanged();
    FontFace Face(Font& fonts) const;
    std::string_view ShownLanguage() const;
    float BestFitSize(Font& fonts, FontFace face, Rect rect, float pixelsPerUnit) const;
    Font* MeasuringFonts() const;

    std::string text_;
    std::string term_;
    std::vector<std::string> args_;
    uint64_t termVersion_ = 0;
    // Pixel size of the last raster: kept while a scale animation runs, so a pulsing
    // label is not rasterised again every frame.
    mutable int rasterSize_ = 0;
    mutable int lastWantedSize_ = 0;
    mutable bool faceKnown_ = false;
    mutable bool faceBold_ = false;
    mutable FontFace face_ = FontFace::Regular;
    mutable uint64_t faceVersion_ = 0;  // the localization's version the face was chosen at
    mutable std::string faceLanguage_;
    struct FitCache {
        bool valid = false;
        Vec2 rectSize;
        float pixelsPerUnit = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
        bool wrap = false;
        FontFace face = FontFace::Regular;
        float size = 0;
    };
    mutable FitCache fit_;
    struct MeasureCache {
        bool valid = false;
        float fontSize = 0, lineSpacing = 0, wrapWidth = 0;
        FontFace face = FontFace::Regular;
        float width = 0, height = 0;
    };
    mutable MeasureCache measure_;
};

}  // namespace engine
