/*
 * Builds the trochoid curve, the inner rotor, the outer rotor and their assembly through the
 * Inventor kernel back end. Each part is checked through the kernel's body and sketches, the
 * folded journal of calls with selected arguments, and the solids read back from the opened STEP
 * file. The inner and outer rotors are also drawn by the AutoCAD bench on the same context, and
 * the two volumes must agree within 0.1 %. Inch mode runs beside millimetres to show that only the
 * unit setting changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "inventor_fixture.h"

namespace pellucor::test {

namespace {

// outer_profile is interleaved x, y, and its first outer_profile_last + 1 values form the stored
// outline.
std::vector<double> outer_outline(const context& ctx)
{
    return first_values(ctx.rotor_profiles.outer_profile,
                        static_cast<std::size_t>(ctx.rotor_profiles.outer_profile_last) + 1);
}

// The ring is the Dmax disc less the outline's area, extruded through the rotor thickness.
double ring_volume(const context& ctx)
{
    const double rd = ctx.rotor_design.max_outer_diameter / 2;
    return (M_PI * rd * rd - shoelace_area(outer_outline(ctx))) * ctx.rotor_design.rotor_thickness;
}

// The part's body: valid, closed, in so many pieces, of that volume,
// standing on z = 0 to T.
void expect_body(const inventor_bench& b, int pieces, double volume, double T)
{
    const cad::model& part = b.inv->part(0);
    const cad::handle body = b.inv->body(0);
    // A body handle of 0 means no body was made, as the trochoid test expects.
    ASSERT_NE(body, 0);
    EXPECT_TRUE(part.valid_closed(body));
    EXPECT_EQ(part.pieces(body), pieces);
    EXPECT_NEAR(part.volume(body), volume, volume * 1e-3);
    EXPECT_NEAR(part.z_range(body).first, 0, 1e-9);
    EXPECT_NEAR(part.z_range(body).second, T, 1e-9);
}

// The x of each sketch point made (0x04004686 lines), in centimetres.
std::vector<double> sketch_xs(const std::vector<std::string>& journal)
{
    std::vector<double> out;
    // The x is the first word after the member name on each point line.
    for (const std::string& l : lines_of(journal, "0x04004686"))
        out.push_back(std::stod(l.substr(l.find(' ') + 1)));
    return out;
}

// The first points, lines and extrusions of every rotor builder.
const std::vector<std::string> opening{"GetObject",  "CreateObject", "Visible", "FileManager.GetTemplateFile",
                                       "Documents.Add", "ComponentDefinition", "0x05000203", "Item",
                                       "0x05000207", "0x05002401", "TransientGeometry"};
// These folded journal pieces are shared by the rotor tests' call-sequence checks, each loop
// appearing once after call_sequence.
const std::vector<std::string> units{"UnitsOfMeasure", "0x03003901", "0x03003907"};
const std::vector<std::string> points{"0x05001203", "0x04004686", "0x05002A01"};
const std::vector<std::string> lines{"0x05001202", "Item", "0x05002801"};
const std::string extrude = "ComponentDefinition.Features.ExtrudeFeatures.AddByDistanceExtent";

// Concatenates the pieces in order to form an expected call sequence.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(inventor_trochoid, sketch_takes_every_cth_point_and_makes_a_profile_without_a_solid)
{
    struct {
        const char* coarseness;
        int points;
    } cases[] = {{"1", 3600}, {"2", 1800}, {"10", 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coarseness);
        inventor_bench b("trochoid", 1, false, {}, 10);
        ASSERT_TRUE(b.ready());
        inventor_run run = b.run();
        // Set on the run after it is made, overriding the box value it took from the design.
        run.coarseness = c.coarseness;
        const inventor_result r = inventor_draw_trochoid(run);
        EXPECT_EQ(r.end, inventor_end::built);
        EXPECT_EQ(r.stage, 5);
        ASSERT_EQ(b.inv->part_count(), 1);
        const auto sketches = b.inv->sketches_of(0);
        ASSERT_EQ(sketches.size(), 1u);
        EXPECT_EQ(sketches[0].points, c.points);
        EXPECT_EQ(sketches[0].lines, c.points);
        EXPECT_FALSE(sketches[0].deferred);
        // One closed curve, no body.
        EXPECT_EQ(b.inv->body(0), 0);
        EXPECT_EQ(b.inv->part(0).select_all().size(), 1u);
        EXPECT_TRUE(b.inv->part(0).solids().empty());
        EXPECT_TRUE(b.messages().empty());
        // The last point is epitrochoid point 3600 - c, in centimetres.
        const std::vector<double> xs = sketch_xs(b.inv->journal());
        // With 360 points, c = 3600 / 360 = 10, so the last point is 3590 and its x sits at
        // interleaved index 7180; dividing by 10 gives centimetres.
        const std::size_t last = 2 * (3600 - 3600 / static_cast<std::size_t>(c.points));
        EXPECT_EQ(xs.back(), b.ctx().rotor_profiles.trochoid_points[last] / 10);
    }
}

TEST(inventor_trochoid, journal_and_progress_follow_the_steps)
{
    inventor_bench b("trochoid_journal", 1, false, {}, 10);
    ASSERT_TRUE(b.ready());
    inventor_run run = b.run();
    run.coarseness = "10";
    ASSERT_EQ(inventor_draw_trochoid(run).end, inventor_end::built);
    // The units block, the point loop and the line loop each fold to one entry. The trochoid has
    // no extrusion, so the profile is followed by the view fit.
    EXPECT_EQ(call_sequence(b.inv->journal()),
              joined({opening, {"0x0500121E"}, units, points, lines, {"0x0500121E", "0x05009710", "0x05005903",
                                                                      "ActiveView.Fit"}}));
    // The two calls sit apart, before the units and after the profile, so both show in the folded
    // sequence.
    EXPECT_EQ(lines_of(b.inv->journal(), "0x0500121E").size(), 2u);
    // No 100 % before the window closes.
    const std::vector<std::string> p = progress_runs(b.progress());
    // Progress runs from 10 % to 20 % and repaints, then stops at 89 % without reaching 100 %.
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 4),
              (std::vector<std::string>{"show", "set 10%", "set 20%", "set 20% repaint"}));
    EXPECT_EQ(std::vector<std::string>(p.end() - 2, p.end()), (std::vector<std::string>{"set 89% repaint", "close"}));
    // 54 % and 55 % each appear exactly once as a repaint.
    EXPECT_EQ(std::count(p.begin(), p.end(), "set 54% repaint"), 1);
    EXPECT_EQ(std::count(p.begin(), p.end(), "set 55% repaint"), 1);

    // The part is shown with its curve: 360 straight segments, no solid.
    ASSERT_EQ(b.opened().size(), 1u);
    // The STEP file and its journal text are written into the bench's own folder, named after the
    // first part.
    EXPECT_EQ(b.opened()[0], b.base.folder + "/inventor_Part1_1.step");
    EXPECT_TRUE(std::filesystem::exists(b.base.folder + "/inventor_Part1_1.journal.txt"));
    const step_contents back = read_step_file(b.opened()[0]);
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(back.solid_volumes.empty());
    // No solid, and every edge read back is straight: 360 segments for the 360 points.
    EXPECT_EQ(count_step_segments(b.opened()[0]), 360);
}

TEST(inventor_trochoid, inch_mode_passes_millimetres_over_10_and_sets_the_inch_unit)
{
    // The divisor is 10 in both units: dividing by 254 in inches drew the
    // curve 25.4 times too small.
    std::vector<double> xs[2];
    // Millimetres (1) and inches (2) are run in turn on fresh benches.
    for (int units : {1, 2}) {
        inventor_bench b("trochoid_units", 1, false, {}, 10);
        b.ctx().app_state.length_units = static_cast<std::int16_t>(units);
        inventor_run run = b.run();
        run.coarseness = "10";
        ASSERT_EQ(inventor_draw_trochoid(run).end, inventor_end::built);
        // Each mode sets its own length unit code on the part.
        EXPECT_EQ(b.inv->length_units(0), units == 2 ? 11272 : 11269);
        xs[units - 1] = sketch_xs(b.inv->journal());
        const auto [z0, z1] = b.inv->part(0).z_range(b.inv->part(0).select_all().at(0));
        // The curve is flat: the selected curve's z range has zero width.
        EXPECT_EQ(z0, z1);
        const auto& t = b.ctx().rotor_profiles.trochoid_points;
        // With coarseness 10, the second sketch point is trochoid point 10, whose x sits at
        // interleaved index 20, then divided by 10.
        EXPECT_EQ(xs[units - 1].at(1), t[20] / 10);
    }
    // Both modes send the same centimetre values.
    EXPECT_EQ(xs[0], xs[1]);
}

TEST(inventor_inner_rotor, solid_is_the_plot_outline_extruded_as_autocad_builds_it)
{
    inventor_bench b("inner_rotor", 1, false, {}, 10);
    ASSERT_TRUE(b.ready());
    inventor_run run = b.run();
    const inventor_result r = inventor_draw_inner_rotor(run);
    EXPECT_EQ(r.end, inventor_end::built);
    EXPECT_EQ(r.stage, 6);
    const double T = b.ctx().rotor_design.rotor_thickness;
    // plot_outline gives the same outline the menu test takes from plot_points, extruded through
    // T.
    const double expected = shoelace_area(plot_outline(b.ctx())) * T;
    expect_body(b, 1, expected, T);

    // n = 361 points; the last, on the first, joined to nothing.
    const int n = static_cast<int>(b.ctx().rotor_profiles.plot_last + 1) / 2;
    // plot_last + 1 interleaved values give 361 points; the last repeats the first, so 360 lines
    // close the outline.
    ASSERT_EQ(n, 361);
    const auto sketches = b.inv->sketches_of(0);
    ASSERT_EQ(sketches.size(), 1u);
    EXPECT_EQ(sketches[0].points, n);
    EXPECT_EQ(sketches[0].lines, n - 1);
    const std::vector<std::string> line_calls = lines_of(b.inv->journal(), "0x05002801");
    ASSERT_EQ(line_calls.size(), static_cast<std::size_t>(n - 1));
    // The closing line's two point lookups: n - 1, then 1.
    const std::vector<std::string> items = lines_of(b.inv->journal(), "Item");
    ASSERT_GE(items.size(), 2u);
    // The closing line looks up point 360 and then point 1, joining back to the start rather than
    // to point 361.
    EXPECT_NE(items[items.size() - 2].find(" 360 -> "), std::string::npos) << items[items.size() - 2];
    EXPECT_NE(items.back().find(" 1 -> "), std::string::npos) << items.back();

    EXPECT_EQ(call_sequence(b.inv->journal()),
              joined({opening, {"0x0500121E"}, units, points, lines,
                      {"0x0500121E", "0x05009710", "0x05005903", extrude, "ActiveView.Fit"}}));
    // A single extrusion, 1 cm deep for the 10 mm rotor.
    EXPECT_NE(lines_of(b.inv->journal(), extrude).at(0).find(" 1 20993 20481 ->"), std::string::npos);
    const std::vector<std::string> p = progress_runs(b.progress());
    // Unlike the trochoid, this run reaches 100 % before closing.
    EXPECT_EQ(std::vector<std::string>(p.end() - 3, p.end()),
              (std::vector<std::string>{"set 89% repaint", "set 100%", "close"}));
    EXPECT_TRUE(b.messages().empty());

    // The same rotor through AutoCAD.
    autocad_run acad = b.base.run();
    // The AutoCAD drawing is built on the same context, and the two volumes must agree to 0.1 %.
    ASSERT_EQ(autocad_draw_inner_rotor(acad), autocad_end::built);
    const double autocad_volume = b.base.drawing().volume(b.base.drawing().solids().at(0));
    EXPECT_NEAR(b.inv->part(0).volume(b.inv->body(0)), autocad_volume, autocad_volume * 1e-3);

    // Read back from its STEP file: the one solid.
    ASSERT_EQ(b.opened().size(), 2u);
    // The AutoCAD run opened a second file, so the first is Inventor's.
    EXPECT_EQ(std::filesystem::path(b.opened()[0]).filename(), "inventor_Part1_1.step");
    expect_solids(read_inventor_solids(b.opened()[0]), {{expected, 0, T}});
}

TEST(inventor_inner_rotor, inch_mode_changes_only_the_unit)
{
    std::vector<std::string> journal[2];
    for (int units : {1, 2}) {
        inventor_bench b("inner_rotor_units", 1, false, {}, 10);
        b.ctx().app_state.length_units = static_cast<std::int16_t>(units);
        inventor_run run = b.run();
        ASSERT_EQ(inventor_draw_inner_rotor(run).end, inventor_end::built);
        EXPECT_EQ(b.inv->length_units(0), units == 2 ? 11272 : 11269);
        // Only lines starting with 0x03003901 are dropped; every other line, arguments included,
        // must match between the two modes.
        for (const std::string& l : b.inv->journal())
            if (l.rfind("0x03003901", 0) != 0)
                journal[units - 1].push_back(l);
        // 10 is the design's 10 mm rotor thickness.
        const double expected = shoelace_area(plot_outline(b.ctx())) * 10;
        EXPECT_NEAR(b.inv->part(0).volume(b.inv->body(0)), expected, expected * 1e-3);
    }
    // The depth is 10 mm / 10 in both.
    EXPECT_NE(lines_of(journal[1], extrude).at(0).find(" 1 20993 20481"), std::string::npos);
    EXPECT_EQ(journal[0], journal[1]);
}

TEST(inventor_outer_rotor, ring_is_the_disc_less_the_stored_outer_profile_as_autocad_builds_it)
{
    inventor_bench b("outer_rotor", 1, false, {}, 10);
    ASSERT_TRUE(b.ready());
    inventor_run run = b.run();
    const inventor_result r = inventor_draw_outer_rotor(run);
    EXPECT_EQ(r.end, inventor_end::built);
    EXPECT_EQ(r.stage, 6);
    const double T = b.ctx().rotor_design.rotor_thickness;
    expect_body(b, 1, ring_volume(b.ctx()), T);

    // The outline sketch and the disc sketch.
    const int m = (b.ctx().rotor_profiles.outer_profile_last + 1) / 2;
    const auto sketches = b.inv->sketches_of(0);
    ASSERT_EQ(sketches.size(), 2u);
    EXPECT_EQ(sketches[0].points, m);
    // As with the inner rotor, the outline has one line fewer than points.
    EXPECT_EQ(sketches[0].lines, m - 1);
    EXPECT_FALSE(sketches[0].deferred);
    EXPECT_EQ(sketches[1].circles, 1);
    // The disc about the outer-rotor centre, Dmax / 2 in centimetres.
    EXPECT_EQ(lines_of(b.inv->journal(), "0x04004685").at(0).rfind("0x04004685 -0.20000000000000001 0 0 -> ", 0), 0u);
    // The centre point sits at x = -0.2 cm, y = 0, and the circle call ends with a 3 cm radius.
    const std::string circle = lines_of(b.inv->journal(), "0x05003001").at(0);
    EXPECT_NE(circle.find(" 3 ->"), std::string::npos) << circle;

    const std::vector<std::string> extrusions = lines_of(b.inv->journal(), extrude);
    // There are two extrusions, each 1 cm deep, whose last arguments are 20481 and then 20482.
    ASSERT_EQ(extrusions.size(), 2u);
    EXPECT_NE(extrusions[0].find(" 1 20993 20481"), std::string::npos);
    EXPECT_NE(extrusions[1].find(" 1 20993 20482"), std::string::npos);
    const std::vector<std::string> p = progress_runs(b.progress());
    EXPECT_EQ(std::vector<std::string>(p.end() - 3, p.end()),
              (std::vector<std::string>{"set 89% repaint", "set 100%", "close"}));

    // The same ring through AutoCAD, built from its arcs.
    autocad_run acad = b.base.run();
    ASSERT_EQ(autocad_draw_outer_rotor(acad), autocad_end::built);
    const double autocad_volume = b.base.drawing().volume(b.base.drawing().solids().at(0));
    EXPECT_NEAR(b.inv->part(0).volume(b.inv->body(0)), autocad_volume, autocad_volume * 1e-3);

    expect_solids(read_inventor_solids(b.opened().at(0)), {{ring_volume(b.ctx()), 0, T}});
}

TEST(inventor_outer_rotor, every_object_met_supports_its_interface)
{
    // Fillet 0 and 3 lobes rework only the rotor set, which keeps this run quick.
    inventor_bench b("outer_rotor_interfaces", 0, false, {}, 10, 3);
    ASSERT_TRUE(b.ready());
    inventor_run run = b.run();
    ASSERT_EQ(inventor_draw_outer_rotor(run).end, inventor_end::built);
    std::set<std::string> asked;
    for (const std::string& l : lines_of(b.inv->journal(), "QueryInterface")) {
        EXPECT_NE(l.find("-> True"), std::string::npos) << l;
        // A braced GUID is 38 characters; the set keeps each interface asked for once.
        asked.insert(l.substr(l.find('{'), 38));
    }
    // Exactly these 18 interfaces are queried, each answered True.
    EXPECT_EQ(asked, (std::set<std::string>{
                         inventor::iid::component_definition, inventor::iid::work_planes, inventor::iid::work_plane,
                         inventor::iid::sketches, inventor::iid::sketch, inventor::iid::geometry_factory,
                         inventor::iid::units, inventor::iid::sketch_points, inventor::iid::sketch_point,
                         inventor::iid::point2d, inventor::iid::point3d, inventor::iid::sketch_lines,
                         inventor::iid::sketch_line, inventor::iid::sketch_circles, inventor::iid::sketch_circle,
                         inventor::iid::profiles, inventor::iid::profile, inventor::iid::extrusion_feature}));
    // The disc sketch, its circle and its profile come before the outline's points and lines, and
    // the outline's profile precedes the single extrusion.
    EXPECT_EQ(call_sequence(b.inv->journal()),
              joined({opening, {"0x0500121E"}, units,
                      {"0x05000203", "Item", "0x05000207", "0x05002401", "0x04004685", "0x0500970D", "0x0500120F",
                       "0x05003001", "0x05009710", "0x05005903"},
                      points, lines, {"0x05009710", "0x05005903", extrude, "0x0500121E", "ActiveView.Fit"}}));
}

TEST(inventor_assembly, part_holds_the_ring_and_the_inner_rotor_in_mesh)
{
    // Without fillets: the same steps on a shorter outer profile.
    inventor_bench b("assembly", 0, false, {}, 10);
    // Fillet 0 keeps the outer profile shorter than with fillets.
    ASSERT_TRUE(b.ready());
    inventor_run run = b.run();
    const inventor_result r = inventor_draw_assembly(run);
    EXPECT_EQ(r.end, inventor_end::built);
    EXPECT_EQ(r.stage, 11);
    const double T = b.ctx().rotor_design.rotor_thickness;
    const double inner = shoelace_area(plot_outline(b.ctx())) * T;
    // Two pieces, the inner rotor and the ring, both spanning z = 0 to T.
    expect_body(b, 2, inner + ring_volume(b.ctx()), T);

    // Sketches SA (inner, still deferred), SB (outer), SC (disc).
    const auto sketches = b.inv->sketches_of(0);
    ASSERT_EQ(sketches.size(), 3u);
    // The inner sketch is still deferred at the end, while the outer one is not.
    EXPECT_TRUE(sketches[0].deferred);
    EXPECT_FALSE(sketches[1].deferred);
    EXPECT_EQ(sketches[0].points, 361);
    EXPECT_EQ(sketches[1].points, (b.ctx().rotor_profiles.outer_profile_last + 1) / 2);
    EXPECT_EQ(sketches[2].circles, 1);
    const std::vector<std::string> extrusions = lines_of(b.inv->journal(), extrude);
    ASSERT_EQ(extrusions.size(), 3u);
    // The second extrusion ends with 20482 and the third with 20481, the same pair as the outer
    // rotor's.
    EXPECT_NE(extrusions[1].find(" 20482 ->"), std::string::npos);
    EXPECT_NE(extrusions[2].find(" 20481 ->"), std::string::npos);
    // Two sketches are created in the opening rows and the disc later. One outline is then drawn
    // and profiled, then the other, and the three extrusions fold to one entry because they run
    // back to back.
    EXPECT_EQ(call_sequence(b.inv->journal()),
              joined({{"GetObject", "CreateObject", "Visible", "FileManager.GetTemplateFile", "Documents.Add",
                       "ComponentDefinition", "0x05000203", "Item", "0x05000207", "0x05002401", "TransientGeometry",
                       "0x05000203", "Item", "0x05000207", "0x05002401", "0x0500121E"},
                      units,
                      {"0x05000203", "Item", "0x05000207", "0x05002401", "0x04004685", "0x0500970D", "0x0500120F",
                       "0x05003001", "0x05009710", "0x05005903"},
                      points, lines, {"0x05009710", "0x05005903"}, points, lines,
                      {"0x05009710", "0x05005903", extrude, "0x0500121E", "ActiveView.Fit"}}));
    const std::vector<std::string> p = progress_runs(b.progress());
    // This run starts at 5 % and 10 %, then repaints 10 %, unlike the trochoid's 10 % and 20 %.
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 4),
              (std::vector<std::string>{"show", "set 5%", "set 10%", "set 10% repaint"}));
    EXPECT_EQ(std::vector<std::string>(p.end() - 3, p.end()),
              (std::vector<std::string>{"set 89% repaint", "set 100%", "close"}));

    // Two solids read back: the ring and the inner rotor.
    expect_solids(read_inventor_solids(b.opened().at(0)), {{inner, 0, T}, {ring_volume(b.ctx()), 0, T}});
}

} // namespace pellucor::test
