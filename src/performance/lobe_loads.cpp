#include <algorithm>
#include <cmath>

#include "performance/lobe_contact.h"
#include "performance/perf_routines.h"

namespace pellucor {

namespace {

// Where lobe j's contact force acts at angle theta. A value without a real
// result leaves it and the values after it at 0.
void lobe_geometry(perf_model& m, int j, int theta)
{
    constexpr double pi = 3.1415927;
    const int n = m.design.num_lobes;
    const double e = m.design.eccentricity;
    const double big_r = m.profiles.generating_radius;
    const double s_pitch = m.out.inner_pitch_radius;
    perf_results_record& out = m.out;
    double& r1 = out.lobe_centre_distance[j][theta];
    double& angle = out.pitch_lobe_angle[j][theta];
    double& r2 = out.pitch_lobe_distance[j][theta];
    double& arm = out.lobe_lever_arm[j][theta];
    r1 = angle = r2 = arm = 0;
    try {
        const double phi = pi * (theta + (j - 1) * 360 / static_cast<double>(n)) / 180;
        r1 = checked_sqrt(big_r * big_r + e * e - 2 * big_r * e * std::cos(phi));
        double u = checked_div(r1 * r1 + e * e - big_r * big_r, 2 * r1 * e);
        // The lobe centre on the line of centres would divide by zero below.
        if (0.999999 < u && u < 1.000001)
            u = 0.9999;
        if (-1.000001 < u && u < -0.999999)
            u = -0.9999;
        angle = pi - lobe_arc_cosine(u);
        r2 = checked_sqrt(r1 * r1 + s_pitch * s_pitch - 2 * r1 * s_pitch * std::cos(angle));
        arm = checked_div(s_pitch * r1 * std::sin(angle), r2);
    } catch (const calc_error&) {
        m.invalid_points = true;
    }
}

} // namespace

void calc_lobe_loads(perf_model& m)
{
    const int n = m.design.num_lobes;
    perf_results_record& out = m.out;
    out.inner_pitch_radius = static_cast<double>(n - 1) * m.design.eccentricity;

    // Rows 0..N, lobe j in row j (lobe 1's row even without lobes); cells
    // outside the written range keep what they held.
    const std::size_t rows = static_cast<std::size_t>(std::max(n, 1)) + 1;
    for (perf_lobe_table* t :
         {&out.lobe_centre_distance, &out.pitch_lobe_distance, &out.pitch_lobe_angle, &out.lobe_lever_arm})
        t->resize(rows);

    for (int j = 1; j <= n; ++j)
        for (int theta = 1; theta <= contact_last_angle; ++theta)
            lobe_geometry(m, j, theta);

    // Each lobe carries a force proportional to its lever arm to the power
    // 1.11, scaled so that the moments of all lobes add up to the torque. A
    // sum without a real value stays 0, and so do its forces.
    std::array<double, contact_last_angle + 1> arm_sum{};
    for (int theta = 1; theta <= contact_last_angle; ++theta) {
        arm_sum[theta] = m.cell([&] {
            double w = 0;
            for (int j = 1; j <= n; ++j)
                w = checked(w + checked_pow(out.lobe_lever_arm[j][theta], 2.11));
            return w;
        });
    }

    for (int p = 0; p <= perf_points_last; ++p) {
        for (int s = 0; s <= perf_points_last; ++s) {
            const double torque = out.drive_torque[s][p];
            for (int theta = 1; theta <= contact_last_angle; ++theta) {
                out.contact_force(s, p, theta) = m.cell([&] {
                    return checked_div(checked_pow(out.lobe_lever_arm[1][theta], 1.11) * (torque * 1000),
                                       arm_sum[theta]);
                });
            }
        }
    }
}

} // namespace pellucor
