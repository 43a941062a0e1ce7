#pragma once
// The save dialog through which every file writer gets its path: the
// writer's title, two filter entries ("All files" and the writer's own type,
// preselected), its default extension and the overwrite prompt, with an
// empty name box and no initial folder.
#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace pellucor {

// The request of such a dialog.
file_request save_request(const std::string& title, const std::string& filter, const std::string& default_ext);

// The chosen path, or nothing after Cancel or an empty name.
std::optional<std::string> ask_save_path(dialogs& dlg, const std::string& title, const std::string& filter,
                                         const std::string& default_ext);

} // namespace pellucor
