/*
 * Tests for the screen layout file: five fixed sections, each a header, four numbers and a blank
 * line, then up to ten optional sections recognised by header in a set order. default_sections and
 * fixed_lines build the default layout and its text, section builds one six-line section, and
 * operator+ joins line vectors, so inputs read as sums of sections. Parsing returns the entries
 * applied so far and an outcome. That outcome is complete, failed, or unrecognised when a header
 * does not fit, and the tests pin down how many entries each kind of bad input still applies.
 * Writing is checked byte for byte and by a round trip.
 */
#include "shell/layout_file.h"

#include "files_test_util.h"

#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// Pairs each of the first layout_fixed window enumerators with its default box, in enumerator
// order, which is the order the fixed sections are written and read by position.
std::vector<layout_section> default_sections()
{
    auto d = default_fixed_layout();
    std::vector<layout_section> s;
    for (int k = 0; k < layout_fixed; ++k)
        s.push_back({static_cast<layout_window>(k), d[k]});
    return s;
}

// Six lines: header, then height, width, top and left, then an empty separator, as in the written
// file.
std::vector<std::string> section(const char* header, const char* h, const char* w, const char* t, const char* l)
{
    return {header, h, w, t, l, ""};
}

std::vector<std::string> fixed_lines()
{
    return layout_lines(default_sections());
}

// Takes the left side by value and appends, so a + b + c builds one new vector per step; used only
// to build inputs.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

// Five sections of six lines make thirty lines; each number is written with a blank on each side,
// and every line, the last blank one included, ends in CR LF.
TEST(layout_file, default_layout_is_thirty_lines_byte_exact)
{
    auto dir = scratch("layout_default");
    auto path = layout_file_path(dir.string());
    ASSERT_TRUE(write_layout_file(path, default_sections()).ok);
    const std::string expect = crlf({
        "Design", " 8085 ", " 5430 ", " 0 ", " 0 ", "",
        "Port Design", " 2895 ", " 10200 ", " 8100 ", " 0 ", "",
        "View", " 7185 ", " 6375 ", " 0 ", " 8995 ", "",
        "Performance", " 8085 ", " 3525 ", " 0 ", " 5450 ", "",
        "Charts", " 2355 ", " 4395 ", " 8100 ", " 10220 ", ""});
    EXPECT_EQ(file_bytes(path), expect);
    EXPECT_EQ(fixed_lines().size(), 30u);
}

TEST(layout_file, fixed_sections_by_position_then_maximise)
{
    auto lines = fixed_lines();
    // Index 7 is the height of the second section, index 6 being its header, so a negative
    // fraction is read as a height.
    lines[0] = "Something else"; // headers of fixed sections are not compared
    lines[7] = "-120.5";
    auto r = parse_layout_lines(lines);
    EXPECT_EQ(r.outcome, layout_outcome::complete);
    ASSERT_EQ(r.entries.size(), 5u);
    EXPECT_EQ(r.entries[0].window, layout_window::design);
    EXPECT_EQ(r.entries[0].box.height, 8085);
    EXPECT_EQ(r.entries[1].box.height, -120.5f);
    EXPECT_EQ(r.entries[4].box.left, 10220);
}

TEST(layout_file, optional_sections_in_order)
{
    // Flow Chart values go into the 16-bit chart array, so 300.5 arrives as 300 with the fraction
    // dropped.
    auto lines = fixed_lines() + section("Gerotor Explanation", " 3000 ", " 4000 ", " 10 ", " 20 ") +
                 section("Main Screen", " 6000 ", " 9000 ", " 100 ", " 200 ") +
                 section("Flow Chart", " 6630 ", " 8790 ", " 0 ", " 300.5 ") +
                 section("Ripple Chart", " 5000 ", " 7000 ", " 400 ", " 500 ");
    auto r = parse_layout_lines(lines);
    EXPECT_EQ(r.outcome, layout_outcome::complete);
    ASSERT_EQ(r.entries.size(), 9u);
    EXPECT_EQ(r.entries[5].window, layout_window::gerotor_explanation);
    EXPECT_EQ(r.entries[5].box.width, 4000);
    EXPECT_EQ(r.entries[6].window, layout_window::main_screen);
    EXPECT_EQ(r.entries[7].window, layout_window::flow_chart);
    EXPECT_EQ(r.entries[7].chart, (std::array<std::int16_t, 4>{6630, 8790, 0, 300}));
    EXPECT_EQ(r.entries[8].window, layout_window::ripple_chart);
    EXPECT_EQ(chart_index(r.entries[8].window), 3);

    // All ten optional sections.
    std::vector<std::string> all = fixed_lines();
    // Headers come from layout_header for each optional enumerator in order, so this input follows
    // the parser's own order: 5 fixed plus 10 optional gives 15 entries.
    for (int k = layout_fixed; k < layout_sections; ++k)
        all = all + section(layout_header(static_cast<layout_window>(k)), " 1 ", " 2 ", " 3 ", " 4 ");
    r = parse_layout_lines(all);
    EXPECT_EQ(r.outcome, layout_outcome::complete);
    EXPECT_EQ(r.entries.size(), 15u);
    EXPECT_EQ(r.entries.back().window, layout_window::overall_effic_chart);
}

TEST(layout_file, failures_fall_back_to_default)
{
    // applied is the number of entries kept before the failure. Index 14 is the width of the third
    // section, so two sections are kept; index 1 is the Design height, so none are; 32768 does not
    // fit 16 bits, so only the five fixed are; the VE Chart cut after one value keeps six.
    struct { const char* name; std::vector<std::string> lines; std::size_t applied; } cases[] = {
        {"empty file", {}, 0},
        {"cut in design section", {"Design", " 8085 ", " 5430 "}, 0},
        {"value not a number", [] { auto l = fixed_lines(); l[14] = "abc"; return l; }(), 2},
        {"empty value", [] { auto l = fixed_lines(); l[1] = ""; return l; }(), 0},
        {"chart above 16 bits", fixed_lines() + section("Flow Chart", " 32768 ", " 1 ", " 1 ", " 1 "), 5},
        {"cut optional section",
         fixed_lines() + section("Port Explanation", " 1 ", " 2 ", " 3 ", " 4 ") +
             std::vector<std::string>{"VE Chart", " 1 "},
         6},
    };
    for (const auto& c : cases) {
        auto r = parse_layout_lines(c.lines);
        EXPECT_EQ(r.outcome, layout_outcome::failed) << c.name;
        EXPECT_EQ(r.entries.size(), c.applied) << c.name;
    }
    // A file that does not exist fails like an empty one.
    EXPECT_EQ(read_layout_file((scratch("layout_missing") / "screen.ini").string()).outcome,
              layout_outcome::failed);
}

// Unlike a failure, an unrecognised section stops the parse but keeps every entry applied before
// it.
TEST(layout_file, unrecognised_lines_stop_without_maximising)
{
    // Out of order: the chart section comes before the main screen.
    auto r = parse_layout_lines(fixed_lines() + section("Flow Chart", " 1 ", " 2 ", " 3 ", " 4 ") +
                                section("Main Screen", " 1 ", " 2 ", " 3 ", " 4 "));
    // Flow Chart is accepted as entry six, but Main Screen may not follow it, so parsing stops
    // there.
    EXPECT_EQ(r.outcome, layout_outcome::unrecognised);
    EXPECT_EQ(r.entries.size(), 6u);

    // An unknown header right after the fixed sections leaves only those five.
    r = parse_layout_lines(fixed_lines() + section("Bogus", " 1 ", " 2 ", " 3 ", " 4 "));
    EXPECT_EQ(r.outcome, layout_outcome::unrecognised);
    EXPECT_EQ(r.entries.size(), 5u);

    // Lines after the last section.
    std::vector<std::string> tail = fixed_lines() + section("Overall Effic Chart", " 1 ", " 2 ", " 3 ", " 4 ");
    tail.push_back("extra");
    // Overall Effic Chart is the last optional section, so any line after it is unrecognised.
    EXPECT_EQ(parse_layout_lines(tail).outcome, layout_outcome::unrecognised);

    // A lone unrecognised last line ends the file: the frame is maximised.
    auto lone = fixed_lines();
    lone.push_back("Bogus");
    EXPECT_EQ(parse_layout_lines(lone).outcome, layout_outcome::complete);
}

TEST(layout_file, reads_what_it_writes)
{
    auto dir = scratch("layout_roundtrip");
    auto path = layout_file_path(dir.string());
    auto sections = default_sections();
    // The port explanation box keeps a fractional height and a negative top through the round
    // trip; the stress chart values fit 16 bits and come back exact in chart.
    sections.push_back({layout_window::port_explanation, {1234.5f, 2000, -15, 30}});
    sections.push_back({layout_window::stress_chart, {6630, 8790, 900, 900}});
    ASSERT_TRUE(write_layout_file(path, sections).ok);
    auto r = read_layout_file(path);
    EXPECT_EQ(r.outcome, layout_outcome::complete);
    ASSERT_EQ(r.entries.size(), 7u);
    EXPECT_EQ(r.entries[5].box.height, 1234.5f);
    EXPECT_EQ(r.entries[5].box.top, -15);
    EXPECT_EQ(r.entries[6].chart, (std::array<std::int16_t, 4>{6630, 8790, 900, 900}));
}

} // namespace pellucor::test
