#pragma once
// Checked arithmetic: the places where a computation must stop instead of
// running on with NaN or infinity. Every failure is one exception type, so a
// routine's error trap is a single catch. The checks are inline (they sit in
// the geometry's inner loops); raising is out of line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pellucor {

enum class calc_fault { division_by_zero, invalid_argument, overflow, out_of_range };

class calc_error : public std::runtime_error {
public:
    calc_error(calc_fault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
    calc_fault fault() const { return fault_; }

private:
    calc_fault fault_;
};

// Throws the calc_error of `fault` with its run-time error text.
[[noreturn]] void raise_calc_error(calc_fault fault);

// Raises overflow when x is NaN or infinite; returns x otherwise.
inline double checked(double x)
{
    if (!std::isfinite(x)) [[unlikely]]
        raise_calc_error(calc_fault::overflow);
    return x;
}

inline double checked_div(double a, double b)
{
    if (b == 0.0) [[unlikely]]
        raise_calc_error(calc_fault::division_by_zero);
    return checked(a / b);
}

inline double checked_sqrt(double x)
{
    if (!(x >= 0.0)) [[unlikely]]
        raise_calc_error(calc_fault::invalid_argument);
    return checked(std::sqrt(x));
}

// A negative base with a non-integer exponent has no real power.
inline double checked_pow(double base, double exponent)
{
    if (base < 0.0 && exponent != std::floor(exponent)) [[unlikely]]
        raise_calc_error(calc_fault::invalid_argument);
    if (base == 0.0 && exponent < 0.0) [[unlikely]]
        raise_calc_error(calc_fault::division_by_zero);
    return checked(std::pow(checked(base), checked(exponent)));
}

inline double checked_atan(double x)
{
    return checked(std::atan(checked(x)));
}

// arctan(-x / sqrt(-x*x + 1)) + 1.5707963, the arccosine of the outer rotor's
// arc geometry; |x| >= 1 raises.
inline double arc_cosine(double x)
{
    return checked_atan(checked_div(-x, checked_sqrt(-x * x + 1))) + 1.5707963;
}

// The arccosine at full precision (0 to pi), failing where arc_cosine fails:
// |x| = 1 divides by zero, |x| > 1 (or NaN) is an invalid argument.
inline double checked_acos(double x)
{
    if (!(x > -1.0 && x < 1.0)) [[unlikely]]
        raise_calc_error(x == 1.0 || x == -1.0 ? calc_fault::division_by_zero : calc_fault::invalid_argument);
    return std::acos(x);
}

// Raises out_of_range unless 0 <= i <= last.
inline std::size_t checked_index(long long i, long long last)
{
    if (i < 0 || i > last) [[unlikely]]
        raise_calc_error(calc_fault::out_of_range);
    return static_cast<std::size_t>(i);
}

} // namespace pellucor
