#include "port_fixture.h"
#include "rs274_reading.h"

#include "cnc/port_gcode_files.h"

#include <algorithm>
#include <cmath>

namespace pellucor::test {

namespace {

std::vector<std::string> section_headings(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind("//Section ", 0) == 0 || l.rfind("//Teilen Sie ", 0) == 0)
            out.push_back(l);
    return out;
}

struct xy {
    double x, y;
};

double distance_to_polyline(xy p, const xy_outline& o)
{
    double best = HUGE_VAL;
    for (std::size_t k = 0; k + 1 < o.x.size(); ++k) {
        const double ax = o.x[k], ay = o.y[k], dx = o.x[k + 1] - ax, dy = o.y[k + 1] - ay;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.x - ax) * dx + (p.y - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
    }
    return best;
}

// The middle of an arc the interpreter traced.
xy arc_middle(const rs274_move& m)
{
    const double a0 = std::atan2(m.y0 - m.cy, m.x0 - m.cx);
    double a1 = std::atan2(m.y - m.cy, m.x - m.cx);
    if (m.ccw)
        while (a1 <= a0)
            a1 += 2 * M_PI;
    else
        while (a1 >= a0)
            a1 -= 2 * M_PI;
    const double r = std::hypot(m.x - m.cx, m.y - m.cy);
    const double am = (a0 + a1) / 2;
    return {m.cx + r * std::cos(am), m.cy + r * std::sin(am)};
}

// Every move of the interpreter's run, split into the file's sections by
// the straight move to the datum that opens each section after the first.
std::vector<std::vector<rs274_move>> sections_of(const std::vector<rs274_move>& moves)
{
    std::vector<std::vector<rs274_move>> out(1);
    for (const rs274_move& m : moves) {
        if (!m.arc && m.x == 0 && m.y == 0) {
            out.emplace_back();
            continue;
        }
        out.back().push_back(m);
    }
    return out;
}

xy_outline mirrored(xy_outline o)
{
    for (double& x : o.x)
        x = -x;
    return o;
}

xy_outline scaled(xy_outline o, double f)
{
    for (double& x : o.x)
        x *= f;
    for (double& y : o.y)
        y *= f;
    return o;
}

// The kidney's arc centres in the order of its arcs: the four fillet
// centres and the two arc centres, Y as the file has it.
std::vector<xy> kidney_centres(const port_design_record& p, port_side side, double e)
{
    if (side == port_side::inlet)
        return {{p.inlet_fillet_si_centre_x, -p.inlet_fillet_si_centre_y},
                {0, 0},
                {p.inlet_fillet_ei_centre_x, -p.inlet_fillet_ei_centre_y},
                {p.inlet_fillet_eo_centre_x, -p.inlet_fillet_eo_centre_y},
                {-e, 0},
                {p.inlet_fillet_so_centre_x, -p.inlet_fillet_so_centre_y}};
    return {{p.outlet_fillet_si_centre_x, p.outlet_fillet_si_centre_y},
            {0, 0},
            {p.outlet_fillet_ei_centre_x, p.outlet_fillet_ei_centre_y},
            {p.outlet_fillet_eo_centre_x, p.outlet_fillet_eo_centre_y},
            {-e, 0},
            {p.outlet_fillet_so_centre_x, p.outlet_fillet_so_centre_y}};
}

// Each move of the contour: its end on the outline, an arc's middle on it
// too, and the arcs about the centres given in their order (NaN: not
// compared).
void expect_on_outline(const std::vector<rs274_move>& moves, const xy_outline& outline, const std::vector<xy>& centres,
                       double tolerance, const std::string& what)
{
    std::size_t arc = 0;
    ASSERT_GE(moves.size(), 8u) << what;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const rs274_move& m = moves[k];
        EXPECT_LT(distance_to_polyline({m.x, m.y}, outline), tolerance) << what << " move " << k;
        if (!m.arc)
            continue;
        const xy mid = arc_middle(m);
        EXPECT_LT(distance_to_polyline(mid, outline), tolerance) << what << " arc middle " << k;
        if (arc < centres.size() && !std::isnan(centres[arc].x)) {
            EXPECT_NEAR(m.cx, centres[arc].x, tolerance) << what << " arc " << arc;
            EXPECT_NEAR(m.cy, centres[arc].y, tolerance) << what << " arc " << arc;
        }
        ++arc;
    }
}

} // namespace

TEST(port_gcode_numbers, kidney_radius_words)
{
    struct row {
        double r;
        port_side side;
        int units;
        const char* text;
    } rows[] = {
        {2, port_side::inlet, 2, "0.078"},
        {2, port_side::outlet, 2, "0.078740157480315"},
        {2, port_side::inlet, 1, "2"},
        {2, port_side::outlet, 1, "2"},
        {12.7, port_side::inlet, 2, "0.5"},
        {12.7, port_side::inlet, 1, "12.7"},
        {25.4, port_side::inlet, 2, "1"},
        {0.025, port_side::inlet, 2, "0"},
        {0, port_side::outlet, 2, "0"},
        // Never an exponent, whatever the size.
        {0.00001, port_side::outlet, 1, "0.00001"},
        {0.0001, port_side::outlet, 2, "0.00000393700787401575"},
    };
    for (const row& r : rows) {
        cnc_file_settings s = four_decimals(1, r.units);
        s.decimal_separator = ','; // the R word always has a point
        EXPECT_EQ(kidney_radius_text(r.r, r.side, s), r.text) << r.r << " " << r.units;
    }
}

TEST(port_gcode_numbers, mirrored_points_are_formatted_from_the_negated_value)
{
    port_design_record p;
    p.port_fillet_radius = 3;
    p.inlet_tan_si_edge_x = -1.5;
    p.inlet_tan_si_edge_y = 2;
    p.inlet_tan_si_arc_x = 1;
    p.inlet_tan_si_arc_y = 2;
    // ei_arc lies on the Y axis (x exactly 0): no minus sign in either section.
    cnc_file_settings s = four_decimals();
    s.machine_res_decimals = 2;
    const std::vector<std::string> lines = port_gcode_lines(port_side::inlet, p, {true, false, false}, s);
    ASSERT_EQ(lines.size(), 38u);
    const std::vector<std::string> lower(lines.begin() + 8, lines.begin() + 11);
    const std::vector<std::string> upper(lines.begin() + 24, lines.begin() + 27);
    EXPECT_EQ(lower, (std::vector<std::string>{"G01X-1.50Y-2.00", "//MOVE TOOL DOWN TO CUTTING DEPTH AT THIS POINT!!//",
                                               "G03X1.00Y-2.00R3"}));
    EXPECT_EQ(upper, (std::vector<std::string>{"G01X1.50Y-2.00", "//MOVE TOOL DOWN TO CUTTING DEPTH AT THIS POINT!!//",
                                               "G02X-1.00Y-2.00R3"}));
    EXPECT_EQ(lines[11], "G02X0.00Y0.00R0");
    EXPECT_EQ(lines[27], "G03X0.00Y0.00R0");

    p.inlet_tan_si_edge_x = 25.4;
    p.inlet_tan_si_edge_y = 12.7;
    s.machine_res_decimals = 3;
    s.length_units = 2;
    EXPECT_EQ(port_gcode_lines(port_side::inlet, p, {}, s)[8], "G01X1.000Y-0.500");
}

// The files of the worked design for every set of option boxes: the
// header's count, the sections and their headings, how the file ends, and
// a clean run through the interpreter.
TEST(port_gcode_files, sections_by_option_boxes)
{
    struct row {
        port_side side;
        bool double_sided, shadow, groove;
        int units;
        std::vector<std::string> headings;
        std::size_t lines;
        const char* last;
    };
    const char* up = "//MOVE TOOL UP OUT OF PORT AT THIS POINT!!//";
    const std::vector<std::string> inlet_lower{"//Section 1: Lower housing Inlet port//"};
    const std::string outlet_lower = "//Section 1: Lower housing Outlet port//";
    const std::string groove = "//Section 2: Metering groove profile//";
    const row rows[] = {
        // Section 1 is 16 lines, the groove 16, an upper housing 16, a
        // shadow section 14 (17 for the inlet in inches).
        {port_side::inlet, false, false, true, 1, inlet_lower, 22, ""},
        {port_side::inlet, true, true, false, 1, {inlet_lower[0], "//Section 2: Upper housing Inlet port//"}, 38, ""},
        {port_side::inlet, false, true, false, 1, {inlet_lower[0], "//Section 2: Shadow Inlet port//"}, 36, up},
        {port_side::inlet, false, true, false, 2, {inlet_lower[0], "//Section 2: Shadow Inlet port//"}, 39, ""},
        {port_side::outlet, false, false, false, 1, {outlet_lower}, 22, ""},
        {port_side::outlet, false, false, true, 1, {outlet_lower, groove}, 38, ""},
        {port_side::outlet, false, true, false, 2, {outlet_lower, "//Section 2: Shadow Outlet port//"}, 36, up},
        {port_side::outlet, false, true, true, 1, {outlet_lower, groove, "//Section 3: Shadow Outlet port//"}, 52, up},
        {port_side::outlet, true, true, false, 1, {outlet_lower, "//Section 2: Upper housing Outlet port//"}, 38, ""},
        {port_side::outlet, true, false, true, 2,
         {outlet_lower, groove, "//Section 3: Upper housing Outlet port//"}, 54, ""},
    };
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    for (const row& r : rows) {
        const std::string what = std::string(r.side == port_side::inlet ? "inlet " : "outlet ") +
                                 std::to_string(r.double_sided) + std::to_string(r.shadow) +
                                 std::to_string(r.groove) + " units " + std::to_string(r.units);
        ctx.app_state.length_units = r.units;
        const bool inlet = r.side == port_side::inlet;
        const cnc_neighbours n = ports_ticked(inlet && r.double_sided, !inlet && r.double_sided, r.shadow, r.groove);
        const port_run f = write_port_file(ctx, inlet ? cnc_file_kind::inlet_gcode : cnc_file_kind::outlet_gcode, n,
                                           dir / "port.cnc");
        EXPECT_TRUE(f.dlg.messages.empty()) << what << f.dlg.last_message();
        ASSERT_EQ(f.lines.size(), r.lines) << what;
        EXPECT_EQ(f.lines[5], "//This file contains " + std::to_string(r.headings.size()) + " sections.") << what;
        EXPECT_EQ(f.lines[6], r.headings[0]) << what;
        EXPECT_EQ(section_headings(f.lines), r.headings) << what;
        EXPECT_EQ(f.lines.back(), r.last) << what;
        EXPECT_EQ(f.lines[18], up) << what; // Section 1 closes with three empty lines
        EXPECT_EQ(std::vector<std::string>(f.lines.begin() + 19, f.lines.begin() + 22),
                  std::vector<std::string>(3, ""))
            << what;
        if (r.shadow && !r.double_sided) {
            const auto at = std::find(f.lines.begin(), f.lines.end(), r.headings.back());
            ASSERT_NE(at, f.lines.end());
            EXPECT_EQ(*(at + 1), "//Use port depth of 10-20% of main port//") << what;
        }
        if (have_rs274()) {
            SCOPED_TRACE(what);
            const rs274_run run = run_rs274(f.lines, r.units == 2, dir);
            EXPECT_RS274_CLEAN(run);
            // Each section: the move to the datum (none at the start), to the
            // contour's start and its eight moves; the narrow groove's far-end
            // line has no length.
            EXPECT_EQ(run.moves.size(), 10 * r.headings.size() - 1 - (r.groove && !inlet ? 1 : 0));
            // Within a unit of the last of four decimals.
            EXPECT_LT(worst_radius_mismatch(run.moves), 0.0001);
        }
    }
    SKIP_WITHOUT_RS274(); // says so when the files could not be run
}

TEST(port_gcode_files, inlet_layout_in_both_languages)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    const port_run en = write_port_file(ctx, cnc_file_kind::inlet_gcode, ports_ticked(false, false, false, true),
                                        dir / "en.cnc");
    EXPECT_EQ(en.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Inlet Port Profile - G-Codes");
    EXPECT_EQ(en.dlg.save_requests.at(0).filter, "All files|*.*|CNC|*.cnc");
    // The worked design's inlet: 1 mm fillets, arcs of 15 and 21 mm.
    EXPECT_EQ(en.lines, (std::vector<std::string>{
                            "//This file contains the G-Code coordinates for the inlet//",
                            "//ports of project: Worked.//",
                            "//The origin (datum) for the coordinates is the centre of the//",
                            "//inner rotor (centre of drive shaft).//",
                            "//The coordinates in this file are in MM.//",
                            "//This file contains 1 sections.",
                            "//Section 1: Lower housing Inlet port//",
                            "X0.000Y0.000",
                            "G01X15.1764Y-4.8932",
                            "//MOVE TOOL DOWN TO CUTTING DEPTH AT THIS POINT!!//",
                            "G03X13.9608Y-5.4861R1",
                            "G02X-13.0178Y-7.4523R15",
                            "G03X-14.3495Y-7.0633R1",
                            "G01X-19.4217Y-9.7175",
                            "G03X-19.8057Y-11.1336R1",
                            "G03X17.8756Y-6.7794R21",
                            "G03X17.2140Y-5.4980R1",
                            "G01X15.1764Y-4.8932",
                            "//MOVE TOOL UP OUT OF PORT AT THIS POINT!!//",
                            "",
                            "",
                            "",
                        }));

    // German: the header, Section 1's heading and the tool comments; the
    // shadow section's heading and note stay English.
    ctx.app_state.ui_language = 2;
    ctx.app_state.project_name = "";
    const auto path = dir / "de.cnc";
    const port_run de = write_port_file(ctx, cnc_file_kind::inlet_gcode, ports_ticked(false, true, true, true), path);
    EXPECT_EQ(de.dlg.save_requests.at(0).title, "Pellucor V2021 - Sparen Sie Einlasshafenprofil - G-Codes");
    ASSERT_EQ(de.lines.size(), 36u);
    const std::vector<std::string> header(de.lines.begin(), de.lines.begin() + 7);
    EXPECT_EQ(header, (std::vector<std::string>{
                          "//Diese Datei enthält die G-Codekoordinaten für die//",
                          "//Einlasshäfen des Projekts: .//",
                          "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte des//",
                          "//inneren Rotors (Mitte von Antriebschaft).//",
                          "//Die Koordinaten in dieser Datei sind in MM.//",
                          "//Diese Datei enthält 2 Abschnitte.",
                          "//Teilen Sie 1: Niedriger bringend Einlass Hafen unter//",
                      }));
    EXPECT_EQ(de.lines[9], "//BEWEGEN Sie WERKZEUG HINUNTER ZU SCHNEIDEN von TIEFE JETZT!!//");
    EXPECT_EQ(de.lines[18], "//BEWEGEN Sie WERKZEUG NACH OBEN AUS HAFEN JETZT!!//");
    EXPECT_EQ(de.lines[22], "//Section 2: Shadow Inlet port//");
    EXPECT_EQ(de.lines[23], "//Use port depth of 10-20% of main port//");
    EXPECT_EQ(de.lines[24], "X0.000Y0.000");
    EXPECT_EQ(de.lines[25], "G01X-15.1764Y-4.8932");
    EXPECT_EQ(de.lines[27], "G02X-13.9608Y-5.4861R1");
    EXPECT_EQ(de.lines[35], "//BEWEGEN Sie WERKZEUG NACH OBEN AUS HAFEN JETZT!!//");
    // The moves are the English file's.
    for (std::size_t k = 7; k < 18; ++k) {
        if (en.lines[k].rfind("//", 0) != 0) {
            EXPECT_EQ(de.lines[k], en.lines[k]) << k;
        }
    }

    // Python reads it back: CR LF only, the umlauts as single Windows-1252 bytes.
    const python_reading py = read_with_python(path);
    ASSERT_TRUE(py.ran);
    EXPECT_TRUE(py.crlf_only);
    EXPECT_EQ(py.lines, 36);
    ASSERT_GE(py.comments.size(), 6u);
    EXPECT_EQ(py.comments[0], header[0]);
    EXPECT_EQ(py.comments[1], header[1]);
    EXPECT_EQ(file_bytes(path).find("\xc3"), std::string::npos);
}

TEST(port_gcode_files, outlet_with_groove_german_inches)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports(4);
    ctx.app_state.ui_language = 2;
    ctx.app_state.length_units = 2;
    ctx.app_state.decimal_separator = ',';
    const port_run r = write_port_file(ctx, cnc_file_kind::outlet_gcode, ports_ticked(true, true, false, true),
                                       dir / "o.cnc");
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Sparen Sie Auslaufhafenprofil - G-Codes");
    ASSERT_EQ(r.lines.size(), 54u);
    const std::vector<std::string> header(r.lines.begin(), r.lines.begin() + 7);
    EXPECT_EQ(header, (std::vector<std::string>{
                          "//Diese Datei enthält die G-Codekoordinaten für die//",
                          "//Auslaufhäfen des Projekts: Worked.//",
                          "//Der Ursprung (Datensatz) für die Koordinaten ist die Mitte//",
                          "//des inneren Rotors (Mitte von Antriebschaft).//",
                          "//Die Koordinaten in dieser Datei sind in INCHES.//",
                          "//Diese Datei enthält 3 Abschnitte.",
                          "//Teilen Sie 1: Niedriger bringend Auslauf Hafen unter//",
                      }));
    const char* down = "//BEWEGEN Sie WERKZEUG HINUNTER ZU SCHNEIDEN von TIEFE JETZT!! //";
    const char* up = "//BEWEGEN Sie WERKZEUG NACH OBEN AUS HAFEN JETZT!! //";
    // Section 1: the outlet's R words divided, not cut; co-ordinates at four decimals.
    const std::vector<std::string> lower(r.lines.begin() + 7, r.lines.begin() + 22);
    EXPECT_EQ(lower, (std::vector<std::string>{
                         "X0.000Y0.000",
                         "G01X0.5975Y0.1926",
                         down,
                         "G02X0.5496Y0.2160R0.0393700787401575",
                         "G03X-0.5125Y0.2934R0.590551181102362",
                         "G02X-0.5649Y0.2781R0.0393700787401575",
                         "G01X-0.7646Y0.3826",
                         "G02X-0.7798Y0.4383R0.0393700787401575",
                         "G02X0.7038Y0.2669R0.826771653543307",
                         "G02X0.6777Y0.2165R0.0393700787401575",
                         "G01X0.5975Y0.1926",
                         up,
                         "",
                         "",
                         "",
                     }));
    // The groove: a narrow one, so the far-end line has no length; its R
    // words at the co-ordinates' decimals.
    const std::vector<std::string> groove(r.lines.begin() + 22, r.lines.begin() + 38);
    EXPECT_EQ(groove, (std::vector<std::string>{
                          "//Teilen Sie 2: Messenrillenprofil//",
                          "X0.000Y0.000",
                          "G01X-0.6484Y0.3221",
                          down,
                          "G03X-0.6807Y0.2519R0.6890",
                          "G02X-0.7056Y0.2405R0.0197",
                          "G01X-0.7056Y0.2405",
                          "G02X-0.7173Y0.2662R0.0197",
                          "G02X-0.6833Y0.3404R0.7283",
                          "G02X-0.6716Y0.3616R0.7283",
                          "G01X-0.6373Y0.3422",
                          "G03X-0.6484Y0.3221R0.6890",
                          up,
                          "",
                          "",
                          "",
                      }));
    // After the groove's closing arc the datum is reached by a straight move.
    EXPECT_EQ(r.lines[38], "//Teilen Sie 3: Oberer Gehäuse Auslauf Hafen//");
    EXPECT_EQ(r.lines[39], "G01X0.000Y0.000");
    EXPECT_EQ(r.lines[40], "G01X-0.5975Y0.1926");
    EXPECT_EQ(r.lines[42], "G03X-0.5496Y0.2160R0.0393700787401575");
    EXPECT_EQ(r.lines[50], up);
    EXPECT_EQ(r.lines.back(), "");

    SKIP_WITHOUT_RS274();
    const rs274_run run = run_rs274(r.lines, true, dir);
    EXPECT_RS274_CLEAN(run);
    EXPECT_LT(worst_radius_mismatch(run.moves), 0.0001);
}

// The interpreter's moves of every section against the stored outlines:
// each end and each arc's middle on the outline, the kidney's arcs about
// their fillet centres and the two rotor centres, the groove's circles
// about (-e/2, 0).
TEST(port_gcode_files, moves_lie_on_the_port_outlines)
{
    SKIP_WITHOUT_RS274();
    const auto dir = test_folder("cnc");
    context ctx = worked_ports(6);
    const port_design_record& p = ctx.port_design;
    const double e = ctx.rotor_design.eccentricity;
    auto mirror = [](std::vector<xy> c) {
        for (xy& q : c)
            q.x = -q.x;
        return c;
    };
    const double g = -e / 2;
    // The groove's fillet centres are not stored: only its circles' are compared.
    const std::vector<xy> groove_centres{{g, 0}, {NAN, NAN}, {NAN, NAN}, {g, 0}, {g, 0}, {g, 0}};
    // The inlet's R words in inches are cut to whole thousandths of an inch:
    // its arcs keep their end points but their centres move by up to
    // 0.05 mm. Everything else follows the outline within the resolution.
    struct row {
        int units;
        double tolerance, inlet_tolerance; // millimetres
    } rows[] = {{1, 0.002, 0.002}, {2, 0.004, 0.06}};
    for (const row& r : rows) {
        ctx.app_state.length_units = r.units;
        const double to_file = r.units == 2 ? 1 / 25.4 : 1;
        for (port_side side : {port_side::inlet, port_side::outlet}) {
            const bool inlet = side == port_side::inlet;
            const std::string what = std::string(inlet ? "inlet" : "outlet") + " units " + std::to_string(r.units);
            const port_run f = write_port_file(ctx, inlet ? cnc_file_kind::inlet_gcode : cnc_file_kind::outlet_gcode,
                                               ports_ticked(inlet, !inlet, false, !inlet), dir / "p.cnc");
            const rs274_run run = run_rs274(f.lines, r.units == 2, dir);
            EXPECT_RS274_CLEAN(run);
            const std::vector<std::vector<rs274_move>> sec = sections_of(run.moves);
            ASSERT_EQ(sec.size(), inlet ? 2u : 3u) << what;
            const xy_outline outline = scaled(port_outline(p, side), to_file);
            std::vector<xy> centres = kidney_centres(p, side, e);
            for (xy& c : centres)
                c = {c.x * to_file, c.y * to_file};
            const double tol = (inlet ? r.inlet_tolerance : r.tolerance) * to_file;
            expect_on_outline(sec[0], outline, centres, tol, what + " lower");
            expect_on_outline(sec.back(), mirrored(outline), mirror(centres), tol, what + " upper");
            if (!inlet) {
                std::vector<xy> gc = groove_centres;
                for (xy& c : gc)
                    c = {c.x * to_file, c.y * to_file};
                expect_on_outline(sec[1], scaled(groove_outline(p), to_file), gc, tol, what + " groove");
            }
        }
    }
}

// No port designed since start: the file is refused. The empty record
// taken as designed ports: refused with the groove ticked, as no groove was
// designed; its groove taken as designed too, every point and radius is 0
// and the file is written all the same, every move ending at the origin.
TEST(port_gcode_files, no_port_designed)
{
    const auto dir = test_folder("cnc");
    context ctx;
    calculate_worked_design(ctx);
    ctx.cnc_settings.machine_res_decimals = 3;
    const port_run refused = write_port_file(ctx, cnc_file_kind::outlet_gcode, ports_ticked(false, false, false, true),
                                             dir / "o.cnc");
    EXPECT_EQ(refused.dlg.texts(), std::vector<std::string>{output_texts::ports_not_designed.en});
    EXPECT_TRUE(refused.dlg.save_requests.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "o.cnc"));

    ASSERT_TRUE(take_ports_as_designed(ctx));
    const port_run no_groove = write_port_file(ctx, cnc_file_kind::outlet_gcode,
                                               ports_ticked(false, false, false, true), dir / "o.cnc");
    EXPECT_EQ(no_groove.dlg.texts(), std::vector<std::string>{output_texts::groove_not_designed.en});
    EXPECT_TRUE(no_groove.dlg.save_requests.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "o.cnc"));

    ctx.port_design.groove_designed = true;
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const port_run r = write_port_file(ctx, cnc_file_kind::outlet_gcode, ports_ticked(false, false, false, true),
                                       dir / "o.cnc");
    ASSERT_EQ(r.lines.size(), 38u);
    EXPECT_EQ(r.lines[1], "//ports of project: .//");
    EXPECT_EQ(r.lines[8], "G01X0.000Y0.000");
    EXPECT_EQ(r.lines[10], "G02X0.000Y0.000R0");
    EXPECT_EQ(r.lines[13], "G01X0.000Y0.000");
    EXPECT_EQ(r.lines[26], "G03X0.000Y0.000R0.000");

    // LinuxCNC refuses an arc that ends where it starts; the file keeps the
    // moves as a FANUC control runs them (an arc of no length does not move).
    SKIP_WITHOUT_RS274();
    const rs274_run run = run_rs274(r.lines, false, dir);
    EXPECT_NE(run.exit_code, 0);
    EXPECT_NE(run.output.find("G02X0.000Y0.000R0"), std::string::npos) << run.output;
}

TEST(port_gcode_files, cancel_and_a_path_that_cannot_be_opened)
{
    const auto dir = test_folder("cnc");
    context ctx = worked_ports();
    cnc_boxes b;
    b.ticked[static_cast<int>(cnc_file_kind::inlet_gcode)] = true;
    b.ticked[static_cast<int>(cnc_file_kind::outlet_gcode)] = true;
    scripted_dialogs dlg;
    // The inlet cancelled, the outlet into a folder that does not exist.
    const auto missing = dir / "none" / "o.cnc";
    dlg.save_paths = {std::nullopt, missing.string()};
    const cnc_writers_outcome out = run_cnc_writers(ctx, b, ports_ticked(false, false, false, true), dlg);
    ASSERT_EQ(out.runs.size(), 2u);
    EXPECT_EQ(out.runs[0].second, cnc_write_status::cancelled);
    EXPECT_EQ(out.runs[1].second, cnc_write_status::failed);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_NE(dlg.messages[0].text.find(missing.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(ctx.app_state.last_outer_tool_path.empty());
    EXPECT_TRUE(ctx.app_state.last_outer_gcode_path.empty());
}

} // namespace pellucor::test
