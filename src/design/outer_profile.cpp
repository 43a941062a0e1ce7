#include "design/outer_profile.h"

namespace pellucor {

double outer_root_min(const context&) { return 0; }
double outer_root_max(const context&) { return 0; }
outer_root_settlement settle_outer_root_radius(context&, const std::string& t, bool) { return {t, {}}; }
check_outcome check_outer_root_material(const context&) { return {}; }
outer_arc_values outer_arc_geometry(const context&) { return {}; }
check_outcome outer_arc_geometry(const context&, outer_arc_values&) { return {}; }
check_outcome check_fillet_size(double, std::int32_t, int) { return {}; }
outer_profile_settings design_outer_profile_settings() { return {}; }
std::int32_t outer_profile_samples(std::int32_t, bool, int, bool) { return 0; }
void generate_outer_profile(context&, const outer_profile_settings&) {}
std::string check_fillet_interference(const context&) { return {}; }

} // namespace pellucor
