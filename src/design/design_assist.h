#pragma once
// The design assist: a rotor set proposed for a required capacity. Qt-free;
// the design window reads its boxes into an assist_request and writes the
// returned texts back.
#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/rounding.h"

namespace pellucor {

// The boxes, parsed as typed (inches when `inches`).
struct assist_request {
    double numlobes = 0;
    double clearn = 0;
    double thick = 0;
    double maxdiameter = 0;
    double volumereqd = 0;
    double minmaterial = 0;
    double shaftdiameter = 0;
    double axial_clear = 0;
    double radial_clear = 0;
    bool inches = false;
};

enum class assist_outcome {
    proposal,   // every text below is set
    no_fit,     // the proposal does not fit (or could not be found)
};

struct assist_result {
    assist_outcome outcome = assist_outcome::no_fit;
    // Set once the capacity search has ended; empty otherwise.
    std::string capacity; // label, in the chosen unit
    std::string ecc;
    std::string radinnroot;
    std::string outer_root;
    // Set only with a proposal.
    std::string radouter;
};

// Upper bounds of the three searches; a search that reaches its bound ends
// the assist as a design that does not fit.
inline constexpr int assist_capacity_steps = 1000000;
inline constexpr int assist_lobe_radius_steps = 20000;
inline constexpr int assist_undercut_steps = 1000000;

// Reads capacity_unit; writes the rotor_design fields it reads and searches,
// the derived radii, generating_radius, trochoid_ratio and the trochoid
// arrays (indices 0..3599). Never raises.
assist_result run_design_assist(context& ctx, const assist_request& request);

// The assist's curvature radius of the trochoid in trochoid_x/y; raises
// calc_error where the normals cannot be intersected.
double assist_curvature_radius(const context& ctx, std::int32_t num_lobes);

// A length as the assist writes it into a box: four decimals, in inches
// divided by 25.4 first.
std::string assist_length_text(double millimetres, bool inches);

} // namespace pellucor
