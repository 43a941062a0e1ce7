#include "shell/progress_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

progress_window::progress_window(main_frame& frame) : frame_(frame)
{
    setObjectName("progressfrm");
    setWindowTitle(QString::fromUtf8(""));
}

void progress_window::on_load() {}

} // namespace pellucor
