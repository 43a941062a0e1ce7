#pragma once
// Corner fillets of a port: each fillet centre found by stepping its polar
// angle 0.001 degrees at a time until the fillet touches its edge.
#include <optional>

#include "core/port_records.h"
#include "ports/port_geometry.h"

namespace pellucor {

enum class fillet_function {
    cos_minus_sin_tan, // cos(phi) - sin(phi) tan(t)
    tan_sin_minus_cos  // tan(t) sin(phi) - cos(phi)
};
enum class step_rule {
    by_target,    // direction from the target against 1
    by_edge_angle // direction from t against 1.57079635
};

inline constexpr int search_pass_steps = 180000;

// The accepted angle (degrees) of the search started at a with target T, or
// nothing when two passes (the second with -T) end without meeting 0.001.
std::optional<double> stepping_search(double a, double target, double t, fillet_function fn,
                                      step_rule rule);

enum class port_corner { si, so, ei, eo };

enum class corner_status { ok, search_failed, out_of_range };
struct corner_outcome {
    corner_status status = corner_status::ok;
    port_corner corner = port_corner::si; // the failing corner
};

// Both start boxes read 0 / both end boxes read 180: the fillets are placed
// directly, without a search.
bool start_special_case(const port_boxes& boxes, port_side side);
bool end_special_case(const port_boxes& boxes, port_side side);

// Start-inner then start-outer corner (or the start special case), stored as
// each is found; the angle fields take the edge tangency angles.
corner_outcome place_start_corners(port_design_record& pd, port_side side, double e, bool special);
// End-inner then end-outer corner (or the end special case).
corner_outcome place_end_corners(port_design_record& pd, port_side side, double e, bool special);

// The start fillets cross: the fillet radius is too large for the port.
bool start_fillets_cross(port_design_record& pd, port_side side);

// arctan(y / (x + shift)) in degrees: the polar angle about (-shift, 0) by the
// one-ratio arctangent; 90 (or -90 below the axis) on the vertical through it.
double tangency_angle(double x, double y, double shift);

} // namespace pellucor
