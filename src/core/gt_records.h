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
};

} // namespace pellucor
