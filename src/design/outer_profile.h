#pragma once
// Outer rotor arc geometry, its profile sampler and the fillet interference
// check. Qt-free.
#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"
#include "design/rotor_geometry.h"

namespace pellucor {

// Smallest and largest outer root radius for the current radii
// (reads e, A, r1, Ro, R).
double outer_root_min(const context& ctx);
double outer_root_max(const context& ctx);

struct outer_root_settlement {
    std::string outer_root_text;       // what the outer_root box shows now
    std::vector<std::string> messages; // English only, shown in order
};

// Reads the outer_root box text (inches when `inches`), e, A, r1, Ro, R;
// writes outer_root_radius in mm: always the number the box's text as it
// leaves it reads back, so that settling again on that text changes
// nothing and says nothing. Never fails.
outer_root_settlement settle_outer_root_radius(context& ctx, const std::string& outer_root_text,
                                               bool inches);

// Reads max_outer_diameter, outer_root_radius, min_material; fails with its
// message when the outer root leaves less than min_material to the maximum
// diameter.
check_outcome check_outer_root_material(const context& ctx);

struct outer_arc_values {
    double lobe_pitch = 0;           // p
    double lobe_centre_radius = 0;   // D
    double fillet_centre_radius = 0; // Rf
    double fillet_centre_angle = 0;  // alpha
    double lobe_arc_half_angle = 0;  // gamma
    double lobe_tangent_radius = 0;  // rho
    double lobe_tangent_angle = 0;   // beta
};

// Reads N, Ro, outer_lobe_tip_radius, outer_root_radius, outer_fillet_radius;
// raises calc_error where the arcs cannot be built. No fillet-size check.
outer_arc_values outer_arc_geometry(const rotor_design_record& design, const rotor_profiles_record& profiles);
outer_arc_values outer_arc_geometry(const context& ctx);

// The form of the profile calculation: checks the fillet size as soon as
// alpha is known and fails with its message (also when the fillet is as large
// as the root radius); raises calc_error from the arccosine on.
check_outcome outer_arc_geometry(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                 int ui_language, outer_arc_values& values);
check_outcome outer_arc_geometry(const context& ctx, outer_arc_values& values);

// Fails with its message when alpha exceeds half the lobe pitch.
check_outcome check_fillet_size(double fillet_centre_angle, std::int32_t num_lobes, int ui_language);

struct outer_profile_settings {
    int fillet_steps = 100;
    double tool_radius = 0;         // offset into the chambers (cutter centre path)
    bool outer_centred = false;     // store (x, y) instead of (x - e, y)
    bool repeat_arc_starts = false; // every arc from its own start point
    bool design_arrays = true;      // also outer_x/y, fillet_x/y and the last indices
};

// Samples the profile calculation stores (fillet_steps 100, design arrays).
outer_profile_settings design_outer_profile_settings();

// Number of samples the sampler produces for these settings.
std::int32_t outer_profile_samples(std::int32_t num_lobes, bool with_fillets, int fillet_steps,
                                   bool repeat_arc_starts);

// Reads N, e, Ro, outer_lobe_tip_radius, outer_root_radius,
// outer_fillet_radius; writes outer_profile and outer_profile_bound, and with
// design_arrays also outer_x, outer_y, fillet_x, fillet_y (only with fillets),
// outer_profile_last, outer_xy_last and the polar points (take_polar_points).
// Raises calc_error (the caller's trap).
void generate_outer_profile(const rotor_design_record& design, rotor_profiles_record& profiles,
                            const outer_profile_settings& settings);

// The same samples, interleaved x, y ((x - e, y) unless outer_centred),
// for callers that keep them in storage of their own; writes nothing.
std::vector<double> sample_outer_profile(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                         const outer_profile_settings& settings);
std::vector<double> sample_outer_profile(const context& ctx, const outer_profile_settings& settings);

// Samples 0 to `steps` of a clockwise arc of `radius` about (cx, cy), from
// the direction of (fx, fy) to that of (tx, ty), by the angle rules of the
// bore's lobe arcs; interleaved x, y. Raises calc_error for a point on the
// centre.
std::vector<double> sample_clockwise_arc(double cx, double cy, double radius, double fx, double fy, double tx,
                                         double ty, int steps);

// Takes the polar points of inner_x/y and of outer_profile up to
// outer_profile_last (about the outer rotor's centre at (-eccentricity, 0))
// and marks them current. generate_outer_profile does it for the profile
// calculation; a caller that fills the profiles itself calls it.
void take_polar_points(double eccentricity, rotor_profiles_record& profiles);

// The polar points; throws std::logic_error when they are not current (a
// profile changed after they were taken).
const profile_polar_points& current_polar_points(const rotor_profiles_record& profiles);

// Reads inner_x, inner_y, the polar points, N, e, fillet_x, fillet_y; the
// interference message (English only, the depths with the regional
// separator), or an empty text when no depth of 0.0001 mm or more was found.
// Raises calc_error (the caller's trap).
std::string check_fillet_interference(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                      char decimal_separator);

} // namespace pellucor
