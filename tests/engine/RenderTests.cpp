// Frames drawn offscreen and read back: where images land, how they blend, clip, sort,
// fill and rotate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/PngWriter.h"
#include "engine/Renderer.h"
#include "engine/SdlRenderer.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "support/GameHarness.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// The renderer's clear colour.
constexpr Color kBackground{0x1b / 255.0f, 0x1d / 255.0f, 0x24 / 255.0f, 1};

// Alpha is left out of the comparison, so a colour that differs only there still passes. The
// default tolerance of 0.03 is about 7 steps of 255 in each channel, room for rounding in blending
// and filtering.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// The three ways a frame is drawn: our software compositor, and SDL's renderer drawing
// quads as rectangle copies or (as accelerated renderers do) as triangles.
enum class Path { Software, SdlCopies, SdlTriangles };

// A 720x1280 offscreen screen under a 1440x2560 reference canvas: one canvas unit is
// half a pixel and the canvas origin is the screen's centre, pixel (360, 640).
class RenderTest : public ::testing::TestWithParam<Path> {
  protected:
    // Built before SetUp runs, so the options have to come from a static function that uses no
    // other member. GetParam() already works at this point because googletest sets the parameter
    // before it constructs the fixture.
    testing_support::GameHarness harness{MakeOptions()};
    engine::GameObject* canvas = nullptr;

    static testing_support::HarnessOptions MakeOptions() {
        testing_support::HarnessOptions o;
        o.width = 720;
        o.height = 1280;
        o.offscreen = true;
        o.persistentStore = false;
        o.renderer =
            GetParam() == Path::Software ? engine::RendererKind::Software : engine::RendererKind::Sdl;
        return o;
    }

    // Makes the root canvas that the tests hang their images on, then picks how quads are drawn.
    // This has to happen before the first Frame() so that no frame is drawn on the wrong path.
    void SetUp() override {
        canvas = MakeCanvas("Canvas", 0);
        auto* sdl = dynamic_cast<engine::SdlRenderer*>(harness.app().renderer());
        // The cast gives null for the software compositor. If the renderer that came up is not the
        // kind asked for, the test stops here, since otherwise the same path could be tested under
        // two names.
        ASSERT_EQ(sdl != nullptr, GetParam() != Path::Software);
        if (sdl) sdl->SetQuadsAsGeometry(GetParam() == Path::SdlTriangles);
    }

    // Matching the height fixes the scale at 1280 / 2560 = 0.5, which the pixel arithmetic in the
    // tests depends on. A canvas made without this setting could scale differently and the probes
    // would miss.
    engine::GameObject* MakeCanvas(const std::string& name, int order) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Canvas>()->sortingOrder = order;
        go->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
        return go;
    }

    // The image has no sprite, so it draws as a plain rectangle of its colour until a caller sets
    // one. Position and size are in canvas units, and the position is measured from the parent's
    // centre: on the root canvas {100, -200} ends up at pixel (410, 540).
    engine::Image* AddImage(engine::GameObject* parent, Vec2 position, Vec2 size, Color color) {
        auto* go = engine::GameObject::Create("Image", parent);
        go->transform().SetAnchoredPosition(position);
        go->transform().SetSizeDelta(size);
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    // Runs one step and then reads the picture back, so whatever a test changed in the scene
    // beforehand is in the result. A frame taken earlier is a separate picture and has to be
    // fetched again after a change.
    std::shared_ptr<engine::Texture2D> Frame() {
        harness.Step();
        auto frame = harness.app().renderer()->Capture();
        EXPECT_TRUE(frame);
        return frame;
    }

    // Canvas point to screen pixel.
    static Vec2 Px(Vec2 canvasPoint) { return {360 + canvasPoint.x * 0.5f, 640 + canvasPoint.y * 0.5f}; }
    // Pixel rows count upwards from the bottom, the same direction as canvas y, so no flip is
    // needed. A fractional point belongs to the pixel it falls in: 640.5 reads row 640.
    static Color At(const engine::Texture2D& f, Vec2 px) {
        return f.GetPixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
    }
};

TEST_P(RenderTest, ImageCoversItsRectangleAndNothingElse) {
    AddImage(canvas, {100, -200}, {200, 100}, kRed);
    auto f = Frame();
    // The rectangle spans canvas x 0..200, y -250..-150: pixels 360..460 and 515..565.
    struct Probe {
        // Inside probes sit about one pixel within the edges (361, 459) and outside ones about two
        // pixels beyond (358, 462). An image that is shifted or resized by a few pixels fails,
        // while rounding on the edge itself does not matter.
        Vec2 px;
        bool inside;
    } probes[] = {{{410, 540}, true},  {{361, 516}, true},  {{459, 564}, true},  {{358, 540}, false},
                  {{462, 540}, false}, {{410, 513}, false}, {{410, 567}, false}, {{100, 100}, false}};
    for (auto& p : probes) {
        Color c = At(*f, p.px);
        EXPECT_TRUE(Near(c, p.inside ? kRed : kBackground))
            << p.px.x << "," << p.px.y << " is " << Describe(c);
    }
}

// Red reaches 50 pixels from the centre and blue 100, so the centre shows both and a point 80
// pixels to the right shows blue alone. With the group at 1, half red over blue gives (0.5, 0,
// 0.5).
TEST_P(RenderTest, AlphaBlendsOverWhatIsBelow) {
    AddImage(canvas, {0, 0}, {400, 400}, kBlue);
    AddImage(canvas, {0, 0}, {200, 200}, kRed.WithAlpha(0.5f));
    auto* faded = canvas->AddComponent<engine::CanvasGroup>();
    faded->alpha = 1;
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {360, 640}), {0.5f, 0, 0.5f, 1}, 0.02f)) << Describe(At(*f, {360, 640}));
    EXPECT_TRUE(Near(At(*f, {360 + 80, 640}), kBlue));

    faded->alpha = 0.5f;  // the group fades everything under it, background shows through
    f = Frame();
    // The group's alpha multiplies into each image separately: blue is drawn at 0.5, then red at
    // 0.5 * 0.5 = 0.25. The blue channel comes to about 0.43 this way. Flattening the group first
    // and fading the result would give about 0.32, which is outside the tolerance.
    Color expected = Color::Lerp(kBackground, kBlue, 0.5f);
    expected = Color::Lerp(expected, kRed, 0.25f);
    EXPECT_TRUE(Near(At(*f, {360, 640}), expected, 0.03f)) << Describe(At(*f, {360, 640}));
}

TEST_P(RenderTest, SoftEdgesScaleWithoutDarkFringes) {
    // White whose alpha fades out, transparent pixels black as image tools write them:
    // magnified over white, every pixel must stay white.
    auto tex = engine::Texture2D::Create(8, 8, {0, 0, 0, 0});
    // Columns 2 and 5 are the soft edge, 3 and 4 are solid, and the outer columns keep the
    // transparent black they were created with.
    for (int y = 0; y < 8; ++y)
        for (int x = 2; x < 6; ++x) tex->SetPixel(x, y, {1, 1, 1, x == 2 || x == 5 ? 0.4f : 1.0f});
    tex->Apply();
    AddImage(canvas, {0, 0}, {600, 600}, Color::White());
    AddImage(canvas, {0, 0}, {480, 480}, Color::White())->sprite = engine::Sprite::Create(tex);
    auto f = Frame();
    float darkest = 1;
    // Each texel covers 30 pixels, so filtering produces many in-between values along this row.
    // Halfway between transparent black and white at 0.4, plain filtering gives grey 0.5 at alpha
    // 0.2, which over white is 0.9 and fails. The picture has no hue, so checking red is enough.
    for (int x = 210; x < 510; ++x) darkest = std::min(darkest, At(*f, {x + 0.5f, 640.5f}).r);
    EXPECT_GT(darkest, 0.97f);
}

// After the turn the shape is a diamond where |x| + |y| is at most 141. The point (92, 92) lay
// inside the upright square but sums to 184, so it must now be background, while (0, 135) lay
// outside and is now covered.
TEST_P(RenderTest, RotatedImageTurnsItsCorners) {
    auto* image = AddImage(canvas, {0, 0}, {400, 400}, kRed);
    image->transform().SetLocalRotation(45);
    auto f = Frame();
    // Half side 100 px: the corners now point up, down, left and right at 141 px.
    EXPECT_TRUE(Near(At(*f, {360, 640 + 135}), kRed));
    EXPECT_TRUE(Near(At(*f, {360 + 135, 640}), kRed));
    EXPECT_TRUE(Near(At(*f, {360 + 92, 640 + 92}), kBackground));  // where a corner was
    EXPECT_TRUE(Near(At(*f, {360 - 92, 640 - 92}), kBackground));
}

// In pixels from the centre the mask reaches 50 each way, and the child 200 sideways but only 25
// up and down. At 40 up there is no child, so the blue there shows that the masking image still
// draws itself.
TEST_P(RenderTest, RectMaskClipsItsChildren) {
    auto* mask = AddImage(canvas, {0, 0}, {200, 200}, kBlue);
    mask->gameObject()->AddComponent<engine::RectMask2D>();
    AddImage(mask->gameObject(), {0, 0}, {800, 100}, kRed);
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {360 + 40, 640}), kRed));
    EXPECT_TRUE(Near(At(*f, {360 + 60, 640}), kBackground));  // the child goes on, the mask stops it
    EXPECT_TRUE(Near(At(*f, {360 - 60, 640}), kBackground));
    EXPECT_TRUE(Near(At(*f, {360, 640 + 40}), kBlue));
}

// The order is read again for each frame: moving the first canvas from 5 to -1 puts it below the
// other, whose order is 0, with no call besides the assignment.
TEST_P(RenderTest, CanvasSortOrderDecidesWhatIsOnTop) {
    AddImage(canvas, {0, 0}, {400, 400}, kBlue);
    canvas->GetComponent<engine::Canvas>()->sortingOrder = 5;
    AddImage(MakeCanvas("Later", 0), {0, 0}, {400, 400}, kRed);
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {360, 640}), kBlue));  // created later, but sorted below

    canvas->GetComponent<engine::Canvas>()->sortingOrder = -1;
    f = Frame();
    EXPECT_TRUE(Near(At(*f, {360, 640}), kRed));
}

// One fill setting with a point that must be covered and one that must not. Both points are in
// canvas units and go through Px() before they are read.
struct FillCase {
    engine::Image::FillMethod method;
    int origin;
    float amount;
    Vec2 filled;  // canvas points inside a 400x400 image at the origin
    Vec2 empty;
};

TEST_P(RenderTest, FilledImagesCoverTheirShare) {
    using M = engine::Image::FillMethod;
    // Half from the left covers x -200..0, so -150 is filled and 50 is empty. A quarter from the
    // top covers y 100..200. Radial fills run clockwise from their origin: three quarters from the
    // bottom pass bottom left, top left and top right, leaving the bottom right empty.
    const FillCase cases[] = {
        {M::Horizontal, engine::Image::kOriginLeft, 0.5f, {-150, 0}, {50, 0}},
        {M::Horizontal, engine::Image::kOriginRight, 0.5f, {150, 0}, {-50, 0}},
        {M::Vertical, engine::Image::kOriginBottom, 0.5f, {0, -150}, {0, 50}},
        {M::Vertical, engine::Image::kOriginTop, 0.25f, {0, 150}, {0, 50}},
        // From the top, clockwise: a quarter is the top-right quadrant.
        {M::Radial360, engine::Image::kRadialTop, 0.25f, {100, 100}, {-100, 100}},
        {M::Radial360, engine::Image::kRadialTop, 0.5f, {100, -100}, {-100, -100}},
        {M::Radial360, engine::Image::kRadialBottom, 0.75f, {-100, -100}, {100, -100}},
    };
    // One image serves all the cases, so each frame also shows that changed fill fields take
    // effect on an image that has already been drawn.
    auto* image = AddImage(canvas, {0, 0}, {400, 400}, kRed);
    image->type = engine::Image::Type::Filled;
    for (const FillCase& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        auto f = Frame();
        // The loop variable is a reference into the array, so its address gives the row number.
        // Looping over copies would break this subtraction.
        int index = static_cast<int>(&c - cases);
        EXPECT_TRUE(Near(At(*f, Px(c.filled)), kRed)) << "case " << index;
        EXPECT_TRUE(Near(At(*f, Px(c.empty)), kBackground)) << "case " << index;
    }
    // The image still has the three-quarter radial fill of the last case, which covers (-150, 0).
    // Finding background there shows that an amount of zero draws nothing.
    image->fillAmount = 0;
    EXPECT_TRUE(Near(At(*Frame(), Px({-150, 0})), kBackground));
}

TEST_P(RenderTest, TexturesDrawWithRowZeroAtTheBottom) {
    // Left column red at the bottom, blue at the top; right column white.
    auto tex = engine::Texture2D::Create(2, 2);
    // Each texel becomes 200 pixels wide. The probes lie 180 from the centre, past the texel
    // centres at 100, so filtering does not mix in the neighbouring colour.
    tex->SetPixel(0, 0, kRed);
    tex->SetPixel(0, 1, kBlue);
    tex->SetPixel(1, 0, Color::White());
    tex->SetPixel(1, 1, Color::White());
    tex->Apply();
    auto* image = AddImage(canvas, {0, 0}, {800, 800}, Color::White());
    image->sprite = engine::Sprite::Create(tex);
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {360 - 180, 640 - 180}), kRed, 0.05f)) << Describe(At(*f, {180, 460}));
    EXPECT_TRUE(Near(At(*f, {360 - 180, 640 + 180}), kBlue, 0.05f));
    EXPECT_TRUE(Near(At(*f, {360 + 180, 640 - 180}), Color::White(), 0.05f));

    // Edited pixels show once applied.
    tex->SetPixel(0, 0, Color::Black());
    tex->Apply();
    EXPECT_TRUE(Near(At(*Frame(), {360 - 180, 640 - 180}), Color::Black(), 0.05f));
}

TEST_P(RenderTest, TintAndImageWithoutSprite) {
    // A white texture multiplied by the tint gives the tint itself, so the tinted sprite must come
    // out pure green. The second image has no texture and must still fill its rectangle.
    auto tex = engine::Texture2D::Create(4, 4, Color::White());
    auto* tinted = AddImage(canvas, {-200, 0}, {200, 200}, {0, 1, 0, 1});
    tinted->sprite = engine::Sprite::Create(tex);
    AddImage(canvas, {200, 0}, {200, 200}, {1, 1, 0, 1});
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, Px({-200, 0})), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(*f, Px({200, 0})), {1, 1, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Paths, RenderTest,
                         ::testing::Values(Path::Software, Path::SdlCopies, Path::SdlTriangles),
                         [](const auto& info) {
                             // Gives each run a readable name in the test report in place of its
                             // index. The names have to be unique and made of letters, digits or
                             // underscores.
                             return info.param == Path::Software    ? "Software"
                                    : info.param == Path::SdlCopies ? "SdlCopies"
                                                                    : "SdlTriangles";
                         });

TEST(TextureTest, PixelsRoundTripThroughPngWithTheOriginAtTheBottom) {
    auto tex = engine::Texture2D::Create(3, 2);
    ASSERT_TRUE(tex);
    tex->SetPixel(0, 0, {1, 0, 0, 1});
    tex->SetPixel(2, 1, {0, 0, 1, 0.5f});
    // Column 5 and row 5 are both outside a 3x2 texture. The byte comparison further down would
    // show a write that landed on another pixel.
    tex->SetPixel(5, 5, {0, 1, 0, 1});  // outside: ignored
    testing_support::TempFolder dir;
    auto file = dir.path() / "t.png";
    ASSERT_TRUE(tex->SavePng(file));
    auto back = engine::Texture2D::LoadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->Bytes(), tex->Bytes());
    EXPECT_EQ(back->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(back->GetPixel(7, 0), Color(0, 0, 0, 0));

    // Six colours are needed for 3x2, so a list of five is refused.
    std::vector<Color> wrongSize(5);
    EXPECT_FALSE(tex->SetPixels(wrongSize));
    // Apply() must raise the version, and two textures must not share an id, so that a change and
    // a different texture can both be told from what was there before.
    uint64_t version = tex->version();
    tex->Apply();
    EXPECT_GT(tex->version(), version);
    EXPECT_NE(engine::Texture2D::Create(1, 1)->id(), tex->id());
}

// The screenshot writer picks a filter per row; whatever it picks, every byte must come back.
TEST(PngWriterTest, PicturesReadBackByteForByte) {
    // The byte function is a plain function pointer, so the lambdas in the table must not capture
    // anything.
    struct Case {
        const char* name;
        int width, height;
        uint8_t (*byte)(int x, int y, int channel);
    };
    // The pictures differ in how neighbouring bytes relate: constant rows, steps, slopes and
    // scattered values. Sums above 255 wrap in the cast, as with 299 + 16 * 2 = 331 becoming 75,
    // which is harmless because the check calls the same function.
    const Case cases[] = {
        {"one pixel", 1, 1, [](int, int, int c) { return uint8_t(40 * c + 7); }},
        {"flat rows then steps", 37, 9,
         [](int x, int y, int c) { return uint8_t(y < 4 ? 200 : (x / 5) * 30 + c); }},
        {"gradient with alpha", 300, 17,
         [](int x, int y, int c) { return uint8_t(c == 3 ? y * 15 : x + y * c); }},
        {"noise", 64, 64,
         [](int x, int y, int c) { return uint8_t((x * 2654435761u ^ y * 40503u ^ c * 97u) >> 7); }},
    };
    testing_support::TempFolder dir;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto file = dir.path() / "w.png";
        std::string error;
        ASSERT_TRUE(engine::WritePngRgba(
            file, k.width, k.height,
            [&](int y, uint8_t* out) {
                // The writer asks for one row at a time, with row 0 at the top, and the callback
                // fills width * 4 bytes in red, green, blue, alpha order.
                for (int x = 0; x < k.width; ++x)
                    for (int c = 0; c < 4; ++c) *out++ = k.byte(x, y, c);
            },
            error))
            << error;
        auto back = engine::Texture2D::LoadPng(file);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width(), k.width);
        ASSERT_EQ(back->height(), k.height);
        // Mismatches are counted and reported once, since an expectation per byte could print
        // thousands of failures for one bad row.
        int wrong = 0;
        // Picture row y is texture row height - 1 - y. For the 37x9 case the top left pixel starts
        // at byte 8 * 37 * 4 = 1184.
        for (int y = 0; y < k.height; ++y)  // the texture keeps its bottom row first
            for (int x = 0; x < k.width; ++x)
                for (int c = 0; c < 4; ++c)
                    wrong +=
                        back->Bytes()[(size_t(k.height - 1 - y) * k.width + x) * 4 + c] != k.byte(x, y, c);
        EXPECT_EQ(wrong, 0);
    }
    // The writer does not create missing folders: it returns false and puts the reason in the
    // error text. A width of zero is refused as well.
    std::string error;
    EXPECT_FALSE(engine::WritePngRgba(
        dir.path() / "missing" / "w.png", 2, 2, [](int, uint8_t*) {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::WritePngRgba(
        dir.path() / "empty.png", 0, 3, [](int, uint8_t*) {}, error));
}

// Each refusal returns null and logs exactly one error, so three calls give three. The harness
// comes first because its log is what counts them.
TEST(TextureTest, RefusesBadPictures) {
    testing_support::GameHarness harness;
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(engine::Texture2D::DecodePng(junk, "junk"));
    EXPECT_FALSE(engine::Texture2D::LoadPng("/nonexistent/file.png"));
    EXPECT_FALSE(engine::Texture2D::Create(0, 10));
    EXPECT_EQ(harness.log().Texts(engine::LogLevel::Error).size(), 3u);
}

}  // namespace

namespace {

// A rounded panel with a soft edge, drawn here so the picture needs no art files.
std::shared_ptr<engine::Sprite> RoundedPanel(int size, float radius, engine::Color c) {
    // Each pixel's alpha comes from how far its centre lies outside an inner box inset by the
    // radius. With size 96 and radius 40, the middle of the left edge has dx 39.5 and dy 0, so
    // edge is -0.5 and alpha is 1. The corner pixel is about 55.9 away, so alpha is 0. The half
    // added to the distance spreads the change over one pixel.
    auto tex = engine::Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = std::max({radius - x - 0.5f, x + 0.5f - (size - radius), 0.0f});
            float dy = std::max({radius - y - 0.5f, y + 0.5f - (size - radius), 0.0f});
            float edge = std::sqrt(dx * dx + dy * dy) - radius;
            tex->SetPixel(x, y, c.WithAlpha(engine::Clamp01(0.5f - edge)));
        }
    tex->Apply();
    // The border is two pixels more than the radius so that the curve and its soft edge stay in
    // the unstretched corners. For radius 40 that is 42 on each side, leaving 12 of 96 pixels to
    // stretch.
    float b = radius + 2;
    return engine::Sprite::Create(tex, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 1, {b, b, b, b});
}

// The test passes as soon as the picture file exists. Layout, fonts and colours are for a person
// to judge from the picture.
TEST(RenderScreenshot, PanelTextsAndShapes) {
    testing_support::GameHarness harness;  // 1080x1920
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    // Positions are relative to the parent's centre, so the items added under the panel move with
    // it.
    auto add = [&](engine::GameObject* parent, Vec2 pos, Vec2 size) {
        auto* go = engine::GameObject::Create("Item", parent);
        go->transform().SetAnchoredPosition(pos);
        go->transform().SetSizeDelta(size);
        return go;
    };
    auto* panel = add(canvas, {0, 200}, {1200, 1500})->AddComponent<engine::Image>();
    panel->sprite = RoundedPanel(96, 40, Color::Hex(0x2b3a67));
    panel->type = engine::Image::Type::Sliced;

    auto* title = add(panel->gameObject(), {0, 560}, {1100, 200})->AddComponent<engine::Text>();
    title->SetText("Ninefold");
    title->fontSize = 140;
    title->bold = true;
    title->shadowColor = Color(0, 0, 0, 0.6f);
    auto* chinese = add(panel->gameObject(), {0, 360}, {1100, 160})->AddComponent<engine::Text>();
    chinese->SetText("九宫方块 · 开始游戏");
    chinese->fontSize = 90;
    chinese->color = Color::Hex(0xffd36b);
    auto* body = add(panel->gameObject(), {0, 80}, {1000, 300})->AddComponent<engine::Text>();
    body->SetText("Drag pieces onto the board. Fill a row, a column or a square to clear it and score.");
    body->fontSize = 54;
    body->alignment = engine::TextAnchor::UpperLeft;
    body->outlineColor = Color(0.1f, 0.1f, 0.2f, 1);

    auto block = RoundedPanel(96, 22, Color::Hex(0x4fc3f7));
    // The blocks stand at x -420, -140, 140 and 420, turned by 0, 15, 30 and 45 degrees. Dividing
    // by 3.0f keeps the fraction, so the tint runs from white to the full second colour at the
    // last block.
    for (int i = 0; i < 4; ++i) {
        auto* img =
            add(panel->gameObject(), {-420.0f + i * 280, -280}, {200, 200})->AddComponent<engine::Image>();
        img->sprite = block;
        img->transform().SetLocalRotation(i * 15.0f);
        img->color = Color::Lerp(Color::White(), Color::Hex(0xff8a65), i / 3.0f);
    }
    auto* ring = add(panel->gameObject(), {0, -580}, {260, 260})->AddComponent<engine::Image>();
    // A radius of half the size leaves no straight sides, so the shape is a full disc. The fill of
    // 0.7 then shows 252 degrees of it, clockwise from the top.
    ring->sprite = RoundedPanel(128, 64, Color::Hex(0x81c784));
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = engine::Image::kRadialTop;
    ring->fillAmount = 0.7f;

    harness.Step();
    auto file = harness.Screenshot("render_panel");
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
