/*
 * Runs the six solidworks_draw_* builders through solidworks_bench under failure plans, missing
 * calculations and bad inputs, and checks how each run ends. The checks cover the returned
 * solidworks_end, the one dialog message, the progress bar calls, which members reached the
 * application and what stays in the open part. A missing application and the refused calls shown
 * all end with the licence message, in German for language 2 and in English otherwise. Without
 * completed profiles a builder returns no_profiles before showing progress or calling anything.
 * The journal shows how far a run got and that it ends with release.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/output_texts.h"
#include "cad/solidworks/solidworks_texts.h"
#include "solidworks_fixture.h"

namespace pellucor::test {

namespace {

const std::string licence_en = "You must have a licensed copy of SolidWorks in order to view the solid models.";
// Compared exactly, so the trailing space is part of the expected text.
const std::string licence_de =
    "Sie müssen eine genehmigte Kopie des SolidWorks haben, um anzusehen, die stabilen Modelle. ";

using builder = solidworks_end (*)(solidworks_run&);

struct named_builder {
    const char* name;
    builder build;
};

// Each table-driven test below runs every builder in this list.
const named_builder builders[] = {
    {"trochoid", solidworks_draw_trochoid},   {"inner rotor", solidworks_draw_inner_rotor},
    {"outer rotor", solidworks_draw_outer_rotor}, {"assembly", solidworks_draw_assembly},
    {"porting", solidworks_draw_porting},     {"assembly and ports", solidworks_draw_assembly_and_ports},
};

} // namespace

TEST(solidworks_failures, not_installed_gives_the_licence_message_in_both_languages)
{
    cad::failure_plan missing;
    missing.not_installed = true;
    // Language 0 also expects the English text; only 2 gives German.
    for (int language : {1, 2, 0}) {
        for (const named_builder& nb : builders) {
            SCOPED_TRACE(std::string(nb.name) + " " + std::to_string(language));
            solidworks_bench b("sw_missing", 1, false, missing, 10);
            ASSERT_TRUE(b.base.ready);
            b.ctx().app_state.ui_language = language;
            solidworks_run run = b.run();
            EXPECT_EQ(nb.build(run), solidworks_end::failed);
            ASSERT_EQ(b.base.dlg.messages.size(), 1u);
            EXPECT_EQ(b.base.dlg.messages[0].text, language == 2 ? licence_de : licence_en);
            // The bar stays at 10 %; no part, no file, nothing let go.
            EXPECT_EQ(b.base.progress.calls, (std::vector<std::string>{"show", "set 10%", "close"}));
            EXPECT_EQ(b.sw->parts(), 0);
            EXPECT_TRUE(b.base.desk.opened.empty());
            // GetObject and then CreateObject show that attaching is tried before starting, and
            // sw_set_visible is the only call made after that; no part is created and no release
            // is journaled.
            EXPECT_EQ(b.members(), (std::vector<std::string>{"GetObject", "CreateObject", "sw_set_visible"}));
        }
    }
}

TEST(solidworks_failures, without_completed_profiles_nothing_is_touched)
{
    for (int language : {1, 2}) {
        for (const named_builder& nb : builders) {
            SCOPED_TRACE(nb.name);
            solidworks_bench b("sw_no_profiles", 1, false, {}, 10);
            // stop_calculation is applied to the context first, so no builder finds completed
            // profiles.
            ASSERT_FALSE(stop_calculation(b.ctx()).empty());
            b.ctx().app_state.ui_language = language;
            solidworks_run run = b.run();
            EXPECT_EQ(nb.build(run), solidworks_end::no_profiles);
            ASSERT_EQ(b.base.dlg.messages.size(), 1u);
            // The message is picked from output_texts for the language, not the licence text.
            EXPECT_EQ(b.base.dlg.messages[0].text, pick(output_texts::profiles_not_calculated, language));
            EXPECT_TRUE(b.base.progress.calls.empty());
            EXPECT_TRUE(b.sw->journal().empty());
        }
    }
}

TEST(solidworks_failures, a_refused_call_ends_the_run_and_keeps_what_was_built)
{
    struct {
        builder build;
        const char* member;
        // Solids already built in the part left open when the call is refused; the assembly keeps
        // one body from before its failing circle.
        std::size_t solids_left; // in the part that stays open
        // The progress steps reached show how far each builder got before the refused member.
        std::vector<std::string> progress;
    } cases[] = {
        {solidworks_draw_inner_rotor, "sw_new_part", 0, {"show", "set 10%", "set 50%", "close"}},
        {solidworks_draw_inner_rotor, "sw_get_document", 0, {"show", "set 10%", "set 50%", "close"}},
        {solidworks_draw_inner_rotor, "sw_extrude", 0, {"show", "set 10%", "set 50%", "set 60%", "set 90%", "close"}},
        {solidworks_draw_trochoid, "sw_after_feature", 0, {"show", "set 10%", "set 50%", "set 60%", "set 90%", "close"}},
        {solidworks_draw_outer_rotor, "sw_create_circle", 0, {"show", "set 10%", "set 50%", "set 60%", "set 90%", "close"}},
        {solidworks_draw_assembly, "sw_create_circle", 1,
         {"show", "set 10%", "set 50%", "set 55%", "set 70%", "set 75%", "set 90%", "close"}},
        {solidworks_draw_porting, "sw_after_feature", 1, {"show", "set 10%", "set 50%", "set 60%", "set 70%", "close"}},
        {solidworks_draw_assembly_and_ports, "sw_make_vector", 0, {"show", "set 10%", "set 50%", "set 55%", "close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        cad::failure_plan plan;
        plan.at_member = c.member;
        solidworks_bench b("sw_refused", 1, false, plan, 10);
        ASSERT_TRUE(b.base.ready);
        b.ctx().app_state.ui_language = 2;
        solidworks_run run = b.run();
        EXPECT_EQ(c.build(run), solidworks_end::failed);
        ASSERT_EQ(b.base.dlg.messages.size(), 1u);
        EXPECT_EQ(b.base.dlg.messages[0].text, licence_de);
        std::vector<std::string> progress;
        // Repaint calls are left out, so only show, set and close are compared.
        for (const std::string& p : b.base.progress.calls)
            if (p.find("repaint") == std::string::npos)
                progress.push_back(p);
        EXPECT_EQ(progress, c.progress);
        // Even a failed run lets go of the application last.
        EXPECT_EQ(b.members().back(), "release");
        // When sw_new_part itself is refused there is no part, so the part checks are skipped.
        if (b.sw->parts() > 0) {
            EXPECT_EQ(b.part().solids().size(), c.solids_left);
            // The part stays open, shown with what it holds.
            EXPECT_EQ(b.base.desk.opened.size(), 1u);
        }
    }
}

TEST(solidworks_failures, inputs_without_an_outer_rotor_fail_after_the_new_part)
{
    // A fillet of 9 mm still samples, but its profile crosses itself:
    // SolidWorks refuses the extrusion and the sketch (the spline and the
    // circle) stays.
    struct {
        const char* numlobes;
        const char* fillet;
        std::size_t left;
    } cases[] = {{"1", "1", 0}, {"0", "1", 0}, {"7", "9", 2}, {"1e12", "1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.numlobes) + " " + c.fillet);
        solidworks_bench b("sw_bad_inputs", 1, false, {}, 10);
        ASSERT_TRUE(b.base.ready);
        solidworks_run run = b.run();
        run.boxes.numlobes = c.numlobes;
        run.boxes.fillet = c.fillet;
        calculated_with_boxes(b.ctx(), run);
        EXPECT_EQ(solidworks_draw_outer_rotor(run), solidworks_end::failed);
        EXPECT_EQ(b.base.dlg.last_message(), licence_en);
        // The new part stays open, without a solid.
        ASSERT_EQ(b.sw->parts(), 1);
        // The entry before the last (release) is the refused call, printed to explain a mismatch.
        EXPECT_EQ(b.part().select_all().size(), c.left) << b.sw->journal()[b.sw->journal().size() - 2];
        EXPECT_TRUE(b.part().solids().empty());
        EXPECT_EQ(b.base.progress.calls.back(), "close");
    }
}

TEST(solidworks_failures, a_port_outline_of_one_point_is_refused_by_solidworks)
{
    solidworks_bench b("sw_no_ports", 1, false, {}, 10);
    ASSERT_TRUE(b.base.ready);
    // An inlet_last of 0 makes the inlet outline a single point, and the application refuses a
    // spline of fewer than two points.
    b.ctx().port_design.inlet_last = 0;
    ASSERT_TRUE(take_ports_as_designed(b.ctx()));
    solidworks_run run = b.run();
    EXPECT_EQ(solidworks_draw_porting(run), solidworks_end::failed);
    EXPECT_EQ(b.base.dlg.last_message(), licence_en);
    EXPECT_NE(b.sw->journal()[b.sw->journal().size() - 2].find("sw_create_spline document#558 (1 points) -> failed"),
              std::string::npos);
}

} // namespace pellucor::test

namespace pellucor::test {

// Each case shortens an array its builder reads, so the run fails after the new part is made but
// before any spline is sent; spline_point_counts finds none in the journal.
TEST(solidworks_failures, profile_arrays_shorter_than_their_bounds_fail_after_the_attach)
{
    struct {
        builder build;
        std::function<void(calculated_design_record&)> shorten;
    } cases[] = {
        {solidworks_draw_inner_rotor, [](calculated_design_record& c) { c.profiles.plot_points.resize(100); }},
        {solidworks_draw_assembly, [](calculated_design_record& c) { c.profiles.plot_points.clear(); }},
        {solidworks_draw_trochoid, [](calculated_design_record& c) { c.profiles.trochoid_points.resize(7201); }},
    };
    for (const auto& c : cases) {
        solidworks_bench b("sw_short_arrays", 1, false, {}, 10);
        ASSERT_TRUE(b.base.ready);
        edit_calculated(b.ctx(), c.shorten);
        solidworks_run run = b.run();
        EXPECT_EQ(c.build(run), solidworks_end::failed);
        EXPECT_EQ(b.base.dlg.last_message(), licence_en);
        EXPECT_EQ(b.base.progress.calls.back(), "close");
        EXPECT_EQ(b.sw->parts(), 1);
        EXPECT_EQ(spline_point_counts(b.sw->journal()).size(), 0u);
    }
}

} // namespace pellucor::test
