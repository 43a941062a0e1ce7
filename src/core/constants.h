#pragma once
// The literals the geometry and the outputs use; each place keeps the one it
// was designed with, since exact comparisons of computed values depend on it.
namespace pellucor {

inline constexpr double pi = 3.1415927;
inline constexpr double two_pi = 6.2831853;
inline constexpr double half_pi = 1.5707963;
inline constexpr double half_pi_long = 1.57079635;
inline constexpr double pi_long = 3.14159265358979;
inline constexpr double mm_per_inch = 25.4;
inline constexpr double half_mm_per_inch = 12.7;
inline constexpr double pa_per_bar = 101300;
inline constexpr int twips_per_pixel = 15;

inline constexpr int major_version = 2021;
// Major, minor and revision.
inline constexpr const char* version_number_text = "2021.1.1";

} // namespace pellucor
