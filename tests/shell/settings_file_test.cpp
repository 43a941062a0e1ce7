/*
 * Tests the settings file, eight CRLF lines: four recent projects, the CAD package, the language,
 * the auto-update text, and a date wrapped in '#'. settings_lines builds the lines and
 * write_settings_file stores them. read_settings_file returns them, and read_design_settings and
 * read_splash_settings each take their own part, with settings_language and parse_settings_date
 * deciding the language and the date. The line_numbers test covers whole_line_number and its int16
 * and single variants, which accept a line only if the whole of it is one number, and
 * file_number_text, which writes numbers in the layout file's padded form.
 */
#include "shell/line_numbers.h"
#include "shell/settings_file.h"

#include "core/line_file.h"
#include "files_test_util.h"
#include "../support/watchdog.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pellucor::test {

TEST(settings_file, worked_example_is_byte_exact)
{
    auto dir = scratch("settings_example");
    settings_values v;
    v.recent_projects = {"A", "B", "", ""};
    v.cad_package = "SW";
    v.ui_language = 2;
    v.auto_update = "";
    v.settings_date = "14-Dec-26";
    auto path = settings_file_path(dir.string());
    ASSERT_TRUE(write_settings_file(path, v).ok);
    // The expected bytes show empty recent entries and the empty update text as bare CRLF lines,
    // with the date between '#' marks.
    EXPECT_EQ(file_bytes(path), "A\r\nB\r\n\r\n\r\nSW\r\n2\r\n\r\n#14-Dec-26#\r\n");
}

TEST(settings_file, language_line_written)
{
    settings_values v;
    // Languages 0 and 1 write "1", 2 writes "2", and any other value writes an empty line.
    for (auto [lang, line] : {std::pair{0, "1"}, {1, "1"}, {2, "2"}, {3, ""}}) {
        v.ui_language = static_cast<std::int16_t>(lang);
        EXPECT_EQ(settings_lines(v).at(5), line) << lang;
    }
    v.settings_date = "";
    // An empty date is written as the fixed zero date, and the list always has eight entries.
    EXPECT_EQ(settings_lines(v).at(7), "#30-Dec-99#");
    EXPECT_EQ(settings_lines(v).size(), 8u);
}

TEST(settings_file, language_rule)
{
    // A missing line keeps the current language. Values reading as 1 or 2, such as "1.0", "2E0" or
    // "+1", are taken. Other numbers such as 3, 0 or -1 keep the current value. Text that is not a
    // number, blanks and the empty line included, gives 2.
    struct { std::optional<std::string> line; std::int16_t current; std::int16_t expect; } cases[] = {
        {"1", 0, 1}, {"2", 0, 2}, {" 2 ", 1, 2}, {"", 0, 2}, {"abc", 1, 2},
        {"3", 0, 0}, {"0", 1, 1}, {std::nullopt, 1, 1}, {std::nullopt, 0, 0}, {"1.0", 2, 1},
        {"2E0", 1, 2}, {"   ", 1, 2}, {"1x", 1, 2}, {"-1", 2, 2}, {"1.5", 1, 1}, {"+1", 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings_language(c.line, c.current), c.expect) << (c.line ? *c.line : "<missing>");
}

TEST(settings_file, design_read_repeats_missing_recent_lines)
{
    std::array<std::string, 4> recent{"x", "x", "x", "x"};
    std::string pkg = "keep";
    std::int16_t lang = 1;

    // With fewer than four lines, the last line read repeats into the remaining recent slots, and
    // the package and language stay as they were.
    read_design_settings(std::vector<std::string>{"/p/one.plr"}, recent, pkg, lang);
    EXPECT_EQ(recent, (std::array<std::string, 4>{"/p/one.plr", "/p/one.plr", "/p/one.plr", "/p/one.plr"}));
    EXPECT_EQ(pkg, "keep");
    EXPECT_EQ(lang, 1);

    read_design_settings(std::vector<std::string>{"A", "B"}, recent, pkg, lang);
    EXPECT_EQ(recent, (std::array<std::string, 4>{"A", "B", "B", "B"}));

    // No file clears every recent entry but keeps the language.
    read_design_settings(std::nullopt, recent, pkg, lang);
    EXPECT_EQ(recent, (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_EQ(lang, 1);

    // With six lines, the fifth is the package, and the empty sixth line follows the language rule
    // above.
    read_design_settings(std::vector<std::string>{"A", "B", "C", "D", "CAT", ""}, recent, pkg, lang);
    EXPECT_EQ(recent, (std::array<std::string, 4>{"A", "B", "C", "D"}));
    EXPECT_EQ(pkg, "CAT");
    EXPECT_EQ(lang, 2); // an empty line 6 reads as German
}

TEST(settings_file, splash_read_and_dates)
{
    std::int16_t lang = 0;
    std::string upd = "u", date = "d";
    // "3" keeps the current language 0, and the date is taken without its '#' marks.
    read_splash_settings(std::vector<std::string>{"", "", "", "", "", "3", "auto text", "#14-Dec-26#"}, lang,
                         upd, date);
    EXPECT_EQ(lang, 0);
    EXPECT_EQ(upd, "auto text");
    EXPECT_EQ(date, "14-Dec-26");
    // A one-line file leaves the update text as it was.
    read_splash_settings(std::vector<std::string>{"A"}, lang, upd, date);
    EXPECT_EQ(upd, "auto text");

    // Day-month-year and year-month-day forms both normalise to a two-digit day, a capitalised
    // month abbreviation and a two-digit year. An impossible calendar day, or text that is no
    // date, gives zero_settings_date.
    EXPECT_EQ(parse_settings_date("#4-dec-2026#"), "04-Dec-26");
    EXPECT_EQ(parse_settings_date("#2026-12-14#"), "14-Dec-26");
    EXPECT_EQ(parse_settings_date("#29-Feb-23#"), zero_settings_date);
    EXPECT_EQ(parse_settings_date("not a date"), zero_settings_date);
    EXPECT_EQ(parse_settings_date(""), zero_settings_date);
}

// A date line padded with blanks up to the size limit is read in one pass,
// so the start-up does not wait on it; the date is what it would be unpadded.
TEST(settings_file, a_date_padded_with_millions_of_blanks_reads_as_unpadded)
{
    auto dir = scratch("settings_padded_date");
    const auto path = settings_file_path(dir.string());
    const std::string head = crlf({"", "", "", "", "SW", "1", "on"});
    // room is how many blanks fit while keeping the file two bytes under line_file_size_limit,
    // after the head, the '#' marks, the date text and the final CRLF.
    const std::size_t room = line_file_size_limit - head.size() - std::string("##14-Dec-\r\n").size() - 2;
    struct row {
        const char* name;
        std::size_t before, between, after; // blanks before the date, before its year, after it
        const char* date;
    };
    // Blanks around the date are ignored, but blanks inside it make the line no date.
    const row rows[] = {
        {"before", room, 0, 0, "14-Dec-26"},
        {"after", 0, 0, room, "14-Dec-26"},
        {"around", room / 2, 0, room - room / 2, "14-Dec-26"},
        {"inside", 0, room, 0, zero_settings_date},
    };
    // One guard covers all four rows, so reading the padded line must stay fast.
    watchdog guard("reading padded settings dates", std::chrono::seconds(60));
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        spit(path, head + "#" + std::string(r.before, ' ') + "14-Dec-" + std::string(r.between, ' ') + "26" +
                       std::string(r.after, ' ') + "#\r\n");
        const auto lines = read_settings_file(path);
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 8u);
        std::int16_t lang = 0;
        std::string upd, date = "kept";
        read_splash_settings(lines, lang, upd, date);
        EXPECT_EQ(lang, 1);
        EXPECT_EQ(date, r.date);
    }
}

TEST(settings_file, round_trip_reads_utf8_and_windows1252)
{
    auto dir = scratch("settings_roundtrip");
    auto path = settings_file_path(dir.string());
    // The first path holds a Windows-1252 byte, and the lines end in CRLF, LF and CR; each counts
    // as a line break.
    spit(path, "C:\\Projekte\\M\xfc" "ller.plr\r\nB\nC\rD\r\nSE\r\n1\r\nx\r\n#01-Jan-21#\r\n");
    auto lines = read_settings_file(path);
    ASSERT_TRUE(lines);
    std::array<std::string, 4> recent;
    std::string pkg;
    std::int16_t lang = 0;
    read_design_settings(lines, recent, pkg, lang);
    // The Windows-1252 byte comes back as UTF-8.
    EXPECT_EQ(recent[0], "C:\\Projekte\\Müller.plr");
    EXPECT_EQ(recent[3], "D");
    EXPECT_EQ(pkg, "SE");
    EXPECT_EQ(lang, 1);
    EXPECT_EQ(settings_first_line(path), "C:\\Projekte\\Müller.plr");
    // A missing file gives an empty first line.
    EXPECT_EQ(settings_first_line((dir / "missing.ini").string()), "");

    settings_values v{recent, pkg, lang, "x", "01-Jan-21"};
    ASSERT_TRUE(write_settings_file(path, v).ok);
    // Writing back uses UTF-8 and CRLF throughout.
    EXPECT_EQ(file_bytes(path), "C:\\Projekte\\Müller.plr\r\nB\r\nC\r\nD\r\nSE\r\n1\r\nx\r\n#01-Jan-21#\r\n");
}

TEST(line_numbers, whole_line_is_the_number)
{
    EXPECT_EQ(whole_line_number(" 8085 "), 8085);
    EXPECT_EQ(whole_line_number("-1.5e2"), -150);
    EXPECT_EQ(whole_line_number(".5"), 0.5);
    // Rejected are the empty line, blanks only, a decimal comma, trailing text, an exponent with
    // no digits, two signs, a lone dot and an inner blank.
    for (const char* bad : {"", " ", "1,5", "12abc", "1e", "--1", ".", "1 2"})
        EXPECT_FALSE(whole_line_number(bad)) << bad;
    EXPECT_EQ(whole_line_int16(" 1 "), 1);
    // 2.5 gives 2, 32768 is out of range, and -32768 still fits.
    EXPECT_EQ(whole_line_int16("2.5"), 2);
    EXPECT_FALSE(whole_line_int16("32768"));
    EXPECT_EQ(whole_line_int16("-32768"), -32768);
    EXPECT_FALSE(whole_line_single("1e39"));
    // Too small a number is 0 however it is written. A text that rounds to
    // a finite value is that value, the largest one included; beyond it a
    // text is no number, however it is written.
    const std::string zeros(400, '0');
    // Values too small to hold read as 0 whether written with 400 zeros or as an exponent.
    for (const std::string& tiny : std::vector<std::string>{"0." + zeros + "1", " -0." + zeros + "1 ", "1000e-420"})
        EXPECT_EQ(whole_line_number(tiny), 0.0) << tiny.size();
    const double largest = std::numeric_limits<double>::max();
    // Texts that round to the largest double are accepted as that value; anything beyond it is no
    // number, including a 401-digit integer.
    for (const char* edge : {"1.7976931348623157e308", "1.7976931348623158e308", "+1.79769313486231580e308"})
        EXPECT_EQ(whole_line_number(edge), largest) << edge;
    EXPECT_EQ(whole_line_number("-1.7976931348623158E+308"), -largest);
    EXPECT_EQ(whole_line_number("1.79769313486231e308"), 1.79769313486231e308);
    for (const std::string& huge : std::vector<std::string>{"1.7976931348623159e308", "1.8e308", "1e400", "-1e400",
                                                            "1" + zeros, "1" + zeros + "e-10"})
        EXPECT_FALSE(whole_line_number(huge)) << huge.substr(0, 30);

    // Non-negative values get a leading blank where a minus would go, and every value gets a
    // trailing blank. A leading zero before the point is dropped, and tiny values use E notation
    // with a two-digit exponent.
    EXPECT_EQ(file_number_text(std::int16_t{1}), " 1 ");
    EXPECT_EQ(file_number_text(std::int16_t{-15}), "-15 ");
    EXPECT_EQ(file_number_text(8085.0f), " 8085 ");
    EXPECT_EQ(file_number_text(0.5f), " .5 ");
    EXPECT_EQ(file_number_text(-12.25f), "-12.25 ");
    EXPECT_EQ(file_number_text(0.0f), " 0 ");
    EXPECT_EQ(file_number_text(1e-5f), " 1E-05 ");
}

} // namespace pellucor::test
