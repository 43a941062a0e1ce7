#pragma once
// Checked arithmetic: the places where a computation must stop instead of
// running on with NaN or infinity. Every failure is one exception type, so a
// routine's error trap is a single catch.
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

// Raises overflow when x is NaN or infinite; returns x otherwise.
double checked(double x);
double checked_div(double a, double b);
double checked_sqrt(double x);
// A negative base with a non-integer exponent has no real power.
double checked_pow(double base, double exponent);
double checked_atan(double x);
// arctan(-x / sqrt(-x*x + 1)) + 1.5707963, the arccosine used throughout the
// rotor geometry; |x| >= 1 raises.
double arc_cosine(double x);
// Raises out_of_range unless 0 <= i <= last.
std::size_t checked_index(long long i, long long last);

} // namespace pellucor
