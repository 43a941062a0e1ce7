#pragma once
// The five performance data files: semicolon-separated tables of the last
// performance calculation, in the interface language and the project's unit
// system, written one after another through their own save dialogs
// (Windows-1252, CR LF). Qt-free.
#include <string>
#include <vector>

#include "core/app_records.h"
#include "core/context.h"
#include "core/perf_records.h"
#include "export/export_texts.h"
#include "platform/dialogs.h"

namespace pellucor {

// What the data files and the workbook read.
struct perf_data {
    const perf_inputs_record& inputs;
    const perf_results_record& results;
    const app_state_record& app;
};

// The conversions of the files and the sheets: metric units, or imperial
// ones when length_units is 2; the factors in the order they are applied.
struct perf_units {
    bool imperial = false;

    double pressure(double pa) const { return imperial ? pa * 14.5 / 101300 : pa; }
    double flow(double m3_per_s) const { return imperial ? m3_per_s * 60000 * 0.26417 : m3_per_s * 60000; }
    double torque(double nm) const { return imperial ? nm / 1.356 : nm; }
    double power(double w) const { return imperial ? w / 746 : w; }
    double sliding_velocity(double mm_per_s) const { return imperial ? mm_per_s / 304.8 : mm_per_s / 1000; }
    double contact_force(double n) const { return imperial ? n * 2.2 / 9.81 : n; }
    double hertz_stress(double mpa) const { return imperial ? mpa * 0.14504 : mpa; }
    double volume(double m3) const { return imperial ? m3 * 264.17 : m3 * 1000; }
    // bar or psi, cut downwards to two decimals.
    double ripple_pressure(double pa) const;
};
perf_units units_of(const app_state_record& app);

// The project name with every control character (CR, LF, tab and the rest
// below 32) written as a blank, for a file line or a sheet cell.
std::string printable_project_name(const std::string& name);

// The numbers of a data row: up to 15 significant digits, no leading blank,
// the regional decimal separator.
std::string data_number_text(double x, char separator);

// The header of the language and unit system.
std::string pick_header(const export_texts::header_texts& header, const app_state_record& app);
// The title text, the project name and "'".
std::string data_title_line(const text_pair& title, const app_state_record& app);

enum class perf_file { flow, torque_power, contact_stress, efficiency, ripple };

// "Pellucor V2021 - Save Flow vs Pressure Data" and so on.
std::string perf_file_dialog_title(perf_file file);

// Every line of a file, without line ends (UTF-8; written as Windows-1252).
std::vector<std::string> perf_file_lines(perf_file file, const perf_data& data);

// One writer: its save dialog, then the file. Cancel or an empty name writes
// nothing; a file that cannot be written keeps its old content and is named
// in one message.
void write_perf_data_file(perf_file file, const perf_data& data, dialogs& dlg);

void write_flow_file(const perf_data& data, dialogs& dlg);
void write_torque_power_file(const perf_data& data, dialogs& dlg);
void write_contact_stress_file(const perf_data& data, dialogs& dlg);
void write_efficiency_file(const perf_data& data, dialogs& dlg);
void write_ripple_file(const perf_data& data, dialogs& dlg);

// The five writers in the order flow, torque and power, contact and stress,
// efficiency, ripple; each runs whatever the one before did.
void write_perf_data_files(const perf_data& data, dialogs& dlg);

// Output Data > Performance Data Files: the five writers on the grid of the
// context, refused with grid_refusal's message (no dialog, no file) unless
// the grid is of the calculated design, its designed ports and the port
// options `ticked` in the port design window.
void write_perf_data_files(const context& ctx, const port_options& ticked, dialogs& dlg);

} // namespace pellucor
