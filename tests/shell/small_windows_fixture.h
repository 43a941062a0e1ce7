/*
 * Helpers and a gtest fixture that build a main_frame over a scratch folder named after the
 * running test, with scripted dialogs and a recording desktop. SetUp sets program_folder before
 * the frame is built, so the frame sees that test's own folder, and TearDown destroys the frame
 * before flushing deferred deletes. start_answers must exist before a start-up modal opens,
 * because its timer polls the active modal widget every 5 ms and answers the start-choice and
 * project-name dialogs.
 */
#pragma once
// A fresh main frame over a program folder of the test's own.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/line_file.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"
#include "shell/splash_window.h"
#include "shell/start_choice_dialog.h"

#include "files_test_util.h"

#include <gtest/gtest.h>

namespace pellucor::test {

inline std::string fresh_folder(const std::string& name) { return scratch(name).string(); }

// Destroys what closed windows left for later.
inline void run_deferred_deletes()
{
    // Objects scheduled with deleteLater are destroyed here without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline std::vector<std::string> settings_with_line6(const std::string& line6)
{
    // Eight settings lines in which only the sixth is chosen by the caller; the other seven are
    // fixed.
    return {"C:\\p\\a.plr", "", "", "", "SW", line6, "on", "#14-Dec-26#"};
}

// Answers the modal dialogs of the start-up as a user would: New in the
// start choice, then the project name.
struct start_answers {
    QTimer timer;
    int choices = 0;
    start_answers(main_frame& frame, QString name)
    {
        // The name is captured by value because the constructor argument does not outlive it, but
        // the frame is captured by reference, so the frame must outlive this object.
        QObject::connect(&timer, &QTimer::timeout, [&frame, name, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Only these two loaded dialogs are answered; any other modal is left alone, and
            // choices counts the start-choice answers.
            if (auto* d = frame.Form2.if_loaded(); d && modal == d) {
                ++choices;
                d->new_->click();
            } else if (auto* n = frame.newprojectname.if_loaded(); n && modal == n) {
                n->txtprojectname->setText(name);
                n->cmdOK->click();
            }
        });
        timer.start(5);
    }
};

// Lets the splash's timer run until the splash is gone (bounded).
inline void run_splash(main_frame& frame)
{
    // Shortening the splash timer keeps the wait short.
    frame.splashform().Timer1->setInterval(5);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!frame.splashform.is_loaded())
            loop.quit();
    });
    poll.start(2);
    // The 10 s bound ends the loop even if the splash never unloads; the caller's assertions then
    // report it.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

struct small_windows_fixture : ::testing::Test {
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ctx.program_folder =
            fresh_folder(std::string(info->test_suite_name()) + "." + info->name());
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
    }
    void TearDown() override
    {
        // The frame is destroyed first, so its windows' deleteLater calls are already queued when
        // the flush runs.
        frame.reset();
        run_deferred_deletes();
    }

    std::string in_folder(const std::string& name) const { return ctx.program_folder + "/" + name; }
    void write_file(const std::string& name, const std::vector<std::string>& lines) const
    {
        // A fatal failure here returns only from this helper, not from the calling test.
        ASSERT_TRUE(write_line_file(in_folder(name), lines).ok);
    }
};

} // namespace pellucor::test
