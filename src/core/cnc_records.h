#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

// What the CNC dialog leaves for the CNC writers; kept for the run, not saved.
struct cnc_settings_record {
    // Decimals of every CNC co-ordinate, 2 to 6; 0 until first set.
    std::int16_t machine_res_decimals = 0;
    // Cutter diameters in the user's length unit, as typed.
    double tool_diameter = 0;
    double groove_tool_diameter = 0;
};

} // namespace pellucor
