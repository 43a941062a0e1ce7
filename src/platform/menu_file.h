#pragma once
// The frame of every file a menu entry or a dialog writes: the save dialog
// asks for the path, the whole content is built in memory, one core writer
// puts it on disk through a temporary file, and whatever stops the file is
// one message naming it; the old file stays as it was. Qt-free.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/line_file.h"
#include "platform/dialogs.h"

namespace pellucor {

// The design of the last completed Calculate Profiles, held by the writer
// that asks (the save dialogs' event loops cannot take it away); without one
// the profiles message is shown and nothing is returned.
std::shared_ptr<const calculated_design_record> calculated_or_refuse(const context& ctx, dialogs& dlg);

// How a file of the frame ended. Cancel (or an empty name) is no file, no
// message.
enum class menu_file_status { written, cancelled, failed };

// What differs between the writers: their dialog and their message texts,
// in the language already chosen.
struct menu_file {
    std::string title;
    std::string filter;      // "Description (*.ext)|*.ext|All Files (*.*)|*.*"
    std::string extension;   // without the point
    text_encoding encoding = text_encoding::utf8;
    std::string not_written;   // the message's first line, above the path
    std::string out_of_memory; // the reason told when building runs out of memory
};

// Raised by a build that cannot make its file: `reason` is the line under
// the path (none when empty). calc_error counts as such a build, without a
// reason.
struct file_not_built {
    std::string reason;
};

// Raised by a build that refuses its file for a reason the user can mend:
// the message is `message` with the path under it.
struct file_refused {
    std::string message;
};

// Asks for the path, hands it to `chosen` (which keeps it in force whatever
// happens to the file), builds the lines and writes them.
menu_file_status write_menu_file(dialogs& dlg, const menu_file& file,
                                 const std::function<std::vector<std::string>()>& build,
                                 const std::function<void(const std::string& path)>& chosen = {});

} // namespace pellucor
