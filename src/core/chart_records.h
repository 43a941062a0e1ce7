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
