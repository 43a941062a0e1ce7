#pragma once
// The seven-lobe design calculated in the program, then each way the user
// ends it without a new calculation: Clear Design, File > New, File > Open,
// the design assist and a Calculate Profiles that stops at a check. The
// live records of the design are kept as bytes to show that an output
// leaves them as they were.
#include "../cnc/live_records.h"
#include "../ports_window/port_window_fixture.h"
#include "../support/new_project.h"

#include "core/calculated_design.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_project_commands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace pellucor::test {

class design_endings_test : public port_window_test {
protected:
    struct ending {
        const char* name;
        void (design_endings_test::*apply)();
    };
    static std::vector<ending> endings()
    {
        return {
            {"Clear Design", &design_endings_test::clear_design},
            {"File New", &design_endings_test::new_project},
            {"File Open", &design_endings_test::open_project},
            {"design assist", &design_endings_test::design_assist},
            {"Calculate Profiles stopped", &design_endings_test::stopped_calculation},
        };
    }

    // The calculation, then the ending; the messages of both forgotten.
    void calculated_then(const ending& e)
    {
        calculated();
        ASSERT_NE(calculated_design(ctx), nullptr);
        (this->*e.apply)();
        ASSERT_EQ(calculated_design(ctx), nullptr) << e.name;
        dlg.messages.clear();
        dlg.save_requests.clear();
    }

    void clear_design() { press(form->cleardesign); }
    void new_project()
    {
        new_project_named(*frame, "Other");
    }
    void open_project()
    {
        const std::string path = (folder / "project.plr").string();
        dlg.save_paths.push_back(path);
        ASSERT_TRUE(mnufilesaveas_Click(*frame));
        dlg.open_paths.push_back(path);
        mnufileopen_Click(*frame);
    }
    void design_assist()
    {
        type(form->volumereqd, "5");
        type(form->numlobes, "5");
        type(form->maxdiameter, "100");
        press(form->Des_assist_check);
        press(form->designer);
    }
    void stopped_calculation()
    {
        type(form->ecc, "0");
        press(form->Calc);
        ASSERT_FALSE(texts().empty());
    }
};

} // namespace pellucor::test
