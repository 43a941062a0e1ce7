/*
 * Builds the outer rotor's CNC texts: the bore as point lines through a caller-chosen line writer,
 * the tool-offset path as point lines, and a G-code contour of arcs. outer_rotor_copy is the gate
 * that callers pass before the writers run, since outer_bore_lines and outer_gcode_moves both
 * rebuild the arc geometry and let calc_error escape. The point writers share the sampling of
 * cnc_bore_sampling. The G-code's lead-in lies at the same angle and on the same root circle as
 * outer_bore_first_point.
 */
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
using xy = circle_point;
} // namespace

// The profile calculation turns fewer lobes into three.
constexpr std::int32_t least_num_lobes = 3;

bool outer_rotor_formable(const rotor_design_record& design, const rotor_profiles_record& profiles)
{
    // Lobe counts outside 3 to max_num_lobes are refused before any geometry is built, so a huge
    // count typed in a box never drives the sampling or the lobe loop.
    if (design.num_lobes < least_num_lobes || design.num_lobes > max_num_lobes)
        return false;
    try {
        // Only whether this throws matters here; each writer builds the arc values again.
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
        // A reread that cannot derive the radii throws calc_error, which becomes an empty result
        // rather than an error.
        copy = reread_design_copy(calculated, boxes, inches, form);
    } catch (const calc_error&) {
        return std::nullopt;
    }
    // copy is engaged here: the only path that leaves it empty has already returned.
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
    // FP comes from the arc geometry, not from the samples; it is written first and then twice at
    // the end to close the path.
    const outer_first_point fp = outer_bore_first_point(design, profiles);
    // The default tool radius of 0 makes the samples trace the bore itself, not a cutter path; the
    // vector holds x and y in turn.
    const std::vector<double> samples = sample_outer_profile(design, profiles, cnc_bore_sampling());
    std::vector<std::string> lines = cnc_header_lines(kind, s);
    // This is the header, one line per pair, and FP three times; for example, 200 sample values
    // give the header plus 103 lines.
    lines.reserve(lines.size() + samples.size() / 2 + 3);
    const std::string first = line(fp.x, fp.y, s);
    lines.push_back(first);
    // Testing k + 1 < size stops before a lone trailing value, so an odd-sized vector drops its
    // last number instead of reading past the end.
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

std::vector<std::string> outer_tool_lines(const outer_tool_path& path, const cnc_file_settings& s)
{
    std::vector<std::string> lines = cnc_header_lines(cnc_file_kind::outer_tool, s);
    lines.reserve(lines.size() + path.x.size());
    // The loop stops at the shorter of x and y.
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
    // A zero fillet radius drops both fillet arcs of each lobe, so the lobe arc starts straight
    // from the root lead point.
    const bool fillets = fillet != 0;
    const std::string r_root = "R" + n(root);
    const std::string r_fillet = "R" + n(fillet);
    const std::string r_lobe = "R" + n(d.outer_lobe_radius);
    auto to = [&](const char* g, xy p) { return std::string(g) + "X" + n(p.x) + "Y" + n(p.y); };

    std::vector<std::string> lines;
    // At most four moves per lobe, plus the closing arc and the origin. For example, 5 lobes with
    // fillets give 1 G01, 4 root arcs, 15 lobe and fillet arcs, the closing arc and the origin: 22
    // = 4·5+2. The max keeps a negative count from wrapping in the cast.
    lines.reserve(4 * static_cast<std::size_t>(std::max(d.num_lobes, 0)) + 2);
    double phi = 0;
    xy first;
    // phi gains one pitch before it is used, so lobe i is centred at i+1 pitches.
    for (std::int32_t i = 0; i < d.num_lobes; ++i) {
        phi += v.lobe_pitch;
        const xy root_lead = on_circle(root, phi - v.fillet_centre_angle);
        // The first lead point is reached by a straight move from the origin. Each later one is
        // reached by a root-circle arc from the previous lobe's last point.
        if (i == 0) {
            first = root_lead;
            lines.push_back(to("G01", root_lead));
        } else {
            lines.push_back(to("G03", root_lead) + r_root);
        }
        // For each lobe, a fillet runs up to the lobe tangent at phi minus lobe_tangent_angle. A
        // clockwise lobe arc runs to phi plus that angle. A fillet then returns to the root at phi
        // plus fillet_centre_angle.
        if (fillets)
            lines.push_back(to("G03", on_circle(v.lobe_tangent_radius, phi - v.lobe_tangent_angle)) + r_fillet);
        lines.push_back(to("G02", on_circle(v.lobe_tangent_radius, phi + v.lobe_tangent_angle)) + r_lobe);
        if (fillets)
            lines.push_back(to("G03", on_circle(root, phi + v.fillet_centre_angle)) + r_fillet);
    }
    // This root arc from the last lobe back to the first lead point closes the contour.
    lines.push_back(to("G03", first) + r_root);
    // The origin return is fixed text, not formatted through n, unlike the origin line that
    // outer_gcode_lines writes.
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
