#pragma once
// The three live design records as bytes, so that a test can show an
// output left them exactly as they were (every bit of every double, every
// array element and its length).
#include "core/context.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace pellucor::test {

namespace live_detail {
template <typename T>
void put(std::string& out, const T& v)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));
}
inline void put(std::string& out, const std::vector<double>& v)
{
    put(out, static_cast<std::uint64_t>(v.size()));
    for (double x : v)
        put(out, x);
}
} // namespace live_detail

inline std::string live_records_bytes(const context& ctx)
{
    using live_detail::put;
    std::string out;
    const rotor_design_record& d = ctx.rotor_design;
    put(out, d.num_lobes);
    for (double x : {d.eccentricity, d.half_tip_clearance, d.outer_lobe_radius, d.rotor_thickness, d.inner_root_radius,
                     d.shaft_diameter, d.min_material, d.max_outer_diameter, d.axial_clearance, d.radial_clearance,
                     d.outer_fillet_radius, d.outer_root_radius})
        put(out, x);
    put(out, d.draw_resolution);
    put(out, d.capacity_unit);

    const rotor_profiles_record& p = ctx.rotor_profiles;
    for (double x : {p.base_circle_radius, p.rolling_circle_radius, p.generating_radius, p.trochoid_ratio,
                     p.outer_lobe_tip_radius, p.steps_per_rev, p.plot_last})
        put(out, x);
    for (const std::vector<double>* v :
         {&p.trochoid_theta, &p.trochoid_x, &p.trochoid_y, &p.trochoid_slope, &p.trochoid_points, &p.inner_x,
          &p.inner_y, &p.plot_points, &p.outer_profile, &p.outer_x, &p.outer_y, &p.fillet_x, &p.fillet_y,
          &p.polar_points.inner_radius, &p.polar_points.inner_angle, &p.polar_points.outer_radius,
          &p.polar_points.outer_angle})
        put(out, *v);
    put(out, p.outer_profile_bound);
    put(out, p.outer_profile_last);
    put(out, p.outer_xy_last);
    put(out, p.polar_points.current);

    const design_results_record& r = ctx.design_results;
    for (double x : {r.capacity_cc, r.max_chamber_angle_inner, r.max_chamber_angle_outer, r.min_chamber_angle_inner,
                     r.min_chamber_angle_outer})
        put(out, x);
    put(out, r.capacity_display.ticks);
    put(out, r.profiles_ready);
    return out;
}

// Compared with EXPECT_TRUE(same_live_records(before, ctx)): the bytes are
// too many to print.
inline bool same_live_records(const std::string& before, const context& ctx)
{
    return before == live_records_bytes(ctx);
}

} // namespace pellucor::test
