/*
 * Defines the sliding-velocity, lobe-load and contact-stress routines with empty bodies.
 */
#include "performance/perf_routines.h"

namespace pellucor {

void calc_sliding_velocity(perf_model&) {}
void calc_lobe_loads(perf_model&) {}
void calc_contact_stress(perf_model&) {}

} // namespace pellucor
