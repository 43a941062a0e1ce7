#pragma once
// Paths, folders and the recent list of projects (the main window caption is
// main_window_caption of app_info.h).
#include <array>
#include <functional>
#include <string>

namespace pellucor {

// The "projects" folder under the program folder.
std::string projects_folder(const std::string& program_folder);
// Makes the projects folder when it is not there (at start-up), so that the
// first Open and Save As start in it; false when it cannot be made.
bool make_projects_folder(const std::string& program_folder);
// The "images" folder beside it, into which Save Chart Image writes; made
// at start-up as the projects folder is.
std::string images_folder(const std::string& program_folder);
bool make_images_folder(const std::string& program_folder);

// The text before the last backslash or slash; nothing when there is none.
std::string folder_part(const std::string& path);
// The text after the last backslash or slash.
std::string file_name_part(const std::string& path);

// The project name of a chosen file: its name without the folder, less its
// last four characters (the point and a three-letter extension).
std::string project_name_from_path(const std::string& path);

using folder_exists_fn = std::function<bool(const std::string&)>;
bool folder_exists(const std::string& folder);

// The folder of project_path when it exists, else the projects folder.
std::string derive_project_folder(const std::string& project_path, const std::string& program_folder,
                                  const folder_exists_fn& exists = folder_exists);

struct initial_folders {
    std::string project_folder;
    std::string initial_folder; // where the dialog starts
};

// Where the save dialogs of the written files start: the project's folder
// as Open and Save As keep it, else the projects folder.
std::string file_dialog_folder(const std::string& project_folder, const std::string& program_folder,
                               const folder_exists_fn& exists = folder_exists);

// From the first line of the settings file (the most recent project).
initial_folders initial_project_folder(const std::string& settings_line1, const std::string& program_folder,
                                       const folder_exists_fn& exists = folder_exists);

// Puts path at the head of the list unless entry 0 already holds it exactly.
// Copies further down are kept.
void update_recent_list(std::array<std::string, 4>& recent, const std::string& path);

} // namespace pellucor
