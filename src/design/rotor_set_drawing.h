#pragma once
// Where Calculate Profiles draws the rotor set in the design view: the inner
// rotor as line segments, the maximum-diameter circle and the outer rotor's
// arcs, in picture twips (y down). Qt-free; the design window hands the
// results to the view's items.
#include <optional>
#include <vector>

#include "core/context.h"
#include "design/outer_profile.h"

namespace pellucor {

// Polar angle of (dx, dy) in [0, 2 pi); raises calc_error for (0, 0).
double direction_angle(double dx, double dy);

struct view_segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct view_arc {
    float cx = 0, cy = 0, radius = 0;
    float start = 0, end = 0; // radians, counter-clockwise on the screen
};

struct view_circle {
    float left = 0, top = 0, width = 0, height = 0;
};

// What Calculate Profiles leaves drawn in the design view.
struct drawn_rotor_set {
    std::vector<view_segment> inner;         // the inner rotor, one line item each
    std::optional<view_circle> max_diameter; // the maximum-diameter circle
    std::vector<view_arc> outer;             // the outer rotor's arcs, draw width 2
    bool empty() const { return inner.empty() && !max_diameter && outer.empty(); }
};

// Sets view_scale (view_size * 0.95 / max_outer_diameter) and
// view_ecc_offset; raises calc_error for a zero diameter.
void set_view_scale(context& ctx);

// One segment per drawing point of plot_points, the last closing back to
// point 0 (of zero length, since plot_points ends on its first point).
std::vector<view_segment> inner_rotor_segments(const context& ctx);

// The maximum outer diameter as a circle centred in the picture.
view_circle max_diameter_circle(const context& ctx);

// Per lobe the leading fillet, the trailing fillet and the lobe arc (no
// fillets when the fillet radius is 0), then the N root arcs.
std::vector<view_arc> outer_rotor_arcs(const context& ctx, const outer_arc_values& values);

} // namespace pellucor
