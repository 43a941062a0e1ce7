#pragma once
// The worked rotor set with both ports and the groove designed, and a port
// file written through the CNC dispatch as OK runs it.
#include "cnc_fixture.h"
#include "../performance/perf_fixture.h"

#include "cnc/cnc_outputs.h"
#include "core/line_file.h"
#include "platform/dialogs.h"

namespace pellucor::test {

struct port_run {
    std::vector<std::string> lines;
    cnc_writers_outcome outcome;
    scripted_dialogs dlg;
};

inline port_run write_port_file(context& ctx, cnc_file_kind kind, const cnc_neighbours& n,
                                const std::filesystem::path& path)
{
    cnc_boxes b;
    b.ticked[static_cast<int>(kind)] = true;
    port_run r;
    r.dlg.save_paths = {path.string()};
    r.outcome = run_cnc_writers(ctx, b, n, r.dlg);
    if (auto lines = read_line_file(path.string()))
        r.lines = *lines;
    return r;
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

inline context worked_ports(int decimals = 4)
{
    context ctx;
    EXPECT_TRUE(design_with_ports(ctx, true));
    ctx.cnc_settings.machine_res_decimals = static_cast<std::int16_t>(decimals);
    ctx.app_state.project_name = "Worked";
    return ctx;
}

} // namespace pellucor::test
