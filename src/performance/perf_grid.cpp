#include "performance/perf_grid.h"

#include "core/box_numbers.h"
#include "core/calculated_design.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "performance/calculate_performance.h"

namespace pellucor {

const calculated_design_record* grid_design(const context& ctx)
{
    const calculated_design_record* calculated = calculated_design(ctx);
    if (!calculated || ctx.perf_results.design_serial != calculated->serial)
        return nullptr;
    return calculated;
}

bool grid_of_designed_ports(const context& ctx)
{
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    // Ports designed again to the same outline leave the grid theirs.
    const std::shared_ptr<const port_design_record>& grid_ports = ctx.perf_results.ports;
    return grid_design(ctx) && ports && grid_ports && (grid_ports == ports || *grid_ports == *ports);
}

const text_pair* grid_refusal(const context& ctx, const port_options& ticked)
{
    if (!calculated_design(ctx))
        return &profiles_refusal(ctx);
    // Without ports Calculate Performance is greyed until Design Ports.
    if (!designed_ports(ctx))
        return &ports_refusal(ctx);
    if (grid_of_designed_ports(ctx) && ctx.perf_results.options == ticked)
        return nullptr;
    // Calculate Performance cannot be pressed until the ports are designed
    // again: name the button that can, and setting the options back only
    // where that alone gives the grid back.
    if (ctx.app_state.port_options_changed)
        return grid_of_designed_ports(ctx) ? &output_texts::port_options_changed
                                           : &output_texts::performance_not_calculated_for_ports;
    return &performance_refusal(ctx);
}

namespace {
std::optional<double> read_box(const std::string& text) { return box_to_number(text); }
} // namespace

bool grid_boxes_typed(const perf_results_record& grid, const perf_boxes& typed)
{
    return boxes_read_alike(std::span<const perf_box>(all_perf_boxes), grid.boxes, typed,
                            [](perf_box, const std::string& text) { return read_box(text); });
}

bool grid_outlet_angles_typed(const perf_results_record& grid, const std::string& outlet_start_inner,
                              const std::string& outlet_end_inner)
{
    return same_box_number(read_box(grid.outlet_start_inner), read_box(outlet_start_inner), grid.outlet_start_inner,
                           outlet_start_inner) &&
           same_box_number(read_box(grid.outlet_end_inner), read_box(outlet_end_inner), grid.outlet_end_inner,
                           outlet_end_inner);
}

} // namespace pellucor
