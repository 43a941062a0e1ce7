/*
 * Tests for the AutoCAD rotor drawing entries, run against a fixture bench that stands in for the
 * application and its kernel. Each test builds a bench for a named design, starts a run, calls one
 * draw entry and then checks several things: the solids in the kernel model, the recorded journal
 * of calls, the progress messages, the STEP file opened on the desk and the journal written beside
 * it. Expected volumes come from shoelace areas of the context's profile outlines times the rotor
 * thickness, so geometry is checked without fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "autocad_fixture.h"

namespace pellucor::test {

namespace {

// Copies outer_profile from its start through index outer_profile_last inclusive, so a last index
// of 5 yields 6 values; the +1 turns the index into a count.
std::vector<double> outer_outline(const context& ctx)
{
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.outer_profile_last) + 1;
    return {ctx.rotor_profiles.outer_profile.begin(), ctx.rotor_profiles.outer_profile.begin() + n};
}

// The ring is the disc of max_outer_diameter less the outer profile's area, times the thickness; a
// diameter of 50 gives rd 25 and a disc area of about 1963.5 before the bore is taken off.
double ring_volume(const context& ctx)
{
    const double rd = ctx.rotor_design.max_outer_diameter / 2;
    return (M_PI * rd * rd - shoelace_area(outer_outline(ctx))) * ctx.rotor_design.rotor_thickness;
}

// Requires one valid closed piece, a volume within 0.1 percent of the expected value and both z
// bounds within 1e-6.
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
    // The inner rotor is the plot outline extruded by the thickness, so its volume is that
    // outline's area times T.
    const double expected = shoelace_area(plot_outline(b.ctx)) * T;
    ASSERT_EQ(b.drawing().solids().size(), 1u);
    expect_solid(b.drawing(), b.drawing().solids()[0], expected, 0, T);
    // The polyline and the region stay beside the solid.
    EXPECT_EQ(b.drawing().select_all().size(), 3u);

    // Two zoom members end the list, and only the first of them, ZoomExtents, reaches the journal
    // file checked below.
    EXPECT_EQ(journal_members(b.acad->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "ActiveDocument", "ModelSpace",
                                        "AddLightWeightPolyline", "Closed", "AddRegion", "AddExtrudedSolid",
                                        "ActiveViewport", "ZoomExtents", "Viewport.ZoomExtents"}));
    EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "set 75%", "close"}));
    EXPECT_TRUE(b.dlg.messages.empty());

    ASSERT_EQ(b.desk.opened.size(), 1u);
    EXPECT_EQ(b.desk.opened[0], b.folder + "/autocad_Drawing1_1.step");
    // The journal beside it, read by python3 as strict UTF-8 with LF lines:
    // the calls up to the zoom that showed the drawing.
    {
        const std::string cmd = "/usr/bin/python3 -c \"import sys\n"
                                "t = open(sys.argv[1], 'rb').read().decode('utf-8', errors='strict')\n"
                                "assert t.endswith('\\n') and '\\r' not in t\n"
                                "ls = t.split('\\n')[:-1]\n"
                                "print(len(ls), ls[-1].split(' ')[0])\" '" +
                                b.folder + "/autocad_Drawing1_1.journal.txt'";
        // pclose is the deleter, so the pipe is closed even when an ASSERT below returns early.
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
        ASSERT_TRUE(p);
        int count = 0;
        char last[64] = {};
        // The script prints the line count and the first word of the last line; %63s keeps the
        // word within the 64-byte buffer.
        ASSERT_EQ(std::fscanf(p.get(), "%d %63s", &count, last), 2);
        // These are the first 11 members above, ending at ZoomExtents, without the
        // Viewport.ZoomExtents that follows.
        EXPECT_EQ(count, 11); // through ZoomExtents
        EXPECT_STREQ(last, "ZoomExtents");
    }
    // The written STEP file must read back to the same single solid volume.
    const step_contents back = read_step_file(b.desk.opened[0]);
    ASSERT_TRUE(back.read);
    ASSERT_EQ(back.solid_volumes.size(), 1u);
    EXPECT_NEAR(back.solid_volumes[0], expected, expected * 1e-3);
}

TEST(autocad_outer_rotor, ring_has_the_outer_profile_bore_with_and_without_fillets)
{
    for (double fillet : {1.0, 0.0}) {
        SCOPED_TRACE(fillet);
        // A nonzero fillet picks the fillet bench; its run adds the 85 percent progress step.
        autocad_bench b(fillet ? "outer_rotor_fillets" : "outer_rotor_plain", fillet);
        ASSERT_TRUE(b.ready);
        autocad_run run = b.run();
        // On failure the last journal line shows which call ended the draw.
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

TEST(autocad_outer_rotor, journal_follows_the_cylinders_and_booleans_in_order)
{
    autocad_bench b("outer_rotor_journal", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    autocad_run run = b.run();
    ASSERT_EQ(autocad_draw_outer_rotor(run), autocad_end::built);
    std::vector<std::string> calls;
    // Creating calls keep only their member and result, so "AddCylinder (21, 0, 5) 6 10 -> 1"
    // becomes "AddCylinder -> 1"; Boolean and selection calls keep their arguments but drop any
    // result.
    for (const std::string& l : b.acad->journal()) {
        const std::string member = l.substr(0, l.find(' '));
        if (member == "AddCylinder" || member == "SliceSolid" || member == "ArrayPolar")
            calls.push_back(member + l.substr(l.rfind(" -> ")));
        else if (member == "Boolean" || member == "Select" || member == "SelectionSets.Add")
            calls.push_back(l.substr(0, l.find(" -> ")));
    }
    // 1 lobe, 2 root, 3 and 4 fillets, 5 band, 6 tip; 7 the other corner half;
    // 8 and 9 new lobe and root; 10 to 15 the copies; 16 ring, 17 root.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "AddCylinder -> 1", "AddCylinder -> 2", "AddCylinder -> 3", "AddCylinder -> 4",
                         "AddCylinder -> 5", "AddCylinder -> 6", "Boolean 2 2 3", "Boolean 2 2 6", "Boolean 5 2 1",
                         "Boolean 5 1 2", "Boolean 5 2 4", "SliceSolid -> 7", "AddCylinder -> 8",
                         "AddCylinder -> 9", "Boolean 8 1 9", "Boolean 8 0 7", "Boolean 8 0 5",
                         "ArrayPolar -> [10 11 12 13 14 15]", "SelectionSets.Add 0", "Select 5",
                         "AddCylinder -> 16", "AddCylinder -> 17", "Boolean 16 2 17", "Boolean 16 0 8",
                         "Boolean 16 0 10", "Boolean 16 0 11", "Boolean 16 0 12", "Boolean 16 0 13",
                         "Boolean 16 0 14", "Boolean 16 0 15"}));
    // Every cylinder stands on z = 0 with its centre given at mid-height.
    EXPECT_EQ(b.acad->journal()[5], "AddCylinder (21, 0, 5) 6 10 -> 1");
}

TEST(autocad_inner_rotor, inch_mode_draws_in_inches_and_keeps_the_solid)
{
    autocad_bench b("inner_rotor_inch", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // The application units and the drawing's units are both set to 2 so that the run draws in
    // inches.
    b.ctx.app_state.length_units = 2;
    b.acad->set_drawing_units(2);
    autocad_run run = b.run();
    ASSERT_EQ(autocad_draw_inner_rotor(run), autocad_end::built);
    // The run's CAD state is copied back into the context so that the inch points it recorded can
    // be read.
    give_back_cad_state(b.ctx, run);
    const std::vector<double>& inch = b.ctx.cad_state.cad_inner_points_inch;
    ASSERT_EQ(inch.size(), static_cast<std::size_t>(b.ctx.rotor_profiles.plot_last) + 1);
    // Exact equality holds because each inch point is the millimetre value divided by 25.4.
    EXPECT_EQ(inch[0], b.ctx.rotor_profiles.plot_points[0] / 25.4);
    bool height = false;
    for (const std::string& l : b.acad->journal())
        height = height || l.rfind("AddExtrudedSolid 2 0.39370078740157483 0 ->", 0) == 0;
    EXPECT_TRUE(height);
    // Drawn in inches, kept in millimetres: the same solid as in millimetres.
    const double expected = shoelace_area(plot_outline(b.ctx)) * 10;
    EXPECT_NEAR(b.drawing().volume(b.drawing().solids().at(0)), expected, expected * 1e-3);
}

} // namespace pellucor::test
