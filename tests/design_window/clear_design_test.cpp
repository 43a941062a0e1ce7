/*
 * Tests the Clear Design button. The fixture helper first fills every box, port option and menu
 * flag with values that differ from the defaults. Pressing the button must then restore the design
 * defaults, empty the port and operating-range boxes, and ask one yes/no question about the fluid
 * and material values. A queued "no" empties those values too and a "yes" keeps them. A pending
 * New from the start-up choice empties them without asking and is used up after one clear. A last
 * test checks that clearing from inches brings the other windows' captions back to millimetres and
 * bar.
 */
#include "design_window_fixture.h"

#include "performance/perf_window.h"
#include "ports/port_window.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>

namespace pellucor::test {

namespace {
// The English question; the first test expects it to be the only recorded message, so any other
// message raised while clearing fails that test.
const char* keep = "Keep existing Fluid Property and Gerotor Material Property values?";
} // namespace

class clear_design_test : public design_window_test {
protected:
    // The nine performance-window boxes governed by the keep question; both answers are checked
    // against this group as a whole.
    std::vector<QLineEdit*> fluid_boxes()
    {
        perf_window& p = frame->Perffrm();
        return {p.fluid_density, p.kin_visc, p.vap_press, p.bulk_mod_text, p.young_inner, p.young_outer,
                p.poissons_inner, p.poissons_outer, p.friction};
    }
    // Puts a non-default value everywhere so each reset can be seen: design boxes get "9,5", port
    // boxes "45" and performance boxes "850". Three port options and the inch option are checked,
    // the result boxes get text and both export menus are enabled.
    void fill_everything()
    {
        for (QLineEdit* b : w->findChildren<QLineEdit*>())
            b->setText("9,5");
        for (QLineEdit* b : frame->portdes().findChildren<QLineEdit*>())
            b->setText("45");
        for (QLineEdit* b : frame->Perffrm().findChildren<QLineEdit*>())
            b->setText("850");
        port_window& ports = frame->portdes();
        ports.inlet_double_sided->setChecked(true);
        ports.shadow_ports->setChecked(true);
        ports.metering_groove->setChecked(true);
        w->dimens2->setChecked(true);
        w->capacity->setText("12.5");
        w->area_ratio->setText("23.7 %");
        main_frame::set_menu_enabled(frame->mnudxf, true);
        main_frame::set_menu_enabled(frame->mnustep, true);
        // -1 differs from the 0 the clear is expected to leave, so the final check proves the
        // clear wrote it.
        ctx.app_state.project_saved = -1;
    }
};

TEST_F(clear_design_test, resets_every_box_and_asks_about_the_fluid_values)
{
    fill_everything();
    // Enabled beforehand so that its later disabling can only come from the port options being
    // unchecked.
    frame->Perffrm().calc_perf->setEnabled(true);
    // The single queued answer to the keep question; with "no" the fluid boxes are expected empty.
    dlg.answers.push_back(msg_answer::no);
    press(w->cleardesign);

    // After clearing, fillet and outer_root are empty, while thickness, maximum diameter, lobes
    // and coarseness get non-zero defaults. At load the fillet shows "0" instead.
    const std::pair<QLineEdit*, const char*> design[] = {
        {w->volumereqd, "0"}, {w->shaftdiameter, "0"}, {w->thick, "1"}, {w->maxdiameter, "1"},
        {w->numlobes, "3"}, {w->clearn, "0"}, {w->minmaterial, "0"}, {w->ecc, "0"}, {w->radinnroot, "0"},
        {w->radouter, "0"}, {w->fillet, ""}, {w->axial_clear, "0"}, {w->radial_clear, "0"},
        {w->outer_root, ""}, {w->coarseness, "1"}};
    for (const auto& [b, t] : design)
        EXPECT_EQ(b->text(), t) << b->objectName().toStdString();
    EXPECT_TRUE(w->dimens1->isChecked());
    // Length unit 1 goes with the dimens1 option, which the last test shows means millimetre
    // captions.
    EXPECT_EQ(ctx.app_state.length_units, 1);

    port_window& ports = frame->portdes();
    for (QLineEdit* b : ports.findChildren<QLineEdit*>())
        EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    for (QCheckBox* c : ports.findChildren<QCheckBox*>())
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    // Unchecking the groove disabled its inputs; unchecking any option
    // disabled Calculate Performance.
    EXPECT_FALSE(ports.groove_width->isEnabled());
    EXPECT_FALSE(frame->Perffrm().calc_perf->isEnabled());

    perf_window& perf = frame->Perffrm();
    // The operating-range boxes are emptied whatever the keep answer is.
    for (QLineEdit* b : {perf.speed_hi, perf.speed_lo, perf.pressure_hi, perf.pressure_lo})
        EXPECT_EQ(b->text(), "");
    for (QLineEdit* b : fluid_boxes())
        EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    // Exactly one message was shown, and it offered Yes and No buttons.
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{keep});
    EXPECT_EQ(dlg.messages.at(0).buttons, msg_buttons::yes_no);

    EXPECT_FALSE(main_frame::menu_enabled(frame->mnudxf));
    EXPECT_FALSE(main_frame::menu_enabled(frame->mnustep));
    // The capacity resets to "0.0", a different form from the "0" shown at load.
    EXPECT_EQ(w->capacity->text(), "0.0");
    EXPECT_EQ(frame->windowTitle(), "Pellucor V2021");
    EXPECT_EQ(ctx.app_state.project_saved, 0);
    // Results and calculated state stay.
    EXPECT_EQ(w->area_ratio->text(), "23.7 %");
}

TEST_F(clear_design_test, yes_keeps_the_fluid_values_and_new_does_not_ask)
{
    fill_everything();
    // Language 2 makes the question come from the German table; the expected text includes its
    // trailing space.
    ctx.app_state.ui_language = 2;
    dlg.answers.push_back(msg_answer::yes);
    press(w->cleardesign);
    EXPECT_EQ(dlg.last_message(), "Behalten Sie, Flüssiges Eigentum zu existieren, und Gerotor Material Eigentum Werte? ");
    for (QLineEdit* b : fluid_boxes())
        EXPECT_EQ(b->text(), "850");
    // Speed boxes are still emptied when the fluid values are kept.
    EXPECT_EQ(frame->Perffrm().speed_lo->text(), "");

    // The New of the start-up choice empties them without asking, once.
    dlg.messages.clear();
    // Sets the flag the start-up New leaves behind; with it set, the clear empties the fluid boxes
    // and asks nothing.
    frame->ctx().app_state.newproj = true;
    w->cleardesign_Click();
    EXPECT_TRUE(dlg.texts().empty());
    for (QLineEdit* b : fluid_boxes())
        EXPECT_EQ(b->text(), "");
    // The clear resets the flag, so the next call asks the question again.
    EXPECT_FALSE(frame->ctx().app_state.newproj);
    w->cleardesign_Click();
    EXPECT_EQ(dlg.texts().size(), 1u);
}

TEST_F(clear_design_test, inches_go_back_to_millimetre_captions)
{
    // The psi and inch captions prove the unit switch reached both other windows before the clear.
    press(w->dimens2);
    EXPECT_EQ(frame->Perffrm().Label7->text(), "Pressure Range (psi)");
    EXPECT_EQ(frame->portdes().Label11->text(), "Width (inches)");
    // Called directly with no answer queued; the units and captions must still return to
    // millimetres.
    w->cleardesign_Click();
    EXPECT_TRUE(w->dimens1->isChecked());
    EXPECT_EQ(ctx.app_state.length_units, 1);
    EXPECT_EQ(frame->Perffrm().Label7->text(), "Pressure Range (bar)");
    EXPECT_EQ(frame->portdes().Label11->text(), "Width (mm)");
}

} // namespace pellucor::test
