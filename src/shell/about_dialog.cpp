#include "shell/about_dialog.h"

#include "shell/main_frame_window.h"

namespace pellucor {

about_dialog::about_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("Aboutform");
    setWindowTitle(QString::fromUtf8("About Pellucor V2021"));
}

void about_dialog::on_load() {}

} // namespace pellucor
