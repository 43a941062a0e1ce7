#pragma once
// The printed report of a project: heading, design, port and performance
// blocks, as lines of items placed at character columns.
#include <string>
#include <vector>

#include "core/context.h"
#include "core/perf_boxes.h"
#include "core/port_boxes.h"
#include "core/texts.h"

namespace pellucor {

struct report_item {
    int column; // 1 is the left margin
    std::string text;
};

struct report_line {
    int font_size; // points
    std::vector<report_item> items; // empty: an empty line
    // Text that would pass the page's right edge goes on at its column on
    // the lines below, broken between words.
    bool wrapped = false;
};

// What the report prints, as the windows show it.
struct report_inputs {
    int ui_language = 0;
    int length_units = 1;
    bool millimetres_option = true; // the design window's "mm" option
    std::string date_text, time_text;
    std::string project_path, project_name;

    // Design window: box texts, the capacity caption and the unit list text.
    std::string volumereqd, shaftdiameter, maxdiameter, thick, numlobes, minmaterial, clearn,
        axial_clear, radial_clear, fillet, ecc, radinnroot, radouter, outer_root, capacity,
        unittype;

    // Port design window: the twelve angle and radius boxes in the order
    // inlet start/end inner/outer, inlet inner/outer radius, then the same
    // for the outlet; the captions of their labels (German rows use them).
    std::string port_values[12];
    std::string port_labels[12];
    std::string port_radii, groove_length, groove_width;
    bool shadow_ports = false, inlet_double_sided = false, outlet_double_sided = false,
         metering_groove = false;

    // Performance window: label captions and box texts, in report order:
    // density, viscosity, vapour pressure, bulk modulus, Young inner/outer,
    // Poisson inner/outer, friction, speed low/high, pressure low/high.
    std::string perf_labels[13];
    std::string perf_values[13];

    // Results window captions.
    std::string max_cutter_inner, max_speed, limit_label, max_shaft_side_load,
        side_load_direction, ripple_label;

    // Why the results are left out, printed before them; empty: no line.
    std::string results_left_out;

    double drive_power_max = 0, hertz_stress_max = 0, vol_effic_max = 0, vol_effic_min = 0,
           mech_effic_max = 0, mech_effic_min = 0, overall_effic_max = 0, overall_effic_min = 0;
};

std::vector<report_line> compose_report(const report_inputs& in);

// The inputs on screen that the grid's results are printed beside.
struct report_screen {
    design_boxes design; // the design window's boxes and unit
    port_boxes ports;
    port_options ticked;
    perf_boxes perf;
};

// Whether the report prints the grid's results: while the grid's own
// outputs would be made (the grid is of the calculated design, its ports
// and the options ticked), the design boxes stand as calculated, the port
// boxes read what the ports were designed from and the performance boxes
// and the two outlet angles what the grid was computed from. Otherwise
// they print as before any calculation, and after a calculation with the
// line that says why and what to press, in the words of the mode on
// screen.
struct report_results {
    bool printed = false;
    const text_pair* left_out = nullptr;
};
report_results check_report_results(const context& ctx, const report_screen& screen);

// The grid's maxima and the results window's captions of the grid, in the
// report's language, into `in`.
void take_grid_results(report_inputs& in, const context& ctx);
// The results as a report before any calculation prints them: no values,
// the speed limit and ripple lines as the results window loads them, zeros.
void take_no_results(report_inputs& in, int ui_language);

} // namespace pellucor
