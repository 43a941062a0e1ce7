/*
 * Drives the main frame's solid-model menu entries with SolidWorks chosen as the CAD package, then
 * checks the STEP files the desktop was asked to open. The inner rotor entry must give one closed
 * solid as thick as the rotor. The assembly entry, run next through the same SolidWorks, must give
 * a second part holding two solids.
 */
#include "cad/solidworks/solidworks_app.h"
#include "design/design_window.h"
#include "shell/main_frame_window.h"
#include "shell/progress_window.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "../cad/frame_fixture.h"
#include "solidworks_fixture.h"

namespace pellucor::test {

TEST(solidworks_menu, solid_model_entries_build_in_solidworks_and_show_each_part)
{
    calculated_frame f("sw_menu");
    ASSERT_TRUE(f.calculated) << f.calc_message;
    const std::filesystem::path& dir = f.dir;
    context& ctx = f.ctx;
    scripted_dialogs& dlg = f.dlg;
    recording_desktop& desk = f.desk;
    main_frame& frame = f.frame;

    // Setting the package to "SW" before triggering sends these menu entries to the SolidWorks
    // builders.
    ctx.app_state.cad_package = "SW";
    frame.mnumodelinner->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_FALSE(frame.progressfrm.is_loaded());
    ASSERT_EQ(desk.opened.size(), 1u);
    // Files are named by part number, so the first part writes Part1 and the next writes Part2.
    EXPECT_EQ(std::filesystem::path(desk.opened[0]), dir / "projects" / "cad" / "solidworks_Part1_1.step");
    std::vector<read_solid> back = read_step_solids(desk.opened[0]);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0].valid && back[0].closed);
    EXPECT_NEAR(back[0].z1 - back[0].z0, ctx.rotor_design.rotor_thickness, 1e-6);

    // The same SolidWorks, attached again: a second part of two solids.
    frame.mnumodelassy->trigger();
    ASSERT_EQ(desk.opened.size(), 2u);
    EXPECT_EQ(std::filesystem::path(desk.opened[1]).filename(), "solidworks_Part2_1.step");
    back = read_step_solids(desk.opened[1]);
    ASSERT_EQ(back.size(), 2u);
    for (const read_solid& s : back)
        EXPECT_TRUE(s.valid && s.closed);
    // The first solid's centroid x lies at the eccentricity, so the inner rotor is the first
    // solid.
    EXPECT_NEAR(back[0].cx, ctx.rotor_design.eccentricity, 1e-3);
    const std::vector<std::string> members = journal_members(frame.solidworks().journal());
    // Only one CreateObject across both entries shows that the second entry reused the attached
    // application.
    EXPECT_EQ(std::count(members.begin(), members.end(), "CreateObject"), 1);
}

} // namespace pellucor::test
