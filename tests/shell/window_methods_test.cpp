// What other code asks of the performance, chart choice and results windows,
// and the report that reads them through it.
#include "charts/chart_choice_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "shell/qt_report.h"

#include "small_windows_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pellucor::test {

namespace {
using window_methods = small_windows_fixture;

// Thirteen distinct values, so any box filled or read out of place shows up as a wrong number.
const perf_boxes numbered{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
} // namespace

TEST_F(window_methods, performance_boxes_and_their_captions_in_report_order)
{
    // Inch units, so the report captions are the inch forms listed below.
    ctx.app_state.length_units = 2;
    perf_window& perf = frame->Perffrm();
    perf.set_boxes(numbered);
    // Each box holds its own text.
    const QLineEdit* in_order[] = {perf.fluid_density, perf.kin_visc,    perf.vap_press,      perf.bulk_mod_text,
                                   perf.young_inner,   perf.young_outer, perf.poissons_inner, perf.poissons_outer,
                                   perf.friction,      perf.speed_lo,    perf.speed_hi,       perf.pressure_lo,
                                   perf.pressure_hi};
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(in_order[k]->text().toStdString(), std::to_string(k + 1));
    // boxes() reads back the same values that set_boxes wrote, field by field.
    EXPECT_EQ(perf.boxes().pressure_hi, "13");

    frame->perf_res().max_speed->setText("2345 RPM");
    frame->perf_res().Label5->setText("This speed is limited by: Rotor Tip Velocity");
    const report_inputs in = gather_report_inputs(*frame);
    // Paired inputs share one caption: the two Young's moduli, the two Poisson ratios, and the low
    // and high speeds and pressures.
    const char* const captions[13] = {
        "Fluid Density (lbs/ft^3)", "Kinematic Viscosity (cSt)", "Vapour Pressure (''Hg)", "Bulk Modulus (Ksi)",
        "Youngs Modulus (Ksi)",     "Youngs Modulus (Ksi)",      "Poissons Ratio",         "Poissons Ratio",
        "Coefficient of Friction",  "Speed Range (RPM)",         "Speed Range (RPM)",      "Pressure Range (psi)",
        "Pressure Range (psi)"};
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(in.perf_values[k], std::to_string(k + 1)) << k;
        EXPECT_EQ(in.perf_labels[k], captions[k]) << k;
    }
    // Captions of no calculation of these inputs print as a window before
    // any calculation shows them.
    EXPECT_EQ(frame->perf_res().texts().max_speed, "2345 RPM");
    // The results window still shows "2345 RPM", yet the gathered report inputs take neither that
    // value nor the limit reason after the colon.
    EXPECT_EQ(in.max_speed, "");
    EXPECT_EQ(in.limit_label, "This speed is limited by:");
    EXPECT_EQ(in.ripple_label, "Flow Ripple:");
}

TEST_F(window_methods, stale_results_switch_the_consumers_off)
{
    perf_window& perf = frame->Perffrm();
    chart_choice_window& charts = frame->select_graphs();
    for (bool disabled : {false, true}) {
        // All three are switched on first, so the check below shows that disable_calculation turns
        // them off. It does this for both argument values, while calc_perf follows the argument.
        for (QWidget* w : std::initializer_list<QWidget*>{perf.GT_Sim_Button, perf.GT_combo, perf.GT_fluid})
            w->setEnabled(true);
        perf.disable_calculation(disabled);
        EXPECT_EQ(perf.calc_perf->isEnabled(), !disabled);
        EXPECT_FALSE(perf.GT_Sim_Button->isEnabled() || perf.GT_combo->isEnabled() || perf.GT_fluid->isEnabled());
    }
    for (bool enabled : {true, false}) {
        // Both output buttons follow the argument together.
        charts.enable_outputs(enabled);
        EXPECT_EQ(charts.create_charts->isEnabled(), enabled);
        EXPECT_EQ(charts.export_excel->isEnabled(), enabled);
    }
    QCheckBox* boxes[] = {charts.flow_checkbox, charts.power_checkbox, charts.stress_checkbox, charts.ripple_checkbox,
                          charts.ve_checkbox,   charts.effic_checkbox, charts.ovr_effic_checkbox};
    for (QCheckBox* b : boxes)
        b->setChecked(true);
    // clear_choices unchecks all seven chart boxes, whatever their state before.
    charts.clear_choices();
    for (QCheckBox* b : boxes)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

} // namespace pellucor::test
