#pragma once
#include "../support/performance_typing.h"
#include "../support/typing.h"
// A fresh program for every test: a seven-lobe rotor set calculated in the
// design window, the port design window and the design view.
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_picture_box.h"
#include "ports/port_window.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pellucor::test {

class port_window_test : public ::testing::Test {
protected:
    context ctx;
    cursor_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;
    design_window* form = nullptr;
    port_window* ports = nullptr;
    view_window* view = nullptr;
    std::filesystem::path folder;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(TEST_OUTPUT_DIR) / "ports_window" / info->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ctx.program_folder = folder.string();
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        dlg.watched = frame.get();
        form = &frame->Form1();
        ports = &frame->portdes();
        view = &frame->viewwinfrm();
    }
    void TearDown() override { frame.reset(); }

    static void type(QLineEdit* box, const char* text) { test::type(box, text); }
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Seven lobes, e 3, inner root 20, outer lobes 10, in millimetres; the
    // outer root radius comes out as 29.
    void type_n7()
    {
        test::type_n7(*form, "0");
    }
    // The design calculated; the messages of the calculation forgotten.
    void calculated()
    {
        type_n7();
        press(form->Calc);
        dlg.messages.clear();
        dlg.cursors.clear();
    }
    void design() { press(ports->design_ports); }
    // The port design with the groove, as the user types it.
    void design_with_groove()
    {
        type(ports->port_radii, "1");
        ports->metering_groove->setChecked(true);
        type(ports->groove_length, "10");
        type(ports->groove_width, "3");
        type(ports->groove_depth, "2");
        design();
    }

    // The oil of the performance tests typed and Calculate Performance
    // pressed: the grid's data files can be written; the messages forgotten.
    perf_window* performance_calculated()
    {
        perf_window* perf = &frame->Perffrm();
        type_oil(*perf);
        press(perf->calc_perf);
        EXPECT_TRUE(frame->mnudataperf->isEnabled()) << dlg.last_message();
        dlg.messages.clear();
        return perf;
    }

    std::vector<std::string> texts() const { return dlg.texts(); }
};

// Visible elements of a line array, in index order.
inline std::vector<line_item> shown(const line_array& lines)
{
    std::vector<line_item> out;
    lines.for_each([&](int, const line_item& l) {
        if (l.visible)
            out.push_back(l);
    });
    return out;
}

} // namespace pellucor::test
