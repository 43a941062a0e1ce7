#pragma once
// Design Ports as one Qt-free call: the port window copies its sixteen box
// texts into port_boxes, runs the driver and applies what it hands back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "ports/metering_groove.h"
#include "ports/port_geometry.h"
#include "ports/port_routines.h"

namespace pellucor {

// One Design Ports click.
struct port_session {
    // Reads the design window's boxes again into rotor_design and derives
    // the rotor radii; empty: rotor_design is used as it stands.
    std::function<void()> reread_design_inputs;
    // Asked before anything else: why the design window cannot be read
    // again for the calculated design, in the words to show (nothing: it
    // can); empty: not asked.
    std::function<std::optional<std::string>()> design_as_calculated;
    // The current date in the short date format, for the co-ordinates file.
    std::string date_text;
    // Fillet radii at which a radius check fired during this click.
    std::vector<double> radii_corrected;
    // The radius check could not be resolved: Design Ports ends here.
    bool ended = false;
};

struct design_ports_outcome {
    // The results windows and what depends on the ports are reset first;
    // not while Zoom All redesigns the ports.
    bool reset_downstream = false;
    // A box that is not a number, or a groove box that read 0: its message;
    // no routine ran.
    std::optional<std::string> refusal;
    // The box that is not a number, which takes the focus.
    std::optional<port_box> refused_box;
    port_outcome inlet;
    port_outcome outlet;
    std::optional<groove_outcome> groove;
};

// Design Ports from its decimal commas to its end: every comma of the
// sixteen boxes becomes a point; a box whose text is not a number (the
// groove's only with the groove ticked) refuses the design, and so does,
// with the groove ticked, a groove length, width or depth that reads 0;
// otherwise the inlet, the
// outlet, and with the groove ticked the depth and the groove (stopping early
// when the session ends). view_reset is 0 afterwards on every way out.
// ctx.last_groove tells what became of the groove where its boxes were
// checked or its routine ran, or that a port box stopped a ticked groove,
// and is not_asked once ports are designed without it; any other stop
// leaves it as it was.
design_ports_outcome run_port_routines(context& ctx, port_boxes& boxes, port_session& session,
                                       bool metering_groove);

} // namespace pellucor
