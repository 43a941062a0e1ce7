#include "performance/perf_grid.h"

#include "core/calculated_design.h"

namespace pellucor {

const calculated_design_record* grid_design(const context& ctx)
{
    const calculated_design_record* calculated = calculated_design(ctx);
    if (!calculated || ctx.perf_results.design_serial != calculated->serial)
        return nullptr;
    return calculated;
}

} // namespace pellucor
