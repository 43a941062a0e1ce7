/*
 * Tests compose_report, which turns a report_inputs record into report_line entries made of text
 * items placed at columns. It also tests take_grid_results, which fills the speed caption in
 * report_inputs from the context's performance limits. flat renders each line as "column:text"
 * items joined by "|", so has can match a whole line at once. sample supplies a minimal English
 * input that each test then varies.
 */
#include "shell/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace pellucor::test {

namespace {
// Each line as "col:text|col:text".
std::vector<std::string> flat(const std::vector<report_line>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::string s;
        for (const auto& i : l.items)
            s += (s.empty() ? "" : "|") + std::to_string(i.column) + ":" + i.text;
        out.push_back(s);
    }
    return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    for (const auto& l : lines)
        if (l == line)
            return true;
    return false;
}

report_inputs sample()
{
    report_inputs in;
    in.ui_language = 1;
    in.project_name = "pump";
    in.numlobes = "7";
    in.capacity = "5.2";
    in.unittype = "CC/Rev";
    // Only performance slot 11 is filled; the report adds " - LOWER" to its label in English and "
    // - UNTER" in German.
    in.perf_labels[11] = "Pressure Range (psi)";
    in.perf_values[11] = "10";
    return in;
}
} // namespace

TEST(report, heading_blocks_and_columns)
{
    auto lines = flat(compose_report(sample()));
    // The title line comes first at font size 20, the third line is blank, and the last line uses
    // size 12.
    EXPECT_EQ(lines.at(0), "5:Pellucor V2021");
    EXPECT_EQ(lines.at(2), "");
    EXPECT_TRUE(has(lines, "5:Gerotor Design Parameters"));
    EXPECT_TRUE(has(lines, "5:No. of lobes on Outer rotor|40:7"));
    EXPECT_TRUE(has(lines, "5:Calculated capacity|40:5.2|50:CC/Rev"));
    EXPECT_TRUE(has(lines, "5:Drawing Units |40:Millimeters"));
    EXPECT_TRUE(has(lines, "5:Pressure Range (psi) - LOWER|40:10"));
    EXPECT_TRUE(has(lines, "5:Metering Groove: |40:NO"));
    // The groove width line appears only when metering_groove is set, as the porting test below
    // shows.
    EXPECT_FALSE(has(lines, "5:Metering Groove Width|40:"));
    EXPECT_TRUE(has(lines, "5:Porting Type - INNER: |40:Single Sided"));
    EXPECT_EQ(compose_report(sample()).at(0).font_size, 20);
    EXPECT_EQ(compose_report(sample()).back().font_size, 12);
}

TEST(report, results_follow_the_length_unit)
{
    // Unit 1 prints metric captions; unit 2 converts, so 987.654 W prints as 1.3 hp and 1000 MPa
    // as 145 ksi.
    struct { int units; const char* power; const char* stress; } cases[] = {
        {1, "5:Max Power Required (W)|40: 987.65", "5:Max Contact Stress (MPa)|40: 1000"},
        {2, "5:Max Power Required (hp)|40: 1.3", "5:Max Contact Stress (ksi)|40: 145"},
    };
    for (const auto& c : cases) {
        report_inputs in = sample();
        in.length_units = c.units;
        in.drive_power_max = 987.654;
        in.hertz_stress_max = 1000;
        in.vol_effic_max = 0.9567;
        auto lines = flat(compose_report(in));
        EXPECT_TRUE(has(lines, c.power)) << c.units;
        EXPECT_TRUE(has(lines, c.stress)) << c.units;
        // An efficiency of 0.9567 prints as the whole percentage 95, and the minimum left at its
        // default prints 0.
        EXPECT_TRUE(has(lines, "5:Max Volumetric Efficiency|40: 95"));
        EXPECT_TRUE(has(lines, "5:Min Volumetric Efficiency|40: 0"));
    }
}

TEST(report, porting_words_groove_and_german)
{
    report_inputs in = sample();
    // shadow_ports changes the inner porting words and outlet_double_sided the outer ones.
    in.shadow_ports = true;
    in.outlet_double_sided = true;
    in.metering_groove = true;
    in.groove_width = "3";
    auto lines = flat(compose_report(in));
    EXPECT_TRUE(has(lines, "5:Porting Type - INNER: |40:With Shadow Port"));
    EXPECT_TRUE(has(lines, "5:Porting Type - OUTER: |40:Double Sided"));
    EXPECT_TRUE(has(lines, "5:Metering Groove Width|40:3"));

    in.ui_language = 2;
    in.port_labels[0] = "Innerer Anfangwinkel";
    // A label given in English still gets the German prefix, and a value left unset gives an empty
    // value column.
    in.port_labels[4] = "Inner Radius";
    in.port_values[0] = "10";
    lines = flat(compose_report(in));
    EXPECT_TRUE(has(lines, "5:Gerotor Entwurf Parameter"));
    EXPECT_TRUE(has(lines, "5:EINLASS HAFEN - Innerer Anfangwinkel|40:10"));
    EXPECT_TRUE(has(lines, "5:EINLASS HAFEN - Inner Radius|40:"));
    EXPECT_TRUE(has(lines, "5:Messenrille: |40:YA"));
    EXPECT_TRUE(has(lines, "5:Portierentyp - ÄUSSER: |40:Verdoppeln Sie Hat Unterstützt"));
    EXPECT_TRUE(has(lines, "5:Pressure Range (psi) - UNTER|40:10"));

    // No language chosen yet: the English block, not an empty report.
    in.ui_language = 0;
    EXPECT_TRUE(has(flat(compose_report(in)), "5:Gerotor Design Parameters"));
}

// The speed caption from the limits kept with the grid: two equal limits
// give either as the speed beside the limit line as loaded; limits without
// a real value an empty speed.
TEST(report, grid_speed_from_its_limits)
{
    // The lower limit, truncated to whole RPM, is the speed (1234.9 gives 1234 and 2000.5 gives
    // 2000), and the caption names that limit. Equal limits give the bare caption, and missing
    // limits give an empty speed.
    struct {
        std::optional<double> tip, port;
        int language;
        const char* speed;
        const char* limit;
    } cases[] = {
        {1234.9, 2000, 1, "1234 RPM", "This speed is limited by: Rotor Tip Velocity"},
        {3000, 2000.5, 2, "2000 RPM", "Tempolimit: Flüssige Geschwindigkeit"},
        {1500, 1500, 1, "1500 RPM", "This speed is limited by:"},
        {1500, 1500, 2, "1500 RPM", "Diese Geschwindigkeit wird von begrenzt: "},
        {std::nullopt, std::nullopt, 1, "", "This speed is limited by:"},
    };
    for (const auto& c : cases) {
        context ctx;
        ctx.perf_results.tip_speed_limit = c.tip;
        ctx.perf_results.port_speed_limit = c.port;
        report_inputs in = sample();
        in.ui_language = c.language;
        take_grid_results(in, ctx);
        EXPECT_EQ(in.max_speed, c.speed);
        EXPECT_EQ(in.limit_label, c.limit);
    }
}

// The line saying why the results are left out comes before them, one
// line that the printer breaks to the page.
TEST(report, the_line_saying_why_before_the_results)
{
    report_inputs in = sample();
    in.results_left_out = "Performance results left out: why.";
    const std::vector<report_line> lines = compose_report(in);
    // The explanation line is the only one marked wrapped; it holds a single item at column 5.
    const auto at = std::find_if(lines.begin(), lines.end(), [](const report_line& l) { return l.wrapped; });
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at->items.size(), 1u);
    EXPECT_EQ(at->items[0].column, 5);
    EXPECT_EQ(at->items[0].text, in.results_left_out);
    // The explanation line must come directly before the first results line.
    EXPECT_EQ((at + 1)->items.at(0).text, "Max tool diameter to cut inner rotor");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const report_line& l) { return l.wrapped; }), 1);

    in.results_left_out.clear();
    const std::vector<report_line> none = compose_report(in);
    // Clearing results_left_out removes exactly that one line and leaves no wrapped line.
    EXPECT_EQ(none.size(), lines.size() - 1);
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const report_line& l) { return l.wrapped; }));
}

} // namespace pellucor::test
