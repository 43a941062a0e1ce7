#pragma once
// Long work (a solid model, the workbook, the GT-SUITE export) runs on a
// thread of its own while the window goes on painting and answering; what
// could start other work or change the design is disabled until it ends.
#include <functional>

namespace pellucor {

class main_frame;

// Runs work beside the window and returns when it has ended, rethrowing what
// it threw. The frame's menus and child windows are disabled meanwhile; the
// work's messages, dialogs and progress reach the GUI thread through the
// Qt back ends. Called while other long work runs, it does nothing and
// returns false.
bool run_beside_window(main_frame& frame, const std::function<void()>& work);

// Long work is running in this frame.
bool long_work_running(const main_frame& frame);

} // namespace pellucor
