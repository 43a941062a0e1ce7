/*
 * Works out delivered flow and volumetric efficiency at each speed and pressure grid point. Flow
 * is the outlet's share of displacement times speed, minus tip and face leakages that depend only
 * on pressure. Each step runs through a local wrapper that turns a failed step into 0 and marks
 * the point invalid, which forces that point's flow and efficiency to 0. The grid extremes are
 * tracked as it goes.
 */
#include "performance/perf_routines.h"

#include <algorithm>
#include <cmath>

namespace pellucor {

namespace {
constexpr double pi = 3.1415927;
} // namespace

void calc_leakage_flow(perf_model& m)
{
    const double t = read_rotor_thickness(m);
    const rotor_design_record& d = m.design;
    const port_design_record& pd = m.ports;
    const perf_inputs_record& in = m.inputs;
    perf_results_record& r = m.out;
    const double e = d.eccentricity, shaft = d.shaft_diameter, a = d.axial_clearance;
    const double rr = d.inner_root_radius, rro = d.outer_root_radius;
    const double rpi = pd.outlet_inner_r, rpo = pd.outlet_outer_r;
    const double c = m.results.capacity_cc;
    const double mu = in.dyn_viscosity;
    // Two gaps of half the axial clearance each.
    const bool split_gap = m.controls.options.outlet_double_sided || m.controls.options.shadow_ports;

    r.flow_max = 0;
    r.flow_min = 100000;
    r.vol_effic_max = 0;
    r.vol_effic_min = 2;
    for (int p = 0; p <= perf_points_last; ++p)
        for (int s = 0; s <= perf_points_last; ++s) {
            // A value without a real result makes every value built on it 0.
            bool valid = true;
            // Catches per step, so one failed term does not abort the grid.
            auto value = [&](auto&& f) {
                try {
                    return f();
                } catch (const calc_error&) {
                    valid = false;
                    m.invalid_points = true;
                    return 0.0;
                }
            };
            const double pressure = in.pressures[p];
            r.tip_leakage[p] = value([&] {
                // A round passage with the area of the tip gap, as long as the tip circle.
                const double radius = checked_sqrt(2 * d.half_tip_clearance * t / 3141592.7);
                const double length = 2 * r.tip_radius * pi / 1000;
                // Hagen-Poiseuille Q = pi r^4 dp / (8 mu L); the constant is pi/8.
                return checked(checked_div(pressure, length) * checked_div(std::pow(radius, 4), mu) * 0.3926990875);
            });

            r.face_leak_width_a = (e + rpo - rpi) / 1000;
            r.face_leak_width_b = (rpo - e - rpi) / 1000;
            r.face_leak_width_shaft = pi * shaft / 2000;
            const double w = r.face_leak_width_a + r.face_leak_width_b + r.face_leak_width_shaft;
            r.face_leakage[p] = value([&] {
                const double gradient = checked_div(pressure, (rpi - shaft / 2) / 1000);
                if (split_gap) {
                    // With a split gap, the gap height h is half the axial clearance.
                    const double h = a / 2000;
                    return checked(checked_div(h * h * gradient, 12 * mu) * (w * 2 * a) / 2000);
                }
                const double h = a / 1000;
                return checked(checked_div(h * h * gradient, 12 * mu) * (w * a) / 1000);
            });

            // The share of the displacement that the outlet passes.
            const double displacement = value([&] {
                const double span = port_end_angle(pd.outlet_eo_angle) - pd.outlet_so_angle;
                const double x = checked_div(span * c * (std::min(rpo, rro) - std::max(rpi, rr)),
                                             (180 - m.results.max_chamber_angle_outer -
                                              m.results.min_chamber_angle_outer) *
                                                 (rro - rr));
                // The share never exceeds the full capacity.
                return x > c ? c : x;
            });

            double& flow = r.flow_rate[s][p];
            flow = valid ? value([&] {
                return checked(in.speeds[s] * displacement / 60000000 - r.tip_leakage[p] - r.face_leakage[p]);
            })
                         : 0.0;
            // The negated test also catches NaN, not only negative flow.
            if (!(flow >= 0))
                flow = 0;
            double& effic = r.vol_effic[s][p];
            // Delivered flow over the ideal c * speed / 6e7, in m^3 per second.
            effic = valid ? value([&] { return checked_div(flow, c * in.speeds[s] / 60000000); }) : 0.0;
            if (!(effic >= 0))
                effic = 0;

            if (flow > r.flow_max)
                r.flow_max = flow;
            if (flow < r.flow_min)
                r.flow_min = flow;
            if (effic > r.vol_effic_max)
                r.vol_effic_max = effic;
            if (effic < r.vol_effic_min)
                r.vol_effic_min = effic;
        }
}

} // namespace pellucor
