#pragma once
// A worked rotor set and the chain of the profile calculation, for the tests.
#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/context.h"
#include "design/chamber_volumes.h"
#include "design/outer_profile.h"
#include "design/rotor_geometry.h"

namespace pellucor::test {

// N lobes, e 2, Ro 6, Rr 15, tip clearance 0.1 (so R = 22.95), t 10.
inline void set_design(context& ctx, int lobes = 7, double fillet = 1)
{
    auto& d = ctx.rotor_design;
    d.num_lobes = lobes;
    d.eccentricity = 2;
    d.half_tip_clearance = 0.05;
    d.outer_lobe_radius = 6;
    d.inner_root_radius = 15;
    d.rotor_thickness = 10;
    d.shaft_diameter = 10;
    d.min_material = 3;
    d.max_outer_diameter = 60;
    d.axial_clearance = 0.02;
    d.radial_clearance = 0.05;
    d.outer_fillet_radius = fillet;
    d.draw_resolution = 1;
    d.capacity_unit = 1;
    ctx.rotor_profiles.steps_per_rev = 3600;
    ctx.rotor_profiles.plot_last = 7201;
    ctx.rotor_profiles.plot_points.assign(7202, 0.0);
    ctx.rotor_profiles.trochoid_points.assign(7202, 0.0);
}

struct chain_outcome {
    std::string message; // the first message that ends the chain, or the trap's
    bool completed = false;
    std::string capacity, area_ratio, max_chamber, min_chamber, interference;
};

inline chain_outcome ended(const std::string& message)
{
    chain_outcome out;
    out.message = message;
    return out;
}

// Stages 9 to 20 of the profile calculation, with the outer root box text.
inline chain_outcome run_chain(context& ctx, const std::string& outer_root_box = "")
{
    chain_outcome out;
    derive_rotor_geometry(ctx);
    if (auto c = check_undercut(ctx); !c.ok)
        return ended(c.message);
    if (auto c = generate_trochoid(ctx.rotor_design, ctx.rotor_profiles, ctx.app_state.ui_language); !c.ok)
        return ended(c.message);
    offset_trochoid(ctx.rotor_design, ctx.rotor_profiles);
    out.capacity = calc_capacity(ctx);
    check_inner_curvature(ctx);
    derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    settle_outer_root_radius(ctx, outer_root_box, false);
    if (auto c = check_outer_root_material(ctx); !c.ok)
        return ended(c.message);
    try {
        outer_arc_values v;
        if (auto c = outer_arc_geometry(ctx, v); !c.ok)
            return ended(c.message);
        generate_outer_profile(ctx.rotor_design, ctx.rotor_profiles, design_outer_profile_settings());
        out.area_ratio = calc_area_ratio(ctx.rotor_profiles).caption;
        out.max_chamber = calc_max_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results).caption;
        out.min_chamber = calc_min_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results).caption;
        if (ctx.rotor_design.outer_fillet_radius > 0)
            out.interference = check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles);
    } catch (const calc_error&) {
        out.message = "The value of Radius Outer Lobes is too small, enter a larger value";
        return out;
    }
    out.completed = true;
    return out;
}

} // namespace pellucor::test
