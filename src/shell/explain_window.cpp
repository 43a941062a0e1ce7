#include "shell/explain_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

explain_window::explain_window(main_frame& frame) : frame_(frame)
{
    setObjectName("explain");
    setWindowTitle(QString::fromUtf8(""));
}

void explain_window::on_load() {}

} // namespace pellucor
