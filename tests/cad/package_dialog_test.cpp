/*
 * Checks two dialogs of the main frame. Loading the package dialog checks the option that matches
 * the stored package code, and its OK button stores the chosen code and unloads the dialog.
 * Loading the CNC dialog shows the units and resolutions taken from the application state.
 */
#include "cad/package_dialog.h"
#include "cnc/cnc_dialog.h"
#include "core/number_text.h"
#include "platform/dialogs.h"
#include "shell/main_frame_window.h"

#include <gtest/gtest.h>

namespace pellucor::test {

TEST(package_dialog, load_shows_the_code_and_ok_stores_the_choice)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    // Each code is paired with the radio button that must come up checked; an empty code or an
    // unlisted one such as "r14" falls to Option1.
    struct { const char* code; QRadioButton* package_dialog::*checked; } cases[] = {
        {"SW", &package_dialog::Option4}, {"CAT", &package_dialog::Option5}, {"", &package_dialog::Option1},
        {"r14", &package_dialog::Option1}, {"CREO", &package_dialog::Option6},
    };
    for (const auto& c : cases) {
        ctx.app_state.cad_package = c.code;
        package_dialog& d = frame.Form4();
        EXPECT_TRUE((d.*c.checked)->isChecked()) << c.code;
        // Unloading between cases makes the next Form4() load again, so each case's load reads its
        // own code.
        frame.Form4.unload();
    }
    ctx.app_state.cad_package = "";
    frame.Form4().Option3->setChecked(true);
    // With Option3 chosen, OK stores "SE" and the dialog unloads itself.
    frame.Form4().Command1->click();
    EXPECT_EQ(ctx.app_state.cad_package, "SE");
    EXPECT_FALSE(frame.Form4.is_loaded());
}

TEST(cnc_dialog, load_sets_units_and_resolutions)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    // The comma separator shows in every resolution text, and units 2 reads as inches; no
    // resolution is picked at load.
    ctx.app_state.decimal_separator = ',';
    ctx.app_state.length_units = 2;
    cnc_dialog& d = frame.Form3();
    EXPECT_EQ(d.toolunits->text(), "Inches");
    ASSERT_EQ(d.machine_res_combo->count(), 5);
    EXPECT_EQ(d.machine_res_combo->itemText(0), "0,01");
    EXPECT_EQ(d.machine_res_combo->itemText(4), "0,000001");
    EXPECT_EQ(d.machine_res_combo->currentText(), "");
    d.cancelbutton->click();
    EXPECT_FALSE(frame.Form3.is_loaded());
}

} // namespace pellucor::test
