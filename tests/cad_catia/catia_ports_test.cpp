/*
 * Builds the port solids in CATIA on the kernel back end for several option sets, then checks
 * their volumes and depths on both faces, the offset planes for the far sides, the progress
 * sequence and the written STEP file. A second test runs in inches and checks the exact journal
 * order, and pad lengths and offsets given in inches while the model keeps millimetres. A third
 * checks that a ticked groove without a designed groove outline is refused before any call into
 * CATIA.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/output_texts.h"

#include "catia_fixture.h"

namespace pellucor::test {

namespace {

// Journal lines of one member, cut before the " -> " that starts the returned part; a line without
// one is kept whole. The space after the member keeps Update from matching UpdateObject.
std::vector<std::string> lines_of(const std::vector<std::string>& journal, const std::string& member)
{
    std::vector<std::string> out;
    for (const std::string& l : journal)
        if (l.rfind(member + " ", 0) == 0)
            out.push_back(l.substr(0, l.find(" -> ")));
    return out;
}

} // namespace

TEST(catia_porting, each_option_set_puts_the_ports_on_both_faces_as_the_table_says)
{
    // T is the rotor thickness and a the axial clearance, so the far face lies at zf = 10.02; g is
    // the groove depth.
    const double T = 10, a = 0.02, zf = T + a, g = 0.5;
    struct {
        port_options o;
        // Depths are pad lengths down from z 0 on the near face and up from the far face; a
        // double-sided port splits the thickness in two, and a shadow port is a fifth deep.
        double inlet_depth, outlet_depth, inlet_far, outlet_far; // 0: no far side
    } cases[] = {
        {{false, false, false, false}, T, T, 0, 0},
        {{true, false, false, false}, T / 2, T, T / 2, 0},
        {{false, false, true, false}, T, T, T / 5, T / 5},
        {{false, true, true, false}, T, T / 2, T / 5, T / 2},
        {{false, false, false, true}, T, T, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.o.inlet_double_sided << c.o.outlet_double_sided << c.o.shadow_ports
                                        << c.o.metering_groove);
        catia_bench b("porting", 1, c.o.metering_groove, {}, 10);
        ASSERT_TRUE(b.ready);
        catia_run run = b.catia(c.o);
        ASSERT_EQ(catia_draw_porting(run), catia_end::built) << b.cat->journal().back();
        const port_design_record& p = b.ctx.port_design;
        const double inlet = outline_area(p.inlet_x, p.inlet_y, p.inlet_last);
        const double outlet = outline_area(p.outlet_x, p.outlet_y, p.outlet_last);
        // Each expected solid is the outline area times its depth with its z span; a double-sided
        // inlet gives area times 5 from -5 to 0 and again from 10.02 to 15.02.
        std::vector<solid_fact> want{{inlet * c.inlet_depth, -c.inlet_depth, 0},
                                     {outlet * c.outlet_depth, -c.outlet_depth, 0}};
        if (c.inlet_far)
            want.push_back({inlet * c.inlet_far, zf, zf + c.inlet_far});
        if (c.outlet_far)
            want.push_back({outlet * c.outlet_far, zf, zf + c.outlet_far});
        // The groove is a millimetre wide with sharp corners between sparse
        // points: the spline through them bulges by some per cent.
        if (c.o.metering_groove)
            want.push_back({outline_area(p.groove_x, p.groove_y, p.groove_last) * g, -g, 0, 0.1});
        expect_facts(solid_facts(b.part(), true), want);

        // A plane of its own for each far side, reversed at minus the
        // thickness and clearance from the XY plane (object 3).
        const std::vector<std::string> planes = lines_of(b.cat->journal(), "AddNewPlaneOffset");
        EXPECT_EQ(planes.size(), (c.inlet_far ? 1u : 0u) + (c.outlet_far ? 1u : 0u));
        for (const std::string& l : planes)
            EXPECT_TRUE(l.ends_with(" 3 " + cad::journal_number(-zf) + " 1")) << l;
        const std::vector<std::string> progress = progress_values(b.progress.calls);
        // Only the plain option set has a fixed progress sequence; the other sets may add steps.
        if (c.o.inlet_double_sided + c.o.outlet_double_sided + c.o.shadow_ports + c.o.metering_groove == 0) {
            EXPECT_EQ(progress, joined({{"show", "10", "30"}, number_range(50, 70), {"80", "100", "close"}}));
        }
        ASSERT_GE(progress.size(), 4u);
        // Between show and close the values must rise; the two ends are left out because stoi
        // cannot read them.
        EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end() - 1,
                                   [](const std::string& x, const std::string& y) { return std::stoi(x) < std::stoi(y); }));
        EXPECT_NE(std::find(progress.begin(), progress.end(), "80"), progress.end());
        // 100 must come directly before close.
        EXPECT_EQ(progress[progress.size() - 2], "100");
        ASSERT_EQ(b.desk.opened.size(), 1u);
        // The written file must hold as many solids as there are expected facts.
        EXPECT_EQ(read_step_file(b.desk.opened[0]).solid_volumes.size(), want.size());
    }
}

TEST(catia_porting, journal_in_inches_keeps_the_sketch_spline_pad_order)
{
    catia_bench b("porting_inch", 1, true, {}, 10);
    ASSERT_TRUE(b.ready);
    // Both the program and the CATIA document are set to inches, so the journal carries inch
    // values.
    b.ctx.app_state.length_units = 2;
    b.cat->set_document_units(2);
    catia_run run = b.catia({true, false, true, true});
    // Thickness and clearance in inches, then the profiles are recalculated with these boxes.
    run.boxes.thick = "0.5";
    run.boxes.axial_clear = "0.01";
    calculated_with_boxes(b.ctx, run);
    ASSERT_EQ(catia_draw_porting(run), catia_end::built) << b.dlg.last_message();
    const port_design_record& p = b.ctx.port_design;
    const std::string n_in = std::to_string(p.inlet_last + 1), n_out = std::to_string(p.outlet_last + 1),
                      n_groove = std::to_string(p.groove_last + 1);
    // The points of all three sketches are created in one run: each outline gives last + 1 points,
    // hence the sum of the lasts plus 3.
    EXPECT_EQ(folded_members(b.cat->journal()),
              (std::vector<std::string>{"GetObject", "CreateObject", "Visible", "DisplayFileAlerts", "AppActivate",
                                        "Documents.Add", "Part", "OriginElements.PlaneXY", "Sketches.Add x2",
                                        "OpenEdition x2", "Sketches.Add", "OpenEdition", "CreateControlPoint x" +
                                            std::to_string(p.inlet_last + p.outlet_last + p.groove_last + 3),
                                        "CreateSpline", "InWorkObject", "UpdateObject", "CreateSpline",
                                        "InWorkObject", "UpdateObject", "CreateSpline", "InWorkObject",
                                        "UpdateObject", "ShapeFactory", "AddNewPad", "UpdateObject", "AddNewPad",
                                        "UpdateObject", "AddNewPad", "UpdateObject",
                                        // inlet far side
                                        "HybridShapeFactory", "AddNewPlaneOffset", "HybridBodies.Add",
                                        "AppendHybridShape", "Update", "Sketches.Add", "OpenEdition",
                                        "CreateControlPoint x" + n_in, "CreateSpline", "InWorkObject",
                                        "UpdateObject", "AddNewPad", "UpdateObject",
                                        // outlet shadow
                                        "HybridShapeFactory", "AddNewPlaneOffset", "HybridBodies.Add",
                                        "AppendHybridShape", "Update", "Sketches.Add", "OpenEdition",
                                        "CreateControlPoint x" + n_out, "CreateSpline", "InWorkObject",
                                        "UpdateObject", "AddNewPad", "UpdateObject", "release"}));
    // Inlet half the thickness, outlet the whole, groove its depth in inches;
    // the far sides half and a fifth, from the plane 0.51 in across.
    std::vector<std::string> lengths;
    for (const std::string& l : lines_of(b.cat->journal(), "AddNewPad"))
        lengths.push_back(l.substr(l.rfind(' ') + 1));
    // Pads in the order inlet, outlet, groove, inlet far side, outlet shadow: 0.25 is half of 0.5
    // in, the groove's 0.5 mm becomes 0.5 / 25.4 in, and the shadow is 0.5 / 5 = 0.1 in.
    EXPECT_EQ(lengths, (std::vector<std::string>{"-0.25", "-0.5", cad::journal_number(-0.5 / 25.4), "0.25",
                                                 cad::journal_number(0.5 / 5)}));
    // Each far-side plane is offset by -(0.5 + 0.01), that is -0.51 in.
    for (const std::string& l : lines_of(b.cat->journal(), "AddNewPlaneOffset"))
        EXPECT_NE(l.find(" " + cad::journal_number(-(0.5 + 0.01)) + " 1"), std::string::npos) << l;
    // Kept in millimetres: the groove 0.5 mm deep, the far faces at 12.954 mm.
    std::vector<std::pair<double, double>> ranges;
    for (cad::handle s : b.part().solids())
        ranges.push_back(b.part().z_range(s));
    std::sort(ranges.begin(), ranges.end());
    ASSERT_EQ(ranges.size(), 5u);
    // 12.7 mm is 0.5 in, 6.35 mm is 0.25 in and 12.954 mm is 0.51 in; the inlet's far pad reaches
    // 6.35 mm above that.
    EXPECT_NEAR(ranges[0].first, -12.7, 1e-6);
    EXPECT_NEAR(ranges[1].first, -6.35, 1e-6);
    EXPECT_NEAR(ranges[2].first, -0.5, 1e-6);
    EXPECT_NEAR(ranges[3].first, 12.954, 1e-6);
    EXPECT_NEAR(ranges[4].first, 12.954, 1e-6);
    EXPECT_NEAR(std::max(ranges[3].second, ranges[4].second), 12.954 + 6.35, 1e-6);
    // Control points are written in inches, each coordinate divided by 25.4.
    const std::string first_inlet = "CreateControlPoint 6 " + cad::journal_number(p.inlet_x[0] / 25.4) + " " +
                                    cad::journal_number(p.inlet_y[0] / 25.4);
    EXPECT_EQ(lines_of(b.cat->journal(), "CreateControlPoint").at(0), first_inlet);
}

// Ports designed without the groove, with the groove ticked: refused with
// the groove message before CATIA is touched.
TEST(catia_porting, a_groove_ticked_without_its_outline_is_refused_before_catia_is_touched)
{
    catia_bench b("porting_no_groove", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    // A groove_last of 0 means no groove outline was designed.
    ASSERT_EQ(b.ctx.port_design.groove_last, 0);
    const int documents = b.cat->documents();
    const std::size_t opened = b.desk.opened.size();
    for (int language : {1, 2}) {
        b.ctx.app_state.ui_language = language;
        // Cleared for each language so that only this attempt's message and progress calls are
        // checked.
        b.dlg.messages.clear();
        b.progress.calls.clear();
        catia_run run = b.catia({false, false, false, true});
        EXPECT_EQ(catia_draw_porting(run), catia_end::no_ports);
        EXPECT_EQ(b.dlg.texts(), std::vector<std::string>{pick(output_texts::groove_not_designed, language)});
        EXPECT_TRUE(b.progress.calls.empty());
    }
    const std::vector<std::string> members = folded_members(b.cat->journal());
    EXPECT_EQ(std::count(members.begin(), members.end(), "Sketches.Add"), 0);
    EXPECT_EQ(std::count(members.begin(), members.end(), "CreateSpline"), 0);
    // Neither attempt makes or opens a document.
    EXPECT_EQ(b.cat->documents(), documents);
    EXPECT_EQ(b.desk.opened.size(), opened);
}

} // namespace pellucor::test
