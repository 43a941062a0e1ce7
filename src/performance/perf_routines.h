#pragma once
// The model routines of a performance calculation, in the order the driver
// runs them; each reads the records and what the earlier ones wrote.
#include "performance/perf_model.h"

namespace pellucor {

// Sliding velocity at the lobe contact for each speed and degree 1..360, and
// the outer rotor's pitch radius.
void calc_sliding_velocity(perf_model& m);

// Shaft power and torque over the grid: hydraulic power, pressure friction
// of the faces, viscous face drag and drag at the outside diameter.
void calc_drive_power(perf_model& m);

// Lobe geometry per lobe and degree 1..179, and the drive torque shared
// among the lobes as the contact force on lobe 1.
void calc_lobe_loads(perf_model& m);

// Hertzian contact stress, the largest inner-rotor cutter and the shaft side
// load with its direction (three captions of the results window).
void calc_contact_stress(perf_model& m);

// Delivered flow and volumetric efficiency: displacement less tip and face
// leakage.
void calc_leakage_flow(perf_model& m);

// Ideal torque over drive torque.
void calc_mech_efficiency(perf_model& m);

// Volumetric times mechanical efficiency.
void calc_overall_efficiency(perf_model& m);

// Volume change per 0.1 degree and the outlet pressure ripple (the ripple
// caption of the results window).
void calc_ripple(perf_model& m);

} // namespace pellucor
