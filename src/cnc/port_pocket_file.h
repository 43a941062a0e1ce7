#pragma once
// The inlet port's pocket-milling file: passes parallel to the outline that
// step from the corner fillet radius towards the wall by half the tool
// radius, a closing pass at the tool radius, and fill arcs across the core
// from the inner arc towards the outer one. Millimetres about the inner
// rotor's centre. Qt-free.
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "cnc/port_profile_files.h"
#include "core/context.h"

namespace pellucor {

// The outline's points each moved by d along the left normal of the chord
// to the next point (into the port for the stored inlet); a zero-length
// chord moves its point towards -Y. One point fewer than the outline.
xy_outline offset_pass(const xy_outline& outline, double d);

// The pass offsets: Rp, Rp - rt/2, ... while not nearer the wall than rt,
// then rt itself unless the last one is exactly rt.
struct pocket_passes {
    std::vector<double> offsets;
    int regular = 0; // how many of them step from Rp
};
pocket_passes pocket_pass_offsets(double fillet_radius, double tool_radius);

// The tool path of the lower section: every pass, then the fill arcs
// (each traced out and back, 52 points). Raises calc_error where an arc's
// angle cannot be formed.
xy_outline inlet_pocket_path(const port_design_record& ports, double eccentricity, double tool_radius);

// Header, the lower section and, for a double-sided or shadow port, its
// mirror image.
std::vector<std::string> inlet_pocket_lines(const port_design_record& ports, double eccentricity,
                                            const port_file_boxes& boxes, const cnc_file_settings& s);

} // namespace pellucor
