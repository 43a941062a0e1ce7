#include "chart_picture.h"
#include "chart_window_fixture.h"

#include "../performance/perf_fixture.h"

#include <QAction>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

namespace pellucor::test {

namespace {
class efficiency_window_test : public chart_window_test {
protected:
    // The worked design calculated with the oil of the performance tests.
    void calculate_worked_design()
    {
        const std::string program_folder = ctx.program_folder;
        ASSERT_TRUE(design_with_ports(ctx));
        ctx.program_folder = program_folder;
        ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    }

    // Opens one chart from the chooser, copies its picture and checks it:
    // the curves in their colours where the array puts them, the axes and
    // labels inside the canvas, the percent labels and the texts.
    void expect_efficiency_picture(QCheckBox* chart_choice_window::*box, chart_kind kind, const perf_grid& array,
                                   const char* title)
    {
        calculate_worked_design();
        create({box});
        ASSERT_TRUE(frame->chart(kind).is_loaded());
        chart_window& w = frame->chart(kind)();
        ASSERT_TRUE(w.is_open());
        w.popupcopy->trigger();
        const QImage shot = clip->image();
        ASSERT_FALSE(shot.isNull());
        EXPECT_GE(expect_chart_picture(w, shot), 50);

        // The curves stand where the array's values put them on the 0 to 1 axis.
        const chart_controls& c = w.controls();
        const double scale = c.y_axis.y2 - c.y_axis.y1;
        for (int s = 0; s <= 5; ++s)
            for (int p = 0; p <= 4; ++p) {
                const chart_line& l = c.graph_line[s * 6 + p];
                EXPECT_NEAR(l.y1, c.y_axis.y2 - scale * array[s][p], 1e-6);
                EXPECT_GT(array[s][p], 0);
                EXPECT_LT(array[s][p], 1);
            }
        // The "100" tick line is the top of the y axis, drawn across the chart
        // (thin, so blended into the canvas's grey between pixel rows).
        EXPECT_EQ(c.yaxis_tickmark[0].y1, c.y_axis.y1);
        const QPoint tick = pixel_of(w, (c.x_axis.x1 + c.x_axis.x2) / 2, c.y_axis.y1);
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::min(darkest, shot.pixelColor(tick + QPoint(0, dy)).value());
        EXPECT_LT(darkest, 100);

        EXPECT_EQ(w.graph_title->text().toStdString(), title);
        EXPECT_EQ(w.xaxis_title->text(), "Delivery Pressure (bar)");
        const std::vector<std::string> percent{"100", "80", "60", "40", "20"};
        ASSERT_EQ(w.yaxis_marker.size(), percent.size());
        for (std::size_t j = 0; j < percent.size(); ++j)
            EXPECT_EQ(w.yaxis_marker[j]->text().toStdString(), percent[j]);
        // 10 to 60 bar, 1000 to 2000 rpm.
        ASSERT_EQ(w.xaxis_marker.size(), 6u);
        EXPECT_EQ(w.xaxis_marker[0]->text(), "10");
        EXPECT_EQ(w.xaxis_marker[5]->text(), "60");
        EXPECT_EQ(w.legend_label[0]->text(), "1000");
        EXPECT_EQ(w.legend_label[5]->text(), "2000");
        EXPECT_EQ(w.graph_line->count(), 36);
    }
};
} // namespace

TEST_F(efficiency_window_test, the_worked_designs_volumetric_efficiency_picture)
{
    expect_efficiency_picture(&chart_choice_window::ve_checkbox, chart_kind::ve,
                              ctx.perf_results.vol_effic, "Volumetric Efficiency (%)");
}

TEST_F(efficiency_window_test, the_worked_designs_mechanical_efficiency_picture)
{
    expect_efficiency_picture(&chart_choice_window::effic_checkbox, chart_kind::mech_effic,
                              ctx.perf_results.mech_effic, "Mechanical Efficiency (%)");
}

TEST_F(efficiency_window_test, the_worked_designs_overall_efficiency_picture)
{
    expect_efficiency_picture(&chart_choice_window::ovr_effic_checkbox, chart_kind::overall_effic,
                              ctx.perf_results.overall_effic, "Overall Efficiency (%)");
}

} // namespace pellucor::test
