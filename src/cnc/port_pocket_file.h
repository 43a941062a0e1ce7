#pragma once
// The ports' pocket-milling files: passes parallel to the outline that step
// from the corner fillet radius towards the wall by half the tool radius, a
// closing pass at the tool radius, and fill arcs across the core from the
// inner side towards the outer one; the outlet's file adds the metering
// groove cut the same way with its own cutter. Millimetres about the inner
// rotor's centre. Qt-free.
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "cnc/port_profile_files.h"
#include "core/context.h"

namespace pellucor {

// The inlet's offset: the outline's points each moved by d along the left
// normal of the chord to the next point (into the port for the stored
// inlet); a zero-length chord moves its point towards -Y. One point fewer
// than the outline.
xy_outline offset_pass(const xy_outline& outline, double d);

// The outlet's offset of one point: by d along the right normal of the
// chord, formed through its normal angle (a horizontal chord keeps the
// trace of cos(1.57079635) in X); a zero-length chord moves it about d up.
struct xy_point {
    double x = 0, y = 0;
};
xy_point chord_normal_offset(xy_point from, xy_point to, double d);

// The pass offsets: R, R - r/2, ... while not nearer the wall than r, then
// r itself unless the last one is exactly r.
struct pocket_passes {
    std::vector<double> offsets;
    int regular = 0; // how many of them step from R
};
pocket_passes pocket_pass_offsets(double fillet_radius, double tool_radius);

// The tool path of the inlet's lower section: every pass, then the fill
// arcs (each traced out and back, 52 points). Raises calc_error where an
// arc's angle cannot be formed.
xy_outline inlet_pocket_path(const port_design_record& ports, double eccentricity, double tool_radius);

// Header, the lower section and, for a double-sided or shadow port, its
// mirror image.
std::vector<std::string> inlet_pocket_lines(const port_design_record& ports, double eccentricity,
                                            const port_file_boxes& boxes, const cnc_file_settings& s);

// The outlet's lower section, its points as the default number text keeps
// them (15 significant digits).
xy_outline outlet_pocket_path(const port_design_record& ports, double eccentricity, double tool_radius);

// The groove's section: the points it writes, and how many it computed
// (the walks' points on chords of one X are computed but not written).
struct groove_pocket {
    xy_outline written;
    std::size_t computed = 0;
};
groove_pocket groove_pocket_path(const port_design_record& ports, double eccentricity, double tool_radius);

// The most points the groove's section may compute.
inline constexpr std::size_t groove_pocket_limit = 21601;

// Where the groove's section would compute more points than its limit,
// the build raises cnc_file_refused and the file is not written.

// The size of a section's tool path, counted without building it: its
// walks, and its points (every walk's points, the groove's unwritten ones
// included, and 52 a fill arc). Infinite where the cutter cannot step its
// passes. Millimetres, as the path functions take them.
struct pocket_path_size {
    double walks = 0;
    double points = 0;
};
pocket_path_size inlet_pocket_size(const port_design_record& ports, double tool_radius);
pocket_path_size outlet_pocket_size(const port_design_record& ports, double tool_radius);
pocket_path_size groove_pocket_size(const port_design_record& ports, double tool_radius);

// The most walks or points the CNC dialog lets a port's pocket section
// take; a cutter that needs more is refused before any file is written.
// (Two million points make a file of some 40 MB.)
inline constexpr double pocket_path_limit = 2'000'000;

// Header, the lower section, the groove's section when the groove box is
// ticked, and the mirror image of the lower section for a double-sided or
// shadow port. `groove_tool_diameter` in the user's unit.
std::vector<std::string> outlet_pocket_lines(const port_design_record& ports, double eccentricity,
                                             const port_file_boxes& boxes, double groove_tool_diameter,
                                             const cnc_file_settings& s);

} // namespace pellucor
