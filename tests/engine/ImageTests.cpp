// Images: masks, 9-slicing, aspect, alpha hit tests, drawn offscreen and read back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "support/GameHarness.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Expected wherever no image covers the frame. Its channels are between about 0.11 and 0.14, so
// Near cannot confuse it with the three colours above.
constexpr Color kBackground{0x1b / 255.0f, 0x1d / 255.0f, 0x24 / 255.0f, 1};

// Alpha is not compared. The default tolerance of 0.04 is about ten steps out of 255 per channel,
// which absorbs rounding but not a wrong colour.
bool Near(Color a, Color b, float tolerance = 0.04f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

// 720x1280 offscreen under the 1440x2560 reference: a canvas unit is half a pixel and
// the canvas origin is pixel (360, 640).
class ImageTest : public ::testing::Test {
  protected:
    testing_support::GameHarness harness{testing_support::OffscreenSmall()};
    engine::GameObject* canvas = nullptr;

    void SetUp() override { canvas = testing_support::MakeCanvas(harness.app()); }

    // Sets no position, so the points probed by the tests count on the image lying centred on the
    // canvas origin.
    engine::Image* AddImage(Vec2 size, std::shared_ptr<engine::Sprite> sprite = nullptr) {
        auto* go = engine::GameObject::Create("Image", canvas);
        go->transform().SetSizeDelta(size);
        auto* image = go->AddComponent<engine::Image>();
        image->sprite = std::move(sprite);
        return image;
    }

    std::shared_ptr<engine::Texture2D> Frame() {
        // The Step has to come before the capture, since changes made to an image show up only in
        // a frame drawn after them. Call Frame() again after each edit.
        harness.Step();
        return harness.app().renderer()->Capture();
    }
    // Turns canvas units into a pixel: {-294, 144} becomes x = 360 - 147 = 213 and y = 640 + 72 =
    // 712.
    static Color At(const engine::Texture2D& f, Vec2 canvasPoint) {
        return f.GetPixel(static_cast<int>(std::floor(360 + canvasPoint.x * 0.5f)),
                          static_cast<int>(std::floor(640 + canvasPoint.y * 0.5f)));
    }
};

std::shared_ptr<engine::Sprite> Solid(int w, int h, Color c) {
    return engine::Sprite::Create(engine::Texture2D::Create(w, h, c));
}

TEST_F(ImageTest, MaskCutsThePictureAndFollowsItsEdits) {
    // Two mask pixels stretch over the 400-unit image, one for each half. The probes at -150 and
    // 150 stay well away from the seam at 0, where the halves could blend.
    auto mask = engine::Texture2D::Create(2, 1, {1, 1, 1, 0});
    mask->SetPixel(0, 0, Color::White());  // left half kept
    mask->Apply();
    auto* image = AddImage({400, 400}, Solid(64, 64, kRed));
    image->SetMask(mask);
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {-150, 0}), kRed));
    EXPECT_TRUE(Near(At(*f, {150, 0}), kBackground));

    // The mask is edited in place and SetMask is not called again, so the image has to pick up the
    // change after Apply.
    mask->SetPixel(0, 0, {1, 1, 1, 0});
    mask->SetPixel(1, 0, Color::White());
    mask->Apply();
    f = Frame();
    EXPECT_TRUE(Near(At(*f, {-150, 0}), kBackground));
    EXPECT_TRUE(Near(At(*f, {150, 0}), kRed));

    image->sprite = Solid(64, 64, kBlue);  // a new picture is cut by the same mask
    EXPECT_TRUE(Near(At(*Frame(), {150, 0}), kBlue));

    image->ClearMask();
    EXPECT_TRUE(Near(At(*Frame(), {-150, 0}), kBlue));
}

// 48x48 with 16-pixel borders: red corners, green edges, blue middle.
std::shared_ptr<engine::Sprite> Framed() {
    auto tex = engine::Texture2D::Create(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // Counts on how many axes the pixel lies in a border: (5, 5) gives 2 and is red, (20,
            // 5) gives 1 and is green, (20, 20) gives 0 and is blue.
            int edges = (x < 16 || x >= 32) + (y < 16 || y >= 32);
            tex->SetPixel(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
        }
    tex->Apply();
    // The four borders of 16 must match the bands painted above, or slicing would cut through the
    // colours.
    return engine::Sprite::Create(tex, {0, 0, 48, 48}, {0.5f, 0.5f}, 1, {16, 16, 16, 16});
}

TEST_F(ImageTest, SlicedCornersKeepTheirSize) {
    auto* image = AddImage({600, 300}, Framed());
    image->type = engine::Image::Type::Sliced;
    auto f = Frame();
    // The image spans x -300..300, y -150..150; corners are 16 units wide.
    EXPECT_TRUE(Near(At(*f, {-294, 144}), kRed));
    EXPECT_TRUE(Near(At(*f, {294, -144}), kRed));
    // 40 units in from the left is past the 16-unit corner, while 6 units below the top is still
    // inside the border.
    EXPECT_TRUE(Near(At(*f, {-260, 144}), kGreen));  // the top edge stretches
    EXPECT_TRUE(Near(At(*f, {-294, 110}), kGreen));
    EXPECT_TRUE(Near(At(*f, {-260, 110}), kBlue));

    // A third of each side is now corner, 200 by 100 units, so the point 40 units in from both
    // edges turns from blue to red.
    image->type = engine::Image::Type::Simple;  // stretched whole, the corner grows
    EXPECT_TRUE(Near(At(*Frame(), {-260, 110}), kRed));

    // Smaller than its borders: the corners shrink together and meet in the middle.
    image->type = engine::Image::Type::Sliced;
    // Two borders need 32 units and only 20 are there, so each corner gets 10 and the probes 6
    // units off centre fall inside corners.
    image->transform().SetSizeDelta({20, 20});
    f = Frame();
    for (Vec2 p : {Vec2{-6, 6}, Vec2{6, -6}}) EXPECT_TRUE(Near(At(*f, p), kRed));
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
    auto* image = AddImage({400, 400}, Solid(200, 100, kRed));
    // The 2:1 picture fits the 400-unit square as 400 by 200, so y = 80 is inside and y = 120 is
    // not, while x = 190 is still covered.
    image->preserveAspect = true;
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {0, 80}), kRed));
    EXPECT_TRUE(Near(At(*f, {0, 120}), kBackground));
    EXPECT_TRUE(Near(At(*f, {190, 0}), kRed));

    image->SetNativeSize();
    EXPECT_EQ(image->transform().Size(), Vec2(200, 100));
}

TEST_F(ImageTest, AlphaThresholdLetsPointersThroughClearPixels) {
    auto tex = engine::Texture2D::Create(2, 1, Color::White());
    tex->SetPixel(0, 0, {1, 1, 1, 0.1f});
    auto* image = AddImage({400, 200}, engine::Sprite::Create(tex));
    harness.Step();
    auto& events = harness.app().events();
    // Raycast takes screen pixels, not canvas units. The 400-unit image covers x from 260 to 460,
    // so 310 is on the faint half, 410 on the opaque half and 510 outside.
    Vec2 left = {360 - 50, 640}, right = {360 + 50, 640};
    EXPECT_EQ(events.Raycast(left), image->gameObject());  // by default the rectangle counts
    // The left pixel's alpha of 0.1 is below 0.5 and no longer counts as a hit; the right one, at
    // 1, still does.
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(events.Raycast(left), nullptr);
    EXPECT_EQ(events.Raycast(right), image->gameObject());
    EXPECT_EQ(events.Raycast({360 + 150, 640}), nullptr);  // outside the rectangle
}

}  // namespace

namespace {

// The game's own art, sliced and tinted as screens use it; saved for people to look at.
TEST(ImageScreenshot, GameSpritesSlicedAndTinted) {
    testing_support::GameHarness harness;  // 1080x1920
    auto& res = harness.app().resources();
    // Missing art skips the test instead of failing it. Only two sprites are looked up here; the
    // others are checked as add() sets them.
    if (!res.HasSprite("ui_panel") || !res.HasSprite("btn_green")) GTEST_SKIP() << "the art was not drawn";
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    // Sizes and positions are in canvas units relative to the given parent. A sprite name that
    // cannot be set fails the test but lets the rest of the picture be built.
    auto add = [&](engine::GameObject* parent, const char* sprite, Vec2 pos, Vec2 size) {
        auto* go = engine::GameObject::Create(sprite, parent);
        go->transform().SetAnchoredPosition(pos);
        go->transform().SetSizeDelta(size);
        auto* image = go->AddComponent<engine::Image>();
        EXPECT_TRUE(image->SetSprite(sprite));
        return image;
    };
    auto* panel = add(canvas, "ui_panel", {0, 0}, {1200, 1400});
    panel->type = engine::Image::Type::Sliced;
    // The buttons go down at y = -150, -370 and -590 and narrow from 700 to 550 to 400, so one
    // sprite shape is sliced at several widths.
    for (int i = 0; i < 3; ++i) {
        auto* button = add(panel->gameObject(),
                           i == 0   ? "btn_green"
                           : i == 1 ? "btn_blue"
                                    : "btn_grey",
                           {0, -150.0f - i * 220}, {700.0f - i * 150, 180});
        button->type = engine::Image::Type::Sliced;
    }
    const char* blocks[] = {"block_red",   "block_orange", "block_yellow",
                            "block_green", "block_blue",   "block_purple"};
    for (int i = 0; i < 6; ++i) {
        // Centres run from -450 to 450 in steps of 180, which leaves 20 units between unrotated
        // blocks; the rotation grows from 0 to 45 degrees.
        auto* block = add(panel->gameObject(), blocks[i], {-450.0f + i * 180, 300}, {160, 160});
        block->transform().SetLocalRotation(i * 9.0f);
    }
    harness.Step();
    EXPECT_TRUE(std::filesystem::exists(harness.Screenshot("image_game_sprites")));
}

}  // namespace
