#include "shell/splash_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

splash_window::splash_window(main_frame& frame) : frame_(frame)
{
    setObjectName("splashform");
    setWindowTitle(QString::fromUtf8(""));
}

void splash_window::on_load() {}

} // namespace pellucor
