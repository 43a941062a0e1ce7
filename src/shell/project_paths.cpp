/*
 * Builds the program's project and image folder paths, splits file paths into folder and name, and
 * picks the folders that the file dialogs start in. The existence check comes in as a
 * folder_exists_fn, so derive_project_folder, file_dialog_folder and initial_project_folder can be
 * driven by another test. Each of their fallbacks is the projects folder under the program folder.
 */
#include "shell/project_paths.h"

#include <filesystem>
#include <system_error>

namespace pellucor {

namespace {
std::string program_subfolder(const std::string& program_folder, const char* name)
{
    // Avoids a doubled slash: "C:/app/" and "C:/app" both give "C:/app/projects"; an empty program
    // folder gives "/projects".
    if (!program_folder.empty() && program_folder.back() == '/')
        return program_folder + name;
    return program_folder + "/" + name;
}

bool make_folder(const std::string& folder)
{
    std::error_code ec;
    // Errors go into ec instead of throwing, and the result depends only on whether the folder
    // exists afterwards, so a folder that was already there counts as success.
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}
} // namespace

std::string projects_folder(const std::string& program_folder) { return program_subfolder(program_folder, "projects"); }

bool make_projects_folder(const std::string& program_folder) { return make_folder(projects_folder(program_folder)); }

std::string images_folder(const std::string& program_folder) { return program_subfolder(program_folder, "images"); }

bool make_images_folder(const std::string& program_folder) { return make_folder(images_folder(program_folder)); }

std::string folder_part(const std::string& path)
{
    auto pos = path.find_last_of("\\/");
    // Both separators count, so "a\b/c.plr" gives "a\b"; a path with no separator gives an empty
    // folder.
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

std::string file_name_part(const std::string& path)
{
    auto pos = path.find_last_of("\\/");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string project_name_from_path(const std::string& path)
{
    std::string name = file_name_part(path);
    // A name too short for an extension is kept whole rather than failing.
    return name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
}

bool folder_exists(const std::string& folder)
{
    // An empty folder is reported missing without asking the file system.
    if (folder.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

std::string derive_project_folder(const std::string& project_path, const std::string& program_folder,
                                  const folder_exists_fn& exists)
{
    std::string folder = folder_part(project_path);
    // An empty folder part is never passed to exists.
    if (!folder.empty() && exists(folder))
        return folder;
    return projects_folder(program_folder);
}

std::string file_dialog_folder(const std::string& project_folder, const std::string& program_folder,
                               const folder_exists_fn& exists)
{
    return exists(project_folder) ? project_folder : projects_folder(program_folder);
}

initial_folders initial_project_folder(const std::string& settings_line1, const std::string& program_folder,
                                       const folder_exists_fn& exists)
{
    const std::string projects = projects_folder(program_folder);
    if (settings_line1.empty())
        return {projects, projects};
    std::string folder = folder_part(settings_line1);
    // A bare file name with no folder falls back to the projects folder for both values.
    if (folder.empty())
        return {projects, projects};
    // The folder is kept even when it is not there; the dialog starts in the
    // projects folder then.
    return {folder, exists(folder) ? folder : projects};
}

void update_recent_list(std::array<std::string, 4>& recent, const std::string& path)
{
    // Only entry 0 is compared: reopening the most recent project leaves the list as it is, while
    // a path that sits further down is pushed in again and its older copy stays.
    if (recent[0] == path)
        return;
    // The shift runs from the bottom up so that no entry is overwritten before it is copied; the
    // old entry 3 drops off.
    recent[3] = recent[2];
    recent[2] = recent[1];
    recent[1] = recent[0];
    recent[0] = path;
}

} // namespace pellucor
