/*
 * Builds a whole 24-bit bitmap file in memory. It first checks that the pixel bytes equal width ×
 * height × 3. It then writes the 14-byte file header and the 40-byte info header, little-endian,
 * through put16 and put32. The rows follow from the bottom up, with each pixel's bytes swapped to
 * blue, green, red and each row zero-padded to a multiple of four bytes.
 */
#include "charts/bitmap_file.h"

namespace pellucor {

namespace {
void put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

constexpr std::uint32_t header_size = 14 + 40;
constexpr std::uint32_t pixels_per_metre = 3780; // 96 dpi
} // namespace

std::string bmp_bytes(const rgb_image& image)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        return {};
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    // Row length rounded up to a multiple of four bytes: a width of 5 pixels gives 15 bytes,
    // padded to 16.
    const std::uint32_t row = (w * 3 + 3) / 4 * 4;
    const std::uint32_t data_size = row * h;
    std::string out;
    out.reserve(header_size + data_size);
    out += "BM";
    put32(out, header_size + data_size);
    put32(out, 0);
    put32(out, header_size);
    put32(out, 40);
    put32(out, w);
    put32(out, h); // positive: the last row comes first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, data_size);
    put32(out, pixels_per_metre);
    put32(out, pixels_per_metre);
    put32(out, 0);
    put32(out, 0);
    // Counts y from h - 1 down to 0 without unsigned wrap-around, because the test reads y before
    // it is decremented.
    for (std::uint32_t y = h; y-- > 0;) {
        const std::uint8_t* p = image.rgb.data() + static_cast<std::size_t>(y) * w * 3;
        for (std::uint32_t x = 0; x < w; ++x, p += 3) {
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
        }
        out.append(row - w * 3, '\0');
    }
    return out;
}

} // namespace pellucor
