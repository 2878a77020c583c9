// The sprite catalogue, its metadata file and packaged data files, on a resource
// folder made for each test.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// Works on a temporary folder that SetUp fills before any application exists. A test may add or
// replace files first, then calls Boot() to start an application on the folder and asks the
// returned resources. The folder is declared first and so is destroyed last, after the application
// that reads from it.
class ResourcesTest : public ::testing::Test {
  protected:
    testing_support::TempFolder folder;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::LogCapture> log;

    void SetUp() override {
        WritePng("Texture/btn_green.png", 90, 40);
        WritePng("Texture/Blocks/block_blue.png", 32, 32);
        WritePng("Texture/Blocks/block_green.png", 32, 32);
        WritePng("Texture/icon_star.png", 16, 16);
        Write("Config/level.txt", "9x9");
    }
    // The capture was made from the application's log, so it has to go before the application
    // does.
    void TearDown() override {
        log.reset();
        app.reset();
    }

    // Missing parent folders are created first because a file stream does not make them. The
    // stream is a temporary that closes at the end of the statement, so the content is on disk
    // before a later Boot() reads it. Existing files are replaced.
    void Write(const fs::path& relative, const std::string& content) {
        fs::create_directories((folder.path() / relative).parent_path());
        std::ofstream(folder.path() / relative, std::ios::binary) << content;
    }
    void WritePng(const fs::path& relative, int w, int h) {
        fs::create_directories((folder.path() / relative).parent_path());
        ASSERT_TRUE(
            engine::Texture2D::Create(w, h, engine::Color::White())->SavePng(folder.path() / relative));
    }
    // May be called again within a test to read changed files afresh. Each call destroys the
    // previous application, so a reference to resources from an earlier call must no longer be
    // used.
    engine::Resources& Boot() {
        log.reset();
        app.reset();  // applications nest: the old one must go before the next starts
        engine::AppConfig config;
        config.headless = true;
        config.resourceDir = folder.path();
        config.logToConsole = false;
        app = std::make_unique<engine::Application>(config);
        log = std::make_unique<engine::LogCapture>(app->log());
        return app->resources();
    }
    // Keeps the order of the list, so comparisons also check how a search sorts its results.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
        std::vector<std::string> out;
        for (auto& s : sprites) out.push_back(s->name);
        return out;
    }
};

// A sprite's name is its file name without folder or extension, and an exact lookup respects case.
// GetSprites() instead matches a part anywhere in the name and returns the sprites in name order.
TEST_F(ResourcesTest, SpritesByExactNameAndByPart) {
    engine::Resources& res = Boot();
    EXPECT_EQ(res.SpriteNames(),
              (std::vector<std::string>{"block_blue", "block_green", "btn_green", "icon_star"}));

    auto button = res.GetSprite("btn_green");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, "btn_green");
    EXPECT_EQ(button->Size(), engine::Vec2(90, 40));
    EXPECT_EQ(button->pivot, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(res.GetSprite("btn_green"), button);  // decoded once
    EXPECT_EQ(res.GetSprite("BTN_GREEN"), nullptr);
    EXPECT_EQ(res.GetSprite("btn_gree"), nullptr);
    EXPECT_EQ(res.GetSprite("Blocks/block_blue"), nullptr);

    EXPECT_EQ(Names(res.GetSprites("green")), (std::vector<std::string>{"block_green", "btn_green"}));
    EXPECT_EQ(Names(res.GetSprites("block_")), (std::vector<std::string>{"block_blue", "block_green"}));
    EXPECT_TRUE(res.GetSprites("nothing").empty());
    EXPECT_EQ(res.AllSprites().size(), 4u);

    auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
    EXPECT_TRUE(image->SetSprite("icon_star"));
    image->SetNativeSize();
    EXPECT_EQ(image->transform().Size(), engine::Vec2(16, 16));
    // A failed lookup returns false, logs an error and leaves the image showing its earlier
    // sprite.
    EXPECT_FALSE(image->SetSprite("icon_moon"));
    EXPECT_EQ(image->sprite->name, "icon_star");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "No sprite named icon_moon"));
}

// One metadata text with the border and pivot that btn_green must end up with, and the number of
// errors the whole text must log.
struct MetaCase {
    const char* json;
    engine::SpriteBorder border;
    engine::Vec2 pivot;
    size_t errors;
};

TEST_F(ResourcesTest, SpriteMetadataGivesBordersAndPivots) {
    // Unknown keys such as author are ignored without an error, while a bad value leaves the
    // defaults in place. The sprite is 90 wide, so borders of 60 and 60 do not fit. The third text
    // has two separate mistakes, a border of three numbers and an entry that is no object, and
    // logs one error for each.
    const MetaCase cases[] = {
        {R"({"btn_green": {"border": [20, 10, 20, 12], "pivot": [0.5, 0], "author": "art"}})",
         {20, 10, 20, 12},
         {0.5f, 0},
         0},
        {R"({"btn_green": {"border": [20, 10, -1, 12]}})", {}, {0.5f, 0.5f}, 1},
        {R"({"btn_green": {"border": [20, 10, 20]}, "icon_star": 3})", {}, {0.5f, 0.5f}, 2},
        {R"({"btn_green": {"border": [60, 0, 60, 0]}})", {}, {0.5f, 0.5f}, 1},  // wider than the sprite
        {R"({"btn_green": {"pivot": ["a", 1]}})", {}, {0.5f, 0.5f}, 1},
        {R"({"btn_green": {"border": [20, 10, 20, 12])", {}, {0.5f, 0.5f}, 1},  // cut short
        {R"([1, 2])", {}, {0.5f, 0.5f}, 1},
    };
    // The application is started again for each text so that the metadata is read anew and errors
    // from the previous round are not counted.
    for (const MetaCase& c : cases) {
        Write("Texture/sprites.json", c.json);
        engine::Resources& res = Boot();
        auto sprite = res.GetSprite("btn_green");
        ASSERT_TRUE(sprite) << c.json;
        EXPECT_EQ(sprite->border, c.border) << c.json;
        EXPECT_EQ(sprite->pivot, c.pivot) << c.json;
        // Counted before icon_star is requested, so the error about its entry must come from
        // reading the metadata and not from using that sprite.
        EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), c.errors) << c.json;
        EXPECT_TRUE(res.GetSprite("icon_star")) << "other sprites still load: " << c.json;
    }
}

TEST_F(ResourcesTest, PackagedFilesStayInsideTheRoot) {
    // The file really exists beside the resource folder, so a refusal below cannot be mistaken for
    // a missing file.
    Write("../outside.txt", "secret");
    engine::Resources& res = Boot();
    EXPECT_EQ(res.ReadFile("Config/level.txt"), "9x9");
    EXPECT_TRUE(res.FileExists("Config/level.txt"));
    EXPECT_FALSE(res.FileExists("Config/missing.txt"));
    EXPECT_FALSE(res.ReadFile("Config"));  // a folder is not a file
    // LoadText() takes the path without its extension and finds level.txt, whereas ReadFile()
    // needs the full file name.
    EXPECT_EQ(res.LoadText("Config/level"), "9x9");
    // The paths climb out directly, climb out after entering a folder, or are absolute. Joining an
    // absolute path to the root would discard the root. The log is cleared for each one so that
    // the message found belongs to these calls.
    for (const char* bad : {"../outside.txt", "Config/../../outside.txt", "/etc/hostname", ""}) {
        log->Clear();
        EXPECT_FALSE(res.ReadFile(bad)) << bad;
        EXPECT_FALSE(res.FileExists(bad)) << bad;
        EXPECT_FALSE(res.LoadText(bad)) << bad;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                  "Refused to read outside the resources: " + std::string(bad)));
    }
}

// The count goes from 0 to 1 on the first request and stays there on the second. The search then
// adds the two blocks for 3, and btn_green is still not decoded.
TEST_F(ResourcesTest, SpritesAreDecodedOnFirstUseOnly) {
    engine::Resources& res = Boot();
    EXPECT_EQ(res.SpriteNames().size(), 4u);
    EXPECT_TRUE(res.HasSprite("icon_star"));
    EXPECT_EQ(res.DecodedSpriteCount(), 0u) << "listing decodes nothing";
    ASSERT_TRUE(res.GetSprite("icon_star"));
    ASSERT_TRUE(res.GetSprite("icon_star"));
    EXPECT_EQ(res.DecodedSpriteCount(), 1u);
    EXPECT_EQ(res.GetSprites("block_").size(), 2u);
    EXPECT_EQ(res.DecodedSpriteCount(), 3u) << "a search by part decodes only what matches";
}

// A pixel file beside a PNG is read instead of it while it is not older than the PNG and
// is whole; otherwise the PNG is.
TEST_F(ResourcesTest, PixelFilesStandInForTheirPngsWhileCurrentAndWhole) {
    auto red = engine::Texture2D::Create(16, 16, engine::Color{1, 0, 0, 1});
    red->SetPixel(0, 0, engine::Color{0, 0, 1, 0.5f});  // bottom left: rows must not be flipped
    const fs::path png = folder.path() / "Texture/icon_star.png",
                   pixels = folder.path() / "Texture/icon_star.rgba";
    // Reads the bottom left pixel, which differs between the two files: half-transparent blue in
    // the pixel file, opaque white in the PNG.
    auto colourOf = [&](engine::Resources& res) {
        auto s = res.GetSprite("icon_star");
        return s ? s->texture->GetPixel(0, 0) : engine::Color{};
    };
    const engine::Color white = engine::Color::White();

    ASSERT_TRUE(red->SavePixelFile(pixels));
    // Times are set by hand because files written in quick succession may carry equal times, which
    // would leave the choice between them untested.
    fs::last_write_time(pixels, fs::last_write_time(png) + std::chrono::seconds(1));
    engine::Color c = colourOf(Boot());
    // Both checks are needed. White also has blue at 1, so the alpha of 0.5 is what rules out the
    // PNG, and blue at 1 rules out flipped rows, which would put red here.
    EXPECT_NEAR(c.b, 1.0f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    EXPECT_TRUE(engine::Texture2D::LoadPixelFile(pixels)->Bytes() == red->Bytes());

    fs::last_write_time(pixels, fs::last_write_time(png) - std::chrono::seconds(1));
    EXPECT_EQ(colourOf(Boot()), white) << "a PNG newer than its pixel file wins";

    std::string bytes;
    {
        // The inner scope closes the file before the loop below writes over it.
        std::ifstream in(pixels, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Damaged files include one that is a byte short, one that is a byte too long and one whose
    // first four bytes are replaced, so both the length and the start have to be right.
    const std::string broken[] = {bytes.substr(0, bytes.size() - 1), bytes + "x", "NFPX", "",
                                  "PNG!" + bytes.substr(4)};
    for (const std::string& b : broken) {
        Write("Texture/icon_star.rgba", b);
        // Rewriting the file changed its time. It is set newer than the PNG again so that the
        // content, and not the age, is the reason for falling back.
        fs::last_write_time(pixels, fs::last_write_time(png) + std::chrono::seconds(1));
        EXPECT_FALSE(engine::Texture2D::LoadPixelFile(pixels)) << b.size();
        engine::Resources& res = Boot();
        EXPECT_EQ(colourOf(res), white) << b.size();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "The pixel file " + pixels.string() +
                                                                 " is not one; the PNG is read instead"));
    }
    // The last damaged pixel file is still in the folder here, and the catalogue must list the
    // same four names.
    EXPECT_EQ(Boot().SpriteNames().size(), 4u) << "pixel files are no sprites of their own";
}

TEST_F(ResourcesTest, MissingOrBrokenPicturesGiveNoSprite) {
    Write("Texture/broken.png", "not a png");
    engine::Resources& res = Boot();
    EXPECT_EQ(res.GetSprite("broken"), nullptr);
    EXPECT_EQ(res.GetSprite("broken"), nullptr);
    EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), 1u) << "the failure is remembered, not retried";
    // The name broken also contains a b, but a search leaves out sprites whose picture cannot be
    // decoded and still returns the others.
    EXPECT_EQ(Names(res.GetSprites("b")),
              (std::vector<std::string>{"block_blue", "block_green", "btn_green"}));
}

}  // namespace
