/*
 * Converts reals to 16- and 32-bit integers and to four-decimal fixed point, each after passing
 * the value through checked. Rounding is to nearest with ties to even, and a result outside the
 * type's range raises an overflow calc_error.
 */
#include "core/rounding.h"

#include "core/checked.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace pellucor {

namespace {
template <typename T>
T round_to(double x)
{
    checked(x);
    // nearbyint honours the current rounding mode, which is to-nearest-even
    // unless someone changed it; make sure.
    if (std::fegetround() != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(x);
    // The range is tested on the rounded value: for 16 bits, 32767.4 becomes 32767 and passes,
    // while 32767.5 rounds to 32768 and throws.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw calc_error(calc_fault::overflow, "Overflow");
    return static_cast<T>(r);
}
} // namespace

std::int16_t round_half_even16(double x) { return round_to<std::int16_t>(x); }
std::int32_t round_half_even32(double x) { return round_to<std::int32_t>(x); }

std::int32_t int_floor32(double x)
{
    return round_to<std::int32_t>(std::floor(checked(x)));
}

fixed4 fixed4::from_double(double x)
{
    checked(x);
    double scaled = x * 10000.0;
    // Currency range: about +-9.22e14.
    if (std::fabs(scaled) >= 9.2233720368547e18)
        throw calc_error(calc_fault::overflow, "Overflow");
    return fixed4{static_cast<std::int64_t>(std::nearbyint(scaled))};
}

double truncate2(double x)
{
    // 1.239 gives floor(123.9)/100 = 1.23; negatives go down, so -1.231 gives -1.24.
    return std::floor(checked(100 * x)) / 100;
}

} // namespace pellucor
