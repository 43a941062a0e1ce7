#include "performance/perf_model.h"

#include "core/number_text.h"

namespace pellucor {

double read_rotor_thickness(perf_model& m)
{
    double t = box_to_number(m.controls.thick);
    if (m.inch_mode())
        t *= 25.4;
    m.design.rotor_thickness = t;
    return t;
}

} // namespace pellucor
