/*
 * Builds the drive power and torque at each speed and pressure grid point and records the grid's
 * largest and smallest power. The power is the sum of hydraulic power, pressure-induced face
 * friction, viscous shear on the rotor faces and drag in the outer-diameter gap. Per-pressure
 * friction terms and per-speed viscous terms are computed first; the final loop adds them and
 * divides by shaft speed for the torque. Capacity and tip radius come from earlier results, and
 * the friction coefficient read from its box is written back into the inputs.
 */
#include "performance/perf_routines.h"

#include <cmath>

#include "core/number_text.h"

namespace pellucor {

namespace {
constexpr double pi = 3.1415927;
} // namespace

void calc_drive_power(perf_model& m)
{
    const double t = read_rotor_thickness(m);
    const rotor_design_record& d = m.design;
    const port_design_record& pd = m.ports;
    const perf_inputs_record& in = m.inputs;
    perf_results_record& r = m.out;
    const double n_lobes = d.num_lobes;
    const double e = d.eccentricity, rr = d.inner_root_radius, rro = d.outer_root_radius;
    const double ds = d.shaft_diameter, od = d.max_outer_diameter;
    const double ha = d.axial_clearance, hr = d.radial_clearance;
    const double c = m.results.capacity_cc;
    const double rt = r.tip_radius;
    const double mu = in.dyn_viscosity;
    const double kf = text_to_number(m.controls.face_area_value);
    const double kod = text_to_number(m.controls.od_area_value);
    // Two sealed faces per rotor, each in half the axial clearance.
    const bool two_faces = m.controls.options.outlet_double_sided || m.controls.options.shadow_ports;
    // Revolutions per minute to radians per second.
    auto omega = [&](int s) { return in.speeds[s] * 2 * pi / 60; };
    // The outer rotor turns at (n-1)/n of shaft speed: 6/7 with 7 lobes.
    auto omega_outer = [&](int s) { return omega(s) * ((n_lobes - 1) / n_lobes); };

    for (int p = 0; p <= perf_points_last; ++p)
        for (int s = 0; s <= perf_points_last; ++s)
            r.hydraulic_power[s][p] = m.cell([&] { return checked(c * in.speeds[s] * in.pressures[p] / 60000000); });

    // r1 lies midway between root and tip radius, and r2 midway between shaft radius and root
    // radius.
    double r1 = (rt - rr) / 2 + rr;
    double r2 = (rr - ds / 2) / 2 + ds / 2;
    // r2 is held at least three quarters of the root radius: root 20 and shaft 10 give 12.5,
    // raised to 15.
    if (r2 < rr * 3 / 4)
        r2 = rr * 3 / 4;
    r.inner_friction_radius = m.cell([&] { return checked(r2 + (r1 - r2) / 2); });
    // r3 lies midway between outer root and outer diameter, and r4 midway between the lobe tip
    // circle (e + rr) and the outer root.
    const double r3 = rro + (od / 2 - rro) / 2;
    const double r4 = (rro - (e + rr)) / 2 + (e + rr);
    r.outer_friction_radius = m.cell([&] { return checked(r4 + (r3 - r4) / 2); });

    auto circle = [&](double radius) { return m.cell([&] { return checked(pi * radius * radius); }); };
    const double at = r.tip_circle_area = circle(rt);
    const double ar = r.inner_root_circle_area = circle(rr);
    const double as = r.shaft_circle_area = circle(ds / 2);
    const double ad = r.outer_od_circle_area = circle(od / 2);
    const double aor = r.outer_root_circle_area = circle(rro);
    const double alt = r.outer_lobe_tip_circle_area = circle(e + rr);

    const double inlet_ei = port_end_angle(pd.inlet_ei_angle), inlet_eo = port_end_angle(pd.inlet_eo_angle);
    const double outlet_ei = port_end_angle(pd.outlet_ei_angle), outlet_eo = port_end_angle(pd.outlet_eo_angle);
    // The share of a turn not covered by ports: 180 minus each end angle plus the start angles,
    // over 360. Ends of 160 and starts of 20 give (20+20+40)/360 = 0.222.
    const double land_inner = ((180 - outlet_ei) + (180 - inlet_ei) + (pd.outlet_si_angle + pd.inlet_si_angle)) / 360;
    const double land_outer = ((180 - outlet_eo) + (180 - inlet_eo) + (pd.outlet_so_angle + pd.inlet_so_angle)) / 360;
    // The face area is kf percent of the annulus from shaft to root plus the land share of half
    // the tooth band.
    r.inner_face_area = m.cell([&] { return checked(kf / 100 * ((ar - as) + land_inner * (at - ar) / 2)); });
    r.outer_face_area = m.cell([&] { return checked(kf / 100 * ((ad - aor) + land_outer * (aor - alt) / 2)); });

    const double mu_f = box_to_number(m.controls.boxes.friction);
    m.inputs.friction_coeff = mu_f;

    r.outlet_span_angle = outlet_eo - pd.outlet_so_angle;
    // The outlet span as a share of a full turn, scaling the pressure friction.
    const double f = r.outlet_span_angle / 360;
    for (int p = 0; p <= perf_points_last; ++p) {
        const double pp = in.pressures[p];
        // Inner: half the pressure on both the shaft-to-root annulus and the tooth band. Outer:
        // half on its lobe band and full on the root-to-diameter annulus. The divisors give
        // pressure times mm^2 over 1e6.
        r.inner_pressure_friction_force[p] =
            m.cell([&] { return checked((0.5 * pp * (ar - as) / 1000000 + (at - ar) * pp / 2000000) * f * mu_f); });
        r.outer_pressure_friction_force[p] =
            m.cell([&] { return checked(((aor - alt) * pp / 2000000 + (ad - aor) * pp / 1000000) * f * mu_f); });
        r.inner_pressure_friction_torque[p] =
            m.cell([&] { return checked(r.inner_friction_radius * r.inner_pressure_friction_force[p] / 1000); });
        r.outer_pressure_friction_torque[p] =
            m.cell([&] { return checked(r.outer_friction_radius * r.outer_pressure_friction_force[p] / 1000); });
        for (int s = 0; s <= perf_points_last; ++s)
            r.pressure_friction_power[s][p] =
                two_faces ? 0.0 : m.cell([&] {
                    // The outer rotor's torque too turns at the shaft speed.
                    return checked((r.inner_pressure_friction_torque[p] + r.outer_pressure_friction_torque[p]) *
                                   omega(s));
                });
    }

    const double ri = r.inner_friction_radius, ro = r.outer_friction_radius;
    const double ai = r.inner_face_area, ao = r.outer_face_area;
    // Clearance in mm becomes a gap in metres, halved for two faces.
    const double gap = two_faces ? ha / 2000 : ha / 1000;
    const double faces = two_faces ? 2 : 1;
    const double wetted = kod / 100 * t;
    for (int s = 0; s <= perf_points_last; ++s) {
        const double w = omega(s), wo = omega_outer(s);
        // Couette shear torque omega * r^2 * A * mu / h in SI units, radii and areas converted
        // from mm.
        r.inner_viscous_torque[s] =
            m.cell([&] { return checked_div(w * (ri / 1000) * (ai / 1000000 * mu) * (ri / 1000), gap); });
        r.inner_viscous_power[s] = m.cell([&] { return checked(faces * r.inner_viscous_torque[s] * w); });
        r.outer_viscous_torque[s] =
            m.cell([&] { return checked_div(wo * (ro / 1000) * (ao / 1000000 * mu) * (ro / 1000), gap); });
        r.outer_viscous_power[s] = m.cell([&] { return checked(faces * r.outer_viscous_torque[s] * wo); });
        r.od_drag_torque[s] = m.cell([&] {
            // Drag in the radial gap, 2 pi r^3 L mu omega / h, with r the outer radius and L the
            // wetted length.
            return checked_div(6.2831854 * std::pow(od / 2000, 3) * (wetted / 1000) * mu * w, hr / 1000);
        });
        r.od_drag_power[s] = m.cell([&] { return checked(r.od_drag_torque[s] * w); });
    }

    r.drive_power_max = 0;
    // The minimum starts high, so the first real power replaces it.
    r.drive_power_min = 10000000;
    for (int p = 0; p <= perf_points_last; ++p)
        for (int s = 0; s <= perf_points_last; ++s) {
            double& power = r.drive_power[s][p];
            power = m.cell([&] {
                return checked(r.hydraulic_power[s][p] + r.pressure_friction_power[s][p] + r.inner_viscous_power[s] +
                               r.outer_viscous_power[s] + r.od_drag_power[s]);
            });
            // Power over angular speed gives torque.
            r.drive_torque[s][p] = m.cell([&] { return checked_div(power * 60, in.speeds[s] * 2 * pi); });
            if (power > r.drive_power_max)
                r.drive_power_max = power;
            if (power < r.drive_power_min)
                r.drive_power_min = power;
        }
}

} // namespace pellucor
