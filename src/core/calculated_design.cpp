#include "core/calculated_design.h"

namespace pellucor {

const calculated_design_record* calculated_design(const context& ctx) { return ctx.calculated.get(); }

void take_calculated_design(context& ctx, const design_boxes& run_boxes,
                            std::shared_ptr<const calculated_design_record> previous)
{
    // The required capacity is asked of the assist, never of the rotor set.
    design_boxes boxes = run_boxes;
    boxes.volumereqd.clear();
    if (previous && previous->boxes == boxes && previous->design == ctx.rotor_design &&
        previous->results == ctx.design_results && previous->profiles == ctx.rotor_profiles) {
        ctx.calculated = std::move(previous);
        return;
    }
    // The tables are large: where nothing beside the window holds the
    // previous design any more, its storage takes the new one.
    std::shared_ptr<calculated_design_record> taken;
    if (previous && previous.use_count() == 1)
        taken = std::const_pointer_cast<calculated_design_record>(std::move(previous));
    else
        taken = std::make_shared<calculated_design_record>();
    taken->design = ctx.rotor_design;
    taken->profiles = ctx.rotor_profiles;
    taken->results = ctx.design_results;
    taken->boxes = std::move(boxes);
    taken->serial = ++ctx.calculations_completed;
    ctx.calculated = std::move(taken);
}

void end_calculated_design(context& ctx) { ctx.calculated.reset(); }

std::shared_ptr<const calculated_design_record> release_calculated_design(context& ctx)
{
    return std::move(ctx.calculated);
}

std::shared_ptr<const port_design_record> designed_ports(const context& ctx)
{
    const std::shared_ptr<const designed_ports_record>& d = ctx.designed_ports;
    if (!d || !ctx.calculated || d->design_serial != ctx.calculated->serial)
        return nullptr;
    return {d, &d->ports};
}

void take_designed_ports(context& ctx)
{
    const std::uint64_t serial = ctx.calculated ? ctx.calculated->serial : 0;
    if (serial == 0) {
        end_designed_ports(ctx);
        return;
    }
    std::shared_ptr<designed_ports_record> taken;
    if (ctx.designed_ports && ctx.designed_ports.use_count() == 1)
        taken = std::const_pointer_cast<designed_ports_record>(std::move(ctx.designed_ports));
    else
        taken = std::make_shared<designed_ports_record>();
    taken->ports = ctx.port_design;
    taken->design_serial = serial;
    ctx.designed_ports = std::move(taken);
}

void end_designed_ports(context& ctx) { ctx.designed_ports.reset(); }

} // namespace pellucor
