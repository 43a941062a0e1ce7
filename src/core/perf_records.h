#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

struct perf_inputs_record {
};

struct perf_results_record {
};

} // namespace pellucor
