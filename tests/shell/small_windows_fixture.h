#pragma once
// A fresh main frame over a program folder of the test's own.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/line_file.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "shell/main_frame_window.h"

#include "files_test_util.h"

#include <gtest/gtest.h>

namespace pellucor::test {

inline std::string fresh_folder(const std::string& name) { return scratch(name).string(); }

// Destroys what closed windows left for later.
inline void run_deferred_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        frame.reset();
        run_deferred_deletes();
    }

    std::string in_folder(const std::string& name) const { return ctx.program_folder + "/" + name; }
    void write_file(const std::string& name, const std::vector<std::string>& lines) const
    {
        ASSERT_TRUE(write_line_file(in_folder(name), lines).ok);
    }
};

} // namespace pellucor::test
