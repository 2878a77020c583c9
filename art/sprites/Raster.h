#pragma once
// The rasteriser: fills shapes with paints on a canvas, anti-aliased analytically from their
// signed distance, and the layer effects our soft UI look is built from (drop shadows,
// glows, inner shadows and bevels). All of it composites "over" in premultiplied space.
#include "Canvas.h"
#include "Paint.h"
#include "Shape.h"

namespace art {

// How much of a pixel a shape covers, from the signed distance at the pixel's centre:
// a box filter one pixel wide across the edge.
constexpr float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float opacity = 1);
void Fill(Canvas& canvas, const Shape& shape, Color color);
// A line of the given width centred on the shape's edge.
void Stroke(Canvas& canvas, const Shape& shape, float width, const Paint& paint, float opacity = 1);

// A blurred copy of the shape, grown by spread and moved by offset, laid under what comes
// next (call it before drawing the shape itself).
void DropShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color, float spread = 0);
// Light spilling out around a shape and only outside it, for overlays that are themselves
// see-through.
void OuterGlow(Canvas& canvas, const Shape& shape, float blur, Color color, float spread = 0);
// Shadow cast inside the shape by its own rim, as if it were a hole lit from `offset`'s
// opposite side: offset (0, 6) darkens the top inner edge.
void InnerShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color);
// Light and shade along the inside of the edge as if it were rounded over, lit from the top:
// up-facing edges take `light`, down-facing ones take `dark`.
void Bevel(Canvas& canvas, const Shape& shape, float width, Color light, Color dark);

}  // namespace art
