#pragma once
// The worked rotor set with both ports designed, the performance inputs of a
// typical oil, and the model's view of them, for the tests and benchmarks.
#include <filesystem>
#include <string>

#include "core/calculated_design.h"
#include "core/context.h"
#include "performance/calculate_performance.h"
#include "performance/perf_model.h"
#include "ports/design_ports.h"

#include "../design/design_fixture.h"

namespace pellucor::test {

// The performance window's boxes: an oil of 850 kg/m^3 and 32 cSt, steel
// rotors, 1000 to 2000 rpm, 10 to 60 bar.
inline perf_boxes oil_boxes()
{
    perf_boxes b;
    b.fluid_density = "850";
    b.kin_visc = "32";
    b.vap_press = "2";
    b.bulk_mod_text = "1.5";
    b.young_inner = "200";
    b.young_outer = "200";
    b.poissons_inner = "0.3";
    b.poissons_outer = "0.3";
    b.friction = "0.1";
    b.speed_lo = "1000";
    b.speed_hi = "2000";
    b.pressure_lo = "10";
    b.pressure_hi = "60";
    return b;
}

// The controls of the worked design with oil_boxes: thickness 10, the
// default outlet angles.
inline perf_controls oil_controls()
{
    perf_controls c;
    c.boxes = oil_boxes();
    c.thick = "10";
    c.outlet_start_inner = "20";
    c.outlet_end_inner = "160";
    return c;
}

// The worked design of the profile tests (with `lobes` lobes) calculated,
// then both ports with 1 mm fillets (and the metering groove, 1 mm wide
// unless told, when asked) designed.
inline bool design_with_ports(context& ctx, bool metering_groove = false, int lobes = 7, const char* groove_width = "1")
{
    set_design(ctx, lobes);
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = 1;
    if (!run_chain(ctx).completed)
        return false;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellucor_perf_fixture";
    std::filesystem::create_directories(dir);
    ctx.program_folder = dir.string();
    port_boxes b;
    b.port_radii = "1";
    b.groove_width = groove_width;
    b.groove_length = "8";
    b.groove_depth = "0.5";
    port_session session;
    design_ports_outcome r = run_port_routines(ctx, b, session, metering_groove);
    return r.inlet.inlet_drawing && r.outlet.outlet_drawing && (!metering_groove || (r.groove && r.groove->completed));
}

// The model of the rotor and port records of a context as they stand, for
// calling one routine alone.
inline perf_model model_of(context& ctx, const perf_controls& controls)
{
    return perf_model(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, ctx.port_design, ctx, controls);
}

} // namespace pellucor::test
