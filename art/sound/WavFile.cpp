/*
 * Builds the whole WAV image in memory, header first and then the samples, and writes it with a
 * single call. The Put helpers emit the low byte first whatever the machine's byte order, as the
 * format demands.
 */
#include "sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace art::sound {

namespace {

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels,
              int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // This size leaves out the tag and the size field themselves: 44 header bytes less 8 is 36.
    Put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, static_cast<uint16_t>(channels));
    Put32(bytes, static_cast<uint32_t>(sampleRate));
    Put32(bytes, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(bytes, static_cast<uint16_t>(channels * 2));
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, dataBytes);
    for (float v : interleaved) {
        // Scaling by 32767 keeps both ends symmetric: 1.0 becomes 32767 and -1.0 becomes -32767,
        // so the cast to 16 bits cannot overflow.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
    if (!out) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) return false;
    // Flushing here lets a late write error reach the result, since the closer ignores what fclose
    // returns.
    return std::fflush(out.get()) == 0;
}

}  // namespace art::sound
