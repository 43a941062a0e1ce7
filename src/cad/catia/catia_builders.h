#pragma once
// The CATIA V5 builders of the Solid Model menu: the trochoid, the inner
// rotor, the outer rotor sampled from the design boxes, the rotor assembly
// and the porting, each a new Part document of sketches, splines, pads and
// pockets in CATIA's members. Qt-free.
#include <memory>
#include <utility>
#include <vector>

#include "cad/catia/catia_app.h"
#include "cad/cad_guard.h"
#include "cad/port_options.h"
#include "core/context.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// What a builder reads and where it reports; made on the GUI thread, it
// takes what it reads of the context there (build_context).
struct catia_run : build_context {
    catia_run(const context& ctx, catia::application& cat, progress_display& progress, dialogs& dlg,
              design_boxes boxes, port_options options = {})
        : build_context(ctx, options), cat(cat), progress(progress), dlg(dlg), boxes(std::move(boxes)),
          options(options)
    {
    }
    catia::application& cat;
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
enum class catia_end {
    built,
    no_profiles,     // no completed Calculate Profiles: nothing touched
    design_changed,  // a box read again or the unit changed since: nothing touched
    no_ports,        // no ports designed for that design: nothing touched
    package_missing, // the licence message (with the stage where there is one)
};

catia_end catia_draw_trochoid(catia_run& run);
catia_end catia_draw_inner_rotor(catia_run& run);
catia_end catia_draw_outer_rotor(catia_run& run);
catia_end catia_draw_assembly(catia_run& run);
catia_end catia_draw_porting(catia_run& run);

// The outer rotor's samples as the outer-rotor builders take them from the
// design boxes: interleaved x, y about the outer rotor's centre, the start
// point first on its own and twice more at the end. Raises calc_error where
// the arcs cannot be built.
std::vector<double> catia_outer_samples(const design_boxes& boxes);

} // namespace pellucor
