#pragma once
// The main frame on a projects folder of its own with the worked seven-lobe
// design calculated, as the Solid Model menu's window tests start.
#include "core/calculated_design.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "design/design_window.h"
#include "shell/main_frame_window.h"

#include "../support/typing.h"
#include "step_reader.h"

namespace pellucor::test {

struct calculated_frame {
    // A coarseness ("10") keeps the inner profile small where the test is
    // not about it.
    explicit calculated_frame(const std::string& folder, const char* coarseness = nullptr)
        : dir(fresh_folder(folder)), ctx(in_folder(dir)), frame(ctx, dlg, desk)
    {
        design_window& w = frame.Form1();
        type_n7(w, "1");
        if (coarseness)
            w.coarseness->setText(coarseness);
        QTest::mouseClick(w.Calc, Qt::LeftButton);
        calculated = calculated_design(ctx) != nullptr;
        calc_message = dlg.last_message();
        // Its notes on the settled outer root are not the builders'.
        dlg.messages.clear();
    }

    std::filesystem::path dir;
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    main_frame frame;
    bool calculated = false;
    std::string calc_message;

private:
    static context in_folder(const std::filesystem::path& dir)
    {
        context c;
        c.program_folder = dir.string();
        return c;
    }
};

} // namespace pellucor::test
