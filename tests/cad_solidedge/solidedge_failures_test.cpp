#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/output_texts.h"
#include "cad/solidedge/solidedge_texts.h"

#include "solidedge_fixture.h"

namespace pellucor::test {

namespace {

using builder = solidedge_end (*)(solidedge_run&);

// One builder with the name used in traces; the combined builder is the only one with progress
// false, so tests expect no progress calls from it.
struct named_builder {
    const char* name;
    builder run;
    bool progress; // shows the progress window
};

const named_builder builders[] = {
    {"trochoid", solidedge_draw_trochoid, true},
    {"inner rotor", solidedge_draw_inner_rotor, true},
    {"outer rotor", solidedge_draw_outer_rotor, true},
    {"assembly", solidedge_draw_assembly, true},
    {"porting", solidedge_draw_porting, true},
    {"assembly and ports", solidedge_draw_assembly_and_ports, false},
};

cad::failure_plan not_installed()
{
    cad::failure_plan plan;
    plan.not_installed = true;
    return plan;
}

// The first call of the member fails.
cad::failure_plan failing(const char* member)
{
    cad::failure_plan plan;
    // The member is given by its journal name, such as "se_add_bspline", so only that call fails.
    plan.at_member = member;
    return plan;
}

// The text the builders show for every package failure; language 2 selects the German one below.
const char* licence_en = "You must have a licensed copy of Solid Edge in order to view the solid models.";
// The trailing space is part of the expected text, since the dialog texts are compared as whole
// strings.
const char* licence_de =
    "Sie müssen eine genehmigte Kopie des Solid Edge haben, um anzusehen, die stabilen Modelle. ";

// count is the point count read from the journal line; points is filled only when the line carries
// a bracketed list, holding x and y alternately.
struct spline_call {
    int count = 0;
    std::vector<double> points;
    bool failed = false;
};

// The B-spline calls of a journal: the count, and the points where the
// line holds them (a failed call's line does).
std::vector<spline_call> spline_calls(const std::vector<std::string>& journal)
{
    std::vector<spline_call> out;
    for (const std::string& l : lines_of(journal, "se_add_bspline")) {
        spline_call c;
        std::istringstream in(l);
        std::string op, id;
        int curves = 0, order = 0;
        in >> op >> id >> curves >> order >> c.count;
        c.failed = l.find("-> failed") != std::string::npos;
        // The points lie between the first '[' and the first ']'; a line without both leaves
        // points empty.
        const std::size_t open = l.find('['), close = l.find(']');
        if (open != std::string::npos && close != std::string::npos) {
            std::istringstream pts(l.substr(open + 1, close - open - 1));
            for (double v; pts >> v;)
                c.points.push_back(v);
        }
        out.push_back(c);
    }
    return out;
}

} // namespace

// Stopping the calculation leaves no completed profiles, and every builder must refuse in both
// languages.
TEST(solidedge_failures, every_builder_needs_completed_profiles)
{
    for (const named_builder& nb : builders) {
        for (int language : {1, 2}) {
            SCOPED_TRACE(std::string(nb.name) + " " + std::to_string(language));
            solidedge_bench b("no_profiles", 1, false, {}, 10);
            ASSERT_FALSE(stop_calculation(b.ctx).empty());
            b.ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            solidedge_run run = b.se_run();
            EXPECT_EQ(nb.run(run), solidedge_end::no_profiles);
            EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{pick(output_texts::profiles_not_calculated, language)}));
            EXPECT_TRUE(b.progress.calls.empty());
            EXPECT_TRUE(b.se->journal().empty());
        }
    }
}

TEST(solidedge_failures, without_solid_edge_every_builder_shows_the_licence_message)
{
    for (const named_builder& nb : builders) {
        for (int language : {1, 2}) {
            SCOPED_TRACE(std::string(nb.name) + " " + std::to_string(language));
            solidedge_bench b("not_installed", 1, false, not_installed(), 10);
            b.ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            solidedge_run run = b.se_run();
            EXPECT_EQ(nb.run(run), solidedge_end::package_failure);
            EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{language == 2 ? licence_de : licence_en}));
            // Builders that show progress open the window and must close it; no "set 100%" shows
            // the failure was not reported as done.
            if (nb.progress) {
                ASSERT_FALSE(b.progress.calls.empty());
                EXPECT_EQ(b.progress.calls.back(), "close");
                EXPECT_EQ(std::count(b.progress.calls.begin(), b.progress.calls.end(), "set 100%"), 0);
            } else {
                EXPECT_TRUE(b.progress.calls.empty());
            }
            // The first call on the missing application fails; no document is made.
            const std::vector<std::string> members = journal_members(b.se->journal());
            // The progress builders' journal holds GetObject, CreateObject and one property set;
            // the combined builder's holds only CreateObject.
            const std::vector<std::string> expected =
                nb.progress ? std::vector<std::string>{"GetObject", "CreateObject", "se_set_property_59"}
                            : std::vector<std::string>{"CreateObject"};
            EXPECT_EQ(members, expected);
            EXPECT_EQ(b.se->document_count(), 0u);
            EXPECT_TRUE(b.desk.opened.empty());
        }
    }
}

TEST(solidedge_failures, a_late_outer_rotor_failure_is_reported_not_passed_off_as_built)
{
    // Each member fails on its first call, all of them reached after the build's 80% step; the
    // English text is expected because the language is not set here.
    for (const char* member : {"se_add_circle", "se_add_bspline", "se_add_extrusion", "se_add_cut"}) {
        SCOPED_TRACE(member);
        solidedge_bench b("outer_rotor_late", 1, false, failing(member), 10);
        solidedge_run run = b.se_run();
        EXPECT_EQ(solidedge_draw_outer_rotor(run), solidedge_end::package_failure);
        EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{licence_en}));
        EXPECT_EQ(b.progress.calls.back(), "close");
        EXPECT_EQ(std::count(b.progress.calls.begin(), b.progress.calls.end(), "set 100%"), 0);
        EXPECT_EQ(std::count(b.progress.calls.begin(), b.progress.calls.end(), "set 80%"), 1);
        // What was built stays, and is shown.
        EXPECT_EQ(journal_members(b.se->journal()).back(), "Release");
    }
}

TEST(solidedge_failures, an_outer_rotor_without_a_solution_leaves_its_part_empty)
{
    solidedge_bench b("outer_rotor_no_solution", 1, false, {}, 10);
    solidedge_run run = b.se_run();
    // A fillet of 20, recalculated with these boxes, gives a design with no outer rotor solution.
    run.boxes.fillet = "20";
    b.ctx.app_state.ui_language = 2;
    calculated_with_boxes(b.ctx, run);
    EXPECT_EQ(solidedge_draw_outer_rotor(run), solidedge_end::package_failure);
    EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{licence_de}));
    // The build stops after its 50% step, without reaching 100%.
    EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "close"}));
    // One document exists, so the part was made before the failure, and nothing was drawn in it.
    EXPECT_EQ(b.se->document_count(), 1u);
    EXPECT_TRUE(b.part().select_all().empty());
    EXPECT_TRUE(b.desk.opened.empty());
}

TEST(solidedge_failures, a_finer_resolution_than_the_calculation_overflows_the_inner_list)
{
    solidedge_bench b("inner_overflow", 1, false, {}, 10);
    solidedge_run run = b.se_run();
    // A coarseness of 1 is finer than the calculation's, so the inner list would need more points
    // than were calculated.
    run.boxes.coarseness = "1";
    EXPECT_EQ(solidedge_draw_inner_rotor(run), solidedge_end::package_failure);
    EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{licence_en}));
    EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "close"}));
    // The overflow is caught after the 10% step and before any call on Solid Edge.
    EXPECT_TRUE(b.se->journal().empty());
}

TEST(solidedge_trochoid, one_spline_failure_retries_with_a_larger_tolerance)
{
    // Only the first se_add_bspline fails, so the builder's retry with a larger thinning tolerance
    // succeeds.
    solidedge_bench b("trochoid_retry", 1, false, failing("se_add_bspline"), 10);
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_trochoid(run), solidedge_end::built);
    EXPECT_TRUE(b.dlg.messages.empty());
    // 90% is set once per spline attempt, twice here.
    EXPECT_EQ(b.progress.calls, progress_through({10, 50, 70, 90, 90, 100}));
    const std::vector<spline_call> calls = spline_calls(b.se->journal());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].failed);
    EXPECT_FALSE(calls[1].failed);

    // The second thinning drops every candidate that moves less than 0.002 mm.
    const std::vector<double>& t = b.ctx.rotor_profiles.trochoid_points;
    int kept = 0;
    // Points are stored as x,y pairs; candidates are every fifth point from the 4th to the 3600th,
    // and each is kept only if both x and y move at least 0.002 from the point before. The spline
    // gets one point more, e.g. 700 kept gives a count of 701.
    for (std::size_t s = 4; s <= 3600; s += 5)
        kept += std::abs(t[2 * s] - t[2 * s - 2]) >= 0.002 && std::abs(t[2 * s + 1] - t[2 * s - 1]) >= 0.002;
    EXPECT_EQ(calls[1].count, kept + 1);
    // The retry never uses more points than the failed call.
    EXPECT_LE(calls[1].count, calls[0].count);
    // ... a subset of the points of the first.
    ASSERT_EQ(calls[0].points.size(), 2 * static_cast<std::size_t>(calls[0].count));
    // run.lists.trochoid holds the retried spline's points; each must be among the first call's
    // points within 1e-15.
    const std::vector<double>& list = run.lists.trochoid;
    for (int i = 0; i < calls[1].count; ++i) {
        bool found = false;
        for (int j = 0; j < calls[0].count && !found; ++j)
            found = std::abs(calls[0].points[2 * j] - list[2 * i]) < 1e-15 &&
                    std::abs(calls[0].points[2 * j + 1] - list[2 * i + 1]) < 1e-15;
        EXPECT_TRUE(found) << i;
    }
    // One spline in the profile, which "End" accepts.
    EXPECT_TRUE(lines_of(b.se->journal(), "se_end_profile").at(0).ends_with(" -> 0"));
    // A successful retry opens exactly one document.
    EXPECT_EQ(b.desk.opened.size(), 1u);
}

TEST(solidedge_trochoid, a_failed_end_keeps_the_first_spline_beside_the_retried_one)
{
    // Here se_end_profile fails instead; both spline calls succeed and the build still ends as
    // built.
    solidedge_bench b("trochoid_end_retry", 1, false, failing("se_end_profile"), 10);
    solidedge_run run = b.se_run();
    ASSERT_EQ(solidedge_draw_trochoid(run), solidedge_end::built);
    const std::vector<spline_call> calls = spline_calls(b.se->journal());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].failed);
    EXPECT_FALSE(calls[1].failed);
    // Nothing of the failed attempt is taken back: both curves stay.
    std::size_t curves = 0;
    for (cad::handle h : b.part().select_all())
        curves += b.part().kind(h) == cad::entity_kind::curve;
    EXPECT_EQ(curves, 2u);
}

TEST(solidedge_trochoid, a_spline_that_keeps_failing_stops_at_the_last_retry)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        solidedge_bench b("trochoid_flat", 1, false, {}, 10);
        b.ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        // A flat curve: every candidate is dropped, no spline can be made.
        edit_calculated(b.ctx, [](calculated_design_record& c) {
            std::vector<double>& t = c.profiles.trochoid_points;
            for (std::size_t i = 1; i < t.size(); i += 2)
                t[i] = 0;
        });
        solidedge_run run = b.se_run();
        EXPECT_EQ(solidedge_draw_trochoid(run), solidedge_end::package_failure);
        EXPECT_EQ(b.dlg.texts(), (std::vector<std::string>{language == 2 ? licence_de : licence_en}));
        // 90% is set once per spline attempt, then the window closes without 100%.
        EXPECT_EQ(b.progress.calls, (std::vector<std::string>{"show", "set 10%", "set 50%", "set 70%", "set 90%",
                                                              "set 90%", "set 90%", "close"}));
        const std::vector<spline_call> calls = spline_calls(b.se->journal());
        // One call for the first attempt and one for each retry, all failed with a count of 1.
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(1 + trochoid_spline_retries));
        for (const spline_call& c : calls) {
            EXPECT_TRUE(c.failed);
            EXPECT_EQ(c.count, 1);
        }
        // A trochoid that never builds opens no document.
        EXPECT_TRUE(b.desk.opened.empty());
    }
}

} // namespace pellucor::test
