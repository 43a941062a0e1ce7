#pragma once
// The texts of the performance window's thirteen input boxes, as typed, in
// the order the calculation tidies and checks them.
#include <string>

namespace pellucor {

struct perf_boxes {
    std::string fluid_density, kin_visc, vap_press, bulk_mod_text;
    std::string young_inner, young_outer, poissons_inner, poissons_outer, friction;
    std::string speed_lo, speed_hi, pressure_lo, pressure_hi;
};

} // namespace pellucor
