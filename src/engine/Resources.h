#pragma once
// What the game loads by name: object templates ("Prefabs/…" builder functions),
// sprites under Texture/, text assets by path without extension, packaged files.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Sprite;
class Texture2D;

class Resources {
  public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    explicit Resources(std::filesystem::path root);
    ~Resources();
    const std::filesystem::path& root() const { return root_; }

    void RegisterTemplate(std::string name, Builder builder);
    bool HasTemplate(std::string_view name) const;
    // Runs the template's builder; nullptr (and an error line) for an unknown name.
    GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    // Every registered name, sorted; and whether a name has been instantiated since this
    // started (for checks that every template is reached).
    std::vector<std::string> TemplateNames() const;
    bool WasInstantiated(std::string_view name) const;

    // Reads the top-level entries of the root named in `entries` ("Config", a file
    // name) from folder instead, each as a whole: what folder lacks is missing, even
    // when the root has it. Everything else still comes from the root. Tests lay
    // their own data this way; an empty folder undoes it.
    void ReplaceFromFolder(std::filesystem::path folder, std::vector<std::string> entries);

    // A text asset by path without extension ("Config/Level/1" reads Config/Level/1.txt,
    // .json, .csv or the bare name).
    std::optional<std::string> LoadText(std::string_view path) const;

    // Packaged data files by path relative to the root. Paths that would leave the
    // root (absolute, or with "..") are refused with an error line.
    std::optional<std::string> ReadFile(std::string_view relativePath) const;
    bool FileExists(std::string_view relativePath) const;

    // The sprite catalogue: every PNG under Texture/ (sub-folders too), named by its
    // file name without extension, in the order of their paths. Files are listed on
    // first use and decoded when a sprite is first asked for, from the pixel file beside
    // the PNG when there is one (Texture2D::LoadPixelFile). Texture/sprites.json may
    // give borders and pivots: {"name": {"border": [l, b, r, t], "pivot": [x, y]}}.
    // nullptr when there is no sprite of that exact name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name);
    bool HasSprite(std::string_view name);
    // Every sprite whose name contains part.
    std::vector<std::shared_ptr<Sprite>> GetSprites(std::string_view part);
    std::vector<std::shared_ptr<Sprite>> AllSprites();
    const std::vector<std::string>& SpriteNames();
    // Forgets the listing and every decoded sprite (the art was drawn again).
    void ReloadSprites();
    // How many sprites have been decoded so far (listing decodes none).
    size_t DecodedSpriteCount() const { return decoded_; }

  private:
    struct SpriteMeta {
        std::optional<Rect> border;  // l, b, r, t in x, y, width, height
        std::optional<Vec2> pivot;
    };
    struct SpriteEntry {
        std::string name;
        std::filesystem::path file;
        std::shared_ptr<Sprite> sprite;  // decoded on first use
        bool failed = false;
    };

    bool SafeRelative(std::string_view path) const;
    // Where a relative path is read from: the replacing folder or the root.
    std::filesystem::path Resolve(std::string_view relativePath) const;
    void ListSprites();
    void ReadSpriteMeta();
    std::shared_ptr<Sprite> Decode(SpriteEntry& entry);
    // The picture of a sprite's PNG: from its pixel file when there is a usable one.
    static std::shared_ptr<Texture2D> LoadPicture(const std::filesystem::path& png);

    std::filesystem::path root_;
    std::filesystem::path replacement_;
    std::vector<std::string> replaced_;
    std::unordered_map<std::string, Builder> templates_;
    std::unordered_set<std::string> instantiated_;
    bool listed_ = false;
    std::vector<SpriteEntry> sprites_;
    std::vector<std::string> spriteNames_;
    std::unordered_map<std::string, size_t> spriteIndex_;  // the first file of each name
    std::unordered_map<std::string, SpriteMeta> meta_;
    size_t decoded_ = 0;
};

}  // namespace engine
