#pragma once
// A tiny 5x7 pixel font for labelling the contact sheet: capitals, digits and a few marks.
// Lower-case letters draw as capitals; anything unknown draws as a space.
#include <string_view>

#include "Canvas.h"

namespace art {

class PixelFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;

    // Draws text with its top left corner at (x, y), each font pixel `scale` pixels wide.
    static void Draw(Canvas& canvas, std::string_view text, int x, int y, int scale, Color color);
    static int Width(std::string_view text, int scale) {
        return static_cast<int>(text.size()) * kAdvance * scale;
    }
};

}  // namespace art
