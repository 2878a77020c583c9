/*
 * Paints each surface as a stack of Canvas fills, later ones over earlier ones, so the order of
 * the calls is the order of the paint. DrawRaised and DrawEmblem lay down the dark body or outline
 * first, then the face, the bevel and a translucent gloss band cut by GlossShape. DrawBlockFace
 * and DrawGoldEmblem only choose proportions or colours and hand over to those two. Nothing is
 * kept between calls except the pixels on the canvas.
 */
#include "Shading.h"

namespace art {

namespace {

// The band of light across the top of a face.
Shape GlossShape(const Shape& face, float inset, float depth, bool straight) {
    const Rect& b = face.Bounds();
    Shape inner = Offset(face, -inset);
    float cut = b.y0 + b.Height() * depth;
    // Y grows downward, so the inward direction {0, -1} keeps what lies above the cut: a face from
    // y 0 to 100 with depth 0.48 is cut at 48.
    if (straight) return Intersect(inner, HalfPlane({0, cut}, {0, -1}));
    // A wide circle gives the lower edge of the band a gentle smile.
    float r = b.Width() * 1.4f;
    // The circle's lowest point sits on the cut at mid-width and rises towards the sides. For a
    // face 100 wide, r is 140 and the edge is about 9 pixels higher at either side.
    return Intersect(inner, Circle({b.Center().x, cut - r}, r));
}

// The small specular spot of a glossy face of size s, at `spot`.
void DrawSparkle(Canvas& canvas, Vec2 spot, float s, float rotationDegrees) {
    Fill(canvas, Rotate(Ellipse(spot, s * 0.085f, s * 0.045f), spot, -35 + rotationDegrees),
         RadialGradient(spot, s * 0.09f,
                        {{0, palette::kWhite.WithAlpha(0.95f)}, {1, palette::kWhite.WithAlpha(0.5f)}}));
}

}  // namespace

void DrawRaised(Canvas& canvas, const Shape& body, const RaisedLook& look) {
    const Tone& t = look.tone;
    const Rect& bb = body.Bounds();
    Fill(canvas, body, VerticalGradient(bb, t.dark, t.deep));
    Shape face = Intersect(body, Translate(body, {0, -look.lip}));
    // Offset keeps the old bounds when it shrinks a shape, so fb below still measures the face
    // before the rim was taken off.
    if (look.rim > 0) face = Offset(face, -look.rim);
    const Rect& fb = face.Bounds();
    Fill(canvas, face,
         LinearGradient({0, fb.y0}, {0, fb.y1}, {{0, t.light}, {0.55f, t.base}, {1, Shade(t.base, -0.1f)}}));
    Bevel(canvas, face, look.bevel, palette::kWhite.WithAlpha(0.5f), t.deep.WithAlpha(0.35f));
    if (look.gloss > 0) {
        float inset = std::max(3.0f, look.bevel * 0.8f);
        Shape gloss = GlossShape(face, inset, look.glossDepth, look.straightGloss);
        const Rect& gb = gloss.Bounds().Intersected(fb);
        Fill(canvas, gloss,
             LinearGradient({0, gb.y0}, {0, fb.y0 + fb.Height() * look.glossDepth},
                            {{0, palette::kWhite.WithAlpha(look.gloss)},
                             {1, palette::kWhite.WithAlpha(look.gloss * 0.12f)}}));
    }
    if (look.sparkle) {
        float size = std::min(fb.Width(), fb.Height());
        // Both steps use the shorter side, which keeps the spot near the corner of a long face: on
        // 300 by 100 it lands 20 across and 15 down.
        DrawSparkle(canvas, {fb.x0 + size * 0.2f, fb.y0 + size * 0.15f}, size, 0);
    }
}

void DrawBlockFace(Canvas& canvas, const Rect& rect, const Tone& tone, float rotationDegrees) {
    float side = std::min(rect.Width(), rect.Height());
    RaisedLook look;
    look.tone = tone;
    look.lip = side * 0.085f;
    look.rim = side * 0.012f;
    look.bevel = side * 0.06f;
    look.gloss = 0.42f;
    Shape body = RoundRect(rect, BlockRadius(side));
    if (rotationDegrees == 0) {
        DrawRaised(canvas, body, look);
        return;
    }
    // A turned block's spot turns with it; DrawRaised would put it at the corner of the
    // turned block's bounding box.
    look.sparkle = false;
    DrawRaised(canvas, Rotate(body, rect.Center(), rotationDegrees), look);
    // The same 0.2 and 0.15 position as in DrawRaised, but measured from the centre so it can be
    // turned about it: side 100 gives (-30, -35) before rotation.
    Vec2 corner = Vec2{side * 0.2f, side * 0.15f} - Vec2{side / 2, side / 2};
    DrawSparkle(canvas, rect.Center() + Rotated(corner, rotationDegrees * kDegToRad), side, rotationDegrees);
}

void DrawWell(Canvas& canvas, const Shape& shape, Color fill, float depth) {
    Fill(canvas, shape, fill);
    InnerShadow(canvas, shape, {0, depth}, depth * 0.9f, InkShadow(0.55f));
    // The light and dark arguments trade roles compared with DrawRaised: the first is fully
    // transparent and the faint white goes where a raised surface has its dark edge.
    Bevel(canvas, shape, depth * 0.8f, palette::kInk.WithAlpha(0.0f), palette::kWhite.WithAlpha(0.12f));
}

void DrawEmblem(Canvas& canvas, const Shape& shape, const Tone& tone, Color outline, float gloss) {
    const Rect& b = shape.Bounds();
    float size = std::max(b.Width(), b.Height());
    // The shadow and the outline both use the grown shape, so an emblem needs kOutline pixels of
    // room beyond its bounds, plus the shadow's reach.
    DropShadow(canvas, Offset(shape, kOutline), {0, size * 0.04f}, size * 0.03f, InkShadow(0.35f));
    Fill(canvas, Offset(shape, kOutline), outline);
    Fill(canvas, shape,
         LinearGradient({0, b.y0}, {0, b.y1}, {{0, tone.light}, {0.5f, tone.base}, {1, tone.dark}}));
    Bevel(canvas, shape, size * 0.06f, palette::kWhite.WithAlpha(0.55f), tone.deep.WithAlpha(0.4f));
    if (gloss > 0) {
        Shape band = GlossShape(shape, size * 0.04f, 0.48f, false);
        Fill(canvas, band,
             LinearGradient(
                 {0, b.y0}, {0, b.y0 + b.Height() * 0.5f},
                 {{0, palette::kWhite.WithAlpha(gloss)}, {1, palette::kWhite.WithAlpha(gloss * 0.1f)}}));
    }
}

void DrawGoldEmblem(Canvas& canvas, const Shape& shape) {
    Tone gold{palette::kGoldLight, palette::kGold, palette::kGoldDark, palette::kGoldDeep};
    DrawEmblem(canvas, shape, gold, Shade(palette::kGoldDeep, -0.25f));
}

void DrawGlyph(Canvas& canvas, const Shape& shape) {
    const Rect& b = shape.Bounds();
    Fill(canvas, shape, VerticalGradient(b, palette::kWhite, Hex(0xE9EBF2)));
}

}  // namespace art
