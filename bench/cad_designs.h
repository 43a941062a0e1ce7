#pragma once
// Four designs for the solid-model benchmarks, each typed into the design
// window's boxes, calculated and given its ports: a, five lobes in inches;
// b, eleven lobes with the metering groove and shadow ports; c, seventeen
// lobes without a fillet; d, thirty lobes with the groove, shadow ports and
// a double-sided outlet (its groove shorter: 8 mm runs past the port angle
// between so many lobes).
#include <filesystem>
#include <stdexcept>
#include <string>

#include "cad/port_options.h"
#include "core/context.h"
#include "design/calculate_profiles.h"
#include "ports/design_ports.h"

namespace pellucor::bench {

struct cad_design {
    context ctx;
    design_boxes boxes; // as Calculate Profiles left them
    port_options options;
};

inline cad_design make_cad_design(char which)
{
    cad_design d;
    context& ctx = d.ctx;
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = which == 'a' ? 2 : 1;
    ctx.rotor_design.capacity_unit = 1;
    design_boxes b;
    b.volumereqd = "0";
    b.coarseness = "1";
    if (which == 'a') {
        b = {.volumereqd = "0", .shaftdiameter = "0.4", .thick = "0.4", .maxdiameter = "2.5", .numlobes = "5",
             .clearn = "0.004", .minmaterial = "0.12", .ecc = "0.08", .radinnroot = "0.6", .radouter = "0.24",
             .fillet = "0.04", .axial_clear = "0.001", .radial_clear = "0.002", .outer_root = "", .coarseness = "1"};
    } else if (which == 'b') {
        b = {.volumereqd = "0", .shaftdiameter = "10", .thick = "12", .maxdiameter = "64", .numlobes = "11",
             .clearn = "0.1", .minmaterial = "3", .ecc = "1.5", .radinnroot = "16", .radouter = "4",
             .fillet = "1", .axial_clear = "0.02", .radial_clear = "0.05", .outer_root = "", .coarseness = "1"};
        d.options.shadow_ports = true;
        d.options.metering_groove = true;
    } else if (which == 'd') {
        b = {.volumereqd = "0", .shaftdiameter = "20", .thick = "10", .maxdiameter = "110", .numlobes = "30",
             .clearn = "0.1", .minmaterial = "3", .ecc = "1", .radinnroot = "43.5", .radouter = "3",
             .fillet = "0.5", .axial_clear = "0.02", .radial_clear = "0.05", .outer_root = "", .coarseness = "1"};
        d.options.shadow_ports = true;
        d.options.metering_groove = true;
        d.options.outlet_double_sided = true;
    } else {
        b = {.volumereqd = "0", .shaftdiameter = "12", .thick = "8", .maxdiameter = "70", .numlobes = "17",
             .clearn = "0.1", .minmaterial = "3", .ecc = "1", .radinnroot = "20", .radouter = "3",
             .fillet = "0", .axial_clear = "0.02", .radial_clear = "0.05", .outer_root = "", .coarseness = "1"};
    }
    // The unit the boxes are typed in is the one in force.
    b.inches = ctx.app_state.length_units == 2;
    const profile_outcome run = calculate_profiles(ctx, b, false);
    if (!run.completed)
        throw std::runtime_error(std::string("design ") + which + ": " +
                                 (run.messages.empty() ? "not calculated" : run.messages.back()));
    d.boxes = run.boxes;
    // Design Ports writes its co-ordinates file into the program folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellucor_bench_designs";
    std::filesystem::create_directories(dir);
    ctx.program_folder = dir.string();
    port_boxes ports;
    ports.port_radii = which == 'a' ? "0.01" : "1";
    ports.groove_width = "1";
    ports.groove_length = which == 'd' ? "5" : "8";
    ports.groove_depth = "0.5";
    port_session session;
    const design_ports_outcome p = run_port_routines(ctx, ports, session, d.options.metering_groove);
    if (!p.inlet.inlet_drawing || !p.outlet.outlet_drawing || (d.options.metering_groove && !(p.groove && p.groove->completed)))
    {
        std::string said;
        if (p.refusal)
            said += " " + *p.refusal;
        for (const std::vector<std::string>* m : {&p.inlet.messages, &p.outlet.messages})
            for (const std::string& t : *m)
                said += " " + t;
        if (p.groove)
            for (const std::string& t : p.groove->messages)
                said += " " + t;
        throw std::runtime_error(std::string("design ") + which + ": the ports could not be designed:" + said);
    }
    return d;
}

// Each design worked once.
inline const cad_design& cad_design_of(char which)
{
    static const cad_design a = make_cad_design('a'), b = make_cad_design('b'), c = make_cad_design('c'),
                            d = make_cad_design('d');
    return which == 'a' ? a : which == 'b' ? b : which == 'c' ? c : d;
}

} // namespace pellucor::bench
