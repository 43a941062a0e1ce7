/*
 * Builds the save-dialog request that every writer uses, and turns the dialog's answer into a
 * usable path or nothing.
 */
#include "platform/ask_save_path.h"

namespace pellucor {

file_request save_request(const std::string& title, const std::string& filter, const std::string& default_ext)
{
    file_request r;
    r.title = title;
    r.filter = filter;
    r.filter_index = 2;
    r.default_ext = default_ext;
    r.overwrite_prompt = true;
    return r;
}

std::optional<std::string> ask_save_path(dialogs& dlg, const std::string& title, const std::string& filter,
                                         const std::string& default_ext)
{
    std::optional<std::string> path = dlg.save_file(save_request(title, filter, default_ext));
    // An empty name counts the same as Cancel, so callers only need to check for nothing.
    if (!path || path->empty())
        return std::nullopt;
    return path;
}

} // namespace pellucor
