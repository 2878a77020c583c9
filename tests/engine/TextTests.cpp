// Texts: line layout, drawing Latin and Chinese offscreen, best fit, and terms that
// follow the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Font.h"
#include "engine/Languages.h"
#include "engine/Localization.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "support/GameHarness.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Brightest starts at 0 and changes only with a counted pixel, so a blank capture leaves all three
// fields at zero and fails the checks that ask for ink inside the rectangle.
struct Ink {
    int inside = 0, outside = 0;
    float brightest = 0;
};

// Counts bright pixels inside and outside a rectangle of screen pixels.
Ink CountInk(const engine::Texture2D& f, Rect px) {
    Ink ink;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            // Only the red channel is read, so a label has to be drawn in a colour strong in red,
            // such as white, to be counted; black text leaves no ink.
            float v = f.GetPixel(x, y).r;
            // Pixels under half brightness count on neither side. A faint smoothed edge that
            // reaches past the rectangle therefore doesn't turn up as outside ink, which the tests
            // compare with exactly 0.
            if (v < 0.5f) continue;
            (px.Contains({x + 0.5f, y + 0.5f}) ? ink.inside : ink.outside)++;
            ink.brightest = std::max(ink.brightest, v);
        }
    return ink;
}

// Gives each drawing test a small offscreen screen and a canvas to put labels on. A test adds a
// label, steps a frame so that it is drawn, then captures the screen and counts the ink in the
// label's rectangle.
class TextDrawTest : public ::testing::Test {
  protected:
    testing_support::GameHarness harness{testing_support::OffscreenSmall()};
    engine::GameObject* canvas = nullptr;

    // Skipping here keeps the test body from running at all on a machine without the fonts, so the
    // bodies can use Fonts() without asking again.
    void SetUp() override {
        canvas = testing_support::MakeCanvas(harness.app());
        if (!harness.app().renderer()->Fonts().Ready()) GTEST_SKIP() << "no system fonts";
    }

    // Size and fontSize are in canvas units, two to a pixel here. The label keeps its default
    // position, which PixelRect takes to be the middle of the screen. Tests that add several
    // labels in turn destroy each one before the next.
    engine::Text* AddText(const std::string& s, Vec2 size, float fontSize) {
        auto* go = engine::GameObject::Create("Label", canvas);
        go->transform().SetSizeDelta(size);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(s);
        text->fontSize = fontSize;
        return text;
    }
    // Canvas rectangle centred at the origin, in screen pixels (half a pixel a unit).
    static Rect PixelRect(Vec2 size) { return {360 - size.x / 4, 640 - size.y / 4, size.x / 2, size.y / 2}; }
};

TEST_F(TextDrawTest, LatinAndChineseDrawInsideTheirRectangle) {
    engine::Font& fonts = harness.app().renderer()->Fonts();
    EXPECT_EQ(fonts.FaceFor("Play now", false), engine::FontFace::Regular);
    EXPECT_EQ(fonts.FaceFor("Play now", true), engine::FontFace::Bold);
    EXPECT_EQ(fonts.FaceFor("开始游戏", false), engine::FontFace::Regular);
    // The same characters give another face once the script is named: without one, Chinese stays
    // with the regular face and its fallbacks.
    EXPECT_EQ(fonts.FaceFor("开始游戏", false, engine::Script::SimplifiedChinese),
              engine::FontFace::Simplified);

    for (const char* s : {"Play now", "开始游戏", "Score 120 分"}) {
        auto* text = AddText(s, {800, 160}, 96);
        text->color = Color::White();
        harness.Step();
        // For 800 × 160 units PixelRect gives x 160, y 600, width 400 and height 80 in pixels.
        Ink ink = CountInk(*harness.app().renderer()->Capture(), PixelRect({800, 160}));
        EXPECT_GT(ink.inside, 300) << s;
        EXPECT_EQ(ink.outside, 0) << s;
        EXPECT_GT(ink.brightest, 0.95f) << s << ": glyph stems should be fully covered pixels, not blurred";
        // The label has to go before the next pass, or its ink would be counted together with the
        // next string's.
        engine::GameObject::DestroyImmediate(text->gameObject());
    }
}

TEST_F(TextDrawTest, BestFitShrinksLongTextIntoItsBox) {
    const char* sentence = "Clear rows, columns and squares to score big combos";
    // The 120 matters only once best fit is off: 60 pixel letters in a box of 250 × 100 pixels.
    // While it is on, the size comes from minSize and maxSize.
    auto* text = AddText(sentence, {500, 200}, 120);
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 64;
    harness.Step();
    Ink ink = CountInk(*harness.app().renderer()->Capture(), PixelRect({500, 200}));
    EXPECT_GT(ink.inside, 200);
    EXPECT_EQ(ink.outside, 0);

    // Without best fit the wrapped lines run out of the box.
    text->bestFit = false;
    harness.Step();
    EXPECT_GT(CountInk(*harness.app().renderer()->Capture(), PixelRect({500, 200})).outside, 0);
    text->verticalOverflow = false;  // unless lines below the box are dropped
    harness.Step();
    EXPECT_EQ(CountInk(*harness.app().renderer()->Capture(), PixelRect({500, 200})).outside, 0);
}

// Best fit takes the largest whole pixel size whose layout fits the box (the smallest
// allowed, never below 60 % of the largest, when none does), however it searches:
// checked against every size in turn.
TEST_F(TextDrawTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        Vec2 box;
        // In canvas units; half as many pixels on this screen.
        float minSize, maxSize;
        bool wrap;
    };
    const Case cases[] = {
        {"Play", {600, 200}, 10, 120, false},                                      // the largest size fits
        {"Clear rows, columns and squares", {500, 200}, 10, 40, false},            // the width decides
        {"Best 123456", {900, 60}, 10, 70, false},                                 // the height decides
        {"A line far too long for its box at any size", {60, 20}, 30, 80, false},  // nothing fits
        {"A line far too long for its box at any size", {60, 20}, 10, 80, false},  // not below 60 %
        {"开始游戏 Score 120 分", {300, 120}, 8, 40, false},
        {"Clear rows, columns and squares to score big combos", {500, 200}, 10, 64, true},
        {"x", {400, 400}, 50, 50, false},  // one size allowed
        // Hinting makes small sizes a little narrower than scaled: the guess is one too low.
        {"Combo x3!", {173, 300}, 4, 48, false},
        {"ffffiiiillll", {257, 300}, 4, 100, false},
    };
    engine::Font& fonts = harness.app().renderer()->Fonts();
    const float ppu = 0.5f;  // the small screen has half a pixel a canvas unit
    for (const Case& c : cases) {
        auto* text = AddText(c.text, c.box, 40);
        text->bestFit = true;
        text->minSize = c.minSize;
        text->maxSize = c.maxSize;
        text->wrap = c.wrap;
        harness.Step();
        // The smallest size tried, in pixels. For sizes 10 to 80 the minimum gives 5, but 60 % of
        // the largest gives 24, so 24 wins. Taking off 1e-3 before rounding up keeps a float error
        // from turning an exact 24 into 25, and the outer max keeps the size at one pixel or more.
        const int lo = std::max(
            1, static_cast<int>(std::max(std::floor(c.minSize * ppu),
                                         std::ceil(c.maxSize * engine::Text::kMinFitShare * ppu - 1e-3f))));
        // Never below lo, so a range of one size still works: 50 to 50 gives 25 for both, the loop
        // doesn't run and the expected size is 50 units.
        const int hi = std::max(lo, static_cast<int>(std::floor(c.maxSize * ppu)));
        // Zero tells LayOut not to wrap; otherwise the box width is rounded to the nearest pixel,
        // 500 units giving 250.
        const int wrapPx = c.wrap ? static_cast<int>(c.box.x * ppu + 0.5f) : 0;
        const engine::FontFace face = fonts.FaceFor(c.text, false);
        int expected = lo;
        // The first size that fits on the way down is the largest. Size lo itself isn't tried,
        // because it is the answer anyway when nothing above it fits.
        for (int px = hi; px > lo; --px) {
            engine::TextLayout l = fonts.LayOut(c.text, face, px, wrapPx, text->lineSpacing);
            // Half a pixel of slack lets a layout measured in whole pixels fit a box whose size
            // falls between two pixels, such as 173 units, or 86.5 pixels.
            if (l.width <= c.box.x * ppu + 0.5f && l.height <= c.box.y * ppu + 0.5f) {
                expected = px;
                break;
            }
        }
        EXPECT_FLOAT_EQ(text->FittedSize(), static_cast<float>(expected) / ppu) << c.text;
        engine::GameObject::DestroyImmediate(text->gameObject());
    }
}

TEST_F(TextDrawTest, OutlineAndShadowDrawAroundTheGlyphs) {
    auto* text = AddText("Great!", {600, 200}, 100);
    harness.Step();
    int plain = CountInk(*harness.app().renderer()->Capture(), PixelRect({600, 200})).inside;
    text->outlineColor = Color::White();
    // Six units make a ring 3 pixels wide. The rectangle counted next is 10 pixels larger on each
    // side than the first one, so the ring isn't cut off. The face is black and adds nothing,
    // which leaves the ring as the only source of ink.
    text->outlineWidth = 6;
    text->color = Color::Black();
    harness.Step();
    // A black face inside a white ring: more bright pixels than the face alone had.
    EXPECT_GT(CountInk(*harness.app().renderer()->Capture(), PixelRect({640, 240})).inside, plain);

    // A white soft shadow under a black face shows below it.
    text->outlineColor.reset();
    // The outline has to be gone by now, or its white ring could supply the brightness that the
    // shadow is meant to show.
    text->shadowColor = Color::White();
    text->shadowOffset = {0, -12};
    harness.Step();
    auto f = harness.app().renderer()->Capture();
    float below = 0;
    // Reads one row 14 pixels below the middle of the label, across slightly more than its 300
    // pixel width. The shadow is moved down by 6 pixels.
    for (int x = 200; x < 520; ++x) below = std::max(below, f->GetPixel(x, 640 - 14).r);
    // A soft shadow is dimmer than a glyph, so the limit is lower than the half that CountInk
    // requires.
    EXPECT_GT(below, 0.3f);
}

struct WrapCase {
    const char* text;
    // 0 means no wrapping, so only the newlines in the text split it.
    int wrapWidth;  // in multiples of the pixel size
    // A lower bound, since the exact number of lines depends on the widths of the glyphs.
    size_t minLines;
};

TEST(FontTest, LinesBreakAtSpacesBetweenCjkAndInsideLongWords) {
    engine::Font fonts;
    if (!fonts.Ready()) GTEST_SKIP() << "no system fonts";
    constexpr int kSize = 20;
    const WrapCase cases[] = {
        {"alpha beta gamma delta epsilon", 5, 3},
        {"一二三四五六七八九十一二三四五六七八九十", 6, 3},
        {"Supercalifragilisticexpialidocious", 4, 3},
        {"two\nlines", 0, 2},
        {"", 5, 1},
    };
    for (const WrapCase& c : cases) {
        auto face = fonts.FaceFor(c.text, false);
        int wrap = c.wrapWidth * kSize;
        engine::TextLayout layout = fonts.LayOut(c.text, face, kSize, wrap, 1);
        EXPECT_GE(layout.lines.size(), c.minLines) << c.text;
        std::string joined;
        for (auto& line : layout.lines) {
            if (wrap > 0) {
                EXPECT_LE(line.width, wrap) << c.text << ": " << line.text;
            }
            EXPECT_TRUE(line.text.empty() || line.text.front() != ' ') << c.text;
            joined += line.text;
        }
        std::string expected = c.text;
        // Breaking a line drops the space it breaks at, so spaces are left out of the comparison
        // on both sides. Newlines are removed from the expected text alone: one left inside a line
        // would fail the test.
        std::erase(expected, ' ');
        std::erase(expected, '\n');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected) << "no character lost or repeated";
        // The first line takes the font's height and each further one adds a line height, so three
        // lines measure fontHeight + 2 × lineHeight. Empty text still has one line, which keeps
        // size() - 1 from wrapping below zero.
        EXPECT_EQ(layout.height,
                  layout.fontHeight + static_cast<int>(layout.lines.size() - 1) * layout.lineHeight);
    }
}

// Where lines may break, language by language: a table of texts, a width in pixels and
// the lines expected.
TEST(FontTest, LinesBreakWhereEachLanguageAllows) {
    engine::Font fonts;
    if (!fonts.Ready()) GTEST_SKIP() << "no system fonts";
    constexpr int kSize = 20;
    using engine::Script;
    struct Case {
        const char* name;
        std::string text;
        Script script;
        int wrap;  // pixels
        // Left empty where the exact split isn't checked, only the line widths, the number of
        // lines and brokeWord.
        std::vector<std::string> lines;
        // Expected to be true only when a word had to be cut because it is wider than a whole
        // line.
        bool brokeWord = false;
    };
    const std::string nb = "\u00a0";
    // A full-width character takes 20 pixels at this size, so a width of 100 holds five. In the
    // first Chinese row "一二三四五" would fit, but "，" would then start the next line, so "五" moves
    // down with it. The bracket row works the other way round: "「" would fit at the end of the
    // line, but moves down to stay with what it opens.
    const std::vector<Case> cases = {
        {"spaces", "alpha beta gamma", Script::Latin, 120, {"alpha beta", "gamma"}},
        // Chinese breaks between characters but keeps "，" and "。" off a line's start.
        {"Chinese comma stays", "一二三四五，六七", Script::SimplifiedChinese, 100, {"一二三四", "五，六七"}},
        {"Chinese full stop", "一二三四。", Script::SimplifiedChinese, 80, {"一二三", "四。"}},
        {"opening bracket", "一二三「四五」", Script::SimplifiedChinese, 80, {"一二三", "「四五」"}},
        {"long vowel mark", "ゲームーオーバー", Script::Japanese, 100, {"ゲームー", "オーバー"}},
        {"small kana", "あいうえっお", Script::Japanese, 80, {"あいう", "えっお"}},
        // Korean keeps its words whole.
        {"Korean", "다시 시작하기 버튼", Script::Korean, 100, {"다시", "시작하기", "버튼"}},
        // French keeps "!" with its word across the no-break space.
        {"French no-break", "Plus de place" + nb + "!", Script::Latin, 140, {"Plus de", "place" + nb + "!"}},
        {"French quotes",
         "Un «" + nb + "défi" + nb + "»",
         Script::Latin,
         100,
         {"Un", "«" + nb + "défi" + nb + "»"}},
        {"long German word", "Herausforderungsbildschirm", Script::Latin, 150, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto face = fonts.FaceFor(c.text, false, c.script);
        engine::TextLayout layout = fonts.LayOut(c.text, face, kSize, c.wrap, 1);
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) {
            lines.push_back(line.text);
            EXPECT_LE(line.width, c.wrap) << line.text;
        }
        if (!c.lines.empty()) {
            EXPECT_EQ(lines, c.lines);
        }
        EXPECT_EQ(layout.brokeWord, c.brokeWord);
        // Each row has to wrap, including the one that lists no lines.
        EXPECT_GT(lines.size(), 1u);
    }
}

// One label may mix faces: each character is drawn by the first face of its chain that
// has it, on one baseline; a face that is not installed gives way to the next, with one
// warning.
TEST(FontTest, EachCharacterFindsAFaceInItsChain) {
    testing_support::GameHarness harness;
    // Starts before the fonts are created, so that a warning given while they load is caught too.
    engine::LogCapture log(harness.app().log());
    engine::Font fonts;
    if (!fonts.Ready()) GTEST_SKIP() << "no system fonts";
    using engine::Typeface;
    // Returns the faces of the first line's runs from left to right. Neighbouring characters drawn
    // by the same face share a run, so "Score 120 分" gives two entries rather than one for each
    // character.
    auto faces = [&](engine::Font& f, std::string_view text, engine::FontFace face) {
        std::vector<Typeface> out;
        const engine::TextLayout layout = f.LayOut(text, face, 30, 0, 1);
        for (const auto& run : layout.lines.front().runs) out.push_back(run.face);
        return out;
    };
    EXPECT_EQ(faces(fonts, "Score 120 分", engine::FontFace::Regular),
              (std::vector<Typeface>{Typeface::DejaVuSans, Typeface::NotoSansCjkSC}));
    // The bold chain begins with Dosis, which draws "X2" but has no Cyrillic, so "Счёт" falls to
    // the next face.
    EXPECT_EQ(faces(fonts, "Счёт X2", engine::FontFace::Bold),
              (std::vector<Typeface>{Typeface::DejaVuSansBold, Typeface::DosisExtraBold}));
    EXPECT_EQ(faces(fonts, "ハイスコア", engine::FontFace::JapaneseBold),
              (std::vector<Typeface>{Typeface::NotoSansCjkJPBold}));
    EXPECT_TRUE(fonts.Missing("Play 开始 점수 Счёт", engine::FontFace::Regular).empty());
    // Missing reports the code points that no face of the chain has: "a" and "b" are found, so
    // only the one between them comes back.
    EXPECT_EQ(fonts.Missing("a\U000E0100b", engine::FontFace::Regular), (std::vector<uint32_t>{0xE0100}));

    // Chains by language: numbers keep the English faces everywhere.
    EXPECT_EQ(fonts.FaceFor("X2", true, engine::Script::Japanese), engine::FontFace::Bold);
    EXPECT_EQ(fonts.FaceFor("9,999,999", true, engine::Script::Cyrillic), engine::FontFace::Bold);
    EXPECT_EQ(fonts.FaceFor("Пауза", true, engine::Script::Cyrillic), engine::FontFace::CyrillicBold);
    EXPECT_EQ(fonts.FaceFor("一時停止", true, engine::Script::Japanese), engine::FontFace::JapaneseBold);
    EXPECT_EQ(fonts.FaceFor("語言", false, engine::Script::TraditionalChinese),
              engine::FontFace::Traditional);
    EXPECT_EQ(fonts.FaceFor("점수", false, engine::Script::Korean), engine::FontFace::Korean);

    // The faces passed to the constructor are treated as not installed, so the fallback can be
    // tested on a machine that has them.
    engine::Font withoutDosis({Typeface::DosisExtraBold});
    EXPECT_EQ(faces(withoutDosis, "Play", engine::FontFace::Bold),
              (std::vector<Typeface>{Typeface::DejaVuSansBold}));
    // A second layout with the same absent face: the log check below expects exactly one warning
    // in total, so this one must not add another.
    EXPECT_EQ(faces(withoutDosis, "Best", engine::FontFace::Bold),
              (std::vector<Typeface>{Typeface::DejaVuSansBold}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"The font Dosis is not installed; the next face draws its texts"}));
    const auto opened = withoutDosis.Opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), Typeface::DosisExtraBold), 0);
}

TEST(TextTest, PreferredSizeFollowsTextAndWidth) {
    testing_support::GameHarness harness;
    auto* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->wrap = true;
    go->transform().SetSizeDelta({2000, 100});
    text->SetText("one two three four five six");
    // 2000 units hold the whole sentence on one line, so this height is the measure for the
    // wrapped one.
    float wide = text->PreferredWidth(), oneLine = text->PreferredHeight();
    EXPECT_GT(wide, 200);
    go->transform().SetSizeDelta({150, 100});
    EXPECT_LE(text->PreferredWidth(), 150);
    // More than 2.5 times the height of one line means at least three lines at normal spacing. No
    // frame is stepped after the resize, so the preferred size has to follow the new width at
    // once.
    EXPECT_GT(text->PreferredHeight(), oneLine * 2.5f);
    text->SetText("");
    EXPECT_EQ(text->PreferredWidth(), 0);
}

TEST(TextTest, BoundTermFollowsTheLanguageUntilUnbound) {
    testing_support::GameHarness harness;
    auto& loc = harness.app().localization();
    ASSERT_TRUE(
        loc.LoadFromText("Key,English,简体中文\nTAPPED,Tapped {0} times,点了{0}次\nHELLO,Hello,你好\n"));
    ASSERT_TRUE(loc.SetLanguage("English"));
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    // The arguments fill the numbered places of the translation, here {0} with "3". They are kept
    // with the term, since the Chinese text below shows the same 3 without being given it again.
    text->SetTerm("TAPPED", {"3"});
    EXPECT_EQ(text->text(), "Tapped 3 times");
    EXPECT_TRUE(text->IsBound());

    ASSERT_TRUE(loc.SetLanguage("简体中文"));
    // The label is read only after a frame has run, which gives it the chance to take up the new
    // language.
    harness.Step();
    EXPECT_EQ(text->text(), "点了3次");

    text->SetText("plain");
    EXPECT_FALSE(text->IsBound());
    // If the label were still bound, this change would bring back "Tapped 3 times" in place of the
    // plain text.
    loc.SetLanguage("English");
    harness.Step();
    EXPECT_EQ(text->text(), "plain");

    text->SetTerm("MISSING_TERM");  // a missing term shows its key, as Localization gives it
    EXPECT_EQ(text->text(), loc.Get("MISSING_TERM"));
}

}  // namespace
