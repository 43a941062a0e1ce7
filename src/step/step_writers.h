#pragma once
// The STEP writers. The four of the Step Files menu refuse, with a message,
// records they cannot write a valid solid from, then ask for the path
// through the save dialog, build the whole file and write it, or tell the
// user that the file (named) could not be written and the old one was left
// as it was; Cancel ends them without a trace. The four of the GT-SUITE
// export write fixed names into gt_temp_folder without a dialog or a
// message and report to their caller. Qt-free.
#include <functional>
#include <string>

#include "core/context.h"
#include "core/line_file.h"
#include "platform/dialogs.h"
#include "step/step_files.h"

namespace pellucor {

// The local date and time as the header shows it.
using step_clock = std::function<std::string()>;

void write_step_inner_rotor(context& ctx, dialogs& dlg, const step_clock& clock);
void write_step_outer_rotor(context& ctx, dialogs& dlg, const step_clock& clock);
void write_step_rotor_assembly(context& ctx, dialogs& dlg, const step_clock& clock);
// The option boxes as they stand when the entry is chosen; the ports of the
// calculated design (the ports message without them).
void write_step_porting(context& ctx, dialogs& dlg, const porting_options& options, const step_clock& clock);

// The GT-SUITE files; file_title is the title of the last file chosen in one
// of the program's file dialogs (empty before the first). Not ok, with the
// reason, when there is no working folder, the records hold nothing to write
// or the write fails (an older file of the name then stays as it was).
write_result write_gt_step_inner_rotor(const context& ctx, const std::string& file_title,
                                       const std::string& date_time);
write_result write_gt_step_outer_rotor(const context& ctx, const std::string& file_title,
                                       const std::string& date_time);
// The lower port of its side, halved when that side's double-sided box is
// set, of the ports designed for the calculated design.
write_result write_gt_step_inlet_port(const context& ctx, const std::string& file_title,
                                      const std::string& date_time, bool inlet_double_sided);
write_result write_gt_step_outlet_port(const context& ctx, const std::string& file_title,
                                       const std::string& date_time, bool outlet_double_sided);

} // namespace pellucor
