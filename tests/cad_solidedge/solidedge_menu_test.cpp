#include "cad/solidedge/solidedge_app.h"
#include "design/design_window.h"
#include "shell/main_frame_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "../cad/step_reader.h"
#include "../support/typing.h"

namespace pellucor::test {

TEST(solidedge_menu, entries_build_in_solid_edge_and_open_each_part)
{
    const std::filesystem::path dir = fresh_folder("solidedge_menu");
    context ctx;
    ctx.program_folder = dir.string();
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    design_window& w = frame.Form1();
    type_n7(w, "1");
    // A coarser drawing keeps the inner profile small.
    w.coarseness->setText("10");
    QTest::mouseClick(w.Calc, Qt::LeftButton);
    ASSERT_TRUE(ctx.design_results.profiles_completed) << dlg.last_message();
    dlg.messages.clear();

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
    EXPECT_EQ(frame.solidedge().document_count(), 2u);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
}

} // namespace pellucor::test
