/*
 * Turns the stored rotor profiles into CNC file lines: a header from cnc_header_lines, then one
 * point line per profile point, from point 0 to 3599 and back to point 0 so that the contour
 * closes. The X/Y file and the tool file share xy_lines, which can mirror y. The lathe file turns
 * each point into a radius and an angle through lathe_polar_of before formatting it. Each line
 * builder first calls check_turn, so arrays shorter than a revolution raise the out-of-range fault
 * before any line is built.
 */
#include "cnc/inner_rotor_files.h"

#include <cmath>

#include "core/checked.h"
#include "core/constants.h"

namespace pellucor {

namespace {
// Points in one revolution of each profile; the writers read only entries 0 to turn_points - 1.
constexpr int turn_points = 3600;

// Profile arrays shorter than one revolution hold no profile to write.
void check_turn(const std::vector<double>& x, const std::vector<double>& y)
{
    if (x.size() < turn_points || y.size() < turn_points)
        raise_calc_error(calc_fault::out_of_range);
}

std::vector<std::string> xy_lines(cnc_file_kind kind, const std::vector<double>& x, const std::vector<double>& y,
                                  const cnc_file_settings& s, bool opp_plot)
{
    check_turn(x, y);
    std::vector<std::string> lines = cnc_header_lines(kind, s);
    // Room for the header plus 3601 point lines.
    lines.reserve(lines.size() + turn_points + 1);
    // k runs through turn_points inclusive, and k % turn_points maps the last step, 3600, back to
    // index 0, which writes the closing line.
    for (int k = 0; k <= turn_points; ++k) {
        const int i = k % turn_points;
        double py = y[i];
        // A y of exactly 0 stays 0, never "-0".
        if (opp_plot && py != 0)
            py = -py;
        lines.push_back(cnc_xy_line(x[i], py, s));
    }
    return lines;
}
} // namespace

std::vector<std::string> inner_xy_lines(const rotor_profiles_record& p, const cnc_file_settings& s, bool opp_plot)
{
    return xy_lines(cnc_file_kind::inner_xy, p.inner_x, p.inner_y, s, opp_plot);
}

xy_points inner_tool_path(const rotor_profiles_record& p, double offset)
{
    // Built from the trochoid arrays, not from inner_x/y, and without check_turn.
    return chord_normal_offset(p.trochoid_x, p.trochoid_y, turn_points, offset, half_pi_long);
}

std::vector<std::string> inner_tool_lines(const xy_points& path, const cnc_file_settings& s, bool opp_plot)
{
    return xy_lines(cnc_file_kind::inner_tool, path.x, path.y, s, opp_plot);
}

lathe_polar lathe_polar_of(double x, double y)
{
    lathe_polar out;
    out.radius = std::sqrt(x * x + y * y);
    if (x == 0) {
        // On the y axis, y / x would divide by zero, so the angle is fixed: (0, 5) gives 90, (0,
        // -5) gives 270 and the origin gives 0.
        out.angle = y > 0 ? 90 : y < 0 ? 270 : 0;
        return out;
    }
    // atan covers only -90 to 90, so the quadrant is restored below: (3, 4) gives 53.13, (-3, 4)
    // gives -53.13 + 180 = 126.87, and (3, -4) gives -53.13 + 360 = 306.87.
    const double t = std::atan(y / x) * 180 / pi;
    if (x < 0)
        out.angle = t + 180;
    else
        out.angle = y < 0 ? t + 360 : t;
    return out;
}

std::string cnc_lathe_line(double x, double y, const cnc_file_settings& s)
{
    const lathe_polar p = lathe_polar_of(x, y);
    return "G01X" + format_cnc_coord(p.radius, cnc_quantity::length, s) + "C" +
           format_cnc_coord(p.angle, cnc_quantity::angle, s);
}

std::vector<std::string> inner_lathe_lines(const rotor_profiles_record& p, const cnc_file_settings& s)
{
    check_turn(p.inner_x, p.inner_y);
    std::vector<std::string> lines = cnc_header_lines(cnc_file_kind::inner_lathe, s);
    lines.reserve(lines.size() + turn_points + 1);
    for (int k = 0; k <= turn_points; ++k)
        lines.push_back(cnc_lathe_line(p.inner_x[k % turn_points], p.inner_y[k % turn_points], s));
    return lines;
}

} // namespace pellucor
