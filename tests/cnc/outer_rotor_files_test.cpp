/*
 * Tests the outer rotor's XY profile, G-code and cutter-offset files, each written through the
 * same dispatch the dialog's OK uses. settings makes a calculated context with a resolution, a
 * unit and a language. boxes_for turns one of two worked rotors into design boxes in millimetres
 * or inches, and write_one holds those boxes as calculated and writes one file kind to a path.
 * xy_of, parse_gcode and distance_to read the text back and rebuild its geometry, so the tests
 * check radii, arc centres and tool offsets independently of the writers. The last test runs the
 * G-code file through the rs274 interpreter when it is present and lays its arcs over the XY
 * contour.
 */
#include "cnc_fixture.h"
#include "live_records.h"
#include "rs274_reading.h"
#include "../support/calculated_boxes.h"

#include "cnc/cnc_outputs.h"
#include "cnc/cnc_texts.h"
#include "cnc/outer_rotor_files.h"
#include "core/line_file.h"
#include "core/constants.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace pellucor::test {

namespace {
// A worked rotor in millimetres. The fields are the lobe count, eccentricity, outer lobe radius,
// inner root radius, outer fillet radius and outer root radius, in the order boxes_for reads them.
struct worked_rotor {
    int lobes;
    double ecc, lobe, inner_root, fillet, root;
};
// The two worked designs of the outer rotor's files.
constexpr worked_rotor seven{7, 3, 8, 20, 1, 30};
// five has 1 mm fillets and a 23.5 root, so its fillet centres sit on a circle of 22.5. The G-code
// test finds its lobe arcs centred on a circle of 27.5.
constexpr worked_rotor five{5, 2.5, 9, 16, 1, 23.5};

// The design window's boxes for the rotor, in millimetres or inches.
design_boxes boxes_for(const worked_rotor& w, int units = 1)
{
    rotor_design_record d;
    // When units is 2, k converts every length, the fixed ones too, from millimetres to inches;
    // for example the 10 mm thickness becomes 10 / 25.4 ≈ 0.3937.
    const double k = units == 2 ? 1 / 25.4 : 1;
    d.num_lobes = w.lobes;
    d.eccentricity = w.ecc * k;
    d.outer_lobe_radius = w.lobe * k;
    d.inner_root_radius = w.inner_root * k;
    d.outer_fillet_radius = w.fillet * k;
    d.rotor_thickness = 10 * k;
    d.half_tip_clearance = 0.05 * k;
    d.shaft_diameter = 10 * k;
    d.max_outer_diameter = 80 * k;
    d.axial_clearance = 0.02 * k;
    // The outer root radius has no field in the record, so it goes in as box text beside it.
    return boxes_of(d, box_number_text(w.root * k));
}

using written = dispatched_file;

// One outer-rotor file written through the dispatch, as OK runs it, with
// the boxes (in the context's unit) held as those the calculation left.
written write_one(context& ctx, cnc_file_kind kind, design_boxes boxes, const std::filesystem::path& path)
{
    // The boxes take the context's unit before they are held as the calculation's, since the file
    // rebuilds its rotor from them.
    boxes.inches = ctx.app_state.length_units == 2;
    calculated_with_boxes(ctx, boxes);
    cnc_neighbours n;
    n.design = boxes;
    // write_dispatched returns the file's lines together with the scripted dialog and the dispatch
    // outcome, which the tests read as lines, dlg and outcome.
    return write_dispatched(ctx, kind, n, path);
}

// The worked design calculated, so that the files have a design to be made
// from; they rebuild the rotor from the boxes write_one holds as its.
context settings(int decimals, int units = 1, int language = 1)
{
    context ctx;
    // The context is calculated once so that a design exists. write_one then replaces the boxes
    // the files rebuild from.
    calculate_worked_design(ctx);
    // machine_res_decimals sets the number of decimals of every coordinate; for example 4 gives
    // X0.0000Y0.0000.
    ctx.cnc_settings.machine_res_decimals = static_cast<std::int16_t>(decimals);
    ctx.app_state.length_units = units;
    ctx.app_state.ui_language = language;
    // The project name appears in the second header line, as in rotor of project: Worked.
    ctx.app_state.project_name = "Worked";
    return ctx;
}

std::pair<double, double> xy_of(const std::string& line)
{
    // Accepts an optional G01 to G03 and an optional R word, so both XY and G-code lines parse.
    // Any other form returns a NaN pair, which the callers assert against.
    static const std::regex pat(R"(^(?:G0[123])?X(-?\d+\.\d+)Y(-?\d+\.\d+)(?:R(-?\d+\.\d+))?$)");
    std::smatch m;
    if (!std::regex_match(line, m, pat))
        return {NAN, NAN};
    return {std::stod(m[1]), std::stod(m[2])};
}

// One arc move of a G-code file: its centre worked out from the end points
// and the radius word (the shorter arc, as the R word means).
struct gcode_arc {
    // Start point, end point, radius, and the centre worked out from them.
    double sx, sy, ex, ey, r, cx, cy;
    // True for G02.
    bool clockwise;
};

// The moves of a G-code file after its header; `ok` is false where a line
// has another form or an arc's chord is longer than its diameter.
struct gcode_moves {
    std::vector<gcode_arc> arcs;
    std::vector<std::string> others;
    // Turns false once any line fails to parse or any arc is impossible; parsing still goes on
    // after that.
    bool ok = true;
};
gcode_moves parse_gcode(const std::vector<std::string>& lines, std::size_t header)
{
    // Unlike xy_of, this pattern requires the R word to be unsigned.
    static const std::regex pat(R"(^(G0[123])?X(-?\d+\.\d+)Y(-?\d+\.\d+)(?:R(\d+\.\d+))?$)");
    gcode_moves out;
    // The previous end point. The first move after the header is the origin line, so each arc
    // starts where the line before it ended.
    double px = 0, py = 0;
    for (std::size_t k = header; k < lines.size(); ++k) {
        std::smatch m;
        // A line of another form fails the parse and leaves the previous point where it was.
        if (!std::regex_match(lines[k], m, pat)) {
            out.ok = false;
            continue;
        }
        const double x = std::stod(m[2]), y = std::stod(m[3]);
        const std::string g = m[1];
        if (g == "G02" || g == "G03") {
            // An arc without an R word cannot be placed.
            if (!m[4].matched) {
                out.ok = false;
                continue;
            }
            gcode_arc a{px, py, x, y, std::stod(m[4]), 0, 0, g == "G02"};
            const double mx = (px + x) / 2, my = (py + y) / 2;
            // half is half the chord. A chord longer than the diameter has no circle of radius r;
            // it is flagged, but it still gets a centre, with h clamped to 0.
            const double half = std::hypot(x - px, y - py) / 2;
            if (half > a.r + 1e-9)
                out.ok = false;
            const double h = std::sqrt(std::max(0.0, a.r * a.r - half * half));
            // The centre lies left of the chord for a counter-clockwise short arc.
            const double ux = -(y - py) / (2 * half), uy = (x - px) / (2 * half);
            const double side = a.clockwise ? -1 : 1;
            a.cx = mx + side * h * ux;
            a.cy = my + side * h * uy;
            out.arcs.push_back(a);
        } else {
            out.others.push_back(lines[k]);
        }
        // Lines and arcs alike move the current point.
        px = x;
        py = y;
    }
    return out;
}

// The nearest distance from p to the arc.
double distance_to(const gcode_arc& a, double x, double y)
{
    // The angles of the start, the end and the point, each taken about the arc's centre.
    const double ts = std::atan2(a.sy - a.cy, a.sx - a.cx);
    const double te = std::atan2(a.ey - a.cy, a.ex - a.cx);
    const double tp = std::atan2(y - a.cy, x - a.cx);
    // ccw gives the counter-clockwise angle from `from` to `to` in [0, 2π]: remainder of the
    // difference less π lies in [-π, π], and adding π back shifts it up.
    auto ccw = [](double from, double to) { return std::remainder(to - from - pi_long, 2 * pi_long) + pi_long; };
    // Whether the point's direction lies within the arc's sweep.
    const bool within = a.clockwise ? ccw(te, tp) <= ccw(te, ts) : ccw(ts, tp) <= ccw(ts, te);
    if (within)
        return std::fabs(std::hypot(x - a.cx, y - a.cy) - a.r);
    // Outside the sweep, the nearer end point is the closest point of the arc.
    return std::min(std::hypot(x - a.sx, y - a.sy), std::hypot(x - a.ex, y - a.ey));
}
} // namespace

TEST(outer_xy_file, worked_design_layout)
{
    const auto dir = test_folder("cnc");
    // The point counts are 7 lobes of 324 samples with a fillet, or 302 without, plus 3 closing
    // lines. first is the expected first point at three decimals.
    struct {
        double fillet;
        std::size_t points;
        const char* first;
    } cases[] = {{1, 324 * 7 + 3, "X24.694Y17.035"}, {0, 302 * 7 + 3, "X24.124Y17.834"}};
    for (const auto& c : cases) {
        context ctx = settings(3);
        worked_rotor w = seven;
        w.fillet = c.fillet;
        // Each case writes to its own file name in the test folder.
        const auto path = dir / (c.fillet != 0 ? "fillets.cnc" : "plain.cnc");
        const std::string live = live_records_bytes(ctx);
        const written out = write_one(ctx, cnc_file_kind::outer_xy, boxes_for(w), path);
        EXPECT_TRUE(out.dlg.messages.empty()) << out.dlg.last_message();
        // Five header lines come before the points.
        ASSERT_EQ(out.lines.size(), 5 + c.points) << c.fillet;
        EXPECT_EQ(out.lines[0], "//This file contains the profile coordinates for the outer//");
        EXPECT_EQ(out.lines[1], "//rotor of project: Worked.//");
        EXPECT_EQ(out.lines[4], "//The coordinates in this file are in MM.//");
        EXPECT_EQ(out.lines[5], c.first);
        // The file ends with three lines at the first point.
        EXPECT_EQ(out.lines.back(), c.first);
        EXPECT_EQ(out.lines[out.lines.size() - 2], c.first);
        const auto [lx, ly] = xy_of(out.lines[out.lines.size() - 3]);
        const auto [fx, fy] = xy_of(c.first);
        // The third-last line is the last sample, within one step of the third decimal of the
        // first point.
        EXPECT_NEAR(lx, fx, 0.0011);
        EXPECT_NEAR(ly, fy, 0.0011);
        if (c.fillet != 0) {
            EXPECT_EQ(out.lines[16], "X23.366Y17.331"); // the first fillet's end
        }
        EXPECT_EQ(ctx.app_state.last_outer_path, path.string());
        // The boxes' design was the file's alone.
        EXPECT_TRUE(same_live_records(live, ctx));
        // Every point of the contour lies between the lobe tips and the root circle.
        for (std::size_t k = 5; k < out.lines.size(); ++k) {
            const auto [x, y] = xy_of(out.lines[k]);
            ASSERT_FALSE(std::isnan(x)) << out.lines[k];
            const double r = std::hypot(x, y);
            // 23 is seven's lobe tip radius and 30 its root radius. Each bound allows 0.001 for
            // the three-decimal rounding.
            ASSERT_GE(r, 23 - 0.001) << k;
            ASSERT_LE(r, 30 + 0.001) << k;
        }
    }
}

TEST(outer_xy_file, inches_german_and_read_back_by_python)
{
    const auto dir = test_folder("cnc");
    context mm = settings(4);
    const written metric = write_one(mm, cnc_file_kind::outer_xy, boxes_for(seven), dir / "mm.cnc");
    context in = settings(4, 2, 2);
    // A tab in the project name comes out as a space in the header, as the second German line
    // shows.
    in.app_state.project_name = "Ab\tc";
    const auto path = dir / "inch.cnc";
    const std::string live = live_records_bytes(in);
    const written inches = write_one(in, cnc_file_kind::outer_xy, boxes_for(seven, 2), path);
    // Inches change the numbers but never the number of lines.
    ASSERT_EQ(inches.lines.size(), metric.lines.size());
    EXPECT_EQ(inches.lines[0], "//Diese Datei enthält die Profilkoordinaten für den äußeren//");
    EXPECT_EQ(inches.lines[1], "//Rotor des Projekts: Ab c.//");
    EXPECT_EQ(inches.lines[3], "//äußeren Rotors.//");
    EXPECT_EQ(inches.lines[4], "//Die Koordinaten in dieser Datei sind in INCHES.//");
    EXPECT_EQ(inches.dlg.save_requests.at(0).title, "Pellucor V2021 - Sparen Sie Äußeres Rotorprofil - XY Koordinaten");
    // The inch boxes reach no shared record.
    EXPECT_TRUE(same_live_records(live, in));

    const std::string bytes = file_bytes(path);
    EXPECT_NE(bytes.find("\xe4u\xdf" "eren"), std::string::npos); // äußeren in Windows-1252
    const python_reading ri = read_with_python(path);
    const python_reading rm = read_with_python(dir / "mm.cnc");
    ASSERT_TRUE(ri.ran);
    ASSERT_TRUE(rm.ran);
    EXPECT_TRUE(ri.crlf_only);
    EXPECT_TRUE(ri.unparsed.empty());
    // This file kind has five comment lines before the points.
    ASSERT_EQ(ri.comments.size(), 5u);
    EXPECT_EQ(ri.comments[3], "//äußeren Rotors.//");
    ASSERT_EQ(ri.points.size(), 324u * 7 + 3);
    ASSERT_EQ(rm.points.size(), ri.points.size());
    for (std::size_t k = 0; k < ri.points.size(); ++k) {
        // Both files use four decimals. 0.003 mm covers the rounding of the inch inputs and of the
        // inch coordinates, once they are scaled back by 25.4.
        ASSERT_NEAR(ri.points[k].first * 25.4, rm.points[k].first, 0.003) << k;
        ASSERT_NEAR(ri.points[k].second * 25.4, rm.points[k].second, 0.003) << k;
    }
    // A closed contour: the last point is the first.
    EXPECT_EQ(rm.points.front(), rm.points.back());
}

TEST(outer_xy_file, two_and_six_decimals_take_a_point_and_no_exponent)
{
    const auto dir = test_folder("cnc");
    for (int decimals : {2, 6}) {
        context ctx = settings(decimals);
        // A decimal comma in the settings must not reach the coordinates, which keep a point.
        ctx.app_state.decimal_separator = ',';
        const written out = write_one(ctx, cnc_file_kind::outer_xy, boxes_for(seven), dir / "d.cnc");
        ASSERT_EQ(out.lines.size(), 5u + 324 * 7 + 3);
        // X and Y each need exactly `decimals` digits after the point and no exponent. With 2
        // decimals, for example, a line is shaped like X1.25Y-3.50.
        const std::regex pat("^X-?\\d+\\.\\d{" + std::to_string(decimals) + "}Y-?\\d+\\.\\d{" +
                             std::to_string(decimals) + "}$");
        for (std::size_t k = 5; k < out.lines.size(); ++k)
            ASSERT_TRUE(std::regex_match(out.lines[k], pat)) << out.lines[k];
    }
}

// Told before any name is asked for, as the outer rotor's DXF tells it.
TEST(outer_xy_file, a_design_without_arcs_asks_for_no_name_and_keeps_the_old_file)
{
    const auto dir = test_folder("cnc");
    const auto path = dir / "old.cnc";
    std::ofstream(path) << "old\r\n";
    context ctx = settings(4);
    worked_rotor w = seven;
    w.root = 1; // no fillet centre can touch root circle and lobe
    const written out = write_one(ctx, cnc_file_kind::outer_xy, boxes_for(w), path);
    ASSERT_EQ(out.outcome.runs.size(), 1u);
    // The file is refused before any save dialog: one failed run, no save request and one English
    // message. The file on the path keeps its old bytes.
    EXPECT_EQ(out.outcome.runs[0].second, cnc_write_status::failed);
    EXPECT_TRUE(out.dlg.save_requests.empty());
    EXPECT_EQ(out.dlg.texts(), std::vector<std::string>{cnc_texts::outer_rotor_impossible.en});
    EXPECT_EQ(file_bytes(path), "old\r\n");
}

TEST(outer_gcode_file, worked_design_lines_and_arc_centres)
{
    const auto dir = test_folder("cnc");
    context ctx = settings(4);
    const written out = write_one(ctx, cnc_file_kind::outer_gcode, boxes_for(five), dir / "g.cnc");
    EXPECT_TRUE(out.dlg.messages.empty()) << out.dlg.last_message();
    EXPECT_EQ(out.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Outer Rotor Profile - G Codes");
    // 28 lines: 5 header lines, the origin line, a G01 to the first point, 4 arcs for each of the
    // 5 lobes, and a G01 back to the origin.
    ASSERT_EQ(out.lines.size(), 4u * 5 + 8);
    EXPECT_EQ(out.lines[0], "//This file contains the G-Code coordinates for the outer//");
    EXPECT_EQ(out.lines[4], "//The coordinates in this file are in MM.//");
    const std::vector<std::string> moves(out.lines.begin() + 5, out.lines.end());
    // Each lobe gives a G03 fillet of R1, a G02 lobe arc of R9, a second fillet, and a G03 root
    // arc of R23.5.
    const std::vector<std::string> expected = {
        "X0.0000Y0.0000",
        "G01X14.4842Y18.5056",
        "G03X13.3309Y18.5617R1.0000",
        "G02X0.1254Y22.8524R9.0000",
        "G03X-0.8406Y23.4850R1.0000",
        "G03X-13.1240Y19.4938R23.5000",
        "G03X-13.5338Y18.4143R1.0000",
        "G02X-21.6952Y7.1811R9.0000",
        "G03X-22.5953Y6.4578R1.0000",
        "G03X-22.5953Y-6.4578R23.5000",
        "G03X-21.6952Y-7.1811R1.0000",
        "G02X-13.5338Y-18.4143R9.0000",
        "G03X-13.1240Y-19.4938R1.0000",
        "G03X-0.8406Y-23.4850R23.5000",
        "G03X0.1254Y-22.8524R1.0000",
        "G02X13.3309Y-18.5617R9.0000",
        "G03X14.4842Y-18.5056R1.0000",
        "G03X22.0758Y-8.0567R23.5000",
        "G03X21.7727Y-6.9425R1.0000",
        "G02X21.7727Y6.9425R9.0000",
        "G03X22.0758Y8.0567R1.0000",
        "G03X14.4842Y18.5056R23.5000",
        "G01X0.0000Y0.0000",
    };
    EXPECT_EQ(moves, expected);

    // Every arc's centre is where the design puts it: the lobe centres on
    // L + Ro, the fillet centres on Rroot - f, the root arcs about the origin.
    const gcode_moves g = parse_gcode(out.lines, 5);
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.arcs.size(), 20u);
    for (const gcode_arc& a : g.arcs) {
        const double c = std::hypot(a.cx, a.cy);
        // Clockwise arcs are the lobes, centred 27.5 from the origin. Arcs of radius 1 are
        // fillets, centred on 22.5 = 23.5 - 1. The rest are root arcs about the origin.
        const double expect = a.clockwise ? 27.5 : a.r == 1 ? 22.5 : 0.0;
        EXPECT_NEAR(c, expect, 0.001) << a.ex << " " << a.ey;
        // Both end points lie r from the rebuilt centre, so the R words agree with the
        // coordinates.
        EXPECT_NEAR(std::hypot(a.sx - a.cx, a.sy - a.cy), a.r, 0.001);
        EXPECT_NEAR(std::hypot(a.ex - a.cx, a.ey - a.cy), a.r, 0.001);
    }
}

TEST(outer_gcode_file, without_fillets_inches_decimals_and_german)
{
    const auto dir = test_folder("cnc");
    worked_rotor w = five;
    w.lobes = 3;
    w.fillet = 0;
    w.root = 24.5;
    context plain = settings(4);
    const written p = write_one(plain, cnc_file_kind::outer_gcode, boxes_for(w), dir / "p.cnc");
    // Without fillets: 5 + 1 + 1 + 3 lobes × 2 arcs + 1 = 14 lines.
    ASSERT_EQ(p.lines.size(), 14u);
    EXPECT_EQ(p.lines[6].rfind("G01X", 0), 0u);
    EXPECT_NE(p.lines[7].find("R9.0000"), std::string::npos);
    EXPECT_NE(p.lines[8].find("R24.5000"), std::string::npos);

    context in = settings(4, 2, 2);
    const auto path = dir / "in.cnc";
    const written i = write_one(in, cnc_file_kind::outer_gcode, boxes_for(five, 2), path);
    ASSERT_EQ(i.lines.size(), 28u);
    EXPECT_EQ(i.lines[0], "//Diese Datei enthält die G-Codekoordinaten für den äußeren//");
    EXPECT_EQ(i.lines[4], "//Die Koordinaten in dieser Datei sind in INCHES.//");
    // In inches the fillet R of 1 / 25.4 = 0.03937 is written as 0.0394, and the lobe R of 9 /
    // 25.4 = 0.35433 as 0.3543.
    EXPECT_EQ(i.lines[6], "G01X0.5702Y0.7286");
    EXPECT_EQ(i.lines[7], "G03X0.5248Y0.7308R0.0394");
    EXPECT_EQ(i.lines[8], "G02X0.0049Y0.8997R0.3543");
    EXPECT_EQ(i.lines.back(), "G01X0.0000Y0.0000");
    // The G-code writer keeps its own last path, separate from the XY file's.
    EXPECT_EQ(in.app_state.last_outer_gcode_path, path.string());
    const python_reading r = read_with_python(path);
    ASSERT_TRUE(r.ran);
    EXPECT_TRUE(r.crlf_only);
    ASSERT_EQ(r.comments.size(), 5u);
    EXPECT_EQ(r.comments[3], "//äußeren Rotors.//");

    for (int decimals : {2, 6}) {
        context ctx = settings(decimals);
        const written d = write_one(ctx, cnc_file_kind::outer_gcode, boxes_for(five), dir / "d.cnc");
        ASSERT_EQ(d.lines.size(), 28u);
        // The origin line follows the resolution.
        EXPECT_EQ(d.lines[5], decimals == 2 ? "X0.00Y0.00" : "X0.000000Y0.000000");
        if (decimals == 2) {
            EXPECT_EQ(d.lines[6], "G01X14.48Y18.51");
            EXPECT_EQ(d.lines[7], "G03X13.33Y18.56R1.00");
            EXPECT_EQ(d.lines[8], "G02X0.13Y22.85R9.00");
        }
        // The closing return to the origin is expected with four decimals whatever the resolution.
        EXPECT_EQ(d.lines.back(), "G01X0.0000Y0.0000");
    }
}

TEST(outer_tool_file, cutter_paths_keep_the_tool_radius_from_the_contour)
{
    const auto dir = test_folder("cnc");
    // The contour as the G-code file gives it, with six decimals.
    context gctx = settings(6);
    const written contour = write_one(gctx, cnc_file_kind::outer_gcode, boxes_for(seven), dir / "contour.cnc");
    // The contour's arcs, with their centres rebuilt, are what each offset point is measured
    // against.
    const gcode_moves g = parse_gcode(contour.lines, 5);
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.arcs.size(), 4u * 7);

    // Tool diameters with their expected point counts: 0 and 1 keep 324 points per lobe, 2 and 3
    // give 302, and 13 gives 251 with meet set.
    struct {
        const char* tool;
        std::size_t points;
        bool meet;
    } cases[] = {
        {"0", 324 * 7 + 2, false},  {"1", 324 * 7 + 2, false}, {"2", 302 * 7 + 2, false},
        {"3", 302 * 7 + 2, false},  {"13", 251 * 7 + 2, true},
    };
    for (const auto& c : cases) {
        context ctx = settings(6);
        // text_to_number reads the diameter the way the dialog's box would; rt is half of it.
        ctx.cnc_settings.tool_diameter = text_to_number(c.tool);
        const auto path = dir / "tool.cnc";
        const written out = write_one(ctx, cnc_file_kind::outer_tool, boxes_for(seven), path);
        EXPECT_TRUE(out.dlg.messages.empty()) << out.dlg.last_message();
        // There are six header lines, one more than in the XY file, because of the cutter radius
        // line.
        ASSERT_EQ(out.lines.size(), 6 + c.points) << c.tool;
        EXPECT_EQ(out.lines[0], "//This file contains the offset profile coordinates for the outer//");
        const double rt = text_to_number(c.tool) / 2;
        // plain_number_text prints the radius as text; for example, diameter 1 gives 0.5.
        EXPECT_EQ(out.lines[2], "//The coordinates are for a cutter radius of " + plain_number_text(rt, '.') + ".//");
        EXPECT_EQ(out.lines.back(), out.lines[6]);
        EXPECT_EQ(ctx.app_state.last_outer_tool_path, path.string());
        const python_reading r = read_with_python(path);
        ASSERT_TRUE(r.ran);
        EXPECT_TRUE(r.crlf_only);
        ASSERT_EQ(r.points.size(), c.points);
        // lowest is the smallest distance from any point to the contour, and nearest_tip is the
        // smallest radius from the origin.
        double lowest = INFINITY, nearest_tip = INFINITY;
        for (const auto& [x, y] : r.points) {
            double d = INFINITY;
            for (const gcode_arc& a : g.arcs)
                d = std::min(d, distance_to(a, x, y));
            lowest = std::min(lowest, d);
            nearest_tip = std::min(nearest_tip, std::hypot(x, y));
            // Off the contour by the tool radius, never nearer.
            if (!c.meet) {
                ASSERT_NEAR(d, rt, 0.0001) << c.tool << " at " << x << " " << y;
            }
        }
        // Even where lobes meet, no point comes closer than rt to the contour.
        EXPECT_GE(lowest, rt - 0.0001) << c.tool;
        // The lobe tips move the tool radius toward the centre.
        EXPECT_NEAR(nearest_tip, 23 - rt, 0.0001) << c.tool;
    }
}

TEST(outer_tool_file, lobes_meet_worked_design)
{
    const auto dir = test_folder("cnc");
    context ctx = settings(4);
    // Tool 13 gives rt 6.5, large enough that neighbouring offset lobes cross.
    ctx.cnc_settings.tool_diameter = 13;
    ctx.app_state.decimal_separator = ',';
    const written out = write_one(ctx, cnc_file_kind::outer_tool, boxes_for(seven), dir / "meet.cnc");
    // 1759 = 251 × 7 + 2 point lines, after 6 header lines.
    ASSERT_EQ(out.lines.size(), 6u + 1759);
    // The header's cutter radius takes the decimal comma, while the points keep a point.
    EXPECT_EQ(out.lines[2], "//The coordinates are for a cutter radius of 6,5.//");
    EXPECT_EQ(out.lines[6], "X20.2841Y9.7683");
    // Every crossing stands on two lines in a row; P0 on the first two and the last two.
    const auto [ax, ay] = xy_of(out.lines[6 + 251]);
    const auto [bx, by] = xy_of(out.lines[6 + 252]);
    EXPECT_NEAR(ax, bx, 0.0002);
    EXPECT_NEAR(ay, by, 0.0002);
    // The crossing lies on a radius of 22.5137.
    EXPECT_NEAR(std::hypot(ax, ay), 22.5137, 0.0002);
    EXPECT_EQ(out.lines[out.lines.size() - 1], out.lines[6]);
    const auto [lx, ly] = xy_of(out.lines[out.lines.size() - 2]);
    // The second-last line repeats the first point within rounding, and the last line repeats it
    // exactly.
    EXPECT_NEAR(lx, 20.2841, 0.0002);
    EXPECT_NEAR(ly, 9.7683, 0.0002);
}

TEST(outer_tool_file, german_header_and_inches)
{
    const auto dir = test_folder("cnc");
    context mm = settings(4);
    mm.cnc_settings.tool_diameter = 1;
    const written metric = write_one(mm, cnc_file_kind::outer_tool, boxes_for(seven), dir / "mm.cnc");
    context in = settings(4, 2, 2);
    // The tool diameter is given in inches; it is the same 1 mm tool.
    in.cnc_settings.tool_diameter = 1 / 25.4;
    const written inches = write_one(in, cnc_file_kind::outer_tool, boxes_for(seven, 2), dir / "in.cnc");
    ASSERT_EQ(inches.lines.size(), metric.lines.size());
    EXPECT_EQ(inches.dlg.save_requests.at(0).title,
              "Pellucor V2021 - Sparen Sie Äußeres Rotorprofil - Mit Werkzeugausgleich");
    EXPECT_EQ(inches.lines[0], "//Diese Datei enthält die Ausgleichprofilkoordinaten für den äußeren//");
    // The header starts with 0.5 / 25.4, the cutter radius in inches.
    EXPECT_EQ(inches.lines[2].rfind("//Die Koordinaten sind für einen Schneiderradius von 0.0196", 0), 0u);
    EXPECT_EQ(inches.lines[5], "//Die Koordinaten in dieser Datei sind in INCHES.//");
    // Point by point, the inch file scaled by 25.4 matches the millimetre file within 0.003.
    for (std::size_t k = 6; k < metric.lines.size(); ++k) {
        const auto [xm, ym] = xy_of(metric.lines[k]);
        const auto [xi, yi] = xy_of(inches.lines[k]);
        ASSERT_NEAR(xi * 25.4, xm, 0.003) << k;
        ASSERT_NEAR(yi * 25.4, ym, 0.003) << k;
    }
}

} // namespace pellucor::test

namespace pellucor::test {
namespace {
// The nearest distance from (x, y) to the closed polyline of X/Y lines.
double distance_to_polyline(const std::vector<std::pair<double, double>>& pts, double x, double y)
{
    // HUGE_VAL is what comes back when there are fewer than two points.
    double best = HUGE_VAL;
    // Each segment joins two consecutive points. The XY file repeats its first point at the end,
    // so the polyline closes.
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        const auto [ax, ay] = pts[k];
        const auto [bx, by] = pts[k + 1];
        const double dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        // t is the projection of (x, y) onto the segment, clamped to its ends; a zero-length
        // segment uses its start point.
        const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    return best;
}
} // namespace

// LinuxCNC's interpreter runs the G-code file without an error; the path it
// reports is the contour of the X/Y file, arc by arc.
TEST(outer_gcode_file, runs_through_rs274_on_the_profile)
{
    // Skips the test where the rs274 interpreter is not available.
    SKIP_WITHOUT_RS274();
    const auto dir = test_folder("cnc");
    struct row {
        worked_rotor w;
        int units;
        int language;
    };
    worked_rotor plain = five;
    plain.lobes = 3;
    plain.fillet = 0;
    plain.root = 24.5;
    // The five-lobe rotor in millimetres, the seven-lobe rotor in German and inches, and a
    // three-lobe rotor without fillets.
    for (const row& c : {row{five, 1, 1}, row{seven, 2, 2}, row{plain, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.w.lobes << " lobes, units " << c.units);
        context gctx = settings(4, c.units, c.language);
        const written g = write_one(gctx, cnc_file_kind::outer_gcode, boxes_for(c.w, c.units), dir / "g.cnc");
        ASSERT_FALSE(g.lines.empty());
        // The interpreter is told the unit, so inch files are read as inches.
        const rs274_run run = run_rs274(g.lines, c.units == 2, dir);
        EXPECT_RS274_CLEAN(run);
        // Every line after the header is one move, the origin's line a no-op.
        ASSERT_EQ(run.moves.size(), g.lines.size() - 6);
        const double k = c.units == 2 ? 25.4 : 1;
        // worst_radius_mismatch comes in the file's unit, and k scales it to millimetres.
        EXPECT_LT(worst_radius_mismatch(run.moves) * k, 0.002);

        // The reference contour is the XY file of the same rotor, in millimetres at six decimals.
        context xctx = settings(6, 1, 1);
        const written xy = write_one(xctx, cnc_file_kind::outer_xy, boxes_for(c.w), dir / "xy.cnc");
        std::vector<std::pair<double, double>> contour;
        for (const std::string& l : xy.lines)
            if (l.rfind("X", 0) == 0)
                contour.push_back(xy_of(l));
        ASSERT_GT(contour.size(), 100u);
        int arcs = 0;
        // The first move (the G01 to the start) and the last (the G01 back to the origin) are
        // skipped; every move between them must be an arc.
        for (std::size_t m = 1; m + 1 < run.moves.size(); ++m) {
            const rs274_move& mv = run.moves[m];
            ASSERT_TRUE(mv.arc) << m;
            ++arcs;
            const double r = std::hypot(mv.x0 - mv.cx, mv.y0 - mv.cy);
            const double a0 = std::atan2(mv.y0 - mv.cy, mv.x0 - mv.cx);
            // The sweep is turned to the arc's direction: positive up to 2π for counter-clockwise
            // arcs, negative for clockwise ones.
            double sweep = std::atan2(mv.y - mv.cy, mv.x - mv.cx) - a0;
            if (mv.ccw && sweep < 0)
                sweep += 2 * pi_long;
            if (!mv.ccw && sweep > 0)
                sweep -= 2 * pi_long;
            // Nine samples along each arc, scaled to millimetres, must lie within 0.01 of the XY
            // polyline.
            for (int s = 0; s <= 8; ++s) {
                const double t = a0 + sweep * s / 8;
                const double x = (mv.cx + r * std::cos(t)) * k, y = (mv.cy + r * std::sin(t)) * k;
                EXPECT_LT(distance_to_polyline(contour, x, y), 0.01) << "move " << m << " at " << x << ", " << y;
            }
        }
        EXPECT_EQ(arcs, static_cast<int>(run.moves.size()) - 2);
    }
}

} // namespace pellucor::test
