/*
 * Tests the inner rotor's three CNC files: the XY profile, the cutter path offset from it, and the
 * lathe file in radius and angle. Each test first runs calculate_worked_design so
 * ctx.rotor_profiles holds the 3600-point inner profile and trochoid. The line builders are
 * checked directly against cnc_xy_line and cnc_lathe_line, while read_back_by_python drives
 * run_cnc_writers with scripted save paths and parses the written files. The last test swaps in a
 * calculated record in inches to show the tool path takes its lobe radius from that record, not
 * from the typed boxes.
 */
#include "cnc_fixture.h"

#include "cnc/cnc_outputs.h"
#include "cnc/inner_rotor_files.h"
#include "core/line_file.h"
#include "core/number_text.h"

#include <cmath>

namespace pellucor::test {

namespace {
// Nearest distance from p to the closed polyline through points 0 to 3599.
double distance_to_profile(double px, double py, const std::vector<double>& x, const std::vector<double>& y)
{
    // Starting at HUGE_VAL lets the first segment's distance always replace it.
    double best = HUGE_VAL;
    for (int i = 0; i < 3600; ++i) {
        // j wraps to 0 after 3599, so the segment back to the first point closes the polyline; x
        // and y must hold at least 3600 points.
        const int j = (i + 1) % 3600;
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        const double len2 = dx * dx + dy * dy;
        // t projects p onto the segment as a fraction of its length; a zero-length segment from
        // repeated points takes t = 0, which avoids dividing by zero and measures to the point
        // itself.
        double t = len2 > 0 ? ((px - x[i]) * dx + (py - y[i]) * dy) / len2 : 0;
        // Clamping to 0..1 keeps the nearest point on the segment rather than on its extended
        // line.
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const double ex = x[i] + t * dx - px, ey = y[i] + t * dy - py;
        best = std::min(best, std::sqrt(ex * ex + ey * ey));
    }
    return best;
}
} // namespace

TEST(inner_xy_file, layout_of_the_worked_design)
{
    context ctx;
    calculate_worked_design(ctx);
    const auto& p = ctx.rotor_profiles;
    const std::vector<std::string> lines = inner_xy_lines(p, four_decimals(), false);
    // 3606 lines are 5 header lines, the 3600 points, and a closing repeat of the first point.
    ASSERT_EQ(lines.size(), 3606u);
    EXPECT_EQ(lines[0], "//This file contains the profile coordinates for the inner//");
    EXPECT_EQ(lines[1], "//rotor of project: Worked.//");
    EXPECT_EQ(lines[4], "//The coordinates in this file are in MM.//");
    EXPECT_EQ(lines[5], cnc_xy_line(p.inner_x[0], p.inner_y[0], four_decimals()));
    EXPECT_EQ(lines[5], "X14.9500Y0.0259");
    EXPECT_EQ(lines[1805], cnc_xy_line(p.inner_x[1800], p.inner_y[1800], four_decimals()));
    EXPECT_EQ(lines.back(), lines[5]);

    // Clockwise: every nonzero Y changes sign, a zero stays without a minus.
    const std::vector<std::string> mirrored = inner_xy_lines(p, four_decimals(), true);
    ASSERT_EQ(mirrored.size(), 3606u);
    EXPECT_EQ(mirrored[5], "X14.9500Y-0.0259");
    EXPECT_EQ(mirrored[6], cnc_xy_line(p.inner_x[1], -p.inner_y[1], four_decimals()));
    EXPECT_EQ(mirrored.back(), mirrored[5]);

    // A zero Y must print as Y0.0000 when mirrored, never -0.0000, and -2 must become 2.0000.
    rotor_profiles_record level = p;
    level.inner_y[0] = 0;
    level.inner_y[1] = -2;
    const std::vector<std::string> flipped = inner_xy_lines(level, four_decimals(), true);
    EXPECT_EQ(flipped[5], "X14.9500Y0.0000");
    EXPECT_EQ(flipped[6].substr(flipped[6].find('Y')), "Y2.0000");
    EXPECT_EQ(flipped.back(), "X14.9500Y0.0000");

    // German: the header only.
    const std::vector<std::string> german = inner_xy_lines(p, four_decimals(2), false);
    EXPECT_EQ(german[0], "//Diese Datei enthält die Profilkoordinaten für den inneren//");
    // Past the header the coordinate lines match the English file byte for byte, so the language
    // argument changes only the comments.
    EXPECT_EQ(std::vector<std::string>(german.begin() + 5, german.end()),
              std::vector<std::string>(lines.begin() + 5, lines.end()));
}

TEST(inner_tool_file, path_lies_at_the_tool_radius_from_the_profile)
{
    context ctx;
    calculate_worked_design(ctx);
    const auto& p = ctx.rotor_profiles;
    const double rt = 1.5;
    // The inner profile lies half the tip clearance plus the lobe radius outside the trochoid, so
    // subtracting the cutter radius rt should put the path rt from the profile.
    const double offset = ctx.rotor_design.half_tip_clearance + ctx.rotor_design.outer_lobe_radius - rt;
    const xy_points path = inner_tool_path(p, offset);
    ASSERT_EQ(path.x.size(), 3600u);
    double worst = 0;
    // Every 7th point gives 515 samples, each searched against all 3600 segments.
    for (int s = 0; s < 3600; s += 7)
        worst = std::max(worst, std::fabs(distance_to_profile(path.x[s], path.y[s], p.inner_x, p.inner_y) - rt));
    // The forward chord's normal is half a step off the profile's own: about
    // 0.00011 mm here, well within a resolution of 0.001.
    EXPECT_LT(worst, 0.0002) << worst;

    // A tool as large as the whole offset leaves the trochoid itself.
    const xy_points on_trochoid = inner_tool_path(p, 0);
    // With offset 0 the path equals the trochoid exactly, not just within a tolerance.
    EXPECT_EQ(on_trochoid.x[100], p.trochoid_x[100]);
    EXPECT_EQ(on_trochoid.y[100], p.trochoid_y[100]);

    cnc_file_settings s = four_decimals();
    s.tool_diameter = 3;
    const std::vector<std::string> lines = inner_tool_lines(path, s, false);
    // 3607 lines: one more header line than the XY file, giving the cutter radius, half of
    // tool_diameter 3.
    ASSERT_EQ(lines.size(), 3607u);
    EXPECT_EQ(lines[0], "//This file contains the offset profile coordinates for the inner//");
    EXPECT_EQ(lines[2], "//The coordinates are for a cutter radius of 1.5.//");
    EXPECT_EQ(lines[6], cnc_xy_line(path.x[0], path.y[0], s));
    EXPECT_EQ(lines.back(), lines[6]);
}

TEST(inner_tool_file, chords_parallel_to_an_axis)
{
    rotor_profiles_record p;
    // A square about the origin, corners first: level and upright chords.
    const double cx[] = {10, -10, -10, 10}, cy[] = {10, 10, -10, -10};
    // Each side takes 900 steps; s / 900 picks the side and k / 900 the fraction from its corner
    // toward the next one.
    for (int s = 0; s < 3600; ++s) {
        const int side = s / 900, k = s % 900;
        const int n = (side + 1) % 4;
        p.trochoid_x[s] = cx[side] + (cx[n] - cx[side]) * k / 900.0;
        p.trochoid_y[s] = cy[side] + (cy[n] - cy[side]) * k / 900.0;
    }
    // The corners run counterclockwise, and an offset of 2 moves each side 2 inward: the top from
    // y 10 to 8, the left from x -10 to -8.
    const xy_points path = inner_tool_path(p, 2);
    // The top side (level chords) moves down, the left side (upright) right.
    EXPECT_NEAR(path.y[450], 8, 1e-9);
    // Point 450 is the middle of the top side, where a level chord's normal shifts only Y.
    EXPECT_NEAR(path.x[450], p.trochoid_x[450], 1e-6);
    EXPECT_NEAR(path.x[1350], -8, 1e-9);
}

TEST(lathe_polar, axes_and_quadrants)
{
    // The diagonal expectations sit 7e-7 degrees from exact multiples of 45, and the 5e-8
    // tolerance pins the function to those values; the origin gives angle 0.
    struct {
        double x, y, angle;
    } cases[] = {
        {10, 0, 0}, {-10, 0, 180}, {0, 10, 90}, {0, -10, 270}, {0, 0, 0},
        {1, -1, 315.0000007}, {-1, -1, 224.9999993}, {-1, 1, 135.0000007},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(lathe_polar_of(c.x, c.y).angle, c.angle, 5e-8) << c.x << ", " << c.y;
    cnc_file_settings s = four_decimals();
    s.machine_res_decimals = 2;
    // (1, -1) gives radius 1.414... and 315 degrees, printed with two decimals.
    EXPECT_EQ(cnc_lathe_line(1, -1, s), "G01X1.41C315.00");
    EXPECT_EQ(cnc_lathe_line(3, 4, s), "G01X5.00C53.13");
    s.machine_res_decimals = 3;
    s.length_units = 2;
    // length_units 2 divides the radius by 25.4 (25.4 mm becomes X1.000) and leaves the angle in
    // degrees.
    EXPECT_EQ(cnc_lathe_line(25.4, 0, s), "G01X1.000C0.000");
    // Just below the +X axis: an angle just under 360.
    s.machine_res_decimals = 4;
    s.length_units = 1;
    // A Y of -1e-9 gives an angle a hair under 360, which rounds up to 360.0000 instead of
    // wrapping to 0.
    EXPECT_EQ(cnc_lathe_line(10, -1e-9, s), "G01X10.0000C360.0000");
}

TEST(inner_lathe_file, layout_of_the_worked_design)
{
    context ctx;
    calculate_worked_design(ctx);
    const auto& p = ctx.rotor_profiles;
    const std::vector<std::string> lines = inner_lathe_lines(p, four_decimals());
    // The lathe file adds a LATHE header line, giving 6 header lines, 3600 points and the closing
    // repeat.
    ASSERT_EQ(lines.size(), 3607u);
    EXPECT_EQ(lines[2], "//This file is for use on a LATHE.//");
    EXPECT_EQ(lines[6], cnc_lathe_line(p.inner_x[0], p.inner_y[0], four_decimals()));
    EXPECT_EQ(lines[6].rfind("G01X", 0), 0u);
    EXPECT_EQ(lines.back(), lines[6]);
    const std::vector<std::string> german = inner_lathe_lines(p, four_decimals(2));
    EXPECT_EQ(german[2], "//Diese Datei ist für Gebrauch auf einer DREHMASCHINE.//");
}

// The three files written through their writers and read back by python3.
TEST(inner_rotor_files, read_back_by_python)
{
    const auto dir = test_folder("cnc");
    context ctx;
    cnc_neighbours n;
    n.design = calculate_worked_design(ctx);
    ctx.app_state.project_name = "Worked";
    ctx.app_state.ui_language = 2;
    ctx.cnc_settings.machine_res_decimals = 4;
    ctx.cnc_settings.tool_diameter = 3;
    cnc_boxes b;
    for (cnc_file_kind k : {cnc_file_kind::inner_xy, cnc_file_kind::inner_tool, cnc_file_kind::inner_lathe})
        b.ticked[static_cast<int>(k)] = true;
    scripted_dialogs dlg;
    const auto xy = dir / "inner_xy.cnc", tool = dir / "inner_tool.cnc", lathe = dir / "inner_lathe.cnc";
    dlg.save_paths = {xy.string(), tool.string(), lathe.string()};
    // The writers consume the save paths in the order xy, tool, lathe.
    const cnc_writers_outcome out = run_cnc_writers(ctx, b, n, dlg);
    ASSERT_EQ(out.runs.size(), 3u);
    EXPECT_FALSE(out.any_failed);
    // After the three runs, the last inner path is the lathe file's.
    EXPECT_EQ(ctx.app_state.last_inner_path, lathe.string());
    EXPECT_EQ(ctx.app_state.last_inner_tool_path, tool.string());
    // The second save request is the tool file's, titled in German because ui_language is 2.
    EXPECT_EQ(dlg.save_requests[1].title, "Pellucor V2021 - Sparen Sie Inneres Rotorprofil - Mit Werkzeugausgleich");

    // Single bytes of Windows-1252 for the umlauts.
    EXPECT_NE(file_bytes(xy).find("enth\xE4lt die Profilkoordinaten f\xFCr den inneren"), std::string::npos);

    const auto& p = ctx.rotor_profiles;
    const python_reading rx = read_with_python(xy);
    ASSERT_TRUE(rx.ran);
    EXPECT_TRUE(rx.crlf_only);
    EXPECT_EQ(rx.lines, 3606);
    ASSERT_EQ(rx.comments.size(), 5u);
    EXPECT_EQ(rx.comments[0], "//Diese Datei enthält die Profilkoordinaten für den inneren//");
    EXPECT_TRUE(rx.unparsed.empty());
    // 3601 points include the closing repeat; s % 3600 maps that last one to point 0.
    ASSERT_EQ(rx.points.size(), 3601u);
    for (int s = 0; s <= 3600; ++s) {
        // 0.00005 is half a unit of the fourth decimal, the most that rounding can move a
        // coordinate.
        EXPECT_NEAR(rx.points[s].first, p.inner_x[s % 3600], 0.00005);
        EXPECT_NEAR(rx.points[s].second, p.inner_y[s % 3600], 0.00005);
    }

    // The cutter's path: 1.5 mm from the profile, to the resolution.
    const python_reading rt = read_with_python(tool);
    ASSERT_TRUE(rt.ran);
    EXPECT_TRUE(rt.crlf_only);
    EXPECT_EQ(rt.lines, 3607);
    ASSERT_EQ(rt.comments.size(), 6u);
    EXPECT_EQ(rt.comments[2], "//Die Koordinaten sind für einen Schneiderradius von 1.5.//");
    ASSERT_EQ(rt.points.size(), 3601u);
    EXPECT_EQ(rt.points.front(), rt.points.back());
    double worst = 0;
    for (int s = 0; s < 3600; s += 11)
        worst = std::max(worst, std::fabs(distance_to_profile(rt.points[s].first, rt.points[s].second, p.inner_x,
                                                              p.inner_y) - 1.5));
    // Plus the rounding to four decimals.
    EXPECT_LT(worst, 0.0003) << worst;

    const python_reading rl = read_with_python(lathe);
    ASSERT_TRUE(rl.ran);
    EXPECT_TRUE(rl.crlf_only);
    EXPECT_EQ(rl.lines, 3607);
    ASSERT_EQ(rl.points.size(), 3601u);
    for (int s = 0; s < 3600; s += 13) {
        const double x = p.inner_x[s], y = p.inner_y[s];
        // Each lathe point is the profile point's distance from the origin, then its angle folded
        // into 0 to 360.
        EXPECT_NEAR(rl.points[s].first, std::hypot(x, y), 0.00005);
        double deg = std::atan2(y, x) * 180 / 3.14159265358979;
        if (deg < 0)
            deg += 360;
        // The angle tolerance is looser because the expected angle uses a truncated pi.
        EXPECT_NEAR(rl.points[s].second, deg, 0.0002) << s;
    }
}

} // namespace pellucor::test

namespace pellucor::test {

// The path is offset by the calculated rotor's lobe radius: a radius typed
// since would offset the calculated trochoid by another.
TEST(inner_tool_file, inches_take_the_calculated_lobe_radius)
{
    const auto dir = test_folder("cnc");
    context ctx;
    cnc_neighbours n;
    n.design = calculate_worked_design(ctx);
    // As a calculation in inches stores a lobe radius box of 0.5.
    auto inch = std::make_shared<calculated_design_record>(*ctx.calculated);
    inch->design.outer_lobe_radius = 0.5 * 25.4;
    ctx.calculated = std::move(inch);
    ctx.app_state.length_units = 2;
    ctx.cnc_settings.machine_res_decimals = 5;
    // A 0.25 inch tool is a 0.125 inch cutter radius, which is 3.175 mm.
    ctx.cnc_settings.tool_diameter = 0.25;
    n.design.radouter = "0.9"; // typed since: not read
    cnc_boxes b;
    b.ticked[static_cast<int>(cnc_file_kind::inner_tool)] = true;
    scripted_dialogs dlg;
    dlg.save_paths = {(dir / "tool.cnc").string()};
    run_cnc_writers(ctx, b, n, dlg);
    // Writing the file leaves the live lobe radius at 6.
    EXPECT_EQ(ctx.rotor_design.outer_lobe_radius, 6);
    auto lines = read_line_file((dir / "tool.cnc").string());
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3607u);
    EXPECT_EQ((*lines)[2], "//The coordinates are for a cutter radius of 0.125.//");
    EXPECT_EQ((*lines)[5], "//The coordinates in this file are in INCHES.//");
    // 12.7 - 3.175 rebuilds the offset from the calculated lobe radius; the typed 0.9 and the live
    // 6 play no part.
    const xy_points path = inner_tool_path(ctx.rotor_profiles, ctx.rotor_design.half_tip_clearance + 12.7 - 3.175);
    cnc_file_settings s = cnc_file_settings_of(ctx);
    EXPECT_EQ((*lines)[6], cnc_xy_line(path.x[0], path.y[0], s));
    // In inches each coordinate is the millimetre value divided by 25.4, formatted with the file's
    // settings.
    EXPECT_EQ((*lines)[6], "X" + format_cnc_coord(path.x[0] / 25.4, cnc_quantity::angle, s) + "Y" +
                               format_cnc_coord(path.y[0] / 25.4, cnc_quantity::angle, s));
}

} // namespace pellucor::test
