#pragma once
// Long work (a solid model, the workbook, the GT-SUITE export) runs on a
// thread of its own while the window goes on painting and answering; what
// could start other work or change the design is disabled until it ends.
#include <functional>

namespace pellucor {

class main_frame;

// Runs work beside the window and returns when it has ended, rethrowing what
// it threw; nothing returns earlier, an application exit included. The
// frame's menus and child windows are disabled meanwhile; the work's
// messages, dialogs and progress reach the GUI thread through the Qt back
// ends. Called while other long work runs, it does nothing and
// returns false.
bool run_beside_window(main_frame& frame, const std::function<void()>& work);

// Long work is running in this frame.
bool long_work_running(const main_frame& frame);

// While long work runs, keeps `request` (a close or an exit the user asked
// for) until the work has ended and the command that started it has
// returned, having written and told what it made; then runs it, and returns
// true. Without long work it keeps nothing and returns false. One request
// waits at a time: a second one while it waits is the same wish again.
bool defer_until_long_work_ends(main_frame& frame, std::function<void()> request);

} // namespace pellucor
