#pragma once
// The rubber-band box of the design view and the mapping change of a window
// zoom.
#include <cstdint>

#include "core/view_records.h"

namespace pellucor {

// Corners in picture twips (16-bit as stored).
struct zoom_box {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A pointer position as a box corner: nearest whole twip, ties to even,
// held within 16 bits.
std::int16_t zoom_corner(double v);

// Orders the corners (x1,y1 top-left) and, when the box has extent in both
// directions, composes the zoom onto the view's mapping: the box's top-left
// goes to (0, 0) and its longer side spans view_size. False (nothing
// changed but the corner order) for a box without extent, or when the new
// mapping would exceed 1e30 twips (beyond single-precision line ends).
bool apply_window_zoom(zoom_box& box, view_state_record& view, double eccentricity);

} // namespace pellucor
