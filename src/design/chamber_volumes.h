#pragma once
// Area ratio and chamber volumes of a calculated rotor set. Qt-free; each
// raises calc_error where the calculation cannot go on (the caller's trap),
// and then no caption is to be set.
#include <string>

#include "core/design_records.h"

namespace pellucor {

struct area_ratio_result {
    double outer_area = 0; // mm2, fan over outer_profile
    double inner_area = 0; // mm2, fan over the inner profile
    double ratio = 0;      // percent, cut down to two decimals
    std::string caption;   // "23.8 %"
};

// The fan rule: the area of the triangle origin, P, Q from |P|, |Q| and the
// chord, with c = (|Q|^2 + |P|^2 - chord^2) / (2 |Q| |P|) and the sine
// sqrt(1 - c^2) (inner profile; a rounding residue below 0 counts as 0, a
// real negative raises) or sqrt|1 - c^2| (`absolute`, outer profile).
double fan_triangle_area(double rp, double rq, double chord, bool absolute);

// The caption of a ratio from the two areas.
area_ratio_result area_ratio_from_areas(double outer_area, double inner_area, char separator);

// Reads inner_x, inner_y, steps_per_rev, outer_profile, outer_profile_last;
// returns the caption of the area-ratio label (with the regional separator).
area_ratio_result calc_area_ratio(const rotor_profiles_record& profiles, char decimal_separator);

struct chamber_result {
    double area = 0;       // cross-section, mm2
    double angle_inner = 0; // degrees, as stored
    double angle_outer = 0;
    std::string caption;   // "81.24 mm3"
};

// The caption of a chamber from its cross-section and the rotor thickness.
std::string chamber_caption(double area, double thickness, char separator);

struct contact_angles {
    double inner = 0; // radians, alpha_in
    double outer = 0; // radians, alpha_out
};
// The contact point of the chamber's bounding lobe (maximum or minimum chamber).
contact_angles chamber_contact(std::int32_t num_lobes, double eccentricity, double outer_lobe_radius,
                               double generating_radius, bool maximum);

// Reads N, e, Ro, t, R, the polar points (which generate_outer_profile
// takes), outer_profile_last; writes max_chamber_angle_inner and
// max_chamber_angle_outer (as soon as the contact is known); returns the
// caption of the max chamber label.
chamber_result calc_max_chamber(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                design_results_record& results, char decimal_separator);

// As calc_max_chamber for the minimum chamber: writes min_chamber_angle_inner
// and min_chamber_angle_outer.
chamber_result calc_min_chamber(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                design_results_record& results, char decimal_separator);

} // namespace pellucor
