#pragma once
#include "../support/typing.h"
#include <filesystem>
// A fresh program for every test: context, scripted dialogs and the main
// frame with its design window loaded.
#include "design/design_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "shell/main_frame_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pellucor::test {

class design_window_test : public ::testing::Test {
protected:
    context ctx;
    cursor_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;
    design_window* w = nullptr;

    void SetUp() override
    {
        // Files the windows write (the port co-ordinates) go to a folder of the test's own.
        std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "design_window";
        std::filesystem::create_directories(dir);
        ctx.program_folder = dir.string();
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        w = &frame->Form1();
        dlg.watched = w;
    }
    void TearDown() override { frame.reset(); }

    static void type(QLineEdit* box, const char* text) { test::type(box, text); }

    // A valid design of seven lobes in millimetres.
    void type_n7(const char* fillet = "0")
    {
        test::type_n7(*w, fillet);
    }

    void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void calc() { press(w->Calc); }
};

} // namespace pellucor::test
