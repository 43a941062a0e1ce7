#pragma once
// The AutoCAD builders of the Solid Model menu: the trochoid, the inner
// rotor, the outer rotor from cylinders, the rotor assembly, the porting and
// the assembly with porting, each step by step in AutoCAD's members. Qt-free.
#include <functional>
#include <memory>
#include <utility>

#include "cad/autocad/autocad_app.h"
#include "cad/cad_guard.h"
#include "cad/port_options.h"
#include "core/context.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// What a builder reads and where it reports; made on the GUI thread, it
// takes what it reads of the context there (build_context).
struct autocad_run : build_context {
    autocad_run(const context& ctx, autocad::application& acad, progress_display& progress, dialogs& dlg,
                design_boxes boxes, port_options options = {})
        : build_context(ctx, options), acad(acad), progress(progress), dlg(dlg), boxes(std::move(boxes)),
          options(options)
    {
    }
    autocad::application& acad;
    progress_display& progress;
    dialogs& dlg;
    design_boxes boxes;   // the design window's texts, as typed
    port_options options; // the port design window's boxes
    // The design window takes the focus; is shown.
    std::function<void()> focus_design_window = [] {};
    std::function<void()> show_design_window = [] {};
    // The calculated design the run is made from, held to its end (the
    // builder takes it from the source).
    std::shared_ptr<const calculated_design_record> calculated = nullptr;
    // The ports designed for it, held the same way by the builders that
    // use ports.
    std::shared_ptr<const port_design_record> ports = nullptr;
};

// How a run ended (the builders' callers use nothing of it; tests do).
enum class autocad_end {
    built,
    no_profiles,       // no completed Calculate Profiles: nothing touched
    design_changed,    // a box read again or the unit changed since: nothing touched
    no_ports,          // no ports designed for that design: nothing touched
    package_missing,   // the licence message
    outer_rotor_error, // the outer rotor's message (the assembly goes on)
    profile_warning    // the profile warning
};

autocad_end autocad_draw_trochoid(autocad_run& run);
autocad_end autocad_draw_inner_rotor(autocad_run& run);
autocad_end autocad_draw_outer_rotor(autocad_run& run);
autocad_end autocad_draw_assembly(autocad_run& run);
autocad_end autocad_draw_porting(autocad_run& run);
autocad_end autocad_draw_assembly_and_ports(autocad_run& run);

// The working values of the outer rotor, from the design boxes as typed
// (blanks skipped, commas read as points). Raises calc_error for a lobe
// count beyond 16 bits or beyond what Calculate Profiles takes.
struct autocad_outer_values {
    int N = 0;
    double e = 0, Ro = 0, T = 0, Rr = 0, Dmax = 0, f = 0, a = 0, Rroot = 0;
};
autocad_outer_values read_outer_values(const design_boxes& boxes);

} // namespace pellucor
