#include "view/window_zoom.h"

#include <cmath>
#include <algorithm>
#include <utility>

namespace pellucor {

std::int16_t zoom_corner(double v)
{
    // A drag far beyond the picture is held at the edge of the 16-bit range.
    if (!(v == v))
        return 0;
    double r = std::nearbyint(v);
    if (r > 32767)
        r = 32767;
    if (r < -32768)
        r = -32768;
    return static_cast<std::int16_t>(r);
}

bool apply_window_zoom(zoom_box& box, view_state_record& view, double eccentricity)
{
    if (box.x2 < box.x1)
        std::swap(box.x1, box.x2);
    if (box.y2 < box.y1)
        std::swap(box.y1, box.y2);
    // Extents beyond 16 bits are held at the largest value.
    int w = std::min(32767, box.x2 - box.x1);
    int h = std::min(32767, box.y2 - box.y1);
    if (w == 0 || h == 0)
        return false;
    const double zoom = w > h ? static_cast<double>(view.view_size) / w
                              : static_cast<double>(view.view_size) / h;
    const double scale = view.view_scale * zoom;
    const double ecc = eccentricity * scale;
    const double cx = (view.view_centre_x - box.x1) * zoom;
    const double cy = (view.view_centre_y - box.y1) * zoom;
    // Zooming on without end would take the line ends beyond what single
    // precision holds: the last mapping stays.
    constexpr double farthest = 1e30;
    for (double x : {scale, ecc, cx, cy})
        if (!(std::abs(x) <= farthest))
            return false;
    view.view_zoom = zoom;
    view.view_scale = scale;
    view.view_ecc_offset = ecc;
    view.view_centre_x = cx;
    view.view_centre_y = cy;
    return true;
}

} // namespace pellucor
