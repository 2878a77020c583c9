#include "engine/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// One chunk: length, type, data and the CRC of type and data.
void Chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    const size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    Put32(out, static_cast<uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(size + 4))));
}

// Sum of the bytes as signed values: the usual guess at which filter deflates best.
uint32_t Cost(const uint8_t* p, size_t n) {
    uint32_t sum = 0;
    for (size_t i = 0; i < n; ++i) sum += p[i] < 128 ? p[i] : 256 - p[i];
    return sum;
}
}  // namespace

bool WritePngRgba(const std::filesystem::path& file, int width, int height,
                  const std::function<void(int y, uint8_t* out)>& row, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the picture is empty";
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> prev(stride, 0), cur(stride), sub(stride + 1), up(stride + 1);

    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "cannot start deflating";
        return false;
    }
    std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>((stride + 1) * height)));
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    sub[0] = 1;  // PNG's filter types: 1 sub, 2 up
    up[0] = 2;
    int status = Z_OK;
    for (int y = 0; y < height && status == Z_OK; ++y) {
        row(y, cur.data());
        for (size_t i = 0; i < stride; ++i) {
            sub[i + 1] = static_cast<uint8_t>(cur[i] - (i >= 4 ? cur[i - 4] : 0));
            up[i + 1] = static_cast<uint8_t>(cur[i] - prev[i]);
        }
        const std::vector<uint8_t>& best =
            y > 0 && Cost(up.data() + 1, stride) < Cost(sub.data() + 1, stride) ? up : sub;
        z.next_in = const_cast<uint8_t*>(best.data());
        z.avail_in = static_cast<uInt>(stride + 1);
        status = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        if (y + 1 == height && status == Z_STREAM_END) status = Z_OK;
        std::swap(prev, cur);
    }
    const size_t packedSize = packed.size() - z.avail_out;
    deflateEnd(&z);
    if (status != Z_OK) {
        error = "deflating failed";
        return false;
    }

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(packedSize + 64);
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered, not interlaced
    Chunk(out, "IHDR", header.data(), header.size());
    Chunk(out, "IDAT", packed.data(), packedSize);
    Chunk(out, "IEND", nullptr, 0);

    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "wb"), &std::fclose);
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    if (std::fwrite(out.data(), 1, out.size(), f.get()) != out.size() || std::fflush(f.get()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (std::fclose(f.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
