/*
 * Turns the drive torque and volumetric efficiency grids into mechanical and overall efficiency at
 * each grid point, tracking each grid's extremes. calc_drive_power and calc_leakage_flow must have
 * filled their grids first.
 */
#include "performance/perf_routines.h"

namespace pellucor {

void calc_mech_efficiency(perf_model& m)
{
    perf_results_record& r = m.out;
    const double c = m.results.capacity_cc;
    r.mech_effic_max = 0;
    // The minimum starts at 1000 so the first value replaces it.
    r.mech_effic_min = 1000;
    for (int p = 0; p <= perf_points_last; ++p)
        for (int s = 0; s <= perf_points_last; ++s) {
            // The ideal torque: displacement in m^3 times pressure over 2 pi.
            const double x = r.mech_effic[s][p] = m.cell(
                [&] { return checked_div(c * m.inputs.pressures[p] / 6283185.4, r.drive_torque[s][p]); });
            if (x > r.mech_effic_max)
                r.mech_effic_max = x;
            if (x < r.mech_effic_min)
                r.mech_effic_min = x;
        }
}

void calc_overall_efficiency(perf_model& m)
{
    perf_results_record& r = m.out;
    r.overall_effic_max = 0;
    r.overall_effic_min = 1000;
    for (int p = 0; p <= perf_points_last; ++p)
        for (int s = 0; s <= perf_points_last; ++s) {
            const double x = r.overall_effic[s][p] =
                m.cell([&] { return checked(r.vol_effic[s][p] * r.mech_effic[s][p]); });
            if (x > r.overall_effic_max)
                r.overall_effic_max = x;
            if (x < r.overall_effic_min)
                r.overall_effic_min = x;
        }
}

} // namespace pellucor
