/*
 * Tests the conversions between text and numbers. text_to_number reads the number at the start of
 * a text and gives zero when there is none, while box_to_number and regional_to_number take a
 * comma as a decimal separator. number_to_text and joined_number_text write numbers back in two
 * styles. The out-of-range test checks that every reader gives the same value for a long written
 * form as for its exponent form, with the sign kept.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pellucor::test {

TEST(text_to_number, takes_the_number_at_the_start)
{
    // Reading stops at the first character that cannot continue a number. A comma ends it, so 2,5
    // reads as 2, and an exponent letter with no digits after it is dropped, so 5e+ reads as 5.
    struct { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"  12.5mm", 12.5}, {"2,5", 2}, {"-.5", -0.5}, {"+3", 3},
        {".", 0}, {"-", 0}, {"1e3", 1000}, {"1E-2x", 0.01}, {"5e", 5}, {"5e+", 5},
        {"1.2.3", 1.2}, {"\t7", 7}, {"0012", 12}, {"-0", 0}, {"3 4", 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
    // Unlike text_to_number, box_to_number takes the comma as the decimal point.
    EXPECT_DOUBLE_EQ(box_to_number("2,5"), 2.5);
    EXPECT_EQ(commas_to_points("1,2,3"), "1.2.3");
}

TEST(text_to_number, huge_exponents_stay_finite)
{
    // An exponent far above the range still gives a finite number, and one far below it gives
    // exactly zero.
    EXPECT_TRUE(std::isfinite(text_to_number("1e999")));
    EXPECT_EQ(text_to_number("1e-999"), 0.0);
}

// A number beyond the range of a double reads as zero when it is too small
// and as the largest finite value when too large, decided by its magnitude,
// however it is written: each reader takes a long form as it takes the
// same number with an exponent.
TEST(text_to_number, out_of_range_reads_by_magnitude_in_every_form)
{
    // 400 zeros push each long form past the range of a double in either direction. largest is
    // whatever text_to_number gives for 1e400, so the large rows are held to that reader's own
    // result.
    const std::string zeros(400, '0');
    const double largest = text_to_number("1e400");
    ASSERT_TRUE(std::isfinite(largest));
    ASSERT_GT(largest, 1e308);
    struct row {
        std::string text;
        const char* with_exponent;
        double value;
    };
    // For example, 0. followed by 400 zeros and a 1 is 1e-401, and a further e-5 makes it 1e-406;
    // both read as zero. The last three rows stay within range despite their length.
    const row rows[] = {
        {"0." + zeros + "1", "1e-401", 0.0},
        {"-0." + zeros + "1", "-1e-401", -0.0},
        {"+." + zeros + "1", "1e-401", 0.0},
        {"0000." + zeros + "1", "1e-401", 0.0},
        {"0." + zeros + "1e-5", "1e-406", 0.0},
        {"1000e-420", "1e-417", 0.0},
        {"123" + zeros + "e-800", "1.23e-398", 0.0},
        {"1" + zeros + "e-99999999999999999999", "1e-99999999999999999999", 0.0},
        {"1" + zeros, "1e400", largest},
        {"-1" + zeros + ".5", "-1e400", -largest},
        {"1" + zeros + "e-10", "1e390", largest},
        {"-1" + zeros + "e-10", "-1e390", -largest},
        {"0." + zeros + "1e99999999999999999999", "1e99999999999999999999", largest},
        // Within the range, however long the digits: from_chars as it reads.
        {"1" + zeros + "e-401", "1e-1", 0.1},
        {"0." + zeros + "1e500", "1e99", 1e99},
        {"0." + std::string(323, '0') + "3", "3e-324", std::numeric_limits<double>::denorm_min()},
    };
    // commas gives box_to_number the comma form of each text. blanks puts a space and a tab in
    // front and a space and a newline before every 37th character, so the skipping reader meets
    // blanks inside the digits.
    auto commas = [](std::string text) {
        for (char& c : text)
            if (c == '.')
                c = ',';
        return text;
    };
    auto blanks = [](const std::string& text) {
        std::string spread = " \t";
        for (std::size_t i = 0; i < text.size(); ++i)
            spread += (i % 37 == 36 ? std::string(" \n") : std::string()) + text[i];
        return spread;
    };
    for (const row& r : rows) {
        // Texts longer than 24 characters are shown in the trace by their first and last 12.
        const std::string shown = r.text.size() > 24 ? r.text.substr(0, 12) + "..." + r.text.substr(r.text.size() - 12)
                                                      : r.text;
        SCOPED_TRACE(shown + " / " + r.with_exponent);
        auto expect = [&r](double read, const char* reader) {
            EXPECT_EQ(read, r.value) << reader;
            // The sign bit is compared as well because -0.0 equals 0.0 under ==, so the negative
            // zero of the second row would otherwise go unchecked.
            EXPECT_EQ(std::signbit(read), std::signbit(r.value)) << reader;
        };
        expect(text_to_number(r.text), "text_to_number");
        expect(text_to_number(r.with_exponent), "text_to_number, exponent form");
        expect(text_to_number(r.text + "mm"), "text_to_number, followed by a unit");
        expect(text_to_number_skipping_blanks(blanks(r.text)), "text_to_number_skipping_blanks");
        expect(box_to_number(commas(r.text)), "box_to_number");
        expect(box_to_number(commas(r.with_exponent)), "box_to_number, exponent form");
        for (char separator : {'.', ','}) {
            const std::string typed = separator == ',' ? commas(r.text) : r.text;
            const std::string short_form = separator == ',' ? commas(r.with_exponent) : r.with_exponent;
            // regional_to_number is compared only with itself across the two forms, not with the
            // expected value.
            EXPECT_EQ(regional_to_number(typed, separator), regional_to_number(short_form, separator)) << separator;
        }
    }
}

TEST(regional_to_number, reads_the_whole_text_under_the_user_separator)
{
    // Here the whole text must be a number under the given separator, apart from surrounding
    // blanks. The other mark is dropped, so 2.5 under a comma reads as 25. Trailing text, a second
    // separator, an incomplete exponent or an out-of-range value give no value.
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
    // Positive numbers start with a blank and no zero comes before the point. At most fifteen
    // significant digits are kept, so 20.999999999999996 becomes 21 and one third keeps fifteen
    // threes. The smallest and largest values shown switch to E notation.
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
    // joined_number_text writes no leading blank, keeps the zero before the point and uses the
    // given separator, while box_number_text gives a point even for a value that shows a comma
    // here.
    EXPECT_EQ(joined_number_text(0.5, '.'), "0.5");
    EXPECT_EQ(joined_number_text(-0.5, '.'), "-0.5");
    EXPECT_EQ(joined_number_text(850.0, '.'), "850");
    EXPECT_EQ(joined_number_text(20.999999999999996, '.'), "21");
    EXPECT_EQ(joined_number_text(81.24, ','), "81,24");
    EXPECT_EQ(box_number_text(81.24), "81.24");
    // joined_number_text also takes a fixed4 value, written with the regional separator.
    EXPECT_EQ(joined_number_text(fixed4::from_double(2.5), ','), "2,5");
    EXPECT_EQ(to_regional("1.25", ','), "1,25");
}

} // namespace pellucor::test
