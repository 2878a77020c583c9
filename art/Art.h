#pragma once
// The art generator's two halves: sprites (PNG under Texture/) and sounds (WAV under Sounds/).
#include <filesystem>

namespace art {

// Draws every sprite into dir/Texture and writes dir/Texture/sprites.json; false on failure.
bool DrawSprites(const std::filesystem::path& resourceDir);
// Synthesizes every sound into dir/Sounds; false on failure.
bool MakeSounds(const std::filesystem::path& resourceDir);

}  // namespace art
