#include "shell/qt_shell_commands.h"

#include "cnc/cnc_dialog.h"
#include "platform/qt_help_key.h"
#include "shell/app_info.h"
#include "shell/main_frame_window.h"

namespace pellucor {

void open_help_file(main_frame& frame)
{
    // The result is of no interest: without the file or a viewer nothing shows.
    (void)frame.desk().open_document(program_file(frame.ctx().program_folder, help_file_name));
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
