#pragma once
// The three live rotor records of a context as bytes, field by field, so that
// a test can tell that an output left them bit for bit as they were.
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/context.h"

namespace pellucor::test {

class record_bytes {
public:
    template <typename T>
        requires std::is_arithmetic_v<T>
    record_bytes& operator<<(T value)
    {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes_.append(raw, sizeof(T));
        return *this;
    }
    record_bytes& operator<<(const std::vector<double>& values)
    {
        *this << values.size();
        for (double v : values)
            *this << v;
        return *this;
    }
    record_bytes& operator<<(fixed4 value) { return *this << value.ticks; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Each of the three records on its own, so that a test can name the one
// that changed.
inline std::string record_bits(const rotor_design_record& d)
{
    record_bytes b;
    b << d.num_lobes << d.eccentricity << d.half_tip_clearance << d.outer_lobe_radius << d.rotor_thickness
      << d.inner_root_radius << d.shaft_diameter << d.min_material << d.max_outer_diameter << d.axial_clearance
      << d.radial_clearance << d.outer_fillet_radius << d.outer_root_radius << d.draw_resolution << d.capacity_unit;
    return b.bytes();
}

inline std::string record_bits(const rotor_profiles_record& p)
{
    record_bytes b;
    b << p.base_circle_radius << p.rolling_circle_radius << p.generating_radius << p.trochoid_ratio
      << p.outer_lobe_tip_radius << p.steps_per_rev << p.trochoid_theta << p.trochoid_x << p.trochoid_y
      << p.trochoid_slope << p.trochoid_points << p.inner_x << p.inner_y << p.plot_points << p.plot_last
      << p.outer_profile << p.outer_profile_bound << p.outer_profile_last << p.outer_x << p.outer_y
      << p.outer_xy_last << p.fillet_x << p.fillet_y << p.polar_points.inner_radius << p.polar_points.inner_angle
      << p.polar_points.outer_radius << p.polar_points.outer_angle << p.polar_points.current;
    return b.bytes();
}

inline std::string record_bits(const design_results_record& r)
{
    record_bytes b;
    b << r.capacity_cc << r.capacity_display << r.max_chamber_angle_inner << r.max_chamber_angle_outer
      << r.min_chamber_angle_inner << r.min_chamber_angle_outer << r.profiles_ready;
    return b.bytes();
}

inline std::string design_bits(const context& ctx)
{
    return record_bits(ctx.rotor_design) + record_bits(ctx.rotor_profiles) + record_bits(ctx.design_results);
}

} // namespace pellucor::test
