#include "cnc/outer_lathe_file.h"

#include "cnc/inner_rotor_files.h"
#include "cnc/outer_rotor_files.h"
#include "core/checked.h"
#include "core/sin_cos.h"
#include "design/outer_profile.h"

namespace pellucor {

outer_first_point outer_bore_first_point(const rotor_design_record& design, const rotor_profiles_record& profiles)
{
    const outer_arc_values v = outer_arc_geometry(design, profiles);
    // The first lobe lies at one pitch; FP on the root circle alpha before it.
    const sine_cosine sc = sin_cos(v.lobe_pitch - v.fillet_centre_angle);
    const double root = design.outer_root_radius;
    return {root * sc.cos, root * sc.sin};
}

std::vector<std::string> outer_lathe_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                           const cnc_file_settings& s)
{
    return outer_bore_lines(cnc_file_kind::outer_lathe, design, profiles, s, cnc_lathe_line);
}

} // namespace pellucor
