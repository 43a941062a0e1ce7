#include "core/port_boxes.h"

namespace pellucor {

std::string& box_text(port_boxes& b, port_box box)
{
    switch (box) {
    case port_box::inlet_start_inner: return b.inlet_start_inner;
    case port_box::inlet_start_outer: return b.inlet_start_outer;
    case port_box::inlet_end_inner: return b.inlet_end_inner;
    case port_box::inlet_end_outer: return b.inlet_end_outer;
    case port_box::outlet_start_inner: return b.outlet_start_inner;
    case port_box::outlet_start_outer: return b.outlet_start_outer;
    case port_box::outlet_end_inner: return b.outlet_end_inner;
    case port_box::outlet_end_outer: return b.outlet_end_outer;
    case port_box::inlet_inner_radius: return b.inlet_inner_radius;
    case port_box::inlet_outer_radius: return b.inlet_outer_radius;
    case port_box::Outlet_inner_radius: return b.Outlet_inner_radius;
    case port_box::Outlet_outer_radius: return b.Outlet_outer_radius;
    case port_box::port_radii: return b.port_radii;
    case port_box::groove_length: return b.groove_length;
    case port_box::groove_width: return b.groove_width;
    case port_box::groove_depth: break;
    }
    return b.groove_depth;
}

const std::string& box_text(const port_boxes& b, port_box box)
{
    return box_text(const_cast<port_boxes&>(b), box);
}

} // namespace pellucor
