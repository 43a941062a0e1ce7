/*
 * Turns the port boxes' texts into design inputs and maps one port side onto the record.
 * read_port_inputs fills empty angle boxes and zero radius boxes with defaults from the design
 * results and rotor, and writes them back. It then reads every value from its box, converting
 * inches to millimetres when length_units is 2. boxes_as_read replays those input stages on a
 * copy, so that boxes_as_designed can compare the typed boxes with those a design used. fields_of
 * binds a port_fields of references to the inlet or outlet fields, and compute_sharp_corners fills
 * in its sharp corners and the record's two edge angles.
 */
#include "ports/port_geometry.h"

#include <cmath>

#include "core/box_numbers.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "ports/port_texts.h"

namespace pellucor {


std::string two_decimal_text(double x) { return box_number_text(truncate2(x)); }

double port_rad(double degrees) { return degrees * pi / 180; }
double port_deg(double radians) { return radians * 180 / pi; }

namespace {

// A length_units of 2 means inches, which are converted to millimetres; any other value takes the
// number as millimetres already.
double length_of(const std::string& text, int length_units)
{
    double v = text_to_number_skipping_blanks(text);
    return length_units == 2 ? checked(v * mm_per_inch) : v;
}

// An empty start box takes the chamber angle, shown to two decimals. The
// angle designed with is the one the box reads back, so that designing
// again on the same boxes gives the same ports.
double start_angle(std::string& box, double chamber_angle)
{
    if (box.empty())
        box = two_decimal_text(chamber_angle);
    return text_to_number_skipping_blanks(box);
}

// An empty end box takes 180 minus the chamber angle's two decimals, read
// back as the start's.
double end_angle(std::string& box, double chamber_angle)
{
    if (box.empty())
        box = box_number_text(180 - truncate2(chamber_angle));
    return text_to_number_skipping_blanks(box);
}

// The default is written in the box's own units, divided back to inches when length_units is 2, so
// that length_of's conversion returns the root radius itself.
void refill_radius(std::string& box, double root_radius, int length_units)
{
    if (text_to_number_skipping_blanks(box) == 0)
        box = box_number_text(length_units == 2 ? root_radius / mm_per_inch : root_radius);
}

} // namespace

port_side_boxes boxes_of(port_side side)
{
    if (side == port_side::inlet)
        return {port_box::inlet_start_inner, port_box::inlet_start_outer, port_box::inlet_end_inner,
                port_box::inlet_end_outer, port_box::inlet_inner_radius, port_box::inlet_outer_radius};
    return {port_box::outlet_start_inner, port_box::outlet_start_outer, port_box::outlet_end_inner,
            port_box::outlet_end_outer, port_box::Outlet_inner_radius, port_box::Outlet_outer_radius};
}

port_input_result read_port_inputs(port_side side, port_boxes& boxes, int length_units,
                                   const design_results_record& results,
                                   const rotor_design_record& rotor)
{
    port_input_result out;
    const port_side_boxes sb = boxes_of(side);
    // A calc_error in any read leaves values empty and sets the message, but boxes that were
    // already given defaults keep the texts written before the throw.
    try {
        port_inputs in;
        in.si_angle = start_angle(box_text(boxes, sb.start_inner), results.min_chamber_angle_inner);
        in.so_angle = start_angle(box_text(boxes, sb.start_outer), results.min_chamber_angle_outer);
        in.ei_angle = end_angle(box_text(boxes, sb.end_inner), results.max_chamber_angle_inner);
        in.eo_angle = end_angle(box_text(boxes, sb.end_outer), results.max_chamber_angle_outer);
        if (side == port_side::inlet) {
            // The inlet runs first and fills the outlet's radius boxes too.
            refill_radius(boxes.inlet_inner_radius, rotor.inner_root_radius, length_units);
            refill_radius(boxes.inlet_outer_radius, rotor.outer_root_radius, length_units);
            refill_radius(boxes.Outlet_inner_radius, rotor.inner_root_radius, length_units);
            refill_radius(boxes.Outlet_outer_radius, rotor.outer_root_radius, length_units);
        }
        // The radii are read after the refill, so a box that read 0 designs with the rotor's root
        // radius.
        in.inner_r = length_of(box_text(boxes, sb.inner_radius), length_units);
        in.outer_r = length_of(box_text(boxes, sb.outer_radius), length_units);
        // Both sides share one fillet radius box.
        in.fillet_radius = length_of(boxes.port_radii, length_units);
        out.values = in;
    } catch (const calc_error&) {
        out.message = port_texts::port_geometry_failed;
    }
    return out;
}

port_boxes boxes_as_read(const port_boxes& typed, int length_units, const design_results_record& results,
                         const rotor_design_record& rotor)
{
    // Works on a copy with commas turned to points; the typed boxes are never changed.
    port_boxes boxes;
    for (port_box b : all_port_boxes)
        box_text(boxes, b) = commas_to_points(box_text(typed, b));
    const port_boxes not_numbers = boxes;
    // The input stages run only for what they write into the boxes, and their results are dropped.
    // The inlet must run first, since it is the stage that refills the outlet's radius boxes.
    read_port_inputs(port_side::inlet, boxes, length_units, results, rotor);
    read_port_inputs(port_side::outlet, boxes, length_units, results, rotor);
    // Design Ports refuses them before any default.
    for (port_box b : all_port_boxes)
        if (!reads_as_number(box_text(not_numbers, b)))
            box_text(boxes, b) = box_text(not_numbers, b);
    return boxes;
}

bool boxes_as_designed(const port_boxes_designed_from& designed, const port_boxes& typed, int length_units,
                       const design_results_record& results, const rotor_design_record& rotor)
{
    // Which boxes are compared depends on designed.metering_groove; each text is turned into a
    // number by port_box_number.
    return boxes_read_alike(port_boxes_read(designed.metering_groove), designed.boxes,
                            boxes_as_read(typed, length_units, results, rotor),
                            [](port_box, const std::string& text) { return port_box_number(text); });
}

groove_input_result read_groove_inputs(const port_boxes& boxes, int length_units)
{
    groove_input_result out;
    try {
        groove_inputs in;
        // Only the width is a length; the groove length is an angle in degrees and is never
        // converted.
        in.width = length_of(boxes.groove_width, length_units);
        in.length = text_to_number_skipping_blanks(boxes.groove_length);
        out.values = in;
    } catch (const calc_error&) {
        out.message = port_texts::groove_geometry_failed;
    }
    return out;
}

double groove_depth_value(const port_boxes& boxes, int length_units)
{
    double v = text_to_number_skipping_blanks(boxes.groove_depth);
    // A depth beyond the range of a double in inches is kept finite.
    return length_units == 2 ? (std::isfinite(v * mm_per_inch) ? v * mm_per_inch : v) : v;
}

port_fields fields_of(port_design_record& p, port_side side)
{
    // The initialisers are positional and must follow port_fields' member order, in which the ei
    // and so tangency groups list the arc point before the edge point. The references point into
    // pd, so the result must not outlive it.
    if (side == port_side::inlet)
        return port_fields{
            p.inlet_si_angle, p.inlet_so_angle, p.inlet_ei_angle, p.inlet_eo_angle,
            p.inlet_inner_r, p.inlet_outer_r,
            p.inlet_corner_si_x, p.inlet_corner_si_y, p.inlet_corner_so_x, p.inlet_corner_so_y,
            p.inlet_corner_ei_x, p.inlet_corner_ei_y, p.inlet_corner_eo_x, p.inlet_corner_eo_y,
            p.inlet_tan_si_edge_x, p.inlet_tan_si_edge_y, p.inlet_tan_si_arc_x, p.inlet_tan_si_arc_y,
            p.inlet_tan_ei_arc_x, p.inlet_tan_ei_arc_y, p.inlet_tan_ei_edge_x, p.inlet_tan_ei_edge_y,
            p.inlet_tan_eo_edge_x, p.inlet_tan_eo_edge_y, p.inlet_tan_eo_arc_x, p.inlet_tan_eo_arc_y,
            p.inlet_tan_so_arc_x, p.inlet_tan_so_arc_y, p.inlet_tan_so_edge_x, p.inlet_tan_so_edge_y,
            p.inlet_fillet_si_centre_x, p.inlet_fillet_si_centre_y,
            p.inlet_fillet_ei_centre_x, p.inlet_fillet_ei_centre_y,
            p.inlet_fillet_eo_centre_x, p.inlet_fillet_eo_centre_y,
            p.inlet_fillet_so_centre_x, p.inlet_fillet_so_centre_y,
            p.inlet_tan_si_arc_angle, p.inlet_tan_ei_arc_angle,
            p.inlet_tan_eo_arc_angle, p.inlet_tan_so_arc_angle,
            p.inlet_x, p.inlet_y, p.inlet_last,
            p.inlet_fillet_start_si, p.inlet_fillet_start_ei,
            p.inlet_fillet_start_eo, p.inlet_fillet_start_so};
    return port_fields{
        p.outlet_si_angle, p.outlet_so_angle, p.outlet_ei_angle, p.outlet_eo_angle,
        p.outlet_inner_r, p.outlet_outer_r,
        p.outlet_corner_si_x, p.outlet_corner_si_y, p.outlet_corner_so_x, p.outlet_corner_so_y,
        p.outlet_corner_ei_x, p.outlet_corner_ei_y, p.outlet_corner_eo_x, p.outlet_corner_eo_y,
        p.outlet_tan_si_edge_x, p.outlet_tan_si_edge_y, p.outlet_tan_si_arc_x, p.outlet_tan_si_arc_y,
        p.outlet_tan_ei_arc_x, p.outlet_tan_ei_arc_y, p.outlet_tan_ei_edge_x, p.outlet_tan_ei_edge_y,
        p.outlet_tan_eo_edge_x, p.outlet_tan_eo_edge_y, p.outlet_tan_eo_arc_x, p.outlet_tan_eo_arc_y,
        p.outlet_tan_so_arc_x, p.outlet_tan_so_arc_y, p.outlet_tan_so_edge_x, p.outlet_tan_so_edge_y,
        p.outlet_fillet_si_centre_x, p.outlet_fillet_si_centre_y,
        p.outlet_fillet_ei_centre_x, p.outlet_fillet_ei_centre_y,
        p.outlet_fillet_eo_centre_x, p.outlet_fillet_eo_centre_y,
        p.outlet_fillet_so_centre_x, p.outlet_fillet_so_centre_y,
        p.outlet_tan_si_arc_angle, p.outlet_tan_ei_arc_angle,
        p.outlet_tan_eo_arc_angle, p.outlet_tan_so_arc_angle,
        p.outlet_x, p.outlet_y, p.outlet_last,
        p.outlet_fillet_start_si, p.outlet_fillet_start_ei,
        p.outlet_fillet_start_eo, p.outlet_fillet_start_so};
}

void compute_sharp_corners(port_design_record& pd, port_side side, double e)
{
    port_fields f = fields_of(pd, side);
    const double ri = f.inner_r;
    const double ro = f.outer_r;

    // Inner corners lie on the inner circle about the origin, outer corners on the outer circle
    // about (-e, 0).
    f.corner_si_x = checked(ri * std::cos(port_rad(f.si_angle)));
    f.corner_si_y = checked(ri * std::sin(port_rad(f.si_angle)));
    f.corner_so_x = checked(ro * std::cos(port_rad(f.so_angle)) - e);
    f.corner_so_y = checked(ro * std::sin(port_rad(f.so_angle)));
    {
        const double dx = f.corner_so_x - f.corner_si_x;
        const double dy = f.corner_so_y - f.corner_si_y;
        // t is the start edge's angle from the +y axis, atan(dx/dy), so (cos t, -sin t) as used by
        // the fillet code is a normal to the edge. A horizontal edge gives pi/2. When dx > 0 and
        // the ratio is negative, pi is added: dx 1 and dy -1 give -pi/4 + pi = 3pi/4. The result
        // lies in (-pi/2, pi).
        double t;
        if (dy == 0) {
            t = pi / 2;
        } else {
            t = checked_atan(checked_div(dx, dy));
            if (t < 0 && dx > 0)
                t = t + pi;
        }
        pd.start_edge_angle = t;
    }

    f.corner_ei_x = checked(ri * std::cos(port_rad(f.ei_angle)));
    f.corner_ei_y = checked(ri * std::sin(port_rad(f.ei_angle)));
    f.corner_eo_x = checked(ro * std::cos(port_rad(f.eo_angle)) - e);
    f.corner_eo_y = checked(ro * std::sin(port_rad(f.eo_angle)));
    {
        const double dx = f.corner_eo_x - f.corner_ei_x;
        const double dy = f.corner_eo_y - f.corner_ei_y;
        // A horizontal end edge gives pi. Otherwise pi is added whenever dy > 0 and dx is not 0:
        // dx 1 and dy 1 give pi/4 + pi = 5pi/4, while dx 1 and dy -1 stay at -pi/4.
        double t;
        if (dy == 0) {
            t = pi;
        } else {
            t = checked_atan(checked_div(dx, dy));
            if (t < 0 && dx < 0)
                t = t + pi;
            if (t > 0 && dx > 0)
                t = t + pi;
        }
        pd.end_edge_angle = t;
    }
}

} // namespace pellucor
