/*
 * Tests the windows around the design window, each driven through a fresh main frame from the
 * fixture. A window loads on its first call, as in `frame->viewwinfrm()`, and `unload()` drops it;
 * the next call loads it anew. The view window is checked for its starting items and its
 * twip-based resize. The port window is checked for its option boxes, Clear Values and Design
 * Ports, which can close the performance windows. The performance, results and chart windows are
 * checked for captions, language and layout. Shared state in `ctx` lets a test set a flag and
 * watch a window react.
 */
#include "design_window_fixture.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_twips.h"
#include "ports/port_window.h"
#include "view/view_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>

namespace pellucor::test {

TEST_F(design_window_test, view_window_loads_with_its_items_and_resizes)
{
    view_window& view = frame->viewwinfrm();
    QMdiSubWindow* sub = frame->viewwinfrm.frame();
    EXPECT_EQ(sub->windowTitle(), "Design View");
    EXPECT_EQ(view.rotated_angle->text(), "0");
    EXPECT_FALSE(view.rotate_rotors_cw->isEnabled());
    EXPECT_FALSE(view.rotate_rotors_ccw->isEnabled());
    EXPECT_EQ(view.Timer_rotate_cw->interval(), 10);
    EXPECT_FALSE(view.Timer_rotate_ccw->isActive());
    EXPECT_EQ(view.zoom_all_command->text(), "Zoom All / Reset View");
    EXPECT_EQ(view.rotate_label->text(), "Rotate Gerotors");
    EXPECT_TRUE(view.rotate_label->font().bold());
    // Each of these seven line arrays loads with one hidden element; drawing code loads more
    // later.
    for (line_array* a : {view.Line1, view.inlet_portline, view.outlet_portline, view.metering_groove_portline,
                          view.metering_groove_extraline, view.angleline, view.anglelineout}) {
        EXPECT_EQ(a->count(), 1);
        EXPECT_FALSE(a->at(0).visible);
    }
    EXPECT_EQ(view.inlet_portline->at(0).color, QColor(0, 0, 255));
    EXPECT_EQ(view.metering_groove_portline->at(0).color, QColor(255, 128, 0));
    EXPECT_EQ(view.Line1->at(0).width, 2);
    EXPECT_EQ(view.angleline->at(0).width, 1);
    EXPECT_EQ(view.Line3->count(), 4);
    EXPECT_EQ(view.Line3->at(3).style, Qt::DotLine);
    EXPECT_FALSE(view.Shape1->visible);
    EXPECT_EQ(view.Shape1->border_width, 2);

    // The designed 6720 twips give a picture of 5535.
    EXPECT_EQ(ctx.view_state.view_size, 6720 - 1185);
    // Taller: the picture grows, the width follows the height, the buttons
    // move with the bottom edge.
    frame->show();
    // Taking 15 twips to a pixel, as the test does, 500 px is 7500 twips. The picture side is 7500
    // - 1185 = 6315, and the frame width follows it as 7500 - 795 = 6705 twips.
    sub->resize(600, 500);
    EXPECT_EQ(ctx.view_state.view_size, 500 * 15 - 1185);
    EXPECT_EQ(view.Picture1->height_twips(), 500 * 15 - 1185);
    EXPECT_EQ(view.Picture1->width_twips(), 500 * 15 - 1185);
    EXPECT_EQ(sub->height(), 500);
    EXPECT_EQ(sub->width(), twips_to_px(500 * 15 - 795));
    // Controls keep their distance from the bottom edge: the rotate buttons sit at 7500 - 900 =
    // 6600 twips and the label at 6400. Zoom All keeps its x of 2400.
    EXPECT_EQ(view.rotate_rotors_cw->y(), twips_to_px(500 * 15 - 900));
    EXPECT_EQ(view.rotate_label->y(), twips_to_px(500 * 15 - 1100));
    EXPECT_EQ(view.zoom_all_command->x(), twips_to_px(2400));
    // A minimised height: the side goes negative and nothing else moves.
    sub->resize(sub->width(), 60);
    // The frame may not take a 60 px height, so the checks run only when it did get below 1185
    // twips. Then the stored side is negative while the picture keeps the 6315 from before.
    if (sub->height() * 15 < 1185) {
        EXPECT_LT(ctx.view_state.view_size, 0);
        EXPECT_EQ(view.Picture1->height_twips(), 500 * 15 - 1185);
    }

    // F1 in the angle box opens the help and does not reach the box.
    QTest::keyClick(view.rotated_angle, Qt::Key_F1);
    // The recording desktop keeps each opened help target, so one entry means F1 opened help once
    // and the angle box kept "0".
    EXPECT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(view.rotated_angle->text(), "0");
}

TEST_F(design_window_test, closed_view_comes_back_on_the_next_calculation)
{
    type_n7();
    calc();
    // A nonzero angle and an unloaded view show that the next calculation reloads the view and
    // resets the angle to 0.
    ctx.view_state.inner_angle = 30;
    frame->viewwinfrm.unload();
    calc();
    view_window& view = frame->viewwinfrm();
    EXPECT_EQ(ctx.view_state.inner_angle, 0);
    EXPECT_EQ(view.rotated_angle->text(), "0");
    EXPECT_TRUE(view.rotate_rotors_cw->isEnabled());
    // A calculated design fills Line1 with 3601 elements, against the single one it loads with.
    EXPECT_EQ(view.Line1->count(), 3601);
}

TEST_F(design_window_test, calculate_profiles_shows_a_design_view_the_user_closed)
{
    frame->show();
    type_n7();
    calc();
    QMdiSubWindow* sub = frame->viewwinfrm.frame();
    sub->close();
    // Closing the sub-window only hides it; the form stays loaded, so the next calculation just
    // shows it again.
    ASSERT_TRUE(frame->viewwinfrm.is_loaded());
    ASSERT_TRUE(sub->isHidden());
    calc();
    EXPECT_FALSE(sub->isHidden());
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 3601);
    // A run that an input check stops has touched the view all the same.
    sub->close();
    // A radial clearance of 0 stops the run at an input check, yet the view is shown again before
    // that stop.
    type(w->radial_clear, "0");
    calc();
    EXPECT_FALSE(sub->isHidden());
}

TEST_F(design_window_test, port_option_boxes_and_clear_values)
{
    port_window& ports = frame->portdes();
    perf_window& perf = frame->Perffrm();
    EXPECT_EQ(frame->portdes.frame()->windowTitle(), "Port Design");
    EXPECT_FALSE(ports.design_ports->isEnabled());
    EXPECT_FALSE(ports.groove_length->isEnabled());
    EXPECT_EQ(ports.Label13->text(), "Inner Radius");

    // Both are enabled here so the double-sided inlet can be seen turning them off.
    perf.calc_perf->setEnabled(true);
    perf.GT_Sim_Button->setEnabled(true);
    ports.inlet_double_sided->setChecked(true);
    EXPECT_FALSE(perf.calc_perf->isEnabled());
    EXPECT_FALSE(perf.GT_Sim_Button->isEnabled());
    ports.shadow_ports->setChecked(true);
    // Double-sided on both sides unchecks and disables shadow ports; freeing the inlet enables
    // them again.
    ports.outlet_double_sided->setChecked(true);
    EXPECT_FALSE(ports.shadow_ports->isChecked());
    EXPECT_FALSE(ports.shadow_ports->isEnabled());
    ports.inlet_double_sided->setChecked(false);
    EXPECT_TRUE(ports.shadow_ports->isEnabled());
    QTest::mouseClick(ports.metering_groove, Qt::LeftButton);
    EXPECT_TRUE(ports.groove_width->isEnabled());
    EXPECT_TRUE(ports.Label12->isEnabled());

    // Clear Values: everything empty, the performance controls off, Design
    // Ports only after calculated profiles, the drawn ports gone.
    view_window& view = frame->viewwinfrm();
    // State for Clear Values to undo: a second inlet port line element and a visible outlet angle
    // line.
    view.inlet_portline->load(1);
    view.anglelineout->at(0);
    (*view.anglelineout)[0].visible = true;
    ports.port_radii->setText("2");
    perf.calc_perf->setEnabled(true);
    frame->select_graphs().export_excel->setEnabled(true);
    frame->mnudataperf->setEnabled(true);
    // Clear Values is pressed once for each flag value: -1 counts as ready, 0 as not. Design Ports
    // follows it, and the checks after the loop see the second press.
    for (std::int16_t ready : {std::int16_t(-1), std::int16_t(0)}) {
        ctx.design_results.profiles_ready = ready;
        QTest::mouseClick(ports.clear_ports, Qt::LeftButton);
        EXPECT_EQ(ports.design_ports->isEnabled(), ready == -1);
    }
    EXPECT_EQ(ports.port_radii->text(), "");
    EXPECT_FALSE(ports.metering_groove->isChecked());
    EXPECT_FALSE(ports.groove_width->isEnabled());
    EXPECT_FALSE(perf.calc_perf->isEnabled());
    EXPECT_FALSE(frame->select_graphs().export_excel->isEnabled());
    EXPECT_FALSE(frame->mnudataperf->isEnabled());
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnudxf));
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnustep));
    EXPECT_TRUE(view.rotate_rotors_ccw->isEnabled());
    // The extra element loaded above is unloaded, back to the one the view starts with.
    EXPECT_EQ(view.inlet_portline->count(), 1);
    EXPECT_FALSE(view.anglelineout->at(0).visible);
}

TEST_F(design_window_test, design_ports_resets_unless_zoom_all_runs)
{
    type_n7();
    calc();
    port_window& ports = frame->portdes();
    frame->perf_res();
    frame->HERTZ_graphview2();
    frame->Perffrm().GT_combo->setEnabled(true);
    frame->mnudataperf->setEnabled(true);
    // With view_reset at -1, Design Ports leaves the results window and the GT combo alone. Only
    // at 0 does it close the results and stress windows and reset the performance controls.
    ctx.view_state.view_reset = -1;
    ports.design_ports_Click();
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_TRUE(frame->Perffrm().GT_combo->isEnabled());
    ctx.view_state.view_reset = 0;
    // The comma-written radius is rewritten with a point by Design Ports.
    ports.Outlet_outer_radius->setText("24,5");
    ports.design_ports_Click();
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_FALSE(frame->HERTZ_graphview2.is_loaded());
    EXPECT_TRUE(frame->Perffrm().calc_perf->isEnabled());
    EXPECT_FALSE(frame->Perffrm().GT_combo->isEnabled());
    EXPECT_TRUE(frame->mnudxfoutletport->isEnabled());
    EXPECT_TRUE(frame->mnumodelporting->isEnabled());
    EXPECT_FALSE(frame->mnudataperf->isEnabled());
    EXPECT_EQ(ports.Outlet_outer_radius->text(), "24.5");
}

TEST_F(design_window_test, performance_results_and_chart_windows_load)
{
    int metric = 0, inch = 0;
    // These hooks count caption switches; length units of 2 make the performance window apply the
    // inch captions once when it loads.
    frame->apply_metric_captions = [&] { ++metric; };
    frame->apply_inch_captions = [&] { ++inch; };
    ctx.app_state.length_units = 2;
    perf_window& perf = frame->Perffrm();
    EXPECT_EQ(inch, 1);
    EXPECT_EQ(metric, 0);
    ASSERT_EQ(perf.GT_combo->count(), 2);
    EXPECT_EQ(perf.GT_combo->itemText(1), "GT 2021");
    EXPECT_EQ(perf.Label12->text(), "Inner         Outer");
    EXPECT_FALSE(perf.calc_perf->isEnabled());

    // A language of 2 gives the German captions on load. Setting 1 and loading again gives
    // English, so captions are set at load time.
    ctx.app_state.ui_language = 2;
    results_window& res = frame->perf_res();
    EXPECT_EQ(frame->perf_res.frame()->windowTitle(), "Leistung Resultiert");
    EXPECT_EQ(res.Label1->text(), "Druck Kleine Welle");
    EXPECT_EQ(res.Label5->text(), "Diese Geschwindigkeit wird von begrenzt: ");
    EXPECT_EQ(frame->perf_res.frame()->height(), twips_to_px(3540));
    EXPECT_EQ(frame->perf_res.frame()->width(), twips_to_px(3430));
    frame->perf_res.unload();
    ctx.app_state.ui_language = 1;
    EXPECT_EQ(frame->perf_res().Label5->text(), "This speed is limited by:");

    chart_choice_window& charts = frame->select_graphs();
    EXPECT_FALSE(charts.create_charts->isEnabled());
    EXPECT_EQ(charts.ovr_effic_checkbox->text(), "Overall Efficiency");

    // Each layout value on its own; 0 takes the window's default.
    ctx.app_state.chart_layout.charts[2].height = 4500;
    chart_window& stress = frame->HERTZ_graphview2();
    EXPECT_TRUE(ctx.chart_state.stress_chart_open);
    EXPECT_EQ(stress.height(), twips_to_px(4500));
    EXPECT_EQ(stress.width(), twips_to_px(8790));
    EXPECT_EQ(stress.pos(), QPoint(twips_to_px(900), twips_to_px(900)));
    EXPECT_EQ(frame->OVREFF_graphview2().pos(), QPoint(twips_to_px(2100), twips_to_px(2100)));
    // Unloading the charts clears the open flags they set when they loaded.
    frame->unload_charts();
    EXPECT_FALSE(ctx.chart_state.stress_chart_open);
    EXPECT_FALSE(ctx.chart_state.overall_effic_chart_open);
}

} // namespace pellucor::test
