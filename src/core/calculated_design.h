#pragma once
// The one guard of every output: the design of the last Calculate Profiles
// that ran to its end, or none.
#include "core/context.h"

namespace pellucor {

// nullptr while there is no completed calculation.
const calculated_design_record* calculated_design(const context& ctx);

// Calculate Profiles at its end: the live records become the design the
// outputs are made from.
void take_calculated_design(context& ctx);

// Open, New, Clear Design, the design assist and a calculation that
// stopped: no output is made until the next completed calculation.
void end_calculated_design(context& ctx);

} // namespace pellucor
