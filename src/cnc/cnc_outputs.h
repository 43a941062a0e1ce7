#pragma once
// OK of the CNC dialog: its entries checked in their order and stored in
// cnc_settings, then the writer of every ticked file kind run in the fixed
// order. The dialog copies its controls into cnc_boxes and applies what
// comes back. Qt-free.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cnc/cnc_file.h"
#include "core/context.h"
#include "design/calculate_profiles.h"
#include "design/design_boxes.h"
#include "platform/dialogs.h"

namespace pellucor {

inline constexpr int cnc_file_kinds = 13;

// The dialog's controls as they stand.
struct cnc_boxes {
    // Indexed by cnc_file_kind: the check box of each kind.
    std::array<bool, cnc_file_kinds> ticked{};
    bool opp_plot = false;
    std::string toolsize;
    std::string groovetooltext;
    std::string machine_res; // the text of machine_res_combo

    bool is_ticked(cnc_file_kind k) const { return ticked[static_cast<int>(k)]; }
};

// What the checks and the writers read of the other windows.
struct cnc_neighbours {
    // The port design's option boxes, ticked or not as they stand now.
    bool metering_groove = false;
    bool inlet_double_sided = false;
    bool outlet_double_sided = false;
    bool shadow_ports = false;
    design_boxes design;          // the design window's boxes, read again by some writers
};

enum class cnc_box { toolsize, groovetooltext };

struct cnc_check_outcome {
    // The boxes with their commas replaced (both tool boxes) and, after a
    // failed size check, its box emptied.
    cnc_boxes boxes;
    // The first failed check's message; `emptied` is the box that is emptied
    // after it and receives the focus.
    std::optional<std::string> message;
    std::optional<cnc_box> emptied;
    bool passed = false;
};

// The resolution texts' decimals: "0.01" or "0,01" is 2 ... "0.000001" is 6;
// nothing for any other text (whole-text comparison).
std::optional<std::int16_t> resolution_decimals(const std::string& text);

// The checks of OK in their order; stores the tool diameters (also when a
// later check fails) and, when all pass, the resolution. The rotor tool is
// held against the calculated rotor's lobes.
cnc_check_outcome check_cnc_inputs(context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours);

struct cnc_writers_outcome {
    // Each writer that ran, in order, with how it ended.
    std::vector<std::pair<cnc_file_kind, cnc_write_status>> runs;
    bool any_failed = false;
    // A file was ticked but no Calculate Profiles has run to its end, an
    // outer-rotor file while its boxes changed since, a port file while no
    // ports are designed for that design, or a groove file while they hold
    // no groove: the message was shown and no writer ran.
    bool refused = false;
};

// With a file ticked and no Calculate Profiles run to its end, the profiles
// message is shown and true returned: OK then checks and writes nothing.
bool refuse_without_calculated_design(const context& ctx, const cnc_boxes& boxes, dialogs& dlg);
// The same with a port file ticked and no ports designed for the calculated
// design: the ports message.
bool refuse_without_designed_ports(const context& ctx, const cnc_boxes& boxes, dialogs& dlg);

// The same with the metering groove ticked, a file that carries it ticked
// (the outlet's X/Y, pocket-milling and G-code files) and designed ports
// whose Design Ports designed no groove: the groove message.
bool refuse_without_designed_groove(const context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours,
                                    dialogs& dlg);

// With an outer-rotor file ticked and a design box it reads again or the
// unit changed since the calculation, the Calculate Profiles message is
// shown and true returned: OK then checks and writes nothing.
bool refuse_changed_design(const context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours,
                           dialogs& dlg);

// The writers of the ticked kinds in the fixed order, each made from the
// calculated design; a cancelled or failed file skips only itself. Kinds
// whose writer this program does not have yet are skipped. Refused, before
// any dialog, as the refusals above refuse.
cnc_writers_outcome run_cnc_writers(context& ctx, const cnc_boxes& boxes, const cnc_neighbours& neighbours,
                                    dialogs& dlg);

// Whether the program has a writer for the kind.
bool has_cnc_writer(cnc_file_kind kind);

// The individual writers, as the dispatch runs them. They read the rotor
// from `calculated` (the live records are the design window's) and write
// only their path slots in ctx.
struct cnc_job {
    context& ctx;
    const calculated_design_record& calculated;
    // The ports designed for it, held for the run; nullptr: none (a port
    // file then refuses with the ports message).
    std::shared_ptr<const port_design_record> ports;
    const cnc_boxes& boxes;
    const cnc_neighbours& neighbours;
    dialogs& dlg;
    // The outer rotor's files share one re-read of the design window into a
    // copy of the calculated design, made by the first of them; empty when
    // no rotor could be formed from it, which is told once.
    bool outer_rotor_read = false;
    std::optional<design_copy> outer_rotor;
};
cnc_write_status write_cnc_inner_xy(cnc_job& job);
cnc_write_status write_cnc_inner_tool(cnc_job& job);
cnc_write_status write_cnc_inner_lathe(cnc_job& job);
cnc_write_status write_cnc_outer_xy(cnc_job& job);
cnc_write_status write_cnc_outer_tool(cnc_job& job);
cnc_write_status write_cnc_outer_gcode(cnc_job& job);
cnc_write_status write_cnc_outer_lathe(cnc_job& job);
cnc_write_status write_cnc_inlet_xy(cnc_job& job);
cnc_write_status write_cnc_inlet_pocket(cnc_job& job);
cnc_write_status write_cnc_outlet_xy(cnc_job& job);
cnc_write_status write_cnc_outlet_pocket(cnc_job& job);
cnc_write_status write_cnc_inlet_gcode(cnc_job& job);
cnc_write_status write_cnc_outlet_gcode(cnc_job& job);

} // namespace pellucor
