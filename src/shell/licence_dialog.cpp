#include "shell/licence_dialog.h"

#include "shell/main_frame_window.h"

namespace pellucor {

licence_dialog::licence_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("Form6");
    setWindowTitle(QString::fromUtf8(""));
}

void licence_dialog::on_load() {}

} // namespace pellucor
