#pragma once
// 16-bit PCM WAV output: the one format every mixer reads without a decoder.
#include <filesystem>
#include <vector>

namespace art::sound {

// Writes interleaved samples in -1..1 (clamped) as 16-bit PCM; false on an I/O error.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels,
              int sampleRate);

}  // namespace art::sound
