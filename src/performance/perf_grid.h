#pragma once
// What the performance grid belongs to. The results made from the grid (the
// data files, the workbook, the charts, the GT-SUITE model, the printed
// report's maxima) are made only while the grid is of the calculated
// design, of the ports designed for it and of the port options ticked now.
// Qt-free.
#include <string>

#include "core/context.h"
#include "core/texts.h"

namespace pellucor {

// The calculated design the grid was computed from; nullptr when there is
// no calculated design or the grid is of another design, or of none.
const calculated_design_record* grid_design(const context& ctx);

// Whether the grid is of the calculated design and of the ports designed
// for it (ports designed again to the same outline count), whatever the
// port options.
bool grid_of_designed_ports(const context& ctx);

// Why no result can be made from the grid with the port options `ticked`
// (as the port design window shows them): no calculated design (the
// profiles message), no ports designed for the design (the ports message),
// or a grid of another design, of none, or of other ports or options (the
// performance message, performance_refusal). While an option changed since
// Design Ports keeps Calculate Performance greyed: the options message for
// a grid of these ports and this design, otherwise the message that names
// Design Ports. Each names a button that can be pressed then. nullptr when
// a result can be made.
const text_pair* grid_refusal(const context& ctx, const port_options& ticked);

// Whether the performance window's boxes `typed` give, as the calculation
// reads them, the numbers the grid was computed from.
bool grid_boxes_typed(const perf_results_record& grid, const perf_boxes& typed);
// The same for the two outlet angle boxes the side load reads.
bool grid_outlet_angles_typed(const perf_results_record& grid, const std::string& outlet_start_inner,
                              const std::string& outlet_end_inner);

} // namespace pellucor
