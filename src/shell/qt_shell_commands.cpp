#include "shell/qt_shell_commands.h"

#include "cnc/cnc_dialog.h"
#include "platform/qt_help_key.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"
#include "shell/small_window_texts.h"

namespace pellucor {

void open_help_file(main_frame& frame)
{
    const std::string path = program_file(frame.ctx().program_folder, help_file_name);
    // Without the file or a program for it the user is told, not left waiting.
    if (!frame.desk().open_document(path))
        frame.message(pick(texts::help_not_opened, frame.ctx().app_state.ui_language) + cr + path);
}

void install_help_key(QWidget* window, main_frame& frame)
{
    pellucor::install_help_key(window, [&frame] { open_help_file(frame); });
}

void show_cnc_dialog(main_frame& frame)
{
    frame.Form3().exec();
    // Its own buttons destroy it; any other way out leaves it to us.
    frame.Form3.unload();
}

} // namespace pellucor
