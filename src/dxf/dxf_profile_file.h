#pragma once
// The DXF profile drawing: one closed polyline on LINELAYER in an R12 file
// with empty header and blocks sections and a table of six layers, one group
// code or value per line. Qt-free.
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"

namespace pellucor {

struct dxf_vertex {
    double x = 0;
    double y = 0;
};

// Six decimals and a point whatever the regional settings: "-1.500000";
// a value that rounds to zero is "0.000000", without a sign.
std::string format_dxf_coord(double value);

// Lines of the fixed head before the first vertex.
inline constexpr int dxf_head_lines = 105;

// Every line of the file (without line ends): the head, ten lines per vertex
// and the tail. The vertices are in millimetres; `inches` writes them
// divided by 25.4.
std::vector<std::string> dxf_profile_lines(const std::vector<dxf_vertex>& vertices, bool inches);

// The inner rotor's profile points 0 to 3599 and point 0 again.
std::vector<dxf_vertex> inner_rotor_vertices(const rotor_profiles_record& profiles);

// The outer rotor's bore about its own centre, sampled as the profile
// calculation does (lobe arcs 250 steps, root arcs 50, fillets 100) with
// every arc from its own start point, between the first point twice.
// Reads N, Ro, outer_lobe_tip_radius, the root and fillet radii; raises
// calc_error where the arcs cannot be built or placed.
std::vector<dxf_vertex> outer_rotor_vertices(const rotor_design_record& design, const rotor_profiles_record& profiles);

// Highest index a walk along a port or groove outline reads.
inline constexpr int dxf_walk_last = 21600;

// A port outline from point 0 up to the first point whose X is exactly 0
// (not taken), then point 0 again; nothing when no such point lies within
// the walk.
std::optional<std::vector<dxf_vertex>> port_outline_vertices(const std::vector<double>& x,
                                                             const std::vector<double>& y);

// The groove proper: from point 0 up to the first point whose X equals
// groove_mouth_outer_x (taken), closed across the mouth by point 0 again;
// nothing when no such point lies within the walk.
std::optional<std::vector<dxf_vertex>> groove_outline_vertices(const port_design_record& ports);

} // namespace pellucor
