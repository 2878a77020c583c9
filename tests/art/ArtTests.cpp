// The generated sprites, checked as the game meets them: files under Texture/ in the build's
// resource folder, with the names, sizes and slicing the game's screens are laid out for.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace {

namespace fs = std::filesystem;

fs::path TextureDir() {
    return fs::path(NINEFOLD_TEST_RESOURCES) / "Texture";
}

// Sizes are in pixels. The sliced flag decides whether the metadata must give the sprite a border
// or must not.
struct SpriteSize {
    const char* name;
    int width, height;
    bool sliced;
};

// The size test and the border test both run over this table, so a sprite added here needs its PNG
// and, when sliced, a border in sprites.json. The folder may hold more sprites than are listed.
constexpr SpriteSize kSprites[] = {
    {"block_red", 144, 144, false},
    {"block_orange", 144, 144, false},
    {"block_yellow", 144, 144, false},
    {"block_green", 144, 144, false},
    {"block_teal", 144, 144, false},
    {"block_blue", 144, 144, false},
    {"block_purple", 144, 144, false},
    {"block_pink", 144, 144, false},
    {"block_grey", 144, 144, false},
    {"block_gold", 144, 144, false},
    {"block_base_x144", 144, 144, false},
    {"blocksavebox_bg", 144, 144, false},
    {"board_bg", 256, 256, true},
    {"board_cell_empty", 144, 144, false},
    {"board_square_light", 128, 128, true},
    {"board_square_dark", 128, 128, true},
    {"cell_shadow", 144, 144, false},
    {"cell_highlight", 144, 144, false},
    {"cell_hint", 144, 144, false},
    {"obstacle_layer_1", 144, 144, false},
    {"obstacle_layer_2", 144, 144, false},
    {"obstacle_break", 64, 64, false},
    {"collect_item", 144, 144, false},
    {"tray_slot", 160, 160, true},
    {"savebox_bg", 256, 256, false},
    {"savebox_hint", 256, 256, false},
    {"icon_rotate", 96, 96, false},
    {"icon_rotation", 128, 128, false},
    {"icon_shuffle", 128, 128, false},
    {"coin_x128", 128, 128, false},
    {"prop_button", 200, 200, false},
    {"badge_count", 64, 64, false},
    {"price_tag", 160, 72, true},
    {"ui_panel", 256, 256, true},
    {"ui_panel_dark", 256, 256, true},
    {"btn_green", 256, 160, true},
    {"btn_blue", 256, 160, true},
    {"btn_orange", 256, 160, true},
    {"btn_red", 256, 160, true},
    {"btn_grey", 256, 160, true},
    {"btn_round", 160, 160, false},
    {"btn_close", 120, 120, false},
    {"icon_settings", 96, 96, false},
    {"icon_pause", 96, 96, false},
    {"icon_play", 96, 96, false},
    {"icon_home", 96, 96, false},
    {"icon_back", 96, 96, false},
    {"icon_sound_on", 96, 96, false},
    {"icon_sound_off", 96, 96, false},
    {"icon_music_on", 96, 96, false},
    {"icon_music_off", 96, 96, false},
    {"icon_star", 96, 96, false},
    {"icon_crown", 96, 96, false},
    {"icon_trophy", 96, 96, false},
    {"icon_gift", 96, 96, false},
    {"icon_calendar", 96, 96, false},
    {"icon_puzzle", 96, 96, false},
    {"icon_lock", 96, 96, false},
    {"icon_check", 96, 96, false},
    {"icon_video", 96, 96, false},
    {"toggle_bg_on", 176, 96, false},
    {"toggle_bg_off", 176, 96, false},
    {"toggle_knob", 96, 96, false},
    {"checkbox_on", 96, 96, false},
    {"checkbox_off", 96, 96, false},
    {"progress_bg", 128, 56, true},
    {"progress_fill", 128, 56, true},
    {"bg_gradient", 64, 256, false},
    {"bg_pattern", 256, 256, false},
    {"glow_soft", 256, 256, false},
    {"particle_star", 64, 64, false},
    {"particle_spark", 64, 64, false},
    {"particle_circle", 32, 32, false},
    {"white", 8, 8, false},
    {"shadow_round", 128, 128, false},
    {"logo_ninefold", 512, 512, false},
    {"switch_on", 200, 112, false},
    {"switch_off", 200, 112, false},
    {"stats_row", 192, 112, true},
    {"shop_card", 192, 224, true},
    {"badge_video", 96, 96, false},
    {"btn_plus", 128, 128, false},
    {"icon_help", 96, 96, false},
    {"icon_language", 96, 96, false},
    {"reward_ring", 256, 256, false},
    {"guide_panel", 160, 160, true},
    {"guide_mark", 144, 144, false},
    {"hand_drag", 240, 240, false},
    {"hand_tap", 240, 240, false},
    {"guide_page", 280, 280, false},
};

// Lets unique_ptr free the surface, also when a failed ASSERT leaves the test early.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Gives null when the file cannot be loaded or converted. RGBA32 fixes the byte order in memory as
// R, G, B, A on every machine, and Alpha depends on that.
Surface LoadRgba(const std::string& name) {
    Surface loaded(IMG_Load((TextureDir() / (name + ".png")).string().c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::vector<uint8_t> Alpha(const SDL_Surface& s) {
    std::vector<uint8_t> a;
    const auto* rows = static_cast<const uint8_t*>(s.pixels);
    for (int y = 0; y < s.h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel. With a
        // pitch of 576, the alpha of pixel x = 2, y = 1 is at 576 + 8 + 3 = 587.
        for (int x = 0; x < s.w; ++x) a.push_back(rows[static_cast<size_t>(y) * s.pitch + x * 4 + 3]);
    }
    return a;
}

// PNG header fields: 8-byte signature, then the IHDR chunk with big-endian width and height,
// bit depth and colour type.
struct PngHeader {
    // Stays false in the empty header that ReadHeader returns for a file it cannot accept.
    bool valid = false;
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
};

PngHeader ReadHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 26 bytes reach just to the colour type: signature 0 to 7, chunk length 8 to 11, "IHDR" 12 to
    // 15, width from 16, height from 20, then depth at 24 and colour type at 25. A shorter file
    // makes the read fail.
    std::array<unsigned char, 26> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return {};
    constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return {};
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return {};
    auto be32 = [&](int at) {
        // The bytes 00 00 00 90 give 144. Each byte is widened to uint32_t before its shift,
        // because a top byte of 0x80 or more shifted by 24 would not fit a signed int.
        return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
    };
    return {true, be32(16), be32(20), b[24], b[25]};
}

nlohmann::json ReadMetadata() {
    std::ifstream in(TextureDir() / "sprites.json", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, bad text yields a discarded value. A file that cannot be opened
    // leaves an empty text and ends the same way, so the caller's is_discarded check covers both.
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

TEST(ArtSprites, EveryGameSpriteExistsAsRgbaPngOfItsSize) {
    for (const SpriteSize& s : kSprites) {
        SCOPED_TRACE(s.name);
        PngHeader h = ReadHeader(TextureDir() / (std::string(s.name) + ".png"));
        // Without a valid header the fields are all zero, so the test stops here instead of
        // reporting wrong sizes.
        ASSERT_TRUE(h.valid);
        EXPECT_EQ(h.width, static_cast<uint32_t>(s.width));
        EXPECT_EQ(h.height, static_cast<uint32_t>(s.height));
        EXPECT_EQ(h.bitDepth, 8);
        EXPECT_EQ(h.colourType, 6);  // RGBA
    }
}

TEST(ArtSprites, EveryPngHasAPixelFileWithTheSamePixels) {
    size_t pngs = 0;
    for (const auto& entry : fs::directory_iterator(TextureDir())) {
        if (entry.path().extension() != ".png") continue;
        ++pngs;
        SCOPED_TRACE(entry.path().filename().string());
        fs::path pixels = entry.path();
        pixels.replace_extension(".rgba");
        // Both loaders must give the same result, since the pixel file stands in for the PNG. The
        // size is compared as well as the bytes, because 64 by 256 and 256 by 64 hold equally
        // many.
        auto fromPixels = engine::Texture2D::LoadPixelFile(pixels);
        auto fromPng = engine::Texture2D::LoadPng(entry.path());
        ASSERT_TRUE(fromPixels);
        ASSERT_TRUE(fromPng);
        EXPECT_EQ(fromPixels->width(), fromPng->width());
        EXPECT_EQ(fromPixels->height(), fromPng->height());
        EXPECT_TRUE(fromPixels->Bytes() == fromPng->Bytes()) << "the pixels differ";
        // Equal times are enough, which matters when both files are written within one tick of the
        // file system's clock.
        EXPECT_GE(fs::last_write_time(pixels), fs::last_write_time(entry.path()))
            << "an older pixel file would be passed over for the PNG";
    }
    // Greater than the table's size less one means at least as many PNGs as entries. It also keeps
    // the loop above from passing on an empty folder.
    EXPECT_GT(pngs, std::size(kSprites) - 1);
}

TEST(ArtSprites, MetadataGivesEverySlicedSpriteABorderThatFits) {
    nlohmann::json meta = ReadMetadata();
    ASSERT_FALSE(meta.is_discarded());
    ASSERT_TRUE(meta.is_object());
    for (const SpriteSize& s : kSprites) {
        SCOPED_TRACE(s.name);
        auto entry = meta.find(s.name);
        // An unsliced sprite may be missing from the metadata or have an entry for something else,
        // such as a pivot, as long as it has no border.
        if (!s.sliced) {
            if (entry != meta.end()) {
                EXPECT_FALSE(entry->contains("border"));
            }
            continue;
        }
        ASSERT_NE(entry, meta.end());
        // The lookup is on a non-const object, so a missing "border" is added as null instead of
        // being undefined behaviour, and the array check below then fails.
        const nlohmann::json& border = (*entry)["border"];
        ASSERT_TRUE(border.is_array());
        ASSERT_EQ(border.size(), 4u);
        for (const auto& v : border) {
            // The type is checked first, because get<int> would quietly turn 2.5 into 2.
            ASSERT_TRUE(v.is_number_integer());
            EXPECT_GT(v.get<int>(), 0);
        }
        // left + right and bottom + top must leave a middle to stretch.
        EXPECT_LT(border[0].get<int>() + border[2].get<int>(), s.width);
        // The order is left, bottom, right, top, so indexes 1 and 3 belong to the height. For a
        // height of 56, borders of 27 and 28 leave one row to stretch, while 28 and 28 leave none
        // and fail.
        EXPECT_LT(border[1].get<int>() + border[3].get<int>(), s.height);
    }
    // This goes the other way, from metadata to files, and finds entries whose sprite is gone. A
    // pivot is optional, but when given it is two fractions of the sprite's size, from 0 to 1.
    for (const auto& [name, entry] : meta.items()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(TextureDir() / (name + ".png")));
        if (auto pivot = entry.find("pivot"); pivot != entry.end()) {
            ASSERT_TRUE(pivot->is_array());
            ASSERT_EQ(pivot->size(), 2u);
            for (const auto& v : *pivot)
                EXPECT_TRUE(v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1);
        }
    }
}

// Code tints the neutral block, draws the drag shadow and swaps faces cell by cell, so all of
// them must cover exactly the same pixels or pieces would change outline as they move.
TEST(ArtSprites, BlockFacesNeutralBlockAndDragShadowShareOneSilhouette) {
    // The drag shadow is the reference for all the faces, so a change to its outline means
    // changing every face with it.
    Surface reference = LoadRgba("cell_shadow");
    ASSERT_TRUE(reference);
    std::vector<uint8_t> silhouette = Alpha(*reference);
    for (const char* name :
         {"block_red", "block_orange", "block_yellow", "block_green", "block_teal", "block_blue",
          "block_purple", "block_pink", "block_grey", "block_gold", "block_base_x144"}) {
        SCOPED_TRACE(name);
        Surface face = LoadRgba(name);
        ASSERT_TRUE(face);
        std::vector<uint8_t> alpha = Alpha(*face);
        // Must come before the loop, which indexes both lists by the length of the first.
        ASSERT_EQ(alpha.size(), silhouette.size());
        int worst = 0;
        // The bytes are promoted to int before subtracting, so the difference may be negative: 250
        // against 253 gives -3, and its size of 3 is over the limit. Keeping the largest
        // difference means one stray pixel is enough to fail.
        for (size_t i = 0; i < alpha.size(); ++i) worst = std::max(worst, std::abs(alpha[i] - silhouette[i]));
        EXPECT_LE(worst, 2);
    }
}

}  // namespace
