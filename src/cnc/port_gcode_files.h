#pragma once
// The inlet and outlet port G-code files: each port as a closed chain of
// straight and arc moves through its corner-fillet tangency points, its
// mirror image for the upper housing or a shadow port, and the outlet's
// metering groove. Millimetres about the inner rotor's centre, the outline
// itself with no cutter offset. Qt-free.
#include <array>
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "cnc/port_profile_files.h"
#include "core/context.h"

namespace pellucor {

enum class gcode_motion { line, cw, ccw }; // G01, G02, G03

struct gcode_move {
    gcode_motion motion = gcode_motion::line;
    double x = 0, y = 0;  // end point, millimetres
    std::string radius;   // the R word's number text; arcs only
};

// A contour: a straight move from the datum to its start, the tool goes
// down, eight moves, the tool comes up.
struct gcode_contour {
    double start_x = 0, start_y = 0;
    std::array<gcode_move, 8> moves;
};

// The kidney's R word: millimetres in the general number text; inches
// cut to whole thousandths for the inlet, divided only for the outlet.
std::string kidney_radius_text(double radius_mm, port_side side, const cnc_file_settings& s);

// The lower-housing contour through the tangency points (the inlet's Y
// negated into the lower half plane): counter-clockwise around the inlet,
// clockwise around the outlet.
gcode_contour kidney_contour(const port_design_record& ports, port_side side, const cnc_file_settings& s);

// The same contour reflected in the Y axis: X negated, each arc's sense
// exchanged, the points in the same order.
gcode_contour mirrored_contour(const gcode_contour& contour);

// The groove from its inner mouth along the inner circle, round the far
// end, back along the outer circle into the port and across to the inner
// circle; its R words formatted as the co-ordinates.
gcode_contour groove_contour(const port_design_record& ports, const cnc_file_settings& s);

// Header, the lower housing, the outlet's groove, then the upper-housing
// or shadow section.
std::vector<std::string> port_gcode_lines(port_side side, const port_design_record& ports,
                                          const port_file_boxes& boxes, const cnc_file_settings& s);

} // namespace pellucor
