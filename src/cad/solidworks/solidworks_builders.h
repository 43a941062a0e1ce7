#pragma once
// The SolidWorks builders: the trochoid curve, the inner rotor, the outer
// rotor, the rotor assembly, the porting and the assembly with porting in
// one part, each in one new part through SolidWorks' interface entries,
// inside one frame (progress, attach or start, the new part, one failure
// message). Qt-free.
#include <memory>
#include <utility>

#include "cad/cad_guard.h"
#include "cad/port_options.h"
#include "cad/solidworks/solidworks_app.h"
#include "core/context.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// What a builder reads and where it reports; made on the GUI thread, it
// takes what it reads of the context there (build_context).
struct solidworks_run : build_context {
    solidworks_run(const context& ctx, solidworks::application& sw, progress_display& progress, dialogs& dlg,
                   design_boxes boxes, port_options options = {})
        : build_context(ctx, options), sw(sw), progress(progress), dlg(dlg), boxes(std::move(boxes)),
          options(options)
    {
    }
    solidworks::application& sw;
    progress_display& progress;
    dialogs& dlg;
    design_boxes boxes;   // the design window's texts, as typed
    port_options options; // the port design window's boxes
    // The calculated design the run is made from, held to its end (the
    // builder takes it from the source).
    std::shared_ptr<const calculated_design_record> calculated = nullptr;
    // The ports designed for it, held the same way by the builders that
    // use ports.
    std::shared_ptr<const port_design_record> ports = nullptr;
};

// How a run ended (the builders' callers use nothing of it; tests do).
enum class solidworks_end {
    built,
    no_profiles,    // no completed Calculate Profiles: nothing touched
    design_changed, // a box read again or the unit changed since it: nothing touched
    no_ports,       // no ports designed for that design: nothing touched
    failed          // the licence message: SolidWorks missing or a step failed
};

solidworks_end solidworks_draw_trochoid(solidworks_run& run);
solidworks_end solidworks_draw_inner_rotor(solidworks_run& run);
solidworks_end solidworks_draw_outer_rotor(solidworks_run& run);
solidworks_end solidworks_draw_assembly(solidworks_run& run);
solidworks_end solidworks_draw_porting(solidworks_run& run);
solidworks_end solidworks_draw_assembly_and_ports(solidworks_run& run);

} // namespace pellucor
