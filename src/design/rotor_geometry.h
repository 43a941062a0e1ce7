#pragma once
// Rotor radii, epitrochoid and inner rotor profile, capacity. Qt-free: the
// design window passes box texts in and shows the returned texts.
#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/rounding.h"

namespace pellucor {

// The outcome of a check: ok, or the message to show, already in the user's
// language (ctx.app_state.ui_language).
struct check_outcome {
    bool ok = true;
    std::string message;
};

// Highest number of outer lobes the geometry supports.
inline constexpr std::int32_t max_num_lobes = 30;

// Reads the text of the numlobes box; fails (with its message) when the
// number stored from it would exceed max_num_lobes.
check_outcome check_num_lobes_limit(const context& ctx, const std::string& numlobes_text);

enum class derive_form {
    generating_radius, // writes generating_radius and trochoid_ratio
    outer_lobe_tip,    // writes outer_lobe_tip_radius = Rr + e
    assist,            // as generating_radius, without the tip clearance term
};

// Reads N, e, c/2, Ro, Rr of rotor_design; writes base_circle_radius,
// rolling_circle_radius and the fields of the chosen form. Raises calc_error
// for N < 2 or e = 0 (which the input checks exclude).
void derive_rotor_geometry(context& ctx, derive_form form = derive_form::generating_radius);
void derive_rotor_geometry(const rotor_design_record& design, rotor_profiles_record& profiles, derive_form form);

// The bound the outer lobe radius must stay under; 0 when the radicand is negative.
double undercut_limit(std::int32_t num_lobes, double generating_radius, double trochoid_ratio);

// Reads Ro, N, R, lambda; fails with the undercut message when
// Ro * 1.0005 > undercut_limit (or the limit cannot be computed).
check_outcome check_undercut(const context& ctx);

// The circles of an epitrochoid: the base and rolling circle and the arm.
struct trochoid_circles {
    double base_radius = 0;
    double rolling_radius = 0;
    double arm = 0;
};

// The profile calculation's epitrochoid: the lobe scheme for N lobes with
// base_circle_radius, rolling_circle_radius and the arm e.
check_outcome generate_trochoid(const rotor_design_record& design, rotor_profiles_record& profiles,
                                int ui_language);
// The lobe scheme with circles of its own: writes trochoid_theta, trochoid_x,
// trochoid_y for s = 0..3599 and trochoid_points (indices 0..7201). Fails
// with its message when the second point lies below the x axis (points 0
// and 1 are written then).
check_outcome generate_trochoid(rotor_profiles_record& profiles, std::int32_t num_lobes,
                                const trochoid_circles& circles, int ui_language);
// The design assist's scheme, theta = pi * s / 1800: writes trochoid_theta,
// trochoid_x, trochoid_y for s = 0..3599 only, and has no second-point check.
void generate_uniform_trochoid(rotor_profiles_record& profiles, const trochoid_circles& circles);

// Reads trochoid_x, trochoid_y, Ro, c/2, draw_resolution, plot_last; writes
// trochoid_x/y[3600] (copy of point 0), trochoid_theta (uniform angles),
// trochoid_slope, inner_x, inner_y for s = 0..3599 and the drawing points
// plot_points (resized when it does not fit). The polar points are no
// longer current after it.
void offset_trochoid(const rotor_design_record& design, rotor_profiles_record& profiles);

// Reads trochoid_slope, trochoid_x, trochoid_y of the first inner lobe and
// N; the radius of curvature there (a slope of 0 has a vertical normal).
// Raises calc_error when the two normals are parallel.
double inner_curvature_radius(const context& ctx);
// Fails with the curvature message when inner_curvature_radius < Ro; a radius
// that cannot be computed (parallel normals) passes.
check_outcome check_inner_curvature(const context& ctx);

// Capacity text of a four-decimal value: "12.3456", "12.5", "12", "0.5", "-3".
std::string capacity_text(fixed4 value);

// Reads A, r1, e, c/2, Ro, Rr, t and capacity_unit; writes capacity_cc and
// capacity_display; returns the caption of the capacity label.
std::string calc_capacity(context& ctx);

struct capacity_unit_change {
    std::string capacity_caption; // new caption of the capacity label
    std::string volumereqd_text;  // new text of the required-capacity box
    std::string units_label;      // new caption of the units label
};

// A choice in the unit list. Reads the list text, capacity_unit, the shown
// capacity caption and the required-capacity box text; writes capacity_unit
// and capacity_display.
capacity_unit_change change_capacity_unit(context& ctx, const std::string& unit_list_text,
                                          const std::string& capacity_caption,
                                          const std::string& volumereqd_text);

// List text of a capacity_unit code (1..5); empty for any other code.
std::string capacity_unit_text(int code);

} // namespace pellucor
