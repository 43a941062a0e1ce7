#pragma once
// A worked rotor set, and the profile calculation run on it as the design
// window runs it, for the tests and the benchmarks.
#include <string>

#include "core/checked.h"
#include "core/context.h"
#include "core/number_text.h"
#include "design/calculate_profiles.h"
#include "design/chamber_volumes.h"
#include "design/design_texts.h"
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

// The design window's boxes, in millimetres, that store the design d holds.
inline design_boxes boxes_of(const rotor_design_record& d, const std::string& outer_root_box = "")
{
    return design_boxes{.volumereqd = "0",
                        .shaftdiameter = box_number_text(d.shaft_diameter),
                        .thick = box_number_text(d.rotor_thickness),
                        .maxdiameter = box_number_text(d.max_outer_diameter),
                        .numlobes = box_number_text(d.num_lobes),
                        .clearn = box_number_text(d.half_tip_clearance * 2),
                        .minmaterial = box_number_text(d.min_material),
                        .ecc = box_number_text(d.eccentricity),
                        .radinnroot = box_number_text(d.inner_root_radius),
                        .radouter = box_number_text(d.outer_lobe_radius),
                        .fillet = box_number_text(d.outer_fillet_radius),
                        .axial_clear = box_number_text(d.axial_clearance),
                        .radial_clear = box_number_text(d.radial_clearance),
                        .outer_root = outer_root_box,
                        .coarseness = box_number_text(d.draw_resolution)};
}

struct chain_outcome {
    profile_outcome run;
    std::string message; // the last message of a run that did not complete
    bool completed = false;
    std::string capacity, area_ratio, max_chamber, min_chamber, interference;
};

// Calculate Profiles on the design the records hold, with the outer root box text.
inline chain_outcome run_chain(context& ctx, const std::string& outer_root_box = "")
{
    chain_outcome out;
    out.run = calculate_profiles(ctx, boxes_of(ctx.rotor_design, outer_root_box), false);
    out.completed = out.run.completed;
    if (!out.completed && !out.run.messages.empty())
        out.message = out.run.messages.back();
    out.capacity = out.run.captions.capacity.value_or("");
    out.area_ratio = out.run.captions.area_ratio;
    out.max_chamber = out.run.captions.max_chamber;
    out.min_chamber = out.run.captions.min_chamber;
    for (const std::string& m : out.run.messages)
        if (m.rfind(design_texts::interference_1, 0) == 0)
            out.interference = m;
    return out;
}

} // namespace pellucor::test
