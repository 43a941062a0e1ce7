#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct port_design_record {
};

} // namespace pellucor
