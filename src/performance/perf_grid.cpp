#include "performance/perf_grid.h"

#include "core/calculated_design.h"
#include "core/output_texts.h"

namespace pellucor {

const calculated_design_record* grid_design(const context& ctx)
{
    const calculated_design_record* calculated = calculated_design(ctx);
    if (!calculated || ctx.perf_results.design_serial != calculated->serial)
        return nullptr;
    return calculated;
}

const text_pair* grid_refusal(const context& ctx)
{
    if (!calculated_design(ctx))
        return &profiles_refusal(ctx);
    if (!grid_design(ctx))
        return &output_texts::performance_not_calculated;
    return nullptr;
}

} // namespace pellucor
