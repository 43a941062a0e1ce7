#include "performance/perf_routines.h"

namespace pellucor {

void calc_drive_power(perf_model&) {}
void calc_leakage_flow(perf_model&) {}
void calc_mech_efficiency(perf_model&) {}
void calc_overall_efficiency(perf_model&) {}

} // namespace pellucor
