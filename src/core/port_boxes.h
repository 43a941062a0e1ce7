#pragma once
// The sixteen text boxes of the port design window as plain texts, named as
// the controls.
#include <optional>
#include <span>
#include <string>

namespace pellucor {

struct port_boxes {
    std::string inlet_start_inner, inlet_start_outer, inlet_end_inner, inlet_end_outer;
    std::string outlet_start_inner, outlet_start_outer, outlet_end_inner, outlet_end_outer;
    std::string inlet_inner_radius, inlet_outer_radius, Outlet_inner_radius, Outlet_outer_radius;
    std::string port_radii;
    std::string groove_length, groove_width, groove_depth;
};

enum class port_box {
    inlet_start_inner, inlet_start_outer, inlet_end_inner, inlet_end_outer,
    outlet_start_inner, outlet_start_outer, outlet_end_inner, outlet_end_outer,
    inlet_inner_radius, inlet_outer_radius, Outlet_inner_radius, Outlet_outer_radius,
    port_radii, groove_length, groove_width, groove_depth
};

// The sixteen boxes in Design Ports' order, the groove's last.
inline constexpr port_box all_port_boxes[] = {
    port_box::inlet_start_inner, port_box::inlet_start_outer, port_box::inlet_end_inner,
    port_box::inlet_end_outer, port_box::outlet_start_inner, port_box::outlet_start_outer,
    port_box::outlet_end_inner, port_box::outlet_end_outer, port_box::inlet_inner_radius,
    port_box::inlet_outer_radius, port_box::Outlet_inner_radius, port_box::Outlet_outer_radius,
    port_box::port_radii, port_box::groove_length, port_box::groove_width, port_box::groove_depth};

// The boxes a Design Ports reads: the groove's only with the groove ticked.
inline std::span<const port_box> port_boxes_read(bool metering_groove)
{
    return std::span(all_port_boxes).first(metering_groove ? 16 : 13);
}

std::string& box_text(port_boxes& boxes, port_box box);
const std::string& box_text(const port_boxes& boxes, port_box box);

// A box's text as Design Ports takes it (commas already points) is a
// number: the boxes that are not refuse the design.
bool reads_as_number(const std::string& text);

// The number Design Ports reads from a box (commas already points): its
// leading number, blanks skipped; nothing for a text it refuses.
std::optional<double> port_box_number(const std::string& text);

// The port boxes a Design Ports designed its ports from, as its input
// stages left them (commas as points, the defaults written in), and
// whether it read the groove's.
struct port_boxes_designed_from {
    port_boxes boxes;
    bool metering_groove = false;
};

} // namespace pellucor
