#pragma once
// The port design's inputs (the texts of the port boxes) and the port fields
// of one side, plus the sharp corners and edge directions of a port.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/design_records.h"
#include "core/port_boxes.h"
#include "core/port_records.h"
#include "core/texts.h"

namespace pellucor {

enum class port_side { inlet, outlet };

// A box's number is text_to_number_skipping_blanks of its text, and a value
// goes back into a box as box_number_text (core/number_text.h).
// box_number_text of Int(100 x)/100.
std::string two_decimal_text(double x);

// What the input stage of a port routine read, in mm and degrees.
struct port_inputs {
    double si_angle = 0, so_angle = 0, ei_angle = 0, eo_angle = 0;
    double inner_r = 0, outer_r = 0;
    double fillet_radius = 0;
};

struct port_input_result {
    std::optional<port_inputs> values; // set unless the stage stopped
    std::optional<text_pair> message;  // why it stopped
};

// Input stage of a port routine before the re-read of the design inputs:
// empty angle boxes get the chamber-angle defaults (written back), the inlet
// refills the four radius boxes that read 0, inches become millimetres.
// Every value is read from its box as the stage leaves it, defaults too.
port_input_result read_port_inputs(port_side side, port_boxes& boxes, int length_units,
                                   const design_results_record& results,
                                   const rotor_design_record& rotor);

// The boxes as a Design Ports would take them now: every comma a point,
// then the defaults of its input stages written in (an empty angle box, a
// radius box reading 0); a box that is not a number is left so.
port_boxes boxes_as_read(const port_boxes& typed, int length_units, const design_results_record& results,
                         const rotor_design_record& rotor);

// Whether every box a Design Ports read gives, as it would read the box
// typed now, the number it designed from; the defaults from the records
// given (those of the design the ports belong to).
bool boxes_as_designed(const port_boxes_designed_from& designed, const port_boxes& typed, int length_units,
                       const design_results_record& results, const rotor_design_record& rotor);

struct groove_inputs {
    double width = 0;  // mm
    double length = 0; // degrees
};
struct groove_input_result {
    std::optional<groove_inputs> values;
    std::optional<text_pair> message;
};
groove_input_result read_groove_inputs(const port_boxes& boxes, int length_units);

// The groove depth that Design Ports stores before the groove routine, mm.
double groove_depth_value(const port_boxes& boxes, int length_units);

// The fields of one port in port_design.
struct port_fields {
    double &si_angle, &so_angle, &ei_angle, &eo_angle;
    double &inner_r, &outer_r;
    double &corner_si_x, &corner_si_y, &corner_so_x, &corner_so_y;
    double &corner_ei_x, &corner_ei_y, &corner_eo_x, &corner_eo_y;
    double &tan_si_edge_x, &tan_si_edge_y, &tan_si_arc_x, &tan_si_arc_y;
    double &tan_ei_arc_x, &tan_ei_arc_y, &tan_ei_edge_x, &tan_ei_edge_y;
    double &tan_eo_edge_x, &tan_eo_edge_y, &tan_eo_arc_x, &tan_eo_arc_y;
    double &tan_so_arc_x, &tan_so_arc_y, &tan_so_edge_x, &tan_so_edge_y;
    double &si_centre_x, &si_centre_y, &ei_centre_x, &ei_centre_y;
    double &eo_centre_x, &eo_centre_y, &so_centre_x, &so_centre_y;
    double &si_arc_angle, &ei_arc_angle, &eo_arc_angle, &so_arc_angle;
    std::vector<double>&x, &y;
    std::int32_t& last;
    std::int32_t &start_si, &start_ei, &start_eo, &start_so;
};
port_fields fields_of(port_design_record& pd, port_side side);

// The boxes of one port.
struct port_side_boxes {
    port_box start_inner, start_outer, end_inner, end_outer, inner_radius, outer_radius;
};
port_side_boxes boxes_of(port_side side);

// Sharp corners from the angle fields and radii, and both edge direction
// angles into start_edge_angle and end_edge_angle.
void compute_sharp_corners(port_design_record& pd, port_side side, double e);

// Degrees to radians and back, with the port's own pi.
double port_rad(double degrees);
double port_deg(double radians);

} // namespace pellucor
