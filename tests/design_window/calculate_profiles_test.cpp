#include "design_window_fixture.h"
#include "core/calculated_design.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_picture_box.h"
#include "ports/port_window.h"
#include "view/view_window.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <utility>

namespace pellucor::test {

namespace {

struct check_case {
    design_box box;
    const char* text;
    const char* en;
    const char* de;
};

// Each row breaks one box of a valid design; the checks run in this order.
// The lobes box is tidied to "3" before its check (see below).
const check_case input_checks[] = {
    {design_box::shaftdiameter, "0", "Input a value for the diameter of the shaft",
     "Geben Sie einen Wert für den Durchmesser des Schafts ein"},
    {design_box::clearn, "-1", "Input a value for the Tip Clearance", "Geben Sie einen Wert für die Spitze Lichtweite ein"},
    {design_box::thick, "0", "Input a value for the gerotor thickness. Can be value of 1 if a volume per unit thickness is required",
     "Geben Sie einen Wert für die gerotor Dicke ein. Kann Wert von 1 sein, wenn ein Band pro Einheitsdicke erfordert ist"},
    {design_box::minmaterial, "abc", "Input a value for the minimum thickness allowable between shaft and rotor profile",
     "Geben Sie einen Wert für die Mindestdicke, die zulässig ist zwischen Schaft und Rotor, profiliert ein"},
    {design_box::maxdiameter, "", "Input the maximum allowable diameter", "Geben Sie den maximalen zulässigen Durchmesser ein"},
    {design_box::axial_clear, "", "Input the axial clearance of the rotor set", "Geben Sie die axiale Lichtweite des Rotorssatzes ein"},
    {design_box::radial_clear, "0", "Input the radial clearance of the rotor set",
     "Geben Sie die radial Lichtweite des Rotorssatzes ein"},
    {design_box::ecc, "00", "The Eccentricity cannot be equal to zero!!",
     "Die Exzentrizität kann gleich nicht sein, auf null zu stellen!!"},
    {design_box::radinnroot, "-2", "Input the radius of the inner rotor root", "Geben Sie den Radius der inneren Rotorswurzel ein"},
    {design_box::radouter, "0", "Input the radius of the outer rotor lobes", "Geben Sie den Radius der äußeren Rotorsläppchen ein"},
    {design_box::coarseness, "0", "Input the drawing resolution (1-10)", "Geben Sie die Zeichnungsbeschlussfassung (1-10) ein"},
    // A negative fillet radius is no radius to draw or sample.
    {design_box::fillet, "-0.5", "The Outer Rotor Fillet Radii cannot be negative. Select a value of 0 or more.",
     "Der Äußere Rotor Filet Radien kann nicht negativ sein. Wählen Sie einen Wert von 0 oder mehr aus."},
};

} // namespace

TEST_F(design_window_test, input_checks_stop_with_their_message_in_both_languages)
{
    for (int language : {1, 2}) {
        for (const check_case& c : input_checks) {
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            type_n7();
            w->coarseness->setText("1");
            type(w->box_widget(c.box), c.text);
            dlg.messages.clear();
            dlg.cursors.clear();
            frame->perf_res();
            calc();
            ASSERT_EQ(dlg.texts().size(), 1u) << box_name(c.box);
            EXPECT_EQ(dlg.last_message(), language == 2 ? c.de : c.en) << box_name(c.box);
            // Nothing has been computed or drawn, the pointer never changed,
            // and the downstream reset has run all the same.
            EXPECT_EQ(dlg.cursors.at(0), Qt::ArrowCursor);
            EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
            EXPECT_FALSE(frame->perf_res.is_loaded());
            EXPECT_EQ(ctx.design_results.profiles_ready, -1);
            EXPECT_TRUE(main_frame::menu_enabled(frame->mnumodel));
            EXPECT_TRUE(frame->portdes().design_ports->isEnabled());
        }
    }
}

TEST_F(design_window_test, lobes_check_and_the_lobe_limit)
{
    // A box left below 1 is tidied to "3" with the tidying message; the
    // first check then passes.
    type_n7();
    type(w->numlobes, "0");
    calc();
    EXPECT_EQ(dlg.texts().at(0), "The number of Outer Lobes must be an integer, of minimum value = 3");
    EXPECT_EQ(w->numlobes->text(), "3");
    // The upper limit of the lobes, with its own message after the table.
    dlg.messages.clear();
    type_n7();
    type(w->numlobes, "31");
    calc();
    ASSERT_EQ(dlg.texts().size(), 1u);
    EXPECT_EQ(dlg.last_message(), "The number of lobes must not be more than 30.");
    EXPECT_EQ(dlg.cursors.back(), Qt::ArrowCursor);
    EXPECT_EQ(ctx.rotor_design.eccentricity, 3); // stored by the run before
}

TEST_F(design_window_test, eccentricity_check_puts_the_focus_into_ecc)
{
    frame->show();
    type_n7();
    w->numlobes->setFocus();
    for (const char* text : {"0", "0.0", "00", ""}) {
        type(w->ecc, text);
        w->Calc->setFocus();
        dlg.messages.clear();
        calc();
        EXPECT_EQ(dlg.last_message(), "The Eccentricity cannot be equal to zero!!") << text;
        EXPECT_EQ(w->focusWidget(), w->ecc) << text;
    }
}

TEST_F(design_window_test, negative_eccentricity_passes_check_nine_and_fails_the_undercut)
{
    type_n7();
    type(w->ecc, "-1");
    ctx.view_state.view_centre_x = 17;
    calc();
    ASSERT_EQ(dlg.texts().size(), 1u);
    EXPECT_EQ(dlg.last_message().rfind("This design will create an inner rotor with errors.", 0), 0u);
    EXPECT_EQ(dlg.cursors.at(0), Qt::WaitCursor);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    // The inputs are stored, the view is cleared and the tail has run.
    EXPECT_EQ(ctx.rotor_design.eccentricity, -1);
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 1);
    EXPECT_EQ(ctx.view_state.view_centre_x, ctx.view_state.view_size / 2.0);
    EXPECT_EQ(ctx.view_state.view_zoom, 1);
}

TEST_F(design_window_test, changed_eccentricity_brings_back_the_minimum_outer_root)
{
    type_n7();
    calc();
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{"Minimum value for Outer Rotor Root Radius is 29"});
    EXPECT_EQ(w->outer_root->text(), "29");
    // Unchanged eccentricity and inner root: a typed root radius stays.
    type(w->outer_root, "30");
    dlg.messages.clear();
    calc();
    EXPECT_TRUE(dlg.texts().empty());
    EXPECT_EQ(w->outer_root->text(), "30");
    EXPECT_EQ(ctx.rotor_design.outer_root_radius, 30);
    type(w->ecc, "3.5");
    calc();
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{"Minimum value for Outer Rotor Root Radius is 30.5"});
    EXPECT_EQ(w->outer_root->text(), "30.5");
}

TEST_F(design_window_test, seven_lobes_by_hand_show_results_and_the_drawing)
{
    type_n7();
    calc();
    EXPECT_EQ(w->capacity->text(), "8.5892");
    EXPECT_EQ(ctx.design_results.capacity_cc, 8.5892);
    EXPECT_TRUE(w->area_ratio->text().endsWith(" %"));
    EXPECT_TRUE(w->max_chamb_vol->text().endsWith(" mm3"));
    EXPECT_TRUE(w->min_chamb_vol->text().endsWith(" mm3"));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    view_window& view = frame->viewwinfrm();
    const view_state_record& v = ctx.view_state;
    ASSERT_EQ(view.Line1->count(), 3601);
    // The inner rotor is closed and lies within the outer root circle (29).
    EXPECT_EQ(view.Line1->at(3600).x2, view.Line1->at(0).x1);
    EXPECT_EQ(view.Line1->at(3600).y2, view.Line1->at(0).y1);
    double c = v.view_size / 2.0, far = 0;
    for (int i = 0; i <= 3600; ++i) {
        const line_item& l = view.Line1->at(i);
        EXPECT_TRUE(l.visible);
        far = std::max(far, std::hypot(l.x1 - c, l.y1 - c));
    }
    EXPECT_LT(far / v.view_scale, 29.0);
    EXPECT_GT(far / v.view_scale, 28.0);
    // The maximum-diameter circle: 0.95 of the picture, centred.
    EXPECT_TRUE(view.Shape1->visible);
    EXPECT_FLOAT_EQ(view.Shape1->width, static_cast<float>(v.view_size * 0.95));
    EXPECT_FLOAT_EQ(view.Shape1->left + view.Shape1->width / 2, static_cast<float>(c));
    // Seven lobe arcs and seven root arcs without fillets.
    EXPECT_EQ(view.Picture1->drawn_count(), 14);

    QImage grab = view.Picture1->composed();
    QDir().mkpath(TEST_OUTPUT_DIR);
    ASSERT_TRUE(grab.save(QString(TEST_OUTPUT_DIR) + "/design_view_n7.png"));
    // Ink on the circle, on the outer rotor's root at the left (its root arc
    // lies on the -x axis) and on the inner rotor's tip at the right.
    auto ink_near = [&](double x_twips, double y_twips) {
        int px = static_cast<int>(x_twips / 15), py = static_cast<int>(y_twips / 15);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (qGray(grab.pixel(px + dx, py + dy)) < 128)
                    return true;
        return false;
    };
    double r = v.view_size * 0.95 / 2;
    EXPECT_TRUE(ink_near(c + r, c));
    EXPECT_TRUE(ink_near(c, c - r));
    EXPECT_TRUE(ink_near(c - 29 * v.view_scale, c));
    EXPECT_FALSE(ink_near(c, c)); // the centre stays empty

    // With fillets: two fillet arcs more per lobe.
    type_n7("1");
    calc();
    EXPECT_EQ(view.Picture1->drawn_count(), 28);
    QImage filleted = view.Picture1->composed();
    ASSERT_TRUE(filleted.save(QString(TEST_OUTPUT_DIR) + "/design_view_n7_fillets.png"));
}

TEST_F(design_window_test, drawing_resolution_thins_the_inner_rotor)
{
    type_n7();
    type(w->coarseness, "10");
    calc();
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 361);
    type(w->coarseness, "1");
    calc();
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 3601);
}

TEST_F(design_window_test, checks_after_the_inner_rotor_clear_the_view_and_restore_the_pointer)
{
    struct failing {
        design_box box;
        const char* text;
        const char* message_start;
        bool cleared;
    };
    const failing cases[] = {
        {design_box::shaftdiameter, "40", "The material thickness between the drive shaft", true},
        {design_box::maxdiameter, "60", "The rotor design to achieve this Volumetric Capacity will not fit", true},
        {design_box::fillet, "8", "The Outer Rotor Fillet Radii is too large. Select a smaller value.", true},
        // The trap: no fillet circle reaches the lobe; the drawing stays.
        {design_box::radouter, "1", "The value of Radius Outer Lobes is too small, enter a larger value", false},
    };
    view_window& view = frame->viewwinfrm();
    for (const failing& f : cases) {
        type_n7();
        type(w->outer_root, "29");
        type(w->box_widget(f.box), f.text);
        dlg.messages.clear();
        dlg.cursors.clear();
        ctx.view_state.view_reset = -1; // also a zoom-all run ends with the flag down
        calc();
        ASSERT_FALSE(dlg.texts().empty()) << box_name(f.box);
        EXPECT_EQ(dlg.last_message().rfind(f.message_start, 0), 0u) << dlg.last_message();
        EXPECT_EQ(dlg.cursors.back(), Qt::WaitCursor) << box_name(f.box);
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << box_name(f.box);
        EXPECT_EQ(ctx.view_state.view_reset, 0) << box_name(f.box);
        EXPECT_EQ(view.Line1->count() == 1, f.cleared) << box_name(f.box);
        EXPECT_EQ(view.Shape1->visible, !f.cleared) << box_name(f.box);
    }
}

TEST_F(design_window_test, zoom_all_keeps_results_windows_and_enabling)
{
    type_n7();
    calc();
    view_window& view = frame->viewwinfrm();
    // As after a performance calculation.
    frame->perf_res();
    frame->FLOW_graphview2();
    frame->Perffrm().calc_perf->setEnabled(true);
    frame->select_graphs().create_charts->setEnabled(true);
    main_frame::set_menu_enabled(frame->mnudxf, false);
    ctx.design_results.profiles_ready = 0;
    view.rotated_angle->setText("30");
    dlg.messages.clear();
    press(view.zoom_all_command);
    EXPECT_TRUE(dlg.texts().empty());
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_TRUE(frame->FLOW_graphview2.is_loaded());
    EXPECT_TRUE(frame->Perffrm().calc_perf->isEnabled());
    EXPECT_TRUE(frame->select_graphs().create_charts->isEnabled());
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    EXPECT_EQ(ctx.design_results.profiles_ready, 0);
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    EXPECT_EQ(view.rotated_angle->text(), "0");
    EXPECT_EQ(view.Line1->count(), 3601);
    EXPECT_TRUE(view.Shape1->visible);

    // A zoom all that fails a check leaves the flag down, so the next
    // calculation resets everything again.
    type(w->axial_clear, "");
    press(view.zoom_all_command);
    EXPECT_EQ(dlg.last_message(), "Input the axial clearance of the rotor set");
    EXPECT_EQ(ctx.view_state.view_reset, 0);
    EXPECT_TRUE(frame->perf_res.is_loaded());
    type(w->axial_clear, "0.05");
    calc();
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_FALSE(frame->FLOW_graphview2.is_loaded());
    EXPECT_FALSE(frame->Perffrm().calc_perf->isEnabled());
    EXPECT_TRUE(main_frame::menu_enabled(frame->mnudxf));
    EXPECT_EQ(ctx.design_results.profiles_ready, -1);
}

TEST_F(design_window_test, drawn_ports_are_designed_again_in_the_tail)
{
    type_n7();
    calc();
    EXPECT_FALSE(frame->Perffrm().calc_perf->isEnabled());
    EXPECT_FALSE(frame->mnudxfinletport->isEnabled());
    frame->viewwinfrm().inlet_portline->load(1); // ports have been drawn
    frame->portdes().inlet_start_inner->setText("12,5");
    calc();
    // Design Ports' own reset ran after stage 1 disabled Calculate Performance.
    EXPECT_TRUE(frame->Perffrm().calc_perf->isEnabled());
    EXPECT_TRUE(frame->mnudxfinletport->isEnabled());
    EXPECT_EQ(frame->portdes().inlet_start_inner->text(), "12.5");
    // In a zoom-all run the port redesign skips its reset too.
    frame->Perffrm().calc_perf->setEnabled(false);
    frame->viewwinfrm().zoom_all();
    EXPECT_FALSE(frame->Perffrm().calc_perf->isEnabled());
}

TEST_F(design_window_test, inch_inputs_are_stored_in_millimetres)
{
    type_n7();
    press(w->dimens2);
    EXPECT_EQ(ctx.app_state.length_units, 2);
    n7_boxes_in_inches(*w);
    calc();
    EXPECT_DOUBLE_EQ(ctx.rotor_design.eccentricity, 3);
    EXPECT_DOUBLE_EQ(ctx.rotor_design.half_tip_clearance, 0.004 * 12.7);
    EXPECT_EQ(ctx.rotor_design.num_lobes, 7);
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 3601);
    // A calculation again in inches on the same boxes settles the same root
    // without a word and takes the same design again; so does Zoom All with
    // a root typed in inches.
    const std::pair<const char*, std::function<void()>> reruns[] = {
        {"Calculate Profiles", [&] { calc(); }},
        {"Zoom All", [&] { frame->viewwinfrm().zoom_all(); }},
    };
    for (const char* root_box : {"", "1.2"}) {
        SCOPED_TRACE(std::string("outer root \"") + root_box + "\"");
        type(w->outer_root, root_box);
        calc();
        const calculated_design_record* calculated = calculated_design(ctx);
        ASSERT_NE(calculated, nullptr);
        const double root = ctx.rotor_design.outer_root_radius;
        const QString root_text = w->outer_root->text();
        if (*root_box) {
            EXPECT_DOUBLE_EQ(root, 1.2 * 25.4);
        }
        for (const auto& [name, rerun] : reruns) {
            SCOPED_TRACE(name);
            dlg.messages.clear();
            rerun();
            EXPECT_TRUE(dlg.texts().empty()) << dlg.texts()[0];
            EXPECT_EQ(ctx.rotor_design.outer_root_radius, root);
            EXPECT_EQ(w->outer_root->text(), root_text);
            EXPECT_EQ(calculated_design(ctx), calculated);
        }
    }
    // A changed eccentricity still brings the root back to its minimum.
    type(w->ecc, "0.12");
    dlg.messages.clear();
    calc();
    ASSERT_FALSE(dlg.texts().empty());
    EXPECT_EQ(dlg.texts().at(0).rfind("Minimum value for Outer Rotor Root Radius is ", 0), 0u);
}

TEST_F(design_window_test, reread_takes_commas_as_points)
{
    type_n7();
    calc();
    w->ecc->setText("2,5");
    w->reread_design_inputs();
    EXPECT_EQ(ctx.rotor_design.eccentricity, 2.5);
    EXPECT_DOUBLE_EQ(ctx.rotor_profiles.outer_lobe_tip_radius, 22.5);
    // The drawing points of the last calculation stay for the view.
    EXPECT_EQ(ctx.rotor_profiles.plot_points.size(), 7202u);
}

TEST_F(design_window_test, a_failed_calculation_blanks_the_results_it_did_not_compute)
{
    struct failing {
        const char* what;
        design_box box;
        const char* text;
        const char* capacity; // as shown after the failed run
    };
    // A run stopped by an input check touches nothing on screen; once the
    // drawing was cleared, no capacity of this or the earlier design stays.
    const failing cases[] = {
        {"an input check", design_box::radial_clear, "0", "8.5892"},
        {"the undercut, before the capacity", design_box::ecc, "-1", "0.0"},
        {"the outer root does not fit", design_box::maxdiameter, "60", "0.0"},
        {"the trap at the outer arcs", design_box::radouter, "1", "0.0"},
    };
    for (const failing& f : cases) {
        type_n7();
        type(w->outer_root, "29");
        calc();
        ASSERT_FALSE(w->area_ratio->text().isEmpty()) << f.what;
        ASSERT_FALSE(w->max_chamb_vol->text().isEmpty()) << f.what;
        ASSERT_EQ(w->capacity->text(), "8.5892") << f.what;
        type(w->thick, "20");
        type(w->box_widget(f.box), f.text);
        dlg.messages.clear();
        calc();
        ASSERT_FALSE(dlg.texts().empty()) << f.what;
        EXPECT_EQ(w->area_ratio->text(), "") << f.what;
        EXPECT_EQ(w->max_chamb_vol->text(), "") << f.what;
        EXPECT_EQ(w->min_chamb_vol->text(), "") << f.what;
        EXPECT_EQ(w->capacity->text(), f.capacity) << f.what;
    }
}

TEST_F(design_window_test, design_ports_rereads_the_inputs_but_keeps_the_checked_fillet_and_clearance)
{
    type_n7("1");
    calc();
    view_window& view = frame->viewwinfrm();
    ASSERT_EQ(view.Picture1->drawn_count(), 28);
    // Typed since the calculation, never checked.
    type(w->fillet, "0");
    type(w->radial_clear, "0.5");
    type(w->thick, "12");
    w->reread_design_inputs();
    EXPECT_EQ(ctx.rotor_design.outer_fillet_radius, 1);
    EXPECT_EQ(ctx.rotor_design.radial_clearance, 0.1);
    EXPECT_EQ(ctx.rotor_design.rotor_thickness, 12);
    // A turn redraws the outer rotor that was calculated, fillets included.
    view.redraw_view();
    EXPECT_EQ(view.Picture1->drawn_count(), 28);
}

} // namespace pellucor::test

namespace pellucor::test {

TEST_F(design_window_test, a_value_too_large_to_calculate_names_its_box_and_keeps_the_last_result)
{
    type_n7();
    calc();
    view_window& view = frame->viewwinfrm();
    ASSERT_EQ(w->capacity->text(), "8.5892");
    ASSERT_EQ(view.Line1->count(), 3601);
    type(w->thick, "1e308");
    dlg.messages.clear();
    calc();
    EXPECT_EQ(dlg.texts(),
              std::vector<std::string>{"The value of Rotor Thickness is too large, enter a smaller value"});
    EXPECT_EQ(w->focusWidget(), w->thick);
    // Refused before the calculation: the drawing and its capacity stay together.
    EXPECT_EQ(view.Line1->count(), 3601);
    EXPECT_EQ(w->capacity->text(), "8.5892");
}

} // namespace pellucor::test
