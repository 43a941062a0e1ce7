#include "ports/design_ports.h"

#include "core/calculated_design.h"
#include "core/number_text.h"
#include "ports/port_texts.h"

namespace pellucor {

namespace {

// The groove's boxes in the order of its check: what a box reading 0 says,
// and how the groove outputs tell a stop at it.
struct groove_box_check {
    port_box box;
    const text_pair* at_zero;
    groove_attempt refused;
};
constexpr groove_box_check groove_checks[] = {
    {port_box::groove_length, &port_texts::groove_length_missing, groove_attempt::length_refused},
    {port_box::groove_width, &port_texts::groove_width_missing, groove_attempt::width_refused},
    {port_box::groove_depth, &port_texts::groove_depth_missing, groove_attempt::depth_refused}};

// The check of a groove box; nullptr for a box of the ports.
const groove_box_check* groove_check_of(port_box b)
{
    for (const groove_box_check& c : groove_checks)
        if (c.box == b)
            return &c;
    return nullptr;
}

// The first groove box that reads 0.
const groove_box_check* first_groove_box_at_zero(const port_boxes& boxes)
{
    for (const groove_box_check& c : groove_checks)
        if (text_to_number_skipping_blanks(box_text(boxes, c.box)) == 0)
            return &c;
    return nullptr;
}

// The caption of a box and the port or groove it belongs to.
std::pair<const text_pair*, const text_pair*> caption_of(port_box b)
{
    namespace T = port_texts;
    switch (b) {
    case port_box::inlet_start_inner: return {&T::start_inner_caption, &T::of_inlet};
    case port_box::inlet_start_outer: return {&T::start_outer_caption, &T::of_inlet};
    case port_box::inlet_end_inner: return {&T::end_inner_caption, &T::of_inlet};
    case port_box::inlet_end_outer: return {&T::end_outer_caption, &T::of_inlet};
    case port_box::outlet_start_inner: return {&T::start_inner_caption, &T::of_outlet};
    case port_box::outlet_start_outer: return {&T::start_outer_caption, &T::of_outlet};
    case port_box::outlet_end_inner: return {&T::end_inner_caption, &T::of_outlet};
    case port_box::outlet_end_outer: return {&T::end_outer_caption, &T::of_outlet};
    case port_box::inlet_inner_radius: return {&T::inner_radius_caption, &T::of_inlet};
    case port_box::inlet_outer_radius: return {&T::outer_radius_caption, &T::of_inlet};
    case port_box::Outlet_inner_radius: return {&T::inner_radius_caption, &T::of_outlet};
    case port_box::Outlet_outer_radius: return {&T::outer_radius_caption, &T::of_outlet};
    case port_box::port_radii: return {&T::port_radii_caption, nullptr};
    case port_box::groove_length: return {&T::groove_length_caption, &T::of_groove};
    case port_box::groove_width: return {&T::groove_width_caption, &T::of_groove};
    case port_box::groove_depth: break;
    }
    return {&T::groove_depth_caption, &T::of_groove};
}

std::string not_a_number_message(port_box b, int lang)
{
    const auto [caption, owner] = caption_of(b);
    return pick(port_texts::not_a_number_start, lang) + pick(*caption, lang) + port_texts::caption_quote +
           (owner ? pick(*owner, lang) : std::string()) + pick(port_texts::not_a_number_end, lang);
}

// The first box in Design Ports' order that is not a number; the groove's
// boxes count only when the groove is ticked.
std::optional<port_box> first_box_not_a_number(const port_boxes& boxes, bool metering_groove)
{
    for (port_box b : all_port_boxes) {
        if ((metering_groove || !groove_check_of(b)) && !reads_as_number(box_text(boxes, b)))
            return b;
    }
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

    // Ports of one rotor set are never designed on the rotors of another.
    if (session.design_as_calculated) {
        if (std::optional<std::string> refused = session.design_as_calculated()) {
            // Refused before anything is reset: the ports and the results
            // made from them stay as they were.
            r.reset_downstream = false;
            r.refusal = std::move(refused);
            return r;
        }
    }
    for (port_box b : all_port_boxes)
        box_text(boxes, b) = commas_to_points(box_text(boxes, b));
    // A text that is not a number would be read as 0 without a word.
    if (const std::optional<port_box> bad = first_box_not_a_number(boxes, metering_groove)) {
        r.refusal = not_a_number_message(*bad, ctx.app_state.ui_language);
        r.refused_box = bad;
        // A groove box tells of the groove; a port box before a ticked
        // groove that the groove waits for it; any other stop leaves what
        // the last one made of it.
        if (const groove_box_check* groove = groove_check_of(*bad))
            ctx.last_groove = groove->refused;
        else if (metering_groove)
            ctx.last_groove = groove_attempt::port_box_refused;
        return r;
    }
    if (metering_groove) {
        if (const groove_box_check* zero = first_groove_box_at_zero(boxes)) {
            r.refusal = pick(*zero->at_zero, ctx.app_state.ui_language);
            ctx.last_groove = zero->refused;
            return r;
        }
    }

    // From here on the ports are of no design until both are complete.
    ctx.port_design.groove_designed = false;
    std::shared_ptr<const designed_ports_record> previous = release_designed_ports(ctx);
    r.inlet = design_inlet_port(ctx, boxes, session);
    if (session.ended)
        return r;
    r.outlet = design_outlet_port(ctx, boxes, session);
    if (session.ended)
        return r;
    if (metering_groove) {
        ctx.port_design.metering_groove_depth = groove_depth_value(boxes, ctx.app_state.length_units);
        r.groove = design_metering_groove(ctx, boxes, session);
        ctx.port_design.groove_designed = r.groove->completed;
        ctx.last_groove = r.groove->completed ? groove_attempt::designed : groove_attempt::failed;
    }
    if (r.inlet.inlet_completed && r.outlet.outlet_completed) {
        // Ports designed without a groove of their own hold none: an
        // earlier design's groove is never written as theirs. The inlet's
        // drawing has already taken its lines from the view.
        if (!ctx.port_design.groove_designed)
            clear_groove(ctx.port_design);
        if (!metering_groove)
            ctx.last_groove = groove_attempt::not_asked;
        take_designed_ports(ctx, std::move(previous), {boxes, metering_groove});
    }
    return r;
}

} // namespace pellucor
