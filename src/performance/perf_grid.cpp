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

const text_pair* grid_refusal(const context& ctx, const port_options& ticked)
{
    if (!calculated_design(ctx))
        return &profiles_refusal(ctx);
    if (!grid_design(ctx))
        return &output_texts::performance_not_calculated;
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    if (!ports)
        return &output_texts::ports_not_designed;
    // Ports designed again to the same outline leave the grid theirs.
    const std::shared_ptr<const port_design_record>& grid_ports = ctx.perf_results.ports;
    const bool of_ports = grid_ports && (grid_ports == ports || *grid_ports == *ports);
    if (of_ports && ctx.perf_results.options == ticked)
        return nullptr;
    // Calculate Performance cannot be pressed until the ports are designed
    // again: name the button that can.
    if (ctx.app_state.port_options_changed)
        return &output_texts::port_options_changed;
    return &output_texts::performance_not_calculated;
}

} // namespace pellucor
