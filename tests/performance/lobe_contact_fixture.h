#pragma once
// A rotor set given by its lobe geometry alone, with a filled grid of speeds,
// pressures and drive torques, for calling the sliding-velocity, lobe-load
// and contact-stress routines without the rest of the calculation.
#include <cmath>
#include <numbers>

#include "performance/perf_routines.h"
#include "perf_fixture.h"

namespace pellucor::test {

struct lobe_set {
    int lobes = 7;
    double eccentricity = 2;
    double generating_radius = 22.95;
    double lobe_radius = 6;
    double root_radius = 15;
};

// The worked rotor set of the design tests, by its lobe geometry.
inline constexpr lobe_set worked_set{};

struct contact_case {
    context ctx;
    perf_controls controls = oil_controls();

    explicit contact_case(const lobe_set& set = worked_set, double torque = 5)
    {
        ctx.app_state.ui_language = 1;
        ctx.app_state.length_units = 1;
        set_lobes(set);
        for (int i = 0; i <= perf_points_last; ++i) {
            ctx.perf_inputs.speeds[i] = 1000 + 200 * i;
            ctx.perf_inputs.pressures[i] = (10 + 10 * i) * 101300.0;
        }
        set_torque(torque);
    }

    void set_lobes(const lobe_set& set)
    {
        ctx.rotor_design.num_lobes = set.lobes;
        ctx.rotor_design.eccentricity = set.eccentricity;
        ctx.rotor_design.outer_lobe_radius = set.lobe_radius;
        ctx.rotor_design.inner_root_radius = set.root_radius;
        ctx.rotor_profiles.generating_radius = set.generating_radius;
    }

    // A torque that grows with speed and pressure, torque at the first point.
    void set_torque(double torque)
    {
        for (int s = 0; s <= perf_points_last; ++s)
            for (int p = 0; p <= perf_points_last; ++p)
                ctx.perf_results.drive_torque[s][p] = torque * (1 + 0.1 * s + 0.3 * p);
    }

    perf_model model() { return model_of(ctx, controls); }

    // The three routines in the calculation's order; the model as they left it.
    perf_model run()
    {
        perf_model m = model();
        calc_sliding_velocity(m);
        calc_lobe_loads(m);
        calc_contact_stress(m);
        return m;
    }
};

// Plane vectors for the geometric checks, in extended precision so that
// finite differences over small steps keep their digits.
using real = long double;
struct vec2 {
    real x = 0, y = 0;
};
inline vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline vec2 operator*(real k, vec2 a) { return {k * a.x, k * a.y}; }
inline real dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
inline real cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
inline real norm(vec2 a) { return std::hypot(a.x, a.y); }
inline vec2 rotated(vec2 a, real angle)
{
    return {std::cos(angle) * a.x - std::sin(angle) * a.y, std::sin(angle) * a.x + std::cos(angle) * a.y};
}
// A quarter turn anticlockwise: the velocity of a point at a of a body
// turning about the origin at unit angular speed.
inline vec2 perp(vec2 a) { return {-a.y, a.x}; }

} // namespace pellucor::test
