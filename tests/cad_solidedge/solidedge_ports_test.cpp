/*
 * Checks the porting builder's bodies against the port outlines. Each combination of double-sided
 * inlet, double-sided outlet and shadow ports gives a fixed list of bodies: first-stage ports
 * below the base plane, then far-side bodies above the axial clearance. expect_bodies compares
 * each solid in build order with an expected area and slab. Further tests check that the groove
 * follows the outlet and that the thickness comes from the box text, not from the stored design.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "solidedge_fixture.h"

namespace pellucor::test {

namespace {

// last is an index, so last + 1 points are interleaved into 2·(last + 1) doubles.
std::vector<double> outline(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    std::vector<double> xy;
    for (std::int32_t i = 0; i <= last; ++i) {
        xy.push_back(x[i]);
        xy.push_back(y[i]);
    }
    return xy;
}

double inlet_area(const context& ctx)
{
    const port_design_record& p = ctx.port_design;
    return shoelace_area(outline(p.inlet_x, p.inlet_y, p.inlet_last));
}

double outlet_area(const context& ctx)
{
    const port_design_record& p = ctx.port_design;
    return shoelace_area(outline(p.outlet_x, p.outlet_y, p.outlet_last));
}

// The groove as the builders take it: point 0 along the groove to the
// outer mouth point, closed on point 0.
double groove_area(const context& ctx)
{
    const port_design_record& p = ctx.port_design;
    // Ending at groove_mouth_last - 1 leaves out the groove's own mouth point; the outer mouth
    // point follows it instead.
    std::vector<double> xy = outline(p.groove_x, p.groove_y, p.groove_mouth_last - 1);
    xy.push_back(p.groove_mouth_outer_x);
    xy.push_back(p.groove_mouth_outer_y);
    return shoelace_area(xy);
}

// The expected cross-section and slab of one solid; its volume is taken as area × (z1 - z0).
struct body {
    double area;
    double z0, z1;
};

// Each solid in the order made: valid, closed, one piece, its slab.
void expect_bodies(const cad::model& m, const std::vector<body>& expected, double groove_tolerance = 1e-3)
{
    const std::vector<cad::handle> solids = m.solids();
    ASSERT_EQ(solids.size(), expected.size());
    for (std::size_t i = 0; i < solids.size(); ++i) {
        SCOPED_TRACE(i);
        const body& e = expected[i];
        const double volume = e.area * (e.z1 - e.z0);
        EXPECT_TRUE(m.valid_closed(solids[i]));
        EXPECT_EQ(m.pieces(solids[i]), 1);
        // Bodies under 20 mm² count as grooves and get the caller's looser tolerance; the ports
        // stay at 0.1 %.
        EXPECT_NEAR(m.mass_of(solids[i]).volume, volume, volume * (e.area < 20 ? groove_tolerance : 1e-3));
        EXPECT_NEAR(m.z_range(solids[i]).first, e.z0, 1e-6);
        EXPECT_NEAR(m.z_range(solids[i]).second, e.z1, 1e-6);
    }
}

} // namespace

TEST(solidedge_porting, bodies_for_each_combination_of_the_port_options)
{
    solidedge_bench b("porting", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // Far-side bodies start at f, one thickness plus the axial clearance above the base plane.
    const double T = 10, a = b.ctx.rotor_design.axial_clearance, f = T + a;
    const double in = inlet_area(b.ctx), out = outlet_area(b.ctx);
    // A single-sided port is T deep and a double-sided one T/2, with a T/2 far-side body. Shadows
    // are T/5 far-side bodies. On the far side double-sided bodies come before shadows, and the
    // outlet comes before the inlet.
    struct {
        bool inlet_double, outlet_double, shadow;
        std::vector<body> bodies; // first stage, then the far side in order
    } cases[] = {
        {false, false, false, {{in, -T, 0}, {out, -T, 0}}},
        {false, false, true, {{in, -T, 0}, {out, -T, 0}, {out, f, f + T / 5}, {in, f, f + T / 5}}},
        {true, false, false, {{in, -T / 2, 0}, {out, -T, 0}, {in, f, f + T / 2}}},
        {true, false, true, {{in, -T / 2, 0}, {out, -T, 0}, {in, f, f + T / 2}, {out, f, f + T / 5}}},
        {false, true, false, {{in, -T, 0}, {out, -T / 2, 0}, {out, f, f + T / 2}}},
        {false, true, true, {{in, -T, 0}, {out, -T / 2, 0}, {out, f, f + T / 2}, {in, f, f + T / 5}}},
        {true, true, false, {{in, -T / 2, 0}, {out, -T / 2, 0}, {out, f, f + T / 2}, {in, f, f + T / 2}}},
        // Port design never lets this through; it builds what the row above builds.
        {true, true, true, {{in, -T / 2, 0}, {out, -T / 2, 0}, {out, f, f + T / 2}, {in, f, f + T / 2}}},
    };
    // Each run adds one part document, so the case's bodies are looked up by its index.
    std::size_t document = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.inlet_double) + std::to_string(c.outlet_double) + std::to_string(c.shadow));
        // Cleared so each run's progress calls are compared on their own.
        b.progress.calls.clear();
        solidedge_run run = b.se_run({c.inlet_double, c.outlet_double, c.shadow, false});
        ASSERT_EQ(solidedge_draw_porting(run), solidedge_end::built) << b.se->journal().back();
        ASSERT_EQ(b.se->document_count(), document + 1);
        expect_bodies(b.part(document), c.bodies);
        EXPECT_EQ(b.progress.calls, progress_through({10, 20, 30, 40, 70, 80, 90, 100}));
        ++document;
    }
    EXPECT_TRUE(b.dlg.messages.empty());
    // Each run's part is written and opened.
    EXPECT_EQ(b.desk.opened.size(), std::size(cases));
}

TEST(solidedge_porting, groove_follows_the_outlet_and_everything_reads_back)
{
    solidedge_bench b("porting_groove", 1, true, {}, 10);
    ASSERT_TRUE(b.ready);
    const double T = 10, f = T + b.ctx.rotor_design.axial_clearance;
    const double g = b.ctx.port_design.metering_groove_depth;
    // The groove body's slab is -g..0, so a zero depth would leave no body to check.
    ASSERT_GT(g, 0);
    solidedge_run run = b.se_run({false, true, false, true});
    ASSERT_EQ(solidedge_draw_porting(run), solidedge_end::built) << b.se->journal().back();
    // The spline through the groove's few points bulges across the mouth's
    // straight chord (into the outlet port) by some 8 % of its area.
    expect_bodies(b.part(),
                  {{inlet_area(b.ctx), -T, 0}, {outlet_area(b.ctx), -T / 2, 0}, {groove_area(b.ctx), -g, 0},
                   {outlet_area(b.ctx), f, f + T / 2}},
                  0.1);

    // The groove list: point 0 first and last, the outer mouth point before it.
    const port_design_record& p = b.ctx.port_design;
    const std::vector<double>& list = run.lists.groove;
    EXPECT_EQ(list.size(), 2 * static_cast<std::size_t>(p.groove_mouth_last) + 1);
    // The splines follow the body order inlet, outlet, groove, far outlet, so index 2 is the
    // groove's; its fifth token is the point count.
    const std::vector<std::string> splines = lines_of(b.se->journal(), "se_add_bspline");
    ASSERT_EQ(splines.size(), 4u);
    std::istringstream in(splines[2]);
    std::string op, id;
    int curves = 0, order = 0, count = 0;
    in >> op >> id >> curves >> order >> count;
    // Listed coordinates are in metres, millimetres / 1000.
    EXPECT_EQ(list[0], p.groove_x[0] / 1000);
    EXPECT_EQ(list[1], p.groove_y[0] / 1000);
    // Point count - 1 repeats point 0, and the point before it is the outer mouth point.
    EXPECT_EQ(list[2 * count - 4], p.groove_mouth_outer_x / 1000);
    EXPECT_EQ(list[2 * count - 3], p.groove_mouth_outer_y / 1000);
    EXPECT_EQ(list[2 * count - 2], list[0]);
    EXPECT_EQ(list[2 * count - 1], list[1]);

    // The planes: the first stage below the base plane, the far side at T + a.
    std::vector<std::string> planes = lines_of(b.se->journal(), "se_add_offset_plane");
    ASSERT_EQ(planes.size(), 4u);
    // Matches " distance side -> " with the distance formatted as the journal writes numbers.
    auto plane_at = [](double distance, int side) { return " " + cad::journal_number(distance) + " " + std::to_string(side) + " -> "; };
    // Side 1 for the three first-stage planes (T, T/2, g deep), side 2 for the far side at f.
    EXPECT_NE(planes[0].find(plane_at(T / 1000, 1)), std::string::npos);
    EXPECT_NE(planes[1].find(plane_at(T / 2000, 1)), std::string::npos);
    EXPECT_NE(planes[2].find(plane_at(g / 1000, 1)), std::string::npos);
    EXPECT_NE(planes[3].find(plane_at(f / 1000, 2)), std::string::npos);

    // Both lists are sorted, so the STEP order does not have to match the build order.
    const std::vector<double> back = step_solid_volumes(b.se->files().at(0));
    std::vector<double> volumes;
    for (cad::handle s : b.part().solids())
        volumes.push_back(b.part().mass_of(s).volume);
    std::sort(volumes.begin(), volumes.end());
    ASSERT_EQ(back.size(), volumes.size());
    for (std::size_t i = 0; i < volumes.size(); ++i)
        EXPECT_NEAR(back[i], volumes[i], volumes[i] * 1e-3);
}

TEST(solidedge_porting, thickness_is_read_again_from_its_box)
{
    solidedge_bench b("porting_thickness", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // Inch units: the box's 0.5 in is 12.7 mm.
    b.ctx.app_state.length_units = 2;
    solidedge_run run = b.se_run({true, false, false, false});
    run.boxes.thick = "0.5";
    run.boxes.inches = true;
    calculated_with_boxes(b.ctx, run);
    ASSERT_EQ(solidedge_draw_porting(run), solidedge_end::built) << b.se->journal().back();
    const double T = 12.7;
    // For this run alone: the design keeps the calculated thickness.
    EXPECT_EQ(b.ctx.rotor_design.rotor_thickness, 10);
    // The clearance still comes from the stored design; only the thickness is taken from the box.
    const double f = T + b.ctx.rotor_design.axial_clearance;
    expect_bodies(b.part(), {{inlet_area(b.ctx), -T / 2, 0}, {outlet_area(b.ctx), -T, 0},
                             {inlet_area(b.ctx), f, f + T / 2}});
}

} // namespace pellucor::test
