#include "performance/perf_routines.h"

namespace pellucor {

void calc_ripple(perf_model&) {}

} // namespace pellucor
