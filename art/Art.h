#pragma once
// The art generator's two halves: sprites (PNG under Texture/) and sounds (WAV under Sounds/).
#include <filesystem>

namespace art {

// Draws every sprite into dir/Texture and writes dir/Texture/sprites.json; false on failure.
bool DrawSprites(const std::filesystem::path& resourceDir);
// Lays out every sprite that DrawSprites wrote under dir/Texture on one labelled PNG, for
// reviewing the art at a glance; false on failure.
bool WriteContactSheet(const std::filesystem::path& resourceDir, const std::filesystem::path& sheetFile);
// Synthesizes every sound into dir/Sounds; false on failure.
bool MakeSounds(const std::filesystem::path& resourceDir);

}  // namespace art
