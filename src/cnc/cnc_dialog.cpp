#include "cnc/cnc_dialog.h"

#include "shell/main_frame_window.h"

namespace pellucor {

cnc_dialog::cnc_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("Form3");
    setWindowTitle(QString::fromUtf8("CNC Output File Type"));
}

void cnc_dialog::on_load() {}

} // namespace pellucor
