#include "performance/calculate_performance.h"

#include "performance/perf_routines.h"

namespace pellucor {

perf_outcome calculate_performance(context&, const perf_controls& controls)
{
    perf_outcome out;
    out.boxes = controls.boxes;
    return out;
}

} // namespace pellucor
