#include <gtest/gtest.h>

#include <algorithm>

#include "autocad_fixture.h"
#include "step_text_compare.h"
#include "../support/file_bytes.h"

namespace pellucor::test {

namespace {

using entry = autocad_end (*)(autocad_run&);

// Each entry of one AutoCAD session adds to the same drawing and shows it:
// its file holds every solid drawn so far, reads back as the drawing, is
// the text a write of the whole drawing gives, and has the journal up to
// its zoom beside it.
void run_session(autocad_bench& b, const std::vector<std::pair<const char*, entry>>& entries,
                 const port_options& options = {})
{
    for (std::size_t n = 1; n <= entries.size(); ++n) {
        const char* name = entries[n - 1].first;
        autocad_run run = b.run(options);
        (void)entries[n - 1].second(run);
        ASSERT_EQ(b.desk.opened.size(), n) << name;
        const std::string step = b.desk.opened[n - 1];
        EXPECT_EQ(step, b.folder + "/autocad_Drawing1_" + std::to_string(n) + ".step") << name;

        const cad::model& m = b.drawing();
        std::vector<double> volumes;
        for (cad::handle s : m.solids())
            volumes.push_back(m.volume(s));
        std::sort(volumes.begin(), volumes.end());
        const step_contents back = read_step_file(step);
        ASSERT_TRUE(back.read) << name;
        ASSERT_EQ(back.solid_volumes.size(), volumes.size()) << name;
        for (std::size_t i = 0; i < volumes.size(); ++i)
            EXPECT_NEAR(back.solid_volumes[i], volumes[i], volumes[i] * 1e-3) << name << " solid " << i;

        EXPECT_EQ(comparable_step_text(file_bytes(step)), comparable_step_text(m.step_text())) << name;

        // The journal up to the zoom that showed the drawing.
        std::string journal;
        for (const std::string& line : b.acad->journal())
            journal += line + "\n";
        const std::string beside = file_bytes(b.folder + "/autocad_Drawing1_" + std::to_string(n) + ".journal.txt");
        EXPECT_TRUE(journal.starts_with(beside)) << name;
        EXPECT_TRUE(beside.ends_with("ZoomExtents\n")) << name;
        EXPECT_GT(beside.size(), n == 1 ? 0 : file_bytes(b.folder + "/autocad_Drawing1_" + std::to_string(n - 1) +
                                                         ".journal.txt").size())
            << name;
    }
}

} // namespace

TEST(autocad_session, every_file_holds_the_whole_drawing_so_far)
{
    autocad_bench b("session", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);
    run_session(b, {{"inner rotor", autocad_draw_inner_rotor},
                    {"inner rotor again", autocad_draw_inner_rotor},
                    {"outer rotor", autocad_draw_outer_rotor},
                    {"trochoid", autocad_draw_trochoid},
                    {"porting", autocad_draw_porting},
                    {"inner rotor once more", autocad_draw_inner_rotor}},
                {true, false, true, false});
    // Two inner rotors, the outer rotor, the inlet with its far side, the
    // outlet with its shadow, and the third inner rotor.
    EXPECT_EQ(read_step_file(b.desk.opened.back()).solid_volumes.size(), 8u);
}

// A call that fails leaves the drawing as the kernel had it; the next file
// is still the whole drawing.
TEST(autocad_session, a_failed_call_between_two_files_changes_nothing_in_them)
{
    autocad_bench b("session_failure", 1, false, cad::failure_plan{.at_member = "AddExtrudedSolid"}, 10);
    ASSERT_TRUE(b.ready);
    run_session(b, {{"inner rotor, its extrusion refused", autocad_draw_inner_rotor},
                    {"inner rotor", autocad_draw_inner_rotor},
                    {"outer rotor", autocad_draw_outer_rotor},
                    {"inner rotor again", autocad_draw_inner_rotor}});
    EXPECT_EQ(b.dlg.messages.size(), 1u);
    EXPECT_EQ(read_step_file(b.desk.opened.back()).solid_volumes.size(), 3u);
}

} // namespace pellucor::test
