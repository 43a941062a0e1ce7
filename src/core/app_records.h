#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/chart_records.h"
#include "core/rounding.h"

namespace pellucor {

struct window_box {
    double height = 0;
    double width = 0;
    double top = 0;
    double left = 0;
};

struct app_state_record {
    std::int16_t ui_language = 0; // 0 none chosen yet, 1 English, 2 German
    std::int16_t length_units = 1; // 1 millimetres, 2 inches
    std::string project_name;
    std::string project_path;
    std::string project_folder;
    std::int16_t project_saved = 0;
    std::string cad_package;
    std::string auto_update;
    std::string settings_date;
    bool explain_closed = false;
    bool port_explain_closed = false;
    std::string help_file;
    // The decimal separator of the user's regional settings, for the numbers
    // that captions, messages and some files show in the regional form.
    char decimal_separator = '.';
    chart_layout_record chart_layout;

    // The four recent-project entries of the File menu, newest first.
    std::array<std::string, 4> recent_projects{"&1", "&2", "&3", "&4"};
    bool program_ended = false; // File > Exit has ended the run
    // Paths of the last files the output writers wrote; kept in the project file.
    std::string last_trochoid_path;
    std::string last_inner_path;
    std::string last_outer_path;
    std::string last_inner_tool_path;
    std::string last_outer_tool_path; // outer-rotor tool offset or port X/Y file, whichever came last
    std::string last_outer_gcode_path;
    // The start choice (Form2.newproj, Form2.openproj), kept after the
    // dialog is gone; Clear Design resets newproj.
    bool newproj = false;
    bool openproj = false;
    // The design window's assist mode (its check box shows "Assist ON"),
    // in which Calculate Profiles cannot be pressed.
    bool assist_mode = false;
    // A port option box changed since Design Ports last enabled Calculate
    // Performance, which stays greyed until the ports are designed again.
    bool port_options_changed = false;
    // Whether Calculate Performance can be pressed, as the performance
    // window shows it; only that window writes it.
    bool calc_perf_enabled = false;
};

} // namespace pellucor
