#include "ports/design_ports.h"

#include "core/number_text.h"
#include "ports/port_texts.h"

namespace pellucor {

namespace {

// The message of the first groove box that reads 0, in the check's order.
std::optional<std::string> groove_refusal(const port_boxes& boxes, int lang)
{
    const std::pair<const std::string*, const text_pair*> checks[] = {
        {&boxes.groove_length, &port_texts::groove_length_missing},
        {&boxes.groove_width, &port_texts::groove_width_missing},
        {&boxes.groove_depth, &port_texts::groove_depth_missing}};
    for (const auto& [text, message] : checks)
        if (text_to_number_skipping_blanks(*text) == 0)
            return pick(*message, lang);
    return std::nullopt;
}

} // namespace

design_ports_outcome run_port_routines(context& ctx, port_boxes& boxes, port_session& session,
                                       bool metering_groove)
{
    design_ports_outcome r;
    view_state_record& view = ctx.view_state;
    r.reset_downstream = view.view_reset != -1;
    struct leave_guard {
        view_state_record& v;
        // Every way out ends a zoom-all redesign.
        ~leave_guard()
        {
            if (v.view_reset == -1)
                v.view_reset = 0;
        }
    } guard{view};

    ctx.port_design.groove_designed = false;
    for (port_box b : all_port_boxes)
        box_text(boxes, b) = commas_to_points(box_text(boxes, b));
    if (metering_groove) {
        r.refusal = groove_refusal(boxes, ctx.app_state.ui_language);
        if (r.refusal)
            return r;
    }

    r.inlet = design_inlet_port(ctx, boxes, session);
    if (session.ended)
        return r;
    r.outlet = design_outlet_port(ctx, boxes, session);
    if (session.ended || !metering_groove)
        return r;
    ctx.port_design.metering_groove_depth = groove_depth_value(boxes, ctx.app_state.length_units);
    r.groove = design_metering_groove(ctx, boxes, session);
    ctx.port_design.groove_designed = r.groove->completed;
    return r;
}

} // namespace pellucor
