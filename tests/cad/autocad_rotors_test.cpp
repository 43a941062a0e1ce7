#include <gtest/gtest.h>

#include <cmath>

#include "autocad_fixture.h"

namespace pellucor::test {

namespace {

std::vector<double> plot_outline(const context& ctx)
{
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.plot_last) + 1;
    return {ctx.rotor_profiles.plot_points.begin(), ctx.rotor_profiles.plot_points.begin() + n};
}

std::vector<double> outer_outline(const context& ctx)
{
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.outer_profile_last) + 1;
    return {ctx.rotor_profiles.outer_profile.begin(), ctx.rotor_profiles.outer_profile.begin() + n};
}

double ring_volume(const context& ctx)
{
    const double rd = ctx.rotor_design.max_outer_diameter / 2;
    return (M_PI * rd * rd - shoelace_area(outer_outline(ctx))) * ctx.rotor_design.rotor_thickness;
}

void expect_solid(const cad::model& m, cad::handle s, double volume, double z0, double z1)
{
    EXPECT_TRUE(m.valid_closed(s));
    EXPECT_EQ(m.pieces(s), 1);
    EXPECT_NEAR(m.volume(s), volume, volume * 1e-3);
    EXPECT_NEAR(m.z_range(s).first, z0, 1e-6);
    EXPECT_NEAR(m.z_range(s).second, z1, 1e-6);
}

} // namespace

TEST(autocad_inner_rotor, solid_is_the_plot_outline_extruded_and_written)
{
    autocad_bench b("inner_rotor");
    ASSERT_TRUE(b.ready);
    autocad_run run = b.run();
    EXPECT_EQ(autocad_draw_inner_rotor(run), autocad_end::built);
    const double T = b.ctx.rotor_design.rotor_thickness;
    const double expected = shoelace_area(plot_outline(b.ctx)) * T;
    ASSERT_EQ(b.drawing().solids().size(), 1u);
    expect_solid(b.drawing(), b.drawing().solids()[0], expected, 0, T);
    // The polyline and the region stay beside the solid.
    EXPECT_EQ(b.drawing().select_all().size(), 3u);

    EXPECT_EQ(journal_members(b.acad->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "ActiveDocument", "ModelSpace",
                                        "AddLightWeightPolyline", "Closed", "AddRegion", "AddExtrudedSolid",
                                        "ActiveViewport", "ZoomExtents", "Viewport.ZoomExtents"}));
    EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "set 75%", "close"}));
    EXPECT_TRUE(b.dlg.messages.empty());

    ASSERT_EQ(b.desk.opened.size(), 1u);
    EXPECT_EQ(b.desk.opened[0], b.folder + "/autocad_Drawing1_1.step");
    EXPECT_TRUE(std::filesystem::exists(b.folder + "/autocad_Drawing1_1.journal.txt"));
    const step_contents back = read_step_file(b.desk.opened[0]);
    ASSERT_TRUE(back.read);
    ASSERT_EQ(back.solid_volumes.size(), 1u);
    EXPECT_NEAR(back.solid_volumes[0], expected, expected * 1e-3);
}

TEST(autocad_outer_rotor, ring_has_the_outer_profile_bore_with_and_without_fillets)
{
    for (double fillet : {1.0, 0.0}) {
        SCOPED_TRACE(fillet);
        autocad_bench b(fillet ? "outer_rotor_fillets" : "outer_rotor_plain", fillet);
        ASSERT_TRUE(b.ready);
        autocad_run run = b.run();
        EXPECT_EQ(autocad_draw_outer_rotor(run), autocad_end::built) << b.acad->journal().back();
        const std::vector<cad::handle> solids = b.drawing().solids();
        ASSERT_EQ(solids.size(), 1u);
        expect_solid(b.drawing(), solids[0], ring_volume(b.ctx), 0, b.ctx.rotor_design.rotor_thickness);
        const std::vector<std::string> progress =
            fillet ? std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "set 85%", "set 100%", "close"}
                   : std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "set 100%", "close"};
        EXPECT_EQ(b.progress.calls, progress);
        EXPECT_TRUE(b.dlg.messages.empty());
    }
}

} // namespace pellucor::test
