#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct cad_state_record {
    std::vector<double> autocad_trochoid_inch;
};

} // namespace pellucor
