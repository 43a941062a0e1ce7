/*
 * Takes what a solid-model build needs from the context, and refuses a build whose inputs are
 * missing or no longer match. take_build_source runs when the run is made and records either each
 * shared record or the refusal text in the user's language. design_to_build and ports_to_build
 * later show that text and hand back nullptr when the record is missing. check_typed_lobes and
 * rereads_stand stop a run on numbers the calculation would refuse.
 */
#include "cad/cad_guard.h"

#include <utility>

#include "core/calculated_design.h"
#include "core/checked.h"
#include "design/calculate_profiles.h"
#include "core/output_texts.h"
#include "design/rotor_geometry.h"

namespace pellucor {

build_source take_build_source(const context& ctx, const port_options& options)
{
    build_source s;
    const int lang = ctx.app_state.ui_language;
    if (calculated_design(ctx))
        s.calculated = ctx.calculated;
    else
        s.no_design = pick(profiles_refusal(ctx), lang);
    std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    if (!ports)
        s.no_ports = pick(ports_refusal(ctx), lang);
    else if (options.metering_groove && !ports->groove_designed)
        s.no_ports = pick(groove_output_refusal(ctx), lang);
    else
        s.ports = std::move(ports);
    return s;
}

void give_back_cad_state(context& ctx, build_context& run) { ctx.cad_state = std::move(run.cad_state); }

std::shared_ptr<const calculated_design_record> design_to_build(const build_source& source, dialogs& dlg)
{
    if (!source.calculated)
        dlg.message(source.no_design);
    return source.calculated;
}

std::shared_ptr<const port_design_record> ports_to_build(const build_source& source, dialogs& dlg)
{
    if (!source.ports)
        dlg.message(source.no_ports);
    return source.ports;
}

void check_typed_lobes(std::int32_t num_lobes)
{
    if (num_lobes > max_num_lobes)
        raise_calc_error(calc_fault::out_of_range);
}

bool rereads_stand(const calculated_design_record& calculated, const design_boxes& boxes, bool inches,
                   const reread_list& read, dialogs& dlg, const app_state_record& app)
{
    if (const std::optional<std::string> refused = reread_refusal(app, &calculated, boxes, inches, read)) {
        dlg.message(*refused);
        return false;
    }
    return true;
}

} // namespace pellucor
