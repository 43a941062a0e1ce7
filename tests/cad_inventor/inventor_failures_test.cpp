/*
 * Tests how the inventor builders end when the application is missing, when one automation call
 * fails, when the coarseness is out of range, when an interface query fails, or when profiles are
 * not calculated; a last test covers attaching to a running instance. The bench's fourth argument
 * chooses the fault: {false, at, ""} fails the at-th call, {false, 0, "QueryInterface"} an
 * interface query, and {true, 0, ""} is what the tests call running without inventor. Call numbers
 * come from a successful reference run's journal through call_number. expect_failure checks what
 * all failures share: the stage, one message in the chosen language, progress closed and hidden,
 * nothing opened.
 */
#include <gtest/gtest.h>

#include "core/output_texts.h"
#include "inventor_fixture.h"

namespace pellucor::test {

namespace {

using builder = inventor_result (*)(inventor_run&);

// Expected English failure message, with the stage number inserted as text.
std::string failure_en(int stage)
{
    return "Error number " + std::to_string(stage) +
           " has occured. If you have a licensed version of Inventor 2012 or above, please notify Pellucor about "
           "this error.";
}

// Expected message when ui_language is 2; expect_failure picks it only for 2 and uses the English
// one for any other language.
std::string failure_de(int stage)
{
    return "Fehler zählen Sie " + std::to_string(stage) +
           " haben stattgefunden. Wenn Sie eine genehmigte Version von Erfinder 2012 oder oben haben, bitte "
           "benachrichtigen Sie Pellucor um diesen Fehler. ";
}

// The extrude member as journal_members reports it, used to find the n-th extrude call.
const std::string extrude = "ComponentDefinition.Features.ExtrudeFeatures.AddByDistanceExtent";
// All four port options set, used only by the porting case.
const port_options every_option{true, true, true, true};

// The number (from 1) of the call that is the occurrence-th call of member
// in a journal.
int call_number(const std::vector<std::string>& journal, const std::string& member, int occurrence)
{
    // Counts occurrence down at each match and returns the 1-based position of the match that
    // brings it to zero. For members {A, B, A}, A with occurrence 2 gives 3. An occurrence of 0 or
    // below never reaches zero, so it returns 0.
    const std::vector<std::string> members = journal_members(journal);
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] == member && --occurrence == 0)
            return static_cast<int>(i) + 1;
    // 0 means the member did not occur often enough; callers treat that as a test failure.
    return 0;
}

// A run that ended on the failure path: its message, the progress closed,
// nothing shown.
void expect_failure(inventor_bench& b, const inventor_result& r, int stage, int language)
{
    EXPECT_EQ(r.end, inventor_end::failed);
    EXPECT_EQ(r.stage, stage);
    // Exactly one message: a second dialog, or one in the wrong language, fails the test.
    EXPECT_EQ(b.messages(), std::vector<std::string>{language == 2 ? failure_de(stage) : failure_en(stage)});
    ASSERT_FALSE(b.progress().empty());
    EXPECT_EQ(b.progress().back(), "close");
    // The progress must be closed as its last call and also no longer shown.
    EXPECT_FALSE(b.base.progress.shown);
    EXPECT_TRUE(b.opened().empty());
}

} // namespace

// Assembly fails at stage 1 and the other builders at stage 0, each in both languages.
TEST(inventor_failures, without_inventor_each_builder_stops_at_its_first_stage_in_both_languages)
{
    struct {
        builder build;
        int stage;
    } cases[] = {{inventor_draw_trochoid, 0},
                 {inventor_draw_inner_rotor, 0},
                 {inventor_draw_outer_rotor, 0},
                 {inventor_draw_assembly, 1},
                 {inventor_draw_porting, 0}};
    for (const auto& c : cases) {
        for (int language : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.stage << " " << language);
            // Each case and language gets a fresh bench with the application marked absent.
            inventor_bench b("absent", 1, false, {true, 0, ""}, 10);
            ASSERT_TRUE(b.ready());
            b.ctx().app_state.ui_language = static_cast<std::int16_t>(language);
            inventor_run run = b.run();
            expect_failure(b, c.build(run), c.stage, language);
            // Failing this early leaves no part behind.
            EXPECT_EQ(b.inv->part_count(), 0);
        }
    }
}

TEST(inventor_failures, a_call_failing_in_each_stage_reports_that_stage)
{
    // The n-th call of a member in a run that succeeds fails in a run of its own.
    struct stage_case {
        const char* member;
        int occurrence; // from 1; below 1: counted from the reference run (see below)
        int stage;
    };
    struct {
        const char* name;
        builder build;
        port_options options;
        std::vector<stage_case> stages;
    } cases[] = {
        {"trochoid", inventor_draw_trochoid, {},
         {{"Visible", 1, 0}, {"Documents.Add", 1, 1}, {"0x05001203", 1, 1}, {"0x05002A01", 1, 2},
          {"0x05002801", 1, 3}, {"0x05002801", 360, 3}, {"0x0500121E", 2, 4}, {"0x05005903", 1, 4},
          {"ActiveView.Fit", 1, 5}}},
        {"inner rotor", inventor_draw_inner_rotor, {},
         {{"0x03003901", 1, 1}, {"0x04004686", 1, 2}, {"0x05002801", 1, 3}, {"0x05009710", 1, 4},
          {extrude.c_str(), 1, 5}, {"ActiveView.Fit", 1, 5}}},
        {"outer rotor", inventor_draw_outer_rotor, {},
         {{"0x0500121E", 1, 1}, {"0x0500120F", 1, 2}, {"0x05005903", 1, 2}, {"0x05002A01", 1, 3},
          {"0x05002801", 1, 4}, {"0x05005903", 2, 4}, {extrude.c_str(), 1, 5}, {extrude.c_str(), 2, 5},
          {"0x0500121E", 2, 5}, {"ActiveView.Fit", 1, 5}}},
        {"assembly", inventor_draw_assembly, {},
         {{"Visible", 1, 1}, {"0x03003907", 1, 1}, {"0x05003001", 1, 2}, {"0x05002A01", 1, 3},
          {"0x05002801", 1, 4}, {"0x05005903", 2, 5}, {"0x05002A01", 362, 6}, {"0x05002801", 361, 7},
          {"0x05005903", 3, 8}, {extrude.c_str(), 1, 9}, {extrude.c_str(), 2, 9}, {extrude.c_str(), 3, 10},
          {"ActiveView.Fit", 1, 10}}},
        // Occurrences below 1 are filled from the reference run's outlines.
        {"porting", inventor_draw_porting, every_option,
         {{"Visible", 1, 0}, {"0x05000706", 1, 1}, {"0x05001203", 5, 1}, {"0x05002A01", 1, 2},
          {"0x05002A01", 0, 3}, {"0x05002A01", -1, 4}, {"0x05002A01", -2, 5}, {"0x05002A01", -3, 6},
          {"0x05002801", 1, 7}, {"0x05002801", 0, 8}, {"0x05002801", -1, 9}, {"0x05002801", -2, 10},
          {"0x05002801", -3, 11}, {extrude.c_str(), 1, 12}, {extrude.c_str(), 2, 13}, {extrude.c_str(), 3, 14},
          {extrude.c_str(), 4, 15}, {extrude.c_str(), 5, 16}, {"ActiveView.Fit", 1, 17}}},
    };
    for (const auto& c : cases) {
        // A clean run of the same builder and options, whose journal gives the call numbers to
        // fail.
        inventor_bench reference("stage_reference", 0, c.options.metering_groove, {}, 10, 3);
        ASSERT_TRUE(reference.ready());
        inventor_run ok = reference.run(c.options);
        ASSERT_EQ(c.build(ok).end, inventor_end::built) << c.name;
        // The port outlines' point counts: inlet k1 twice, then outlet k2 twice, then the groove.
        int first_of[4] = {0, 0, 0, 0};
        // Only porting uses the zero and negative occurrences; for the other builders first_of
        // stays zero and is never read.
        if (c.build == inventor_draw_porting) {
            const auto s = reference.inv->sketches_of(0);
            const int k1 = s[0].points, k2 = s[1].points;
            // With k1 = 100 and k2 = 80 the starts are 101, 201, 281 and 361: the first point call
            // of each outline after the first.
            const int starts[4] = {k1 + 1, 2 * k1 + 1, 2 * k1 + k2 + 1, 2 * k1 + 2 * k2 + 1};
            std::copy(std::begin(starts), std::end(starts), first_of);
        }
        for (const stage_case& s : c.stages) {
            // An occurrence of −n reads first_of[n], so 0 takes the second inlet copy's first
            // point.
            const int occurrence = s.occurrence >= 1 ? s.occurrence : first_of[-s.occurrence];
            const int at = call_number(reference.inv->journal(), s.member, occurrence);
            SCOPED_TRACE(testing::Message() << c.name << " " << s.member << " #" << occurrence);
            ASSERT_GT(at, 0);
            // Each stage case runs on its own bench, which fails exactly the call at position at.
            inventor_bench b("stage", 0, c.options.metering_groove, {false, at, ""}, 10, 3);
            inventor_run run = b.run(c.options);
            expect_failure(b, c.build(run), s.stage, 1);
            // What was made before the failure stays in the part.
            if (s.stage > 1) {
                EXPECT_EQ(b.inv->part_count(), 1);
            }
        }
    }
}

TEST(inventor_failures, what_was_made_before_a_failure_stays_in_the_part)
{
    // The cut fails: the disc stays, both sketches keep their geometry.
    inventor_bench reference("half_way_reference", 0, false, {}, 10, 3);
    ASSERT_TRUE(reference.ready());
    inventor_run ok = reference.run();
    ASSERT_EQ(inventor_draw_outer_rotor(ok).end, inventor_end::built);
    // The second extrude is the cut, so the disc padded by the first extrude must survive.
    inventor_bench failing("half_way", 0, false,
                           {false, call_number(reference.inv->journal(), extrude, 2), ""}, 10, 3);
    inventor_run run = failing.run();
    EXPECT_EQ(inventor_draw_outer_rotor(run).stage, 5);
    // The thickness 10 is written as a literal; the disc is π R² T within a thousandth.
    const double T = 10, R = failing.ctx().rotor_design.max_outer_diameter / 2;
    const cad::model& part = failing.inv->part(0);
    EXPECT_NEAR(part.volume(failing.inv->body(0)), M_PI * R * R * T, M_PI * R * R * T * 1e-3);
    const auto sketches = failing.inv->sketches_of(0);
    // Example: an outer_profile_last of 2117 gives m = 1059 points and 1058 lines in the first
    // sketch.
    const int m = (failing.ctx().rotor_profiles.outer_profile_last + 1) / 2;
    EXPECT_EQ(sketches.at(0).points, m);
    EXPECT_EQ(sketches.at(0).lines, m - 1);
    EXPECT_TRUE(sketches.at(0).deferred);
    // The second sketch holds the disc's single circle.
    EXPECT_EQ(sketches.at(1).circles, 1);
}

TEST(inventor_failures, coarseness_that_overfills_or_takes_no_points)
{
    // Coarseness 0.5 takes 7199 points, whose 3601st line overfills the
    // 3600-line table; below it the points would never end and none is taken.
    struct {
        const char* coarseness;
        int stage;
        int points, lines;
    } cases[] = {{"0.5", 3, 7199, 3601}, {"0.4", 2, 0, 0}, {"0", 2, 0, 0}, {"-1", 2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coarseness);
        inventor_bench b("coarseness", 1, false, {}, 10);
        inventor_run run = b.run();
        run.coarseness = c.coarseness;
        expect_failure(b, inventor_draw_trochoid(run), c.stage, 1);
        const auto sketches = b.inv->sketches_of(0);
        EXPECT_EQ(sketches.at(0).points, c.points);
        EXPECT_EQ(sketches.at(0).lines, c.lines);
    }
}

TEST(inventor_failures, an_object_without_its_interface_ends_the_run)
{
    // Only the interface query fails; the inner rotor builder then stops at stage 1.
    inventor_bench b("interface", 1, false, {false, 0, "QueryInterface"}, 10);
    inventor_run run = b.run();
    expect_failure(b, inventor_draw_inner_rotor(run), 1, 1);
}

TEST(inventor_failures, builders_need_completed_profiles)
{
    const builder builders[] = {inventor_draw_trochoid, inventor_draw_inner_rotor, inventor_draw_outer_rotor,
                                inventor_draw_assembly, inventor_draw_porting};
    for (int language : {1, 2}) {
        for (builder build : builders) {
            inventor_bench b("no_profiles", 1, false, {}, 10);
            // stop_calculation must return something, or the profiles were not actually withdrawn.
            ASSERT_FALSE(stop_calculation(b.ctx()).empty());
            b.ctx().app_state.ui_language = static_cast<std::int16_t>(language);
            inventor_run run = b.run();
            // With no profiles the builder stops before touching the application: one message, no
            // progress calls and an empty journal.
            EXPECT_EQ(build(run).end, inventor_end::no_profiles);
            EXPECT_EQ(b.messages(), std::vector<std::string>{pick(output_texts::profiles_not_calculated, language)});
            EXPECT_TRUE(b.progress().empty());
            EXPECT_TRUE(b.inv->journal().empty());
        }
    }
}

TEST(inventor_connection, a_running_inventor_is_attached_and_gets_a_new_part)
{
    inventor_bench b("attach", 1, false, {}, 10);
    ASSERT_TRUE(b.ready());
    inventor_run first = b.run();
    first.coarseness = "10";
    ASSERT_EQ(inventor_draw_trochoid(first).end, inventor_end::built);
    // The journal length after the first run marks where the second run's lines begin.
    const std::size_t before = b.inv->journal().size();
    inventor_run second = b.run();
    second.coarseness = "10";
    ASSERT_EQ(inventor_draw_trochoid(second).end, inventor_end::built);
    give_back_cad_state(b.ctx(), second);
    // The second run starts by attaching to the instance already running rather than creating one.
    EXPECT_EQ(b.inv->journal()[before], "GetObject inventor.application -> application");
    EXPECT_EQ(journal_members(b.inv->journal())[before + 1], "Visible");
    EXPECT_EQ(b.inv->part_count(), 2);
    ASSERT_EQ(b.opened().size(), 2u);
    EXPECT_EQ(std::filesystem::path(b.opened()[1]).filename(), "inventor_Part2_1.step");
    // The shared document is this run's part.
    const std::string added = lines_of(b.inv->journal(), "Documents.Add").back();
    // The context's shared document number equals the last word of the second run's last
    // Documents.Add line.
    EXPECT_EQ(std::to_string(b.ctx().cad_state.cad_document), added.substr(added.rfind(' ') + 1));
}

} // namespace pellucor::test
