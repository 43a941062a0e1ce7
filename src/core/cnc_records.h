#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct cnc_settings_record {
};

} // namespace pellucor
