#include "charts/chart_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

const char* chart_window::object_name(chart_kind kind)
{
    static const char* names[CHART_KINDS] = {"FLOW_graphview2", "LOAD_graphview2",
        "HERTZ_graphview2", "PRESS_RIP_graphview2", "VE_graphview2", "EFFIC_graphview2",
        "OVREFF_graphview2"};
    return names[static_cast<int>(kind)];
}

chart_window::chart_window(main_frame& frame, chart_kind kind)
    : QWidget(nullptr), frame_(frame), kind_(kind)
{
    setObjectName(object_name(kind));
}

void chart_window::on_load() {}

} // namespace pellucor
