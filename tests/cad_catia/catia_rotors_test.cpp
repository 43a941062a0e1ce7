/*
 * Tests the catia builders for the trochoid, inner rotor, outer rotor and assembly by checking
 * four things: the automation journal folded into member names, the kernel solids left in the
 * part, the progress values reported, and the STEP file written and opened afterwards. Each test
 * builds a catia_bench, takes a catia_run from it, calls one builder, then compares volumes and z
 * ranges with values derived from the calculated profiles. Some tests run the autocad builder on
 * the same bench and compare its solid with the catia one. The inch tests set length units 2 on
 * both the context and the document, then check that numbers leave divided by 25.4 while the
 * stored records keep their millimetre values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catia_fixture.h"

namespace pellucor::test {

namespace {

// Expected inner rotor volume: a straight prism whose base is the plot outline's area by the
// shoelace formula and whose height is the rotor thickness. The profiles must already be
// calculated, or plot_outline has nothing to give.
double inner_volume(const context& ctx) { return shoelace_area(plot_outline(ctx)) * ctx.rotor_design.rotor_thickness; }

// The ring from Calculate Profiles' own sampling of the bore.
double ring_volume(const context& ctx)
{
    // Only the entries of outer_profile up to and including index outer_profile_last enter the
    // bore area; any later entries are left out of the range given to shoelace_area.
    const auto n = static_cast<std::ptrdiff_t>(ctx.rotor_profiles.outer_profile_last) + 1;
    // Radius of the outer disc, taken as half the largest outer diameter.
    const double rd = ctx.rotor_design.max_outer_diameter / 2;
    const double bore = shoelace_area({ctx.rotor_profiles.outer_profile.begin(),
                                       ctx.rotor_profiles.outer_profile.begin() + n});
    // Ring volume is the disc area minus the bore area, times thickness. The disc's centre does
    // not enter, since an area does not depend on position. Example: a maxdiameter of 64 gives rd
    // = 32 and a disc area of about 3217.
    return (M_PI * rd * rd - bore) * ctx.rotor_design.rotor_thickness;
}

// Passes only for a valid closed solid of exactly one piece. The volume must lie within a relative
// tolerance, so 1000 at the default 1e-3 allows ±1, and both ends of the z range must lie within
// 1e-6 absolute.
void expect_solid(const cad::model& m, cad::handle s, double volume, double z0, double z1, double tolerance = 1e-3)
{
    EXPECT_TRUE(m.valid_closed(s));
    EXPECT_EQ(m.pieces(s), 1);
    EXPECT_NEAR(m.volume(s), volume, volume * tolerance);
    EXPECT_NEAR(m.z_range(s).first, z0, 1e-6);
    EXPECT_NEAR(m.z_range(s).second, z1, 1e-6);
}

// The volumes of the solids of the one document, smallest first.
std::vector<double> volumes(const cad::model& m)
{
    // Collects every solid's volume and sorts it ascending, so the list does not depend on the
    // order solids() returns them.
    std::vector<double> out;
    for (cad::handle s : m.solids())
        out.push_back(m.volume(s));
    std::sort(out.begin(), out.end());
    return out;
}

// Counts journal entries whose extracted member name equals member exactly; a line with extra text
// after the member still counts once, and an empty journal gives 0.
std::size_t count_of(const std::vector<std::string>& lines, const std::string& member)
{
    const std::vector<std::string> members = journal_members(lines);
    return static_cast<std::size_t>(std::count(members.begin(), members.end(), member));
}

// Reads the STEP file and stops the test if it cannot be read or holds a different number of
// solids. It then compares the volumes pairwise by index, each within tolerance times its expected
// value.
void expect_step_back(const std::string& path, const std::vector<double>& want, double tolerance = 1e-3)
{
    const step_contents back = read_step_file(path);
    ASSERT_TRUE(back.read) << path;
    ASSERT_EQ(back.solid_volumes.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(back.solid_volumes[i], want[i], want[i] * tolerance) << i;
}

} // namespace

TEST(catia_inner_rotor, pads_one_spline_of_every_plot_point_and_matches_autocad)
{
    // The bench must report ready before any run is taken from it; every later step needs its
    // context and recording application.
    catia_bench b("inner_rotor", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    catia_run run = b.catia();
    // On failure the last journal line is printed, which shows the call the builder stopped at.
    ASSERT_EQ(catia_draw_inner_rotor(run), catia_end::built) << b.cat->journal().back();
    const double T = b.ctx.rotor_design.rotor_thickness;
    // One run opens one document; the second run further down raises the count to 2.
    ASSERT_EQ(b.cat->documents(), 1);
    ASSERT_EQ(b.part().solids().size(), 1u);
    // The pad rises from the XY plane, so the solid spans z from 0 to the rotor thickness.
    expect_solid(b.part(), b.part().solids()[0], inner_volume(b.ctx), 0, T);

    // Resolution 10: 361 control points, the last repeating the first.
    EXPECT_EQ(folded_members(b.cat->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "DisplayFileAlerts", "Documents.Add",
                                        "Part", "OriginElements.PlaneXY", "Sketches.Add", "OpenEdition",
                                        "CreateControlPoint x361", "CreateSpline", "InWorkObject", "UpdateObject",
                                        "ShapeFactory", "AddNewPad", "UpdateObject", "release"}));
    // Progress opens with "show", 10 and 50, then one value per step from 60 through 79, then 85,
    // 100 and "close"; any extra or missing step shifts the whole list.
    EXPECT_EQ(progress_values(b.progress.calls),
              joined({{"show", "10", "50"}, number_range(60, 79), {"85", "100", "close"}}));
    EXPECT_TRUE(b.dlg.messages.empty());

    // Exactly one file is opened per run. Its name carries the document number and a
    // run-within-document number, and the journal text is saved beside it.
    ASSERT_EQ(b.desk.opened.size(), 1u);
    EXPECT_EQ(b.desk.opened[0], b.folder + "/catia_Part1_1.step");
    EXPECT_TRUE(std::filesystem::exists(b.folder + "/catia_Part1_1.journal.txt"));
    // The STEP file must hold one solid whose read-back volume matches the outline prism.
    expect_step_back(b.desk.opened[0], {inner_volume(b.ctx)});

    // The same rotor through AutoCAD.
    autocad_run acad = b.run();
    // The autocad builder draws from the same bench context, so both solids should agree to a
    // thousandth of the expected volume.
    ASSERT_EQ(autocad_draw_inner_rotor(acad), autocad_end::built);
    EXPECT_NEAR(b.part().volume(b.part().solids()[0]), b.drawing().volume(b.drawing().solids()[0]),
                inner_volume(b.ctx) * 1e-3);

    // A second run is a second document, complete on its own.
    catia_run again = b.catia();
    // A run taken from the same bench adds a document instead of reusing the first.
    ASSERT_EQ(catia_draw_inner_rotor(again), catia_end::built);
    ASSERT_EQ(b.cat->documents(), 2);
    EXPECT_EQ(b.part(2).solids().size(), 1u);
    // Document 2 gives the file name catia_Part2_1.step, following the pattern of the first run.
    EXPECT_EQ(std::filesystem::path(b.desk.opened.back()).filename(), "catia_Part2_1.step");
}

TEST(catia_inner_rotor, inch_mode_passes_inches_and_keeps_the_solid)
{
    catia_bench b("inner_rotor_inch", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // Units are switched on both sides, the stored application state and the catia document,
    // before the run is taken.
    b.ctx.app_state.length_units = 2;
    b.cat->set_document_units(2);
    catia_run run = b.catia();
    // Typed in inches, with a decimal comma that ends the number.
    run.boxes.thick = "0.5,7";
    calculated_with_boxes(b.ctx, run);
    ASSERT_EQ(catia_draw_inner_rotor(run), catia_end::built);
    const std::vector<double>& p = b.ctx.rotor_profiles.plot_points;
    const std::vector<std::string>& j = b.cat->journal();
    // rfind(prefix, 0) == 0 is a prefix test: it finds the first line whose member is
    // CreateControlPoint.
    const auto first = std::find_if(j.begin(), j.end(), [](const std::string& l) {
        return l.rfind("CreateControlPoint", 0) == 0;
    });
    ASSERT_NE(first, j.end());
    // The text before " -> " is the call with its arguments. Its first argument is 5, followed by
    // the first plot point's x and y converted from millimetres to inches, formatted as the
    // journal formats numbers.
    EXPECT_EQ(first->substr(0, first->find(" -> ")),
              "CreateControlPoint 5 " + cad::journal_number(p[0] / 25.4) + " " + cad::journal_number(p[1] / 25.4));
    // Exactly one pad, and its length is 0.5: the box text "0.5,7" is read up to the comma.
    EXPECT_EQ(std::count_if(j.begin(), j.end(),
                            [](const std::string& l) {
                                return l.rfind("AddNewPad", 0) == 0 && l.find(" 0.5 -> ") != std::string::npos;
                            }),
              1);
    // The kernel measures in millimetres: 0.5 in is 12.7 mm, so the solid spans z 0 to 12.7 and
    // its volume is the outline area times 12.7.
    expect_solid(b.part(), b.part().solids().at(0), shoelace_area(plot_outline(b.ctx)) * 12.7, 0, 12.7);
}

TEST(catia_trochoid, one_spline_of_1801_points_and_no_solid)
{
    catia_bench b("trochoid", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    catia_run run = b.catia();
    ASSERT_EQ(catia_draw_trochoid(run), catia_end::built);
    EXPECT_EQ(folded_members(b.cat->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "DisplayFileAlerts", "AppActivate",
                                        "Documents.Add", "Part", "OriginElements.PlaneXY", "Sketches.Add",
                                        "OpenEdition", "CreateControlPoint x1801", "CreateSpline", "InWorkObject",
                                        "UpdateObject", "release"}));
    // This builder, unlike the rotor builders, also activates the application window, and the
    // journal must hold that exact line.
    EXPECT_NE(std::find(b.cat->journal().begin(), b.cat->journal().end(), "AppActivate catia V5"),
              b.cat->journal().end());
    // Every second trochoid point: the last is point 3600, the first again.
    const std::vector<double>& t = b.ctx.rotor_profiles.trochoid_points;
    // Entries 7200 and 7201 of the flat x,y list are the x and y of point 3600.
    const std::string last_point = "CreateControlPoint 5 " + cad::journal_number(t[7200]) + " " +
                                   cad::journal_number(t[7201]);
    const std::vector<std::string>& j = b.cat->journal();
    // The last control point is fifth from the end because the journal closes with one line each
    // of CreateSpline, InWorkObject, UpdateObject and release.
    EXPECT_EQ(j[j.size() - 5].substr(0, last_point.size()), last_point);
    EXPECT_EQ(progress_values(b.progress.calls),
              joined({{"show", "10", "60"}, number_range(70, 90), {"100", "close"}}));
    // Nothing is padded, so the part has no solid, yet a STEP file is still written and reads back
    // with no solids.
    EXPECT_TRUE(b.part().solids().empty());
    const step_contents back = read_step_file(b.desk.opened.at(0));
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(back.solid_volumes.empty());
}

TEST(catia_outer_rotor, disc_with_the_bore_pocketed_with_and_without_fillets)
{
    // Seven lobes take more than 2000 samples either way: every second one.
    // Without fillets the spline rounds the corners where the lobe arcs meet
    // the root circle, a little over a thousandth of the ring.
    struct {
        double fillet;
        std::size_t points;
        double tolerance;
    } cases[] = {{1.0, (504 * 7 + 3 + 1) / 2, 1e-3}, {0.0, (302 * 7 + 3 + 1) / 2, 2e-3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fillet);
        // A separate bench folder for each case; the fillet value goes to the bench as its second
        // argument.
        catia_bench b(c.fillet ? "outer_rotor_fillets" : "outer_rotor_plain", c.fillet, false, {}, 10);
        ASSERT_TRUE(b.ready);
        catia_run run = b.catia();
        ASSERT_EQ(catia_draw_outer_rotor(run), catia_end::built) << b.dlg.last_message();
        const double T = b.ctx.rotor_design.rotor_thickness;
        ASSERT_EQ(b.part().solids().size(), 1u);
        expect_solid(b.part(), b.part().solids()[0], ring_volume(b.ctx), 0, T, c.tolerance);
        // Both sketches are added and opened first. The circle is sketched and padded, then the
        // spline is sketched and pocketed out of the pad, and a final Update comes before release.
        EXPECT_EQ(folded_members(b.cat->journal()),
                  (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "DisplayFileAlerts",
                                            "Documents.Add", "Part", "OriginElements.PlaneXY", "Sketches.Add x2",
                                            "OpenEdition x2", "CreateControlPoint x" + std::to_string(c.points),
                                            "CreateClosedCircle", "InWorkObject", "UpdateObject", "ShapeFactory",
                                            "AddNewPad", "UpdateObject", "CreateSpline", "InWorkObject",
                                            "UpdateObject", "ShapeFactory", "AddNewPocket", "Update", "release"}));
        EXPECT_EQ(progress_values(b.progress.calls),
                  joined({{"show", "10", "50"}, number_range(60, 80), {"85", "95", "100", "close"}}));
        // The disc about the outer rotor's centre; pad and pocket through the thickness.
        const double e = b.ctx.rotor_design.eccentricity;
        // The leading space and trailing " -> " keep the centre (−e, 0) and the radius from
        // matching inside longer numbers.
        const std::string circle = " " + cad::journal_number(-e) + " 0 " +
                                   cad::journal_number(b.ctx.rotor_design.max_outer_diameter / 2) + " -> ";
        EXPECT_EQ(count_of(b.cat->journal(), "CreateClosedCircle"), 1u);
        for (const std::string& l : b.cat->journal()) {
            if (l.rfind("CreateClosedCircle", 0) == 0) {
                EXPECT_NE(l.find(circle), std::string::npos) << l;
            }
            // The pad's length and the pocket's depth carry opposite signs, so both run through
            // the same thickness from the sketch plane.
            if (l.rfind("AddNewPad", 0) == 0) {
                EXPECT_NE(l.find(" 10 -> "), std::string::npos) << l;
            }
            if (l.rfind("AddNewPocket", 0) == 0) {
                EXPECT_NE(l.find(" -10 -> "), std::string::npos) << l;
            }
        }
        // The read-back ring must agree with the kernel expectation to the same tolerance as the
        // case.
        expect_step_back(b.desk.opened.at(0), {ring_volume(b.ctx)}, c.tolerance);

        autocad_run acad = b.run();
        ASSERT_EQ(autocad_draw_outer_rotor(acad), autocad_end::built);
        EXPECT_NEAR(b.part().volume(b.part().solids()[0]), b.drawing().volume(b.drawing().solids()[0]),
                    ring_volume(b.ctx) * c.tolerance);
    }
}

// catia_outer_samples is called directly on typed boxes, without a bench, and returns a flat x,y
// list.
TEST(catia_outer_rotor, samples_start_on_their_own_and_close_twice)
{
    design_boxes boxes;
    boxes.ecc = "2";
    boxes.radouter = "6";
    boxes.radinnroot = "13";
    boxes.outer_root = "18";
    boxes.maxdiameter = "60";
    boxes.thick = "10";
    struct {
        const char* lobes;
        const char* fillet;
        std::size_t samples;
    } cases[] = {{"3", "1", 1515}, {"4", "1", 2019}, {"6", "0", 1815}, {"7", "0", 2117}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lobes);
        boxes.numlobes = c.lobes;
        boxes.fillet = c.fillet;
        const std::vector<double> s = catia_outer_samples(boxes);
        ASSERT_EQ(s.size(), 2 * c.samples);
        const std::size_t n = s.size();
        // P0 first, then the chain from P0, which closes on P0, then P0 twice.
        for (std::size_t i : {std::size_t{2}, n - 6, n - 4, n - 2}) {
            EXPECT_NEAR(s[i], s[0], 1e-6) << i;
            EXPECT_NEAR(s[i + 1], s[1], 1e-6) << i;
        }
        // About the outer rotor's centre: the root circle's radius.
        EXPECT_NEAR(std::hypot(s[0], s[1]), 18, 1e-6);
    }
}

TEST(catia_outer_rotor, inch_boxes_go_as_typed_and_records_stay_unchanged)
{
    catia_bench b("outer_rotor_inch", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    b.ctx.app_state.length_units = 2;
    b.cat->set_document_units(2);
    // The records are copied before the run, so the comparison at the end can show the run changed
    // none of them.
    const rotor_design_record design = b.ctx.rotor_design;
    const std::vector<double> profile = b.ctx.rotor_profiles.outer_profile;
    const std::int32_t last = b.ctx.rotor_profiles.outer_profile_last;
    const double tip = b.ctx.rotor_profiles.outer_lobe_tip_radius;

    catia_run run = b.catia();
    const rotor_design_record& d = b.ctx.rotor_design;
    // Converts a millimetre value to the inch text the journal would show, so the boxes hold what
    // a user typing inches would type.
    auto in = [](double mm) { return cad::journal_number(mm / 25.4); };
    run.boxes.ecc = in(d.eccentricity);
    run.boxes.radouter = in(d.outer_lobe_radius);
    run.boxes.radinnroot = in(d.inner_root_radius);
    run.boxes.outer_root = in(d.outer_root_radius);
    run.boxes.fillet = in(d.outer_fillet_radius);
    // A diameter of 2 in is a disc radius of 1 in (25.4 mm), and 0.5 in of thickness is 12.7 mm.
    run.boxes.maxdiameter = "2";
    run.boxes.thick = "0.5";
    calculated_with_boxes(b.ctx, run);
    ASSERT_EQ(catia_draw_outer_rotor(run), catia_end::built) << b.cat->journal().back();
    bool circle = false, pad = false, pocket = false;
    for (const std::string& l : b.cat->journal()) {
        // The circle line must hold a y of 0 followed by a radius of 1, and an x equal to −e in
        // inches.
        circle = circle || (l.rfind("CreateClosedCircle", 0) == 0 && l.find(" 0 1 -> ") != std::string::npos &&
                            l.find(" " + in(-d.eccentricity) + " ") != std::string::npos);
        pad = pad || (l.rfind("AddNewPad", 0) == 0 && l.find(" 0.5 -> ") != std::string::npos);
        pocket = pocket || (l.rfind("AddNewPocket", 0) == 0 && l.find(" -0.5 -> ") != std::string::npos);
    }
    EXPECT_TRUE(circle && pad && pocket);
    const double rd = 25.4, T = 12.7;
    const auto n = static_cast<std::ptrdiff_t>(last) + 1;
    // The expected ring uses the profile saved before the run, in millimetres, so it holds only if
    // the run left the bore unchanged.
    const double ring = (M_PI * rd * rd - shoelace_area({profile.begin(), profile.begin() + n})) * T;
    expect_solid(b.part(), b.part().solids().at(0), ring, 0, T);

    // Nothing of the run is left in the records.
    EXPECT_EQ(b.ctx.rotor_profiles.outer_profile, profile);
    EXPECT_EQ(b.ctx.rotor_profiles.outer_profile_last, last);
    EXPECT_EQ(b.ctx.rotor_profiles.outer_lobe_tip_radius, tip);
    EXPECT_EQ(d.eccentricity, design.eccentricity);
    EXPECT_EQ(d.rotor_thickness, design.rotor_thickness);
    EXPECT_EQ(d.max_outer_diameter, design.max_outer_diameter);
    EXPECT_EQ(d.outer_root_radius, design.outer_root_radius);
    EXPECT_EQ(d.outer_fillet_radius, design.outer_fillet_radius);
}

TEST(catia_assembly, both_rotors_in_one_body_and_the_records_unchanged)
{
    // The full inner profile: 3601 points.
    catia_bench b("assembly", 1, false, {}, 1);
    ASSERT_TRUE(b.ready);
    const std::vector<double> profile = b.ctx.rotor_profiles.outer_profile;
    const std::vector<double> outer_x = b.ctx.rotor_profiles.outer_x;
    const rotor_design_record design = b.ctx.rotor_design;
    catia_run run = b.catia();
    // Other boxes held as the calculation's: the outer rotor follows them.
    run.boxes.maxdiameter = "64";
    calculated_with_boxes(b.ctx, run);
    ASSERT_EQ(catia_draw_assembly(run), catia_end::built) << b.cat->journal().back();
    const double T = b.ctx.rotor_design.rotor_thickness;
    const double rd = 32;
    const auto n = static_cast<std::ptrdiff_t>(b.ctx.rotor_profiles.outer_profile_last) + 1;
    const double ring = (M_PI * rd * rd - shoelace_area({profile.begin(), profile.begin() + n})) * T;
    // Body 1 holds both solids: the ring first, then the inner rotor.
    ASSERT_EQ(b.cat->body_solids(1).size(), 2u);
    expect_solid(b.part(), b.cat->body_solids(1)[0], ring, 0, T);
    expect_solid(b.part(), b.cat->body_solids(1)[1], inner_volume(b.ctx), 0, T);

    // The outer ring is built as in the fillet case, with 1766 points. The inner rotor then gets
    // its own sketch and pad and reuses the shape factory it already has.
    EXPECT_EQ(folded_members(b.cat->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "DisplayFileAlerts", "Documents.Add",
                                        "Part", "OriginElements.PlaneXY", "Sketches.Add x2", "OpenEdition x2",
                                        "CreateControlPoint x1766", "CreateClosedCircle", "InWorkObject",
                                        "UpdateObject", "ShapeFactory", "AddNewPad", "UpdateObject", "CreateSpline",
                                        "InWorkObject", "UpdateObject", "ShapeFactory", "AddNewPocket", "Update",
                                        "Sketches.Add", "OpenEdition", "CreateControlPoint x3601", "CreateSpline",
                                        "InWorkObject", "UpdateObject", "AddNewPad", "UpdateObject", "release"}));
    // One shape factory for both pads; the pocket asks for it again.
    EXPECT_EQ(count_of(b.cat->journal(), "ShapeFactory"), 2u);
    // The assembly spreads its progress over both rotors: 45 to 65 while the ring is sampled, then
    // 75 to 94 while the inner rotor is sampled.
    EXPECT_EQ(progress_values(b.progress.calls),
              joined({{"show", "10", "40"}, number_range(45, 65), {"70"}, number_range(75, 94),
                      {"98", "100", "close"}}));
    // Both the kernel and the STEP file list two solids; sorting the kernel volumes makes them
    // comparable by index.
    expect_step_back(b.desk.opened.at(0), volumes(b.part()));
    EXPECT_EQ(read_step_file(b.desk.opened.at(0)).solid_volumes.size(), 2u);

    EXPECT_EQ(b.ctx.rotor_profiles.outer_profile, profile);
    EXPECT_EQ(b.ctx.rotor_profiles.outer_x, outer_x);
    EXPECT_EQ(b.ctx.rotor_design.max_outer_diameter, design.max_outer_diameter);
}

} // namespace pellucor::test
