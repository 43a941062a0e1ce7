#pragma once
// The one guard of the solid-model builders of every package. Qt-free.
#include <cstdint>
#include <memory>
#include <span>

#include "cad/port_options.h"
#include "core/context.h"
#include "design/calculate_profiles.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"

namespace pellucor {

// The design of the last completed Calculate Profiles, shared so that a
// build keeps it to its end whatever the window does meanwhile; without one,
// the profiles message and nullptr (the caller then touches nothing).
std::shared_ptr<const calculated_design_record> design_to_build(const context& ctx, dialogs& dlg);

// The ports designed for the calculated design, shared in the same way;
// without them, the ports message and nullptr (the caller then touches
// nothing). With the metering groove ticked, ports whose Design Ports
// designed no groove are refused the same way, with the groove message.
std::shared_ptr<const port_design_record> ports_to_build(const context& ctx, dialogs& dlg,
                                                         const port_options& options);

// A lobe count read again from the design window that Calculate Profiles
// would refuse as too many: the build's work and memory would grow with it
// without a bound, so it fails the run where it is read (raises calc_error).
void check_typed_lobes(std::int32_t num_lobes);

// The numbers a builder reads again from the design boxes, and the unit, as
// the calculation of `calculated` left them, each number the one that
// calculation took from its box; otherwise its message and false (the
// caller then touches nothing).
bool rereads_stand(const calculated_design_record& calculated, const design_boxes& boxes, bool inches,
                   const reread_list& read, dialogs& dlg, const context& ctx);

} // namespace pellucor
