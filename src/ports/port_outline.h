#pragma once
// The closed outline of a port from its fillets, and what the design view
// draws for it, as plain line segments in picture twips.
#include <cstdint>
#include <vector>

#include "core/port_records.h"
#include "core/view_records.h"
#include "design/rotor_set_drawing.h"
#include "ports/port_geometry.h"

namespace pellucor {

struct rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const rgb&) const = default;
};

// A line array's elements in order (element k = lines[k]), all visible;
// picture twips, single precision as the line ends hold.
struct line_set {
    rgb colour;
    int width = 1;
    std::vector<view_segment> lines;
};

inline constexpr rgb inlet_colour{0, 0, 255};
inline constexpr rgb outlet_colour{255, 0, 0};
inline constexpr rgb angle_line_colour{0, 0, 0}; // the line control's default
inline constexpr rgb groove_colour{255, 128, 0};
inline constexpr rgb groove_extension_colour{0, 192, 0};

// What replaces a port's lines in the design view: the outline segments
// (inlet_portline / outlet_portline) and the four angle lines (angleline /
// anglelineout).
struct port_drawing {
    line_set outline;
    line_set angle_lines;
};

// An outline's arrays back to all zeros. Only points 0 to the last index can
// be non-zero (every outline is stored with its last index), so only those
// are cleared.
void clear_outline(std::vector<double>& x, std::vector<double>& y, std::int32_t last);

// Interior points of a half-degree run of extent A: floor(2A) - 1, none below 1.
int half_degree_points(double extent);

// Sweep of an inner (si, ei) or outer (eo, so) fillet in degrees, from the
// distance d of its edge point from its arc centre; the arccosine argument
// is held to -1..1.
double inner_fillet_sweep(double rf, double ri, double d);
double outer_fillet_sweep(double rf, double ro, double d);

// Clears the port's arrays, builds its outline into them with the fillet
// start indices and the last index (the inlet stored mirrored, y <= 0) and
// returns the lines to draw. The inlet sets view_ecc_offset = e * view_scale
// first; both map with the view as it then stands.
port_drawing build_port_outline(port_design_record& pd, port_side side, double e,
                                view_state_record& view);

} // namespace pellucor
