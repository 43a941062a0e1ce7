#include "cnc/outer_lathe_file.h"

#include "cnc/inner_rotor_files.h"
#include "cnc/outer_rotor_files.h"
#include "core/checked.h"
#include "core/sin_cos.h"
#include "design/outer_profile.h"

namespace pellucor {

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
    return outer_bore_lines(cnc_file_kind::outer_lathe, ctx, s, cnc_lathe_line);
}

} // namespace pellucor
