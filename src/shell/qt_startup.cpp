#include "shell/qt_startup.h"

#include "shell/main_frame_window.h"
#include "shell/qt_captions.h"
#include "shell/qt_project_commands.h"
#include "shell/start_choice_dialog.h"

namespace pellucor {

void read_start_settings(main_frame& frame) { read_design_settings(frame); }

void run_start_choice(main_frame& frame)
{
    app_state_record& app = frame.ctx().app_state;
    frame.Form2().exec();
    // Its buttons unload it; any other way out leaves neither flag set.
    frame.Form2.unload();
    if (app.newproj)
        mnufilenew_Click(frame);
    else if (app.openproj)
        mnufileopen_Click(frame);
    if (app.ui_language == 1)
        apply_english_texts(frame);
    else if (app.ui_language == 2)
        apply_german_texts(frame);
}

} // namespace pellucor
