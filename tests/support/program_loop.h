#pragma once
// Long work driven as the program drives it: a command started from the
// application's event loop, closed while it runs (under a watchdog).
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/dialogs.h"
#include "shell/main_frame_window.h"
#include "shell/progress_window.h"
#include "shell/qt_long_work.h"
#include "shell/settings_file.h"

#include "watchdog.h"

namespace pellucor::test {

// What the application's event loop returns when the program went on
// running a second after the command returned.
inline constexpr int still_running = 42;

// Runs `command` from inside the application's event loop, as a click on a
// menu runs, and returns what ended the loop: 0 when the program ended,
// still_running when it did not.
inline int run_from_event_loop(const std::function<void()>& command)
{
    QTimer still;
    still.setSingleShot(true);
    QObject::connect(&still, &QTimer::timeout, [] { QCoreApplication::exit(still_running); });
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        command();
        still.start(1000);
    });
    start.start(0);
    return QCoreApplication::exec();
}

// The two ways the user closes the program.
enum class closing_way { title_bar, file_exit };

// Closes the program once, as the progress window of the long work shows
// (the work waits for that show meanwhile, so the close comes during the
// work), and notes what the close left at that moment.
class close_during_work : public QObject {
public:
    close_during_work(main_frame& frame, const scripted_dialogs& dlg, closing_way way)
        : frame_(frame), dlg_(dlg), way_(way)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~close_during_work() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool closed = false;
    bool during_work = false;
    bool frame_stayed = false;
    std::size_t messages_after_close = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (closed || event->type() != QEvent::Show || watched != frame_.progressfrm.if_loaded())
            return false;
        closed = true;
        during_work = long_work_running(frame_);
        if (way_ == closing_way::title_bar)
            frame_.close();
        else
            frame_.mnufileexit->trigger();
        messages_after_close = dlg_.messages.size();
        frame_stayed = frame_.isVisible();
        return false;
    }

private:
    main_frame& frame_;
    const scripted_dialogs& dlg_;
    closing_way way_;
};

// Each way of closing during the work and each answer to Exit's question.
struct closing_answer {
    const char* name;
    closing_way way;
    msg_answer answer;
    bool saves; // Yes, then a file in the save dialog
};
inline constexpr closing_answer closing_answers[] = {
    {"title_bar_yes_then_save", closing_way::title_bar, msg_answer::yes, true},
    {"title_bar_no", closing_way::title_bar, msg_answer::no, false},
    {"title_bar_cancel", closing_way::title_bar, msg_answer::cancel, false},
    {"file_exit_no", closing_way::file_exit, msg_answer::no, false},
};

inline void PrintTo(const closing_answer& c, std::ostream* os) { *os << c.name; }

inline constexpr const char* exit_question = "Do you wish to save any changes before exiting?";

// Answers Exit's question (and the save dialog after Yes) as the case says.
inline void script_exit_answer(scripted_dialogs& dlg, const closing_answer& c, const std::string& project)
{
    dlg.answers.push_back(c.answer);
    if (c.saves)
        dlg.save_paths.push_back(project);
}

// The close waited for the work, then asked once, and the program did as
// answered: `loop_end` is what ended the application's event loop.
inline void expect_done_as_answered(const closing_answer& c, int loop_end, const close_during_work& closer,
                                    main_frame& frame, const scripted_dialogs& dlg, const std::string& project)
{
    ASSERT_TRUE(closer.closed) << "the progress window never showed";
    EXPECT_TRUE(closer.during_work);
    // Nothing was asked and nothing closed while the work ran.
    const auto texts = dlg.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.begin() + closer.messages_after_close, exit_question), 0);
    if (c.way == closing_way::title_bar) {
        EXPECT_TRUE(closer.frame_stayed);
    }
    // Asked once, after everything the work told.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), exit_question), 1);
    EXPECT_EQ(dlg.last_message(), exit_question);
    EXPECT_FALSE(long_work_running(frame));

    const auto& app = frame.ctx().app_state;
    const bool settings = std::filesystem::exists(settings_file_path(frame.ctx().program_folder));
    if (c.answer == msg_answer::cancel) {
        EXPECT_EQ(loop_end, still_running);
        EXPECT_FALSE(app.program_ended);
        EXPECT_EQ(frame.exit_cancelled, 1);
        EXPECT_TRUE(frame.isVisible());
        ASSERT_NE(frame.Form1.frame(), nullptr);
        EXPECT_TRUE(frame.Form1.frame()->isVisible());
        EXPECT_TRUE(frame.menuBar()->isEnabled());
        EXPECT_FALSE(settings);
    } else {
        EXPECT_EQ(loop_end, 0);
        EXPECT_TRUE(app.program_ended);
        EXPECT_TRUE(settings);
    }
    EXPECT_EQ(std::filesystem::exists(project), c.saves);
}

} // namespace pellucor::test
