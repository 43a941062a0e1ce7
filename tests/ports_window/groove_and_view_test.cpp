#include "core/number_text.h"
#include "port_window_fixture.h"

#include "charts/chart_choice_window.h"
#include "performance/perf_window.h"
#include "ports/port_geometry.h"

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QLabel>

namespace pellucor::test {

namespace {

// Counts the keys that reach a widget.
class key_probe : public QObject {
public:
    std::vector<int> keys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(e)->key());
        return false;
    }
};

} // namespace

TEST_F(port_window_test, groove_drawn_over_the_ports_and_gone_without_it)
{
    // A larger view for a grab that shows the detail.
    frame->resize(1400, 1200);
    frame->show();
    frame->viewwinfrm.frame()->resize(790, 880);
    QApplication::processEvents();
    calculated();
    design_with_groove();
    ASSERT_TRUE(texts().empty()) << texts()[0];

    const port_design_record& pd = ctx.port_design;
    const view_state_record& v = ctx.view_state;
    EXPECT_EQ(pd.metering_groove_depth, 2);
    // The groove proper up to the outer mouth point, then the extension
    // back into the outlet in two runs.
    const std::vector<line_item> groove = shown(*view->metering_groove_portline);
    const std::vector<line_item> ext = shown(*view->metering_groove_extraline);
    ASSERT_EQ(static_cast<int>(groove.size()), pd.groove_mouth_last);
    EXPECT_EQ(view->metering_groove_portline->count(), pd.groove_mouth_last);
    EXPECT_EQ(static_cast<int>(ext.size()), pd.groove_last - pd.groove_mouth_last - 1);
    EXPECT_EQ(pd.groove_ext_inner_index, pd.groove_ext_outer_index + 1);
    EXPECT_EQ(pd.groove_x[pd.groove_last], pd.groove_x[0]);
    EXPECT_EQ(pd.groove_y[pd.groove_last], pd.groove_y[0]);
    EXPECT_EQ(view->metering_groove_portline->at(1).color, QColor(255, 128, 0));
    EXPECT_EQ(view->metering_groove_extraline->at(1).color, QColor(0, 192, 0));
    // Drawn from the stored points, above the centre line as the outlet is.
    for (int k = 0; k < pd.groove_mouth_last; ++k) {
        EXPECT_NEAR(groove[k].x1, v.view_centre_x + v.view_ecc_offset + v.view_scale * pd.groove_x[k], 0.01);
        EXPECT_NEAR(groove[k].y1, v.view_centre_y - v.view_scale * pd.groove_y[k], 0.01);
    }
    EXPECT_FLOAT_EQ(ext.back().x2, groove.front().x1);
    EXPECT_FLOAT_EQ(ext.back().y2, groove.front().y1);
    EXPECT_FLOAT_EQ(ext.front().x1, groove.back().x2);

    // The design view with both ports and the groove over the rotor set.
    const QImage grab = view->Picture1->composed();
    std::filesystem::create_directories(std::filesystem::path(TEST_OUTPUT_DIR) / "ports_window");
    ASSERT_TRUE(grab.save(QString::fromStdString(
        (std::filesystem::path(TEST_OUTPUT_DIR) / "ports_window" / "ports_and_groove.png").string())));
    // In register with the rotors: the inlet's inner arc at its radius about
    // the inner rotor's centre and the outlet's outer arc about the outer
    // rotor's centre, on the picture.
    auto near_colour = [&](double x_twips, double y_twips, QColor c) {
        const int px = static_cast<int>(std::lround(x_twips / 15)), py = static_cast<int>(std::lround(y_twips / 15));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor got = grab.pixelColor(px + dx, py + dy);
                if (std::abs(got.red() - c.red()) < 90 && std::abs(got.green() - c.green()) < 90 &&
                    std::abs(got.blue() - c.blue()) < 90 && got != QColor(Qt::white))
                    return true;
            }
        return false;
    };
    const double a = 90 * 3.1415927 / 180;
    EXPECT_TRUE(near_colour(v.view_centre_x + v.view_ecc_offset + v.view_scale * pd.inlet_inner_r * std::cos(a),
                            v.view_centre_y + v.view_scale * pd.inlet_inner_r * std::sin(a), QColor(0, 0, 255)));
    EXPECT_TRUE(near_colour(v.view_centre_x + v.view_scale * (pd.outlet_outer_r * std::cos(a)),
                            v.view_centre_y - v.view_scale * pd.outlet_outer_r * std::sin(a), QColor(255, 0, 0)));
    const int mid = pd.groove_mouth_last / 2;
    EXPECT_TRUE(near_colour(groove[mid].x1, groove[mid].y1, QColor(255, 128, 0)));

    // Without the groove the inlet removes the groove lines and nothing
    // draws them again; the ports hold no groove of an earlier design.
    ports->metering_groove->setChecked(false);
    design();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(view->metering_groove_portline->count(), 1);
    EXPECT_FALSE(view->metering_groove_portline->at(0).visible);
    EXPECT_EQ(view->metering_groove_extraline->count(), 1);
    EXPECT_FALSE(pd.groove_designed);
    EXPECT_EQ(pd.groove_last, 0);
    EXPECT_EQ(pd.groove_x[0], 0);
}

TEST_F(port_window_test, groove_failure_blanks_the_length_box_and_leaves_no_groove)
{
    calculated();
    ports->metering_groove->setChecked(true);
    type(ports->groove_length, "10");
    type(ports->groove_width, "3");
    type(ports->groove_depth, "2");
    design();
    ASSERT_TRUE(texts().empty());
    ASSERT_GT(view->metering_groove_portline->count(), 1);
    frame->show();
    // A groove so long that its far end passes 180 degrees.
    type(ports->groove_length, "170");
    design();
    EXPECT_EQ(texts(), std::vector<std::string>{"Port extends too far into 'Inlet' region of pump"});
    EXPECT_EQ(ports->groove_length->text(), "");
    EXPECT_EQ(ports->focusWidget(), ports->groove_length);
    EXPECT_EQ(view->metering_groove_portline->count(), 1);
    EXPECT_EQ(view->metering_groove_extraline->count(), 1);
    EXPECT_EQ(ctx.port_design.groove_x[0], 0);
    // The ports of the same click are drawn.
    EXPECT_EQ(view->outlet_portline->count(), ctx.port_design.outlet_last);
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(port_window_test, corner_search_failure_blanks_and_focuses_its_box)
{
    calculated();
    frame->show();
    type(ports->port_radii, "1");
    type(ports->inlet_inner_radius, "15");
    type(ports->inlet_outer_radius, "24");
    design();
    ASSERT_TRUE(texts().empty());
    const int inlet_last = ctx.port_design.inlet_last;
    // Start corners below the centre line: the start-inner search runs out.
    type(ports->inlet_start_inner, "-5");
    type(ports->inlet_start_outer, "-4");
    ports->port_radii->setFocus();
    design();
    EXPECT_EQ(texts(),
              std::vector<std::string>{"Error with the Start Angle Inner Radius, please enter a different value"});
    EXPECT_EQ(dlg.cursors, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(ports->inlet_start_inner->text(), "");
    EXPECT_EQ(ports->inlet_start_outer->text(), "-4");
    EXPECT_EQ(ports->focusWidget(), ports->inlet_start_inner);
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
    // The old inlet stays drawn; the outlet is designed all the same.
    EXPECT_EQ(view->inlet_portline->count(), inlet_last);
    EXPECT_EQ(view->outlet_portline->count(), ctx.port_design.outlet_last);
    EXPECT_TRUE(std::filesystem::exists(folder / "port_radius_coordinates.txt"));
    // The emptied box takes its default at the next press.
    dlg.messages.clear();
    type(ports->inlet_start_outer, "");
    design();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(ports->inlet_start_inner->text().toStdString(),
              box_number_text(std::floor(100 * ctx.design_results.min_chamber_angle_inner) / 100));
}

TEST_F(port_window_test, option_boxes_and_clear_values_enable_table)
{
    perf_window& perf = frame->Perffrm();
    chart_choice_window& charts = frame->select_graphs();
    // A fresh window: the depth box starts enabled, the other groove inputs not.
    EXPECT_TRUE(ports->groove_depth->isEnabled());
    EXPECT_FALSE(ports->groove_width->isEnabled());
    EXPECT_FALSE(ports->Label12->isEnabled());
    EXPECT_FALSE(ports->design_ports->isEnabled());

    // Clear Values before any Calculate Profiles.
    view->rotate_rotors_cw->setEnabled(false);
    main_frame::set_menu_enabled(frame->mnudxf, false);
    main_frame::set_menu_enabled(frame->mnustep, false);
    press(ports->clear_ports);
    EXPECT_FALSE(ports->design_ports->isEnabled());
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnudxf));
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnustep));
    EXPECT_TRUE(view->rotate_rotors_cw->isEnabled());
    EXPECT_TRUE(view->rotate_rotors_ccw->isEnabled());
    EXPECT_TRUE(ports->groove_depth->isEnabled()); // the groove was never ticked

    // Both double-sided boxes untick and disable the shadow ports, by code
    // as by a click; unticking one enables it again, still unticked.
    press(ports->shadow_ports);
    perf.calc_perf->setEnabled(true);
    ports->inlet_double_sided->setChecked(true);
    EXPECT_FALSE(perf.calc_perf->isEnabled());
    EXPECT_TRUE(ports->shadow_ports->isChecked());
    press(ports->outlet_double_sided);
    EXPECT_FALSE(ports->shadow_ports->isChecked());
    EXPECT_FALSE(ports->shadow_ports->isEnabled());
    press(ports->inlet_double_sided);
    EXPECT_TRUE(ports->shadow_ports->isEnabled());
    EXPECT_FALSE(ports->shadow_ports->isChecked());

    // After a design with the groove: Clear Values empties the boxes and the
    // view, and leaves the record.
    calculated();
    design_with_groove();
    ASSERT_TRUE(texts().empty());
    const int inlet_last = ctx.port_design.inlet_last;
    ASSERT_GT(inlet_last, 1);
    perf.calc_perf->setEnabled(true);
    perf.GT_Sim_Button->setEnabled(true);
    charts.create_charts->setEnabled(true);
    frame->mnudataperf->setEnabled(true);
    frame->mnudxfinletport->setEnabled(true);
    press(ports->clear_ports);
    for (QLineEdit* b : ports->findChildren<QLineEdit*>())
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    for (QCheckBox* c : ports->findChildren<QCheckBox*>())
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(ports->groove_depth->isEnabled());
    EXPECT_FALSE(ports->Label10->isEnabled());
    EXPECT_FALSE(perf.calc_perf->isEnabled());
    EXPECT_FALSE(perf.GT_Sim_Button->isEnabled());
    EXPECT_FALSE(charts.create_charts->isEnabled());
    EXPECT_FALSE(frame->mnudataperf->isEnabled());
    EXPECT_TRUE(frame->mnudxfinletport->isEnabled()); // untouched
    EXPECT_TRUE(ports->design_ports->isEnabled());    // profiles are ready
    EXPECT_EQ(ctx.view_state.angle_line_count, 4);
    for (line_array* a : {view->inlet_portline, view->outlet_portline, view->metering_groove_portline,
                          view->metering_groove_extraline, view->angleline, view->anglelineout}) {
        EXPECT_EQ(a->count(), 1);
        EXPECT_FALSE(a->at(0).visible);
    }
    EXPECT_EQ(ctx.port_design.inlet_last, inlet_last);
    EXPECT_EQ(ports->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(port_window_test, calculate_profiles_and_zoom_all_redesign_the_drawn_ports)
{
    calculated();
    type(ports->port_radii, "1");
    design();
    ASSERT_TRUE(texts().empty());
    const int inlet_last = ctx.port_design.inlet_last;

    // A changed rotor set: Calculate Profiles designs the ports again.
    type(form->ecc, "2,5");
    press(form->Calc);
    EXPECT_EQ(ctx.rotor_design.eccentricity, 2.5);
    EXPECT_DOUBLE_EQ(ctx.view_state.view_ecc_offset, 2.5 * ctx.view_state.view_scale);
    EXPECT_EQ(view->inlet_portline->count(), ctx.port_design.inlet_last);
    EXPECT_TRUE(frame->Perffrm().calc_perf->isEnabled());

    // Zoom All: the redesign leaves windows and enable states alone.
    type(form->ecc, "3");
    press(form->Calc);
    frame->perf_res();
    frame->Perffrm().calc_perf->setEnabled(false);
    dlg.messages.clear();
    press(view->zoom_all_command);
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_FALSE(frame->Perffrm().calc_perf->isEnabled());
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    EXPECT_EQ(ctx.port_design.inlet_last, inlet_last);
    EXPECT_EQ(view->inlet_portline->count(), inlet_last);
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(port_window_test, f1_opens_help_and_the_box_never_sees_it)
{
    key_probe probe;
    ports->port_radii->installEventFilter(&probe);
    QTest::keyClick(ports->port_radii, Qt::Key_F1);
    QTest::keyClick(ports->port_radii, Qt::Key_A);
    EXPECT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(probe.keys, std::vector<int>{Qt::Key_A});
    EXPECT_EQ(ports->port_radii->text(), "a");
}

// The boxes as one record, the options by their check values (a change runs
// the option's handler), and Clear Design's emptying.
TEST_F(port_window_test, boxes_and_options_by_name_and_clear_design_empties_them)
{
    port_boxes b;
    int k = 0;
    for (port_box box : all_port_boxes)
        box_text(b, box) = std::to_string(++k) + ",5";
    ports->write_boxes(b);
    EXPECT_EQ(ports->groove_depth->text(), "16,5");
    EXPECT_EQ(ports->read_boxes().inlet_start_outer, "2,5");
    EXPECT_EQ(ports->box(port_box::Outlet_outer_radius), "12,5");
    EXPECT_EQ(ports->caption(port_box::inlet_start_inner), "Start Angle Inner Radius");
    EXPECT_EQ(ports->caption(port_box::Outlet_inner_radius), "Inner Radius");

    ports->set_option(port_option::metering_groove, 1);
    EXPECT_TRUE(ports->groove_width->isEnabled()); // the handler ran
    ports->set_option(port_option::shadow_ports, 2);
    EXPECT_EQ(ports->option(port_option::shadow_ports), 2);
    EXPECT_TRUE(ports->ticked(port_option::shadow_ports));
    ports->set_option(port_option::inlet_double_sided, 1);
    ports->set_option(port_option::outlet_double_sided, 1);
    EXPECT_EQ(ports->option(port_option::shadow_ports), 0);
    EXPECT_FALSE(ports->shadow_ports->isEnabled());

    ports->clear_inputs();
    for (port_box box : all_port_boxes)
        EXPECT_EQ(ports->box(box), "");
    for (port_option o : {port_option::inlet_double_sided, port_option::outlet_double_sided,
                          port_option::shadow_ports, port_option::metering_groove})
        EXPECT_EQ(ports->option(o), 0);
    EXPECT_TRUE(ports->shadow_ports->isEnabled());
    EXPECT_FALSE(ports->groove_width->isEnabled());
}

} // namespace pellucor::test
