#pragma once
// A resource folder of levels for one test: it replaces the build's Config/ whole
// (HarnessOptions::levelFolder), so it gets the shipped phase rewards and the level
// files the test gives, by path under Config/. Header-only.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using LevelFiles = std::vector<std::pair<std::string, std::string>>;

inline void WriteLevelFolder(const std::filesystem::path& folder, const LevelFiles& files) {
    const std::filesystem::path config = folder / "Config";
    std::filesystem::create_directories(config / "RewardConfig");
    std::filesystem::copy_file(
        std::filesystem::path(NINEFOLD_TEST_RESOURCES) / "Config/RewardConfig/PhaseRewardConfig.json",
        config / "RewardConfig/PhaseRewardConfig.json", std::filesystem::copy_options::overwrite_existing);
    for (const auto& [name, text] : files) {
        std::filesystem::create_directories((config / name).parent_path());
        std::ofstream(config / name, std::ios::binary | std::ios::trunc) << text;
    }
}

// A text level from its board rows (missing or empty rows are all 0), its pieces and its
// collectables ("(r,c)" lines).
inline std::string LevelText(const std::vector<std::string>& rows, const std::vector<int>& pieces,
                             const std::vector<std::string>& collectables = {}) {
    std::string text = "[MapData]\n";
    for (size_t r = 0; r < 9; ++r)
        text += (r < rows.size() && !rows[r].empty() ? rows[r] : std::string("0")) + "\n";
    text += "[ContainersData]\n";
    for (size_t i = 0; i < pieces.size(); ++i)
        text += "Container" + std::to_string(i + 1) + std::string(i + 1 < 10 ? " " : "") +
                std::to_string(pieces[i]) + "\n";
    if (!collectables.empty()) {
        text += "[CollectItemLocation]\n";
        for (const std::string& cell : collectables) text += cell + "\n";
    }
    return text;
}

}  // namespace testing_support
