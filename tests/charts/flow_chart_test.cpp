/*
 * Checks flow_chart, the pump flow chart, on the records that fill_flow_records writes. It covers
 * how value texts are cut, pressure labels in bar or psi, and the curves, labels, titles and
 * legend of a first draw. It also covers a resize and flow ranges of zero or below. loaded_flow
 * holds a context, the design controls for the flow kind and a chart. load draws once, while
 * resize fits the window, lays out the axes and redraws. The y scale maps the flow range, maximum
 * minus minimum in cubic metres per second, onto the y axis height, with the minimum flow on the x
 * axis.
 */
#include "charts/flow_chart.h"
#include "core/context.h"

#include "chart_window_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pellucor::test {

namespace {
// Bundles what a draw reads: the performance inputs and results, the app state and the rotor's
// lobe count.
chart_inputs inputs_of(const context& ctx)
{
    return {ctx.perf_inputs, ctx.perf_results, ctx.app_state, ctx.rotor_design.num_lobes};
}

struct loaded_flow {
    context ctx;
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    flow_chart chart;

    loaded_flow(int language = 1, int units = 1)
    {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        ctx.app_state.length_units = static_cast<std::int16_t>(units);
        fill_flow_records(ctx);
    }
    void load() { chart.draw(c, inputs_of(ctx)); }
    // A Resize to an outer size.
    void resize(double h, double w)
    {
        fit_chart_window(c, h, w);
        layout_chart_axes(c);
        chart.redraw(c, inputs_of(ctx));
    }
    std::vector<std::string> texts(const std::vector<chart_label>& labels) const
    {
        std::vector<std::string> out;
        for (const chart_label& l : labels)
            out.push_back(l.text);
        return out;
    }
};
} // namespace

TEST(flow_chart, value_texts_cut_toward_the_lower_value)
{
    struct text_case {
        double litres_per_minute;
        const char* text;
    };
    // Values are cut and never rounded up: 99.999 gives 99.99 rather than 100, and 0.019 gives
    // 0.01. Whole values show no decimals.
    const text_case cases[] = {
        {123.456, "123"}, {100.016, "100"}, {100.004, "100"}, {99.999, "99.99"}, {0.019, "0.01"},
        {100, "100"},     {250.9, "250"},   {12.5, "12.5"},   {0, "0"},
    };
    for (const text_case& t : cases)
        EXPECT_EQ(flow_value_text(t.litres_per_minute, '.'), t.text) << t.litres_per_minute;
    EXPECT_EQ(flow_value_text(99.999, ','), "99,99");
}

TEST(flow_chart, pressure_labels_in_bar_or_whole_psi)
{
    loaded_flow f;
    f.load();
    // Pressures run from 1 to 10 bar in steps of 1.8.
    EXPECT_EQ(f.texts(f.c.xaxis_marker), (std::vector<std::string>{"1", "2.8", "4.6", "6.4", "8.2", "10"}));
    EXPECT_EQ(f.c.xaxis_marker[5].left, 7780);
    loaded_flow inch(1, 2);
    inch.load();
    // 14.5 x bar, cut: 14.5, 40.6, 66.7, 92.8, 118.9, 145.
    EXPECT_EQ(inch.texts(inch.c.xaxis_marker), (std::vector<std::string>{"14", "40", "66", "92", "118", "145"}));
    // 7.5 bar is 108.75 psi, which is cut to 108, while in bar it keeps its decimal with the given
    // separator.
    EXPECT_EQ(pressure_label_text(7.5 * 101300, 2, '.'), "108");
    EXPECT_EQ(pressure_label_text(7.5 * 101300, 1, ','), "7,5");
}

TEST(flow_chart, load_draws_six_curves_labels_titles_and_legend)
{
    loaded_flow f;
    f.load();
    const chart_controls& c = f.c;
    ASSERT_EQ(c.graph_line.size(), 36u);
    ASSERT_EQ(c.xaxis_marker.size(), 6u);
    ASSERT_EQ(c.yaxis_marker.size(), 5u);
    ASSERT_EQ(c.yaxis_tickmark.size(), 5u);
    EXPECT_EQ(c.graph_title.text, "Pump Flow (Lit/min)");
    EXPECT_EQ(c.xaxis_title.text, "Delivery Pressure (bar)");
    EXPECT_EQ(f.texts(std::vector<chart_label>(c.legend->label.begin(), c.legend->label.end())),
              (std::vector<std::string>{"1000", "1800", "2600", "3400", "4200", "5000"}));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.legend->square_colour[k], series_colour(k));

    // Flows 5 to 60 l/min on the design axis 680 to 4680: 4000 twips over 55 l/min.
    const double scale = 4000 / (55.0 / 60000);
    EXPECT_NEAR(flow_scale(c, f.ctx.perf_results), scale, 1e-6);
    // Series s, point p: 10 (s + 1) - p l/min, at x 720 + 1440 p.
    for (int s = 0; s < 6; ++s)
        for (int p = 0; p < 5; ++p) {
            const chart_line& l = c.graph_line[s * 6 + p];
            EXPECT_NEAR(l.x1, 720 + 1440 * p, 1e-9);
            // The flow minus the 5 l/min minimum, converted to cubic metres per second by dividing
            // by 60000, times the scale.
            EXPECT_NEAR(l.y1, 4680 - scale * ((10.0 * (s + 1) - p - 5) / 60000), 1e-6);
            EXPECT_EQ(l.colour, series_colour(s));
        }
    // The highest flow at the top of the axis, the lowest on the x axis.
    EXPECT_NEAR(c.graph_line[5 * 6].y1, 680, 1e-6);
    EXPECT_NEAR(c.graph_line[4].y2, 4680, 1e-6);
    // The last join ends at the x axis's start, at the height of a 0 flow.
    EXPECT_FALSE(c.graph_line[35].visible);
    EXPECT_EQ(c.graph_line[35].x2, 720);
    // A 0 flow is 5 l/min below the minimum, so this end lies below the x axis.
    EXPECT_NEAR(c.graph_line[35].y2, 4680 + scale * (5.0 / 60000), 1e-6);

    // Five y labels from 60 l/min down by 11; none at the minimum.
    EXPECT_EQ(f.texts(c.yaxis_marker), (std::vector<std::string>{"60", "49", "38", "27", "16"}));
    // The label tops sit 110 twips above their ticks, as on the efficiency charts.
    EXPECT_EQ(c.yaxis_marker[0].top, 680 - 110);
    EXPECT_EQ(c.yaxis_tickmark[4].y1, c.yaxis_tickmark[4].y2);
    // The lowest label, 16, is 11 l/min above the 5 l/min minimum.
    EXPECT_NEAR(c.yaxis_tickmark[4].y1, 4680 - scale * (11.0 / 60000), 1e-6);
}

TEST(flow_chart, titles_by_language_and_units)
{
    struct title_case {
        int language, units;
        const char* title;
        const char* axis;
        const char* top_label;
    };
    const title_case cases[] = {
        {1, 1, "Pump Flow (Lit/min)", "Delivery Pressure (bar)", "60"},
        {1, 2, "Pump Flow (USGall/min)", "Delivery Pressure (psi)", "15.85"},
        {2, 1, "Pumpen Sie Ablauf (Lit/min)", "Lieferungsdruck (bar)", "60"},
        {2, 2, "Pumpen Sie Ablauf (USGall/min)", "Lieferungsdruck (psi)", "15.85"},
    };
    for (const title_case& t : cases) {
        loaded_flow f(t.language, t.units);
        f.load();
        EXPECT_EQ(f.c.graph_title.text, t.title);
        EXPECT_EQ(f.c.xaxis_title.text, t.axis);
        // 60 l/min x 0.26417 = 15.8502 US gallons per minute.
        EXPECT_EQ(f.c.yaxis_marker[0].text, t.top_label);
    }
}

TEST(flow_chart, resize_moves_everything_and_creates_nothing)
{
    loaded_flow f;
    f.load();
    f.resize(6630, 5000);
    const chart_controls& c = f.c;
    EXPECT_EQ(c.graph_line.size(), 36u);
    EXPECT_EQ(c.xaxis_marker.size(), 6u);
    EXPECT_EQ(c.yaxis_marker.size(), 5u);
    const double x2 = 4625 - 495, y2 = c.picture_height - 855;
    EXPECT_NEAR(c.x_axis.x2, x2, 1e-9);
    EXPECT_NEAR(c.graph_line[5 * 6 + 4].x2, x2, 1e-9);
    // The highest flow stays at the fixed top of 680, while the lowest moves to the new bottom y2.
    EXPECT_NEAR(c.graph_line[5 * 6].y1, 680, 1e-6);
    EXPECT_NEAR(c.graph_line[4].y2, y2, 1e-6);
    EXPECT_NEAR(c.xaxis_marker[5].left, 720 + (x2 - 720) - 140, 1e-9);
    EXPECT_NEAR(c.xaxis_marker[5].top, y2 + 20, 1e-9);
    EXPECT_NEAR(c.yaxis_tickmark[2].x2, x2, 1e-9);
    EXPECT_EQ(c.yaxis_marker[0].top, 680 - 110);
    // The value labels follow the units at every resize; the titles do not.
    f.ctx.app_state.length_units = 2;
    f.resize(6270, 8790);
    EXPECT_EQ(c.xaxis_marker[5].text, "145");
    // The y labels convert too: 15.8502 is cut to 15.85.
    EXPECT_EQ(c.yaxis_marker[0].text, "15.85");
    EXPECT_EQ(c.graph_title.text, "Pump Flow (Lit/min)");
}

TEST(flow_chart, equal_flows_lie_on_the_x_axis_with_scale_0)
{
    loaded_flow f;
    for (auto& row : f.ctx.perf_results.flow_rate)
        row.fill(0);
    // Every point gets the same flow and the minimum equals the maximum, so the range is 0.
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p)
            f.ctx.perf_results.flow_rate[s][p] = 0.0005;
    f.ctx.perf_results.flow_max = f.ctx.perf_results.flow_min = 0.0005;
    f.load();
    f.resize(6630, 8790);
    // With no range the scale is 0, so every line stays finite and flat on the x axis.
    EXPECT_EQ(flow_scale(f.c, f.ctx.perf_results), 0);
    for (const chart_line& l : f.c.graph_line) {
        EXPECT_TRUE(std::isfinite(l.y1) && std::isfinite(l.y2));
        EXPECT_EQ(l.y1, f.c.x_axis.y1);
        EXPECT_EQ(l.y2, f.c.x_axis.y1);
    }
    for (const chart_label& l : f.c.yaxis_marker) {
        EXPECT_EQ(l.top, f.c.yaxis_marker[0].top);
        EXPECT_EQ(l.text, "30"); // 0.0005 m^3/s is 30 l/min
    }
    // A maximum below the minimum (records before any calculation) as well.
    loaded_flow none;
    none.ctx.perf_results = {};
    // A minimum above the zeroed maximum makes the range negative, and this too gives a scale of
    // 0.
    none.ctx.perf_results.flow_min = 100000;
    none.load();
    EXPECT_EQ(flow_scale(none.c, none.ctx.perf_results), 0);
}

} // namespace pellucor::test
