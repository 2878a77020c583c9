#pragma once
// Text blocks rasterised to coverage (one byte of alpha a pixel, top row first), with
// their outline or blur, for every renderer's text cache.
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class Font;

// What text caches key their entries by (equal requests hash equal).
uint64_t HashTextRaster(const TextRaster& request);
bool SameTextRaster(const TextRaster& a, const TextRaster& b);

// false when nothing would draw (no font, no lines).
bool RasterizeCoverage(Font& fonts, const TextRaster& request, std::vector<uint8_t>& coverage, int& width,
                       int& height, int& padding);

}  // namespace engine
