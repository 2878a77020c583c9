#pragma once
// The house style, shared by every sprite family: raised glossy surfaces lit from straight
// above (a lighter face, a darker lip along the bottom, a gloss band across the top), recessed
// wells with a shadow under their top edge, and outlined emblems for icons that keep their
// colour. Sizes are in pixels of the sprite being drawn.
#include "Canvas.h"
#include "Palette.h"
#include "Raster.h"

namespace art {

// The stroke widths every sprite shares, so outlines match wherever sprites meet.
inline constexpr float kOutline = 4;       // dark outline around coloured emblems
inline constexpr float kGlyphStroke = 13;  // main line weight of the 96-pixel icons
inline constexpr float kGlyphFine = 8;     // their secondary lines: sound waves, crossings

struct RaisedLook {
    Tone tone;
    float lip = 10;            // height of the darker bottom edge that gives the surface its thickness
    float rim = 0;             // how far the face sits inside the body on the sides and the top
    float bevel = 6;           // width of the rounded-over edge light
    float gloss = 0.45f;       // opacity of the gloss band at its top
    float glossDepth = 0.48f;  // how far down the face the band reaches, as a fraction of it
    // Sliced sprites keep the gloss band's lower edge straight, so stretching the middle
    // of the sprite keeps it straight too.
    bool straightGloss = false;
    bool sparkle = true;  // the small specular spot near the top left
};

// A raised surface of any shape. The face is the shape cut short at the bottom by the lip.
void DrawRaised(Canvas& canvas, const Shape& body, const RaisedLook& look);
// A block face filling `rect`: the cell fill of every placed block, the logo's tiles. A
// turned block keeps its light and lip straight down, as a real one would.
void DrawBlockFace(Canvas& canvas, const Rect& rect, const Tone& tone, float rotationDegrees = 0);
// Corner radius of a block face of the given side (of the face, not of its sprite), shared
// with cells and shadows so that every square on the board has the same silhouette.
constexpr float BlockRadius(float side) {
    return side * 0.16f;
}
// The side of a board cell, and of the block sprites that fill one.
inline constexpr int kCell = 144;
// The rectangle of a block inside a cell-sized sprite: a small margin keeps a gap between
// neighbouring cells.
constexpr Rect BlockRect(float side) {
    return Rect{0, 0, side, side}.Inset(side * 0.025f);
}

// A recessed well: a flat fill with a soft shadow under its top edge and a faint light
// along its bottom edge, as a hole lit from above shows.
void DrawWell(Canvas& canvas, const Shape& shape, Color fill, float depth);

// An emblem in colour: soft shadow, dark outline, shaded face, bevel and gloss.
void DrawEmblem(Canvas& canvas, const Shape& shape, const Tone& tone, Color outline, float gloss = 0.4f);
void DrawGoldEmblem(Canvas& canvas, const Shape& shape);
// A white glyph for code to tint: a whisper of vertical shading keeps it from looking flat.
void DrawGlyph(Canvas& canvas, const Shape& shape);

// Shadow colour at a given strength, in the palette's ink.
constexpr Color InkShadow(float alpha) {
    return palette::kInk.WithAlpha(alpha);
}

}  // namespace art
