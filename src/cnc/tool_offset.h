#pragma once
// The cutter centre's paths of the rotor CNC files: a rotor profile moved
// by the cutter's offset, the inner rotor's point by point along its chord
// normals, the outer rotor's arc by arc. Qt-free.
#include <cstdint>
#include <vector>

#include "core/design_records.h"

namespace pellucor {

// The point at a radius and an angle about the origin.
struct circle_point {
    double x = 0;
    double y = 0;
};
circle_point on_circle(double radius, double angle);

struct xy_points {
    std::vector<double> x, y;
};

// Points 0 to point_count - 1 of a closed curve (point 0 follows the last),
// each moved by `offset` along the normal of its forward chord to the side
// nearer the origin (a tie keeps the side of (cos a, sin a) turned by
// 3.1415927). A level chord, a repeated point too, takes the normal angle
// level_chord_angle, an upright one 0. Raises calc_error where the arrays
// hold fewer points or a normal angle cannot be formed.
xy_points chord_normal_offset(const std::vector<double>& x, const std::vector<double>& y, int point_count,
                              double offset, double level_chord_angle);

// Where neighbouring lobe circles of this radius, centred on centre_radius,
// cross: the distance from the rotor's centre on the half-pitch line nearer
// it. Raises calc_error where they do not cross.
double lobe_crossing_radius(double centre_radius, double lobe_radius, std::int32_t lobes);

// How a lobe arc of the lobes-meet path finds its start and end angles:
// by atan2, the end turned back below the start; or by the bore sampler's
// clockwise quadrant rule.
enum class lobe_arc_angles { atan2_turn, clockwise_quadrants };

// The cutter centre's path inside the bore, about the outer rotor's
// centre. `lobes_meet`: the enlarged lobe arcs of neighbouring lobes cross
// before a root arc is reached, so the path is the lobe arcs alone from
// crossing to crossing. The last point repeats the first.
struct outer_tool_path {
    std::vector<double> x, y;
    bool lobes_meet = false;
};

// The bore's arcs moved by tool_radius into the chambers (lobe arcs larger,
// root and fillet arcs smaller, a fillet that vanishes dropped), the lobe
// centres kept where the design has them; `angles` rules the lobes-meet
// path only. Raises calc_error where the offset arcs cannot be built.
outer_tool_path outer_tool_centre_path(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                       double tool_radius, lobe_arc_angles angles = lobe_arc_angles::atan2_turn);

} // namespace pellucor
