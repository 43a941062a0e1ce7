/*
 * Checks the port solids that SolidWorks builds from the calculated port outlines, alone and
 * together with the rotors. Each test runs one draw function with a set of port options. It then
 * hands the expected solids to expect_solids, which checks the in-memory part against area ×
 * depth, z range and side of the x axis, and checks the STEP file the desktop opened. Expected
 * areas come from the shoelace formula over the design's own outline points, so they follow
 * whatever the design holds. Two tests share one grooved bench and clear its desktop and progress
 * records before they run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solidworks_fixture.h"

namespace pellucor::test {

namespace {

// The outline's points 0 to last - 1 (its closing repeat left out).
std::vector<double> outline(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    std::vector<double> xy;
    // Pairs are pushed interleaved as x, y, the layout shoelace_area is given here: last = 3
    // yields six values for points 0, 1 and 2.
    for (std::int32_t i = 0; i < last; ++i)
        xy.insert(xy.end(), {x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]});
    return xy;
}

// The inlet as a plain polygon; the spline-built solid is expected to match area × depth within
// the solid's tolerance.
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

double groove_area(const context& ctx)
{
    const port_design_record& p = ctx.port_design;
    // The groove's points stop at its mouth, index groove_mouth_last.
    std::vector<double> xy = outline(p.groove_x, p.groove_y, p.groove_mouth_last);
    // Appending the mouth's outer point closes the polygon straight across the mouth, the same
    // closure the groove's spline of groove_mouth_last + 2 points makes.
    xy.insert(xy.end(), {p.groove_mouth_outer_x, p.groove_mouth_outer_y});
    return shoelace_area(xy);
}

// One expected solid. It holds area × depth and spans z0 to z0 + depth; side 0 skips the centroid
// check.
struct expected_solid {
    double area, depth, z0;
    int side; // -1 below the x axis (inlet), +1 above
    // The groove's spline bends round the corners between its few outline
    // points: its area lies some per cent above the polygon's.
    double tolerance = 1e-3;
};

// The part's solids in order, each valid with area × depth, its z range and
// its side of the x axis; then the same solids read back from the file.
void expect_solids(const solidworks_bench& b, const std::vector<expected_solid>& expected)
{
    const std::vector<cad::handle> solids = b.part().solids();
    ASSERT_EQ(solids.size(), expected.size());
    std::vector<double> volumes;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        SCOPED_TRACE(i);
        const expected_solid& e = expected[i];
        // Volumes are kept for comparison with the STEP file below, in the same order as the
        // part's solids.
        const double volume = e.area * e.depth;
        volumes.push_back(volume);
        EXPECT_TRUE(b.part().valid_closed(solids[i]));
        const cad::model::mass mass = b.part().mass_of(solids[i]);
        // The tolerance is relative: 1e-3 of the volume, or 0.1 for the groove.
        EXPECT_NEAR(mass.volume, volume, volume * e.tolerance);
        EXPECT_NEAR(b.part().z_range(solids[i]).first, e.z0, 1e-6);
        EXPECT_NEAR(b.part().z_range(solids[i]).second, e.z0 + e.depth, 1e-6);
        if (e.side) {
            // The centroid's y times the side must be positive: an inlet centroid below the axis
            // with side -1 gives a positive product.
            EXPECT_GT(mass.centre.y * e.side, 0);
        }
    }
    // Exactly one file must have been opened. The read-back solids are compared index by index, so
    // the file must keep the part's solid order.
    ASSERT_EQ(b.base.desk.opened.size(), 1u);
    std::vector<read_solid> back = read_step_solids(b.base.desk.opened[0]);
    ASSERT_EQ(back.size(), volumes.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_TRUE(back[i].valid && back[i].closed) << i;
        EXPECT_NEAR(back[i].volume, volumes[i], volumes[i] * expected[i].tolerance) << i;
    }
}

// The porting of the worked design: a groove bench once, copied.
solidworks_bench& grooved()
{
    // Static, so it is built once, on its first call, and reused by both grooved tests. Desktop
    // opens and progress calls carry over between them, which is why each caller clears them
    // first.
    static solidworks_bench b("sw_grooved_design", 1, true, {}, 10);
    return b;
}

} // namespace

TEST(solidworks_porting, each_option_set_gives_its_solids_depths_and_offsets)
{
    solidworks_bench b("sw_porting_options", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    // T is the rotor thickness and a the axial clearance.
    const double T = b.ctx().rotor_design.rotor_thickness, a = b.ctx().rotor_design.axial_clearance;
    const double in = inlet_area(b.ctx()), out = outlet_area(b.ctx());
    // Far-side port solids start past the rotor and the clearance, at z = T + a.
    const double far = T + a;
    // In each list a through port spans -T to 0. A shadow solid is 0.2·T deep at T + a. A double
    // port splits into a T/2 piece at T + a and a T/2 piece from -T/2. Each port's far-side piece
    // comes before its near one.
    struct {
        const char* name;
        port_options options;
        std::vector<expected_solid> solids;
    } cases[] = {
        {"none", {}, {{in, T, -T, -1}, {out, T, -T, 1}}},
        {"shadow", {false, false, true, false},
         {{in, 0.2 * T, far, -1}, {in, T, -T, -1}, {out, 0.2 * T, far, 1}, {out, T, -T, 1}}},
        {"inlet double", {true, false, false, false},
         {{in, T / 2, far, -1}, {in, T / 2, -T / 2, -1}, {out, T, -T, 1}}},
        {"inlet double, shadow", {true, false, true, false},
         {{in, T / 2, far, -1}, {in, T / 2, -T / 2, -1}, {out, 0.2 * T, far, 1}, {out, T, -T, 1}}},
        {"both double", {true, true, false, false},
         {{in, T / 2, far, -1}, {in, T / 2, -T / 2, -1}, {out, T / 2, far, 1}, {out, T / 2, -T / 2, 1}}},
    };
    // One bench runs every case. Its opened files and progress calls are cleared each time, while
    // the journal keeps growing across cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b.base.desk.opened.clear();
        b.base.progress.calls.clear();
        solidworks_run run = b.run(c.options);
        ASSERT_EQ(solidworks_draw_porting(run), solidworks_end::built) << b.sw->journal().back();
        expect_solids(b, c.solids);
        // The progress stages are the same for all five option sets.
        EXPECT_EQ(b.base.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "set 70%",
                                                                   "set 90%", "set 100%", "close"}));
    }
    // A port outline of last index n: a spline of n + 1 points.
    const std::vector<int> counts = spline_point_counts(b.sw->journal());
    // Because the journal spans every case, its first spline is the first case's inlet and its
    // last is the last case's outlet.
    EXPECT_EQ(counts.front(), b.ctx().port_design.inlet_last + 1);
    EXPECT_EQ(counts.back(), b.ctx().port_design.outlet_last + 1);
}

TEST(solidworks_porting, journal_follows_far_side_port_after_feature_in_order)
{
    // With only the inlet double, two ports give one far-side offset extrusion and two plain
    // extrusions, each port finished by an after-feature call.
    solidworks_bench b("sw_porting_journal", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    // The options mean inlet double, as in the cases table above.
    solidworks_run run = b.run({true, false, false, false});
    ASSERT_EQ(solidworks_draw_porting(run), solidworks_end::built);
    std::vector<std::string> steps;
    for (const std::string& m : b.members())
        if (m.rfind("sw_extrude", 0) == 0 || m == "sw_after_feature")
            steps.push_back(m);
    // Only extrude and after-feature members are kept, so the order shows the far-side piece
    // extruded before the port's near piece.
    EXPECT_EQ(steps, (std::vector<std::string>{"sw_extrude_offset", "sw_extrude", "sw_after_feature", "sw_extrude",
                                               "sw_after_feature"}));
    // Far side: flags True, False, False; start condition 3 at T + a.
    bool far = false, near = false;
    for (const std::string& l : b.sw->journal()) {
        // Each test is a prefix match (rfind at 0), so the handle returned after "->" is free. The
        // far-side depth 0.005 is half the 0.01 of the full-depth extrusion below, as a double
        // port's T/2 is half a single port's T.
        far = far || l.rfind("sw_extrude_offset feature_manager#110 -1 0 0 0 0 0.0050000000000000001 [0 x17] 3 "
                             "0.010019999999999999 0 ->", 0) == 0;
        near = near || l.rfind("sw_extrude feature_manager#10 -1 -1 -1 0 0 0.01 [0 x17] ->", 0) == 0;
    }
    EXPECT_TRUE(far && near);
}

TEST(solidworks_porting, metering_groove_is_closed_across_its_mouth_and_goes_down_its_depth)
{
    // This is the shared grooved bench; its earlier records are cleared before the run.
    solidworks_bench& b = grooved();
    ASSERT_TRUE(b.base.ready);
    b.base.desk.opened.clear();
    b.base.progress.calls.clear();
    const double T = b.ctx().rotor_design.rotor_thickness, g = b.ctx().port_design.metering_groove_depth;
    // Only the metering groove option is on, so the ports are single and the groove adds a third
    // solid.
    solidworks_run run = b.run({false, false, false, true});
    ASSERT_EQ(solidworks_draw_porting(run), solidworks_end::built) << b.sw->journal().back();
    // The groove runs from -g up to 0 on the outlet side, above the x axis, with the looser 0.1
    // tolerance.
    expect_solids(b, {{inlet_area(b.ctx()), T, -T, -1}, {outlet_area(b.ctx()), T, -T, 1},
                      {groove_area(b.ctx()), g, -g, 1, 0.1}});
    EXPECT_EQ(spline_point_counts(b.sw->journal()).back(), b.ctx().port_design.groove_mouth_last + 2);
    // The groove adds a 95% stage between 90% and 100%.
    EXPECT_EQ(b.base.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "set 70%",
                                                               "set 90%", "set 95%", "set 100%", "close"}));
}

// Builds the rotors, ports and groove into one part of seven solids, then checks that the builder
// left the stored outer profile untouched.
TEST(solidworks_assembly_and_ports, one_part_holds_the_rotors_the_ports_and_the_groove)
{
    solidworks_bench& b = grooved();
    ASSERT_TRUE(b.base.ready);
    b.base.desk.opened.clear();
    b.base.progress.calls.clear();
    context& ctx = b.ctx();
    const double T = ctx.rotor_design.rotor_thickness, a = ctx.rotor_design.axial_clearance;
    const double e = ctx.rotor_design.eccentricity, rd = ctx.rotor_design.max_outer_diameter / 2;
    // The inner rotor's area comes from the plotted outline that its spline follows.
    const double inner = shoelace_area(plot_outline(ctx));
    const auto m = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.outer_profile_last) + 1;
    // The bore area uses the first outer_profile_last + 1 entries of the stored outer profile.
    const double bore =
        shoelace_area({ctx.rotor_profiles.outer_profile.begin(), ctx.rotor_profiles.outer_profile.begin() + m});
    // This copy is taken before the run so that any change the builder makes to the profile record
    // shows below.
    const rotor_profiles_record stored = ctx.rotor_profiles;

    // Outlet double, shadow and groove are on. The inlet gets a 0.2·T shadow at T + a and a
    // full-depth through solid. The outlet gets two T/2 pieces.
    solidworks_run run = b.run({false, true, true, true});
    ASSERT_EQ(solidworks_draw_assembly_and_ports(run), solidworks_end::built) << b.sw->journal().back();
    // The ring's area is the disc of radius rd minus the bore.
    expect_solids(b, {{inner, T, 0, 0},
                      {M_PI * rd * rd - bore, T, 0, 0},
                      {inlet_area(ctx), 0.2 * T, T + a, -1},
                      {inlet_area(ctx), T, -T, -1},
                      {outlet_area(ctx), T / 2, T + a, 1},
                      {outlet_area(ctx), T / 2, -T / 2, 1},
                      {groove_area(ctx), ctx.port_design.metering_groove_depth, -ctx.port_design.metering_groove_depth,
                       1, 0.1}});
    const std::vector<cad::handle> solids = b.part().solids();
    // In this part the inner rotor sits at the origin and the ring's centroid at -e, the reverse
    // of the plain assembly test's frame.
    EXPECT_NEAR(b.part().mass_of(solids[0]).centre.x, 0, 1e-3);
    EXPECT_NEAR(b.part().mass_of(solids[1]).centre.x, -e, 1e-3);
    // The inner rotor keeps a relative 1e-3 tolerance. The ring, inlet and outlet solids get an
    // absolute tolerance of 1000 × 1e-3 = 1.
    for (std::size_t i : {0u, 1u, 3u, 5u})
        EXPECT_NEAR(b.part().mass_of(solids[i]).volume, i == 0 ? inner * T : i == 1 ? (M_PI * rd * rd - bore) * T
                                                                              : i == 3 ? inlet_area(ctx) * T
                                                                                       : outlet_area(ctx) * T / 2,
                    (i == 0 ? inner * T : 1000) * 1e-3);

    // The ring is sampled into arrays of the builder's own: the outer
    // profile stays as Calculate Profiles stored it.
    const rotor_profiles_record& prof = ctx.rotor_profiles;
    EXPECT_EQ(prof.outer_profile, stored.outer_profile);
    EXPECT_EQ(prof.outer_profile_bound, stored.outer_profile_bound);
    EXPECT_EQ(prof.outer_profile_last, stored.outer_profile_last);
    EXPECT_EQ(prof.polar_points.current, stored.polar_points.current);

    const std::vector<int> counts = spline_point_counts(b.sw->journal());
    // This run's eight splines: the inner rotor, the ring's two, four port
    // sides and the groove.
    ASSERT_GE(counts.size(), 8u);
    // The journal also holds the earlier grooved test's splines, so only the last eight belong to
    // this run.
    const auto first = counts.end() - 8;
    // At resolution 10 the inner outline gives 3600/10 + 1 = 361 points. With seven lobes and
    // fillets the ring gives 162·7 + 1 = 1135.
    EXPECT_EQ(std::vector<int>(first, first + 3), (std::vector<int>{361, 162 * 7 + 1, 361}));
    std::vector<std::string> tail;
    const std::vector<std::string> members = b.members();
    // The last three journal members: one after-feature per final feature, then release.
    for (std::size_t i = members.size() - 3; i < members.size(); ++i)
        tail.push_back(members[i]);
    EXPECT_EQ(tail, (std::vector<std::string>{"sw_after_feature", "sw_after_feature", "release"}));
    EXPECT_EQ(b.base.progress.calls.front(), "show");
    EXPECT_EQ(b.base.progress.calls[3], "set 55%");
    // The third call from the end is 95%, the groove's stage, before 100% and close.
    EXPECT_EQ(b.base.progress.calls[b.base.progress.calls.size() - 3], "set 95%");
    EXPECT_EQ(b.base.progress.calls.back(), "close");
}

// Gives the inlet more points than a 16-bit index can reach and checks that the spline's size
// follows the point count.
TEST(solidworks_assembly_and_ports, an_outline_beyond_16_bit_indices_is_sized_from_its_count)
{
    solidworks_bench b("sw_long_outline", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    // An inlet of 11000 points: its list's last index 33002 passes 32767.
    port_design_record& p = b.ctx().port_design;
    // The inlet outline is reset to a circle of radius 4 about (20, -20). Point 11000 at t = 2π
    // repeats point 0.
    p.inlet_last = 11000;
    for (std::int32_t i = 0; i <= p.inlet_last; ++i) {
        const double t = 2 * M_PI * i / p.inlet_last;
        p.inlet_x[static_cast<std::size_t>(i)] = 20 + 4 * std::cos(t);
        p.inlet_y[static_cast<std::size_t>(i)] = -20 - 4 * std::sin(t);
    }
    // The edited outline has to be taken into the port design before drawing.
    ASSERT_TRUE(take_ports_as_designed(b.ctx()));
    solidworks_run run = b.run();
    ASSERT_EQ(solidworks_draw_assembly_and_ports(run), solidworks_end::built) << b.sw->journal().back();
    // The fourth spline (index 3) is the inlet, since the inner rotor's and the ring's splines
    // come first: 11000 + 1 = 11001 points.
    EXPECT_EQ(spline_point_counts(b.sw->journal()).at(3), 11001);
    const std::vector<cad::handle> solids = b.part().solids();
    ASSERT_EQ(solids.size(), 4u);
    // With default options there are four solids: inner, ring, inlet, outlet. The inlet holds
    // π·4²·10 = 160π, within a relative 1e-4.
    EXPECT_NEAR(b.part().mass_of(solids[2]).volume, M_PI * 16 * 10, M_PI * 16 * 10 * 1e-4);
}

} // namespace pellucor::test
