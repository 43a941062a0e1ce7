#include "design/rotor_geometry.h"

namespace pellucor {

check_outcome check_num_lobes_limit(const context&, const std::string&) { return {}; }
void derive_rotor_geometry(context&, derive_form) {}
double undercut_limit(std::int32_t, double, double) { return 0; }
check_outcome check_undercut(const context&) { return {}; }
check_outcome generate_trochoid(context&) { return {}; }
check_outcome generate_trochoid(context&, double, double, double, trochoid_scheme) { return {}; }
void offset_trochoid(context&) {}
double inner_curvature_radius(const context&) { return 0; }
check_outcome check_inner_curvature(const context&) { return {}; }
std::string capacity_text(fixed4) { return {}; }
std::string calc_capacity(context&) { return {}; }
capacity_unit_change change_capacity_unit(context&, const std::string&, const std::string&, const std::string&) { return {}; }
std::string capacity_unit_text(int) { return {}; }

} // namespace pellucor
