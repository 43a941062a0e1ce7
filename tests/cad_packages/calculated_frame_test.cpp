// What ends the calculated design in the program ends every package's
// builds: a Calculate Profiles stopped at a check, Open, New and Clear
// Design each leave every builder refusing with the profiles message,
// calling nothing of its package and showing no progress.
#include <gtest/gtest.h>

#include <QTimer>

#include <functional>

#include "core/output_texts.h"
#include "core/calculated_design.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_project_commands.h"

#include "../cad/frame_fixture.h"
#include "../support/new_project.h"
#include "packages_fixture.h"

namespace pellucor::test {

namespace {

void expect_every_builder_refuses(calculated_frame& f)
{
    // The event must have ended the calculated design; the assertion is fatal so no builder is
    // checked against a design that still stands.
    ASSERT_EQ(calculated_design(f.ctx), nullptr);
    // Messages and opened documents left by the event itself are dropped so that only the builds
    // below are judged.
    f.dlg.messages.clear();
    f.desk.opened.clear();
    // A fresh recorder counts only the progress these builds show, not any shown by the event.
    recording_progress progress;
    build_site site{f.ctx, f.dlg, progress, f.desk, (f.dir / "builds").string()};
    // The builders get the boxes as the event left them on the form, so a refusal cannot come from
    // edited boxes.
    const design_boxes boxes = f.frame.Form1().read_boxes();
    for (package p : all_packages) {
        for (entry e : entries_of(p)) {
            SCOPED_TRACE(std::string(package_name(p)) + " " + entry_name(e));
            // Cleared for each entry, so each refusal must show exactly one message.
            f.dlg.messages.clear();
            const build built = run_entry(site, p, e, boxes);
            EXPECT_EQ(built.end, ending::no_profiles);
            EXPECT_EQ(f.dlg.texts(), std::vector<std::string>{pick(output_texts::profiles_not_calculated, 1)});
            EXPECT_EQ(built.journal_lines, 0u);
        }
    }
    // Checked once after every entry has run: not one builder showed any progress.
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_TRUE(f.desk.opened.empty());
}

} // namespace

TEST(calculated_frame_events, each_leaves_every_builder_refusing)
{
    struct {
        const char* name;
        const char* folder;
        std::function<void(calculated_frame&)> event;
    } events[] = {
        {"a stopped calculation", "stopped",
         [](calculated_frame& f) {
             // A zero eccentricity stops Calculate Profiles at its check.
             f.frame.Form1().write_box(design_box::ecc, "0");
             QTest::mouseClick(f.frame.Form1().Calc, Qt::LeftButton);
             EXPECT_EQ(f.dlg.last_message(), "The Eccentricity cannot be equal to zero!!");
         }},
        {"Open", "open",
         [](calculated_frame& f) {
             std::filesystem::create_directories(f.dir / "projects");
             const std::string path = (f.dir / "projects" / "calculated.plr").string();
             // Save As and Open take their paths from these queues: the design is saved first,
             // then opened again from the same file.
             f.dlg.save_paths.push_back(path);
             ASSERT_TRUE(mnufilesaveas_Click(f.frame));
             f.dlg.open_paths.push_back(path);
             mnufileopen_Click(f.frame);
             EXPECT_EQ(f.ctx.app_state.project_path, path);
         }},
        {"New", "new",
         [](calculated_frame& f) {
             new_project_named(f.frame, "next");
             EXPECT_EQ(f.ctx.app_state.project_name, "next");
         }},
        {"Clear Design", "clear",
         [](calculated_frame& f) { QTest::mouseClick(f.frame.Form1().cleardesign, Qt::LeftButton); }},
    };
    for (const auto& ev : events) {
        SCOPED_TRACE(ev.name);
        // Each event gets its own freshly calculated frame and folder, so one event's ending
        // cannot stand in for another's.
        calculated_frame f(std::string("packages_events_") + ev.folder, "10");
        ASSERT_TRUE(f.calculated) << f.calc_message;
        ev.event(f);
        expect_every_builder_refuses(f);
    }
}

} // namespace pellucor::test
