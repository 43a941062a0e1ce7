#include "charts/chart_choice_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

chart_choice_window::chart_choice_window(main_frame& frame) : frame_(frame)
{
    setObjectName("select_graphs");
    setWindowTitle(QString::fromUtf8("Charts"));
}

void chart_choice_window::on_load() {}

} // namespace pellucor
