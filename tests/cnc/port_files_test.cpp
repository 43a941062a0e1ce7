/*
 * Tests the port outputs: which sections a file holds for each side and ticked option, the XY
 * outline files, and the pocket-milling files together with the pass offsets, chord offsets and
 * size counts they rest on. write_port_file writes one file kind for a context and returns its
 * lines, dialog and outcome. points_from, point_of and mirrored read one section back and compare
 * the upper housing's points with the lower ones mirrored in X. The pocket files are also checked
 * with Python and shapely, which measure that every point stays a cutter radius inside the port
 * and that the closing pass reaches the shrunk outline. Refused writes are checked to leave the
 * disk as it was.
 */
#include "port_fixture.h"

#include "cnc/cnc_texts.h"
#include "cnc/port_pocket_file.h"
#include "cnc/port_profile_files.h"

#include <cmath>
#include <regex>

namespace pellucor::test {

namespace {
// The point lines from `first` up to the next empty or comment line.
std::vector<std::string> points_from(const std::vector<std::string>& lines, std::size_t first)
{
    // A section's points end at the first empty line, at a // comment, or at the end of the file;
    // sections are separated by two empty lines.
    std::vector<std::string> out;
    for (std::size_t k = first; k < lines.size() && !lines[k].empty() && lines[k].rfind("//", 0) != 0; ++k)
        out.push_back(lines[k]);
    return out;
}

std::pair<double, double> point_of(const std::string& line)
{
    // Any other form, G words or R words included, gives a NaN pair.
    static const std::regex pat(R"(^X(-?\d+\.\d+)Y(-?\d+\.\d+)$)");
    std::smatch m;
    if (!std::regex_match(line, m, pat))
        return {NAN, NAN};
    return {std::stod(m[1]), std::stod(m[2])};
}

// "X1.0000Y-2.0000" becomes "X-1.0000Y-2.0000".
std::string mirrored(const std::string& line)
{
    // Negates X by adding or removing its minus sign in the text, so the digits stay exactly as
    // written.
    const std::size_t y = line.find('Y');
    std::string x = line.substr(1, y - 1);
    // x is the text between X and Y.
    x = x[0] == '-' ? x.substr(1) : "-" + x;
    return "X" + x + line.substr(y);
}
} // namespace

TEST(port_sections, count_order_and_numbers)
{
    struct row {
        port_side side;
        port_file_boxes boxes;
        std::vector<std::pair<port_section_kind, int>> expected;
    };
    using K = port_section_kind;
    // In every row, with the flags in the order the failure message prints them (double_sided,
    // shadow_ports, metering_groove), the lower housing comes first. A groove is added only for
    // the outlet, right after the lower section. Double-sided gives an upper section and wins over
    // a shadow port. Numbers run from 1 in order.
    const row rows[] = {
        {port_side::inlet, {false, false, true}, {{K::lower, 1}}},
        {port_side::inlet, {true, false, false}, {{K::lower, 1}, {K::upper, 2}}},
        {port_side::inlet, {false, true, false}, {{K::lower, 1}, {K::shadow, 2}}},
        {port_side::inlet, {true, true, true}, {{K::lower, 1}, {K::upper, 2}}},
        {port_side::outlet, {false, false, false}, {{K::lower, 1}}},
        {port_side::outlet, {false, false, true}, {{K::lower, 1}, {K::groove, 2}}},
        {port_side::outlet, {false, true, true}, {{K::lower, 1}, {K::groove, 2}, {K::shadow, 3}}},
        {port_side::outlet, {true, true, false}, {{K::lower, 1}, {K::upper, 2}}},
    };
    for (const row& r : rows) {
        std::vector<std::pair<port_section_kind, int>> got;
        for (const port_section& s : port_sections(r.side, r.boxes))
            got.emplace_back(s.kind, s.number);
        EXPECT_EQ(got, r.expected) << (r.side == port_side::inlet ? "inlet " : "outlet ") << r.boxes.double_sided
                                   << r.boxes.shadow_ports << r.boxes.metering_groove;
    }
    // A heading takes the side, the section and a language: 1 for English, 2 for German.
    EXPECT_EQ(port_section_heading(port_side::outlet, {K::shadow, 3}, 1), "//Section 3: Upper housing Outlet shadow port//");
    EXPECT_EQ(port_section_heading(port_side::outlet, {K::upper, 2}, 2), "//Teilen Sie 2: Oberer Gehäuse Auslauf Hafen//");
    EXPECT_EQ(port_section_heading(port_side::inlet, {K::lower, 1}, 2),
              "//Teilen Sie 1: Niedriger bringend Einlass Hafen unter//");
}

TEST(port_xy_files, inlet_layout_closed_below_the_axis)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    const auto path = dir / "inlet.cnc";
    const port_run r = write_port_file(ctx, cnc_file_kind::inlet_xy, ports_ticked(true, false, true, false), path);
    EXPECT_TRUE(r.dlg.messages.empty()) << r.dlg.last_message();
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Inlet Port Profile - XY Co-ordinates");
    EXPECT_EQ(ctx.app_state.last_outer_tool_path, path.string());
    // Seven header lines, the last of them section 1's heading.
    const std::vector<std::string> header(r.lines.begin(), r.lines.begin() + 7);
    EXPECT_EQ(header, (std::vector<std::string>{
                          "//This file contains the profile coordinates for the inlet//",
                          "//ports of project: Worked.//",
                          "//The origin (datum) for the coordinates is the centre of the//",
                          "//inner rotor (centre of drive shaft).//",
                          "//The coordinates in this file are in MM.//",
                          "//This file contains 2 sections.//",
                          "//Section 1: Lower housing Inlet port//",
                      }));
    // The outline holds points 0 to inlet_last, hence the + 1.
    const std::size_t n = static_cast<std::size_t>(ctx.port_design.inlet_last) + 1;
    ASSERT_GT(n, 50u);
    const std::vector<std::string> lower = points_from(r.lines, 7);
    ASSERT_EQ(lower.size(), n);
    // The outline is closed, with the last point repeating the first, and every lower inlet point
    // lies on or below the X axis.
    EXPECT_EQ(lower.front(), lower.back());
    for (const std::string& l : lower)
        EXPECT_LE(point_of(l).second, 0) << l;
    // Double-sided wins over the shadow port: no tool-depth line.
    ASSERT_EQ(r.lines.size(), 7 + n + 3 + n);
    EXPECT_EQ(r.lines[7 + n], "");
    EXPECT_EQ(r.lines[8 + n], "");
    EXPECT_EQ(r.lines[9 + n], "//Section 2: Upper housing Inlet port//");
    const std::vector<std::string> upper = points_from(r.lines, 10 + n);
    ASSERT_EQ(upper.size(), n);
    // The upper housing's points are the lower ones with X negated.
    for (std::size_t k = 0; k < n; ++k)
        EXPECT_EQ(upper[k], mirrored(lower[k]));
    // The points are the stored outline at the resolution.
    for (std::size_t k = 0; k < n; k += 7) {
        const auto [x, y] = point_of(lower[k]);
        // 0.00005 is half a step of the fourth decimal.
        EXPECT_NEAR(x, ctx.port_design.inlet_x[k], 0.00005);
        EXPECT_NEAR(y, ctx.port_design.inlet_y[k], 0.00005);
    }

    // Python reads the file back: CR LF only, Windows-1252, every line a comment or a point.
    const python_reading py = read_with_python(path);
    ASSERT_TRUE(py.ran);
    EXPECT_TRUE(py.crlf_only);
    EXPECT_EQ(py.points.size(), 2 * n);
    // The two empty separator lines are the only lines that are neither a comment nor a point.
    EXPECT_EQ(py.unparsed, (std::vector<std::string>{"", ""}));
}

TEST(port_xy_files, outlet_with_groove_and_shadow_port_german_inches)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports(5);
    ctx.app_state.ui_language = 2;
    ctx.app_state.length_units = 2;
    ctx.app_state.decimal_separator = ',';
    // German, inches and a decimal comma together.
    const port_run r = write_port_file(ctx, cnc_file_kind::outlet_xy, ports_ticked(true, false, true, true), dir / "o.cnc");
    const port_design_record& p = ctx.port_design;
    const std::size_t n = static_cast<std::size_t>(p.outlet_last) + 1;
    // The groove outline holds points 0 to groove_last.
    const std::size_t g = static_cast<std::size_t>(p.groove_last) + 1;
    ASSERT_GT(g, 10u);
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Sparen Sie Auslaufhafenprofil - XY Koordinaten");
    const std::vector<std::string> header(r.lines.begin(), r.lines.begin() + 7);
    // The section count line here has no closing //, unlike the inlet's count line.
    EXPECT_EQ(header, (std::vector<std::string>{
                          "//Diese Datei enthält die Profilkoordinaten für die//",
                          "//Auslaufhäfen des Projekts: Worked.//",
                          "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte//",
                          "//des inneren Rotors (Mitte von Antriebschaft).//",
                          "//Die Koordinaten in dieser Datei sind in INCHES.//",
                          "//Diese Datei enthält 3 Abschnitte.",
                          "//Teilen Sie 1: Niedriger bringend Auslauf Hafen unter//",
                      }));
    const std::vector<std::string> lower = points_from(r.lines, 7);
    ASSERT_EQ(lower.size(), n);
    EXPECT_EQ(lower.front(), lower.back());
    const auto [x0, y0] = point_of(lower[1]);
    // In inches each point is the stored millimetre value over 25.4, within 0.0003.
    EXPECT_NEAR(x0 * 25.4, p.outlet_x[1], 0.0003);
    EXPECT_NEAR(y0 * 25.4, p.outlet_y[1], 0.0003);
    EXPECT_GT(y0, 0); // the outlet lies above the axis

    // k indexes the first empty line after the lower section; the next heading is two lines on.
    std::size_t k = 7 + n;
    EXPECT_EQ(r.lines[k + 2], "//Teilen Sie 2: Messenrille//");
    // 0.5 mm in inches, with the user's decimal comma.
    EXPECT_EQ(r.lines[k + 3], "//Sichern Sie, Werkzeug falls notwendig zu ändern, und Tiefe zu 0,0196850393700787 zu ändern//");
    const std::vector<std::string> groove = points_from(r.lines, k + 4);
    ASSERT_EQ(groove.size(), g);
    EXPECT_EQ(groove.front(), groove.back());
    // Moves past the depth note and the groove points to the next separator.
    k += 4 + g;
    EXPECT_EQ(r.lines[k + 2], "//Teilen Sie 3: Oberer Gehäuse Auslauf Schatten Hafen//");
    // Only the groove and shadow sections carry a note line before their points.
    EXPECT_EQ(r.lines[k + 3], "//Benutzen Sie eine Werkzeugtiefe von 10-20 % der Haupthafenstiefe//");
    const std::vector<std::string> shadow = points_from(r.lines, k + 4);
    ASSERT_EQ(shadow.size(), n);
    EXPECT_EQ(shadow[1], mirrored(lower[1]));
    // The file ends with the last shadow point.
    EXPECT_EQ(r.lines.size(), k + 4 + n);

    // English groove note in millimetres.
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = 1;
    const port_run e = write_port_file(ctx, cnc_file_kind::outlet_xy, ports_ticked(false, false, false, true), dir / "e.cnc");
    // The lower port and the groove make two sections. The groove's depth note sits at 7 + n + 2
    // empty lines + 1 heading = index 10 + n, and it keeps the decimal comma that is still set.
    EXPECT_EQ(e.lines[5], "//This file contains 2 sections.");
    EXPECT_EQ(e.lines[10 + n], "//Ensure to change tool if necessary and to change depth to 0,5//");
}

TEST(port_xy_files, no_port_designed_and_a_zero_x_ends_the_outline)
{
    const auto dir = test_folder("cnc");
    context ctx;
    calculate_worked_design(ctx);
    // Three decimals, as the written point -12.346 shows.
    ctx.cnc_settings.machine_res_decimals = 3;
    // Refused with `message`: no dialog, no file.
    auto expect_refused = [&](const text_pair& message) {
        SCOPED_TRACE(message.en);
        const port_run refused =
            write_port_file(ctx, cnc_file_kind::outlet_xy, ports_ticked(false, false, true, true), dir / "o.cnc");
        EXPECT_TRUE(refused.outcome.refused);
        EXPECT_EQ(refused.dlg.texts(), std::vector<std::string>{message.en});
        EXPECT_TRUE(refused.dlg.save_requests.empty());
        EXPECT_FALSE(std::filesystem::exists(dir / "o.cnc"));
    };
    // No ports designed for the calculated design.
    expect_refused(output_texts::ports_not_designed);

    // The empty record as it stands taken as the ports of the design: with
    // the groove ticked it is refused, as their Design Ports designed none.
    ASSERT_TRUE(take_ports_as_designed(ctx));
    expect_refused(output_texts::groove_not_designed);
    // Its groove taken as designed, the empty record is written as it stands.
    ctx.port_design.groove_designed = true;
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const port_run r = write_port_file(ctx, cnc_file_kind::outlet_xy, ports_ticked(false, false, true, true), dir / "o.cnc");
    // The empty project name leaves "project: .", the count line has no closing //, and the groove
    // depth prints as 0.
    EXPECT_EQ(r.lines, (std::vector<std::string>{
                           "//This file contains the profile coordinates for the outlet//",
                           "//ports of project: .//",
                           "//The origin (datum) for the coordinates is the centre of the inner//",
                           "//rotor (centre of drive shaft).//",
                           "//The coordinates in this file are in MM.//",
                           "//This file contains 3 sections.",
                           "//Section 1: Lower housing Outlet port//",
                           "",
                           "",
                           "//Section 2: Metering groove//",
                           "//Ensure to change tool if necessary and to change depth to 0//",
                           "",
                           "",
                           "//Section 3: Upper housing Outlet shadow port//",
                           "//Use a tool depth of 10-20% of the main port depth//",
                       }));

    // Point 0 and the x of point 1 are set. The x at index 2 stays zero and ends the outline, so
    // index 3 is never written.
    ctx.port_design.inlet_x[0] = -12.3456;
    ctx.port_design.inlet_y[0] = 7.5;
    ctx.port_design.inlet_x[1] = 3;
    ctx.port_design.inlet_x[3] = 4; // beyond the zero at index 2
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const port_run i = write_port_file(ctx, cnc_file_kind::inlet_xy, ports_ticked(false, false, false, false), dir / "i.cnc");
    // At three decimals, -12.3456 is written as -12.346, and point 1's y prints as 0.000.
    EXPECT_EQ(std::vector<std::string>(i.lines.begin() + 5, i.lines.end()),
              (std::vector<std::string>{"//This file contains 1 sections.//", "//Section 1: Lower housing Inlet port//",
                                        "X-12.346Y7.500", "X3.000Y0.000"}));
}

// ---- Pocket milling ----------------------------------------------------------------

TEST(inlet_pocket, pass_offsets)
{
    struct row {
        double rp, rt;
        std::vector<double> offsets;
        int regular;
    } rows[] = {
        {3, 1, {3, 2.5, 2, 1.5, 1}, 5},
        {2, 0.75, {2, 1.625, 1.25, 0.875, 0.75}, 4},
        {1, 1, {1}, 1},
        {1, 1.5, {1.5}, 0},
        {3, 0.8, {3, 2.6, 2.2, 1.8, 1.4, 1, 0.8}, 6},
    };
    // Read from the rows: passes start at rp and step down by rt / 2 while they stay at or above
    // rt, and a closing pass at rt follows when the last step misses it. For example, rp 2 and rt
    // 0.75 give regular passes at 2, 1.625, 1.25 and 0.875, then 0.75 closes. With rt above rp
    // only the pass at rt remains, and regular is 0.
    for (const row& r : rows) {
        const pocket_passes p = pocket_pass_offsets(r.rp, r.rt);
        ASSERT_EQ(p.offsets.size(), r.offsets.size()) << r.rp << " " << r.rt;
        for (std::size_t k = 0; k < p.offsets.size(); ++k)
            EXPECT_NEAR(p.offsets[k], r.offsets[k], 1e-12) << r.rp << " " << r.rt << " pass " << k;
        EXPECT_EQ(p.regular, r.regular) << r.rp << " " << r.rt;
        // Exact equality: the closing pass is rt itself, not a sum of steps.
        EXPECT_EQ(p.offsets.back(), r.rt); // the last pass exactly at the tool radius
    }
}

TEST(inlet_pocket, offset_moves_each_point_left_of_its_chord)
{
    // A square walked counter-clockwise, a repeated point in it (its
    // zero-length chord moves the point towards -Y).
    xy_outline sq;
    sq.x = {1, 3, 3, 3, 1, 1};
    sq.y = {1, 1, 3, 3, 3, 1};
    // Each output point is its input point moved 0.5 to the left of the chord to the next point:
    // (1, 1) heading to (3, 1) becomes (1, 1.5), and (3, 1) heading to (3, 3) becomes (2.5, 1).
    // The last point has no chord and is dropped, so 6 points give 5.
    const xy_outline p = offset_pass(sq, 0.5);
    EXPECT_EQ(p.x, (std::vector<double>{1, 2.5, 3, 3, 1.5}));
    EXPECT_EQ(p.y, (std::vector<double>{1.5, 1, 2.5, 2.5, 3}));
}

namespace {
// Python with shapely: every point of the section from line `first` on
// inside the union of the outlines shrunk by the tool radius (less a
// tolerance), and the largest distance of the first outline's shrunk
// contour from the nearest point of the section.
struct shapely_check {
    // ran is set only when all three numbers are read; until then outside stays -1 and worst_gap
    // stays NaN.
    bool ran = false;
    int points = 0;
    int outside = -1;
    double worst_gap = NAN;
};
// Writes the outlines and a Python script beside the file, runs the script with python3 through
// popen, and reads back the three numbers it prints. They are the point count, how many points lie
// outside the union shrunk by rt less the tolerance, and the largest distance from the first
// outline shrunk by rt to the point cloud.
shapely_check check_with_shapely(const std::filesystem::path& file, std::size_t first,
                                 const std::vector<xy_outline>& outlines, double rt, double tolerance)
{
    const auto dir = file.parent_path();
    {
        std::ofstream o(dir / "outlines.txt");
        // 17 significant digits, so each double reaches Python unchanged.
        o.precision(17);
        for (const xy_outline& outline : outlines) {
            for (std::size_t k = 0; k < outline.x.size(); ++k)
                o << outline.x[k] << ' ' << outline.y[k] << '\n';
            // Each outline ends with an end line, at which the script closes a polygon.
            o << "end\n";
        }
    }
    {
        std::ofstream s(dir / "pocket.py");
        // The script decodes the file as Windows-1252 and splits it on CR LF. It takes point lines
        // from index first up to the first other line, and repairs each polygon with buffer(0)
        // before the union.
        s << R"(import re, sys
from shapely.geometry import Polygon, Point, MultiPoint
from shapely.ops import unary_union
data = open(sys.argv[1], 'rb').read().decode('cp1252').split('\r\n')
pts = []
for l in data[int(sys.argv[2]):]:
    m = re.match(r'^X(-?\d+\.\d+)Y(-?\d+\.\d+)$', l)
    if not m:
        break
    pts.append((float(m.group(1)), float(m.group(2))))
polys, cur = [], []
for l in open(sys.argv[3]):
    if l.strip() == 'end':
        polys.append(Polygon(cur).buffer(0))
        cur = []
    else:
        cur.append(tuple(map(float, l.split())))
rt, tol = float(sys.argv[4]), float(sys.argv[5])
inner = unary_union(polys).buffer(-(rt - tol))
outside = sum(1 for p in pts if not inner.contains(Point(p)))
cloud = MultiPoint(pts)
gap = max(cloud.distance(Point(c)) for c in polys[0].buffer(-rt).exterior.coords)
print(len(pts), outside, gap)
)";
    }
    shapely_check r;
    // std::to_string writes rt and the tolerance with six decimals.
    const std::string cmd = "/usr/bin/python3 '" + (dir / "pocket.py").string() + "' '" + file.string() + "' " +
                            std::to_string(first) + " '" + (dir / "outlines.txt").string() + "' " +
                            std::to_string(rt) + " " + std::to_string(tolerance);
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    // Without a pipe, ran stays false and the caller's assertion fails.
    if (!p)
        return r;
    if (std::fscanf(p.get(), "%d %d %lf", &r.points, &r.outside, &r.worst_gap) == 3)
        r.ran = true;
    return r;
}
} // namespace

TEST(inlet_pocket, worked_design_passes_arcs_and_mirror)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    ctx.cnc_settings.tool_diameter = 0.75; // rt 0.375 against the 1 mm fillets
    const auto path = dir / "pocket.cnc";
    const port_run r = write_port_file(ctx, cnc_file_kind::inlet_pocket, ports_ticked(false, false, true, false), path);
    EXPECT_TRUE(r.dlg.messages.empty()) << r.dlg.last_message();
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Inlet Port Profile - Pocket Milling");
    const std::vector<std::string> header(r.lines.begin(), r.lines.begin() + 8);
    EXPECT_EQ(header, (std::vector<std::string>{
                          "//This file contains the pocket milling coordinates for the inlet//",
                          "//ports of project: Worked.//",
                          "//The coordinates are for a cutter radius of 0.375.//",
                          "//The origin (datum) for the coordinates is the centre of the inner//",
                          "//rotor (centre of drive shaft).//",
                          "//The coordinates in this file are in MM.//",
                          "//This file contains 2 sections.//",
                          "//Section 1: Lower housing Inlet port//",
                      }));
    const port_design_record& p = ctx.port_design;
    // Each pass has one point per chord of the stored outline.
    const std::size_t chords = static_cast<std::size_t>(p.inlet_last);
    // Passes at 1, 0.8125, 0.625 and 0.4375, the closing one at 0.375.
    const std::vector<std::string> lower = points_from(r.lines, 8);
    // Five passes of chords points each; every point after them belongs to the fill arcs.
    const std::size_t passes = 5 * chords;
    ASSERT_GT(lower.size(), passes);
    const std::size_t fill = lower.size() - passes;
    // The fill arcs come in groups of 52 points.
    EXPECT_EQ(fill % 52, 0u);
    const auto ei = point_of(lower[static_cast<std::size_t>(p.inlet_fillet_start_ei)]);
    const auto eo = point_of(lower[static_cast<std::size_t>(p.inlet_fillet_start_eo)]);
    // The number of arcs is the distance between the points at the two fillet-start indices,
    // divided by rt and truncated.
    EXPECT_EQ(fill / 52, static_cast<std::size_t>(std::hypot(eo.first - ei.first, eo.second - ei.second) / 0.375));
    for (std::size_t a = passes; a < lower.size(); a += 52)
        EXPECT_EQ(lower[a + 25], lower[a + 26]); // the end-side point twice
    // The fifth pass lies exactly rt from each chord.
    const auto q = point_of(lower[4 * chords + 10]);
    const double dx = p.inlet_x[11] - p.inlet_x[10], dy = p.inlet_y[11] - p.inlet_y[10];
    // The signed distance of the point left of the chord from stored point 10 to point 11, as the
    // cross product with the chord over its length, must equal rt.
    EXPECT_NEAR(((q.first - p.inlet_x[10]) * -dy + (q.second - p.inlet_y[10]) * dx) / std::hypot(dx, dy), 0.375, 0.0001);

    // s2 indexes the first empty line after section 1.
    const std::size_t s2 = 8 + lower.size();
    EXPECT_EQ(r.lines[s2 + 2], "//Section 2: Upper housing Inlet shadow port//");
    EXPECT_EQ(r.lines[s2 + 3], "//Use a tool depth of 10-20% of the main port depth//");
    const std::vector<std::string> upper = points_from(r.lines, s2 + 4);
    ASSERT_EQ(upper.size(), lower.size());
    // Every 13th point is checked against the mirror.
    for (std::size_t k = 0; k < upper.size(); k += 13)
        EXPECT_EQ(upper[k], mirrored(lower[k]));
    EXPECT_EQ(r.lines.size(), s2 + 4 + upper.size());

    // Shapely: every point stays a tool radius inside the port, and the
    // closing pass reaches the shrunk outline within the resolution.
    const shapely_check s = check_with_shapely(path, 8, {stored_outline(p.inlet_x, p.inlet_y)}, 0.375, 0.001);
    // The tolerance of 0.001 lets points on the closing pass count as inside.
    ASSERT_TRUE(s.ran);
    EXPECT_EQ(s.points, static_cast<int>(lower.size()));
    EXPECT_EQ(s.outside, 0);
    EXPECT_LT(s.worst_gap, 0.05);
}

TEST(inlet_pocket, a_tool_larger_than_the_fillet_in_inches)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    ctx.app_state.length_units = 2;
    ctx.cnc_settings.tool_diameter = 0.125; // rt 1.5875 mm over the 1 mm fillets
    const port_run r = write_port_file(ctx, cnc_file_kind::inlet_pocket, ports_ticked(true, false, true, false), dir / "i.cnc");
    // The header gives the cutter radius in inches, 0.125 / 2.
    EXPECT_EQ(r.lines[2], "//The coordinates are for a cutter radius of 0.0625.//");
    EXPECT_EQ(r.lines[5], "//The coordinates in this file are in INCHES.//");
    const std::vector<std::string> lower = points_from(r.lines, 8);
    const std::size_t chords = static_cast<std::size_t>(ctx.port_design.inlet_last);
    // One pass at rt, which gives the corners; then the fill arcs.
    ASSERT_GE(lower.size(), chords);
    // One pass of chords points at rt, since rt exceeds the 1 mm fillet, followed by whole
    // 52-point fill arcs.
    EXPECT_EQ((lower.size() - chords) % 52, 0u);
    // Section 2 here is the upper housing, not a shadow port.
    EXPECT_EQ(r.lines[8 + lower.size() + 2], "//Section 2: Upper housing Inlet port//");
    const auto [x, y] = point_of(lower[0]);
    EXPECT_LT(y, 0);
    // The lower inlet lies below the axis, and in inches its coordinates stay small.
    EXPECT_LT(std::fabs(x), 3); // inches

    // No port designed: refused; the empty record taken as designed ports:
    // headings only.
    context none;
    calculate_worked_design(none);
    none.cnc_settings.machine_res_decimals = 4;
    none.cnc_settings.tool_diameter = 1;
    const port_run refused =
        write_port_file(none, cnc_file_kind::inlet_pocket, ports_ticked(false, false, false, false), dir / "e.cnc");
    EXPECT_EQ(refused.dlg.texts(), std::vector<std::string>{output_texts::ports_not_designed.en});
    // A refused write leaves no file, so no lines are read.
    EXPECT_TRUE(refused.lines.empty());
    ASSERT_TRUE(take_ports_as_designed(none));
    const port_run e = write_port_file(none, cnc_file_kind::inlet_pocket, ports_ticked(false, false, false, false), dir / "e.cnc");
    // Eight header lines ending with section 1's heading, and no points.
    EXPECT_EQ(e.lines.size(), 8u);
    EXPECT_EQ(e.lines.back(), "//Section 1: Lower housing Inlet port//");
}

TEST(outlet_pocket, chord_offsets_to_the_right)
{
    struct row {
        xy_point to, expected;
    } rows[] = {
        {{1, 0}, {4.641e-8, -2}}, {{-1, 0}, {-4.641e-8, 2}}, {{0, 1}, {2, 0}},
        {{0, -1}, {-2, 0}},       {{0, 0}, {-4.641e-8, 2}},  {{1, 1}, {std::sqrt(2.0), -std::sqrt(2.0)}},
    };
    for (const row& r : rows) {
        // chord_normal_offset gives the point 2 to the right of the chord from the origin toward
        // `to`: (0, 1) gives (2, 0), and (1, 1) gives (√2, −√2). A zero-length chord gives the
        // same result as a chord toward (-1, 0).
        const xy_point q = chord_normal_offset({0, 0}, r.to, 2);
        EXPECT_NEAR(q.x, r.expected.x, 1e-11) << r.to.x << " " << r.to.y;
        EXPECT_NEAR(q.y, r.expected.y, 1e-12) << r.to.x << " " << r.to.y;
    }
}

TEST(outlet_pocket, port_groove_and_upper_housing_sections)
{
    const auto dir = test_folder("cnc");
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx, true, 7, "2.5"));
    ctx.cnc_settings.machine_res_decimals = 4;
    ctx.app_state.project_name = "Worked";
    ctx.cnc_settings.tool_diameter = 1.6;        // rt 0.8 against the 1 mm fillets
    ctx.cnc_settings.groove_tool_diameter = 0.8; // r 0.4 against the groove's 1 mm fillets
    const port_design_record& p = ctx.port_design;
    // The groove's fillet must be 1 mm for the pass counts below to hold.
    ASSERT_EQ(p.groove_fillet_radius, 1);
    const auto path = dir / "outlet_pocket.cnc";
    const port_run r = write_port_file(ctx, cnc_file_kind::outlet_pocket, ports_ticked(false, true, true, true), path);
    EXPECT_TRUE(r.dlg.messages.empty()) << r.dlg.last_message();
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Outlet Port Profile - Pocket Milling");
    const std::vector<std::string> header(r.lines.begin(), r.lines.begin() + 8);
    EXPECT_EQ(header, (std::vector<std::string>{
                          "//This file contains the pocket milling coordinates for the outlet//",
                          "//ports of project: Worked.//",
                          "//The coordinates are for a cutter radius of 0.8.//",
                          "//The origin (datum) for the coordinates is the centre of the inner//",
                          "//rotor (centre of drive shaft).//",
                          "//The coordinates in this file are in MM.//",
                          "//This file contains 3 sections.//",
                          "//Section 1: Lower housing Outlet port//",
                      }));
    // Passes at 1 and the closing one at 0.8, then the fill arcs.
    const std::size_t chords = static_cast<std::size_t>(p.outlet_last);
    const std::vector<std::string> lower = points_from(r.lines, 8);
    // Two passes of chords points each, followed by whole 52-point fill arcs.
    ASSERT_GT(lower.size(), 2 * chords);
    EXPECT_EQ((lower.size() - 2 * chords) % 52, 0u);
    EXPECT_GT(lower.size() - 2 * chords, 0u);

    const std::size_t g = 8 + lower.size();
    EXPECT_EQ(r.lines[g], "");
    EXPECT_EQ(r.lines[g + 1], "");
    EXPECT_EQ(r.lines[g + 2], "//Section 2: Metering groove//");
    // The groove section adds its own cutter radius line, here 0.8 / 2.
    EXPECT_EQ(r.lines[g + 3], "//These coordinates are for a cutter radius of 0.4//");
    EXPECT_EQ(r.lines[g + 4], "//Ensure to change tool if necessary and to change depth to 0.5//");
    const std::vector<std::string> groove = points_from(r.lines, g + 5);
    // Walks at 1, 0.8, 0.6 and 0.4 (the last exactly the cutter), then arcs.
    const groove_pocket gp = groove_pocket_path(p, ctx.rotor_design.eccentricity, 0.4);
    ASSERT_EQ(groove.size(), gp.written.x.size());
    // Each walk passes over the extension's two corners; the arcs clear the middle.
    const std::size_t walked = 4 * (static_cast<std::size_t>(p.groove_last) - 2);
    ASSERT_GT(gp.computed, walked);
    EXPECT_EQ((gp.computed - walked) % 52, 0u);

    const std::size_t u = g + 5 + groove.size();
    // The upper section has no note line, so its points start right after the heading.
    EXPECT_EQ(r.lines[u + 2], "//Section 3: Upper housing Outlet port//");
    const std::vector<std::string> upper = points_from(r.lines, u + 3);
    ASSERT_EQ(upper.size(), lower.size()); // the port, never the groove
    for (std::size_t k = 0; k < upper.size(); k += 11)
        EXPECT_EQ(upper[k], mirrored(lower[k]));
    EXPECT_EQ(r.lines.size(), u + 3 + upper.size());

    // Shapely: the port's points a cutter radius inside the port, the
    // closing pass on the shrunk outline; the groove's inside the groove
    // and port together.
    const xy_outline port = stored_outline(p.outlet_x, p.outlet_y);
    const shapely_check s1 = check_with_shapely(path, 8, {port}, 0.8, 0.001);
    ASSERT_TRUE(s1.ran);
    EXPECT_EQ(s1.points, static_cast<int>(lower.size()));
    EXPECT_EQ(s1.outside, 0);
    EXPECT_LT(s1.worst_gap, 0.05);
    // The groove's points are checked against the groove and port outlines together, since the
    // groove cutter may also run inside the port.
    const shapely_check s2 = check_with_shapely(path, g + 5, {groove_outline(p), port}, 0.4, 0.001);
    ASSERT_TRUE(s2.ran);
    EXPECT_EQ(s2.points, static_cast<int>(groove.size()));
    EXPECT_EQ(s2.outside, 0);
}

TEST(outlet_pocket, german_inches_shadow_and_a_groove_path_too_long)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    ctx.app_state.ui_language = 2;
    ctx.app_state.length_units = 2;
    ctx.cnc_settings.tool_diameter = 0.05;
    ctx.cnc_settings.groove_tool_diameter = 0.02;
    const port_run r = write_port_file(ctx, cnc_file_kind::outlet_pocket, ports_ticked(false, false, true, false), dir / "d.cnc");
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Sparen Sie Auslaufhafenprofil - Tasche Fräsend");
    // The cutter radius is 0.05 / 2, in inches.
    EXPECT_EQ(r.lines[2], "//Die Koordinaten sind für einen Schneiderradius von 0.025.//");
    EXPECT_EQ(r.lines[3], "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte des inneren//");
    EXPECT_EQ(r.lines[4], "//Rotors (Mitte von Antriebschaft).//");
    EXPECT_EQ(r.lines[6], "//Diese Datei enthält 2 Abschnitte.//");
    const std::vector<std::string> lower = points_from(r.lines, 8);
    const std::size_t s2 = 8 + lower.size();
    EXPECT_EQ(r.lines[s2 + 2], "//Teilen Sie 2: Oberer Gehäuse Auslauf Schatten Hafen//");
    EXPECT_EQ(r.lines[s2 + 3], "//Benutzen Sie eine Werkzeugtiefe von 10-20 % der Haupthafenstiefe//");
    // Inches: the stored millimetres divided once.
    const auto [x, y] = point_of(lower[0]);
    // The millimetre path for rt 0.635 = 0.05 × 25.4 / 2; the file divides it by 25.4 once.
    const xy_outline mm = outlet_pocket_path(ctx.port_design, ctx.rotor_design.eccentricity, 0.635);
    EXPECT_NEAR(x, mm.x[0] / 25.4, 0.00006);
    EXPECT_NEAR(y, mm.y[0] / 25.4, 0.00006);

    // A groove cutter so small that its passes would pass the limit: a
    // message with the path, and the old file stays.
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = 1;
    ctx.cnc_settings.tool_diameter = 1;
    // A groove cutter of 0.002 needs so many passes that the path passes the limit.
    ctx.cnc_settings.groove_tool_diameter = 0.002;
    const auto kept_file = dir / "old.cnc";
    // An old file sits on the path, to show that a failed write keeps it.
    ASSERT_TRUE(write_line_file(kept_file.string(), {"old"}, text_encoding::windows1252).ok);
    const port_run t = write_port_file(ctx, cnc_file_kind::outlet_pocket, ports_ticked(false, false, false, true), kept_file);
    ASSERT_EQ(t.dlg.messages.size(), 1u);
    // The message is the text, then a CR, then the path.
    EXPECT_EQ(t.dlg.messages[0].text, std::string(cnc_texts::groove_pocket_too_long.en) + "\r" + kept_file.string());
    EXPECT_EQ(t.lines, (std::vector<std::string>{"old"}));
    EXPECT_EQ(t.outcome.runs.at(0).second, cnc_write_status::failed);
}

} // namespace pellucor::test

namespace pellucor::test {

// The sizes the CNC dialog checks are those of the paths the writers build.
TEST(pocket_sizes, count_every_walk_and_point_of_the_built_paths)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx, true, 7, "2.5"));
    const port_design_record& p = ctx.port_design;
    const double e = ctx.rotor_design.eccentricity;
    ASSERT_EQ(p.port_fillet_radius, 1);
    ASSERT_EQ(p.groove_fillet_radius, 1);
    // Closing pass or none (1 - 0.5 a whole number of 0.25), one walk only
    // (a cutter larger than the fillet), and a cutter whose arcs are many.
    for (const double rt : {0.8, 0.5, 1.0, 1.3, 0.05}) {
        // walks is the pass count the offsets give for the 1 mm fillets.
        const std::size_t walks = pocket_pass_offsets(1, rt).offsets.size();
        const pocket_path_size in = inlet_pocket_size(p, rt);
        EXPECT_EQ(in.walks, static_cast<double>(walks)) << rt;
        // Each size must equal the point count of the path actually built, so the dialog's check
        // matches what the writers produce.
        EXPECT_EQ(in.points, static_cast<double>(inlet_pocket_path(p, e, rt).x.size())) << rt;
        const pocket_path_size out = outlet_pocket_size(p, rt);
        EXPECT_EQ(out.walks, static_cast<double>(walks)) << rt;
        EXPECT_EQ(out.points, static_cast<double>(outlet_pocket_path(p, e, rt).x.size())) << rt;
        // The groove is counted with half the cutter radius.
        const pocket_path_size groove = groove_pocket_size(p, rt / 2);
        EXPECT_EQ(groove.walks, static_cast<double>(pocket_pass_offsets(1, rt / 2).offsets.size())) << rt;
        EXPECT_EQ(groove.points, static_cast<double>(groove_pocket_path(p, e, rt / 2).computed)) << rt;
        EXPECT_GT(in.points, in.walks * 100) << rt; // the passes are walked, not only counted
    }
    // Cutters no path can be stepped with are endless, however small the
    // outline; counting them takes no time of its own.
    for (const double rt : {0.0, -1.0, 5e-324, HUGE_VAL, std::nan("")}) {
        // HUGE_VAL stands for endless, for points and walks alike.
        EXPECT_EQ(inlet_pocket_size(p, rt).points, HUGE_VAL) << rt;
        EXPECT_EQ(groove_pocket_size(p, rt).walks, HUGE_VAL) << rt;
    }
    const pocket_path_size tiny = outlet_pocket_size(p, 1e-300);
    // 1e-300 is finite, but it gives more than 1e299 walks and points.
    EXPECT_GT(tiny.walks, 1e299);
    EXPECT_GT(tiny.points, 1e299);
    // No outline: no point, but the walks still count.
    port_design_record no_port;
    no_port.port_fillet_radius = 2;
    // With fillet 2 and rt 1e-6, stepping by rt / 2 takes about four million walks, so the walks
    // pass pocket_path_limit even though the empty outline gives no points.
    const pocket_path_size none = inlet_pocket_size(no_port, 1e-6);
    EXPECT_EQ(none.points, 0);
    EXPECT_GT(none.walks, pocket_path_limit);
}

} // namespace pellucor::test
