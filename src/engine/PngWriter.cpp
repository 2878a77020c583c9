/*
 * Encodes a picture as an RGBA PNG, asking a callback for one row at a time. Each row is filtered
 * in two ways, the cheaper form is fed to zlib, and the compressed result is wrapped in chunks.
 * The whole file is built in memory before it is opened for writing, so a compression failure
 * leaves an existing file untouched. Failures return false with a reason in error.
 */
#include "engine/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// One chunk: length, type, data and the CRC of type and data.
void Chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    // Marks where the type begins, so that the CRC covers type and data but not the length before
    // them.
    const size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    Put32(out, static_cast<uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(size + 4))));
}

// Row y's two filtered forms (after their type byte), and the sum of each one's bytes as
// signed values: the usual guess at which filter deflates best.
void Filter(const uint8_t* cur, const uint8_t* prev, size_t n, uint8_t* sub, uint8_t* up, uint32_t& subCost,
            uint32_t& upCost) {
    // Distance from zero as a signed byte: 255 stands for -1 and costs 1, while 128 costs the
    // most, 128.
    auto cost = [](uint8_t b) -> uint32_t { return b < 128 ? b : 256 - b; };
    size_t i = 0;
    subCost = upCost = 0;
    // The first pixel has no left neighbour, so its four sub bytes stay as they are.
    for (; i < n && i < 4; ++i) {
        sub[i] = cur[i];
        up[i] = static_cast<uint8_t>(cur[i] - prev[i]);
        subCost += cost(sub[i]);
        upCost += cost(up[i]);
    }
#if defined(__SSE2__)
    // |b| of a signed byte is the smaller of b and -b taken unsigned.
    const __m128i zero = _mm_setzero_si128();
    __m128i subSum = zero, upSum = zero;
    for (; i + 16 <= n; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i));
        // Subtracts the unfiltered bytes one pixel back, not earlier results, so sixteen can be
        // done at once.
        const __m128i s = _mm_sub_epi8(c, _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i - 4)));
        const __m128i u = _mm_sub_epi8(c, _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sub + i), s);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(up + i), u);
        // The sum of absolute differences against zero adds up the eight costs in each half,
        // leaving two totals that are joined after the loop.
        subSum = _mm_add_epi64(subSum, _mm_sad_epu8(_mm_min_epu8(s, _mm_sub_epi8(zero, s)), zero));
        upSum = _mm_add_epi64(upSum, _mm_sad_epu8(_mm_min_epu8(u, _mm_sub_epi8(zero, u)), zero));
    }
    subCost +=
        static_cast<uint32_t>(_mm_cvtsi128_si32(subSum) + _mm_cvtsi128_si32(_mm_srli_si128(subSum, 8)));
    upCost += static_cast<uint32_t>(_mm_cvtsi128_si32(upSum) + _mm_cvtsi128_si32(_mm_srli_si128(upSum, 8)));
#endif
    // Finishes what does not fill a block of 16, or everything after the first pixel without SSE2.
    for (; i < n; ++i) {
        sub[i] = static_cast<uint8_t>(cur[i] - cur[i - 4]);
        up[i] = static_cast<uint8_t>(cur[i] - prev[i]);
        subCost += cost(sub[i]);
        upCost += cost(up[i]);
    }
}
}  // namespace

bool WritePngRgba(const std::filesystem::path& file, int width, int height,
                  const std::function<void(int y, uint8_t* out)>& row, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the picture is empty";
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    // The row above the first counts as zeros. The filtered buffers have one extra byte in front
    // for the filter type.
    std::vector<uint8_t> prev(stride, 0), cur(stride), sub(stride + 1), up(stride + 1);

    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "cannot start deflating";
        return false;
    }
    // Room for the worst case up front, so the loop never has to drain or enlarge the output.
    std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>((stride + 1) * height)));
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    sub[0] = 1;  // PNG's filter types: 1 sub, 2 up
    up[0] = 2;
    int status = Z_OK;
    for (int y = 0; y < height && status == Z_OK; ++y) {
        // Rows are asked for in order, from 0 up. The callback must write all width * 4 bytes,
        // since the buffer still holds an earlier row.
        row(y, cur.data());
        uint32_t subCost = 0, upCost = 0;
        Filter(cur.data(), prev.data(), stride, sub.data() + 1, up.data() + 1, subCost, upCost);
        // A tie goes to sub, and so does the first row, whatever the costs.
        const std::vector<uint8_t>& best = y > 0 && upCost < subCost ? up : sub;
        z.next_in = const_cast<uint8_t*>(best.data());
        z.avail_in = static_cast<uInt>(stride + 1);
        status = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        // The finishing call reports success as Z_STREAM_END; mapping it to Z_OK leaves one value
        // to test after the loop.
        if (y + 1 == height && status == Z_STREAM_END) status = Z_OK;
        std::swap(prev, cur);
    }
    const size_t packedSize = packed.size() - z.avail_out;
    // Comes before the status test so that zlib's memory is released on failure too.
    deflateEnd(&z);
    if (status != Z_OK) {
        error = "deflating failed";
        return false;
    }

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 64 covers everything besides the packed data: 8 signature bytes, 12 for each of three chunks
    // and 13 of header make 57.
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
    // Flushing here brings out errors, such as a full disk, that buffered writing would otherwise
    // hide.
    if (std::fwrite(out.data(), 1, out.size(), f.get()) != out.size() || std::fflush(f.get()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // Closing can fail as well, so it is done by hand; release keeps the pointer from closing the
    // file a second time.
    if (std::fclose(f.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
