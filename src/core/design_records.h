#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rounding.h"

namespace pellucor {

inline constexpr int fixed_array_last = 36000;

struct rotor_design_record {
    std::int32_t num_lobes = 0;
    double eccentricity = 0;
    double half_tip_clearance = 0;
    double outer_lobe_radius = 0;
    double rotor_thickness = 0;
    double inner_root_radius = 0;
    double shaft_diameter = 0;
    double min_material = 0;
    double max_outer_diameter = 0;
    double axial_clearance = 0;
    double radial_clearance = 0;
    double outer_fillet_radius = 0;
    double outer_root_radius = 0;
    std::int16_t draw_resolution = 0;
    std::int16_t capacity_unit = 0;
    bool operator==(const rotor_design_record&) const = default;
};

// The profiles in polar form, for the chamber volumes and the fillet
// interference check: inner point s about the inner rotor's centre, outer
// point k (outer_profile indices 2k, 2k + 1) about the outer rotor's centre
// at (-e, 0). An angle is arctan(y/x), plus pi when x < 0.
struct profile_polar_points {
    std::vector<double> inner_radius;
    std::vector<double> inner_angle;
    std::vector<double> outer_radius;
    std::vector<double> outer_angle;
    // False from the moment inner_x/y or outer_profile change until the
    // profile calculation's outer profile takes the points again.
    bool current = false;
};

struct rotor_profiles_record {
    double base_circle_radius = 0;
    double rolling_circle_radius = 0;
    double generating_radius = 0;
    double trochoid_ratio = 0;
    double outer_lobe_tip_radius = 0;
    double steps_per_rev = 0;
    std::vector<double> trochoid_theta = std::vector<double>(fixed_array_last + 1, 0.0);
    std::vector<double> trochoid_x = std::vector<double>(fixed_array_last + 1, 0.0);
    std::vector<double> trochoid_y = std::vector<double>(fixed_array_last + 1, 0.0);
    std::vector<double> trochoid_slope = std::vector<double>(fixed_array_last + 1, 0.0);
    std::vector<double> trochoid_points;
    std::vector<double> inner_x = std::vector<double>(fixed_array_last + 1, 0.0);
    std::vector<double> inner_y = std::vector<double>(fixed_array_last + 1, 0.0);
    std::vector<double> plot_points;
    double plot_last = 0;
    std::vector<double> outer_profile;
    std::int32_t outer_profile_bound = 0;
    // Held in 32 bits: from 33 lobes with fillets the counts pass 32767.
    // -1 (with outer_xy_last) while a failed sampling left no complete profile.
    std::int32_t outer_profile_last = 0;
    std::vector<double> outer_x;
    std::vector<double> outer_y;
    std::int32_t outer_xy_last = 0;
    std::vector<double> fillet_x;
    std::vector<double> fillet_y;
    profile_polar_points polar_points;
};

// The fifteen text boxes of the design window and the inch option.
struct design_boxes {
    std::string volumereqd, shaftdiameter, thick, maxdiameter, numlobes, clearn, minmaterial;
    std::string ecc, radinnroot, radouter, fillet, axial_clear, radial_clear, outer_root, coarseness;
    bool inches = false; // dimens2 selected
    bool operator==(const design_boxes&) const = default;
};

struct design_results_record {
    double capacity_cc = 0;
    fixed4 capacity_display;
    double max_chamber_angle_inner = 0;
    double max_chamber_angle_outer = 0;
    double min_chamber_angle_inner = 0;
    double min_chamber_angle_outer = 0;
    std::int16_t profiles_ready = 0;
    bool operator==(const design_results_record&) const = default;
};

// The rotor set as the last Calculate Profiles that ran to its end left it.
// Every output is made from this copy, never from the live records, which
// the design window's rules, Design Ports and the assist go on writing.
struct calculated_design_record {
    rotor_design_record design;
    rotor_profiles_record profiles;
    design_results_record results;
    // The design window's boxes and unit as that calculation left them
    // (tidied, the outer root settled): a re-read of the window works from
    // this design only while they still stand so.
    design_boxes boxes;
    // Counts the completed calculations of a run: results made from one
    // (the performance grid) name the one they were made from.
    std::uint64_t serial = 0;
};

} // namespace pellucor
