#pragma once
// A known rotor set and port, filled into the records directly, and
// independent geometric checks of what the port routines build.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "ports/port_geometry.h"

namespace pellucor::test {

struct xy {
    double x, y;
};

inline double dist(xy a, xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Signed distance of p from the line through a and b (positive on the left).
inline double line_side(xy a, xy b, xy p)
{
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / dist(a, b);
}

// Rotor set with e = 3, inner root radius 15, outer root radius 24 and the
// chamber angles that give the default port 20/25 to 160/155.
inline void fill_known_design(context& ctx)
{
    ctx.rotor_design.num_lobes = 7;
    ctx.rotor_design.eccentricity = 3;
    ctx.rotor_design.inner_root_radius = 15;
    ctx.rotor_design.outer_root_radius = 24;
    ctx.rotor_design.max_outer_diameter = 60;
    ctx.design_results.min_chamber_angle_inner = 20;
    ctx.design_results.min_chamber_angle_outer = 25;
    ctx.design_results.max_chamber_angle_inner = 20;
    ctx.design_results.max_chamber_angle_outer = 25;
    ctx.view_state.view_size = 3000;
    ctx.view_state.view_scale = 3000 * 0.95 / 60;
    ctx.view_state.view_centre_x = 1500;
    ctx.view_state.view_centre_y = 1500;
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = 1;
}

inline port_boxes known_boxes(const std::string& fillet)
{
    port_boxes b;
    b.inlet_start_inner = "20";
    b.inlet_start_outer = "25";
    b.inlet_end_inner = "160";
    b.inlet_end_outer = "155";
    b.outlet_start_inner = "20";
    b.outlet_start_outer = "25";
    b.outlet_end_inner = "160";
    b.outlet_end_outer = "155";
    b.port_radii = fillet;
    return b;
}

#ifdef TEST_OUTPUT_DIR
inline std::filesystem::path scratch_folder(const char* name)
{
    std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "ports" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
#endif

} // namespace pellucor::test
