#include "shell/project_name_dialog.h"

#include "shell/main_frame_window.h"

namespace pellucor {

project_name_dialog::project_name_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("newprojectname");
    setWindowTitle(QString::fromUtf8(""));
}

void project_name_dialog::on_load() {}

} // namespace pellucor
