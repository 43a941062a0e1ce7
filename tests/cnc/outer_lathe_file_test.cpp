/*
 * Checks the outer rotor's lathe file, whose point lines give each sample as a G01 move with a
 * radius after X and an angle after C. written_outer_lathe runs the CNC writers as the dialog's OK
 * does, with only this file ticked and a scripted save dialog, and reads the file back. The other
 * tests build the lines directly from a reread copy of the calculated design. Together they pin
 * the line counts per lobe count and fillet, the header texts, the first point on the root circle
 * and its repeats, and inch and German output as Python reads it. They also show that cancelling,
 * or an impossible fillet, leaves the live records byte for byte unchanged.
 */
#include "cnc_fixture.h"
#include "live_records.h"
#include "../support/calculated_boxes.h"

#include "cnc/cnc_outputs.h"
#include "cnc/cnc_texts.h"
#include "cnc/inner_rotor_files.h"
#include "cnc/outer_lathe_file.h"
#include "core/line_file.h"
#include "core/number_text.h"
#include "core/calculated_design.h"
#include "design/calculate_profiles.h"

#include <cmath>

namespace pellucor::test {

namespace {
// The outer lathe file written through its writer from the design boxes,
// held (in the context's unit) as those the calculation left.
std::vector<std::string> written_outer_lathe(context& ctx, design_boxes boxes, const std::string& path)
{
    // A length_units of 2 means inches. The boxes must say so before calculated_with_boxes holds
    // them as what the calculation left, because the writer rebuilds its design from them in that
    // unit.
    boxes.inches = ctx.app_state.length_units == 2;
    calculated_with_boxes(ctx, boxes);
    cnc_boxes b;
    // Only the lathe file is ticked, so one writer runs and it asks for exactly one save path.
    b.ticked[static_cast<int>(cnc_file_kind::outer_lathe)] = true;
    cnc_neighbours n;
    n.design = boxes;
    scripted_dialogs dlg;
    // The single scripted answer to that save request; a std::nullopt in its place would act as
    // Cancel.
    dlg.save_paths = {path};
    run_cnc_writers(ctx, b, n, dlg);
    // Any message means the writer refused or failed, and the last one is printed to show why.
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    auto lines = read_line_file(path);
    // A file that cannot be read gives an empty vector, which the callers' size assertions then
    // report.
    return lines ? *lines : std::vector<std::string>{};
}
} // namespace

TEST(outer_lathe_file, three_lobes_with_fillets)
{
    context ctx;
    // The worked design with 3 lobes is calculated into ctx. stored keeps its outer profile, so
    // the end of the test can show the lines came from the copy alone.
    const design_boxes boxes = calculate_worked_design(ctx, 3);
    const std::vector<double> stored = ctx.rotor_profiles.outer_profile;
    // reread_design_copy rebuilds the design from the boxes into a separate copy, and
    // outer_lathe_lines works only on that copy.
    const design_copy c = reread_design_copy(*calculated_design(ctx), boxes, false, reread_form::outer_rotor);
    const std::vector<std::string> lines = outer_lathe_lines(c.design, c.profiles, four_decimals());
    // 981 lines: 6 header lines, then 3 lobes of 324 samples and 3 more point lines at the first
    // point, which the next test's table writes as 3 * 324 + 9.
    ASSERT_EQ(lines.size(), 981u);
    EXPECT_EQ(lines[0], "//This file contains the X&C G-Code coordinates for the outer//");
    EXPECT_EQ(lines[2], "//This file is for use on a LATHE.//");
    EXPECT_EQ(lines[3], "//The origin (datum) for the coordinates is the centre of the//");
    EXPECT_EQ(lines[4], "//outer rotor.//");
    // FP: on the root circle, 120 degrees less alpha.
    const outer_first_point fp = outer_bore_first_point(c.design, c.profiles);
    // FP lies on the outer root circle to 1e-12, so it is tested before any rounding to four
    // decimals.
    EXPECT_NEAR(std::hypot(fp.x, fp.y), c.design.outer_root_radius, 1e-12);
    EXPECT_EQ(lines[6], cnc_lathe_line(fp.x, fp.y, four_decimals()));
    // The contour closes by writing FP again on the last two lines.
    EXPECT_EQ(lines[979], lines[6]);
    EXPECT_EQ(lines[980], lines[6]);
    // The fillet arc's first sample repeats FP up to the last digits.
    const lathe_polar a = lathe_polar_of(fp.x, fp.y);
    const std::string& l8 = lines[7];
    // Each point line reads G01X<radius>C<angle>. The radius starts after the four characters of
    // G01X and ends at C, and the angle follows C.
    const double r8 = std::stod(l8.substr(4, l8.find('C') - 4)), c8 = std::stod(l8.substr(l8.find('C') + 1));
    // 0.00011 is one step of the fourth decimal plus a margin, since the two lines are rounded
    // separately.
    EXPECT_NEAR(r8, a.radius, 0.00011);
    EXPECT_NEAR(c8, a.angle, 0.00011);
    // The stored profile is the calculation's.
    EXPECT_EQ(ctx.rotor_profiles.outer_profile, stored);
    // Every line after the 6 header lines is a linear move; rfind at position 0 tests only the
    // prefix.
    for (std::size_t k = 6; k < lines.size(); ++k)
        ASSERT_EQ(lines[k].rfind("G01X", 0), 0u) << k;
}

TEST(outer_lathe_file, sample_counts_with_and_without_fillets)
{
    // Line count = lobes × samples per lobe + 9, which is 6 header lines plus 3 extra point lines.
    // With a fillet each lobe gives 324 samples and without one 302, so 6 lobes give 6 × 324 + 9 =
    // 1953.
    struct {
        int lobes;
        double fillet;
        std::size_t lines;
    } cases[] = {{3, 1, 3 * 324 + 9}, {6, 1, 1953}, {7, 0, 7 * 302 + 9}};
    for (const auto& c : cases) {
        context ctx;
        // Each case gets a fresh context, so no design from an earlier case reaches the next one.
        const design_boxes boxes = calculate_worked_design(ctx, c.lobes, c.fillet);
        const design_copy copy = reread_design_copy(*calculated_design(ctx), boxes, false, reread_form::outer_rotor);
        EXPECT_EQ(outer_lathe_lines(copy.design, copy.profiles, four_decimals()).size(), c.lines)
            << c.lobes << " lobes, fillet " << c.fillet;
    }
}

TEST(outer_lathe_file, inches_german_and_read_back_by_python)
{
    const auto dir = test_folder("cnc");
    context mm;
    const design_boxes boxes = calculate_worked_design(mm, 3);
    // Both files use five decimals, so the millimetre and inch radii can be compared to 0.0003.
    mm.cnc_settings.machine_res_decimals = 5;
    const std::vector<std::string> metric = written_outer_lathe(mm, boxes, (dir / "mm.cnc").string());
    ASSERT_EQ(metric.size(), 981u);

    // The same design typed in inches.
    context in;
    // The inch context is calculated from the same worked design in millimetres. Only afterwards
    // are the units and the language switched (2 gives the German header below), and the boxes are
    // converted further down.
    calculate_worked_design(in, 3);
    in.app_state.length_units = 2;
    in.app_state.ui_language = 2;
    in.cnc_settings.machine_res_decimals = 5;
    design_boxes inch = boxes;
    // Each length box becomes inches by dividing its number by 25.4 and writing it back as box
    // text. The other boxes stay as they are.
    for (std::string* t : {&inch.ecc, &inch.radouter, &inch.thick, &inch.radinnroot, &inch.fillet, &inch.outer_root,
                           &inch.clearn, &inch.shaftdiameter, &inch.maxdiameter, &inch.axial_clear})
        *t = box_number_text(text_to_number(*t) / 25.4);
    const auto path = dir / "inch.cnc";
    // The live records' bytes before the write, to show afterwards that the inch boxes reached
    // only the file's own copy.
    const std::string live = live_records_bytes(in);
    const std::vector<std::string> inches = written_outer_lathe(in, inch, path.string());
    ASSERT_EQ(inches.size(), 981u);
    EXPECT_EQ(inches[0], "//Diese Datei enthält die X&C G-Code Koordinaten für den äußeren//");
    EXPECT_EQ(inches[4], "//äußeren Rotors.//");
    EXPECT_EQ(inches[5], "//Die Koordinaten in dieser Datei sind in INCHES.//");
    // The writer records the path it wrote in app_state.last_outer_path.
    EXPECT_EQ(in.app_state.last_outer_path, path.string());
    // The inch boxes were read into the file's own copy.
    EXPECT_TRUE(same_live_records(live, in));

    const python_reading rm = read_with_python(dir / "mm.cnc");
    const python_reading ri = read_with_python(path);
    ASSERT_TRUE(rm.ran);
    ASSERT_TRUE(ri.ran);
    EXPECT_TRUE(ri.crlf_only);
    EXPECT_EQ(ri.lines, 981);
    // The German header has the same six comment lines as the English one.
    ASSERT_EQ(ri.comments.size(), 6u);
    EXPECT_EQ(ri.comments[4], "//äußeren Rotors.//");
    EXPECT_TRUE(ri.unparsed.empty());
    // 975 points: the 981 lines less the six comment lines.
    ASSERT_EQ(ri.points.size(), 975u);
    ASSERT_EQ(rm.points.size(), 975u);
    for (std::size_t k = 0; k < 975; ++k) {
        // Radii in inches, angles unchanged (up to the rounding of the inch inputs).
        EXPECT_NEAR(ri.points[k].first * 25.4, rm.points[k].first, 0.0003) << k;
        EXPECT_NEAR(ri.points[k].second, rm.points[k].second, 0.0001) << k;
        // Every sample on the bore: between the root circle and the lobe tips.
        EXPECT_LE(rm.points[k].first, mm.rotor_design.outer_root_radius + 0.00001);
        EXPECT_GE(rm.points[k].first, mm.rotor_profiles.outer_lobe_tip_radius - 0.00001);
        EXPECT_GE(rm.points[k].second, 0);
        EXPECT_LT(rm.points[k].second, 360.00001);
    }
    // Starts at 120 degrees less alpha and rises.
    EXPECT_LT(rm.points[0].second, 120);
    EXPECT_GT(rm.points[200].second, rm.points[0].second);
}

TEST(outer_lathe_file, cancel_leaves_the_design_and_bad_inputs_ask_for_no_name)
{
    const auto dir = test_folder("cnc");
    context ctx;
    design_boxes boxes = calculate_worked_design(ctx, 3);
    const std::string live = live_records_bytes(ctx);
    cnc_boxes b;
    b.ticked[static_cast<int>(cnc_file_kind::outer_lathe)] = true;
    cnc_neighbours n;
    n.design = boxes;
    // A changed lobe radius box, 6.5 where the worked design has 6, so any leak into the live
    // record would show.
    n.design.radouter = "6.5";
    calculated_with_boxes(ctx, n.design);
    scripted_dialogs dlg;
    // std::nullopt answers the one save dialog as Cancel.
    dlg.save_paths = {std::nullopt};
    run_cnc_writers(ctx, b, n, dlg);
    EXPECT_TRUE(same_live_records(live, ctx));
    // The live lobe radius keeps the worked design's 6.
    EXPECT_EQ(ctx.rotor_design.outer_lobe_radius, 6);
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_EQ(dlg.save_requests.size(), 1u);
    // Cancel writes nothing into the test folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    // A fillet as large as the root radius: one message, no dialog, no file.
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = language;
        n.design.radouter = boxes.radouter;
        // A fillet equal to the outer root radius leaves no room, so the writer refuses before it
        // asks for a path.
        n.design.fillet = n.design.outer_root;
        calculated_with_boxes(ctx, n.design);
        const auto path = dir / "bad.cnc";
        scripted_dialogs bad;
        bad.save_paths = {path.string()};
        const cnc_writers_outcome out = run_cnc_writers(ctx, b, n, bad);
        EXPECT_TRUE(out.any_failed);
        EXPECT_TRUE(bad.save_requests.empty());
        // Exactly one message in the UI language; pick chooses the English or the German text.
        EXPECT_EQ(bad.texts(), std::vector<std::string>{pick(cnc_texts::outer_rotor_impossible, language)});
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(same_live_records(live, ctx));
    }
}

} // namespace pellucor::test
