#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pellucor::test {

TEST(text_to_number, takes_the_number_at_the_start)
{
    struct { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"  12.5mm", 12.5}, {"2,5", 2}, {"-.5", -0.5}, {"+3", 3},
        {".", 0}, {"-", 0}, {"1e3", 1000}, {"1E-2x", 0.01}, {"5e", 5}, {"5e+", 5},
        {"1.2.3", 1.2}, {"\t7", 7}, {"0012", 12}, {"-0", 0}, {"3 4", 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(box_to_number("2,5"), 2.5);
    EXPECT_EQ(commas_to_points("1,2,3"), "1.2.3");
}

TEST(text_to_number, huge_exponents_stay_finite)
{
    EXPECT_TRUE(std::isfinite(text_to_number("1e999")));
    EXPECT_EQ(text_to_number("1e-999"), 0.0);
}

TEST(regional_to_number, reads_the_whole_text_under_the_user_separator)
{
    struct { const char* text; char separator; std::optional<double> value; } cases[] = {
        {"2,5", ',', 2.5},  {"2.5", ',', 25},    {"1.234,5", ',', 1234.5}, {" -0,5 ", ',', -0.5},
        {"2.5", '.', 2.5},  {"2,5", '.', 25},    {"1e3", '.', 1000},       {",5", ',', 0.5},
        {"", ',', {}},      {"abc", '.', {}},    {"2,5mm", ',', {}},       {"1,2,3", ',', {}},
        {"-", '.', {}},     {"5e", '.', {}},     {"1e999", '.', {}},       {"+3", '.', 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regional_to_number(c.text, c.separator), c.value) << '"' << c.text << "\" " << c.separator;
}

TEST(number_to_text, blank_no_leading_zero_and_fifteen_digits)
{
    struct { double value; const char* text; } cases[] = {
        {0.5, " .5"}, {-0.5, "-.5"}, {95, " 95"}, {0, " 0"}, {-12.25, "-12.25"},
        {20.999999999999996, " 21"}, {1e-5, " 1E-05"}, {0.0001, " .0001"}, {1e15, " 1E+15"},
        {123456789012345.0, " 123456789012345"}, {1.0 / 3, " .333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
}

TEST(joined_number_text, regional_separator_only_in_captions)
{
    EXPECT_EQ(joined_number_text(0.5, '.'), "0.5");
    EXPECT_EQ(joined_number_text(-0.5, '.'), "-0.5");
    EXPECT_EQ(joined_number_text(850.0, '.'), "850");
    EXPECT_EQ(joined_number_text(20.999999999999996, '.'), "21");
    EXPECT_EQ(joined_number_text(81.24, ','), "81,24");
    EXPECT_EQ(box_number_text(81.24), "81.24");
    EXPECT_EQ(joined_number_text(fixed4::from_double(2.5), ','), "2,5");
    EXPECT_EQ(to_regional("1.25", ','), "1,25");
}

} // namespace pellucor::test
