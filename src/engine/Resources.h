#pragma once
// What the game loads by name: object templates ("Prefabs/…" builder functions),
// sprites under Texture/, text assets by path without extension, packaged files.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

class Resources {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    explicit Resources(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    void RegisterTemplate(std::string name, Builder builder);
    bool HasTemplate(std::string_view name) const;
    // Runs the template's builder; nullptr (and an error line) for an unknown name.
    GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);

    // A text asset by path without extension ("Config/Level/1" reads Config/Level/1.txt,
    // .json, .csv or the bare name).
    std::optional<std::string> LoadText(std::string_view path) const;

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, Builder> templates_;
};

}  // namespace engine
