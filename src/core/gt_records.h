#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct gt_model_record {
    // The GT-SUITE export's working folder, without a trailing separator;
    // empty until an export prepares it.
    std::string gt_temp_folder;
    // The fluid last chosen in the fluid box (empty until one is chosen).
    std::string gt_fluid_name;
    // The object library of the version last chosen.
    std::string gt_library_path;
    // The slide shown by the information window, 1 to 5; 0 once it closed.
    std::int16_t gt_slide = 0;
};

} // namespace pellucor
