/*
 * Checks the pieces every STEP file is built from: number formatting, escaping of strings, the
 * fixed 15-line header and the two closing lines.
 */
#include "step/step_frame.h"

#include <gtest/gtest.h>

namespace pellucor::test {

TEST(format_step_number, fifteen_digits_and_the_exponent_forms)
{
    struct row {
        double value;
        const char* text;
    };
    // Zero and negative zero both give "0". Values below 0.0001 switch to exponent form, and a
    // mantissa with one digit keeps its point, as in "1.E-05". At most fifteen significant digits
    // are kept, so 20.999999999999996 rounds to "21". From 1e15 the exponent form is used, while
    // 999999999999999 stays plain. Tiny rounding residues such as the last row are written, not
    // snapped to zero.
    const row rows[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.00001, "1.E-05"}, // a real keeps its point
        {0.000015, "1.5E-05"},
        {-0.00001, "-1.E-05"},
        {0.0001, "0.0001"},
        {1.0 / 3600, "0.000277777777777778"},
        {0.5 + 0.5 / 1800, "0.500277777777778"},
        {1e15, "1.E+15"},
        {1.23456789012346e15, "1.23456789012346E+15"},
        {999999999999999.0, "999999999999999"},
        {2.0 / 3, "0.666666666666667"},
        {20.999999999999996, "21"},
        {0.5, "0.5"},
        {10, "10"},
        {-3.25, "-3.25"},
        {12.3456789012346, "12.3456789012346"},
        {(3 * 12.7) / 3 - 12.7, "-1.77635683940025E-15"},
    };
    for (const row& r : rows)
        EXPECT_EQ(format_step_number(r.value), r.text) << r.text;
}

TEST(format_step_number, a_decimal_comma_still_gives_a_point)
{
    // The separator argument does not change the output: STEP reals always use a point.
    EXPECT_EQ(format_step_number(12.5, ','), "12.5");
    EXPECT_EQ(format_step_number(-0.000015, ','), "-1.5E-05");
}

TEST(step_string, escapes_apostrophes_backslashes_and_non_ascii)
{
    struct row {
        const char* text;
        const char* written;
    };
    const row rows[] = {
        {"rotor.stp", "rotor.stp"},
        {"", ""},
        {"Ron's rotor.stp", "Ron''s rotor.stp"},
        {"a\\b.stp", "a\\\\b.stp"},
        {"Rotor \xC3\xA4.stp", "Rotor \\X2\\00E4\\X0\\.stp"},
        {"\xC3\xA4\xC3\xB6-\xE2\x82\xAC", "\\X2\\00E400F6\\X0\\-\\X2\\20AC\\X0\\"},
        {"\xF0\x9F\x98\x80", "\\X4\\0001F600\\X0\\"},
        {"tab\there", "tab\\X2\\0009\\X0\\here"},
        {"\xE4.stp", "\\X2\\00E4\\X0\\.stp"}, // not UTF-8: Windows-1252
    };
    for (const row& r : rows)
        EXPECT_EQ(step_string(r.text), r.written) << r.text;
}

TEST(step_header, fifteen_lines_with_title_date_and_version)
{
    // The title goes through the same escaping, so its apostrophe appears doubled in FILE_NAME;
    // the date is copied as given.
    const std::vector<std::string> h = step_header("it's.stp", "13/12/2021 22:43:10");
    const std::vector<std::string> expected = {"ISO-10303-21;",
                                               "HEADER;",
                                               "FILE_DESCRIPTION (( 'STEP AP203' ),",
                                               "    '1' );",
                                               "FILE_NAME ('it''s.stp',",
                                               "    '13/12/2021 22:43:10',",
                                               "    ( '' ),",
                                               "    ( '' ),",
                                               "    '',",
                                               "    'Pellucor V2021.1.1',",
                                               "    '' );",
                                               "FILE_SCHEMA (( 'CONFIG_CONTROL_DESIGN' ));",
                                               "ENDSEC;",
                                               "",
                                               "DATA;"};
    EXPECT_EQ(h, expected);
    std::vector<std::string> closing;
    // The closing is appended to an existing vector, here an empty one, and adds exactly two
    // lines.
    append_step_closing(closing);
    EXPECT_EQ(closing, (std::vector<std::string>{"ENDSEC;", "END-ISO-10303-21;"}));
}

} // namespace pellucor::test
