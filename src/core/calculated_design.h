#pragma once
// The one guard of every output: the design of the last Calculate Profiles
// that ran to its end, or none; and the ports designed for it, or none.
//
// Which output asks which check (each check is one routine):
//   made from the rotors alone (inner rotor files, STEP rotors, the rotors
//   of the packages)   calculated_design / profiles_refusal
//   re-reads the design window (Design Ports and the groove, the outer-rotor
//   CNC and DXF files, the older CNC files, the packages' re-reads, the
//   performance thickness)   reread_refusal with the list boxes_read_by
//   gives for the output's form (design/calculate_profiles.h), each form
//   one list with its reading (the older tool path drawn in AutoCAD reads
//   the older CNC files' list under the regional separator); the packages
//   call it through rereads_stand (cad/cad_guard.h): the numbers now against
//   those the calculation took, read by calculation_reading_of
//   (design/design_boxes.h)
//   Design Ports' port co-ordinates file   written by Design Ports itself,
//   once its re-read has passed
//   uses the ports (port CNC, DXF and STEP files, packages' porting,
//   Calculate Performance)   designed_ports, else ports_refusal
//   the metering groove   groove_designed of those ports, else
//   groove_output_refusal
//   the performance grid (data files, workbook, Create Charts and so the
//   chart windows, GT-SUITE)   grid_refusal (performance/perf_grid.h); a
//   chart window drawn later reads the grid it was created from
//   the printed report's results   check_report_results (shell/report.h):
//   grid_refusal, groove_output_refusal for a ticked groove, and every box
//   on screen as the grid was made from
//   the design view (turning, the window zoom)   no check: it draws the
//   live records, which a stopped Zoom All puts back as they stood
//   work beside the window   its own copies, taken on the GUI thread
//   before the work starts: build_context (cad/cad_guard.h) for the solid
//   models, a copy of the records for the workbook and GT-SUITE
//   the same design again (Zoom All, pressed again, typed there and back)
//   take_calculated_design with the design the run started from and
//   grid_made_from; a Zoom All that stops
//   restore_calculated_design
// Words that name a button greyed in assist mode come from in_mode_words;
// words that name Design ports or Calculate Performance ask
// design_ports_pressable or calculate_performance_pressable.
#include <memory>
#include <vector>

#include "core/context.h"
#include "core/texts.h"

namespace pellucor {

// nullptr while there is no completed calculation.
const calculated_design_record* calculated_design(const context& ctx);

// What an output asked for without a completed calculation says: in assist
// mode, where Calculate Profiles cannot be pressed, how to reach it.
const text_pair& profiles_refusal(const context& ctx);
// The words of the mode on screen, the one place that chooses them: in
// assist mode, where Calculate Profiles is greyed, the form that says how to
// reach it.
const text_pair& in_mode_words(const text_pair& normal, const text_pair& in_assist, const context& ctx);
// A refusal in the words of the mode on screen: one of the outputs' texts
// that names Calculate Profiles (output_texts::assist_forms) in its form
// of the mode; any other as it is.
const text_pair& in_mode_words(const text_pair& refusal, const context& ctx);
// The same from a copy of the app state (work beside the window reads no
// context).
const text_pair& profiles_refusal(const app_state_record& app);
const text_pair& in_mode_words(const text_pair& normal, const text_pair& in_assist, const app_state_record& app);
const text_pair& in_mode_words(const text_pair& refusal, const app_state_record& app);

// Whether Design Ports can be pressed: Calculate Profiles (not a Zoom All)
// enables it as it sets profiles_ready, Clear Values by the flag; Open, New
// and the assist clear both.
bool design_ports_pressable(const context& ctx);

// Whether Calculate Performance can be pressed: Design Ports enables it
// (not in the tail of a Zoom All); Calculate Profiles (not a Zoom All),
// Clear Values, a port option box, Open and New disable it. The
// performance window keeps app_state.calc_perf_enabled as it shows it.
bool calculate_performance_pressable(const context& ctx);

// What a result of the grid says while the grid is not of the calculated
// design and its ports: press Calculate Performance while it can be
// pressed; while it is greyed, Design ports first (and Calculate Profiles
// before it while Design ports is greyed too, in the words of the mode).
const text_pair& performance_refusal(const context& ctx);

// What an output that uses ports says while designed_ports gives none:
// press Design ports while it can be pressed; while it is greyed (a Zoom
// All enables nothing: no Calculate Profiles since the start, Open, New or
// the assist), press Calculate Profiles and then Design ports, in the words
// of the mode.
const text_pair& ports_refusal(const context& ctx);

// The words of every groove output whose designed ports hold no groove:
// the last Design Ports ran without the Metering Groove box, its check
// stopped at a groove box (named) or, the box ticked, at a port box before
// the groove, or its routine failed.
const text_pair& groove_output_refusal(const context& ctx);

// A design a completed calculation may take again: the design it started
// from, or one a result was made from; `same_numbers` when the boxes gave
// the numbers and the unit it was calculated from ("3.50" for "3.5" is no
// change).
struct design_candidate {
    std::shared_ptr<const calculated_design_record> design;
    bool same_numbers = false;
};

// The design the performance grid was made from, which may no longer be the
// calculated one: typed there and back, a design gets its grid again.
// nullptr without a grid, or once that design has ended.
std::shared_ptr<const calculated_design_record> grid_made_from(const context& ctx);

// Calculate Profiles at its end: the live records and the boxes as the run
// left them become the design the outputs are made from. When a candidate
// (the first one is the design the run started from) has the same numbers
// and the records are exactly its own (Zoom All, nothing changed, or a
// design typed there and back), that design stays with its serial, so that
// the ports and the performance grid made from it stay usable; the numbers
// the calculation took from the boxes now are the ones the re-reads compare
// with. The capacity unit is no part of the design (the kept record keeps
// the unit it was calculated in).
void take_calculated_design(context& ctx, const design_boxes& boxes = {},
                            std::vector<design_candidate> candidates = {});

// Open, New, Clear Design, the design assist and a calculation that
// stopped: no output is made until the next completed calculation, and no
// design a result was made from is taken again.
void end_calculated_design(context& ctx);

// Calculate Profiles from its start: the design it may take again.
std::shared_ptr<const calculated_design_record> release_calculated_design(context& ctx);

// A Zoom All that stopped at a check: the design it was released from
// stands again with `ports`, the ports designed for it, as a typed box
// leaves them; so do the live records, which Design Ports and the window
// zoom read, but for the window's own fields (profiles_ready, the capacity
// unit and the capacity shown in it).
void restore_calculated_design(context& ctx, std::shared_ptr<const calculated_design_record> calculated,
                               std::shared_ptr<const designed_ports_record> ports);

// The ports of the last completed Design Ports while they were designed for
// the calculated design on screen; nullptr otherwise. Shared so that work
// beside the window keeps the ports it started from.
std::shared_ptr<const port_design_record> designed_ports(const context& ctx);

// What the ports designed_ports gives were designed from; nullptr when it
// gives none.
const port_boxes_designed_from* designed_ports_from(const context& ctx);

// Design Ports ended with both ports complete: the live port record becomes
// the ports of the calculated design, designed from `designed_from`. When
// they are exactly the ports that `previous` (without it, the ports held
// now) holds for this design, designed from boxes that read the same
// numbers, that record stays, so that what was made from it stays usable.
void take_designed_ports(context& ctx, std::shared_ptr<const designed_ports_record> previous = nullptr,
                         const port_boxes_designed_from& designed_from = {});

// Design Ports from its start: the ports it may take again.
std::shared_ptr<const designed_ports_record> release_designed_ports(context& ctx);

// Clear Values, New, Open, the assist, a calculation that does not redesign
// the ports and a Design Ports that stopped inside its routines: no output
// uses ports until the next completed Design Ports. (A Design Ports stopped
// by a port box that is no number, or by its re-read, keeps them, as the
// drawing does.)
void end_designed_ports(context& ctx);

} // namespace pellucor
