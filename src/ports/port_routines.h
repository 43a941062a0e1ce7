#pragma once
// The inlet and outlet port routines: inputs, corner fillets with the radius
// check and its restart, outline, and for the outlet the co-ordinates file.
// They change the records and the port box texts, and hand back what the
// windows have to show: messages in order, the box to focus, the lines.
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "ports/port_geometry.h"
#include "ports/port_outline.h"

namespace pellucor {

struct port_session;

struct port_outcome {
    bool inlet_completed = false;  // the inlet outline was built
    bool outlet_completed = false; // the outlet outline was built
    // Message boxes (OK button) in the order shown, in the current language.
    std::vector<std::string> messages;
    // The box that a failure emptied and that takes the focus.
    std::optional<port_box> focus;
    // A failure exit set the main frame's pointer to the default.
    bool default_pointer = false;
    // The inlet reached its drawing: both groove line arrays are emptied.
    bool clear_groove_lines = false;
    // The lines that replace a port's lines in the view (latest drawing).
    std::optional<port_drawing> inlet_drawing, outlet_drawing;
    // The co-ordinates file was written (after a completed outlet).
    bool coordinates_written = false;
};

// The most passes of a routine's restart loop; with the endless-restart rule
// a design ends within four, the bound only guards against surprises.
inline constexpr int max_port_passes = 16;

port_outcome design_inlet_port(context& ctx, port_boxes& boxes, port_session& session);
port_outcome design_outlet_port(context& ctx, port_boxes& boxes, port_session& session);

// The radius check's correction texts for a box: the full text in mm, in
// inches the full text of Int(v * 1000 / 25.4) / 1000.
std::string corrected_length_text(double mm, int length_units);

} // namespace pellucor
