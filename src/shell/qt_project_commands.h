#pragma once
// The project commands of the File menu: New, Open, the recent entries,
// Save, Save As and Exit, with the steps they share.
#include <string>

#include "shell/project_file.h"

namespace pellucor {

class main_frame;

// Connects the File and Screen Layout menu items to their commands and puts
// File > Exit into the frame's hook.
void connect_project_commands(main_frame& frame);

void mnufilenew_Click(main_frame& frame);
void mnufileopen_Click(main_frame& frame);
void mnufileprev_Click(main_frame& frame, int index);
void mnufilesave_Click(main_frame& frame);
// True when the project was written.
bool mnufilesaveas_Click(main_frame& frame);
// True when the program ends (app_state.program_ended is then set and the
// event loop told to quit); false when it keeps running (the frame's
// exit_cancelled is then 1). While long work runs it asks nothing yet and
// returns false: it runs again once the work has ended and been told.
bool mnufileexit_Click(main_frame& frame);

void invalidate_project_results(main_frame& frame, bool opening);
void reset_design_assist(main_frame& frame);

// The recent entries of the File menu show app_state.recent_projects.
void show_recent_entries(main_frame& frame);
// Lines 1 to 6 of the settings file into the recent list, cad_package and
// ui_language (the design window's load), then the menu shows them.
void read_design_settings(main_frame& frame);
// Writes the settings file from app_state; a failure is told.
void write_settings(main_frame& frame);

// The inputs the project file holds, as they stand in the windows.
project_values collect_project_values(main_frame& frame);
// Puts a fully read project into the windows and records.
void apply_project_values(main_frame& frame, const project_values& values);

} // namespace pellucor
