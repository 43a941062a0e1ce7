/*
 * Checks two Solid Edge builders against the kernel model. The assembly-and-ports entry must split
 * six solids over two parts, each written and opened. The hexagon sample must attach to a running
 * Solid Edge and join a hexagon to the active part's solid. expect_solid checks each solid's
 * validity, its volume against a relative tolerance and its z range. rejecting_solidedge keeps the
 * base profile handling but forces the end status, so the sample's rejection path can be reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solidedge_fixture.h"

namespace pellucor::test {

namespace {

// Interleaves points first..last inclusive into one x,y list for shoelace_area, so 0..3599 takes
// 3600 samples; last must be a valid index in both vectors.
double area_of(const std::vector<double>& x, const std::vector<double>& y, std::size_t first, std::size_t last)
{
    std::vector<double> xy;
    for (std::size_t i = first; i <= last; ++i) {
        xy.push_back(x[i]);
        xy.push_back(y[i]);
    }
    return shoelace_area(xy);
}

// Volume is relative (0.1 % by default) but the z bounds are absolute to 1e-6, so a slab at the
// wrong height fails even when its volume matches.
void expect_solid(const cad::model& m, cad::handle s, double volume, double z0, double z1, double tolerance = 1e-3)
{
    EXPECT_TRUE(m.valid_closed(s));
    EXPECT_NEAR(m.mass_of(s).volume, volume, volume * tolerance);
    EXPECT_NEAR(m.z_range(s).first, z0, 1e-6);
    EXPECT_NEAR(m.z_range(s).second, z1, 1e-6);
}

// A Solid Edge whose "End" rejects every profile with one status.
class rejecting_solidedge : public solidedge::kernel_application {
public:
    using kernel_application::kernel_application;
    // The base runs first so the profile is still ended and journalled; only the returned status
    // is replaced, with 3.
    std::int32_t se_end_profile(solidedge::object profile, std::int32_t mode) override
    {
        kernel_application::se_end_profile(profile, mode);
        return 3;
    }
};

} // namespace

TEST(solidedge_assembly_and_ports, rotors_in_one_part_and_ports_in_another)
{
    // Groove on and resolution 10, so the rotors are thinned to every fifth sample.
    solidedge_bench b("assembly_and_ports", 1, true, {}, 10);
    ASSERT_TRUE(b.ready);
    const context& ctx = b.ctx;
    const double T = ctx.rotor_design.rotor_thickness;
    const rotor_profiles_record& r = ctx.rotor_profiles;
    // Expected from all 3600 stored samples, not the thinned list drawn, so the 0.1 % tolerance
    // has to cover the thinning.
    const double inner = area_of(r.inner_x, r.inner_y, 0, 3599) * T;
    const double bore =
        shoelace_area({r.outer_profile.begin(), r.outer_profile.begin() + r.outer_profile_last + 1}) * T;
    const double disc = M_PI * 30 * 30 * T;
    const port_design_record& p = ctx.port_design;

    // Neither port double-sided and no shadow ports, so the port part holds just inlet, outlet and
    // groove.
    solidedge_run run = b.se_run({false, false, false, true});
    ASSERT_EQ(solidedge_draw_assembly_and_ports(run), solidedge_end::built) << b.se->journal().back();
    ASSERT_EQ(b.se->document_count(), 2u);
    const std::vector<cad::handle> rotors = b.part(0).solids();
    ASSERT_EQ(rotors.size(), 3u);
    expect_solid(b.part(0), rotors[0], inner, 0, T);
    expect_solid(b.part(0), rotors[1], bore, 0, T);
    expect_solid(b.part(0), rotors[2], disc, 0, T);
    const std::vector<cad::handle> ports = b.part(1).solids();
    ASSERT_EQ(ports.size(), 3u);
    // Single-sided ports take the full thickness below the base plane, from -T to 0.
    expect_solid(b.part(1), ports[0], area_of(p.inlet_x, p.inlet_y, 0, p.inlet_last) * T, -T, 0);
    expect_solid(b.part(1), ports[1], area_of(p.outlet_x, p.outlet_y, 0, p.outlet_last) * T, -T, 0);
    // A tenth of the thickness deep, whatever the groove depth.
    std::vector<double> groove;
    // Same outline as the ports test's groove_area: points 0 to groove_mouth_last - 1, then the
    // outer mouth point.
    for (std::int32_t i = 0; i < p.groove_mouth_last; ++i)
        groove.insert(groove.end(), {p.groove_x[i], p.groove_y[i]});
    groove.insert(groove.end(), {p.groove_mouth_outer_x, p.groove_mouth_outer_y});
    // The spline bulges across the groove's mouth (see the porting's test).
    expect_solid(b.part(1), ports[2], shoelace_area(groove) * T / 10, -T / 10, 0, 0.1);

    // No progress window, no running Solid Edge asked for first.
    EXPECT_TRUE(b.progress.calls.empty());
    EXPECT_TRUE(b.dlg.messages.empty());
    const std::vector<std::string> members = journal_members(b.se->journal());
    EXPECT_EQ(members.front(), "CreateObject");
    // Six extrusions, one for each solid across the two parts.
    EXPECT_EQ(std::count(members.begin(), members.end(), "se_add_part_document"), 2);
    EXPECT_EQ(std::count(members.begin(), members.end(), "se_add_extrusion"), 6);
    EXPECT_EQ(std::count(members.begin(), members.end(), "se_set_application_flag"), 3);
    // The inner rotor at every fifth sample, at most 720 candidates and the closing point.
    EXPECT_EQ(run.lists.inner.size(), 1442u);
    EXPECT_EQ(run.lists.inlet.size(), static_cast<std::size_t>(p.inlet_last) + 1);

    // Both parts are written and read back.
    ASSERT_EQ(b.desk.opened.size(), 2u);
    // Part numbers follow creation order: the rotors' part first, then the ports'.
    EXPECT_EQ(std::filesystem::path(b.desk.opened[0]).filename(), "solidedge_Part1_1.step");
    EXPECT_EQ(std::filesystem::path(b.desk.opened[1]).filename(), "solidedge_Part2_1.step");
    EXPECT_EQ(read_step_file(b.desk.opened[0]).solid_volumes.size(), 3u);
    EXPECT_EQ(read_step_file(b.desk.opened[1]).solid_volumes.size(), 3u);
}

TEST(solidedge_hexagon_sample, extrudes_the_hexagon_into_the_active_parts_first_model)
{
    solidedge_bench b("hexagon", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // Solid Edge not running: the lookup fails, nothing is started or drawn.
    EXPECT_THROW(solidedge_hexagon_sample(*b.se, b.dlg), cad::failure);
    EXPECT_EQ(b.se->document_count(), 0u);
    EXPECT_EQ(journal_members(b.se->journal()), (std::vector<std::string>{"GetObject"}));

    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_inner_rotor(run), solidedge_end::built);
    const cad::handle rotor = b.part().solids().at(0);
    const double before = b.part().mass_of(rotor).volume;
    // The journal length here marks where the sample's own calls begin, so only those are compared
    // below.
    const std::size_t lines = b.se->journal().size();
    ASSERT_EQ(solidedge_hexagon_sample(*b.se, b.dlg), solidedge_end::built);
    EXPECT_TRUE(b.dlg.messages.empty());

    // Across the flats 63.5 mm, top and bottom edges 31.75 mm, 38.1 mm deep,
    // centred at (88.9, 63.5): apart from the rotor, in its body.
    const double h = 31.75, half_top = 15.875, r = h / std::cos(M_PI / 6);
    // Two trapezoids of height h, from the top edge 2·half_top to the width 2r at the middle: 63.5
    // × (36.66 + 15.875) ≈ 3336 mm², times 38.1 ≈ 127 100 mm³.
    const double hexagon = 2 * h * (r + half_top) * 38.1;
    ASSERT_EQ(b.part().solids().size(), 1u);
    EXPECT_TRUE(b.part().valid_closed(rotor));
    // One solid in two pieces: the hexagon is added to the rotor's body without touching it, so
    // the volumes simply add.
    EXPECT_EQ(b.part().pieces(rotor), 2);
    EXPECT_NEAR(b.part().mass_of(rotor).volume, before + hexagon, (before + hexagon) * 1e-6);
    EXPECT_NEAR(b.part().z_range(rotor).second, 38.1, 1e-6);

    std::vector<std::string> calls(b.se->journal().begin() + static_cast<std::ptrdiff_t>(lines), b.se->journal().end());
    std::vector<std::string> expected{"GetObject",       "ActiveDocument", "RefPlanes", "ProfileSets.Add",
                                      "se_add_profile",  "Convert3DCoordinate", "Lines2d", "Relations2d"};
    // One two-point line and one keypoint relation for each of the six edges.
    expected.insert(expected.end(), 6, "AddBy2Points");
    expected.insert(expected.end(), 6, "AddKeypoint");
    expected.insert(expected.end(), {"se_end_profile", "Models", "ExtrudedProtrusions", "AddFinite", "Release"});
    EXPECT_EQ(journal_members(calls), expected);
    EXPECT_EQ(calls[0], "GetObject SolidEdge.Application -> application");
    EXPECT_TRUE(lines_of(calls, "AddKeypoint").back().ends_with(" empty"));
    // The depth is journalled in metres: 38.1 mm appears as 0.0381.
    EXPECT_NE(lines_of(calls, "AddFinite").at(0).find("ProfileSide=1 ProfilePlaneSide=2 Depth=0.0381"),
              std::string::npos);
    // Written again with the hexagon.
    EXPECT_EQ(b.desk.opened.size(), 2u);
}

TEST(solidedge_hexagon_sample, a_rejected_profile_shows_its_status_and_is_not_extruded)
{
    solidedge_bench b("hexagon_rejected", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // The same desk and folder, so this run's files land beside the bench's; no failure plan is
    // given.
    rejecting_solidedge se(b.desk, b.folder);
    solidedge_run run{b.ctx, se, b.progress, b.dlg, b.run().boxes, {}};
    // The builders do not test the status of "End".
    EXPECT_EQ(solidedge_draw_inner_rotor(run), solidedge_end::built);
    // Cleared so the check below sees only the message from the hexagon sample.
    b.dlg.messages.clear();
    EXPECT_EQ(solidedge_hexagon_sample(se, b.dlg), solidedge_end::profile_invalid);
    EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{"Profile Validation failure: 3"}));
    // After the rejected status neither the model lookup nor the extrusion runs.
    EXPECT_TRUE(lines_of(se.journal(), "AddFinite").empty());
    EXPECT_TRUE(lines_of(se.journal(), "Models").empty());
}

} // namespace pellucor::test
