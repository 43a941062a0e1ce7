/*
 * Checks the rotor builders, each run once against a fresh Solid Edge part: the inner rotor, the
 * trochoid sketch, the outer rotor ring and the assembly of ring and inner rotor. Each test
 * compares the solids' volumes and z ranges with areas from the stored profiles. It also compares
 * the journal's call sequence and the progress percentages. It then checks the point lists handed
 * to the B-spline calls: thinned candidates, a closing copy of the first kept point, in metres.
 * The written STEP files are read back to confirm they hold the same solids. spline_counts pulls
 * the point count from each B-spline journal line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/calculated_design.h"
#include "design/calculate_profiles.h"

#include "solidedge_fixture.h"

namespace pellucor::test {

namespace {

// The bore as Calculate Profiles sampled it.
double bore_area(const context& ctx)
{
    // outer_profile is interleaved x,y and outer_profile_last is the index of its last double, so
    // last + 1 doubles are taken.
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.outer_profile_last) + 1;
    return shoelace_area({ctx.rotor_profiles.outer_profile.begin(), ctx.rotor_profiles.outer_profile.begin() + n});
}

double disc_area(const context& ctx)
{
    // The disc is the full maximum outer diameter; the ring is this disc less the bore.
    const double r = ctx.rotor_design.max_outer_diameter / 2;
    return M_PI * r * r;
}

void expect_solid(const cad::model& m, cad::handle s, double volume, double z0, double z1)
{
    EXPECT_TRUE(m.valid_closed(s));
    // Unlike the parts test's helper, it also requires each solid to be one piece.
    EXPECT_EQ(m.pieces(s), 1);
    EXPECT_NEAR(m.mass_of(s).volume, volume, volume * 1e-3);
    EXPECT_NEAR(m.z_range(s).first, z0, 1e-6);
    EXPECT_NEAR(m.z_range(s).second, z1, 1e-6);
}

// Sorted so that models whose solids come in different orders still compare.
std::vector<double> sorted_volumes(const cad::model& m)
{
    std::vector<double> v;
    for (cad::handle s : m.solids())
        v.push_back(m.mass_of(s).volume);
    std::sort(v.begin(), v.end());
    return v;
}

// The point count the journal's B-spline calls passed, in order.
std::vector<int> spline_counts(const std::vector<std::string>& journal)
{
    std::vector<int> out;
    // The count is the fifth whitespace token; each spline is expected to be of order 8.
    for (const std::string& l : lines_of(journal, "se_add_bspline")) {
        // "se_add_bspline id100 <curves> 8 <count> ..."
        std::istringstream in(l);
        std::string op, id;
        int curves = 0, order = 0, count = 0;
        in >> op >> id >> curves >> order >> count;
        EXPECT_EQ(order, 8);
        out.push_back(count);
    }
    return out;
}

} // namespace

TEST(solidedge_inner_rotor, one_spline_extruded_by_the_thickness_and_written)
{
    solidedge_bench b("inner_rotor");
    ASSERT_TRUE(b.ready);
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_inner_rotor(run), solidedge_end::built) << b.se->journal().back();
    const double T = b.ctx.rotor_design.rotor_thickness;
    // The expected area comes from plot_outline, not from the thinned list the builder draws.
    const double expected = shoelace_area(plot_outline(b.ctx)) * T;
    ASSERT_EQ(b.se->document_count(), 1u);
    ASSERT_EQ(b.part().solids().size(), 1u);
    expect_solid(b.part(), b.part().solids()[0], expected, 0, T);

    EXPECT_EQ(journal_members(b.se->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "se_set_property_59", "se_set_application_flag",
                                        "se_documents", "se_add_part_document", "se_reference_planes",
                                        "se_reference_plane", "se_profile_sets", "se_add_profile_set",
                                        "se_add_profile", "se_set_application_flag", "se_bspline_curves",
                                        "se_add_bspline", "se_end_profile", "se_models", "se_add_extrusion",
                                        "Release"}));
    // "End" accepts the profile.
    EXPECT_TRUE(lines_of(b.se->journal(), "se_end_profile").at(0).ends_with(" -> 0"));
    EXPECT_EQ(lines_of(b.se->journal(), "se_add_extrusion").at(0).find("se_add_extrusion id233 1 ["), 0u);
    EXPECT_EQ(b.progress.calls, progress_through({10, 30, 60, 70, 85, 100}));
    EXPECT_TRUE(b.dlg.messages.empty());

    // Every sample a candidate (resolution 1): the list closes on sample 0.
    const std::vector<double>& list = run.lists.inner;
    // 7202 doubles = 2 × 3601: room for all 3600 samples plus the closing point.
    ASSERT_EQ(list.size(), 7202u);
    const int count = spline_counts(b.se->journal()).at(0);
    // At most 3601 points: candidates that barely move are dropped.
    EXPECT_LE(count, 3601);
    EXPECT_EQ(list[2 * count - 2], b.ctx.rotor_profiles.inner_x[0] / 1000);
    EXPECT_EQ(list[2 * count - 1], b.ctx.rotor_profiles.inner_y[0] / 1000);
    // With every sample a candidate, the list starts on sample 0 and closes on it.
    EXPECT_EQ(list[0], list[2 * count - 2]);

    ASSERT_EQ(b.desk.opened.size(), 1u);
    // The STEP file and a journal text file are both written under the part's name in the bench
    // folder.
    EXPECT_EQ(b.desk.opened[0], b.folder + "/solidedge_Part1_1.step");
    EXPECT_TRUE(std::filesystem::exists(b.folder + "/solidedge_Part1_1.journal.txt"));
    const std::vector<double> back = step_solid_volumes(b.desk.opened[0]);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0], expected, expected * 1e-3);
}

TEST(solidedge_inner_rotor, a_dropped_first_candidate_still_closes_the_outline)
{
    // At step 2 the first candidate, sample 1, lies where the outline runs
    // nearly parallel to the y axis: it is dropped.
    solidedge_bench b("inner_rotor_closing", 1, false, {}, 2);
    ASSERT_TRUE(b.ready);
    const rotor_profiles_record& p = b.ctx.rotor_profiles;
    // Precondition: sample 1's x lies within 0.009 of sample 0's, the case this test needs.
    ASSERT_LT(std::abs(p.inner_x[1] - p.inner_x[0]), 0.009);
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_inner_rotor(run), solidedge_end::built) << b.se->journal().back();
    const int count = spline_counts(b.se->journal()).at(0);
    const std::vector<double>& list = run.lists.inner;
    // The list starts past the dropped candidate but still closes on its own first point.
    EXPECT_NE(list[0], p.inner_x[1] / 1000);
    EXPECT_EQ(list[2 * count - 2], list[0]);
    EXPECT_EQ(list[2 * count - 1], list[1]);
    const double T = b.ctx.rotor_design.rotor_thickness;
    expect_solid(b.part(), b.part().solids().at(0), shoelace_area(plot_outline(b.ctx)) * T, 0, T);
}

TEST(solidedge_trochoid, one_closed_spline_of_every_fifth_sample_and_no_solid)
{
    solidedge_bench b("trochoid", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_trochoid(run), solidedge_end::built) << b.se->journal().back();
    EXPECT_TRUE(b.part().solids().empty());
    EXPECT_EQ(b.progress.calls, progress_through({10, 50, 70, 90, 100}));
    const std::vector<int> counts = spline_counts(b.se->journal());
    ASSERT_EQ(counts.size(), 1u);
    // Candidates 4, 9, ..., 3599 and the closing copy of the first stored point.
    EXPECT_LE(counts[0], 721);
    EXPECT_GT(counts[0], 600);
    const std::vector<double>& list = run.lists.trochoid;
    ASSERT_EQ(list.size(), 7202u);
    // last is the index of the closing point's x; the double after its y is zero, past the used
    // part of the list.
    const std::size_t last = 2 * static_cast<std::size_t>(counts[0]) - 2;
    EXPECT_EQ(list[last], list[0]);
    EXPECT_EQ(list[last + 1], list[1]);
    EXPECT_EQ(list[last + 2], 0.0);
    // It starts at the first candidate (4, 9, ...) that moved far enough.
    const std::vector<double>& t = b.ctx.rotor_profiles.trochoid_points;
    // Follows the builder's drop rule: a candidate is skipped when its x or its y moved less than
    // 0.001 from the sample before (index 2·first - 2 is sample first - 1).
    std::size_t first = 4;
    while (first < 3600 && (std::abs(t[2 * first] - t[2 * first - 2]) < 0.001 ||
                            std::abs(t[2 * first + 1] - t[2 * first - 1]) < 0.001))
        first += 5;
    EXPECT_EQ(list[0], t[2 * first] / 1000);
    EXPECT_EQ(list[1], t[2 * first + 1] / 1000);
    // The sketch is a closed outline: "End" accepts it.
    EXPECT_TRUE(lines_of(b.se->journal(), "se_end_profile").at(0).ends_with(" -> 0"));

    ASSERT_EQ(b.desk.opened.size(), 1u);
    const step_contents back = read_step_file(b.desk.opened[0]);
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(back.solid_volumes.empty());
    // Without a solid, the sketch comes back from the STEP file as at least one wire.
    EXPECT_GE(back.wires, 1);
}

TEST(solidedge_outer_rotor, ring_is_the_disc_less_the_bore_with_and_without_fillets)
{
    for (double fillet : {1.0, 0.0}) {
        SCOPED_TRACE(fillet);
        solidedge_bench b(fillet ? "outer_rotor_fillets" : "outer_rotor_plain", fillet, false, {}, 10);
        ASSERT_TRUE(b.ready);
        const double T = b.ctx.rotor_design.rotor_thickness;
        const double ring = (disc_area(b.ctx) - bore_area(b.ctx)) * T;
        // A copy taken before the run, to show below that the builder leaves the stored profile
        // unchanged.
        const rotor_profiles_record stored = b.ctx.rotor_profiles;
        solidedge_run run = b.se_run();
        ASSERT_EQ(solidedge_draw_outer_rotor(run), solidedge_end::built) << b.se->journal().back();
        ASSERT_EQ(b.part().solids().size(), 1u);
        expect_solid(b.part(), b.part().solids()[0], ring, 0, T);
        EXPECT_EQ(b.progress.calls, progress_through({10, 50, 60, 70, 80, 90, 100}));
        EXPECT_TRUE(b.dlg.messages.empty());

        // The builder's own samples about the outer rotor's centre: 324N + 3
        // with fillets, 302N + 3 without, the first one twice more at the end.
        const int N = 7;
        const design_copy read =
            reread_design_copy(*calculated_design(b.ctx), run.boxes, false, reread_form::outer_rotor);
        const solidedge_outer_samples outer = solidedge_outer_profile(read.design, read.profiles);
        const std::vector<double>& p = outer.xy;
        // With N = 7: 324·7 + 3 = 2271 samples with fillets, 302·7 + 3 = 2117 without.
        const std::size_t samples = fillet ? 324 * N + 3 : 302 * N + 3;
        // The buffer holds 652·7 + 2 = 4566 doubles with fillets, 608·7 + 2 = 4258 without.
        ASSERT_EQ(p.size(), fillet ? 652u * N + 2 : 608u * N + 2);
        // last is the index of the final y, 2·samples - 1, e.g. 4541 with fillets.
        EXPECT_EQ(outer.last, static_cast<std::int32_t>(2 * samples - 1));
        // The lobes' innermost points lie on the tip circle about the outer rotor's centre.
        double innermost = 1e9;
        for (std::size_t k = 0; k < samples; ++k)
            innermost = std::min(innermost, std::hypot(p[2 * k], p[2 * k + 1]));
        EXPECT_NEAR(innermost, b.ctx.rotor_design.inner_root_radius + b.ctx.rotor_design.eccentricity, 1e-6);
        // The last two samples both repeat sample 0, and the double after them is zero.
        for (std::size_t k : {samples - 2, samples - 1}) {
            EXPECT_EQ(p[2 * k], p[0]);
            EXPECT_EQ(p[2 * k + 1], p[1]);
        }
        EXPECT_EQ(p[2 * samples], 0.0);
        // The outer profile stays as Calculate Profiles stored it.
        EXPECT_EQ(b.ctx.rotor_profiles.outer_profile, stored.outer_profile);
        EXPECT_EQ(b.ctx.rotor_profiles.outer_profile_bound, stored.outer_profile_bound);
        EXPECT_EQ(b.ctx.rotor_profiles.outer_profile_last, stored.outer_profile_last);
        // Thinned to every fifth sample, closing on sample 4, moved to (-e, 0).
        const int count = spline_counts(b.se->journal()).at(0);
        // Thinning to every fifth sample caps the count, e.g. 2271 / 5 + 1 = 455 with fillets.
        EXPECT_LE(static_cast<std::size_t>(count), samples / 5 + 1);
        EXPECT_EQ(run.lists.outer.size(), 2 * samples);
        // The closing point is sample 4 (doubles 8 and 9), its x moved by -2 mm, written as -0.002
        // in metres.
        EXPECT_EQ(run.lists.outer[2 * count - 2], p[8] / 1000 - 2.0 / 1000);
        EXPECT_EQ(run.lists.outer[2 * count - 1], p[9] / 1000);
    }
}

TEST(solidedge_outer_rotor, journal_sketches_the_disc_and_the_bore_then_cuts)
{
    solidedge_bench b("outer_rotor_journal", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_outer_rotor(run), solidedge_end::built);
    EXPECT_EQ(journal_members(b.se->journal()),
              (std::vector<std::string>{
                  "GetObject", "CreateObject", "se_set_property_59", "se_set_application_flag", "se_documents",
                  "se_add_part_document", "se_reference_planes", "se_reference_plane", "se_reference_planes",
                  "se_reference_plane", "se_profile_sets", "se_add_profile_set", "se_add_profile",
                  "se_set_application_flag", "se_bspline_curves", "se_profile_sets", "se_add_profile_set",
                  "se_add_profile", "se_circles", "se_add_circle", "se_end_profile", "se_add_bspline",
                  "se_end_profile", "se_models", "se_add_extrusion", "se_model_cuts", "se_add_cut", "Release"}));
    // The disc of the maximum diameter about the outer rotor's centre, in metres.
    EXPECT_EQ(lines_of(b.se->journal(), "se_add_circle").at(0).find("se_add_circle id100 "), 0u);
    // The circle's centre (-0.002, 0) and radius 0.03, in metres and at full precision.
    EXPECT_NE(lines_of(b.se->journal(), "se_add_circle").at(0).find(" -0.002 0 0.029999999999999999 "),
              std::string::npos);
    // Named arguments, the depth in metres.
    EXPECT_NE(lines_of(b.se->journal(), "se_add_cut").at(0).find(" 2 0.01 (named)"), std::string::npos);

    // Solid Edge keeps running: a second run attaches to it.
    solidedge_run again = b.se_run();
    ASSERT_EQ(solidedge_draw_outer_rotor(again), solidedge_end::built);
    EXPECT_EQ(b.se->document_count(), 2u);
    EXPECT_EQ(lines_of(b.se->journal(), "GetObject").back(), "GetObject solidedge.application -> application");
    ASSERT_EQ(b.desk.opened.size(), 2u);
    EXPECT_EQ(std::filesystem::path(b.desk.opened[1]).filename(), "solidedge_Part2_1.step");
}

TEST(solidedge_outer_rotor, inch_entries_give_the_same_ring)
{
    solidedge_bench b("outer_rotor_inch", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    const double ring = (disc_area(b.ctx) - bore_area(b.ctx)) * b.ctx.rotor_design.rotor_thickness;
    rotor_design_record inch = b.ctx.rotor_design;
    // Every length entry divided by 25.4 to give inches; the outer root radius is passed as its
    // own box text.
    for (double* length : {&inch.eccentricity, &inch.half_tip_clearance, &inch.outer_lobe_radius,
                           &inch.rotor_thickness, &inch.inner_root_radius, &inch.shaft_diameter,
                           &inch.max_outer_diameter, &inch.axial_clearance, &inch.outer_fillet_radius})
        *length /= 25.4;
    b.ctx.app_state.length_units = 2;
    solidedge_run run = b.se_run();
    run.boxes = boxes_of(inch, box_number_text(b.ctx.rotor_design.outer_root_radius / 25.4));
    run.boxes.inches = true;
    calculated_with_boxes(b.ctx, run);
    ASSERT_EQ(solidedge_draw_outer_rotor(run), solidedge_end::built) << b.se->journal().back();
    EXPECT_NEAR(b.part().mass_of(b.part().solids().at(0)).volume, ring, ring * 1e-3);
    // After the run the design is back in millimetres: 60 and 2 match the metric entries.
    EXPECT_NEAR(b.ctx.rotor_design.max_outer_diameter, 60, 1e-9);
    EXPECT_NEAR(b.ctx.rotor_design.eccentricity, 2, 1e-9);
}

TEST(solidedge_assembly, ring_and_inner_rotor_in_one_part_as_autocad_builds_them)
{
    solidedge_bench b("assembly");
    ASSERT_TRUE(b.ready);
    const double T = b.ctx.rotor_design.rotor_thickness;
    const double ring = (disc_area(b.ctx) - bore_area(b.ctx)) * T;
    const double inner = shoelace_area(plot_outline(b.ctx)) * T;
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_assembly(run), solidedge_end::built) << b.se->journal().back();
    const std::vector<cad::handle> solids = b.part().solids();
    ASSERT_EQ(solids.size(), 2u);
    // The ring first (the disc and its cut), then the inner rotor.
    expect_solid(b.part(), solids[0], ring, 0, T);
    expect_solid(b.part(), solids[1], inner, 0, T);
    // The repeated 80 % comes from the inner rotor's step following the ring's.
    EXPECT_EQ(b.progress.calls, progress_through({10, 50, 60, 70, 80, 80, 90, 100}));
    EXPECT_TRUE(b.dlg.messages.empty());
    EXPECT_EQ(journal_members(b.se->journal()),
              (std::vector<std::string>{
                  "GetObject", "CreateObject", "se_set_property_59", "se_set_application_flag", "se_documents",
                  "se_add_part_document", "se_reference_planes", "se_reference_plane", "se_profile_sets",
                  "se_add_profile_set", "se_add_profile", "se_set_application_flag", "se_bspline_curves",
                  "se_add_bspline", "se_end_profile", "se_profile_sets", "se_add_profile_set", "se_add_profile",
                  "se_set_application_flag", "se_bspline_curves", "se_profile_sets", "se_add_profile_set",
                  "se_add_profile", "se_circles", "se_add_circle", "se_end_profile", "se_add_bspline",
                  "se_end_profile", "se_models", "se_add_extrusion", "se_model_cuts", "se_add_cut",
                  "se_add_extrusion", "Release"}));
    const std::vector<std::string> extrusions = lines_of(b.se->journal(), "se_add_extrusion");
    // Only the ring's disc extrusion passes named arguments; the inner rotor's does not.
    EXPECT_NE(extrusions.at(0).find("(named)"), std::string::npos);
    EXPECT_EQ(extrusions.at(1).find("(named)"), std::string::npos);

    // AutoCAD's stand-in builds the same two solids.
    autocad_run acad = b.run();
    ASSERT_EQ(autocad_draw_assembly(acad), autocad_end::built);
    const std::vector<double> se_volumes = sorted_volumes(b.part());
    const std::vector<double> acad_volumes = sorted_volumes(b.drawing());
    ASSERT_EQ(acad_volumes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(se_volumes[i], acad_volumes[i], acad_volumes[i] * 1e-3);

    // The file holds both solids.
    const std::vector<double> back = step_solid_volumes(b.se->files().at(0));
    ASSERT_EQ(back.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(back[i], se_volumes[i], se_volumes[i] * 1e-3);
}

} // namespace pellucor::test
