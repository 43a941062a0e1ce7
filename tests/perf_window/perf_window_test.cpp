/*
 * Tests the performance window through the GUI fixture. Each test first calculates the profiles
 * and designs the ports, then types a fixed set of oil values into the thirteen performance boxes.
 * It then presses Calculate Performance and checks the results window, the message dialog, the
 * enabled outputs and the context records. designed() must run before anything touches perf,
 * because it is what sets that pointer; calculate() only presses the button. The cases cover a
 * normal run, German texts, failing checks, unreadable or huge input, later edits in the design
 * window, and refusals that must keep the earlier results.
 */
#include "../ports_window/port_window_fixture.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "performance/perf_texts.h"
#include "performance/perf_window.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <functional>

namespace pellucor::test {

namespace {
// Adds to the port window fixture a pointer to the frame's performance window and the two steps
// every test here starts from.
class perf_window_test : public port_window_test {
protected:
    // Not owned and null until designed() runs; it points at the window the frame keeps.
    perf_window* perf = nullptr;

    // Language 1 gives the English texts and 2 the German ones, as the German test shows. The
    // messages left by Calculate Profiles and Design Ports are cleared, so that texts() later
    // holds only what the performance calculation reports.
    void designed(int language = 1)
    {
        ctx.app_state.ui_language = language;
        calculated();
        design();
        dlg.messages.clear();
        perf = &frame->Perffrm();
        ASSERT_TRUE(perf->calc_perf->isEnabled());
        // speed_hi is "2000", which the first test reads back as the sixth grid speed; the boxes
        // are typed one by one so each goes through the window's own edit handling.
        const perf_boxes oil{"850", "32", "2", "1.5", "200", "200", "0.3", "0.3", "0.1", "1000", "2000", "10", "60"};
        type(perf->fluid_density, oil.fluid_density.c_str());
        type(perf->kin_visc, oil.kin_visc.c_str());
        type(perf->vap_press, oil.vap_press.c_str());
        type(perf->bulk_mod_text, oil.bulk_mod_text.c_str());
        type(perf->young_inner, oil.young_inner.c_str());
        type(perf->young_outer, oil.young_outer.c_str());
        type(perf->poissons_inner, oil.poissons_inner.c_str());
        type(perf->poissons_outer, oil.poissons_outer.c_str());
        type(perf->friction, oil.friction.c_str());
        type(perf->speed_lo, oil.speed_lo.c_str());
        type(perf->speed_hi, oil.speed_hi.c_str());
        type(perf->pressure_lo, oil.pressure_lo.c_str());
        type(perf->pressure_hi, oil.pressure_hi.c_str());
    }
    void calculate() { press(perf->calc_perf); }
};
} // namespace

TEST_F(perf_window_test, calculation_fills_the_centred_results_window_and_enables_the_outputs)
{
    designed();
    // The flow chart is opened first so the test can see the calculation close it again.
    frame->chart(chart_kind::flow)();
    ASSERT_TRUE(frame->FLOW_graphview2.is_loaded());
    // A comma decimal is accepted and written back with a point once the calculation reads the
    // box.
    type(perf->kin_visc, "32,0");
    calculate();
    EXPECT_EQ(perf->kin_visc->text(), "32.0");
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    EXPECT_FALSE(frame->FLOW_graphview2.is_loaded());
    ASSERT_TRUE(frame->perf_res.is_loaded());
    results_window& res = frame->perf_res();
    EXPECT_TRUE(res.max_speed->text().endsWith(" RPM"));
    EXPECT_TRUE(res.Label5->text().startsWith("This speed is limited by: "));
    EXPECT_TRUE(res.max_cutter_inner->text().endsWith(" mm")) << res.max_cutter_inner->text().toStdString();
    EXPECT_TRUE(res.max_shaft_side_load->text().endsWith(" N"));
    EXPECT_TRUE(res.side_load_direction->text().endsWith(QString::fromUtf8(" °")));
    EXPECT_TRUE(res.Label1->text().startsWith("Pressure Ripple:      "));
    EXPECT_TRUE(res.Label1->text().endsWith(" %"));
    // The new results window becomes the active MDI subwindow.
    EXPECT_EQ(frame->mdi_area()->activeSubWindow(), frame->perf_res.frame());
    // Centred on the frame's outer rectangle.
    const QRect outer = frame->frameGeometry();
    const QMdiSubWindow* sub = frame->perf_res.frame();
    // Centring puts half the spare room of the frame's outer rectangle on each side; integer
    // division can round, so one pixel of slack is allowed.
    EXPECT_NEAR(sub->x(), (outer.width() - 3430 / 15) / 2, 1);
    EXPECT_NEAR(sub->y(), (outer.height() - 3540 / 15) / 2, 1);
    EXPECT_NEAR(sub->frameGeometry().width(), 3430 / 15, 1);
    EXPECT_TRUE(frame->select_graphs().create_charts->isEnabled());
    EXPECT_TRUE(frame->select_graphs().export_excel->isEnabled());
    EXPECT_TRUE(frame->mnudataperf->isEnabled());
    EXPECT_TRUE(perf->GT_Sim_Button->isEnabled());
    EXPECT_TRUE(perf->GT_combo->isEnabled());
    EXPECT_TRUE(perf->GT_fluid->isEnabled());
    EXPECT_EQ(perf->GT_combo->currentText(), "GT-SUITE Version");
    EXPECT_EQ(perf->GT_fluid->currentText(), "Select Fluid...");
    // Index 5 is the last filled speed of the grid, equal to the high-speed box.
    EXPECT_EQ(ctx.perf_inputs.speeds[5], 2000);
    EXPECT_GT(ctx.perf_results.drive_power_max, 0);

    // Calculate Profiles makes it stale again.
    press(form->Calc);
    // Calculate Profiles makes the results stale: their window closes and the GT simulation button
    // is greyed.
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_FALSE(perf->GT_Sim_Button->isEnabled());
}

TEST_F(perf_window_test, german_results_window)
{
    designed(2);
    calculate();
    results_window& res = frame->perf_res();
    EXPECT_EQ(res.windowTitle(), "Leistung Resultiert");
    EXPECT_EQ(res.Label17->text(), "Resultiert");
    EXPECT_EQ(res.Label4->text(), QString::fromUtf8("Max.geschwindigkeit, Aushöhlung zu vermeiden:"));
    EXPECT_EQ(res.Label16->text(), "Richtung der Seitenlast: ");
    EXPECT_TRUE(res.Label5->text().startsWith("Tempolimit: "));
    for (const QLabel* value : {res.max_cutter_inner, res.max_speed, res.max_shaft_side_load, res.side_load_direction})
        EXPECT_FALSE(value->text().isEmpty()) << value->objectName().toStdString();
    EXPECT_TRUE(res.Label1->text().startsWith("Druck Kleine Welle:      "));
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
}

TEST_F(perf_window_test, failed_check_shows_its_message_and_empties_its_box)
{
    designed();
    // 900 is below the low speed of 1000, so the order check fails and empties only this box. The
    // pressure box keeps its tidied text, and no record is written, so speeds[0] stays 0.
    type(perf->speed_hi, "900");
    type(perf->pressure_lo, "1,5");
    calculate();
    EXPECT_EQ(texts(), std::vector<std::string>{perf_texts::speed_order.en});
    EXPECT_EQ(perf->speed_hi->text(), "");
    EXPECT_EQ(perf->pressure_lo->text(), "1.5");
    EXPECT_FALSE(frame->perf_res.is_loaded());
    EXPECT_FALSE(frame->mnudataperf->isEnabled());
    EXPECT_EQ(ctx.perf_inputs.speeds[0], 0);
}

TEST_F(perf_window_test, bad_text_in_every_box_never_crashes)
{
    designed();
    // Every box gets the same bad text, and messages are cleared each round, so exactly one
    // message shows that only the first failing check reports.
    for (const char* text : {"abc", "1e999", "-1e999", ",,", "  "}) {
        for (QLineEdit* b : {perf->fluid_density, perf->kin_visc, perf->vap_press, perf->bulk_mod_text,
                             perf->young_inner, perf->young_outer, perf->poissons_inner, perf->poissons_outer,
                             perf->friction, perf->speed_lo, perf->speed_hi, perf->pressure_lo, perf->pressure_hi})
            type(b, text);
        dlg.messages.clear();
        calculate();
        EXPECT_EQ(texts().size(), 1u) << text;
    }
    // Huge but accepted values: a run with zeros where nothing is real.
    designed();
    type(perf->speed_hi, "1e308");
    type(perf->pressure_hi, "1e308");
    calculate();
    ASSERT_TRUE(frame->perf_res.is_loaded());
    // The run completes and opens the results, but reports that no result is valid instead of
    // failing a check.
    EXPECT_EQ(dlg.last_message(), perf_texts::no_valid_result.en);
    for (double x : ctx.perf_inputs.speeds)
        EXPECT_TRUE(std::isfinite(x));
}

// Seven lobes calculated, the ports designed and the performance calculated;
// then a lobe count typed into the design window without Calculate
// Profiles: the next calculation gives the seven-lobe results again.
TEST_F(perf_window_test, a_lobe_count_typed_afterwards_changes_nothing_the_calculation_makes)
{
    // Shown and active, so that the focus leaves the lobes box as it does
    // for the user.
    frame->show();
    // An active window is needed for setFocus to move the focus, which is what makes the lobes box
    // store its count.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    designed();
    calculate();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    results_window& res = frame->perf_res();
    // The seven-lobe texts and records are captured here so every later run can be compared with
    // them.
    const QString ripple = res.Label1->text(), cutter = res.max_cutter_inner->text(), speed = res.max_speed->text();
    const perf_grid flow = ctx.perf_results.flow_rate;
    const std::vector<double> trace = ctx.perf_results.pressure_trace;
    // Counts below the accepted range, at its lowest end and far above it; none of them may reach
    // the calculation.
    for (const char* lobes : {"1", "3", "2000000000"}) {
        SCOPED_TRACE(lobes);
        form->numlobes->setFocus();
        type(form->numlobes, lobes);
        // Moving the focus to the eccentricity box fires the lobes box's focus rule.
        form->ecc->setFocus();
        // The box's focus rule has stored the count in the live design.
        EXPECT_NE(ctx.rotor_design.num_lobes, 7);
        dlg.messages.clear();
        calculate();
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
        ASSERT_TRUE(frame->perf_res.is_loaded());
        results_window& again = frame->perf_res();
        EXPECT_EQ(again.Label1->text(), ripple);
        EXPECT_EQ(again.max_cutter_inner->text(), cutter);
        EXPECT_EQ(again.max_speed->text(), speed);
        EXPECT_EQ(ctx.perf_results.flow_rate, flow);
        EXPECT_EQ(ctx.perf_results.pressure_trace, trace);
    }
}

// Clear Design ends the calculated design: the calculation refuses with the
// profiles message and leaves the results as they were.
TEST_F(perf_window_test, without_a_calculated_design_the_calculation_refuses)
{
    designed();
    calculate();
    const perf_grid flow = ctx.perf_results.flow_rate;
    end_calculated_design(ctx);
    // Re-enabled by hand so the press reaches the calculation's own profiles check.
    perf->calc_perf->setEnabled(true);
    type(perf->friction, "0,2");
    dlg.messages.clear();
    calculate();
    EXPECT_EQ(texts(), std::vector<std::string>{output_texts::profiles_not_calculated.en});
    // The refusal comes before the boxes are read, so the comma is left untidied.
    EXPECT_EQ(perf->friction->text(), "0,2");
    EXPECT_EQ(ctx.perf_results.flow_rate, flow);
}

// A calculation the re-read guard refuses (the unit switched, the thickness
// typed) keeps the records, the results window and the enabled controls as
// they were before the click; back as calculated, the outputs still work.
TEST_F(perf_window_test, a_calculation_refused_for_a_changed_design_keeps_the_results)
{
    designed();
    calculate();
    ASSERT_TRUE(texts().empty()) << dlg.last_message();
    const perf_grid flow = ctx.perf_results.flow_rate;
    const std::uint64_t serial = ctx.perf_results.design_serial;
    const QString speed = frame->perf_res().max_speed->text(), ripple = frame->perf_res().Label1->text();
    // Each row pairs a change that makes the design differ from the calculated one with the step
    // that undoes it.
    const struct {
        const char* name;
        std::function<void()> change, back;
    } rows[] = {
        {"inches", [&] { form->dimens2->setChecked(true); }, [&] { form->dimens1->setChecked(true); }},
        {"thickness typed", [&] { type(form->thick, "12"); }, [&] { type(form->thick, "10"); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Either the unit switches to inches or a new thickness is typed, without Calculate
        // Profiles.
        r.change();
        dlg.messages.clear();
        calculate();
        // Its refusal, whose words name what changed.
        EXPECT_EQ(texts().size(), 1u);
        ASSERT_TRUE(frame->perf_res.is_loaded());
        EXPECT_EQ(frame->perf_res().max_speed->text(), speed);
        EXPECT_EQ(frame->perf_res().Label1->text(), ripple);
        EXPECT_EQ(ctx.perf_results.flow_rate, flow);
        // The grid still names the same calculated design, so a refused run has not replaced it.
        EXPECT_EQ(ctx.perf_results.design_serial, serial);
        for (QWidget* enabled : std::initializer_list<QWidget*>{
                 frame->select_graphs().create_charts, frame->select_graphs().export_excel, perf->calc_perf,
                 perf->GT_Sim_Button, perf->GT_combo, perf->GT_fluid})
            EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
        EXPECT_TRUE(frame->mnudataperf->isEnabled());

        // Undoing the change makes the live design match the calculated one again, so the kept
        // grid is usable.
        r.back();
        dlg.messages.clear();
        // Five save paths are queued for the dialog stub to answer the data export's file prompts.
        for (const char* n : {"flow.txt", "torque.txt", "contact.txt", "effic.txt", "ripple.txt"})
            dlg.save_paths.push_back((folder / n).string());
        frame->mnudataperf->trigger();
        EXPECT_TRUE(texts().empty()) << dlg.last_message();
        EXPECT_TRUE(std::filesystem::exists(folder / "ripple.txt"));
        // ripple.txt is removed so the next row's existence check sees only a file written by that
        // row.
        std::filesystem::remove(folder / "ripple.txt");
    }
}

} // namespace pellucor::test
