/*
 * Checks the rotor shapes SolidWorks builds: the trochoid curve, the inner rotor, the outer ring
 * and both as an assembly. Each test runs a draw function on a bench, then checks the spline point
 * counts and member names in the SolidWorks journal. It also checks the progress calls, with the
 * repaint loop folded, the part's solids by volume, z range and centroid, and the STEP file the
 * desktop opened. Some tests build the same shape through the AutoCAD builders and compare
 * volumes. Others feed edited design-box text to check refusal and inch conversion.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/output_texts.h"

#include "../support/design_bits.h"
#include "solidworks_fixture.h"

namespace pellucor::test {

namespace {

// The ring of the last Calculate Profiles: disc minus its outer profile.
double ring_volume(const context& ctx)
{
    // The bore is the first outer_profile_last + 1 entries of the stored outer profile.
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.outer_profile_last) + 1;
    const std::vector<double> bore(ctx.rotor_profiles.outer_profile.begin(),
                                   ctx.rotor_profiles.outer_profile.begin() + n);
    const double rd = ctx.rotor_design.max_outer_diameter / 2;
    // The volume is the disc of half the maximum outer diameter minus the bore, times the rotor
    // thickness.
    return (M_PI * rd * rd - shoelace_area(bore)) * ctx.rotor_design.rotor_thickness;
}

void expect_solid(const cad::model& m, cad::handle s, double volume, double z0, double z1, double cx, double cy)
{
    EXPECT_TRUE(m.valid_closed(s));
    // The solid must be a single connected piece, not several pieces under one handle.
    EXPECT_EQ(m.pieces(s), 1);
    const cad::model::mass mass = m.mass_of(s);
    // Volume is checked relative to 1e-3; the z ends and centroid are checked as absolute values.
    EXPECT_NEAR(mass.volume, volume, volume * 1e-3);
    EXPECT_NEAR(m.z_range(s).first, z0, 1e-6);
    EXPECT_NEAR(m.z_range(s).second, z1, 1e-6);
    EXPECT_NEAR(mass.centre.x, cx, 1e-3);
    EXPECT_NEAR(mass.centre.y, cy, 1e-3);
}

// The STEP file of the run holds the part's solids as OpenCASCADE reads them.
void expect_file_holds(const solidworks_bench& b, const std::vector<double>& volumes)
{
    ASSERT_EQ(b.base.desk.opened.size(), 1u);
    // The solids read back must match the given volumes in order and count.
    const std::vector<read_solid> back = read_step_solids(b.base.desk.opened[0]);
    ASSERT_EQ(back.size(), volumes.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_TRUE(back[i].valid && back[i].closed) << i;
        EXPECT_NEAR(back[i].volume, volumes[i], volumes[i] * 1e-3) << i;
    }
}

// The progress calls with the loop's stages (" repaint") folded into one
// "loop first..last" entry.
std::vector<std::string> folded_progress(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        // Loop stages are the progress calls that end in " repaint"; any other call passes through
        // unchanged.
        const bool loop = c.size() > 8 && c.compare(c.size() - 8, 8, " repaint") == 0;
        if (!loop) {
            out.push_back(c);
            continue;
        }
        // The value is the text between "set " and '%': "set 65% repaint" gives "65".
        const std::string value = c.substr(4, c.find('%') - 4);
        // Consecutive loop stages merge by replacing the upper bound. "set 60% repaint", "set 70%
        // repaint" and "set 80% repaint" become "loop 60..80".
        if (!out.empty() && out.back().rfind("loop ", 0) == 0)
            out.back() = out.back().substr(0, out.back().find("..") + 2) + value;
        else
            out.push_back("loop " + value + ".." + value);
    }
    return out;
}

// The members that every single-part run records before its own steps, from attaching SolidWorks
// to getting the document.
const std::vector<std::string> frame_start{"GetObject", "CreateObject", "sw_set_visible", "sw_new_part",
                                           "sw_get_utility", "sw_get_aux_object", "sw_get_document"};

// It wraps a run's own member names between the common start and the final release, for exact
// comparison with the journal's members.
std::vector<std::string> with_frame(std::vector<std::string> steps)
{
    std::vector<std::string> all = frame_start;
    all.insert(all.end(), steps.begin(), steps.end());
    all.push_back("release");
    return all;
}

} // namespace

TEST(solidworks_inner_rotor, spline_through_every_plot_point_extruded_from_zero_to_T)
{
    // Resolution divides the plot points: 1 gives 3600 + 1 = 3601 spline points and 10 gives 361.
    for (int resolution : {1, 10}) {
        SCOPED_TRACE(resolution);
        solidworks_bench b("sw_inner_" + std::to_string(resolution), 1, false, {}, resolution);
        ASSERT_TRUE(b.base.ready);
        solidworks_run run = b.run();
        ASSERT_EQ(solidworks_draw_inner_rotor(run), solidworks_end::built) << b.sw->journal().back();
        EXPECT_EQ(spline_point_counts(b.sw->journal()), std::vector<int>{3600 / resolution + 1});
        const double T = b.ctx().rotor_design.rotor_thickness;
        // The expected volume is the plotted outline's shoelace area times the thickness, as a
        // straight extrusion from z = 0 to T.
        const double volume = shoelace_area(plot_outline(b.ctx())) * T;
        ASSERT_EQ(b.part().solids().size(), 1u);
        // The inner rotor alone is centred on the origin.
        expect_solid(b.part(), b.part().solids()[0], volume, 0, T, 0, 0);
        EXPECT_EQ(b.members(), with_frame({"sw_create_spline", "sw_make_vector", "sw_get_feature_manager",
                                           "sw_extrude"}));
        EXPECT_EQ(folded_progress(b.base.progress.calls),
                  (std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "loop 60..80", "set 90%",
                                            "set 100%", "close"}));
        EXPECT_TRUE(b.base.dlg.messages.empty());
        expect_file_holds(b, {volume});
        // Only the resolution-10 run checks exact journal lines, as prefixes up to "->".
        if (resolution == 10) {
            // 20 mm thick: 0.02 m; the vector (0, 0, 1) after the spline.
            bool depth = false, vector = false;
            for (const std::string& l : b.sw->journal()) {
                // The extrude depth is written in metres, with the same flag pattern as the port
                // tests' through extrusion.
                depth = depth || l.rfind("sw_extrude feature_manager#10 -1 0 0 0 0 0.01 [0 x17] ->", 0) == 0;
                // The extrude direction is the unit z vector made through the utility object.
                vector = vector || l.rfind("sw_make_vector utility#13 (0, 0, 1) ->", 0) == 0;
            }
            EXPECT_TRUE(depth && vector);
        }
    }
}

TEST(solidworks_trochoid, one_spline_of_3601_points_and_no_solid)
{
    solidworks_bench b("sw_trochoid", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    solidworks_run run = b.run();
    // The trochoid is only a curve, so the run ends with an after-feature call and no extrusion.
    ASSERT_EQ(solidworks_draw_trochoid(run), solidworks_end::built);
    EXPECT_EQ(spline_point_counts(b.sw->journal()), std::vector<int>{3601});
    EXPECT_EQ(b.members(), with_frame({"sw_create_spline", "sw_after_feature"}));
    // Here the loop runs from 60 up to 100 and is followed by the 90% and 100% stages.
    EXPECT_EQ(folded_progress(b.base.progress.calls),
              (std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "loop 60..100", "set 90%",
                                        "set 100%", "close"}));
    EXPECT_TRUE(b.part().solids().empty());
    // The part holds one entity, the spline, and no solid. The file reads but holds no solid
    // volumes.
    ASSERT_EQ(b.part().select_all().size(), 1u);
    ASSERT_EQ(b.base.desk.opened.size(), 1u);
    const step_contents back = read_step_file(b.base.desk.opened[0]);
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(back.solid_volumes.empty());
}

TEST(solidworks_outer_rotor, ring_of_every_second_profile_point_in_the_outer_frame)
{
    // A fillet of 0 checks the plain profile beside the filleted one.
    for (double fillet : {1.0, 0.0}) {
        SCOPED_TRACE(fillet);
        solidworks_bench b(fillet ? "sw_outer_fillets" : "sw_outer_plain", fillet, false, {}, 10);
        ASSERT_TRUE(b.base.ready);
        // The stored profile is copied before the run to show that the builder does not change it.
        const std::vector<double> stored = b.ctx().rotor_profiles.outer_profile;
        const double volume = ring_volume(b.ctx());
        solidworks_run run = b.run();
        ASSERT_EQ(solidworks_draw_outer_rotor(run), solidworks_end::built) << b.sw->journal().back();
        // N = 7: 162N + 1 spline points with fillets, 151N + 1 without.
        EXPECT_EQ(spline_point_counts(b.sw->journal()), std::vector<int>{fillet ? 1135 : 1058});
        ASSERT_EQ(b.part().solids().size(), 1u);
        // The ring spans z 0 to 10 with its centroid at the origin.
        expect_solid(b.part(), b.part().solids()[0], volume, 0, 10, 0, 0);
        EXPECT_EQ(b.members(), with_frame({"sw_create_spline", "sw_make_vector", "sw_create_circle",
                                           "sw_get_feature_manager", "sw_extrude", "sw_after_feature"}));
        EXPECT_EQ(folded_progress(b.base.progress.calls),
                  (std::vector<std::string>{"show", "set 10%", "set 50%", "set 60%", "loop 60..80", "set 90%",
                                            "set 100%", "close"}));
        // The builder left the stored outer profile unchanged.
        EXPECT_EQ(b.ctx().rotor_profiles.outer_profile, stored);
        expect_file_holds(b, {volume});

        // The same ring through AutoCAD's builders.
        autocad_run acad = b.base.run();
        ASSERT_EQ(autocad_draw_outer_rotor(acad), autocad_end::built);
        EXPECT_NEAR(b.base.drawing().volume(b.base.drawing().solids().at(0)), volume, volume * 1e-3);
    }
}

TEST(solidworks_outer_rotor, five_lobes_give_811_spline_points_and_a_closed_ring)
{
    solidworks_bench b("sw_outer_five", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    solidworks_run run = b.run();
    // The lobe count is changed only in the run's boxes.
    run.boxes.numlobes = "5";
    // calculated_with_boxes recalculates from the boxes. The draw below uses the five-lobe result,
    // while ctx keeps the seven-lobe design.
    calculated_with_boxes(b.ctx(), run);
    ASSERT_EQ(solidworks_draw_outer_rotor(run), solidworks_end::built) << b.sw->journal().back();
    // Read into a copy: the design stays the calculated one.
    EXPECT_EQ(b.ctx().rotor_design.num_lobes, 7);
    // Five lobes with fillets give 162·5 + 1 = 811 points.
    EXPECT_EQ(spline_point_counts(b.sw->journal()), std::vector<int>{811});
    EXPECT_EQ(b.part().solids().size(), 1u);
    EXPECT_TRUE(b.part().valid_closed(b.part().solids()[0]));
    // The circle: centre at the origin, D/2 in metres.
    bool circle = false;
    for (const std::string& l : b.sw->journal())
        circle = circle || l.rfind("sw_create_circle document#550 (0, 0, 0) 0.029999999999999999 ->", 0) == 0;
    EXPECT_TRUE(circle);

    run.boxes.fillet = "0";
    calculated_with_boxes(b.ctx(), run);
    ASSERT_EQ(solidworks_draw_outer_rotor(run), solidworks_end::built) << b.sw->journal().back();
    // The journal keeps the first spline. Without fillets, 151·5 + 1 = 756 follows it.
    EXPECT_EQ(spline_point_counts(b.sw->journal()), (std::vector<int>{811, 756}));
}

TEST(solidworks_assembly, inner_rotor_at_e_and_the_ring_about_the_origin)
{
    solidworks_bench b("sw_assembly", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    const double e = b.ctx().rotor_design.eccentricity, T = b.ctx().rotor_design.rotor_thickness;
    // Both volumes are taken from the design before the run, for comparison with the part and the
    // file.
    const double inner = shoelace_area(plot_outline(b.ctx())) * T, ring = ring_volume(b.ctx());
    solidworks_run run = b.run();
    ASSERT_EQ(solidworks_draw_assembly(run), solidworks_end::built) << b.sw->journal().back();
    const std::vector<cad::handle> solids = b.part().solids();
    ASSERT_EQ(solids.size(), 2u);
    // The inner rotor sits at (e, 0) and the ring at the origin, both from z = 0 to T.
    expect_solid(b.part(), solids[0], inner, 0, T, e, 0);
    expect_solid(b.part(), solids[1], ring, 0, T, 0, 0);
    // Inner at resolution 10: 361 points. Ring with seven lobes and fillets: 1135.
    EXPECT_EQ(spline_point_counts(b.sw->journal()), (std::vector<int>{361, 1135}));
    EXPECT_EQ(b.members(), with_frame({"sw_create_spline", "sw_make_vector", "sw_get_feature_manager", "sw_extrude",
                                       "sw_after_feature", "sw_create_spline", "sw_make_vector", "sw_create_circle",
                                       "sw_get_feature_manager", "sw_extrude", "sw_after_feature"}));
    // Each rotor gets its own loop, 55..65 for the inner and 75..85 for the ring, with 70% and 75%
    // between them.
    EXPECT_EQ(folded_progress(b.base.progress.calls),
              (std::vector<std::string>{"show", "set 10%", "set 50%", "set 55%", "loop 55..65", "set 70%", "set 75%",
                                        "loop 75..85", "set 90%", "set 100%", "close"}));
    expect_file_holds(b, {inner, ring});

    // The inner rotor agrees with AutoCAD's.
    autocad_run acad = b.base.run();
    ASSERT_EQ(autocad_draw_inner_rotor(acad), autocad_end::built);
    // AutoCAD's inner rotor volume must match the SolidWorks solid within 1e-3 of the expected
    // inner volume.
    EXPECT_NEAR(b.base.drawing().volume(b.base.drawing().solids().at(0)), b.part().mass_of(solids[0]).volume, inner * 1e-3);
}

// A ring 12 thick beside a calculated inner rotor 10 thick is no rotor set:
// refused before the progress window, SolidWorks untouched.
TEST(solidworks_assembly, an_edited_design_window_is_refused_and_leaves_the_design)
{
    solidworks_bench b("sw_assembly_edited", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    // A snapshot of the design taken before the run, compared afterwards to show that nothing was
    // written back.
    const std::string before = design_bits(b.ctx());
    solidworks_run run = b.run();
    // Only the thickness box is edited, so the boxes no longer match the calculated design.
    run.boxes.thick = "12";
    ASSERT_EQ(solidworks_draw_assembly(run), solidworks_end::design_changed);
    // The only dialog text is the design-changed message, and no SolidWorks call, part or progress
    // stage follows.
    EXPECT_EQ(b.base.dlg.texts(), std::vector<std::string>{output_texts::design_changed.en});
    EXPECT_TRUE(b.sw->journal().empty());
    EXPECT_EQ(b.sw->parts(), 0);
    EXPECT_TRUE(b.base.progress.calls.empty());
    EXPECT_EQ(design_bits(b.ctx()), before);
}

TEST(solidworks_outer_rotor, inch_entries_reach_solidworks_as_the_same_metres)
{
    solidworks_bench b("sw_outer_inch", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    solidworks_run mm = b.run();
    ASSERT_EQ(solidworks_draw_outer_rotor(mm), solidworks_end::built);
    // The millimetre run's ring volume is the reference for the inch run.
    const double volume = b.part().mass_of(b.part().solids().at(0)).volume;

    solidworks_run inch = b.run();
    for (design_box box : {design_box::thick, design_box::maxdiameter, design_box::ecc, design_box::radinnroot,
                           design_box::radouter, design_box::fillet, design_box::outer_root, design_box::clearn})
        box_text(inch.boxes, box) = box_number_text(text_to_number(box_text(inch.boxes, box)) / 25.4);
    inch.boxes.inches = true;
    b.ctx().app_state.length_units = 2;
    calculated_with_boxes(b.ctx(), inch);
    ASSERT_EQ(solidworks_draw_outer_rotor(inch), solidworks_end::built);
    // Both runs must reach SolidWorks in the same metres, so the volumes agree to a relative 1e-9.
    EXPECT_NEAR(b.part().mass_of(b.part().solids().at(0)).volume, volume, volume * 1e-9);
    // After the inch recalculation, the design still holds millimetres: diameter 60 and thickness
    // 10.
    EXPECT_NEAR(b.ctx().rotor_design.max_outer_diameter, 60, 1e-9);
    EXPECT_NEAR(b.ctx().rotor_design.rotor_thickness, 10, 1e-9);
}

} // namespace pellucor::test
