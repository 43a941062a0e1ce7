// A close asked for during long work waits until the command that started
// the work has returned, its own messages after the work included.
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_gui_thread.h"
#include "shell/main_frame_window.h"
#include "shell/qt_long_work.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "../support/program_loop.h"

namespace pellucor::test {

TEST(long_work, a_deferred_request_waits_for_the_command_and_runs_once)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    int ran = 0;
    const auto request = [&ran] {
        ++ran;
        QCoreApplication::exit(0);
    };
    // Nothing is kept without long work.
    EXPECT_FALSE(defer_until_long_work_ends(frame, request));
    EXPECT_EQ(ran, 0);

    bool kept = false, kept_again = false;
    int ran_after_work = -1, ran_after_message = -1;
    int loop_end = 0;
    {
        watchdog guard("a deferred request", std::chrono::seconds(60));
        loop_end = run_from_event_loop([&] {
            run_beside_window(frame, [&] {
                on_gui_thread([&] {
                    kept = defer_until_long_work_ends(frame, request);
                    // The same wish again while it waits.
                    kept_again = defer_until_long_work_ends(frame, request);
                });
            });
            ran_after_work = ran;
            // The command tells what the work made in a message box, a
            // loop of its own.
            QEventLoop told;
            QTimer::singleShot(300, &told, &QEventLoop::quit);
            told.exec();
            ran_after_message = ran;
        });
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept_again);
    EXPECT_EQ(ran_after_work, 0);
    EXPECT_EQ(ran_after_message, 0);
    // Then, back in the loop the command ran from.
    EXPECT_EQ(loop_end, 0);
    EXPECT_EQ(ran, 1);
}

// An exit asked for while the work still needs the GUI thread ends the
// program's loop afterwards, never the wait for the work.
TEST(long_work, an_exit_during_the_work_never_ends_the_wait_for_it)
{
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame(ctx, dlg, desk);
    bool work_ended = false, returned = false;
    int loop_end = 0;
    {
        watchdog guard("an exit during long work", std::chrono::seconds(60));
        loop_end = run_from_event_loop([&] {
            run_beside_window(frame, [&] {
                on_gui_thread([] { QCoreApplication::exit(5); });
                on_gui_thread([] {});
                work_ended = true;
            });
            returned = true;
        });
    }
    EXPECT_TRUE(work_ended);
    EXPECT_TRUE(returned);
    EXPECT_EQ(loop_end, 5);
}

} // namespace pellucor::test
