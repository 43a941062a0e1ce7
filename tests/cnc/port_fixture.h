#pragma once
// The worked rotor set with both ports and the groove designed, and a port
// file written through the CNC dispatch as OK runs it.
#include "cnc_fixture.h"
#include "../performance/perf_fixture.h"

#include "cnc/cnc_outputs.h"
#include "core/line_file.h"
#include "core/output_texts.h"
#include "platform/dialogs.h"

#include "../support/designed_ports.h"

namespace pellucor::test {

using port_run = dispatched_file;

inline port_run write_port_file(context& ctx, cnc_file_kind kind, const cnc_neighbours& n,
                                const std::filesystem::path& path)
{
    return write_dispatched(ctx, kind, n, path);
}

inline cnc_neighbours ports_ticked(bool inlet_double, bool outlet_double, bool shadow, bool groove)
{
    cnc_neighbours n;
    n.inlet_double_sided = inlet_double;
    n.outlet_double_sided = outlet_double;
    n.shadow_ports = shadow;
    n.metering_groove = groove;
    return n;
}

// Both ports with 1 mm fillets and a 1 mm metering groove.
inline context worked_ports(int decimals = 4)
{
    context ctx;
    EXPECT_TRUE(design_with_ports(ctx, true));
    ctx.cnc_settings.machine_res_decimals = static_cast<std::int16_t>(decimals);
    ctx.app_state.project_name = "Worked";
    return ctx;
}

} // namespace pellucor::test
