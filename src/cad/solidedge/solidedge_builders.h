#pragma once
// The Solid Edge builders: the trochoid, the inner rotor, the outer rotor,
// the rotor assembly, the porting, the rotors and ports in two parts, and
// the hexagon sample, each step by step in Solid Edge's operations, every
// outline one order-8 B-spline through its thinned points. Qt-free.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cad/cad_guard.h"
#include "cad/port_options.h"
#include "cad/solidedge/solidedge_app.h"
#include "core/context.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// The thinned outlines handed to Solid Edge: interleaved x, y in metres,
// the last pair the closing point, zeros after it.
struct solidedge_point_lists {
    std::vector<double> inner, outer, inlet, outlet, groove, trochoid;
};

// What a builder reads and where it reports; made on the GUI thread, it
// takes what it reads of the context there (build_context).
struct solidedge_run : build_context {
    solidedge_run(const context& ctx, solidedge::application& se, progress_display& progress, dialogs& dlg,
                  design_boxes boxes, port_options options = {})
        : build_context(ctx, options), se(se), progress(progress), dlg(dlg), boxes(std::move(boxes)),
          options(options)
    {
    }
    solidedge::application& se;
    progress_display& progress;
    dialogs& dlg;
    design_boxes boxes;   // the design window's texts, as typed
    port_options options; // the port design window's boxes
    solidedge_point_lists lists{};
    // The calculated design the run is made from, held to its end (the
    // builder takes it from the source).
    std::shared_ptr<const calculated_design_record> calculated = nullptr;
    // The ports designed for it, held the same way by the builders that
    // use ports.
    std::shared_ptr<const port_design_record> ports = nullptr;
};

// How a run ended (the builders' callers use nothing of it; tests do).
enum class solidedge_end {
    built,
    no_profiles,     // no completed Calculate Profiles: nothing touched
    design_changed,  // a box read again or the unit changed since it: nothing touched
    no_ports,        // no ports designed for that design: nothing touched
    package_failure, // the licence message
    profile_invalid  // the hexagon's validation message
};

// The spline retries of the trochoid after its first attempt (tolerances
// 0.002 and 0.003 mm); a failure after the last ends the run.
inline constexpr int trochoid_spline_retries = 2;

solidedge_end solidedge_draw_trochoid(solidedge_run& run);
solidedge_end solidedge_draw_inner_rotor(solidedge_run& run);
solidedge_end solidedge_draw_outer_rotor(solidedge_run& run);
solidedge_end solidedge_draw_assembly(solidedge_run& run);
solidedge_end solidedge_draw_porting(solidedge_run& run);
// No progress window; a failure shows the licence message.
solidedge_end solidedge_draw_assembly_and_ports(solidedge_run& run);

// Draws the hexagon in a new profile of the running Solid Edge's active
// document and extrudes it into the document's first model when "End"
// accepts it. A failing call is the caller's: it throws cad::failure.
solidedge_end solidedge_hexagon_sample(solidedge::application& se, dialogs& dlg);

// The outer profile the Solid Edge builders sample (fillet arcs of 10 steps,
// every arc from its start, about the outer rotor's centre, the first
// sample alone at the start and twice more at the end), in an array of the
// builders' own sized to the bound 2N·326 + 1 (2N·304 + 1 without fillets),
// and the index of the last value written. Raises calc_error.
struct solidedge_outer_samples {
    std::vector<double> xy;
    std::int32_t last = 0;
};
solidedge_outer_samples solidedge_outer_profile(const rotor_design_record& design,
                                                const rotor_profiles_record& profiles);

} // namespace pellucor
