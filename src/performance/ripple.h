#pragma once
// The pieces of the volume change and pressure ripple that tests and the
// results caption need on their own. Qt-free.
#include <optional>
#include <string>

#include "performance/perf_model.h"

namespace pellucor {

// What the pressure drop of an opening chamber did.
struct ripple_drop {
    int first_position = -1; // the first position that wrote the trace, in 0.1-degree steps; -1 none
    int last_position = -1;  // the last one
    int entries = 0;         // pressure_trace entries the drop wrote
    bool reached_outlet_pressure = false; // ended by the chamber pressure meeting the outlet's
    double end_pressure = 0; // the outlet pressure it ended with, Pa
};

// calc_ripple, telling what its pressure drop did. A drop that runs into the
// bounds of the trace or volume tables stops there and marks the model's
// invalid points.
ripple_drop calc_ripple_run(perf_model& m);

// The width in metres through which a chamber at position angle phi
// (radians, on the mirrored scale of the outlet's end edge at outlet_angle
// and the groove's far end at groove_angle, end-edge radius in mm) opens to
// the outlet; nothing where the position is skipped: with the groove, before
// its far end; without it, where the width would be negative.
std::optional<double> opening_width(double phi, double outlet_angle, double groove_angle, double radius,
                                    bool groove);

// The ripple of a pitch in percent of its largest pressure, cut down to two
// decimals; raises calc_error when the largest pressure is 0.
double ripple_percent_of(double trace_max, double trace_min);

// The results window's ripple line: prefix, the percentage and " %".
std::string ripple_caption(double ripple_percent, int ui_language, char decimal_separator);

} // namespace pellucor
