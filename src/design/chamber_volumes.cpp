#include "design/chamber_volumes.h"

namespace pellucor {

area_ratio_result area_ratio_from_areas(double, double) { return {}; }
area_ratio_result calc_area_ratio(const context&) { return {}; }
std::string chamber_caption(double, double) { return {}; }
contact_angles chamber_contact(std::int32_t, double, double, double, bool) { return {}; }
chamber_result calc_max_chamber(context&) { return {}; }
chamber_result calc_min_chamber(context&) { return {}; }

} // namespace pellucor
