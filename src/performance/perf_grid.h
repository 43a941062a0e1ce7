#pragma once
// Which design the performance grid belongs to. The results made from the
// grid (the data files, the workbook, the charts, the GT-SUITE model) are
// made only while the grid is of the calculated design. Qt-free.
#include "core/context.h"
#include "core/texts.h"

namespace pellucor {

// The calculated design the grid was computed from; nullptr when there is
// no calculated design or the grid is of another design, or of none.
const calculated_design_record* grid_design(const context& ctx);

// Why no result can be made from the grid: no calculated design (the
// profiles message) or a grid of another design, or of none (the
// performance message); nullptr when grid_design() has one.
const text_pair* grid_refusal(const context& ctx);

} // namespace pellucor
