#pragma once
// The one guard of the solid-model builders of every package. Qt-free.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "cad/port_options.h"
#include "core/context.h"
#include "design/calculate_profiles.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"

namespace pellucor {

// What a build is made from, taken from the context on the GUI thread when
// the build's run is made, before its work starts: the work beside the
// window then reads neither the calculated design nor the ports from the
// context, which a calculation may move meanwhile. Each is shared, so that
// the build keeps it to its end; where one is missing, the message its
// builder shows instead.
struct build_source {
    std::shared_ptr<const calculated_design_record> calculated;
    std::string no_design;
    std::shared_ptr<const port_design_record> ports;
    std::string no_ports;
};

// The calculated design, and the ports designed for it; with the metering
// groove ticked, ports whose Design Ports designed no groove count as none,
// with the groove message.
build_source take_build_source(const context& ctx, const port_options& options);

// What a build's run holds of the context, taken from it on the GUI thread
// when the run is made: the work beside the window reads and writes these
// copies, never the context. The builder writes the package's handles and
// the inch copies into `cad_state`; give_back_cad_state puts them into the
// context on the GUI thread once the work has ended.
struct build_context {
    build_context(const context& ctx, const port_options& options)
        : app_state(ctx.app_state), cad_state(ctx.cad_state), source(take_build_source(ctx, options))
    {
    }
    app_state_record app_state; // the language, the unit and the mode's words
    cad_state_record cad_state;
    build_source source;
};

// The cad_state the build wrote, into the context: on the GUI thread, after
// the work has ended however it ended.
void give_back_cad_state(context& ctx, build_context& run);

// The design of the source; without one, its message and nullptr (the
// caller then touches nothing).
std::shared_ptr<const calculated_design_record> design_to_build(const build_source& source, dialogs& dlg);

// The ports of the source, in the same way.
std::shared_ptr<const port_design_record> ports_to_build(const build_source& source, dialogs& dlg);

// A lobe count read again from the design window that Calculate Profiles
// would refuse as too many: the build's work and memory would grow with it
// without a bound, so it fails the run where it is read (raises calc_error).
void check_typed_lobes(std::int32_t num_lobes);

// The numbers a builder reads again from the design boxes, and the unit, as
// the calculation of `calculated` left them, each number the one that
// calculation took from its box; otherwise its message and false (the
// caller then touches nothing).
bool rereads_stand(const calculated_design_record& calculated, const design_boxes& boxes, bool inches,
                   const reread_list& read, dialogs& dlg, const app_state_record& app);

} // namespace pellucor
