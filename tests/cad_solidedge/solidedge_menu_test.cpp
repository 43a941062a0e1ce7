/*
 * Drives the main frame's model menu with Solid Edge chosen as the CAD package. Triggering the
 * inner rotor entry and then the outer rotor entry must each build a part, write it as a STEP file
 * under the project's cad folder and open it on the desktop. No dialog message may appear and the
 * progress window must be closed afterwards.
 */
#include "cad/solidedge/solidedge_app.h"
#include "design/design_window.h"
#include "shell/main_frame_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "../cad/step_reader.h"
#include "../cad/frame_fixture.h"

namespace pellucor::test {

TEST(solidedge_menu, entries_build_in_solid_edge_and_open_each_part)
{
    calculated_frame f("solidedge_menu", "10");
    ASSERT_TRUE(f.calculated) << f.calc_message;
    const std::filesystem::path& dir = f.dir;
    context& ctx = f.ctx;
    scripted_dialogs& dlg = f.dlg;
    recording_desktop& desk = f.desk;
    main_frame& frame = f.frame;

    // The package code picks the CAD back end that the menu entries build with, so it has to be
    // set before the first trigger.
    ctx.app_state.cad_package = "SE";
    frame.mnumodelinner->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_FALSE(frame.progressfrm.is_loaded());
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]), dir / "projects" / "cad" / "solidedge_Part1_1.step");
    const step_contents inner = read_step_file(desk.opened[0]);
    ASSERT_TRUE(inner.read);
    EXPECT_EQ(inner.solid_volumes.size(), 1u);

    // The next entry attaches to the same Solid Edge and opens a part of its own.
    frame.mnumodelouter->trigger();
    ASSERT_EQ(desk.opened.size(), 2u);
    EXPECT_EQ(std::filesystem::path(desk.opened[1]).filename(), "solidedge_Part2_1.step");
    EXPECT_EQ(read_step_file(desk.opened[1]).solid_volumes.size(), 1u);
    // Two documents show that the second entry reused the same application instead of starting
    // another.
    EXPECT_EQ(frame.solidedge().document_count(), 2u);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
}

} // namespace pellucor::test
