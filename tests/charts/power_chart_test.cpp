#include "charts/chart_texts.h"
#include "charts/power_chart.h"
#include "core/context.h"

#include "chart_model_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pellucor::test {

namespace {
// Six speeds of 1000 to 5000 rpm, six pressures of 1 to 10 bar, and powers
// of `low` + (`high` - `low`) (s + p) / 10 watts: the lowest at speed and
// pressure index 0, the highest at 5, 5.
void fill_power_records(context& ctx, double low, double high)
{
    for (int i = 0; i <= 5; ++i) {
        ctx.perf_inputs.speeds[i] = 1000 + i * (5000.0 - 1000) / 5;
        ctx.perf_inputs.pressures[i] = 1 * 101300 + i * ((10.0 - 1) / 5) * 101300;
    }
    auto& r = ctx.perf_results;
    r.drive_power_max = 0;
    r.drive_power_min = 10000000;
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p) {
            r.drive_power[s][p] = low + (high - low) * (s + p) / 10;
            if (r.drive_power[s][p] > r.drive_power_max)
                r.drive_power_max = r.drive_power[s][p];
            if (r.drive_power[s][p] < r.drive_power_min)
                r.drive_power_min = r.drive_power[s][p];
        }
}

struct loaded_power : loaded_chart<power_chart> {
    explicit loaded_power(int language = 1, int units = 1, double low = 1000, double high = 5000)
        : loaded_chart(chart_kind::power, language, units)
    {
        fill_power_records(ctx, low, high);
    }
};
} // namespace

TEST(power_chart, marker_texts_of_the_load_and_of_a_resize)
{
    struct text_case {
        double watts;
        int units;
        const char* load;
        const char* resize;
    };
    const text_case cases[] = {
        {55.123, 1, "0.05", "0.055"}, // two decimals below 100 W at load, three below 1000 W at resize
        {1290, 1, "1.2", "1.2"},      {1290, 2, "1.7", "1.7"}, // 1.729 hp cut to one decimal
        {100, 1, "0.1", "0.1"},       {1000, 1, "1", "1"},     {746, 2, "1", "1"},
        {999.9, 1, "0.9", "0.999"},   {99.99, 1, "0.09", "0.099"}, {0, 1, "0", "0"},
        {5000, 1, "5", "5"},          {4200, 1, "4.2", "4.2"},
    };
    for (const text_case& t : cases) {
        EXPECT_EQ(power_marker_text(t.watts, t.units, chart_pass::load, '.'), t.load) << t.watts;
        EXPECT_EQ(power_marker_text(t.watts, t.units, chart_pass::resize, '.'), t.resize) << t.watts;
    }
    EXPECT_EQ(power_marker_text(55.123, 1, chart_pass::resize, ','), "0,055");
}

TEST(power_chart, load_draws_six_curves_from_the_base_labels_titles_and_legend)
{
    loaded_power f;
    f.load();
    const chart_controls& c = f.c;
    ASSERT_EQ(c.graph_line.size(), 36u);
    ASSERT_EQ(c.xaxis_marker.size(), 6u);
    ASSERT_EQ(c.yaxis_marker.size(), 5u);
    ASSERT_EQ(c.yaxis_tickmark.size(), 5u);
    EXPECT_EQ(c.graph_title.text, "Pump Drive Power (KW)");
    EXPECT_EQ(c.xaxis_title.text, "Delivery Pressure (bar)");
    EXPECT_EQ(label_texts(c.xaxis_marker), (std::vector<std::string>{"1", "2.8", "4.6", "6.4", "8.2", "10"}));
    EXPECT_EQ(label_texts(c.legend->label),
              (std::vector<std::string>{"1000", "1800", "2600", "3400", "4200", "5000"}));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.legend->square_colour[k], series_colour(k));

    // 1 to 5 kW on the design axis: 4000 twips over 4000 W.
    EXPECT_EQ(power_scale(c, f.ctx.perf_results), 1);
    for (int s = 0; s < 6; ++s)
        for (int p = 0; p < 5; ++p) {
            const chart_line& l = c.graph_line[s * 6 + p];
            EXPECT_NEAR(l.x1, 720 + 1440 * p, 1e-9);
            EXPECT_NEAR(l.y1, 4680 - 400.0 * (s + p), 1e-9);
            EXPECT_EQ(l.colour, series_colour(s));
            EXPECT_TRUE(l.visible);
        }
    EXPECT_EQ(c.graph_line[0].y1, 4680);      // the lowest power on the x axis
    EXPECT_EQ(c.graph_line[5 * 6 + 4].y2, 680); // the highest at the top of the y axis
    // The last join: hidden, to the x axis's start at the height of a 0 power.
    EXPECT_FALSE(c.graph_line[35].visible);
    EXPECT_EQ(c.graph_line[35].x2, 720);
    EXPECT_EQ(c.graph_line[35].y2, 4680 + 1000);

    // Five labels from the maximum down by a fifth of the span; none at 1 kW.
    EXPECT_EQ(label_texts(c.yaxis_marker), (std::vector<std::string>{"5", "4.2", "3.4", "2.6", "1.8"}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(power_marker_value(f.ctx.perf_results, k), 5000 - 800 * k);
        EXPECT_EQ(c.yaxis_tickmark[k].y1, 680 + 800 * k);
        EXPECT_EQ(c.yaxis_tickmark[k].y2, 680 + 800 * k);
        EXPECT_EQ(c.yaxis_marker[k].top, 680 + 800 * k - 110);
        EXPECT_TRUE(c.yaxis_marker[k].visible);
    }
}

TEST(power_chart, heights_measure_from_the_minimum_cut_to_a_ten_thousandth)
{
    loaded_power f(1, 1, 1234.56789, 5234.56789);
    EXPECT_NEAR(power_base(f.ctx.perf_results), 1234.5678, 1e-9);
    // The markers cut to a thousandth of a watt.
    EXPECT_NEAR(power_marker_value(f.ctx.perf_results, 1), 4434.567, 1e-9);
    f.load();
    const double scale = power_scale(f.c, f.ctx.perf_results);
    EXPECT_NEAR(scale, 1, 1e-12);
    // The lowest point stands 0.00009 W above the x axis, the highest as much
    // above the top of the y axis.
    EXPECT_NEAR(f.c.graph_line[0].y1, 4680 - scale * (1234.56789 - 1234.5678), 1e-9);
    EXPECT_LT(f.c.graph_line[0].y1, 4680);
    EXPECT_NEAR(f.c.yaxis_tickmark[1].y1, 4680 - scale * (4434.567 - 1234.5678), 1e-9);
}

TEST(power_chart, titles_and_markers_by_language_and_units)
{
    struct title_case {
        int language, units;
        const char* title;
        const char* axis;
        const char* top_label;
        const char* last_x_label;
    };
    const title_case cases[] = {
        {1, 1, "Pump Drive Power (KW)", "Delivery Pressure (bar)", "5", "10"},
        {1, 2, "Pump Drive Power (HP)", "Delivery Pressure (psi)", "6.7", "145"}, // 5000 / 746 = 6.70
        {2, 1, "Pumpen Sie Antriebkraft (KW)", "Lieferungsdruck (bar)", "5", "10"},
        {2, 2, "Pumpen Sie Antriebkraft (HP)", "Lieferungsdruck (psi)", "6.7", "145"},
    };
    for (const title_case& t : cases) {
        loaded_power f(t.language, t.units);
        f.load();
        EXPECT_EQ(f.c.graph_title.text, t.title);
        EXPECT_EQ(f.c.xaxis_title.text, t.axis);
        EXPECT_EQ(f.c.yaxis_marker[0].text, t.top_label);
        EXPECT_EQ(f.c.xaxis_marker[5].text, t.last_x_label);
    }
    // A pressure of 7.5 bar: 7.5, or 108 psi (108.75 cut).
    for (int units : {1, 2}) {
        loaded_power f(1, units);
        f.ctx.perf_inputs.pressures[2] = 7.5 * 101300;
        f.load();
        EXPECT_EQ(f.c.xaxis_marker[2].text, units == 1 ? "7.5" : "108");
    }
}

TEST(power_chart, a_resize_draws_its_own_marker_texts_and_creates_nothing)
{
    // 55.123 to 455.123 W: the markers 455.123, 375.123, 295.123, 215.123, 135.123.
    loaded_power f(1, 1, 55.123, 455.123);
    f.load();
    EXPECT_EQ(label_texts(f.c.yaxis_marker), (std::vector<std::string>{"0.4", "0.3", "0.2", "0.2", "0.1"}));
    f.resize(6630, 5000);
    const chart_controls& c = f.c;
    EXPECT_EQ(label_texts(c.yaxis_marker), (std::vector<std::string>{"0.455", "0.375", "0.295", "0.215", "0.135"}));
    EXPECT_EQ(c.graph_line.size(), 36u);
    EXPECT_EQ(c.xaxis_marker.size(), 6u);
    EXPECT_EQ(c.yaxis_marker.size(), 5u);
    EXPECT_EQ(c.yaxis_tickmark.size(), 5u);
    const double x2 = 4625 - 495, y2 = c.picture_height - 855;
    EXPECT_NEAR(c.graph_line[5 * 6 + 4].x2, x2, 1e-9);
    EXPECT_NEAR(c.graph_line[5 * 6 + 4].y2, 680, 1e-6);
    EXPECT_NEAR(c.graph_line[0].y1, y2, 1e-6);
    EXPECT_NEAR(c.xaxis_marker[5].left, x2 - 140, 1e-9);
    EXPECT_NEAR(c.xaxis_marker[5].top, y2 + 20, 1e-9);
    EXPECT_NEAR(c.yaxis_tickmark[3].x2, x2, 1e-9);
    EXPECT_EQ(c.yaxis_marker[0].top, 680 - 110);
    // The markers follow the units at every resize; the titles stay.
    f.ctx.app_state.length_units = 2;
    f.resize(6270, 8790);
    EXPECT_EQ(c.yaxis_marker[0].text, "0.61"); // 455.123 / 746 = 0.61008 hp
    EXPECT_EQ(c.xaxis_marker[5].text, "145");
    EXPECT_EQ(c.graph_title.text, "Pump Drive Power (KW)");
}

TEST(power_chart, equal_powers_give_scale_0_and_no_division)
{
    loaded_power f(1, 1, 2500, 2500);
    f.load();
    f.resize(6630, 8790);
    EXPECT_EQ(power_scale(f.c, f.ctx.perf_results), 0);
    for (const chart_line& l : f.c.graph_line) {
        EXPECT_TRUE(std::isfinite(l.y1) && std::isfinite(l.y2));
        EXPECT_EQ(l.y1, f.c.x_axis.y1);
    }
    for (const chart_label& l : f.c.yaxis_marker) {
        EXPECT_EQ(l.top, f.c.yaxis_marker[0].top);
        EXPECT_EQ(l.text, "2.5");
    }
    // The records before any calculation: all 0.
    loaded_power none;
    none.ctx.perf_results = {};
    none.load();
    EXPECT_EQ(power_scale(none.c, none.ctx.perf_results), 0);
    EXPECT_EQ(none.c.yaxis_marker[0].text, "0");
}

} // namespace pellucor::test
