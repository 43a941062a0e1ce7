#pragma once
// A main frame over a scratch program folder with a clipboard of its own,
// and performance records filled by hand, for the chart windows.
#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "core/calculated_design.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt_clipboard_printer.h"
#include "platform/qt_picture_box.h"
#include "shell/main_frame_window.h"
#include "shell/qt_screen_layout.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pellucor::test {

// Six speeds of 1000 to 5000 rpm, six pressures of 1 to 10 bar (as the
// calculation spaces them), and flows that grow with the speed and fall
// with the pressure: 10 to 60 l/min less 1 l/min per pressure step.
inline void fill_flow_records(context& ctx)
{
    for (int i = 0; i <= 5; ++i) {
        ctx.perf_inputs.speeds[i] = 1000 + i * (5000.0 - 1000) / 5;
        ctx.perf_inputs.pressures[i] = 1 * 101300 + i * ((10.0 - 1) / 5) * 101300;
    }
    auto& r = ctx.perf_results;
    r.flow_max = 0;
    r.flow_min = 100000;
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p) {
            const double litres = 10.0 * (s + 1) - p;
            r.flow_rate[s][p] = litres / 60000;
            if (r.flow_rate[s][p] > r.flow_max)
                r.flow_max = r.flow_rate[s][p];
            if (r.flow_rate[s][p] < r.flow_min)
                r.flow_min = r.flow_rate[s][p];
        }
}

// The records as they stand count as the grid of a calculated design of
// that many lobes and of its ports with no option ticked, as a performance
// calculation would leave them.
inline void take_as_grid(context& ctx, int lobes = 7)
{
    ctx.rotor_design.num_lobes = lobes;
    take_calculated_design(ctx);
    take_designed_ports(ctx);
    ctx.perf_results.design_serial = calculated_design(ctx)->serial;
    ctx.perf_results.ports = designed_ports(ctx);
    ctx.perf_results.options = {};
}

inline void run_deferred_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class chart_window_test : public ::testing::Test {
protected:
    context ctx;
    scripted_dialogs dlg;
    recording_desktop desk;
    std::unique_ptr<main_frame> frame;
    memory_clipboard* clip = nullptr;
    std::filesystem::path folder;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(TEST_OUTPUT_DIR) / "charts" / info->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "images");
        ctx.program_folder = folder.string();
        ctx.app_state.ui_language = 1;
        ctx.app_state.project_name = "Pump A";
        fill_flow_records(ctx);
        take_as_grid(ctx);
        frame = std::make_unique<main_frame>(ctx, dlg, desk);
        auto c = std::make_unique<memory_clipboard>();
        clip = c.get();
        frame->set_clipboard(std::move(c));
    }
    void TearDown() override
    {
        frame.reset();
        run_deferred_deletes();
    }

    // Ticks the boxes given and presses Create Charts.
    void create(const std::vector<QCheckBox* chart_choice_window::*>& boxes)
    {
        chart_choice_window& g = frame->select_graphs();
        for (auto b : boxes)
            (g.*b)->setChecked(true);
        g.enable_outputs(true);
        QTest::mouseClick(g.create_charts, Qt::LeftButton);
        QApplication::processEvents();
    }
    chart_window& flow_chart()
    {
        create({&chart_choice_window::flow_checkbox});
        return frame->FLOW_graphview2();
    }
};

} // namespace pellucor::test
