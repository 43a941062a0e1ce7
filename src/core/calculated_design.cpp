#include "core/calculated_design.h"

namespace pellucor {

const calculated_design_record* calculated_design(const context& ctx) { return ctx.calculated.get(); }

void take_calculated_design(context& ctx)
{
    auto taken = std::make_shared<calculated_design_record>();
    taken->design = ctx.rotor_design;
    taken->profiles = ctx.rotor_profiles;
    taken->results = ctx.design_results;
    taken->serial = ++ctx.calculations_completed;
    ctx.calculated = std::move(taken);
}

void end_calculated_design(context& ctx) { ctx.calculated.reset(); }

} // namespace pellucor
