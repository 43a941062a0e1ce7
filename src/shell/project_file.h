#pragma once
// The project file: 59 lines, one value a line, its meaning by its line
// number. Texts are the input boxes as typed; a few lines are numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/line_file.h"

namespace pellucor {

inline constexpr int project_file_line_count = 59;

struct project_values {
    std::string project_path; // line 1: written, ignored on loading
    std::string project_name;
    std::int16_t length_units = 1; // 1 mm ("mm" in line 3), 2 inches

    // design window
    std::string volumereqd, shaftdiameter, thick, maxdiameter, numlobes, clearn, minmaterial;
    std::string ecc, radinnroot, radouter, coarseness, fillet;
    std::string capacity; // the caption of the capacity label
    std::int16_t capacity_unit = 1;
    std::string axial_clear, outer_root, radial_clear;

    std::string last_trochoid_path, last_inner_path, last_outer_path;
    std::string last_inner_tool_path, last_outer_tool_path, last_outer_gcode_path;

    // port design window
    std::string inlet_start_inner, inlet_start_outer, inlet_end_inner, inlet_end_outer;
    std::string outlet_start_inner, outlet_start_outer, outlet_end_inner, outlet_end_outer;
    std::int16_t inlet_double_sided = 0, outlet_double_sided = 0, shadow_ports = 0, metering_groove = 0;
    std::string port_radii, groove_length, groove_width, groove_depth;
    std::string inlet_inner_radius, inlet_outer_radius, Outlet_inner_radius, Outlet_outer_radius;

    // performance window
    std::string fluid_density, kin_visc, vap_press, speed_lo, speed_hi, pressure_lo, pressure_hi;
    std::string young_inner, young_outer, poissons_inner, poissons_outer, friction, bulk_mod_text;

    // rotor_design values taken from lines 11 and 12 on loading
    double eccentricity = 0;
    double inner_root_radius = 0;
};

std::vector<std::string> project_file_lines(const project_values& values);
write_result write_project_file(const std::string& path, const project_values& values);

struct project_read {
    bool ok = false;
    int failed_line = 0; // the first line missing or not convertible
    project_values values;
};

// Converts every line first; ok only when the whole file was good. A file
// may end after line 23, 53, 57, 58 or 59; lines after 59 are ignored. The
// values of the groups it lacks are empty texts and unchecked boxes.
project_read parse_project_lines(const std::vector<std::string>& lines);
project_read read_project_file(const std::string& path);

} // namespace pellucor
