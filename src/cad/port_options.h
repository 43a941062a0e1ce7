#pragma once
// The four option boxes of the port design window, as the solid-model
// builders of every package read them. Qt-free.

namespace pellucor {

struct port_options {
    bool inlet_double_sided = false;
    bool outlet_double_sided = false;
    bool shadow_ports = false;
    bool metering_groove = false;
};

} // namespace pellucor
