#include "cad/cad_guard.h"

#include "core/calculated_design.h"
#include "core/checked.h"
#include "design/calculate_profiles.h"
#include "core/output_texts.h"
#include "design/rotor_geometry.h"

namespace pellucor {

std::shared_ptr<const calculated_design_record> design_to_build(const context& ctx, dialogs& dlg)
{
    if (calculated_design(ctx))
        return ctx.calculated;
    dlg.message(pick(profiles_refusal(ctx), ctx.app_state.ui_language));
    return nullptr;
}

std::shared_ptr<const port_design_record> ports_to_build(const context& ctx, dialogs& dlg,
                                                         const port_options& options)
{
    std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    if (!ports) {
        dlg.message(pick(output_texts::ports_not_designed, ctx.app_state.ui_language));
        return nullptr;
    }
    if (options.metering_groove && !ports->groove_designed) {
        dlg.message(pick(groove_output_refusal(ctx), ctx.app_state.ui_language));
        return nullptr;
    }
    return ports;
}

void check_typed_lobes(std::int32_t num_lobes)
{
    if (num_lobes > max_num_lobes)
        raise_calc_error(calc_fault::out_of_range);
}

bool rereads_stand(const calculated_design_record& calculated, const design_boxes& boxes, bool inches,
                   const reread_list& read, dialogs& dlg, const context& ctx)
{
    if (const std::optional<std::string> refused = reread_refusal_text(ctx, calculated, boxes, inches, read)) {
        dlg.message(*refused);
        return false;
    }
    return true;
}

} // namespace pellucor
