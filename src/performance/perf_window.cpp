#include "performance/perf_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

perf_window::perf_window(main_frame& frame) : frame_(frame)
{
    setObjectName("Perffrm");
    setWindowTitle(QString::fromUtf8("Performance"));
}

void perf_window::on_load() {}

} // namespace pellucor
