/*
 * Tests the Design Assist mode. Each press of the check box toggles it, swapping which of the
 * designer and Calc buttons is enabled and recolouring the lower group's background and lines.
 * Pressing designer first checks the requirement boxes, then searches for a geometry and writes
 * the eccentricity, radii and capacity back into the boxes. The tests cover missing-input messages
 * shown before the wait cursor, and the fit message when the maximum diameter is too small or the
 * input is degenerate. They also cover inch input and capacity units, and how a proposal clears
 * the port design until Calc is pressed. A plain test calls the curvature and length-text helpers
 * directly with its own context.
 */
#include "design_window_fixture.h"

#include "core/checked.h"
#include "core/number_text.h"
#include "design/design_assist.h"
#include "design/rotor_geometry.h"
#include "performance/perf_window.h"
#include "platform/qt_picture_box.h"
#include "ports/port_window.h"
#include "view/view_window.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>

namespace pellucor::test {

class design_assist_test : public design_window_test {
protected:
    // Fills every box the assist reads. Volume, lobes and maximum diameter vary per test; the rest
    // are fixed millimetre values (shaft 10, clearance 0.1, thickness 10, material 3, axial 0.05,
    // radial 0.1).
    void type_requirement(const char* volume, const char* lobes = "5", const char* maxdiameter = "100")
    {
        type(w->volumereqd, volume);
        type(w->numlobes, lobes);
        type(w->shaftdiameter, "10");
        type(w->clearn, "0.1");
        type(w->thick, "10");
        type(w->minmaterial, "3");
        type(w->maxdiameter, maxdiameter);
        type(w->axial_clear, "0.05");
        type(w->radial_clear, "0.1");
    }
    // Each press toggles the mode, so callers check the caption before pressing when they need the
    // mode on.
    void assist_mode() { press(w->Des_assist_check); }
};

namespace {
// Shown when the search cannot fit a rotor inside the maximum diameter; several tests expect it as
// the only message.
const char* no_fit = "The rotor design to achieve this Volumetric Capacity will not fit in the maximum diameter "
                     "specified. Try altering the number of lobes (up or down) or increasing the Max Outer Rotor "
                     "Diameter.";

// These read the palette roles the assist recolours: Window for backgrounds and WindowText for
// frame lines.
QColor back_of(QWidget* w) { return w->palette().color(QPalette::Window); }
QColor line_of(QFrame* f) { return f->palette().color(QPalette::WindowText); }
} // namespace

TEST_F(design_assist_test, the_check_box_switches_the_mode)
{
    // Turning the assist off is expected to restore the background to the application's button
    // face colour.
    const QColor face = QApplication::palette().color(QPalette::Button);
    assist_mode();
    EXPECT_EQ(w->Des_assist_check->text(), "Assist ON");
    EXPECT_TRUE(w->designer->isEnabled());
    EXPECT_FALSE(w->Calc->isEnabled());
    EXPECT_EQ(back_of(w->Des_assist_bkgnd), QColor(0, 255, 0));
    EXPECT_EQ(back_of(w->Des_assist_check), QColor(0, 255, 0));
    for (QFrame* l : {w->Line1, w->Line3, w->Line4, w->Line5})
        EXPECT_EQ(line_of(l), QColor(0, 255, 0));
    assist_mode();
    EXPECT_EQ(w->Des_assist_check->text(), "Assist OFF");
    EXPECT_FALSE(w->designer->isEnabled());
    EXPECT_TRUE(w->Calc->isEnabled());
    EXPECT_EQ(back_of(w->Des_assist_bkgnd), face);
    for (QFrame* l : {w->Line1, w->Line3, w->Line4, w->Line5})
        EXPECT_EQ(line_of(l), QColor(Qt::black));
    // Unchecking by code (as New does) runs the same handling.
    assist_mode();
    // Setting the check from code must update the caption just as a press does.
    w->Des_assist_check->setChecked(false);
    EXPECT_EQ(w->Des_assist_check->text(), "Assist OFF");
}

TEST_F(design_assist_test, checks_stop_before_the_pointer_changes)
{
    // An empty volume is expected to give the first validation message before anything is
    // computed.
    type_requirement("");
    type(w->ecc, "4");
    assist_mode();
    press(w->designer);
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{"Enter a value for the required Volumetric Capacity of the Gerotors"});
    // The first cursor recorded with the message is the arrow, so validation ran before the wait
    // cursor was set.
    EXPECT_EQ(dlg.cursors.at(0), Qt::ArrowCursor);
    // The empty volume box is reset to "0" and the eccentricity keeps the typed 4, showing no
    // geometry was written.
    EXPECT_EQ(w->volumereqd->text(), "0");
    EXPECT_EQ(w->ecc->text(), "4");
    // In German, with a volume given and a zero radial clearance, the radial clearance message is
    // the one expected.
    ctx.app_state.ui_language = 2;
    type_requirement("5");
    type(w->radial_clear, "0");
    dlg.messages.clear();
    press(w->designer);
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{"Geben Sie die radial Lichtweite des Rotorssatzes ein"});
}

TEST_F(design_assist_test, first_radius_tried_is_half_the_shaft_plus_the_material)
{
    // A maximum diameter too small: the boxes show the capacity search.
    struct row {
        const char* lobes;
        const char* ecc;
        const char* root;
    };
    // Expected eccentricity and outer root per lobe count when the search gives up. The first
    // inner radius is 8 in both rows: 10/2 shaft plus 3 material.
    const row rows[] = {{"5", "2.6567", "15.9701"}, {"3", "7.99", "31.97"}};
    for (const row& r : rows) {
        // A tiny volume inside a 20 mm maximum diameter makes the search end on the fit message.
        type_requirement("0.0001", r.lobes, "20");
        type(w->radouter, "7");
        // Port and profile state are set beforehand so the test can show that a failed search
        // leaves them untouched.
        frame->portdes().inlet_start_inner->setText("40");
        frame->portdes().design_ports->setEnabled(true);
        ctx.design_results.profiles_ready = -1;
        // The loop runs twice, and the mode stays on after the first pass.
        if (w->Des_assist_check->text() == "Assist OFF")
            assist_mode();
        dlg.messages.clear();
        dlg.cursors.clear();
        press(w->designer);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{no_fit});
        // The message is shown under the wait cursor, and the arrow is back afterwards.
        EXPECT_EQ(dlg.cursors.at(0), Qt::WaitCursor);
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(w->radinnroot->text(), "8") << r.lobes;
        EXPECT_EQ(w->ecc->text(), r.ecc) << r.lobes;
        EXPECT_EQ(w->outer_root->text(), r.root) << r.lobes;
        EXPECT_EQ(w->radouter->text(), "7");
        EXPECT_EQ(ctx.rotor_design.outer_lobe_radius, 1);
        EXPECT_EQ(frame->portdes().inlet_start_inner->text(), "40");
        EXPECT_TRUE(frame->portdes().design_ports->isEnabled());
        EXPECT_EQ(ctx.design_results.profiles_ready, -1);
    }
}

TEST_F(design_assist_test, inches_and_capacity_units)
{
    // With the inch option, the shaft of 0.5 and the material of 0.1 are inches, and the maximum
    // diameter is 1 inch.
    type_requirement("0.0001", "5", "1");
    type(w->shaftdiameter, "0.5");
    type(w->minmaterial, "0.1");
    press(w->dimens2);
    assist_mode();
    press(w->designer);
    // 8.89 mm and 8.89/3 - 0.01 rounded to 2.9533 mm, in inches.
    EXPECT_EQ(w->radinnroot->text(), "0.35");
    EXPECT_EQ(w->ecc->text(), "0.1163");
    // The shaft is stored in millimetres: 0.5 × 25.4 = 12.7. Half of that plus 0.1 × 25.4 = 2.54
    // gives the 8.89 mm first radius, shown as 0.35 in.
    EXPECT_DOUBLE_EQ(ctx.rotor_design.shaft_diameter, 12.7);

    press(w->dimens1);
    type_requirement("0.0001", "5", "20");
    press(w->designer);
    // The capacity at unit index 0 (litres per minute per 1000 rpm) is the reference for the other
    // units.
    const std::string litres = w->capacity->text().toStdString();
    // Index 1 is US gallons: the expected text divides the litres by 3.785 and formats through
    // fixed4 and capacity_text.
    w->unittype->setCurrentIndex(1);
    type_requirement("0.0001", "5", "20");
    press(w->designer);
    EXPECT_EQ(w->capacity->text().toStdString(),
              capacity_text(fixed4::from_double(text_to_number(litres) / 3.785)));
    // 1 L/min at 1000 rpm is 1000 cm3 per 1000 revolutions, so the number is unchanged.
    w->unittype->setCurrentIndex(3); // cm3 per revolution: the capacity itself
    type_requirement("0.0001", "5", "20");
    press(w->designer);
    EXPECT_EQ(w->capacity->text().toStdString(), litres);
}

TEST_F(design_assist_test, a_proposal_clears_the_ports_and_calculates)
{
    // A volume of 20 fits inside the default 100 mm diameter, so no message is expected.
    type_requirement("20");
    port_window& ports = frame->portdes();
    ports.inlet_start_inner->setText("40");
    ports.metering_groove->setChecked(true);
    ports.design_ports->setEnabled(true);
    ctx.design_results.profiles_ready = -1;
    assist_mode();
    press(w->designer);
    EXPECT_TRUE(dlg.texts().empty());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    // The proposal reaches at least the required capacity.
    EXPECT_GE(text_to_number(w->capacity->text().toStdString()), 20);
    // A proposal makes the port design stale: the inlet box is emptied, the groove unchecked,
    // profiles_ready set to 0 and port design disabled.
    EXPECT_EQ(ports.inlet_start_inner->text(), "");
    EXPECT_FALSE(ports.metering_groove->isChecked());
    EXPECT_EQ(ctx.design_results.profiles_ready, 0);
    EXPECT_FALSE(ports.design_ports->isEnabled());
    // The assist leaves the trochoid at uniform angles, arm e - c/2.
    EXPECT_DOUBLE_EQ(ctx.rotor_profiles.trochoid_theta[1800], 3.1415927 * 1800 / 1800);

    // Turning the assist off does not re-enable port design; only the following Calc does.
    assist_mode();
    EXPECT_FALSE(ports.design_ports->isEnabled());
    const QString proposed = w->capacity->text();
    // Calc with the proposed geometry shows no message, keeps the same capacity, draws 3601 view
    // points and re-enables port design.
    press(w->Calc);
    EXPECT_TRUE(dlg.texts().empty());
    EXPECT_EQ(w->capacity->text(), proposed);
    EXPECT_EQ(frame->viewwinfrm().Line1->count(), 3601);
    EXPECT_TRUE(ports.design_ports->isEnabled());
}

TEST_F(design_assist_test, degenerate_requirements_end_with_the_fit_message)
{
    struct row {
        const char* volume;
        const char* lobes;
        const char* shaft;
        const char* material;
        const char* clearance;
    };
    // Far beyond any rotor; an eccentricity that stays below zero.
    const row rows[] = {{"1e12", "5", "10", "3", "0.1"}, {"0.0001", "30", "0.1", "0.1", "1"}};
    // Turned on once before the loop, because a second press would switch it off.
    assist_mode();
    for (const row& r : rows) {
        type_requirement(r.volume, r.lobes, "1000");
        type(w->shaftdiameter, r.shaft);
        type(w->minmaterial, r.material);
        type(w->clearn, r.clearance);
        dlg.messages.clear();
        press(w->designer);
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{no_fit}) << r.volume;
        // The arrow cursor is restored after a failure too.
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(design_assist, curvature_of_the_uniform_trochoid)
{
    // For a trochoid with parallel normals the radius cannot be found.
    context ctx;
    // Every point lies on the line y = 2x, so all normals are parallel and the radius helper
    // throws calc_error.
    for (int i = 0; i < 3600; ++i) {
        ctx.rotor_profiles.trochoid_x[i] = i;
        ctx.rotor_profiles.trochoid_y[i] = 2 * i;
    }
    EXPECT_THROW(assist_curvature_radius(ctx, 5), calc_error);
    // 25.4 mm with inches requested gives "1"; with millimetres the value is shown as it is,
    // "8.25".
    EXPECT_EQ(assist_length_text(25.4, true), "1");
    EXPECT_EQ(assist_length_text(8.25, false), "8.25");
}

} // namespace pellucor::test
