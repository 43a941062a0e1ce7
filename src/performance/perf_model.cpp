/*
 * Reads the rotor thickness box, converting inches to millimetres in inch mode, and stores it in
 * the design. Also checks the typed thickness against the calculated design through
 * reread_refusal.
 */
#include "performance/perf_model.h"

#include "core/number_text.h"
#include "design/calculate_profiles.h"

namespace pellucor {

double read_rotor_thickness(perf_model& m)
{
    double t = box_to_number(m.controls.thick);
    if (m.inch_mode())
        t *= 25.4;
    m.design.rotor_thickness = t;
    return t;
}

std::optional<std::string> thickness_refusal(const context& ctx, const calculated_design_record& calculated,
                                             const perf_controls& controls, bool inches)
{
    design_boxes now;
    now.thick = controls.thick;
    return reread_refusal(ctx, &calculated, now, inches, reread_form::thickness);
}

} // namespace pellucor
