#pragma once
// The Inventor builders of the Solid Model menu: the trochoid, the inner
// rotor, the outer rotor, the rotor assembly and the porting, each a new
// part built step by step in Inventor's members, with the stage number that
// a failure reports. Qt-free.
#include <memory>
#include <string>
#include <utility>

#include "cad/inventor/inventor_app.h"
#include "cad/cad_guard.h"
#include "cad/port_options.h"
#include "core/context.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// What a builder reads and where it reports; made on the GUI thread, it
// takes what it reads of the context there (build_context).
struct inventor_run : build_context {
    inventor_run(const context& ctx, inventor::application& inv, progress_display& progress, dialogs& dlg,
                 std::string coarseness, port_options options = {})
        : build_context(ctx, options), inv(inv), progress(progress), dlg(dlg), coarseness(std::move(coarseness)),
          options(options)
    {
    }
    inventor::application& inv;
    progress_display& progress;
    dialogs& dlg;
    std::string coarseness; // the design window's coarseness box, as typed
    port_options options;   // the port design window's boxes
    // The calculated design the run is made from, held to its end (the
    // builder takes it from the source).
    std::shared_ptr<const calculated_design_record> calculated = nullptr;
    // The ports designed for it, held the same way by the builders that
    // use ports.
    std::shared_ptr<const port_design_record> ports = nullptr;
};

// How a run ended, and the stage it had reached (the builders' callers use
// nothing of it; tests do). no_ports: no ports designed for the calculated
// design, nothing touched.
enum class inventor_end { built, no_profiles, no_ports, failed };
struct inventor_result {
    inventor_end end = inventor_end::built;
    int stage = 0;
};

inventor_result inventor_draw_trochoid(inventor_run& run);
inventor_result inventor_draw_inner_rotor(inventor_run& run);
inventor_result inventor_draw_outer_rotor(inventor_run& run);
inventor_result inventor_draw_assembly(inventor_run& run);
inventor_result inventor_draw_porting(inventor_run& run);

} // namespace pellucor
