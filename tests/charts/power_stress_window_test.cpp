#include "chart_picture.h"
#include "chart_window_fixture.h"

#include "../performance/perf_fixture.h"

#include "charts/power_chart.h"
#include "charts/stress_chart.h"

#include <QGroupBox>
#include <QLabel>

namespace pellucor::test {

namespace {
// The chart windows over the worked design with its ports, calculated for
// oil at 1000 to 2000 rpm and 10 to 60 bar.
class worked_chart_window_test : public chart_window_test {
protected:
    void SetUp() override
    {
        chart_window_test::SetUp();
        const std::string program_folder = ctx.program_folder;
        ASSERT_TRUE(design_with_ports(ctx));
        ctx.program_folder = program_folder;
        ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    }
    chart_inputs inputs() const
    {
        return {ctx.perf_inputs, ctx.perf_results, ctx.app_state, ctx.rotor_design.num_lobes};
    }
};
} // namespace

TEST_F(worked_chart_window_test, the_drive_power_chart_picture)
{
    const perf_results_record& r = ctx.perf_results;
    ASSERT_GT(r.drive_power_max, r.drive_power_min);
    create({&chart_choice_window::power_checkbox});
    chart_window& w = frame->LOAD_graphview2();
    w.popupcopy->trigger();
    const QImage shot = clip->image();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(expect_chart_picture(w, shot), 55);
    EXPECT_EQ(w.graph_line->count(), 36);
    EXPECT_EQ(w.windowTitle(), "Drive Power");
    EXPECT_EQ(w.graph_title->text(), "Pump Drive Power (KW)");
    EXPECT_EQ(w.xaxis_title->text(), "Delivery Pressure (bar)");
    EXPECT_EQ(w.legend_frame->title(), "Pump Speed");
    // 1000 to 2000 rpm, 10 to 60 bar.
    EXPECT_EQ(w.legend_label[1]->text(), "1200");
    EXPECT_EQ(w.xaxis_marker[5]->text(), "60");
    // Shown, the window carries the texts of its Resize.
    ASSERT_EQ(w.yaxis_marker.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w.yaxis_marker[k]->text().toStdString(),
                  power_marker_text(power_marker_value(r, k), 1, chart_pass::resize, ctx.app_state.decimal_separator))
            << k;
    // The highest power at the top of the y axis, the lowest on the x axis.
    const chart_controls& c = w.controls();
    EXPECT_NEAR(c.graph_line[5 * 6 + 4].y2, c.y_axis.y1, 0.01);
    EXPECT_NEAR(c.graph_line[0].y1, c.y_axis.y2, 0.01);
}

TEST_F(worked_chart_window_test, the_drive_power_window_shows_the_resize_texts_not_the_loads)
{
    // Powers of 55.123 to 455.123 W: the Load's texts have two decimals, the
    // Resize's three.
    auto& r = ctx.perf_results;
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p)
            r.drive_power[s][p] = 55.123 + 40.0 * (s + p);
    r.drive_power_min = 55.123;
    r.drive_power_max = 455.123;
    create({&chart_choice_window::power_checkbox});
    chart_window& w = frame->LOAD_graphview2();
    EXPECT_EQ(w.yaxis_marker[0]->text(), "0.455");
    EXPECT_EQ(w.yaxis_marker[4]->text(), "0.135");
    EXPECT_EQ(power_marker_text(455.123, 1, chart_pass::load, '.'), "0.4");
}

TEST_F(worked_chart_window_test, the_contact_stress_chart_picture)
{
    const perf_results_record& r = ctx.perf_results;
    ASSERT_GT(r.hertz_stress_max, 0);
    create({&chart_choice_window::stress_checkbox});
    chart_window& w = frame->HERTZ_graphview2();
    w.popupcopy->trigger();
    const QImage shot = clip->image();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(expect_chart_picture(w, shot), 1500);
    EXPECT_EQ(w.graph_line->count(), 6 * 181);
    EXPECT_EQ(w.windowTitle(), "Contact Stress");
    EXPECT_EQ(w.graph_title->text(), "Hertz (Contact) Stress (MPa)");
    EXPECT_EQ(w.xaxis_title->text(), "Outer Rotor Rotation (\u00b0)");
    EXPECT_EQ(w.legend_frame->title(), "Delivery Pressure");
    // 10 to 60 bar in the legend, 0 to 180 degrees along the x axis.
    EXPECT_EQ(w.legend_label[0]->text(), "10");
    EXPECT_EQ(w.legend_label[5]->text(), "60");
    ASSERT_EQ(w.xaxis_marker.size(), 7u);
    EXPECT_EQ(w.xaxis_marker[6]->text(), "180");
    ASSERT_EQ(w.yaxis_marker.size(), 6u);
    EXPECT_EQ(w.yaxis_marker[0]->text(), "0");
    EXPECT_EQ(w.yaxis_marker[5]->text().toStdString(),
              stress_marker_text(std::floor(r.hertz_stress_max), 1, ctx.app_state.decimal_separator));
    // Every curve starts and ends on the x axis.
    const chart_controls& c = w.controls();
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(c.graph_line[181 * p].y1, c.y_axis.y2);
        EXPECT_EQ(c.graph_line[181 * p + 179].y2, c.y_axis.y2);
    }

    // The same at another size.
    const QSize frame_extra = w.frameGeometry().size() - w.size();
    w.resize(400 - frame_extra.width(), 300 - frame_extra.height());
    QApplication::processEvents();
    w.popupcopy->trigger();
    EXPECT_GE(expect_chart_picture(w, clip->image()), 1500);
}

} // namespace pellucor::test
