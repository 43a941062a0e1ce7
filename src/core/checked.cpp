#include "core/checked.h"

#include <cmath>

namespace pellucor {

double checked(double x)
{
    if (!std::isfinite(x))
        throw calc_error(calc_fault::overflow, "Overflow");
    return x;
}

double checked_div(double a, double b)
{
    if (b == 0.0)
        throw calc_error(calc_fault::division_by_zero, "Division by zero");
    return checked(a / b);
}

double checked_sqrt(double x)
{
    if (!(x >= 0.0))
        throw calc_error(calc_fault::invalid_argument, "Invalid procedure call or argument");
    return checked(std::sqrt(x));
}

double checked_pow(double base, double exponent)
{
    if (base < 0.0 && exponent != std::floor(exponent))
        throw calc_error(calc_fault::invalid_argument, "Invalid procedure call or argument");
    if (base == 0.0 && exponent < 0.0)
        throw calc_error(calc_fault::division_by_zero, "Division by zero");
    return checked(std::pow(checked(base), checked(exponent)));
}

double checked_atan(double x)
{
    return checked(std::atan(checked(x)));
}

double arc_cosine(double x)
{
    return checked_atan(checked_div(-x, checked_sqrt(-x * x + 1))) + 1.5707963;
}

std::size_t checked_index(long long i, long long last)
{
    if (i < 0 || i > last)
        throw calc_error(calc_fault::out_of_range, "Subscript out of range");
    return static_cast<std::size_t>(i);
}

} // namespace pellucor
