#pragma once
// Ports for a calculated design that no Design Ports made: a port record a
// test wrote by hand, or ports the routines designed for another rotor set.
#include "core/calculated_design.h"

namespace pellucor::test {

// The live port record taken as the ports of the calculated design, as a
// Design Ports that completes both ports takes them; false when there is no
// calculated design to take them for.
inline bool take_ports_as_designed(context& ctx)
{
    take_designed_ports(ctx);
    return designed_ports(ctx) != nullptr;
}

} // namespace pellucor::test
