/*
 * Checks that the rounding helpers round halves to the even integer and throw calc_error when the
 * result leaves 16 or 32 bits or is NaN, that fixed4 keeps four decimals as integer ticks, and
 * that the checked helpers throw calc_error where plain arithmetic would give NaN, infinity or an
 * out-of-range index.
 */
#include "core/checked.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pellucor::test {

TEST(round_half_even, ties_go_to_the_even_neighbour)
{
    struct { double x; int r; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round_half_even16(c.x), c.r) << c.x;
        EXPECT_EQ(round_half_even32(c.x), c.r) << c.x;
    }
}

TEST(round_half_even, overflow_beyond_the_width)
{
    EXPECT_EQ(round_half_even16(32767.4), 32767);
    EXPECT_EQ(round_half_even16(-32768.5), -32768); // tie to even stays in range
    // 32767.5 is a tie, so it goes to the even 32768, one past the 16-bit maximum.
    EXPECT_THROW(round_half_even16(32767.5), calc_error);
    EXPECT_THROW(round_half_even16(-32769), calc_error);
    EXPECT_EQ(round_half_even32(2147483647.0), 2147483647);
    // 2147483647.5 ties to 2147483648, one past the 32-bit maximum.
    EXPECT_THROW(round_half_even32(2147483647.5), calc_error);
    EXPECT_THROW(round_half_even32(std::numeric_limits<double>::quiet_NaN()), calc_error);
    try {
        round_half_even16(1e6);
        FAIL();
    } catch (const calc_error& e) {
        EXPECT_EQ(e.fault(), calc_fault::overflow);
    }
}

TEST(fixed4, rounds_half_even_at_the_fourth_decimal)
{
    EXPECT_EQ(fixed4::from_double(1.23456).ticks, 12346);
    // Ticks are value times 10000: 0.00025 gives 2.5, which goes to 2, and 0.00035 gives 3.5,
    // which goes to 4.
    EXPECT_EQ(fixed4::from_double(0.00025).ticks, 2);
    EXPECT_EQ(fixed4::from_double(0.00035).ticks, 4);
    EXPECT_EQ(fixed4::from_double(-0.00025).ticks, -2);
    EXPECT_DOUBLE_EQ(fixed4::from_double(81.24).to_double(), 81.24);
    EXPECT_THROW(fixed4::from_double(1e300), calc_error);
}

TEST(floor, int_is_floor)
{
    EXPECT_EQ(int_floor32(-0.5), -1);
    EXPECT_EQ(int_floor32(2.9), 2);
    EXPECT_DOUBLE_EQ(truncate2(23.809), 23.8);
    // Truncation floors at two decimals, so -1.001 becomes -100.1 hundredths, floors to -101, and
    // gives -1.01.
    EXPECT_DOUBLE_EQ(truncate2(-1.001), -1.01);
}

TEST(checked_arithmetic, raises_instead_of_nan)
{
    EXPECT_THROW(checked_div(1, 0), calc_error);
    EXPECT_THROW(checked_div(0, 0), calc_error);
    EXPECT_THROW(checked_sqrt(-1e-12), calc_error);
    // A negative base throws with a fractional exponent but is accepted with a whole one.
    EXPECT_THROW(checked_pow(-8, 1.0 / 3), calc_error);
    EXPECT_DOUBLE_EQ(checked_pow(-2, 3), -8);
    EXPECT_THROW(checked(std::numeric_limits<double>::infinity()), calc_error);
    EXPECT_THROW(checked_index(5, 4), calc_error);
    EXPECT_THROW(checked_index(-1, 4), calc_error);
    // An index equal to the bound is accepted, so the bound is inclusive.
    EXPECT_EQ(checked_index(4, 4), 4u);
}

TEST(checked_arithmetic, arc_cosine)
{
    EXPECT_NEAR(arc_cosine(0), 1.5707963, 1e-12);
    EXPECT_NEAR(arc_cosine(0.5), std::acos(0.5), 1e-7);
    EXPECT_NEAR(arc_cosine(-0.5), std::acos(-0.5), 1e-7);
    // Only arguments strictly between -1 and 1 are accepted.
    EXPECT_THROW(arc_cosine(1), calc_error);
    EXPECT_THROW(arc_cosine(-1), calc_error);
    EXPECT_THROW(arc_cosine(1.0001), calc_error);
}

} // namespace pellucor::test
