#include "charts/chart_window.h"

#include "platform/qt_twips.h"
#include "shell/main_frame_window.h"

#include <QCloseEvent>

namespace pellucor {

const char* chart_window::object_name(chart_kind kind)
{
    static const char* names[chart_kinds] = {"FLOW_graphview2", "LOAD_graphview2",
        "HERTZ_graphview2", "PRESS_RIP_graphview2", "VE_graphview2", "EFFIC_graphview2",
        "OVREFF_graphview2"};
    return names[static_cast<int>(kind)];
}

chart_window::chart_window(main_frame& frame, chart_kind kind)
    : QWidget(nullptr), frame_(frame), kind_(kind)
{
    setObjectName(object_name(kind));
    setAttribute(Qt::WA_DeleteOnClose);
}

chart_window::~chart_window() { open_flag() = false; }

bool& chart_open_flag(chart_state_record& s, chart_kind kind)
{
    switch (kind) {
    case chart_kind::flow: return s.flow_chart_open;
    case chart_kind::power: return s.power_chart_open;
    case chart_kind::stress: return s.stress_chart_open;
    case chart_kind::ripple: return s.ripple_chart_open;
    case chart_kind::ve: return s.ve_chart_open;
    case chart_kind::mech_effic: return s.mech_effic_chart_open;
    case chart_kind::overall_effic: return s.overall_effic_chart_open;
    }
    return s.flow_chart_open;
}

bool& chart_window::open_flag() { return chart_open_flag(frame_.ctx().chart_state, kind_); }

void chart_window::closeEvent(QCloseEvent* event)
{
    // Closed now, though destroyed a moment later.
    open_flag() = false;
    event->accept();
}

void chart_window::on_load()
{
    // Each layout value on its own: a 0 takes this window's default.
    const chart_box& b = frame_.ctx().app_state.chart_layout.charts[static_cast<int>(kind_)];
    int top = b.top != 0 ? b.top : default_top_left(kind_);
    int left = b.left != 0 ? b.left : default_top_left(kind_);
    int height = b.height != 0 ? b.height : default_height;
    int width = b.width != 0 ? b.width : default_width;
    move(twips_to_px(left), twips_to_px(top));
    resize(twips_to_px(width), twips_to_px(height));
    open_flag() = true;
}

} // namespace pellucor
