#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

// The automation objects the solid-model builders share (handles of the
// package's objects; the application itself is the main frame's) and the
// inch copies of the AutoCAD builders.
struct cad_state_record {
    int cad_document = 0;
    int cad_model_space = 0;
    std::vector<double> autocad_trochoid_inch;
    std::vector<double> cad_inner_points_inch;
};

} // namespace pellucor
