/*
 * Tests place_x_labels for each label plan. Each case builds design controls for a chart kind,
 * places the labels for the Load pass and checks their texts and left positions. It then shrinks
 * the canvas, lays out the axes and places the labels again for the Resize pass. The Load pass
 * creates the markers at fixed design steps, while the Resize pass only moves markers that already
 * exist along the axis. A Resize before any Load throws calc_error and leaves the design's single
 * marker alone.
 */
#include "charts/chart_drawer.h"
#include "core/context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellucor::test {

namespace {
struct x_label_case {
    const char* name;
    chart_kind window;
    const x_label_plan& plan;
    int length_units;
    char separator;
    std::vector<std::string> texts;
    double load_step; // the Load's Left of label k is 580 + k x load_step
};

chart_inputs inputs_of(const context& ctx)
{
    // Gathers the parts of the context that place_x_labels reads, including the rotor's lobe
    // count.
    return {ctx.perf_inputs, ctx.perf_results, ctx.app_state, ctx.rotor_design.num_lobes};
}

// Pressures 1 to 10 bar, as the calculation spaces them.
context with_pressures(int length_units, char separator)
{
    context ctx;
    ctx.app_state.length_units = static_cast<std::int16_t>(length_units);
    ctx.app_state.decimal_separator = separator;
    for (int i = 0; i <= 5; ++i)
        ctx.perf_inputs.pressures[i] = 1 * 101300 + i * ((10.0 - 1) / 5) * 101300;
    return ctx;
}
} // namespace

TEST(place_x_labels, each_plan_at_load_and_at_resize)
{
    // Pressure plans give six labels 1440 apart at Load, and degree plans give seven labels 1200
    // apart, whatever the units or separator.
    const x_label_case cases[] = {
        {"bar", chart_kind::flow, pressure_x_labels, 1, '.', {"1", "2.8", "4.6", "6.4", "8.2", "10"}, 1440},
        {"bar, decimal comma", chart_kind::power, pressure_x_labels, 1, ',',
         {"1", "2,8", "4,6", "6,4", "8,2", "10"}, 1440},
        // 14.5 x bar, cut: 14.5, 40.6, 66.7, 92.8, 118.9, 145.
        {"whole psi", chart_kind::ve, pressure_x_labels, 2, '.', {"14", "40", "66", "92", "118", "145"}, 1440},
        // Degrees never take the unit or the pressures.
        {"half a turn", chart_kind::stress, stress_x_labels, 2, ',', {"0", "30", "60", "90", "120", "150", "180"},
         1200},
        {"a whole turn", chart_kind::ripple, ripple_x_labels, 1, '.',
         {"0", "60", "120", "180", "240", "300", "360"}, 1200},
    };
    for (const x_label_case& t : cases) {
        SCOPED_TRACE(t.name);
        const context ctx = with_pressures(t.length_units, t.separator);
        chart_controls c = design_controls(chart_plan(t.window));
        // Load places every label at the design top of the first marker.
        const double design_top = c.xaxis_marker[0].top;
        place_x_labels(c, inputs_of(ctx), t.plan, chart_pass::load);
        ASSERT_EQ(c.xaxis_marker.size(), t.texts.size());
        for (std::size_t k = 0; k < t.texts.size(); ++k) {
            const chart_label& l = c.xaxis_marker[k];
            EXPECT_EQ(l.text, t.texts[k]) << k;
            EXPECT_EQ(l.left, 580 + t.load_step * k) << k;
            EXPECT_EQ(l.top, design_top) << k;
            EXPECT_TRUE(l.visible);
            EXPECT_EQ(l.alignment, chart_label::align::left);
        }

        // A smaller canvas: the labels move with the axis, the last to its end.
        c.picture_width = 4625;
        c.picture_height = 3042;
        layout_chart_axes(c);
        place_x_labels(c, inputs_of(ctx), t.plan, chart_pass::resize);
        ASSERT_EQ(c.xaxis_marker.size(), t.texts.size());
        const int last = t.plan.last;
        for (int k = 0; k <= last; ++k) {
            // At Resize, label k sits k·step/span of the way along the axis from 720 to x2, less
            // 140 so that the label is centred there.
            EXPECT_EQ(c.xaxis_marker[k].left, 720 + (c.x_axis.x2 - 720) * (k * t.plan.step) / t.plan.span - 140) << k;
            EXPECT_EQ(c.xaxis_marker[k].top, c.x_axis.y1 + 20) << k;
            EXPECT_EQ(c.xaxis_marker[k].text, t.texts[k]) << k;
        }
        EXPECT_EQ(c.xaxis_marker[last].left, c.x_axis.x2 - 140);
    }
}

TEST(place_x_labels, a_resize_before_the_load_creates_nothing)
{
    const context ctx = with_pressures(1, '.');
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    EXPECT_THROW(place_x_labels(c, inputs_of(ctx), pressure_x_labels, chart_pass::resize), calc_error);
    // The design controls start with one marker, and the failed Resize leaves it the only one.
    EXPECT_EQ(c.xaxis_marker.size(), 1u);
}

} // namespace pellucor::test
