#include "design/design_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

design_window::design_window(main_frame& frame) : frame_(frame)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Design"));
}

void design_window::on_load() {}

} // namespace pellucor
