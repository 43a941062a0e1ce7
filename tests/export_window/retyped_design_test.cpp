// A box retyped as the same number ("3.50" for "3.5") is no new design:
// Zoom All and turning the rotors keep the grid and the ports it was made
// from, and what they write is written byte for byte again. And a Design Ports refused by the
// design window leaves the results it found.
#include "../ports_window/port_window_fixture.h"
#include "data_files_round.h"
#include "../support/performance_typing.h"

#include "charts/chart_choice_window.h"
#include "charts/chart_window.h"
#include "core/calculated_design.h"
#include "core/line_file.h"
#include "core/output_texts.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"
#include "platform/qt_picture_box.h"

#include <QAction>
#include <QImage>

namespace pellucor::test {

namespace {

class retyped_design_test : public port_window_test {
protected:
    perf_window* perf = nullptr;
    int round = 0;

    // Calculate Profiles, Design Ports from empty boxes and Calculate
    // Performance.
    void calculated_performance()
    {
        press(form->Calc);
        dlg.messages.clear();
        design();
        perf = performance_calculated();
    }

    // The data files written, Step Files > Porting (its time of writing
    // left out) and the flow chart's picture; or the messages shown
    // instead.
    std::vector<std::string> outputs()
    {
        const std::filesystem::path dir = folder / ("round" + std::to_string(++round));
        std::vector<std::string> out = write_data_files_into(*frame, dlg, dir).files;
        dlg.save_paths.push_back((dir / "ports.stp").string());
        frame->mnustepports->trigger();
        std::optional<std::vector<std::string>> step = read_line_file((dir / "ports.stp").string());
        if (step && step->size() > 5)
            (*step)[5].clear();
        std::string joined;
        for (const std::string& l : step.value_or(std::vector<std::string>{"none"}))
            joined += l + "\n";
        out.push_back(joined);
        frame->FLOW_graphview2.unload();
        chart_choice_window& charts = frame->select_graphs();
        charts.flow_checkbox->setChecked(true);
        press(charts.create_charts);
        if (frame->FLOW_graphview2.is_loaded()) {
            const QImage chart = frame->FLOW_graphview2().Picture1->composed();
            out.emplace_back(reinterpret_cast<const char*>(chart.constBits()),
                             static_cast<std::size_t>(chart.sizeInBytes()));
        } else {
            out.push_back("no chart");
        }
        if (!texts().empty())
            return texts();
        return out;
    }
};

struct retype_case {
    const char* name;
    bool inches;
    QLineEdit* design_window::*box;
    const char* first;   // typed before the calculation
    const char* retyped; // typed after it, then Zoom All
    bool same;           // the same number
};

const retype_case retype_cases[] = {
    {"e_3_50", false, &design_window::ecc, "3.5", "3.50", true},
    {"e_leading_blank", false, &design_window::ecc, "3.5", " 3.5", true},
    {"e_trailing_blank", false, &design_window::ecc, "3.5", "3.5 ", true},
    {"e_plus", false, &design_window::ecc, "3.5", "+3.5", true},
    {"thickness_10_0", false, &design_window::thick, "10", "10.0", true},
    {"shaft_10_0", false, &design_window::shaftdiameter, "10", "10.0", true},
    {"max_diameter_90_00", false, &design_window::maxdiameter, "90", "90.00", true},
    {"inch_e_0_1250", true, &design_window::ecc, "0.125", "0.1250", true},
    {"e_3_3", false, &design_window::ecc, "3.5", "3.3", false},
};

class retyped_zoom_test : public retyped_design_test, public ::testing::WithParamInterface<retype_case> {};

} // namespace

TEST_P(retyped_zoom_test, zoom_all_after_the_same_number_keeps_the_grid_and_the_ports)
{
    const retype_case& c = GetParam();
    type_n7();
    if (c.inches) {
        press(form->dimens2);
        n7_boxes_in_inches(*form);
    }
    type(form->*c.box, c.first);
    calculated_performance();
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();

    type(form->*c.box, c.retyped);
    press(view->zoom_all_command);
    // The rotors turned a step, as the user turns them.
    const double angle = ctx.view_state.inner_angle;
    QTest::mousePress(view->rotate_rotors_cw, Qt::LeftButton);
    for (int i = 0; i < 100 && ctx.view_state.inner_angle == angle; ++i)
        QTest::qWait(5);
    QTest::mouseRelease(view->rotate_rotors_cw, Qt::LeftButton);
    ASSERT_NE(ctx.view_state.inner_angle, angle);
    dlg.messages.clear();
    const std::vector<std::string> after = outputs();
    if (!c.same) {
        EXPECT_EQ(after.front(), pick(output_texts::performance_not_calculated, 1));
        return;
    }
    EXPECT_EQ(after, before);
    // The texts on screen are now what the re-reads compare with: Design
    // Ports works from them, and designs the same ports.
    design();
    EXPECT_TRUE(texts().empty()) << dlg.last_message();
    type_oil(*perf);
    press(perf->calc_perf);
    EXPECT_EQ(outputs(), before);
}

INSTANTIATE_TEST_SUITE_P(each_retyping, retyped_zoom_test, ::testing::ValuesIn(retype_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Design Ports after the unit was switched refuses before it resets
// anything: the results window and the grid's outputs stay, and back in
// millimetres they write what they wrote.
TEST_F(retyped_design_test, design_ports_refused_for_the_unit_keeps_the_results)
{
    type_n7();
    calculated_performance();
    const std::vector<std::string> before = outputs();
    ASSERT_EQ(before.size(), 7u) << before.front();
    ASSERT_TRUE(frame->perf_res.is_loaded());

    press(form->dimens2);
    dlg.messages.clear();
    design();
    EXPECT_EQ(texts(), std::vector<std::string>{pick(output_texts::unit_changed, 1)});
    EXPECT_TRUE(frame->perf_res.is_loaded());
    EXPECT_TRUE(perf->calc_perf->isEnabled());
    EXPECT_TRUE(frame->mnudataperf->isEnabled());
    EXPECT_TRUE(frame->select_graphs().export_excel->isEnabled());
    EXPECT_TRUE(frame->select_graphs().create_charts->isEnabled());
    EXPECT_TRUE(perf->GT_Sim_Button->isEnabled());

    press(form->dimens1);
    EXPECT_EQ(outputs(), before);
}

} // namespace pellucor::test
