#pragma once
// Conversions from reals to integers and to four-decimal fixed point: to the
// nearest value, ties to the even neighbour; a value beyond the width raises
// calc_error(overflow).
#include <cstdint>
#include <string>

namespace pellucor {

std::int16_t round_half_even16(double x);
std::int32_t round_half_even32(double x);

// Largest integer not above x ("Int"), checked for NaN and range of 32 bits.
std::int32_t int_floor32(double x);

// Signed 64-bit count of ten-thousandths.
struct fixed4 {
    std::int64_t ticks = 0;

    static fixed4 from_double(double x);
    double to_double() const { return static_cast<double>(ticks) / 10000.0; }
    bool operator==(const fixed4&) const = default;
};

// Truncated two-decimal value: floor(100*x)/100, in that order.
double truncate2(double x);

} // namespace pellucor
