#pragma once
// The metering groove: a slot of constant width on two arcs about
// (-e/2, 0) that leaves the outlet port through its end edge, with a
// filleted far end and a short extension back into the port.
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "ports/port_geometry.h"
#include "ports/port_outline.h"
#include "ports/port_routines.h"

namespace pellucor {

// Values of one groove design that the outline continues with.
struct groove_working {
    double mid_r = 0;            // rc
    double mouth_inner_angle = 0; // theta_i, degrees about O
    double mouth_outer_angle = 0; // theta_o
    double ext_angle = 0;        // delta
    double far_inner_angle = 0;  // a_i
    double far_outer_angle = 0;  // a_o
    double far_line_angle = 0;   // t, radians
    double fi_angle = 0;         // phi_i
    double fo_angle = 0;         // phi_o
    double fi_centre_x = 0, fi_centre_y = 0;
    double fo_centre_x = 0, fo_centre_y = 0;
};

enum class groove_status { ok, search_failed, out_of_range };

// Mouth points, extension, far corners and both far-end fillets from the
// outlet's radii and sharp end corners, into port_design. Raises calc_error
// where the geometry has no answer (an end edge with no slope, a groove
// circle that misses the end edge).
groove_status metering_groove_geometry(port_design_record& pd, double width, double length,
                                       double e, groove_working& g);

// The groove proper (groove_portline) and the extension (extraline).
struct groove_drawing {
    line_set groove;
    line_set extension;
};

// Clears the groove arrays, builds the closed groove outline with its six
// indices and returns the lines to draw.
groove_drawing build_groove_outline(port_design_record& pd, const groove_working& g, double e,
                                    const view_state_record& view);

// Interior points of a whole-degree fillet run of sweep W: floor(W - 1),
// none below 2 degrees.
int whole_degree_points(double sweep);

struct groove_outcome {
    bool completed = false;
    std::vector<std::string> messages;
    std::optional<port_box> focus;  // groove_length, emptied, after a failure
    bool default_pointer = false;
    // Both groove line arrays are emptied in any case; these replace them.
    std::optional<groove_drawing> drawing;
};

// No groove in the record: every groove field as at start. Outputs made
// from ports designed without the groove then hold no earlier groove.
void clear_groove(port_design_record& pd);

// The groove routine: clears the groove, reads width and length, re-reads
// the design inputs, builds the geometry and the outline.
groove_outcome design_metering_groove(context& ctx, port_boxes& boxes, port_session& session);

} // namespace pellucor
