#include "cnc/outer_rotor_files.h"

#include <algorithm>
#include <cmath>

#include "cnc/outer_lathe_file.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/sin_cos.h"
#include "design/rotor_geometry.h"

namespace pellucor {

namespace {
constexpr int lobe_arc_steps = 250;

struct xy {
    double x = 0;
    double y = 0;
};
xy on_circle(double radius, double angle)
{
    const sine_cosine sc = sin_cos(angle);
    return {radius * sc.cos, radius * sc.sin};
}
} // namespace

// The profile calculation turns fewer lobes into three.
constexpr std::int32_t least_num_lobes = 3;

bool outer_rotor_formable(const rotor_design_record& design, const rotor_profiles_record& profiles)
{
    if (design.num_lobes < least_num_lobes || design.num_lobes > max_num_lobes)
        return false;
    try {
        outer_arc_geometry(design, profiles);
    } catch (const calc_error&) {
        return false;
    }
    return true;
}

std::optional<design_copy> outer_rotor_copy(const calculated_design_record& calculated, const design_boxes& boxes,
                                            bool inches, reread_form form)
{
    std::optional<design_copy> copy;
    try {
        copy = reread_design_copy(calculated, boxes, inches, form);
    } catch (const calc_error&) {
        return std::nullopt;
    }
    if (!outer_rotor_formable(copy->design, copy->profiles))
        return std::nullopt;
    return copy;
}

outer_profile_settings cnc_bore_sampling(double tool_radius)
{
    outer_profile_settings s;
    s.fillet_steps = 10;
    s.tool_radius = tool_radius;
    s.outer_centred = true;
    s.repeat_arc_starts = true;
    s.design_arrays = false;
    return s;
}

std::vector<std::string> outer_bore_lines(cnc_file_kind kind, const rotor_design_record& design,
                                          const rotor_profiles_record& profiles, const cnc_file_settings& s,
                                          bore_line line)
{
    const outer_first_point fp = outer_bore_first_point(design, profiles);
    const std::vector<double> samples = sample_outer_profile(design, profiles, cnc_bore_sampling());
    std::vector<std::string> lines = cnc_header_lines(kind, s);
    lines.reserve(lines.size() + samples.size() / 2 + 3);
    const std::string first = line(fp.x, fp.y, s);
    lines.push_back(first);
    for (std::size_t k = 0; k + 1 < samples.size(); k += 2)
        lines.push_back(line(samples[k], samples[k + 1], s));
    lines.push_back(first);
    lines.push_back(first);
    return lines;
}

std::vector<std::string> outer_xy_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                        const cnc_file_settings& s)
{
    return outer_bore_lines(cnc_file_kind::outer_xy, design, profiles, s, cnc_xy_line);
}

double lobe_crossing_radius(double centre_radius, double lobe_radius, std::int32_t lobes)
{
    const double h = two_pi / (2.0 * lobes);
    const double c = centre_radius * std::cos(h);
    const double side = std::sqrt(std::max(0.0, centre_radius * centre_radius - c * c));
    return c - checked_sqrt(lobe_radius * lobe_radius - side * side);
}

outer_tool_path outer_tool_centre_path(const rotor_design_record& d, const rotor_profiles_record& profiles, double rt)
{
    const std::int32_t lobes = d.num_lobes;
    if (lobes < 1)
        raise_calc_error(calc_fault::invalid_argument);
    // The lobe centres stay where the design has them; the arcs move by rt into the bore.
    const double dd = d.outer_lobe_radius + profiles.outer_lobe_tip_radius;
    const double ro = d.outer_lobe_radius + rt;
    const double root = d.outer_root_radius - rt;
    double f = d.outer_fillet_radius;
    if (rt > 0 && f - rt < 0)
        f = 0;
    else if (rt > 0)
        f = f - rt;
    const double rf = root - f;
    const double a = arc_cosine(checked_div(dd * dd + rf * rf - (f + ro) * (f + ro), 2 * rf * dd));
    const double pitch = checked_div(two_pi, lobes);

    outer_tool_path path;
    auto put = [&](double x, double y) {
        path.x.push_back(x);
        path.y.push_back(y);
    };
    // Equality counts as meeting: the crossings then lie on the half-pitch lines.
    path.lobes_meet = lobes * (2 * a) >= two_pi;
    if (!path.lobes_meet) {
        const xy p0 = on_circle(root, pitch - a);
        const std::vector<double> samples = sample_outer_profile(d, profiles, cnc_bore_sampling(rt));
        path.x.reserve(samples.size() / 2 + 2);
        path.y.reserve(samples.size() / 2 + 2);
        put(p0.x, p0.y);
        for (std::size_t k = 0; k + 1 < samples.size(); k += 2)
            put(samples[k], samples[k + 1]);
        put(p0.x, p0.y);
        return path;
    }

    const double h = two_pi / (2.0 * lobes);
    const double crossing = lobe_crossing_radius(dd, ro, lobes);
    const std::size_t count = static_cast<std::size_t>(lobe_arc_steps + 1) * static_cast<std::size_t>(lobes) + 2;
    path.x.reserve(count);
    path.y.reserve(count);
    double phi = 0;
    xy current = on_circle(crossing, pitch - h);
    const xy p0 = current;
    put(p0.x, p0.y);
    for (std::int32_t i = 0; i < lobes; ++i) {
        phi += pitch;
        const xy centre = on_circle(dd, phi);
        const xy end = on_circle(crossing, phi + h);
        // Clockwise about the lobe centre, through less than a turn.
        const double from = std::atan2(current.y - centre.y, current.x - centre.x);
        double to = std::atan2(end.y - centre.y, end.x - centre.x);
        while (to >= from)
            to -= 2 * pi_long;
        for (int k = 0; k <= lobe_arc_steps; ++k) {
            const xy q = on_circle(ro, from - ((from - to) / lobe_arc_steps) * k);
            current = {centre.x + q.x, centre.y + q.y};
            put(current.x, current.y);
        }
    }
    put(p0.x, p0.y);
    return path;
}

std::vector<std::string> outer_tool_lines(const outer_tool_path& path, const cnc_file_settings& s)
{
    std::vector<std::string> lines = cnc_header_lines(cnc_file_kind::outer_tool, s);
    lines.reserve(lines.size() + path.x.size());
    for (std::size_t k = 0; k < path.x.size() && k < path.y.size(); ++k)
        lines.push_back(cnc_xy_line(path.x[k], path.y[k], s));
    return lines;
}

std::vector<std::string> outer_gcode_moves(const rotor_design_record& d, const rotor_profiles_record& profiles,
                                           const std::function<std::string(double)>& n)
{
    const outer_arc_values v = outer_arc_geometry(d, profiles);
    const double root = d.outer_root_radius;
    const double fillet = d.outer_fillet_radius;
    const bool fillets = fillet != 0;
    const std::string r_root = "R" + n(root);
    const std::string r_fillet = "R" + n(fillet);
    const std::string r_lobe = "R" + n(d.outer_lobe_radius);
    auto to = [&](const char* g, xy p) { return std::string(g) + "X" + n(p.x) + "Y" + n(p.y); };

    std::vector<std::string> lines;
    lines.reserve(4 * static_cast<std::size_t>(std::max(d.num_lobes, 0)) + 2);
    double phi = 0;
    xy first;
    for (std::int32_t i = 0; i < d.num_lobes; ++i) {
        phi += v.lobe_pitch;
        const xy root_lead = on_circle(root, phi - v.fillet_centre_angle);
        if (i == 0) {
            first = root_lead;
            lines.push_back(to("G01", root_lead));
        } else {
            lines.push_back(to("G03", root_lead) + r_root);
        }
        if (fillets)
            lines.push_back(to("G03", on_circle(v.lobe_tangent_radius, phi - v.lobe_tangent_angle)) + r_fillet);
        lines.push_back(to("G02", on_circle(v.lobe_tangent_radius, phi + v.lobe_tangent_angle)) + r_lobe);
        if (fillets)
            lines.push_back(to("G03", on_circle(root, phi + v.fillet_centre_angle)) + r_fillet);
    }
    lines.push_back(to("G03", first) + r_root);
    lines.push_back("G01X0.0000Y0.0000");
    return lines;
}

std::vector<std::string> outer_gcode_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                           const cnc_file_settings& s)
{
    const auto n = [&](double v) { return format_cnc_coord(v, cnc_quantity::length, s); };
    std::vector<std::string> lines = cnc_header_lines(cnc_file_kind::outer_gcode, s);
    lines.push_back("X" + n(0) + "Y" + n(0));
    const std::vector<std::string> moves = outer_gcode_moves(design, profiles, n);
    lines.insert(lines.end(), moves.begin(), moves.end());
    return lines;
}

} // namespace pellucor
