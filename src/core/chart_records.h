#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct chart_state_record {
    // Set by a chart window's load, cleared by its unload.
    bool flow_chart_open = false;
    bool power_chart_open = false;
    bool stress_chart_open = false;
    bool ripple_chart_open = false;
    bool ve_chart_open = false;
    bool mech_effic_chart_open = false;
    bool overall_effic_chart_open = false;
    // One drag of a chart window and one of a chart's legend at a time,
    // shared by all chart windows: the pointer where the drag started, in
    // twips of the window or of the legend frame.
    bool chart_drag_active = false;
    float chart_drag_x = 0, chart_drag_y = 0;
    bool legend_drag_active = false;
    float legend_drag_x = 0, legend_drag_y = 0;
};

// Height, width, top and left of one chart window from the layout file
// (twips; 0 takes the window's default).
struct chart_box {
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t top = 0;
    std::int16_t left = 0;
};

// The seven chart boxes in the order flow, power, stress, ripple,
// volumetric, mechanical and overall efficiency.
struct chart_layout_record {
    std::array<chart_box, 7> charts{};
};

} // namespace pellucor
