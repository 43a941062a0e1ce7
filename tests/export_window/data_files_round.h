#pragma once
// Output Data > Performance Data Files asked as the user asks it, its five
// save dialogs answered with files in a folder of the round's own.
#include "../support/file_bytes.h"

#include "platform/dialogs.h"
#include "shell/main_frame_window.h"

#include <QAction>

#include <filesystem>
#include <string>
#include <vector>

namespace pellucor::test {

struct data_files_round {
    std::vector<std::string> files; // the bytes of those written, in order
    std::size_t dialogs = 0;        // save dialogs shown
};

inline data_files_round write_data_files_into(main_frame& frame, scripted_dialogs& dlg,
                                              const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    const char* names[] = {"flow.txt", "torque.txt", "contact.txt", "effic.txt", "ripple.txt"};
    dlg.messages.clear();
    dlg.save_paths.clear();
    for (const char* n : names)
        dlg.save_paths.push_back((dir / n).string());
    const std::size_t asked = dlg.save_requests.size();
    frame.mnudataperf->trigger();
    data_files_round r;
    r.dialogs = dlg.save_requests.size() - asked;
    for (const char* n : names)
        if (std::filesystem::exists(dir / n))
            r.files.push_back(file_bytes(dir / n));
    return r;
}

} // namespace pellucor::test
