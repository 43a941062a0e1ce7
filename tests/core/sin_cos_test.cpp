#include "core/sin_cos.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace pellucor::test {
namespace {

// Called through pointers the compiler cannot see through, so that it does
// not merge them into one sincos of its own.
double (*volatile plain_sin)(double) = ::sin;
double (*volatile plain_cos)(double) = ::cos;

TEST(sin_cos, gives_the_bits_of_sine_and_cosine)
{
    std::vector<double> angles;
    // The geometry's own angles: tenths of a degree, generating angles up
    // to 30 turns, polar angles and their turns.
    for (int s = -36000; s <= 36000; ++s)
        angles.push_back(3.1415927 * s / 1800);
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> wide(-200, 200);
    std::uniform_real_distribution<double> huge(-1e7, 1e7);
    for (int i = 0; i < 200000; ++i)
        angles.push_back(wide(random));
    for (int i = 0; i < 20000; ++i)
        angles.push_back(huge(random));
    for (double a : {0.0, -0.0, 1e-300, 5e-324, 1.5707963, 3.1415927, 6.2831853, 9.424778, 1e22})
        angles.push_back(a);
    for (double a : angles) {
        const sine_cosine sc = sin_cos(a);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(sc.sin), std::bit_cast<std::uint64_t>(plain_sin(a))) << a;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(sc.cos), std::bit_cast<std::uint64_t>(plain_cos(a))) << a;
    }
}

} // namespace
} // namespace pellucor::test
