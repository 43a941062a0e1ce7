/*
 * Runs the inlet or the outlet port routine as a loop of passes over shared records. Each pass
 * reads the side's boxes, copies the values into the port record, places the start corners, checks
 * whether the start fillets cross, then places the end corners and builds the outline. Every pass
 * adds to one port_outcome: messages in order, the box to focus, flags and the latest drawings.
 * Crossing fillets correct the radius box and ask for another pass, and a completed outlet writes
 * the co-ordinates file.
 */
#include "ports/port_routines.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/number_text.h"
#include "core/constants.h"
#include "ports/design_ports.h"
#include "ports/port_coordinates_file.h"
#include "ports/port_fillets.h"
#include "ports/port_texts.h"

namespace pellucor {

std::string corrected_length_text(double mm, int length_units)
{
    if (length_units == 2)
        return box_number_text(std::floor(checked(mm * 1000 / mm_per_inch)) / 1000);
    return box_number_text(mm);
}

namespace {

enum class pass_end { done, restart, stop };

// Messages are appended after those already held. A focus or drawing in from replaces the one in
// into, and the flags are or-ed, so a later routine never clears a flag an earlier one set.
void merge(port_outcome& into, port_outcome&& from)
{
    for (auto& m : from.messages)
        into.messages.push_back(std::move(m));
    if (from.focus)
        into.focus = from.focus;
    into.default_pointer = into.default_pointer || from.default_pointer;
    into.clear_groove_lines = into.clear_groove_lines || from.clear_groove_lines;
    into.inlet_completed = into.inlet_completed || from.inlet_completed;
    into.outlet_completed = into.outlet_completed || from.outlet_completed;
    if (from.inlet_drawing)
        into.inlet_drawing = std::move(from.inlet_drawing);
    if (from.outlet_drawing)
        into.outlet_drawing = std::move(from.outlet_drawing);
    into.coordinates_written = into.coordinates_written || from.coordinates_written;
}

// Every failure exit goes through here: the message in the UI language and the default pointer.
void fail(port_outcome& out, const context& ctx, const text_pair& text)
{
    out.messages.push_back(pick(text, ctx.app_state.ui_language));
    out.default_pointer = true;
}

// eo, and any value outside the enum, falls out of the switch to the end outer box.
port_box corner_box(port_side side, port_corner c)
{
    const port_side_boxes sb = boxes_of(side);
    switch (c) {
    case port_corner::si: return sb.start_inner;
    case port_corner::so: return sb.start_outer;
    case port_corner::ei: return sb.end_inner;
    case port_corner::eo: break;
    }
    return sb.end_outer;
}

const text_pair& search_text(port_corner c)
{
    switch (c) {
    case port_corner::si: return port_texts::si_search_failed;
    case port_corner::so: return port_texts::so_search_failed;
    case port_corner::ei: return port_texts::ei_search_failed;
    case port_corner::eo: break;
    }
    return port_texts::eo_search_failed;
}

// A corner that could not be placed ends the routine.
void corner_failed(port_outcome& out, context& ctx, port_boxes& boxes, port_side side,
                   corner_outcome c)
{
    // An out-of-range corner names only the side; it empties no box and moves no focus, unlike a
    // failed search.
    if (c.status == corner_status::out_of_range) {
        fail(out, ctx, side == port_side::inlet ? port_texts::inlet_out_of_range
                                                : port_texts::outlet_out_of_range);
        return;
    }
    fail(out, ctx, search_text(c.corner));
    const port_box box = corner_box(side, c.corner);
    box_text(boxes, box).clear();
    out.focus = box;
}

// The start fillets cross. Shows the message and resets the boxes so that
// the next pass uses the last radius that completed a design (or none).
// A radius that was corrected before in this click, or a radius of 0,
// cannot be helped by another pass: Design Ports ends instead.
pass_end correct_radius(port_outcome& out, context& ctx, port_boxes& boxes, port_session& session,
                        port_side side, bool reset_radii)
{
    port_design_record& pd = ctx.port_design;
    const int lang = ctx.app_state.ui_language;
    const text_pair& first = side == port_side::inlet ? port_texts::inlet_radius_too_large
                                                      : port_texts::outlet_radius_too_large;
    out.messages.push_back(pick(first, lang) + cr + pick(port_texts::smaller_radius, lang));

    // seen lives in the session, which the window makes once per click, so each radius can be
    // corrected once per click. A radius of 0 or a repeat stops the loop, which bounds the
    // restarts.
    const double rf = pd.port_fillet_radius;
    auto& seen = session.radii_corrected;
    if (rf == 0 || std::find(seen.begin(), seen.end(), rf) != seen.end()) {
        session.ended = true;
        out.default_pointer = true;
        return pass_end::stop;
    }
    seen.push_back(rf);

    const int units = ctx.app_state.length_units;
    const rotor_design_record& rotor = ctx.rotor_design;
    port_fields f = fields_of(pd, side);
    // When the box already holds the last good radius, that radius has failed too, so it is
    // dropped to 0. Example: last good 2, typed 3: the box becomes 2. If 2 also crosses, the box
    // becomes 0, and a crossing at 0 stops.
    if (text_to_number_skipping_blanks(boxes.port_radii) == pd.last_good_fillet_radius) {
        if (reset_radii) {
            f.inner_r = rotor.inner_root_radius;
            f.outer_r = rotor.outer_root_radius;
        }
        pd.last_good_fillet_radius = 0;
    }
    boxes.port_radii = corrected_length_text(pd.last_good_fillet_radius, units);
    if (reset_radii) {
        const port_side_boxes sb = boxes_of(side);
        box_text(boxes, sb.inner_radius) = corrected_length_text(rotor.inner_root_radius, units);
        box_text(boxes, sb.outer_radius) = corrected_length_text(rotor.outer_root_radius, units);
    }
    return pass_end::restart;
}

void write_coordinates(port_outcome& out, context& ctx, const port_session& session)
{
    const auto lines = port_coordinates_lines(ctx.port_design, ctx.rotor_design.eccentricity,
                                              ctx.app_state.project_name, session.date_text,
                                              program_version(), ctx.app_state.decimal_separator);
    const write_result r = write_port_coordinates_file(ctx.program_folder, lines);
    out.coordinates_written = r.ok;
    if (!r.ok)
        out.messages.push_back(pick(port_texts::coordinates_file_failed, ctx.app_state.ui_language) + cr +
                               port_coordinates_path(ctx.program_folder) +
                               (r.error.empty() ? std::string() : cr + r.error));
}

// One pass of a port routine, from the input stage to the outline.
pass_end port_pass(port_outcome& out, context& ctx, port_boxes& boxes, port_session& session,
                   port_side side)
{
    port_design_record& pd = ctx.port_design;
    // Reading the inputs can refuse a box; then the pass ends with that message before any record
    // changes.
    const port_input_result in = read_port_inputs(side, boxes, ctx.app_state.length_units,
                                                  ctx.design_results, ctx.rotor_design);
    if (!in.values) {
        fail(out, ctx, *in.message);
        return pass_end::stop;
    }
    port_fields f = fields_of(pd, side);
    f.si_angle = in.values->si_angle;
    f.so_angle = in.values->so_angle;
    f.ei_angle = in.values->ei_angle;
    f.eo_angle = in.values->eo_angle;
    f.inner_r = in.values->inner_r;
    f.outer_r = in.values->outer_r;
    pd.port_fillet_radius = in.values->fillet_radius;
    try {
        // The design window's re-read may refuse what it cannot derive.
        if (session.reread_design_inputs)
            session.reread_design_inputs();
        const double e = ctx.rotor_design.eccentricity;
        compute_sharp_corners(pd, side, e);
        // The special case comes from the boxes, and a failed corner ends the routine rather than
        // restarting.
        corner_outcome c = place_start_corners(pd, side, e, start_special_case(boxes, side));
        if (c.status != corner_status::ok) {
            corner_failed(out, ctx, boxes, side, c);
            return pass_end::stop;
        }
        if (start_fillets_cross(pd, side)) {
            // The inlet, or an outlet whose start edge angle is not negative, corrects with the
            // inner and outer radius boxes reset to the rotor's root radii.
            if (side == port_side::inlet || pd.start_edge_angle >= 0)
                return correct_radius(out, ctx, boxes, session, side, true);
            // Otherwise the outlet keeps its radii and reruns the whole inlet routine with the
            // corrected radius. The inlet's messages and drawing are merged in before this outlet
            // pass restarts, unless that run ended the session.
            if (correct_radius(out, ctx, boxes, session, side, false) == pass_end::stop)
                return pass_end::stop;
            merge(out, design_inlet_port(ctx, boxes, session));
            return session.ended ? pass_end::stop : pass_end::restart;
        }
        c = place_end_corners(pd, side, e, end_special_case(boxes, side));
        if (c.status != corner_status::ok) {
            corner_failed(out, ctx, boxes, side, c);
            return pass_end::stop;
        }
        port_drawing d = build_port_outline(pd, side, e, ctx.view_state);
        if (side == port_side::inlet) {
            out.clear_groove_lines = true;
            out.inlet_drawing = std::move(d);
            out.inlet_completed = true;
        } else {
            // Only a completed outlet records the radius as the last good one that correct_radius
            // falls back to.
            pd.last_good_fillet_radius = pd.port_fillet_radius;
            out.outlet_drawing = std::move(d);
            out.outlet_completed = true;
        }
    } catch (const calc_error&) {
        fail(out, ctx, port_texts::port_geometry_failed);
        return pass_end::stop;
    }
    // The file is written only after a completed outlet; every failure returned above.
    if (side == port_side::outlet)
        write_coordinates(out, ctx, session);
    return pass_end::done;
}

port_outcome design_port(context& ctx, port_boxes& boxes, port_session& session, port_side side)
{
    port_outcome out;
    // A pass that ends in done or stop returns at once; only restart goes round again.
    for (int pass = 0; pass < max_port_passes; ++pass)
        if (port_pass(out, ctx, boxes, session, side) != pass_end::restart)
            return out;
    // Running out of passes ends the session like a stop.
    session.ended = true;
    out.default_pointer = true;
    return out;
}

} // namespace

port_outcome design_inlet_port(context& ctx, port_boxes& boxes, port_session& session)
{
    return design_port(ctx, boxes, session, port_side::inlet);
}

port_outcome design_outlet_port(context& ctx, port_boxes& boxes, port_session& session)
{
    return design_port(ctx, boxes, session, port_side::outlet);
}

} // namespace pellucor
