/*
 * Drives the main frame's inner-rotor model menu with no CAD package chosen yet and answers the
 * package dialog for Inventor from a queued callback. It then checks that one STEP file is opened
 * whose single solid is the plot outline extruded through the rotor thickness, with a 361-point
 * sketch.
 */
#include "cad/inventor/inventor_app.h"
#include "cad/package_dialog.h"
#include "design/design_window.h"
#include "shell/main_frame_window.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "../cad/frame_fixture.h"
#include "inventor_fixture.h"

namespace pellucor::test {

TEST(inventor_menu, draw_inner_rotor_builds_the_part_in_inventor_and_opens_its_file)
{
    calculated_frame f("inventor_menu", "10");
    ASSERT_TRUE(f.calculated) << f.calc_message;
    const std::filesystem::path& dir = f.dir;
    context& ctx = f.ctx;
    scripted_dialogs& dlg = f.dlg;
    recording_desktop& desk = f.desk;
    main_frame& frame = f.frame;

    // First use: Inventor chosen in the dialog, built in the same click.
    ctx.app_state.cad_package = "";
    // The zero-delay callback runs once an event loop spins while trigger() has not yet returned;
    // by then Form4 must be loaded, and the callback ticks Option2 and presses Command1.
    QTimer::singleShot(0, &frame, [&frame] {
        package_dialog* d = frame.Form4.if_loaded();
        ASSERT_NE(d, nullptr);
        d->Option2->setChecked(true);
        d->Command1->click();
    });
    frame.mnumodelinner->trigger();
    EXPECT_EQ(ctx.app_state.cad_package, "invent");
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_FALSE(frame.progressfrm.is_loaded());

    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]), dir / "projects" / "cad" / "inventor_Part1_1.step");
    // plot_points is interleaved x, y, so its first plot_last + 1 values are the closed outline;
    // area times thickness is the single solid's volume.
    const double expected =
        shoelace_area(first_values(ctx.rotor_profiles.plot_points,
                                   static_cast<std::size_t>(ctx.rotor_profiles.plot_last) + 1)) *
        ctx.rotor_design.rotor_thickness;
    expect_solids(read_inventor_solids(desk.opened[0]), {{expected, 0, ctx.rotor_design.rotor_thickness}});
    EXPECT_EQ(frame.inventor().part_count(), 1);
    EXPECT_EQ(frame.inventor().sketches_of(0).at(0).points, 361);
}

} // namespace pellucor::test
