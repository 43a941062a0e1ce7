#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct chart_state_record {
};

} // namespace pellucor
