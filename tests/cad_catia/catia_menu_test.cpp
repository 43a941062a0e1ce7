#include "cad/autocad/autocad_app.h"
#include "cad/catia/catia_app.h"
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

TEST(catia_menu, solid_model_entries_build_in_catia_through_the_main_frame)
{
    const std::filesystem::path dir = fresh_folder("catia_menu");
    context ctx;
    ctx.program_folder = dir.string();
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    design_window& w = frame.Form1();
    type_n7(w, "1");
    w.coarseness->setText("10");
    QTest::mouseClick(w.Calc, Qt::LeftButton);
    ASSERT_TRUE(ctx.design_results.profiles_completed) << dlg.last_message();
    dlg.messages.clear();

    ctx.app_state.cad_package = "CAT";
    frame.mnumodelinner->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_FALSE(frame.progressfrm.is_loaded());
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]), dir / "projects" / "cad" / "catia_Part1_1.step");
    const step_contents back = read_step_file(desk.opened[0]);
    ASSERT_TRUE(back.read);
    EXPECT_EQ(back.solid_volumes.size(), 1u);

    // The trochoid is a new document of its own.
    frame.mnumodeltroc->trigger();
    ASSERT_EQ(desk.opened.size(), 2u);
    EXPECT_EQ(std::filesystem::path(desk.opened[1]).filename(), "catia_Part2_1.step");
    EXPECT_EQ(frame.catia().documents(), 2);
    EXPECT_TRUE(frame.autocad().journal().empty());
}

} // namespace pellucor::test
