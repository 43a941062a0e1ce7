#pragma once
// The inner rotor's CNC files: the X/Y point file, the tool-offset file and
// the lathe file, each built in memory from the stored profiles; and the
// lathe's polar rule, which the outer rotor's lathe file shares. Qt-free.
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "cnc/tool_offset.h"
#include "core/design_records.h"

namespace pellucor {

// Header and 3601 point lines of inner_x/y (points 0 to 3599 and point 0
// again); with opp_plot every nonzero y changes sign.
std::vector<std::string> inner_xy_lines(const rotor_profiles_record& profiles, const cnc_file_settings& s,
                                        bool opp_plot);

// The cutter centre's path for the inner rotor: the epitrochoid (points 0
// to 3599) moved by offset = half tip clearance + lobe radius - tool radius
// along the normal of each forward chord, to the side nearer the centre.
// Millimetres.
xy_points inner_tool_path(const rotor_profiles_record& profiles, double offset);

// Header with the cutter line and 3601 point lines of the path.
std::vector<std::string> inner_tool_lines(const xy_points& path, const cnc_file_settings& s, bool opp_plot);

struct lathe_polar {
    double radius = 0;
    double angle = 0; // degrees, 0 to under 360
};
// The point's distance from the origin and its angle from +X toward +Y;
// points on an axis take fixed angles, the origin 0.
lathe_polar lathe_polar_of(double x, double y);
// "G01X5.00C53.13".
std::string cnc_lathe_line(double x, double y, const cnc_file_settings& s);

// Header and 3601 lathe lines of inner_x/y.
std::vector<std::string> inner_lathe_lines(const rotor_profiles_record& profiles, const cnc_file_settings& s);

} // namespace pellucor
