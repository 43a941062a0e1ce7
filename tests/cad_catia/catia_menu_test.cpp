/*
 * Triggers the inner rotor and trochoid solid-model menu entries of a calculated main frame with
 * CATIA as the package. Each entry is checked to open a new STEP file with the expected name in
 * the project's cad folder, and AutoCAD is checked never to be called.
 */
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
#include "../cad/frame_fixture.h"

namespace pellucor::test {

TEST(catia_menu, solid_model_entries_build_in_catia_through_the_main_frame)
{
    calculated_frame f("catia_menu", "10");
    ASSERT_TRUE(f.calculated) << f.calc_message;
    const std::filesystem::path& dir = f.dir;
    context& ctx = f.ctx;
    scripted_dialogs& dlg = f.dlg;
    recording_desktop& desk = f.desk;
    main_frame& frame = f.frame;

    // The package setting alone routes the menu entries to CATIA; the inner rotor's file must read
    // back with exactly one solid.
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
