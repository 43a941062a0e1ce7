#pragma once
// The temporary files that a program ended in the middle of a write leaves
// behind, removed at the next start. Qt-free.
#include <filesystem>
#include <string>
#include <vector>

namespace pellucor {

// The hidden file a writer writes before renaming it into place
// (".pellucor-" and mkstemp's six letters or digits): the core line-file
// writer's and the workbook's.
bool is_own_temporary_name(const std::string& name);

// A private folder made with mkdtemp in the system's temporary folder: the
// workbooks' ("pellucor-workbooks-" and six letters or digits) and the GT
// export's ("PLR_GT_temp-" and six).
bool is_own_private_folder_name(const std::string& name);

// Removes the program's own temporary files last changed before `started`
// (the running program's start, so that nothing it writes now goes) from
// the folders it writes into: the program folder, the projects folder, its
// cad folder, the images folder and GT_files, and each private folder of
// its own in temp_folder. Only regular files of the user's own with a
// temporary's name go; links, folders, other names and other folders stay,
// and so does a temporary that a running copy holds locked while it writes.
// Returns the paths removed.
std::vector<std::string> remove_stale_temporaries(const std::string& program_folder, const std::string& temp_folder,
                                                  std::filesystem::file_time_type started);

} // namespace pellucor
