#pragma once
// The GT-SUITE export: the four STEP solids and the patched template in a
// private working folder, GT-SUITE's conversion, the edits of the converted
// model, the model stored under the project's name in "GT_files" and opened
// in GT-ISE. A conversion that yields nothing, or any failure while its
// result is read and edited, starts a new attempt; after five attempts, or
// when a command cannot be run, diagnostic questions follow. A model that
// cannot be stored ends the export with the path and the system's reason.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/line_file.h"
#include "core/perf_boxes.h"
#include "gtsuite/gt_runner.h"
#include "gtsuite/gt_text_files.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

namespace pellucor {

// The four fixed-name solids the template refers to.
inline constexpr const char* gt_inner_rotor_step = "inner_rotor_GT.stp";
inline constexpr const char* gt_outer_rotor_step = "outer_rotor_GT.stp";
inline constexpr const char* gt_inlet_port_step = "in_port_GT.stp";
inline constexpr const char* gt_outlet_port_step = "out_port_GT.stp";
inline constexpr const char* gt_template_name = "PLR_GT_conv.gem";
inline constexpr const char* gt_template_temp_name = "PLR_GT_conv_temp.gem";
inline constexpr const char* gt_files_folder = "GT_files";
inline constexpr int gt_attempts = 5;

// The STEP writers the export calls, in this order, at every attempt: each
// gets the context (ctx.gt_model.gt_temp_folder already set) and the
// working folder, writes its fixed-name file into that folder and returns
// whether it wrote it. A writer that fails says nothing; the export goes on
// and the conversion finds the file missing.
struct gt_step_writers {
    using writer = std::function<bool(const context&, const std::string& folder)>;
    writer inner_rotor, outer_rotor, inlet_port, outlet_port;
};
// Writers that write nothing.
gt_step_writers no_gt_step_writers();

// What the export reads of the windows.
struct gt_export_controls {
    std::string version_text; // GT_combo
    std::string fluid_text;   // GT_fluid
    // The performance window's boxes as they stand: checked as Calculate
    // Performance checks them; the range boxes give the cases.
    perf_boxes boxes;
    // The port design window's four option boxes: those of the grid.
    port_options options;
};

struct gt_export_services {
    gt_runner& runner;
    dialogs& dlg;
    progress_display& progress;
    gt_step_writers step_writers;
    // The information window, modal.
    std::function<void()> show_information = [] {};
    // The hourglass on (true) or off.
    std::function<void(bool)> wait_cursor = [](bool) {};
    // Puts a file into "GT_files" under its name (the profile file, then
    // the model).
    std::function<write_result(const std::string& path, const std::string& bytes)> store_file =
        write_file_atomically;
};

// refused: a check message, nothing written; failed: an allocation failure,
// the working folder emptied; not_stored: the model could not be put into
// "GT_files".
enum class gt_export_end { refused, opened, diagnostics, failed, not_stored };

struct gt_export_outcome {
    gt_export_end end = gt_export_end::refused;
    int attempts = 0;
    std::string model_path; // the stored model, when it was opened
};

// Refused with grid_refusal's message unless the performance grid is of the
// calculated design, the ports designed for it and the options ticked, and
// with the performance window's message when a box fails its check; the
// model is made from that design.
gt_export_outcome build_gt_model(context& ctx, const gt_export_controls& controls, gt_export_services& services);

// ---- The steps, for the tests ------------------------------------------------

// The base name of the next model of a project in the "GT_files" folder:
// the project name, then "-1", "-2", ... one above the highest present.
std::string gt_model_base(const std::string& project_name, const std::vector<std::string>& file_names);
// The project name is one plain file-name component.
bool usable_gt_model_name(const std::string& project_name);
// The fluid name can stand inside an XML attribute.
bool usable_gt_fluid_name(const std::string& fluid);

// The template with the version and the profile file's name patched in.
std::vector<std::string> patch_gt_template(const std::vector<std::string>& lines, int version_year,
                                           const std::string& model_base);

// The two volume texts of the profile file: the second column of its first
// data line and the smallest of all.
struct gt_volumes {
    std::string first, min;
};
gt_volumes read_gt_volumes(const std::string& profile_text);

// The case grid's steps, in rpm and bar (the pressure boxes hold psi in
// inch mode).
struct gt_steps {
    double speed_lo = 0, speed_step = 0, pressure_lo = 0, pressure_step = 0;
};
gt_steps gt_case_steps(const gt_export_controls& controls, int length_units);

} // namespace pellucor
