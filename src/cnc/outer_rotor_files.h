#pragma once
// The outer rotor's X/Y point file, its tool-offset file and its G-code
// file, each built from a design the writer read again from the design
// window into a copy of its own, about the outer rotor's centre. Qt-free.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "cnc/tool_offset.h"
#include "core/design_records.h"
#include "design/calculate_profiles.h"
#include "design/design_boxes.h"
#include "design/outer_profile.h"

namespace pellucor {

// The design window read into a copy of the calculated design for an
// output that rebuilds the outer rotor; nothing when no rotor can be formed
// from it: a lobe count the profile calculation would not take (3 to
// max_num_lobes), boxes the radii cannot be derived from or arcs that cannot
// be built. Checked before any dialog, so that such inputs never ask for a
// file name and no size typed in a box makes the work grow without bound.
std::optional<design_copy> outer_rotor_copy(const calculated_design_record& calculated, const design_boxes& boxes,
                                            bool inches, reread_form form);

// Whether the copy's rotor can be formed (lobe count and arcs as above).
bool outer_rotor_formable(const rotor_design_record& design, const rotor_profiles_record& profiles);

// The CNC files' sampling of the bore: fillet arcs of 10 steps, every arc
// from its own start point, about the outer rotor's centre; the cutter
// centre's path for a tool radius above 0.
outer_profile_settings cnc_bore_sampling(double tool_radius = 0);

// Header, the first point, every sample of the bore and the first point
// twice more, each point one line of `line`. Raises calc_error where the
// arcs cannot be built.
using bore_line = std::string (*)(double x, double y, const cnc_file_settings& s);
std::vector<std::string> outer_bore_lines(cnc_file_kind kind, const rotor_design_record& design,
                                          const rotor_profiles_record& profiles, const cnc_file_settings& s,
                                          bore_line line);

// The bore as X/Y point lines.
std::vector<std::string> outer_xy_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                        const cnc_file_settings& s);

// Header with the cutter line, then one point line a path point and the
// first point once more.
std::vector<std::string> outer_tool_lines(const outer_tool_path& path, const cnc_file_settings& s);

// Header, the origin, one arc move for every arc of the bore, the closing
// root arc and the return to the origin. Raises calc_error where the arcs
// cannot be built.
std::vector<std::string> outer_gcode_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                           const cnc_file_settings& s);

// The moves of that file after its origin line, each number written by `n`:
// the lead-in, the arcs of every lobe, the closing root arc and the return
// to "G01X0.0000Y0.0000".
std::vector<std::string> outer_gcode_moves(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                           const std::function<std::string(double)>& n);

} // namespace pellucor
