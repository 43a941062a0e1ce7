/*
 * Fills the performance window with one fixed oil, rotor materials, friction and speed and
 * pressure ranges; each box goes through type, which selects the old text, deletes it and types
 * the new keys.
 */
#pragma once
// The oil of the performance tests typed into the performance window.
#include "performance/perf_window.h"
#include "typing.h"

#include <QLineEdit>

#include <utility>

namespace pellucor::test {

inline void type_oil(perf_window& perf)
{
    // Boxes are typed in this array's order, each with the text beside it.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {perf.fluid_density, "850"}, {perf.kin_visc, "32"},      {perf.vap_press, "2"},
        {perf.bulk_mod_text, "1.5"}, {perf.young_inner, "200"},  {perf.young_outer, "200"},
        {perf.poissons_inner, "0.3"}, {perf.poissons_outer, "0.3"}, {perf.friction, "0.1"},
        {perf.speed_lo, "1000"},     {perf.speed_hi, "2000"},    {perf.pressure_lo, "10"},
        {perf.pressure_hi, "60"}};
    for (const auto& [box, text] : boxes)
        type(box, text);
}

} // namespace pellucor::test
