/*
 * Maps names and relative paths to templates, text, files and sprites. Every path given by a
 * caller passes SafeRelative and then Resolve, which picks the replacing folder or the root.
 * Sprites take a lazy route: the first sprite query runs ListSprites, which fills the catalogue
 * and reads the metadata, and Decode later loads a picture once and keeps it in its entry.
 * ReloadSprites drops all of that, so the next query lists again.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

Resources::~Resources() = default;

// Registering a name again replaces its earlier builder.
void Resources::RegisterTemplate(std::string name, Builder builder) {
    templates_[std::move(name)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view name) const {
    return templates_.count(std::string(name)) > 0;
}

GameObject* Resources::Instantiate(std::string_view name, GameObject* parent) {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        LogError("No template named " + std::string(name));
        return nullptr;
    }
    // Recorded before the builder runs, so the name counts as instantiated even if the builder
    // returns null.
    instantiated_.insert(it->first);
    return it->second(parent);
}

std::vector<std::string> Resources::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : templates_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

bool Resources::WasInstantiated(std::string_view name) const {
    return instantiated_.count(std::string(name)) > 0;
}

void Resources::ReplaceFromFolder(std::filesystem::path folder, std::vector<std::string> entries) {
    replacement_ = std::move(folder);
    // The test reads replacement_ because folder has just been moved from. With an empty folder
    // the entry list is emptied too, and Resolve then goes straight to the root.
    replaced_ = replacement_.empty() ? std::vector<std::string>{} : std::move(entries);
}

// Compares only the first path component, and exactly. With the entry "Config",
// "Config/Level/1.txt" is read from the replacing folder, while "ConfigOld/a.txt" stays with the
// root. There is no fallback to the root when the replacing folder lacks the file.
std::filesystem::path Resources::Resolve(std::string_view relativePath) const {
    const std::filesystem::path path{std::string(relativePath)};
    if (!replaced_.empty() && path.begin() != path.end()) {
        const std::string first = path.begin()->string();
        for (const std::string& entry : replaced_)
            if (first == entry) return replacement_ / path;
    }
    return root_ / path;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (!SafeRelative(path)) return std::nullopt;
    // The order decides which file wins: with both 1.txt and 1.json present, the text file is
    // returned. The extension is added before Resolve, so a replaced top-level file must be listed
    // with its extension.
    for (const char* ext : {".txt", ".json", ".csv", ".bytes", ""}) {
        auto file = Resolve(std::string(path) + ext);
        std::error_code ec;
        // A directory of the same name is passed over here, and the error code overload keeps a
        // failed lookup from throwing.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

// A purely lexical check that doesn't touch the disk. Any ".." part is refused, even in "a/../b",
// which would end up inside the root; an empty path is refused as well.
bool Resources::SafeRelative(std::string_view path) const {
    std::filesystem::path p{std::string(path)};
    // On Windows "C:file" has a root name without being absolute, and "\file" has a root directory
    // only, so is_absolute alone would let both through. Joining such a path to root_ could
    // discard the root.
    bool escapes = path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory();
    for (const auto& part : p)
        if (part == "..") escapes = true;
    if (escapes) LogError("Refused to read outside the resources: " + std::string(path));
    return !escapes;
}

std::optional<std::string> Resources::ReadFile(std::string_view relativePath) const {
    if (!SafeRelative(relativePath)) return std::nullopt;
    auto file = Resolve(relativePath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Resources::FileExists(std::string_view relativePath) const {
    if (!SafeRelative(relativePath)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(relativePath), ec);
}

// Sprites already handed out live on with their holders, but a later request decodes a new object.
// The decoded count is not reset, so decoding a sprite again adds to it.
void Resources::ReloadSprites() {
    listed_ = false;
    sprites_.clear();
    spriteNames_.clear();
    spriteIndex_.clear();
    meta_.clear();
}

void Resources::ListSprites() {
    if (listed_) return;
    // Set before the folder is looked at, so a missing Texture folder is not searched again on
    // each query, only after ReloadSprites.
    listed_ = true;
    auto dir = root_ / "Texture";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto ext = it->path().extension().string();
        // Lowercased so that "A.PNG" is listed too. The unsigned char parameter matters because
        // tolower is undefined for negative values.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".png") files.push_back(it->path());
    }
    // Directory iteration has no defined order. Sorting keeps the catalogue stable between runs
    // and settles which of two files with one name gets the index.
    std::sort(files.begin(), files.end());
    sprites_.reserve(files.size());
    for (auto& f : files) {
        std::string name = f.stem().string();
        // The size before push_back is the position the new entry will take. A second file of the
        // same name still gets an entry, which GetSprites can return, but exact lookups keep
        // finding the first.
        if (spriteIndex_.count(name))
            LogWarning("Two sprites are named " + name + "; " + f.string() + " is only listed by part");
        else
            spriteIndex_.emplace(name, sprites_.size());
        sprites_.push_back({name, f, nullptr, false});
        spriteNames_.push_back(name);
    }
    ReadSpriteMeta();
}

void Resources::ReadSpriteMeta() {
    auto file = root_ / "Texture" / "sprites.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::ostringstream ss;
    ss << in.rdbuf();
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogError("Texture/sprites.json is not a JSON object; sprite borders and pivots are ignored");
        return;
    }
    // Accepts an array of exactly count finite numbers within a million either way. On failure out
    // may be partly filled, so callers read it only after true.
    auto numbers = [](const nlohmann::json& v, size_t count, std::vector<float>& out) {
        if (!v.is_array() || v.size() != count) return false;
        out.clear();
        for (auto& n : v) {
            if (!n.is_number()) return false;
            double d = n.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
            out.push_back(static_cast<float>(d));
        }
        return true;
    };
    std::vector<float> vals;
    for (auto& [name, entry] : doc.items()) {
        if (!entry.is_object()) {
            LogError("Texture/sprites.json: the entry of " + name + " is not an object");
            continue;
        }
        SpriteMeta meta;
        if (auto b = entry.find("border"); b != entry.end()) {
            // Left, bottom, right and top are stored as x, y, width and height, so this Rect is
            // not a real rectangle. A bad border is logged and left unset, while a good pivot of
            // the same entry still counts.
            if (numbers(*b, 4, vals) && std::all_of(vals.begin(), vals.end(), [](float f) { return f >= 0; }))
                meta.border = Rect{vals[0], vals[1], vals[2], vals[3]};
            else
                LogError("Texture/sprites.json: bad border for " + name + " (four numbers of at least 0)");
        }
        if (auto p = entry.find("pivot"); p != entry.end()) {
            if (numbers(*p, 2, vals))
                meta.pivot = Vec2{vals[0], vals[1]};
            else
                LogError("Texture/sprites.json: bad pivot for " + name + " (two numbers)");
        }
        meta_[name] = meta;
    }
}

// Each entry is tried once: a failure is remembered, so a broken picture returns null without
// being read again until ReloadSprites.
std::shared_ptr<Sprite> Resources::Decode(SpriteEntry& e) {
    if (e.sprite || e.failed) return e.sprite;
    auto tex = LoadPicture(e.file);
    if (!tex) {
        e.failed = true;
        return nullptr;
    }
    auto sprite = Sprite::Create(tex);
    sprite->name = e.name;
    if (auto it = meta_.find(e.name); it != meta_.end()) {
        if (it->second.pivot) sprite->pivot = *it->second.pivot;
        if (it->second.border) {
            Rect b = *it->second.border;
            float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
            // Opposite borders may meet but not overlap. On a sprite 20 pixels wide, left 12 and
            // right 8 pass, while 12 and 9 make 21 and the whole border is dropped. This has to
            // wait for decoding, since the size is unknown before.
            if (b.x + b.width > w || b.y + b.height > h) {
                LogError("Texture/sprites.json: the border of " + e.name +
                         " is larger than the sprite; ignored");
            } else {
                sprite->border = {b.x, b.y, b.width, b.height};
            }
        }
    }
    e.sprite = sprite;
    ++decoded_;
    return sprite;
}

std::shared_ptr<Texture2D> Resources::LoadPicture(const std::filesystem::path& png) {
    // The art step writes a pixel file beside each PNG; it is used while it is not older
    // than the PNG (a PNG drawn or copied in later wins).
    std::filesystem::path pixels = png;
    pixels.replace_extension(".rgba");
    std::error_code ec, pngEc;
    const auto pixelTime = std::filesystem::last_write_time(pixels, ec);
    if (!ec) {
        const auto pngTime = std::filesystem::last_write_time(png, pngEc);
        // Equal times favour the pixel file, as both may be written within one clock tick. It is
        // also used when the PNG's time can't be read.
        if (pngEc || pixelTime >= pngTime) {
            if (auto tex = Texture2D::LoadPixelFile(pixels)) return tex;
            LogWarning("The pixel file " + pixels.string() + " is not one; the PNG is read instead");
        }
    }
    return Texture2D::LoadPng(png);
}

// Null means either an unknown name or a picture that failed to decode, so HasSprite returning
// true does not promise a sprite here.
std::shared_ptr<Sprite> Resources::GetSprite(std::string_view name) {
    ListSprites();
    auto it = spriteIndex_.find(std::string(name));
    if (it == spriteIndex_.end()) return nullptr;
    return Decode(sprites_[it->second]);
}

bool Resources::HasSprite(std::string_view name) {
    ListSprites();
    return spriteIndex_.count(std::string(name)) > 0;
}

// Decodes every match that isn't decoded yet, so a broad part can be slow the first time. Pictures
// that fail are left out.
std::vector<std::shared_ptr<Sprite>> Resources::GetSprites(std::string_view part) {
    ListSprites();
    std::vector<std::shared_ptr<Sprite>> out;
    for (auto& e : sprites_)
        if (e.name.find(part) != std::string::npos)
            if (auto s = Decode(e)) out.push_back(std::move(s));
    return out;
}

std::vector<std::shared_ptr<Sprite>> Resources::AllSprites() {
    return GetSprites("");
}

const std::vector<std::string>& Resources::SpriteNames() {
    ListSprites();
    return spriteNames_;
}

}  // namespace engine
