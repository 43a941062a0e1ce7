#include "performance/results_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

results_window::results_window(main_frame& frame) : frame_(frame)
{
    setObjectName("perf_res");
    setWindowTitle(QString::fromUtf8("Performance Results"));
}

void results_window::on_load() {}

} // namespace pellucor
