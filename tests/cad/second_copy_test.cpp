// A second copy of the program started while a solid model is written: the
// writer paused as the temporary of its journal is made, or as the journal
// or the STEP file is put in place. Both files are written whole and nothing
// is told; only a stale temporary that nobody writes is swept.
#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "shell/main_frame_window.h"

#include "../support/file_bytes.h"
#include "../support/second_copy.h"
#include "frame_fixture.h"

namespace pellucor::test {

TEST(second_copy, a_second_copy_started_while_a_solid_model_is_written_leaves_it_whole)
{
    struct row {
        const char* name;
        pause_point at;
        bool on_step; // paused at the STEP file's temporary, not the journal's
    };
    for (const row r : {row{"journal_made", pause_point::made, false},
                        row{"journal_put_in_place", pause_point::put_in_place, false},
                        row{"step_put_in_place", pause_point::put_in_place, true}}) {
        SCOPED_TRACE(r.name);
        calculated_frame f(std::string("second_copy_") + r.name, "10");
        ASSERT_TRUE(f.calculated) << f.calc_message;
        f.ctx.app_state.cad_package = "acad";
        const std::filesystem::path cad = f.dir / "projects" / "cad";
        std::filesystem::create_directories(cad);
        // The journal's temporary comes first, the STEP file's after it.
        second_copy copy(r.at, f.ctx.program_folder, (f.dir / "tmp").string(), r.on_step ? 1 : 0);
        f.frame.mnumodelouter->trigger();
        ASSERT_TRUE(copy.run.ran);
        EXPECT_TRUE(f.dlg.messages.empty()) << f.dlg.last_message();
        ASSERT_EQ(f.desk.opened.size(), 1u);
        const std::filesystem::path step = f.desk.opened[0];
        EXPECT_EQ(step, cad / "autocad_Drawing1_1.step");
        const step_contents back = read_step_file(step.string());
        ASSERT_TRUE(back.read);
        EXPECT_EQ(back.solid_volumes.size(), 1u);
        const std::filesystem::path journal = cad / "autocad_Drawing1_1.journal.txt";
        EXPECT_FALSE(file_bytes(journal).empty());
        // The stale one went; nothing of the writer's is left.
        ASSERT_TRUE(copy.run.stale_planted);
        EXPECT_EQ(std::filesystem::path(copy.run.paused_at).parent_path(), cad);
        const std::filesystem::path stale = cad / ".pellucor-St4le0";
        EXPECT_FALSE(std::filesystem::exists(stale));
        EXPECT_NE(std::find(copy.run.removed.begin(), copy.run.removed.end(), stale.string()),
                  copy.run.removed.end());
        // The one being written is never taken (a new one, not yet held, may
        // be: then the writer takes another).
        if (r.at == pause_point::put_in_place) {
            EXPECT_EQ(copy.run.removed, std::vector<std::string>{stale.string()});
        }
        for (const auto& e : std::filesystem::directory_iterator(cad))
            EXPECT_FALSE(is_program_temporary(e.path().string())) << e.path();
    }
}

} // namespace pellucor::test
