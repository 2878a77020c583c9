#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

void Resources::RegisterTemplate(std::string name, Builder builder) { templates_[std::move(name)] = std::move(builder); }

bool Resources::HasTemplate(std::string_view name) const { return templates_.count(std::string(name)) > 0; }

GameObject* Resources::Instantiate(std::string_view name, GameObject* parent) {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        LogError("No template named " + std::string(name));
        return nullptr;
    }
    return it->second(parent);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    for (const char* ext : {".txt", ".json", ".csv", ".bytes", ""}) {
        auto file = root_ / (std::string(path) + ext);
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

}  // namespace engine
