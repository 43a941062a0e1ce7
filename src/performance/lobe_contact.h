#pragma once
// What the lobe-load and contact-stress routines share, and the captions the
// contact-stress routine gives the results window. Qt-free.
#include <cmath>
#include <optional>
#include <string>

#include "core/checked.h"

namespace pellucor {

// Lobe loads and contact stress are worked out for these whole degrees,
// from 1 up to this one (lobe 1 over half a turn).
inline constexpr int contact_last_angle = 179;

// The arc cosine as the lobe geometry forms it, 0..pi; |x| >= 1 raises.
inline double lobe_arc_cosine(double x)
{
    return checked_atan(checked_div(-x, checked_sqrt(1 - x * x))) + 2 * std::atan(1.0);
}

struct contact_stress_captions {
    std::string max_cutter_inner, max_shaft_side_load, side_load_direction;
};

// The three captions from the tightest concave radius of the inner rotor
// (mm, negative; none: the rotor has no concave contact), the largest shaft
// side load (N) and its direction (radians).
contact_stress_captions contact_stress_labels(std::optional<double> cutter_radius, double side_load,
                                              double side_load_angle, bool inch_mode, int ui_language,
                                              char decimal_separator);

} // namespace pellucor
