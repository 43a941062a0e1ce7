/*
 * Checks the porting, assembly and combined builders on the worked design by comparing the solids
 * they leave, found by z range and volume, with outline areas times depths. Each test also counts
 * the construction curves and regions left behind and follows the progress steps and the STEP file
 * opened. One test pins the porting journal's exact calls in inches. Others check that the
 * assembly leaves a solid already in the drawing as it was, and that the combined run keeps only
 * the inner rotor's construction and moves nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "autocad_fixture.h"

namespace pellucor::test {

namespace {

// Counts the drawing's entities of one kind; each comparison adds 1 or 0.
std::size_t count_kind(const cad::model& m, cad::entity_kind k)
{
    std::size_t n = 0;
    for (cad::handle h : m.select_all())
        n += m.kind(h) == k;
    return n;
}

} // namespace

TEST(autocad_porting, each_option_set_gives_its_solids_and_leaves_its_construction)
{
    // T is the rotor thickness, a the axial clearance, and zf = 10.02 the far face where far-side
    // and shadow solids start; g is the groove depth this test expects.
    const double T = 10, a = 0.02, zf = T + a, g = 0.5;
    struct {
        port_options o;
        // Depths below z = 0 (0: none) and the far-face solids (far side or shadow).
        double outlet_depth, inlet_depth, outlet_far, inlet_far;
        // The curves and regions left as construction after the builder finished.
        std::size_t curves, regions;
    } cases[] = {
        {{false, false, false, false}, T, T, 0, 0, 2, 2},
        {{true, true, true, false}, T / 2, T / 2, T / 2, T / 2, 2, 2},
        {{true, false, true, false}, T, T / 2, 0.2 * T, T / 2, 1, 1},
        {{false, false, true, false}, T, T, 0.2 * T, 0.2 * T, 0, 0},
        {{false, false, false, true}, T, T, 0, 0, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.o.inlet_double_sided << c.o.outlet_double_sided << c.o.shadow_ports
                                        << c.o.metering_groove);
        autocad_bench b("porting", 1, c.o.metering_groove);
        ASSERT_TRUE(b.ready);
        autocad_run run = b.run(c.o);
        EXPECT_EQ(autocad_draw_porting(run), autocad_end::built);
        const port_design_record& p = b.ctx.port_design;
        const double outlet = outline_area(p.outlet_x, p.outlet_y, p.outlet_last);
        const double inlet = outline_area(p.inlet_x, p.inlet_y, p.inlet_last);
        // Each expected solid's volume is its outline's shoelace area times its depth, with its z
        // range running down from 0.
        std::vector<solid_fact> want{{outlet * c.outlet_depth, -c.outlet_depth, 0},
                                     {inlet * c.inlet_depth, -c.inlet_depth, 0}};
        if (c.outlet_far)
            want.push_back({outlet * c.outlet_far, zf, zf + c.outlet_far});
        if (c.inlet_far)
            want.push_back({inlet * c.inlet_far, zf, zf + c.inlet_far});
        if (c.o.metering_groove)
            want.push_back({outline_area(p.groove_x, p.groove_y, p.groove_last) * g, -g, 0});
        // Both lists are sorted by z0 and then volume before comparing, with volumes held to 0.1%.
        expect_facts(solid_facts(b.drawing()), want);
        EXPECT_EQ(count_kind(b.drawing(), cad::entity_kind::curve), c.curves);
        EXPECT_EQ(count_kind(b.drawing(), cad::entity_kind::region), c.regions);
        EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 40%", "set 50%", "set 60%",
                                                              "set 70%", "set 80%", "set 90%", "set 100%", "close"}));
        ASSERT_EQ(b.desk.opened.size(), 1u);
        // The opened STEP file must hold as many solids as the drawing was expected to.
        EXPECT_EQ(read_step_file(b.desk.opened[0]).solid_volumes.size(), want.size());
    }
}

TEST(autocad_porting, journal_follows_the_groove_outlet_inlet_order_in_inches)
{
    autocad_bench b("porting_journal", 1, true);
    ASSERT_TRUE(b.ready);
    // Both the program's and the drawing's units are inches, so every extrusion height is
    // journaled in inches.
    b.ctx.app_state.length_units = 2;
    b.acad->set_drawing_units(2);
    autocad_run run = b.run({false, true, true, true});
    run.boxes.thick = "0.5";
    run.boxes.axial_clear = "0.01";
    calculated_with_boxes(b.ctx, run);
    EXPECT_EQ(autocad_draw_porting(run), autocad_end::built);
    std::vector<std::string> calls;
    // Keeps only journal lines that begin with one of these members; rfind at position 0 is a
    // prefix test.
    for (const std::string& l : b.acad->journal())
        if (l.rfind("AddExtrudedSolid", 0) == 0 || l.rfind("Mirror3D", 0) == 0 || l.rfind("Move", 0) == 0 ||
            l.rfind("Erase", 0) == 0 || l.rfind("AddRegion", 0) == 0)
            calls.push_back(l);
    // Curves 1 inlet, 2 outlet, 3 groove; regions in reverse: 4 groove, 5 outlet, 6 inlet.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "AddRegion [1 2 3] -> [6 5 4]",
                         "AddExtrudedSolid 6 -0.01968503937007874 0 -> 7",
                         "AddExtrudedSolid 5 -0.25 0 -> 8",
                         "Mirror3D 8 (50, 0, 0.255) (0, 50, 0.255) (0, 0, 0.255) -> 9",
                         "AddExtrudedSolid 4 -0.5 0 -> 10",
                         "AddExtrudedSolid 4 0.10000000000000001 0 -> 11",
                         "Move 11 (0, 0, 0) (0, 0, 0.51000000000000001)",
                         "Erase 4",
                         "Erase 1",
                     }));
    // The drawing is kept in millimetres: the groove 0.5 mm deep.
    const cad::model& m = b.drawing();
    // The drawing is stored in millimetres, so the -0.5/25.4 inch extrusion's bottom lies at -0.5.
    EXPECT_NEAR(m.z_range(7).first, -0.5, 1e-9);
    // The shadow moved up by 0.51 (thickness 0.5 plus clearance 0.01) and extruded 0.1 tops out at
    // 0.61 inch, or 15.494 mm.
    EXPECT_NEAR(m.z_range(11).second, (0.51 + 0.1) * 25.4, 1e-9);
}

TEST(autocad_assembly, holds_both_rotors_and_unites_only_this_runs_lobes)
{
    autocad_bench b("assembly", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // A solid already in the drawing stays as it was.
    ASSERT_TRUE(b.acad->create_object());
    b.acad->set_Visible(true);
    const autocad::object space = b.acad->ModelSpace(b.acad->ActiveDocument());
    // A cylinder at x 100, radius 3 and height 10, centred at z 5, so it spans z 0 to 10 away from
    // the rotors.
    const autocad::object before = b.acad->AddCylinder(space, {100, 0, 5}, 3, 10);
    const double before_volume = b.drawing().volume(before);

    autocad_run run = b.run();
    EXPECT_EQ(autocad_draw_assembly(run), autocad_end::built);
    const double T = 10;
    const auto plot_n = static_cast<std::ptrdiff_t>(b.ctx.rotor_profiles.plot_last) + 1;
    // The inner rotor's volume is its plot outline's area times T.
    const double inner = shoelace_area({b.ctx.rotor_profiles.plot_points.begin(),
                                        b.ctx.rotor_profiles.plot_points.begin() + plot_n}) * T;
    const auto outer_n = static_cast<std::ptrdiff_t>(b.ctx.rotor_profiles.outer_profile_last) + 1;
    const double rd = b.ctx.rotor_design.max_outer_diameter / 2;
    // The outer rotor is the full disc of half the largest outer diameter less its profile's area,
    // times T.
    const double outer = (M_PI * rd * rd - shoelace_area({b.ctx.rotor_profiles.outer_profile.begin(),
                                                          b.ctx.rotor_profiles.outer_profile.begin() + outer_n})) * T;
    expect_facts(solid_facts(b.drawing()), {{before_volume, 0, 10}, {inner, 0, T}, {outer, 0, T}});
    // The earlier solid still exists, so the builder united only the lobes it made in this run.
    EXPECT_TRUE(b.drawing().exists(before));
    EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "set 75%",
                                                          "set 85%", "close"}));
    ASSERT_EQ(b.desk.opened.size(), 1u);
    // The STEP file holds three solids, the earlier cylinder among them.
    EXPECT_EQ(read_step_file(b.desk.opened[0]).solid_volumes.size(), 3u);
}

TEST(autocad_assembly_and_ports, rotors_and_ports_without_construction_or_shadows)
{
    autocad_bench b("assembly_and_ports", 1, true, {}, 10);
    ASSERT_TRUE(b.ready);
    // Inlet double-sided, shadow ports and groove on; the combined run still leaves no shadow
    // solid.
    autocad_run run = b.run({true, false, true, true});
    EXPECT_EQ(autocad_draw_assembly_and_ports(run), autocad_end::built);
    const double T = 10, zf = 10.02;
    std::vector<solid_fact> got = solid_facts(b.drawing());
    ASSERT_EQ(got.size(), 6u);
    // Groove T/10 deep, outlet T, inlet T/2 with its far side; two rotors.
    const std::pair<double, double> ranges[] = {{-T, 0}, {-T / 2, 0}, {-T / 10, 0}, {0, T}, {0, T}, {zf, zf + T / 2}};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].z0, ranges[i].first, 1e-6) << i;
        EXPECT_NEAR(got[i].z1, ranges[i].second, 1e-6) << i;
    }
    // Only the inner rotor's polyline and region are left beside the solids.
    EXPECT_EQ(count_kind(b.drawing(), cad::entity_kind::curve), 1u);
    EXPECT_EQ(count_kind(b.drawing(), cad::entity_kind::region), 1u);
    // The combined builder opens no progress window.
    EXPECT_TRUE(b.progress.calls.empty());
    const std::vector<std::string> members = journal_members(b.acad->journal());
    EXPECT_EQ(std::vector<std::string>(members.end() - 2, members.end()),
              (std::vector<std::string>{"Viewport.ZoomExtents", "ZoomExtents"}));
    // No Move call is journaled, which fits no shadow being placed on the far face.
    EXPECT_EQ(std::count(members.begin(), members.end(), "Move"), 0);
}

} // namespace pellucor::test
