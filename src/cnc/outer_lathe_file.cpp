#include "cnc/outer_lathe_file.h"

#include "cnc/inner_rotor_files.h"
#include "core/checked.h"
#include "core/sin_cos.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {
// The CNC files' own sampling of the bore.
outer_profile_settings lathe_sampling()
{
    outer_profile_settings s;
    s.fillet_steps = 10;
    s.tool_radius = 0;
    s.outer_centred = true;
    s.repeat_arc_starts = true;
    s.design_arrays = false;
    return s;
}
} // namespace

outer_first_point outer_bore_first_point(const context& ctx)
{
    const outer_arc_values v = outer_arc_geometry(ctx);
    // The first lobe lies at one pitch; FP on the root circle alpha before it.
    const sine_cosine sc = sin_cos(v.lobe_pitch - v.fillet_centre_angle);
    const double root = ctx.rotor_design.outer_root_radius;
    return {root * sc.cos, root * sc.sin};
}

std::vector<std::string> outer_lathe_lines(const context& ctx, const cnc_file_settings& s)
{
    const outer_first_point fp = outer_bore_first_point(ctx);
    const std::vector<double> samples = sample_outer_profile(ctx, lathe_sampling());
    std::vector<std::string> lines = cnc_header_lines(cnc_file_kind::outer_lathe, s);
    lines.reserve(lines.size() + samples.size() / 2 + 3);
    const std::string first = cnc_lathe_line(fp.x, fp.y, s);
    lines.push_back(first);
    for (std::size_t k = 0; k + 1 < samples.size(); k += 2)
        lines.push_back(cnc_lathe_line(samples[k], samples[k + 1], s));
    lines.push_back(first);
    lines.push_back(first);
    return lines;
}

} // namespace pellucor
