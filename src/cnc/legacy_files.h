#pragma once
// The older family of CNC writers: point files of the inner rotor, its tool
// path, the trochoid and the outer rotor, the outer rotor's tool path and
// its G-code file, all without a header and with the default number text (a
// point after a whole number); the G-code file's numbers always with a point
// and plain digits. The outer rotor's files take the design
// window's lengths as typed, so they are in the unit the user works in. No
// menu reaches them. Qt-free.
#include <string>
#include <vector>

#include "cad/autocad/autocad_app.h"
#include "cnc/cnc_file.h"
#include "cnc/tool_offset.h"
#include "core/context.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"

namespace pellucor {

// The default number text with the user's separator, and "." after a whole
// number: 12., -3., 0., 2.5, 1E-05.
std::string legacy_number_text(double v, char separator);

// The G-code file's number text: as legacy_number_text but with a point
// and never in exponent form, whatever the regional setting (12., 2.5,
// 0.00001), so that a control reads it.
std::string legacy_gcode_number_text(double v);

// "X12.Y-3.25".
std::string legacy_xy_line(double x, double y, char separator);

// The lines of each file.
std::vector<std::string> legacy_inner_xy_lines(const rotor_profiles_record& profiles, char separator);
std::vector<std::string> legacy_trochoid_lines(const rotor_profiles_record& profiles, char separator);

// The cutter centre's path about the inner rotor: the trochoid moved
// towards the rotor's centre by `offset` (Ro - d/2, millimetres); 3600
// points.
using legacy_path = xy_points;
legacy_path legacy_inner_tool_path(const rotor_profiles_record& profiles, double offset);
std::vector<std::string> legacy_inner_tool_lines(const legacy_path& path, char separator);

// From the design given (the design window read as typed by the writer).
// Raise calc_error where the arcs cannot be built.
std::vector<std::string> legacy_outer_gcode_lines(const rotor_design_record& design,
                                                  const rotor_profiles_record& profiles);
std::vector<std::string> legacy_outer_xy_lines(const rotor_design_record& design,
                                               const rotor_profiles_record& profiles, char separator);
// The points of the X/Y file's lines, interleaved x, y: the first point, the
// contour, the first point again.
std::vector<double> legacy_outer_xy_points(const rotor_design_record& design, const rotor_profiles_record& profiles);

// The design with every radius moved by the cutter radius rt (lobes
// larger; root, fillet and tip radius smaller, the fillet not below 0).
void offset_design_for_tool(rotor_design_record& design, rotor_profiles_record& profiles, double rt);

// The path on the offset design: the contour, or where the enlarged lobe
// arcs meet, the lobe arcs alone from crossing to crossing.
struct legacy_tool_path {
    std::vector<double> xy; // every line's point in file order, the closing one included
    bool lobes_meet = false;
};
legacy_tool_path legacy_outer_tool_path(const rotor_design_record& design, const rotor_profiles_record& profiles);
struct legacy_tool_lines {
    std::vector<std::string> lines;
    bool lobes_meet = false;
};
legacy_tool_lines legacy_outer_tool_lines(const rotor_design_record& design, const rotor_profiles_record& profiles,
                                          char separator);

// The writers, each with its save dialog and path slot, made from the
// design of the last completed Calculate Profiles: without one they show
// the profiles message and ask for no name. The outer rotor's writers read
// the design window into a copy of it, so the values they read as typed or
// offset stay their own; boxes or a unit changed since that calculation are
// refused with the Calculate Profiles message and a copy no rotor can be
// formed from is told, both before the dialog. The inner rotor's tool path
// is offset by the calculated lobe radius. Running out of memory is told,
// never thrown.
cnc_write_status mnucncinner_Click(context& ctx, dialogs& dlg);
cnc_write_status mnucnctroc_Click(context& ctx, dialogs& dlg);
cnc_write_status mnucncinnertooloffset_Click(context& ctx, dialogs& dlg);
cnc_write_status mnucncouter_Click(context& ctx, const design_boxes& boxes, dialogs& dlg);
cnc_write_status mnucncxyouter_Click(context& ctx, const design_boxes& boxes, dialogs& dlg);
cnc_write_status mnucncoutertooloffset_Click(context& ctx, const design_boxes& boxes, dialogs& dlg);

// The outer rotor's tool-path file as mnucncoutertooloffset_Click writes it,
// the lobe count and six lengths read under the user's regional settings,
// kept in last_outer_path; then the path drawn in a new AutoCAD session as
// one open lightweight polyline, zoomed to. A box that is not a number ends
// it with a message before the dialog; a failure of AutoCAD is shown after
// the file is complete.
cnc_write_status write_cnc_outer_tool_acad(context& ctx, const design_boxes& boxes, dialogs& dlg,
                                           autocad::application& acad);

// The CNC menu title's handler: nothing.
inline void mnucnc_Click() {}

} // namespace pellucor
