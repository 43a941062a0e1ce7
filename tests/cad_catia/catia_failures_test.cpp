/*
 * Drives each CATIA builder into a failure at a chosen call, with CATIA absent, or with design
 * boxes it cannot draw, and checks how each failure ends: a missing-package message with the stage
 * number where one is given, a closed progress window and a released application. A call after the
 * first of a member is found by its place in a reference journal that call_number records once per
 * builder. A second test checks the German text, and the refusal when no profiles are calculated,
 * which reaches neither the progress window nor CATIA.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "catia_fixture.h"
#include "core/output_texts.h"

namespace pellucor::test {

namespace {

using builder = catia_end (*)(catia_run&);

// Compared character for character with the dialog's text, the German text's trailing space
// included.
const std::string licence_en = "You must have a licensed copy of CATIA V5 in order to view the solid models.";
const std::string licence_de =
    "Sie müssen eine genehmigte Kopie des CATIA V5 haben, um anzusehen, die stabilen Modelle. ";

// The journal line (from 1) of a member's n-th call in a complete run on a
// fresh application: every call up to the release is one line.
int call_number(builder build, const std::string& member, int occurrence)
{
    // One reference journal per builder, recorded on first use and kept for the process, so each
    // builder runs in full only once however many cases ask about it.
    static std::map<builder, std::vector<std::string>> journals;
    auto it = journals.find(build);
    if (it == journals.end()) {
        // The same settings as the failing benches below (fillet 1, no groove, resolution 10) but
        // with an empty failure plan, so the line numbers match the run that is made to fail.
        catia_bench b("failures_reference", 1, false, {}, 10);
        catia_run run = b.catia();
        EXPECT_EQ(build(run), catia_end::built);
        it = journals.emplace(build, journal_members(b.cat->journal())).first;
    }
    int seen = 0;
    // Matches of the member are counted in order; for example, if it stands at indices 4 and 9,
    // occurrence 2 returns 10, the line counted from 1.
    for (std::size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i] == member && ++seen == occurrence)
            return static_cast<int>(i) + 1;
    // An occurrence the reference run never reaches fails the test and gives 0 as the call number.
    ADD_FAILURE() << member << " " << occurrence;
    return 0;
}

} // namespace

TEST(catia_failures, each_failing_step_reports_its_stage)
{
    // lobes and fillet replace the box texts before the run, as one lobe or a fillet of 50, which
    // the builder rejects without any failing call.
    struct {
        const char* name;
        builder build;
        const char* member; // nullptr: CATIA not installed (occurrence 0) or the boxes fail (-1)
        int occurrence;
        int stage;          // 0: the message has none
        const char* lobes;  // boxes edited (nullptr: as designed)
        const char* fillet;
    } cases[] = {
        {"trochoid absent", catia_draw_trochoid, nullptr, 0, 0, nullptr, nullptr},
        {"trochoid activation", catia_draw_trochoid, "AppActivate", 1, 0, nullptr, nullptr},
        {"trochoid spline", catia_draw_trochoid, "CreateSpline", 1, 0, nullptr, nullptr},
        {"inner absent", catia_draw_inner_rotor, nullptr, 0, 2, nullptr, nullptr},
        {"inner document", catia_draw_inner_rotor, "Documents.Add", 1, 5, nullptr, nullptr},
        {"inner part", catia_draw_inner_rotor, "Part", 1, 6, nullptr, nullptr},
        {"inner plane", catia_draw_inner_rotor, "OriginElements.PlaneXY", 1, 7, nullptr, nullptr},
        {"inner sketch", catia_draw_inner_rotor, "Sketches.Add", 1, 8, nullptr, nullptr},
        {"inner edition", catia_draw_inner_rotor, "OpenEdition", 1, 9, nullptr, nullptr},
        {"inner first point", catia_draw_inner_rotor, "CreateControlPoint", 1, 11, nullptr, nullptr},
        {"inner second point", catia_draw_inner_rotor, "CreateControlPoint", 2, 12, nullptr, nullptr},
        {"inner spline", catia_draw_inner_rotor, "CreateSpline", 1, 12, nullptr, nullptr},
        {"inner in work", catia_draw_inner_rotor, "InWorkObject", 1, 13, nullptr, nullptr},
        {"inner sketch update", catia_draw_inner_rotor, "UpdateObject", 1, 14, nullptr, nullptr},
        {"inner shape factory", catia_draw_inner_rotor, "ShapeFactory", 1, 15, nullptr, nullptr},
        {"inner pad", catia_draw_inner_rotor, "AddNewPad", 1, 16, nullptr, nullptr},
        {"inner pad update", catia_draw_inner_rotor, "UpdateObject", 2, 17, nullptr, nullptr},
        {"outer absent", catia_draw_outer_rotor, nullptr, 0, 19, nullptr, nullptr},
        {"outer document", catia_draw_outer_rotor, "Documents.Add", 1, 20, nullptr, nullptr},
        {"outer plane", catia_draw_outer_rotor, "OriginElements.PlaneXY", 1, 21, nullptr, nullptr},
        {"outer second edition", catia_draw_outer_rotor, "OpenEdition", 2, 22, nullptr, nullptr},
        {"outer one lobe", catia_draw_outer_rotor, nullptr, -1, 23, "1", nullptr},
        {"outer fillet too large", catia_draw_outer_rotor, nullptr, -1, 23, nullptr, "50"},
        {"outer third point", catia_draw_outer_rotor, "CreateControlPoint", 3, 24, nullptr, nullptr},
        {"outer disc, every second point", catia_draw_outer_rotor, "CreateClosedCircle", 1, 24, nullptr, nullptr},
        {"outer disc, every point", catia_draw_outer_rotor, "CreateClosedCircle", 1, 25, "6", "0"},
        {"outer pad", catia_draw_outer_rotor, "AddNewPad", 1, 26, nullptr, nullptr},
        {"outer spline", catia_draw_outer_rotor, "CreateSpline", 1, 27, nullptr, nullptr},
        {"outer pocket", catia_draw_outer_rotor, "AddNewPocket", 1, 28, nullptr, nullptr},
        {"outer update", catia_draw_outer_rotor, "Update", 1, 28, nullptr, nullptr},
        {"assembly absent", catia_draw_assembly, nullptr, 0, 31, nullptr, nullptr},
        {"assembly document", catia_draw_assembly, "Documents.Add", 1, 32, nullptr, nullptr},
        {"assembly plane", catia_draw_assembly, "OriginElements.PlaneXY", 1, 33, nullptr, nullptr},
        {"assembly edition", catia_draw_assembly, "OpenEdition", 1, 34, nullptr, nullptr},
        {"assembly one lobe", catia_draw_assembly, nullptr, -1, 35, "1", nullptr},
        {"assembly first point", catia_draw_assembly, "CreateControlPoint", 1, 36, nullptr, nullptr},
        {"assembly second point", catia_draw_assembly, "CreateControlPoint", 2, 37, nullptr, nullptr},
        {"assembly disc, every second point", catia_draw_assembly, "CreateClosedCircle", 1, 37, nullptr, nullptr},
        {"assembly disc, every point", catia_draw_assembly, "CreateClosedCircle", 1, 38, "6", "0"},
        {"assembly pad", catia_draw_assembly, "AddNewPad", 1, 39, nullptr, nullptr},
        {"assembly spline", catia_draw_assembly, "CreateSpline", 1, 40, nullptr, nullptr},
        {"assembly pocket", catia_draw_assembly, "AddNewPocket", 1, 41, nullptr, nullptr},
        {"assembly inner sketch", catia_draw_assembly, "Sketches.Add", 3, 42, nullptr, nullptr},
        {"assembly inner first point", catia_draw_assembly, "CreateControlPoint", 1767, 44, nullptr, nullptr},
        {"assembly inner second point", catia_draw_assembly, "CreateControlPoint", 1768, 45, nullptr, nullptr},
        {"assembly inner spline", catia_draw_assembly, "CreateSpline", 2, 45, nullptr, nullptr},
        {"assembly inner pad", catia_draw_assembly, "AddNewPad", 2, 46, nullptr, nullptr},
        {"porting absent", catia_draw_porting, nullptr, 0, 0, nullptr, nullptr},
        {"porting activation", catia_draw_porting, "AppActivate", 1, 0, nullptr, nullptr},
        {"porting pad", catia_draw_porting, "AddNewPad", 2, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cad::failure_plan plan;
        // Only a null member with occurrence 0 means CATIA is absent; -1 leaves the plan empty, so
        // the edited boxes alone cause the failure.
        plan.not_installed = c.member == nullptr && c.occurrence == 0;
        // A first occurrence is named by its member; a later one needs the absolute call number,
        // as for the 1767th control point of the assembly.
        if (c.member && c.occurrence == 1)
            plan.at_member = c.member;
        else if (c.member)
            plan.at_call = call_number(c.build, c.member, c.occurrence);
        catia_bench b("failures", 1, false, plan, 10);
        catia_run run = b.catia();
        if (c.lobes)
            run.boxes.numlobes = c.lobes;
        if (c.fillet)
            run.boxes.fillet = c.fillet;
        // Boxes no calculation leaves, held as the calculation's.
        calculated_with_boxes(b.ctx, run);
        // Every kind of failure, rejected boxes included, is reported as a missing package.
        EXPECT_EQ(c.build(run), catia_end::package_missing);
        // The outer rotor's number follows "code:" directly.
        const std::string code = c.build == catia_draw_outer_rotor ? " Error code:" : " Error code: ";
        ASSERT_EQ(b.dlg.messages.size(), 1u);
        // With stage 7 the text is the licence sentence followed by " Error code: 7"; with stage 0
        // the sentence alone.
        EXPECT_EQ(b.dlg.messages[0].text, c.stage ? licence_en + code + std::to_string(c.stage) : licence_en);
        // Even on failure the progress window is closed and hidden, and the last journal entry is
        // the release of the application.
        EXPECT_EQ(b.progress.calls.back(), "close");
        EXPECT_FALSE(b.progress.shown);
        EXPECT_EQ(b.cat->journal().back(), "release");
        // Nothing of CATIA but the connection before the activation.
        if (c.member && std::string(c.member) == "AppActivate") {
            EXPECT_EQ(b.cat->documents(), 0);
        }
        // What was made stays in the document, shown as it is.
        EXPECT_EQ(b.desk.opened.size(), static_cast<std::size_t>(b.cat->documents()));
    }
}

TEST(catia_failures, german_text_has_no_stage_and_profiles_are_needed_first)
{
    const builder builders[] = {catia_draw_trochoid, catia_draw_inner_rotor, catia_draw_outer_rotor,
                                catia_draw_assembly, catia_draw_porting};
    for (builder build : builders) {
        catia_bench b("failures_german", 1, false, {true, 0, ""}, 10);
        // Language 2 selects the German text, which the builders give without an error code.
        b.ctx.app_state.ui_language = 2;
        catia_run run = b.catia({true, true, true, false});
        EXPECT_EQ(build(run), catia_end::package_missing);
        ASSERT_EQ(b.dlg.messages.size(), 1u);
        EXPECT_EQ(b.dlg.messages[0].text, licence_de);
        // Unlike the refusal without profiles below, this failure comes after the progress window
        // is shown.
        EXPECT_EQ(b.progress.calls.front(), "show");
        EXPECT_EQ(b.progress.calls.back(), "close");
    }
    for (builder build : builders) {
        for (int language : {1, 2}) {
            catia_bench b("failures_no_profiles", 1, false, {}, 10);
            // Stopping the calculation must report something; the builders then find no calculated
            // profiles.
            ASSERT_FALSE(stop_calculation(b.ctx).empty());
            b.ctx.app_state.ui_language = language;
            catia_run run = b.catia();
            EXPECT_EQ(build(run), catia_end::no_profiles);
            ASSERT_EQ(b.dlg.messages.size(), 1u);
            EXPECT_EQ(b.dlg.messages[0].text, pick(output_texts::profiles_not_calculated, language));
            // The refusal comes before the progress window or any call into CATIA.
            EXPECT_TRUE(b.progress.calls.empty());
            EXPECT_TRUE(b.cat->journal().empty());
        }
    }
}

} // namespace pellucor::test
