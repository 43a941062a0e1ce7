#include "cnc_fixture.h"

#include "cnc/cnc_outputs.h"
#include "cnc/outer_rotor_files.h"
#include "core/line_file.h"
#include "core/number_text.h"

#include <cmath>
#include <regex>

namespace pellucor::test {

namespace {
struct worked_rotor {
    int lobes;
    double ecc, lobe, inner_root, fillet, root;
};
// The two worked designs of the outer rotor's files.
constexpr worked_rotor seven{7, 3, 8, 20, 1, 30};
constexpr worked_rotor five{5, 2.5, 9, 16, 1, 23.5};

// The design window's boxes for the rotor, in millimetres or inches.
design_boxes boxes_for(const worked_rotor& w, int units = 1)
{
    rotor_design_record d;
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
    return boxes_of(d, box_number_text(w.root * k));
}

struct written {
    std::vector<std::string> lines;
    cnc_writers_outcome outcome;
    scripted_dialogs dlg;
};

// One outer-rotor file written through the dispatch, as OK runs it.
written write_one(context& ctx, cnc_file_kind kind, const design_boxes& boxes, const std::filesystem::path& path)
{
    cnc_boxes b;
    b.ticked[static_cast<int>(kind)] = true;
    cnc_neighbours n;
    n.design = boxes;
    written w;
    w.dlg.save_paths = {path.string()};
    w.outcome = run_cnc_writers(ctx, b, n, w.dlg);
    if (auto lines = read_line_file(path.string()))
        w.lines = *lines;
    return w;
}

context settings(int decimals, int units = 1, int language = 1)
{
    context ctx;
    ctx.cnc_settings.machine_res_decimals = static_cast<std::int16_t>(decimals);
    ctx.app_state.length_units = units;
    ctx.app_state.ui_language = language;
    ctx.app_state.project_name = "Worked";
    return ctx;
}

std::pair<double, double> xy_of(const std::string& line)
{
    static const std::regex pat(R"(^(?:G0[123])?X(-?\d+\.\d+)Y(-?\d+\.\d+)(?:R(-?\d+\.\d+))?$)");
    std::smatch m;
    if (!std::regex_match(line, m, pat))
        return {NAN, NAN};
    return {std::stod(m[1]), std::stod(m[2])};
}

// The nearest distance from p to the polyline through the points.
double distance_to(const std::vector<std::pair<double, double>>& poly, std::pair<double, double> p)
{
    double best = INFINITY;
    for (std::size_t k = 0; k + 1 < poly.size(); ++k) {
        const double ax = poly[k].first, ay = poly[k].second;
        const double dx = poly[k + 1].first - ax, dy = poly[k + 1].second - ay;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.first - ax) * dx + (p.second - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.first - ax - t * dx, p.second - ay - t * dy));
    }
    return best;
}
} // namespace

TEST(outer_xy_file, worked_design_layout)
{
    const auto dir = test_folder("cnc");
    struct {
        double fillet;
        std::size_t points;
        const char* first;
    } cases[] = {{1, 324 * 7 + 3, "X24.694Y17.035"}, {0, 302 * 7 + 3, "X24.124Y17.834"}};
    for (const auto& c : cases) {
        context ctx = settings(3);
        worked_rotor w = seven;
        w.fillet = c.fillet;
        const auto path = dir / (c.fillet != 0 ? "fillets.cnc" : "plain.cnc");
        const written out = write_one(ctx, cnc_file_kind::outer_xy, boxes_for(w), path);
        EXPECT_TRUE(out.dlg.messages.empty()) << out.dlg.last_message();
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
        EXPECT_NEAR(lx, fx, 0.0011);
        EXPECT_NEAR(ly, fy, 0.0011);
        if (c.fillet != 0) {
            EXPECT_EQ(out.lines[16], "X23.366Y17.331"); // the first fillet's end
        }
        EXPECT_EQ(ctx.app_state.last_outer_path, path.string());
        EXPECT_EQ(ctx.rotor_design.outer_root_radius, 30);
        EXPECT_EQ(ctx.rotor_profiles.outer_lobe_tip_radius, 23);
        // Every point of the contour lies between the lobe tips and the root circle.
        for (std::size_t k = 5; k < out.lines.size(); ++k) {
            const auto [x, y] = xy_of(out.lines[k]);
            ASSERT_FALSE(std::isnan(x)) << out.lines[k];
            const double r = std::hypot(x, y);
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
    in.app_state.project_name = "Ab\tc";
    const auto path = dir / "inch.cnc";
    const written inches = write_one(in, cnc_file_kind::outer_xy, boxes_for(seven, 2), path);
    ASSERT_EQ(inches.lines.size(), metric.lines.size());
    EXPECT_EQ(inches.lines[0], "//Diese Datei enthält die Profilkoordinaten für den äußeren//");
    EXPECT_EQ(inches.lines[1], "//Rotor des Projekts: Ab c.//");
    EXPECT_EQ(inches.lines[3], "//äußeren Rotors.//");
    EXPECT_EQ(inches.lines[4], "//Die Koordinaten in dieser Datei sind in INCHES.//");
    EXPECT_EQ(inches.dlg.save_requests.at(0).title, "Pellucor V2021 - Sparen Sie Äußeres Rotorprofil - XY Koordinaten");
    EXPECT_NEAR(in.rotor_design.outer_root_radius, 30, 1e-9);

    const std::string bytes = file_bytes(path);
    EXPECT_NE(bytes.find("\xe4u\xdf" "eren"), std::string::npos); // äußeren in Windows-1252
    const python_reading ri = read_with_python(path);
    const python_reading rm = read_with_python(dir / "mm.cnc");
    ASSERT_TRUE(ri.ran);
    ASSERT_TRUE(rm.ran);
    EXPECT_TRUE(ri.crlf_only);
    EXPECT_TRUE(ri.unparsed.empty());
    ASSERT_EQ(ri.comments.size(), 5u);
    EXPECT_EQ(ri.comments[3], "//äußeren Rotors.//");
    ASSERT_EQ(ri.points.size(), 324u * 7 + 3);
    ASSERT_EQ(rm.points.size(), ri.points.size());
    for (std::size_t k = 0; k < ri.points.size(); ++k) {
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
        ctx.app_state.decimal_separator = ',';
        const written out = write_one(ctx, cnc_file_kind::outer_xy, boxes_for(seven), dir / "d.cnc");
        ASSERT_EQ(out.lines.size(), 5u + 324 * 7 + 3);
        const std::regex pat("^X-?\\d+\\.\\d{" + std::to_string(decimals) + "}Y-?\\d+\\.\\d{" +
                             std::to_string(decimals) + "}$");
        for (std::size_t k = 5; k < out.lines.size(); ++k)
            ASSERT_TRUE(std::regex_match(out.lines[k], pat)) << out.lines[k];
    }
}

TEST(outer_xy_file, a_design_without_arcs_keeps_the_old_file)
{
    const auto dir = test_folder("cnc");
    const auto path = dir / "old.cnc";
    std::ofstream(path) << "old\r\n";
    context ctx = settings(4);
    worked_rotor w = seven;
    w.root = 1; // no fillet centre can touch root circle and lobe
    const written out = write_one(ctx, cnc_file_kind::outer_xy, boxes_for(w), path);
    ASSERT_EQ(out.outcome.runs.size(), 1u);
    EXPECT_EQ(out.outcome.runs[0].second, cnc_write_status::failed);
    ASSERT_EQ(out.dlg.messages.size(), 1u);
    EXPECT_NE(out.dlg.messages[0].text.find(path.string()), std::string::npos);
    EXPECT_EQ(file_bytes(path), "old\r\n");
}

} // namespace pellucor::test
