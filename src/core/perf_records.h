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
    // Extremes over the grid of the last calculation (0 before the first).
    double drive_power_max = 0;  // W
    double hertz_stress_max = 0; // MPa
    double vol_effic_max = 0;    // fractions, 1 = 100 %
    double vol_effic_min = 0;
    double mech_effic_max = 0;
    double mech_effic_min = 0;
    double overall_effic_max = 0;
    double overall_effic_min = 0;
};

} // namespace pellucor
