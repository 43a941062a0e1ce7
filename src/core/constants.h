#pragma once
// The literals the geometry and the outputs use; each place keeps the one it
// was designed with, since exact comparisons of computed values depend on it.
namespace pellucor {

inline constexpr double PI = 3.1415927;
inline constexpr double TWO_PI = 6.2831853;
inline constexpr double HALF_PI = 1.5707963;
inline constexpr double HALF_PI_LONG = 1.57079635;
inline constexpr double PI_LONG = 3.14159265358979;
inline constexpr double MM_PER_INCH = 25.4;
inline constexpr double HALF_MM_PER_INCH = 12.7;
inline constexpr double PA_PER_BAR = 101300;
inline constexpr int TWIPS_PER_PIXEL = 15;

inline constexpr int MAJOR_VERSION = 2021;
// Major, minor and revision.
inline constexpr const char* VERSION_TEXT = "2021.1.1";

} // namespace pellucor
