#pragma once
// Windows bitmap (.bmp) files: 24 bits a pixel, bottom-up rows padded to
// four bytes, no compression, 96 dots per inch. No Qt.
#include <cstdint>
#include <string>
#include <vector>

namespace pellucor {

// Pixels top row first, three bytes (red, green, blue) each.
struct rgb_image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// The whole file; empty when the image is empty or its pixels do not match
// its size.
std::string bmp_bytes(const rgb_image& image);

} // namespace pellucor
