#pragma once
// Writes 8-bit RGBA PNG files quickly: each row filtered by the one of "up" and "sub" that
// leaves the smaller sum, then deflated for speed (a screenshot is a few flat areas and
// gradients, which this squeezes almost as well as the slow settings).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// row(y, out) fills out with row y (top first) as width * 4 bytes R, G, B, A.
// False, with error set, when the file cannot be written.
bool WritePngRgba(const std::filesystem::path& file, int width, int height,
                  const std::function<void(int y, uint8_t* out)>& row, std::string& error);

}  // namespace engine
