#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct cnc_settings_record {
    // Decimals of every CNC coordinate, 2 to 6; 0 until first set.
    std::int16_t machine_res_decimals = 0;
};

} // namespace pellucor
