#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/port_boxes.h"
#include "core/rounding.h"

namespace pellucor {

inline constexpr int port_array_last = 72000;
inline constexpr int groove_array_last = 21600;

// The inlet, outlet and groove geometry in mm and degrees; inner-rotor centre
// at the origin, outer-rotor centre at (-e, 0), built in the upper half plane.
// Only the inlet outline arrays are stored mirrored (y <= 0).
struct port_design_record {
    // Inputs.
    double port_fillet_radius = 0;
    double inlet_si_angle = 0;
    double inlet_so_angle = 0;
    double inlet_ei_angle = 0;
    double inlet_eo_angle = 0;
    double outlet_si_angle = 0;
    double outlet_so_angle = 0;
    double outlet_ei_angle = 0;
    double outlet_eo_angle = 0;
    double inlet_inner_r = 0;
    double inlet_outer_r = 0;
    double outlet_inner_r = 0;
    double outlet_outer_r = 0;
    double metering_groove_width = 0;
    double metering_groove_depth = 0;

    // Sharp corners at the entered angles.
    double inlet_corner_si_x = 0, inlet_corner_si_y = 0;
    double inlet_corner_so_x = 0, inlet_corner_so_y = 0;
    double inlet_corner_ei_x = 0, inlet_corner_ei_y = 0;
    double inlet_corner_eo_x = 0, inlet_corner_eo_y = 0;
    double outlet_corner_si_x = 0, outlet_corner_si_y = 0;
    double outlet_corner_so_x = 0, outlet_corner_so_y = 0;
    double outlet_corner_ei_x = 0, outlet_corner_ei_y = 0;
    double outlet_corner_eo_x = 0, outlet_corner_eo_y = 0;

    // Fillet tangency points, in the order the outline passes them.
    double inlet_tan_si_edge_x = 0, inlet_tan_si_edge_y = 0;
    double inlet_tan_si_arc_x = 0, inlet_tan_si_arc_y = 0;
    double inlet_tan_ei_arc_x = 0, inlet_tan_ei_arc_y = 0;
    double inlet_tan_ei_edge_x = 0, inlet_tan_ei_edge_y = 0;
    double inlet_tan_eo_edge_x = 0, inlet_tan_eo_edge_y = 0;
    double inlet_tan_eo_arc_x = 0, inlet_tan_eo_arc_y = 0;
    double inlet_tan_so_arc_x = 0, inlet_tan_so_arc_y = 0;
    double inlet_tan_so_edge_x = 0, inlet_tan_so_edge_y = 0;
    double outlet_tan_si_edge_x = 0, outlet_tan_si_edge_y = 0;
    double outlet_tan_si_arc_x = 0, outlet_tan_si_arc_y = 0;
    double outlet_tan_ei_arc_x = 0, outlet_tan_ei_arc_y = 0;
    double outlet_tan_ei_edge_x = 0, outlet_tan_ei_edge_y = 0;
    double outlet_tan_eo_edge_x = 0, outlet_tan_eo_edge_y = 0;
    double outlet_tan_eo_arc_x = 0, outlet_tan_eo_arc_y = 0;
    double outlet_tan_so_arc_x = 0, outlet_tan_so_arc_y = 0;
    double outlet_tan_so_edge_x = 0, outlet_tan_so_edge_y = 0;

    // Fillet centres and the arc angles of the tangency points.
    double inlet_fillet_si_centre_x = 0, inlet_fillet_si_centre_y = 0;
    double inlet_fillet_ei_centre_x = 0, inlet_fillet_ei_centre_y = 0;
    double inlet_fillet_eo_centre_x = 0, inlet_fillet_eo_centre_y = 0;
    double inlet_fillet_so_centre_x = 0, inlet_fillet_so_centre_y = 0;
    double inlet_tan_si_arc_angle = 0, inlet_tan_ei_arc_angle = 0;
    double inlet_tan_eo_arc_angle = 0, inlet_tan_so_arc_angle = 0;
    double outlet_fillet_si_centre_x = 0, outlet_fillet_si_centre_y = 0;
    double outlet_fillet_ei_centre_x = 0, outlet_fillet_ei_centre_y = 0;
    double outlet_fillet_eo_centre_x = 0, outlet_fillet_eo_centre_y = 0;
    double outlet_fillet_so_centre_x = 0, outlet_fillet_so_centre_y = 0;
    double outlet_tan_si_arc_angle = 0, outlet_tan_ei_arc_angle = 0;
    double outlet_tan_eo_arc_angle = 0, outlet_tan_so_arc_angle = 0;

    // Outlines: points 0 to the last index (which repeats point 0), zero beyond.
    std::vector<double> inlet_x = std::vector<double>(port_array_last + 1, 0.0);
    std::vector<double> inlet_y = std::vector<double>(port_array_last + 1, 0.0);
    std::vector<double> outlet_x = std::vector<double>(port_array_last + 1, 0.0);
    std::vector<double> outlet_y = std::vector<double>(port_array_last + 1, 0.0);
    std::vector<double> groove_x = std::vector<double>(groove_array_last + 1, 0.0);
    std::vector<double> groove_y = std::vector<double>(groove_array_last + 1, 0.0);
    // Indices held in 32 bits so that no outline can overflow them.
    std::int32_t inlet_last = 0;
    std::int32_t outlet_last = 0;
    std::int32_t groove_last = 0;
    std::int32_t groove_mouth_last = 0;
    // The groove is the last Design Ports' own (it designs the groove only
    // when its box is ticked); ports designed without one hold every groove
    // field as at start, and the groove outputs refuse them.
    bool groove_designed = false;
    std::int32_t inlet_fillet_start_si = 0, inlet_fillet_start_ei = 0;
    std::int32_t inlet_fillet_start_eo = 0, inlet_fillet_start_so = 0;
    std::int32_t outlet_fillet_start_si = 0, outlet_fillet_start_ei = 0;
    std::int32_t outlet_fillet_start_eo = 0, outlet_fillet_start_so = 0;
    std::int32_t groove_ext_inner_index = 0, groove_far_fi_index = 0;
    std::int32_t groove_far_fo_index = 0, groove_ext_outer_index = 0;

    // Groove geometry, circles about (-e/2, 0).
    double groove_fillet_radius = 0;
    double groove_inner_r = 0, groove_outer_r = 0;
    double groove_mouth_inner_x = 0, groove_mouth_inner_y = 0;
    double groove_mouth_outer_x = 0, groove_mouth_outer_y = 0;
    double groove_ext_inner_x = 0, groove_ext_inner_y = 0;
    double groove_ext_outer_x = 0, groove_ext_outer_y = 0;
    double groove_corner_fi_x = 0, groove_corner_fi_y = 0;
    double groove_corner_fo_x = 0, groove_corner_fo_y = 0;
    double groove_tan_fi_arc_x = 0, groove_tan_fi_arc_y = 0;
    double groove_tan_fi_line_x = 0, groove_tan_fi_line_y = 0;
    double groove_tan_fo_line_x = 0, groove_tan_fo_line_y = 0;
    double groove_tan_fo_arc_x = 0, groove_tan_fo_arc_y = 0;

    // Working values shared by the port routines.
    double start_edge_angle = 0; // radians
    double end_edge_angle = 0;   // radians
    double last_good_fillet_radius = 0; // mm, of the last completed outlet
    double groove_mid_r = 0;
    double groove_mouth_inner_angle = 0;
    double groove_mouth_outer_angle = 0;
    bool operator==(const port_design_record&) const = default;
};

// The four option boxes of the port design window, each ticked or not, as
// the models and builders read them.
struct port_options {
    bool inlet_double_sided = false;
    bool outlet_double_sided = false;
    bool shadow_ports = false;
    bool metering_groove = false;
    bool operator==(const port_options&) const = default;
};

// The ports as a Design Ports that ended with both ports complete left
// them, and the calculated design they were designed for. Every output
// that uses ports reads this copy, never the live record.
struct designed_ports_record {
    port_design_record ports;
    // What they were designed from: a box on screen that no longer reads
    // it stands beside other ports.
    port_boxes_designed_from designed_from;
    std::uint64_t design_serial = 0;
};

} // namespace pellucor
