// Draws every sprite into <resources>/Texture, in parallel, and writes the slicing
// metadata beside them; also lays them all out on a contact sheet for people to review.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <set>
#include <thread>

#include "Art.h"
#include "Atlas.h"
#include "Canvas.h"
#include "PixelFont.h"
#include "SpriteCatalog.h"

namespace art {

namespace {

namespace fs = std::filesystem;

// Runs job(i) for every i in order of `order`, on as many threads as the machine has.
template <typename Job>
void RunParallel(const std::vector<size_t>& order, Job job) {
    std::atomic<size_t> next{0};
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    size_t count = std::min<size_t>(cores, order.size());
    std::vector<std::thread> workers;
    workers.reserve(count);
    for (size_t w = 0; w < count; ++w) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < order.size(); i = next++) job(order[i]);
        });
    }
    for (std::thread& t : workers) t.join();
}

std::string FormatFloat(float v) {
    std::string s = fmt::format("{:.4f}", v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

bool WriteMetadata(const SpriteList& list, const fs::path& file) {
    std::string json = "{";
    bool first = true;
    for (const SpriteEntry& s : list) {
        if (!s.border && !s.pivot) continue;
        json += first ? "\n" : ",\n";
        first = false;
        json += fmt::format("  \"{}\": {{", s.name);
        if (s.border) {
            const auto& b = *s.border;
            json += fmt::format("\"border\": [{}, {}, {}, {}]", b[0], b[1], b[2], b[3]);
        }
        if (s.pivot) {
            json += fmt::format("{}\"pivot\": [{}, {}]", s.border ? ", " : "", FormatFloat((*s.pivot)[0]),
                                FormatFloat((*s.pivot)[1]));
        }
        json += "}";
    }
    json += "\n}\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json;
    out.close();
    if (!out) {
        std::fprintf(stderr, "ninefold_art: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// A catalogue mistake (a repeated name, a border wider than its sprite) would only show as
// a wrong picture somewhere in the game, so it stops the build here instead.
bool CheckCatalogue(const SpriteList& list) {
    std::set<std::string> names;
    bool ok = true;
    for (const SpriteEntry& s : list) {
        if (!names.insert(s.name).second) {
            std::fprintf(stderr, "ninefold_art: sprite %s is listed twice\n", s.name.c_str());
            ok = false;
        }
        if (s.width <= 0 || s.height <= 0 || !s.draw) {
            std::fprintf(stderr, "ninefold_art: sprite %s has no size or drawing\n", s.name.c_str());
            ok = false;
        }
        if (s.border) {
            const auto& b = *s.border;
            bool fits = std::all_of(b.begin(), b.end(), [](int v) { return v >= 0; }) &&
                        b[0] + b[2] <= s.width && b[1] + b[3] <= s.height;
            if (!fits) {
                std::fprintf(stderr, "ninefold_art: sprite %s has a border larger than itself\n",
                             s.name.c_str());
                ok = false;
            }
        }
    }
    return ok;
}

fs::path TextureDir(const fs::path& resourceDir) {
    return resourceDir / "Texture";
}

}  // namespace

bool DrawSprites(const fs::path& resourceDir) {
    SpriteList list = AllSprites();
    if (!CheckCatalogue(list)) return false;
    fs::path dir = TextureDir(resourceDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "ninefold_art: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return false;
    }
    // Biggest first, so no large sprite is left to run alone at the end.
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return list[a].width * list[a].height > list[b].width * list[b].height;
    });
    std::atomic<bool> ok{true};
    std::vector<AtlasSprite> atlas(list.size());
    RunParallel(order, [&](size_t i) {
        const SpriteEntry& entry = list[i];
        Canvas canvas(entry.width, entry.height);
        entry.draw(canvas);
        // The pixel file after the PNG, so that it is never older than the PNG it copies.
        if (!canvas.SavePng(dir / (entry.name + ".png")) ||
            !canvas.SavePixelFile(dir / (entry.name + ".rgba")))
            ok = false;
        atlas[i] = {entry.name, entry.width, entry.height, canvas.ToStraightRgba8()};
    });
    // Beside Texture/, not in it: every PNG under Texture/ is a sprite of its own.
    return WriteMetadata(list, dir / "sprites.json") && WriteAtlas(atlas, resourceDir / "Atlas") && ok;
}

bool WriteContactSheet(const fs::path& resourceDir, const fs::path& sheetFile) {
    constexpr int kColumns = 8, kCellWidth = 236, kPicture = 200, kLabel = 30, kPad = 8;
    constexpr int kCellHeight = kPicture + kLabel + kPad;
    SpriteList list = AllSprites();
    int rows = static_cast<int>((list.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellWidth + kPad, rows * kCellHeight + kPad);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) sheet.BlendOver(x, y, Hex(0x202028), 1);
    }
    bool ok = true;
    for (size_t i = 0; i < list.size(); ++i) {
        const SpriteEntry& entry = list[i];
        int cx = kPad + static_cast<int>(i % kColumns) * kCellWidth;
        int cy = kPad + static_cast<int>(i / kColumns) * kCellHeight;
        int boxW = kCellWidth - kPad;
        // A mid-grey checkerboard shows transparency without hiding white or dark sprites.
        for (int y = cy; y < cy + kPicture; ++y) {
            for (int x = cx; x < cx + boxW; ++x) {
                bool odd = (((x - cx) / 10) + ((y - cy) / 10)) % 2 != 0;
                sheet.BlendOver(x, y, odd ? Hex(0x6A6A74) : Hex(0x585862), 1);
            }
        }
        std::optional<Canvas> sprite = Canvas::LoadPng(TextureDir(resourceDir) / (entry.name + ".png"));
        if (!sprite) {
            ok = false;
            continue;
        }
        float scale = std::min({1.0f, static_cast<float>(boxW) / sprite->Width(),
                                static_cast<float>(kPicture) / sprite->Height()});
        float w = sprite->Width() * scale, h = sprite->Height() * scale;
        float x0 = std::floor(cx + (boxW - w) / 2), y0 = std::floor(cy + (kPicture - h) / 2);
        if (scale == 1.0f)
            sheet.Composite(*sprite, static_cast<int>(x0), static_cast<int>(y0));
        else
            sheet.CompositeScaled(*sprite, Rect{x0, y0, x0 + w, y0 + h});
        int fontScale = PixelFont::Width(entry.name, 2) <= boxW ? 2 : 1;
        PixelFont::Draw(sheet, entry.name, cx, cy + kPicture + 6, fontScale, Hex(0xE8E8F0));
        std::string size = fmt::format("{}x{}", entry.width, entry.height);
        if (fontScale == 2) PixelFont::Draw(sheet, size, cx, cy + kPicture + 22, 1, Hex(0x9A9AA8));
    }
    return sheet.SavePng(sheetFile) && ok;
}

}  // namespace art
