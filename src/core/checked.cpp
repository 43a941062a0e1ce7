/*
 * Turns each calc_fault into a thrown calc_error that carries that fault's run-time error text.
 */
#include "core/checked.h"

namespace pellucor {

void raise_calc_error(calc_fault fault)
{
    switch (fault) {
    case calc_fault::division_by_zero: throw calc_error(fault, "Division by zero");
    case calc_fault::invalid_argument: throw calc_error(fault, "Invalid procedure call or argument");
    case calc_fault::overflow: throw calc_error(fault, "Overflow");
    case calc_fault::out_of_range: break;
    }
    // out_of_range, and any value the switch does not name, reach this throw, so the function
    // never returns.
    throw calc_error(calc_fault::out_of_range, "Subscript out of range");
}

} // namespace pellucor
