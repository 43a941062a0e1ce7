#include "charts/chart_texts.h"
#include "charts/ripple_chart.h"
#include "core/context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pellucor::test {

namespace {
chart_inputs inputs_of(const context& ctx)
{
    return {ctx.perf_inputs, ctx.perf_results, ctx.app_state, ctx.rotor_design.num_lobes};
}

std::vector<std::string> texts(const std::vector<chart_label>& labels)
{
    std::vector<std::string> out;
    for (const chart_label& l : labels)
        out.push_back(l.text);
    return out;
}

// A pressure trace between 8 and 10 bar over one pitch of a 7-lobe set
// (600 steps of 0.1 degree), at 1000 rpm with a ripple of 22.22 %.
void fill_ripple_records(context& ctx, int lobes = 7)
{
    ctx.rotor_design.num_lobes = lobes;
    ctx.perf_inputs.speeds[0] = 1000;
    auto& r = ctx.perf_results;
    const int pitch = 3600 / (lobes - 1);
    for (int v = 0; v <= pitch; ++v)
        r.pressure_trace[v] = (9 + std::cos(v * 6.2831854 / pitch)) * 101300;
    r.pressure_trace_max = 10 * 101300;
    r.pressure_trace_min = 8 * 101300;
    r.ripple_percent = 22.22;
}

template <typename Chart>
struct loaded {
    context ctx;
    chart_controls c;
    Chart chart;

    explicit loaded(const chart_window_plan& plan, int language = 1, int units = 1) : c(design_controls(plan))
    {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        ctx.app_state.length_units = static_cast<std::int16_t>(units);
    }
    void load() { chart.draw(c, inputs_of(ctx)); }
    void resize(double h, double w)
    {
        ASSERT_TRUE(fit_chart_window(c, h, w));
        layout_chart_axes(c);
        chart.redraw(c, inputs_of(ctx));
    }
};

struct loaded_pressure : loaded<pressure_ripple_chart> {
    explicit loaded_pressure(int language = 1, int units = 1)
        : loaded(chart_plan(chart_kind::ripple), language, units)
    {
        fill_ripple_records(ctx);
    }
};

using loaded_flow_ripple = loaded<flow_ripple_chart>;
} // namespace

TEST(pressure_ripple_chart, markers_of_an_8_to_10_bar_trace_at_load_and_at_resize)
{
    loaded_pressure f;
    const pressure_axis axis = pressure_ripple_axis(f.c, f.ctx.perf_results);
    EXPECT_EQ(axis.top, 10);
    EXPECT_EQ(axis.bottom, 4);
    EXPECT_EQ(axis.scale, 4000.0 / 6);

    f.load();
    EXPECT_EQ(texts(f.c.yaxis_marker), (std::vector<std::string>{"10", "9.2", "8.4", "7.6", "6.8"}));
    // The top marker at the top of the axis, each a fifth of 3.2 bar lower.
    EXPECT_EQ(f.c.yaxis_marker[0].top, 680 - 110);
    EXPECT_NEAR(f.c.yaxis_tickmark[1].y1, 4680 - 4000.0 / 6 * 5.2, 1e-9);
    EXPECT_EQ(f.c.yaxis_tickmark[1].x2, 7920);

    // The first showing's Resize, at the default size: other markers.
    f.resize(6630, 8790);
    EXPECT_EQ(texts(f.c.yaxis_marker), (std::vector<std::string>{"10", "8.8", "7.6", "6.4", "5.2"}));
    const double y2 = f.c.y_axis.y2; // the canvas fits to 5535.0007 high
    EXPECT_NEAR(f.c.yaxis_tickmark[4].y1, y2 - (y2 - 680) / 6 * 1.2, 1e-9);
    EXPECT_EQ(f.c.yaxis_marker.size(), 5u);
    EXPECT_EQ(f.c.yaxis_tickmark.size(), 5u);

    // In inches the markers read psi (x 14.503, cut): the curve stays in bar.
    loaded_pressure inch(1, 2);
    inch.load();
    inch.resize(6630, 8790);
    EXPECT_EQ(texts(inch.c.yaxis_marker), (std::vector<std::string>{"145.03", "127.62", "110.22", "92.81", "75.41"}));
    EXPECT_EQ(inch.c.graph_line[100].y1, f.c.graph_line[100].y1);
    // The regional separator.
    EXPECT_EQ(pressure_ripple_marker_text(7.6, 1, ','), "7,6");
}

TEST(pressure_ripple_chart, marker_values_are_cut_never_rounded)
{
    perf_results_record r;
    r.pressure_trace_max = 8.6999 * 101300;
    r.pressure_trace_min = 0;
    EXPECT_EQ(pressure_ripple_marker_values(r, chart_pass::resize)[0], 8.69);
    EXPECT_EQ(pressure_ripple_marker_values(r, chart_pass::load)[0], 8.699);
    EXPECT_EQ(pressure_ripple_marker_text(8.6999, 2, '.'), "126.17"); // 126.1776
    // The axis top is cut in the order written, Int(max x 100 / 101300):
    // 29379 Pa is 0.29 bar (max / 101300 x 100 would cut to 0.28).
    r.pressure_trace_max = 29379;
    EXPECT_EQ(pressure_ripple_axis(design_controls(chart_plan(chart_kind::ripple)), r).top, 0.29);
}

TEST(pressure_ripple_chart, resampling_fills_the_buffer_pitch_after_pitch)
{
    std::vector<double> trace(pressure_trace_last + 1);
    for (int v = 0; v <= pressure_trace_last; ++v)
        trace[v] = v;
    // Seven lobes: 61 samples a pitch (v = 0, 10, ... 600); five whole pitches
    // and 56 samples of the sixth.
    const ripple_plot_buffer seven = resample_pressure_trace(trace, 7);
    EXPECT_EQ(seven.ripple_plot_count, 360);
    EXPECT_EQ(seven.ripple_plot[60], 600);
    EXPECT_EQ(seven.ripple_plot[61], 0);
    EXPECT_EQ(seven.ripple_plot[305], 0);
    EXPECT_EQ(seven.ripple_plot[360], 550);
    // Eight lobes: a pitch of 514.29 steps gives v = 0 .. 510, 52 samples.
    const ripple_plot_buffer eight = resample_pressure_trace(trace, 8);
    EXPECT_EQ(eight.ripple_plot_count, 360);
    EXPECT_EQ(eight.ripple_plot[51], 510);
    EXPECT_EQ(eight.ripple_plot[52], 0);
    EXPECT_EQ(eight.ripple_plot[360], 480); // sample 48 of the seventh pitch
    // Two lobes: one pitch of 361 samples.
    const ripple_plot_buffer two = resample_pressure_trace(trace, 2);
    EXPECT_EQ(two.ripple_plot_count, 360);
    EXPECT_EQ(two.ripple_plot[360], 3600);
}

TEST(pressure_ripple_chart, one_chain_of_361_elements_in_the_design_colour)
{
    loaded_pressure f;
    f.load();
    const chart_controls& c = f.c;
    ASSERT_EQ(c.graph_line.size(), 361u);
    const double scale = 4000.0 / 6;
    auto y = [&](double pa) { return 4680 - scale * (pa / 101300 - 4); };
    const auto& plot = f.chart.plot().ripple_plot;
    // A flat lead-in at the height of sample 1; sample 0 is never drawn.
    EXPECT_EQ(c.graph_line[0].x1, 720);
    EXPECT_NEAR(c.graph_line[0].y1, y(plot[1]), 1e-9);
    EXPECT_NEAR(c.graph_line[0].x2, 720 + 7200.0 / 360, 1e-9);
    EXPECT_NEAR(c.graph_line[0].y2, y(plot[1]), 1e-9);
    for (int i = 1; i <= 360; ++i) {
        const chart_line& l = c.graph_line[i];
        EXPECT_TRUE(l.visible);
        EXPECT_EQ(l.colour, chart_design_line_colour);
        EXPECT_EQ(l.width, 3);
        EXPECT_NEAR(l.x1, 720 + 7200.0 * i / 360, 1e-9);
        EXPECT_NEAR(l.y1, y(plot[i]), 1e-9);
        if (i < 360) {
            EXPECT_EQ(l.x2, c.graph_line[i + 1].x1);
        }
    }
    // The last element has no length, at the end of the x axis.
    EXPECT_EQ(c.graph_line[360].x1, c.graph_line[360].x2);
    EXPECT_EQ(c.graph_line[360].y1, c.graph_line[360].y2);
    EXPECT_EQ(c.graph_line[360].x2, 7920);
    // The trace's top (10 bar) at the axis top, its bottom (8 bar) above 4 bar.
    EXPECT_NEAR(c.graph_line[61].y1, 680, 1e-6);

    // A resize moves the same elements to the new axes.
    f.resize(6630, 5000);
    ASSERT_EQ(c.graph_line.size(), 361u);
    EXPECT_NEAR(c.graph_line[360].x2, 4625 - 495, 1e-9);
    EXPECT_NEAR(c.graph_line[61].y1, 680, 1e-6);
}

TEST(pressure_ripple_chart, titles_by_language_and_units_set_by_the_load_only)
{
    struct title_case {
        int language, units;
        const char* title;
        const char* axis;
    };
    const title_case cases[] = {
        {1, 1, "Pressure Ripple (bar) @ 1000rpm : Ripple = 22.22%", "Pump Rotation Angle (°)"},
        {1, 2, "Pressure Ripple (psi) @ 1000rpm : Ripple = 22.22%", "Pump Rotation Angle (°)"},
        {2, 1, "Druck Kleine Welle (bar) @ 1000rpm: Kleine Welle = 22.22%", "Pumpen Sie Drehungswinkel (°)"},
        {2, 2, "Druck Kleine Welle (psi) @ 1000rpm: Kleine Welle = 22.22%", "Pumpen Sie Drehungswinkel (°)"},
    };
    for (const title_case& t : cases) {
        loaded_pressure f(t.language, t.units);
        f.load();
        EXPECT_EQ(f.c.graph_title.text, t.title);
        EXPECT_EQ(f.c.xaxis_title.text, t.axis);
    }
    // German, millimetres, 500 rpm and a ripple of 4.5: no blank before "rpm".
    loaded_pressure de(2, 1);
    de.ctx.perf_inputs.speeds[0] = 500;
    de.ctx.perf_results.ripple_percent = 4.5;
    de.load();
    EXPECT_EQ(de.c.graph_title.text, "Druck Kleine Welle (bar) @ 500rpm: Kleine Welle = 4.5%");
    de.ctx.perf_inputs.speeds[0] = 700;
    de.resize(6630, 8790);
    EXPECT_EQ(de.c.graph_title.text, "Druck Kleine Welle (bar) @ 500rpm: Kleine Welle = 4.5%");
    // The image name carries the ripple value.
    EXPECT_EQ(de.chart.ripple_text(inputs_of(de.ctx)), "4.5");
    EXPECT_EQ(chart_image_file_name("P", chart_plan(chart_kind::ripple), 1, de.chart.ripple_text(inputs_of(de.ctx))),
              "P. Pressure Ripple = 4.5 .bmp");
}

TEST(pressure_ripple_chart, x_markers_read_0_to_360_whatever_the_lobes)
{
    for (int lobes : {4, 7, 11}) {
        loaded_pressure f;
        fill_ripple_records(f.ctx, lobes);
        f.load();
        EXPECT_EQ(texts(f.c.xaxis_marker), (std::vector<std::string>{"0", "60", "120", "180", "240", "300", "360"}));
        EXPECT_EQ(f.c.xaxis_marker[1].left, 1780);
        EXPECT_EQ(f.c.xaxis_marker[6].left, 7780);
        EXPECT_EQ(f.c.xaxis_marker[6].top, 4700);
        EXPECT_EQ(f.c.xaxis_marker[6].width, 280);
        f.resize(6630, 5000);
        EXPECT_NEAR(f.c.xaxis_marker[6].left, 720 + (4130 - 720) - 140, 1e-9);
        EXPECT_NEAR(f.c.xaxis_marker[6].top, f.c.x_axis.y1 + 20, 1e-9);
        EXPECT_EQ(f.c.xaxis_marker.size(), 7u);
    }
}

TEST(pressure_ripple_chart, a_zero_span_lies_on_the_x_axis_with_scale_0)
{
    // A flat trace (top 10 = bottom 10 is impossible: bottom is half the
    // minimum) and a trace below 0.01 bar, where top and bottom cut to 0.
    struct span_case {
        double max_pa, min_pa, fill_pa;
    };
    const span_case cases[] = {{1000, 800, 900}, {0, 0, 0}, {0, 100000000, 0}};
    for (const span_case& s : cases) {
        loaded_pressure f;
        f.ctx.perf_results.pressure_trace_max = s.max_pa;
        f.ctx.perf_results.pressure_trace_min = s.min_pa;
        std::fill(f.ctx.perf_results.pressure_trace.begin(), f.ctx.perf_results.pressure_trace.end(), s.fill_pa);
        EXPECT_EQ(pressure_ripple_axis(f.c, f.ctx.perf_results).scale, 0) << s.max_pa;
        f.load();
        f.resize(6630, 8790);
        for (const chart_line& l : f.c.graph_line) {
            EXPECT_TRUE(std::isfinite(l.y1) && std::isfinite(l.y2));
            EXPECT_EQ(l.y1, f.c.x_axis.y1);
            EXPECT_EQ(l.y2, f.c.x_axis.y1);
        }
        for (const chart_line& t : f.c.yaxis_tickmark)
            EXPECT_EQ(t.y1, f.c.x_axis.y1);
    }
    // No lobes (records before any design): nothing to resample, and the
    // chain's spread would divide by 0.
    loaded_pressure none;
    none.ctx.rotor_design.num_lobes = 0;
    EXPECT_EQ(resample_pressure_trace(none.ctx.perf_results.pressure_trace, 0).ripple_plot_count, 0);
    EXPECT_THROW(none.load(), calc_error);
}

TEST(flow_ripple_chart, sampling_one_pitch_per_lobe_from_the_window_start)
{
    std::vector<double> trace(flow_trace_last + 1);
    for (int k = 0; k <= flow_trace_last; ++k)
        trace[k] = k;
    // Eight lobes, ws = 0: k = 1, 11, ... 511, 52 positions; 7 x 52 = 364
    // is cut at 360, four short of the seventh pitch.
    const ripple_plot_buffer eight = sample_flow_trace(trace, 0, 8);
    EXPECT_EQ(eight.ripple_plot_count, 360);
    EXPECT_EQ(eight.ripple_plot[0], 0);
    EXPECT_EQ(eight.ripple_plot[1], 1);
    EXPECT_EQ(eight.ripple_plot[52], 511);
    EXPECT_EQ(eight.ripple_plot[53], 1);
    EXPECT_EQ(eight.ripple_plot[313], 1);
    EXPECT_EQ(eight.ripple_plot[360], 471);
    // Seven lobes, ws = 100.25: k = 1003 .. 1593, 60 positions, 360 in all.
    const ripple_plot_buffer seven = sample_flow_trace(trace, 100.25, 7);
    EXPECT_EQ(seven.ripple_plot_count, 360);
    EXPECT_EQ(seven.ripple_plot[1], 1003);
    EXPECT_EQ(seven.ripple_plot[60], 1593);
    EXPECT_EQ(seven.ripple_plot[61], 1003);
    EXPECT_EQ(seven.ripple_plot[360], 1593);
    // A window start before the trace is outside it.
    EXPECT_THROW(sample_flow_trace(trace, -10, 7), calc_error);
}

TEST(flow_ripple_chart, titles_by_language_with_the_empty_ripple_value)
{
    struct title_case {
        int language, units;
        const char* title;
        const char* axis;
    };
    const title_case cases[] = {
        {1, 1, "Flow Ripple (Lit/sec) @ 1000rpm : Ripple = %", "Pump Rotation Angle (°)"},
        {1, 2, "Flow Ripple (USGall/sec) @ 1000rpm : Ripple = %", "Pump Rotation Angle (°)"},
        {2, 1, "Fließen Sie Kleine Welle (Lit/sec) @ 1000rpm: Kleine Welle = %", "Pumpen Sie Drehungswinkel (°)"},
        {2, 2, "Fließen Sie Kleine Welle (USGall/sec) @ 1000rpm: Kleine Welle = %", "Pumpen Sie Drehungswinkel (°)"},
        {0, 1, "Label1", "Label1"},
        {3, 2, "Label1", "Label1"},
    };
    for (const title_case& t : cases) {
        loaded_flow_ripple f(flow_ripple_plan(), t.language, t.units);
        f.ctx.rotor_design.num_lobes = 7;
        f.ctx.perf_inputs.speeds[0] = 1000;
        f.load();
        EXPECT_EQ(f.c.graph_title.text, t.title);
        EXPECT_EQ(f.c.xaxis_title.text, t.axis);
        EXPECT_EQ(f.chart.ripple_text(inputs_of(f.ctx)), "");
    }
    EXPECT_EQ(chart_image_file_name("P", flow_ripple_plan(), 2, flow_ripple_chart().ripple_text(
                                                                    inputs_of(context{}))),
              "P. Fließen Sie kleine Welle =  .bmp");
}

TEST(flow_ripple_chart, the_trace_nothing_fills_is_never_drawn_with_a_zero_span)
{
    loaded_flow_ripple f(flow_ripple_plan());
    f.ctx.rotor_design.num_lobes = 7;
    f.ctx.perf_results.ripple_window_start = 100.25;
    const flow_ripple_axis_values axis = flow_ripple_axis(f.c, flow_trace_values{});
    EXPECT_FALSE(axis.drawable);
    EXPECT_EQ(axis.scale, 0);
    f.load();
    // Sampled, but no curve and no y labels: only titles and x labels.
    EXPECT_EQ(f.chart.plot().ripple_plot_count, 360);
    ASSERT_EQ(f.c.graph_line.size(), 1u);
    EXPECT_FALSE(f.c.graph_line[0].visible);
    ASSERT_EQ(f.c.yaxis_marker.size(), 1u);
    EXPECT_FALSE(f.c.yaxis_marker[0].visible);
    EXPECT_FALSE(f.c.yaxis_tickmark[0].visible);
    EXPECT_EQ(texts(f.c.xaxis_marker), (std::vector<std::string>{"0", "60", "120", "180", "240", "300", "360"}));
    EXPECT_EQ(f.c.xaxis_marker[6].left, 7780);
    f.resize(5865, 8670);
    EXPECT_EQ(f.c.graph_line.size(), 1u);
    EXPECT_FALSE(f.c.graph_line[0].visible);
    EXPECT_FALSE(f.c.yaxis_marker[0].visible);
    EXPECT_NEAR(f.c.xaxis_marker[6].top, f.c.x_axis.y1 + 20, 1e-9);
}

TEST(flow_ripple_chart, a_filled_trace_draws_its_curve_and_labels)
{
    flow_trace_values v;
    for (int k = 0; k <= 3600; ++k)
        v.flow_trace[k] = 1 + std::cos(k * 6.2831854 / 600); // 0 to 2 l/s
    v.flow_trace_max = 2;
    v.flow_trace_min = 0;
    v.flow_ripple_percent = "12.5";
    loaded<flow_ripple_chart> f(flow_ripple_plan());
    f.chart = flow_ripple_chart(v);
    f.ctx.rotor_design.num_lobes = 7;
    f.ctx.perf_results.ripple_window_start = 0;
    f.ctx.app_state.ui_language = 1;
    f.load();
    const flow_ripple_axis_values axis = flow_ripple_axis(f.c, v);
    EXPECT_EQ(axis.top, 2);
    EXPECT_EQ(axis.bottom, 0);
    EXPECT_EQ(axis.scale, 2000);
    ASSERT_EQ(f.c.graph_line.size(), 361u);
    EXPECT_NEAR(f.c.graph_line[0].y1, 4680 - 2000 * v.flow_trace[1], 1e-9);
    EXPECT_NEAR(f.c.graph_line[360].x2, 7920, 1e-9);
    EXPECT_EQ(f.c.graph_line[360].colour, chart_design_line_colour);
    // 2 - 4 x 2 / 5 comes out as 0.39999...: cut, it reads 0.399.
    EXPECT_EQ(texts(f.c.yaxis_marker), (std::vector<std::string>{"2", "1.6", "1.2", "0.8", "0.399"}));
    EXPECT_EQ(f.c.graph_title.text, "Flow Ripple (Lit/sec) @ 0rpm : Ripple = 12.5%");
    f.resize(5865, 8670);
    EXPECT_EQ(f.c.graph_line.size(), 361u);
    EXPECT_NEAR(f.c.graph_line[360].x2, f.c.x_axis.x2, 1e-9);
    EXPECT_NEAR(f.c.yaxis_tickmark[4].x2, f.c.x_axis.x2, 1e-9);
    // In inches the labels read US gallons per second; the curve is unchanged.
    EXPECT_EQ(flow_ripple_marker_text(0.5, 2, '.'), "0.132");
    EXPECT_EQ(flow_ripple_marker_text(0.5, 1, ','), "0,5");
}

} // namespace pellucor::test
