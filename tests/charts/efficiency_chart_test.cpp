/*
 * Checks efficiency_chart against known data for the volumetric, mechanical and overall efficiency
 * kinds. fill_efficiency_records writes six speeds, six pressures and three 6×6 arrays built by
 * effic_value into a context. loaded_effic pairs that context with the design controls and a chart
 * of one kind, so each test can draw, change the records or app state, and then redraw after a
 * resize. On the design axes a value of 0 sits at y 4680 and a value of 1 at y 680, while the
 * points run from x 720 to 7920. The resize tests check that every position is rescaled to the new
 * window.
 */
#include "charts/efficiency_chart.h"
#include "core/context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pellucor::test {

namespace {
// Loops over these kinds run the same checks on every efficiency chart, each of which reads its
// own array.
constexpr chart_kind effic_kinds[] = {chart_kind::ve, chart_kind::mech_effic, chart_kind::overall_effic};

// Efficiency at (s, p) of each array: falling with the pressure, growing
// with the speed, and each array apart from the others.
double effic_value(chart_kind kind, int s, int p)
{
    // The bases 0.9, 0.8 and 0.7 keep the arrays apart. With -0.1 per pressure step and +0.02 per
    // speed step, every value lies between 0.2 (overall, s 0, p 5) and 1.0 (ve, s 5, p 0), inside
    // the 0 to 1 axis.
    const double base = kind == chart_kind::ve ? 0.9 : kind == chart_kind::mech_effic ? 0.8 : 0.7;
    return base - 0.1 * p + 0.02 * s;
}

// Speeds 1000 to 5000 rpm and pressures 1 to 200 bar as the calculation
// spaces them, and the three arrays by effic_value.
void fill_efficiency_records(context& ctx)
{
    for (int i = 0; i <= 5; ++i) {
        // Speed i is 1000 + 800 i, so the legend reads 1000, 1800, 2600, 3400, 4200 and 5000.
        ctx.perf_inputs.speeds[i] = 1000 + i * (5000.0 - 1000) / 5;
        // Pressures are stored as bar times 101300; i = 1 gives 1 + 39.8 = 40.8 bar, the second x
        // marker.
        ctx.perf_inputs.pressures[i] = 1 * 101300 + i * ((200.0 - 1) / 5) * 101300;
    }
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p) {
            ctx.perf_results.vol_effic[s][p] = effic_value(chart_kind::ve, s, p);
            ctx.perf_results.mech_effic[s][p] = effic_value(chart_kind::mech_effic, s, p);
            ctx.perf_results.overall_effic[s][p] = effic_value(chart_kind::overall_effic, s, p);
        }
}

// Members are built in declaration order, so c already holds the design-time controls for the kind
// before the constructor fills ctx and before any draw.
struct loaded_effic {
    context ctx;
    chart_kind kind;
    chart_controls c;
    efficiency_chart chart;

    explicit loaded_effic(chart_kind k, int language = 1, int units = 1)
        : kind(k), c(design_controls(chart_plan(k))), chart(k)
    {
        // Language and units must be set before load, because the titles are chosen at the first
        // draw and a later resize does not change them.
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        ctx.app_state.length_units = static_cast<std::int16_t>(units);
        fill_efficiency_records(ctx);
    }
    chart_inputs inputs() const
    {
        return {ctx.perf_inputs, ctx.perf_results, ctx.app_state, ctx.rotor_design.num_lobes};
    }
    // The first draw sets the titles as well as the positions and value labels.
    void load() { chart.draw(c, inputs()); }
    // Fits the controls to the outer height and width, recomputes the axes from that size, then
    // redraws against those axes. The redraw moves lines and labels and re-reads the units for the
    // markers, but keeps the titles.
    void resize(double h, double w)
    {
        fit_chart_window(c, h, w);
        layout_chart_axes(c);
        chart.redraw(c, inputs());
    }
};

std::vector<std::string> texts(const std::vector<chart_label>& labels)
{
    std::vector<std::string> out;
    for (const chart_label& l : labels)
        out.push_back(l.text);
    return out;
}

std::vector<std::string> legend_texts(const chart_controls& c)
{
    std::vector<std::string> out;
    for (const chart_label& l : c.legend->label)
        out.push_back(l.text);
    return out;
}

// Top to bottom, level j is 1 - 0.2 j, so the y axis has five labels and none at 0.
const std::vector<std::string> percent_texts{"100", "80", "60", "40", "20"};
} // namespace

TEST(efficiency_chart, percent_labels_read_100_to_20_with_no_label_at_0)
{
    // 100 x (1 - 0.2 x 3) is 39.99999999999999: fifteen digits make it "40".
    for (char separator : {'.', ','})
        for (int j = 0; j <= 4; ++j)
            EXPECT_EQ(efficiency_level_text(j, separator), percent_texts[j]) << j;

    for (chart_kind kind : effic_kinds)
        for (int units : {1, 2}) {
            loaded_effic f(kind, 1, units);
            f.load();
            ASSERT_EQ(f.c.yaxis_marker.size(), 5u);
            EXPECT_EQ(texts(f.c.yaxis_marker), percent_texts);
            // Levels 1 .. 0.2 on the design axis, 4000 twips per unit.
            for (int j = 0; j <= 4; ++j) {
                // For j = 4 this is 4680 - 4000 × 0.2 = 3880, and for j = 0 it is 680, the top of
                // the axis.
                const double y = 4680 - 4000 * (1 - 0.2 * j);
                EXPECT_NEAR(f.c.yaxis_tickmark[j].y1, y, 1e-9);
                EXPECT_EQ(f.c.yaxis_tickmark[j].y2, f.c.yaxis_tickmark[j].y1);
                EXPECT_TRUE(f.c.yaxis_tickmark[j].visible);
            }
            // Each label top sits 110 twips above its tick, so 680 - 110 = 570, with the labels
            // spaced 800 apart.
            const double tops[] = {570, 1370, 2170, 2970, 3770};
            for (int j = 0; j <= 4; ++j)
                EXPECT_EQ(f.c.yaxis_marker[j].top, tops[j]);
            // The highest tick keeps its design length until a resize.
            EXPECT_EQ(f.c.yaxis_tickmark[0].x2, 7920);
        }
}

TEST(efficiency_chart, pressure_markers_in_bar_or_whole_psi_cut)
{
    loaded_effic bar(chart_kind::ve);
    bar.load();
    EXPECT_EQ(texts(bar.c.xaxis_marker), (std::vector<std::string>{"1", "40.8", "80.6", "120.4", "160.2", "200"}));
    // A marker's left is the point's x, 720 + 1440 p, less 140: 580 at p 0 and 7780 at p 5.
    const double lefts[] = {580, 2020, 3460, 4900, 6340, 7780};
    for (int p = 0; p <= 5; ++p) {
        EXPECT_NEAR(bar.c.xaxis_marker[p].left, lefts[p], 1e-9);
        EXPECT_EQ(bar.c.xaxis_marker[p].top, 4700); // the design top until a resize
        EXPECT_EQ(bar.c.xaxis_marker[p].alignment, chart_label::align::left);
    }
    // A stored pressure a hair below 200 bar still reads 200.
    const double near_200 = std::nextafter(200.0 * 101300, 0.0);
    // Pins that the stored value converts to just under 200, so the label check below runs on a
    // value that is not exactly 200.
    ASSERT_EQ(near_200 / 101300, 199.99999999999997);
    bar.ctx.perf_inputs.pressures[5] = near_200;
    bar.resize(6630, 8790);
    EXPECT_EQ(bar.c.xaxis_marker[5].text, "200");

    // 1 to 1260 psi as the calculation stores it: the last psi value comes out
    // as 1259.9999999999998 and is cut to 1259, not rounded to 1260.
    loaded_effic psi(chart_kind::mech_effic, 1, 2);
    // The psi range converted to bar and split into five steps, so pressure i is 1 + 251.8 i psi.
    const double step = (1260.0 - 1) / 14.5 / 5;
    for (int i = 0; i <= 5; ++i)
        psi.ctx.perf_inputs.pressures[i] = 1 * 101300 / 14.5 + i * step * 101300;
    ASSERT_EQ(14.5 * (psi.ctx.perf_inputs.pressures[5] / 101300), 1259.9999999999998);
    psi.load();
    // The middle points of 252.8, 504.6, 756.4 and 1008.2 psi are also cut to whole numbers.
    EXPECT_EQ(texts(psi.c.xaxis_marker), (std::vector<std::string>{"1", "252", "504", "756", "1008", "1259"}));
}

TEST(efficiency_chart, each_window_draws_its_own_array_with_its_titles)
{
    struct title_case {
        chart_kind kind;
        int language, units;
        const char* title;
        const char* axis;
    };
    const title_case cases[] = {
        {chart_kind::ve, 1, 1, "Volumetric Efficiency (%)", "Delivery Pressure (bar)"},
        {chart_kind::ve, 1, 2, "Volumetric Efficiency (%)", "Delivery pressure (psi)"},
        {chart_kind::ve, 2, 1, "Volumetric Wirkungsgrad (%)", "Lieferungsdruck (bar)"},
        {chart_kind::ve, 2, 2, "Volumetric Wirkungsgrad (%)", "Lieferungsdruck (psi)"},
        {chart_kind::mech_effic, 1, 1, "Mechanical Efficiency (%)", "Delivery Pressure (bar)"},
        {chart_kind::mech_effic, 2, 2, "Mechanischer Wirkungsgrad (%)", "Lieferungsdruck (psi)"},
        {chart_kind::overall_effic, 1, 2, "Overall Efficiency (%)", "Delivery pressure (psi)"},
        {chart_kind::overall_effic, 2, 1, "Gesamtwirkungsgrad (%)", "Lieferungsdruck (bar)"},
    };
    for (const title_case& t : cases) {
        SCOPED_TRACE(t.title);
        loaded_effic f(t.kind, t.language, t.units);
        f.load();
        const chart_controls& c = f.c;
        EXPECT_EQ(c.graph_title.text, t.title);
        EXPECT_EQ(c.xaxis_title.text, t.axis);
        // Six series of six lines each: five visible segments between the six points, then one
        // hidden join.
        ASSERT_EQ(c.graph_line.size(), 36u);
        ASSERT_EQ(c.xaxis_marker.size(), 6u);
        ASSERT_EQ(c.yaxis_tickmark.size(), 5u);
        // Series s, point p at x 720 + 1440 p and 4000 twips per unit of
        // this window's array.
        for (int s = 0; s <= 5; ++s) {
            for (int p = 0; p <= 4; ++p) {
                const chart_line& l = c.graph_line[s * 6 + p];
                EXPECT_NEAR(l.x1, 720 + 1440 * p, 1e-9);
                EXPECT_NEAR(l.y1, 4680 - 4000 * effic_value(t.kind, s, p), 1e-9);
                EXPECT_NEAR(l.x2, 720 + 1440 * (p + 1), 1e-9);
                EXPECT_NEAR(l.y2, 4680 - 4000 * effic_value(t.kind, s, p + 1), 1e-9);
                EXPECT_TRUE(l.visible);
                EXPECT_EQ(l.colour, series_colour(s));
            }
            // The hidden join to the next series' first point.
            const chart_line& join = c.graph_line[s * 6 + 5];
            EXPECT_FALSE(join.visible);
            EXPECT_EQ(join.x1, c.graph_line[s * 6 + 4].x2);
            EXPECT_EQ(join.x2, 720);
            // The last series has no next one, so its join goes to x 720 at the height of a value
            // of 0.
            EXPECT_NEAR(join.y2, s < 5 ? 4680 - 4000 * effic_value(t.kind, s + 1, 0) : 4680, 1e-9);
        }
        // The speeds in the legend, in the series' colours.
        EXPECT_EQ(legend_texts(c), (std::vector<std::string>{"1000", "1800", "2600", "3400", "4200", "5000"}));
        for (int s = 0; s <= 5; ++s) {
            EXPECT_TRUE(c.legend->label[s].visible);
            EXPECT_EQ(c.legend->square_colour[s], series_colour(s));
        }
    }
}

TEST(efficiency_chart, values_are_not_clamped_to_the_axis)
{
    loaded_effic f(chart_kind::overall_effic);
    auto& e = f.ctx.perf_results.overall_effic;
    e[0][0] = 0;    // on the x axis
    e[0][1] = 1;    // on the "100" tick line
    e[0][2] = 1.25; // above the top of the y axis
    f.load();
    EXPECT_EQ(f.c.graph_line[0].y1, f.c.x_axis.y1);
    EXPECT_EQ(f.c.graph_line[1].y1, f.c.yaxis_tickmark[0].y1);
    EXPECT_EQ(f.c.graph_line[1].y1, 680);
    // A value of 1.25 maps to 4680 - 4000 × 1.25 = -320, which lies above the top of the axis.
    EXPECT_EQ(f.c.graph_line[2].y1, 680 - 1000);
    f.resize(6630, 8790);
    EXPECT_EQ(f.c.graph_line[0].y1, f.c.x_axis.y1);
    EXPECT_EQ(f.c.graph_line[1].y1, f.c.yaxis_tickmark[0].y1);
    // After the resize the same value still lies above the new top of the y axis.
    EXPECT_LT(f.c.graph_line[2].y1, f.c.y_axis.y1);
}

TEST(efficiency_chart, fractional_speeds_keep_their_decimals_in_the_legend)
{
    loaded_effic f(chart_kind::ve);
    f.ctx.perf_inputs.speeds[1] = 1234.5;
    f.ctx.app_state.decimal_separator = ',';
    f.load();
    // The legend keeps the fractional part with the app's separator, while whole speeds show no
    // decimals.
    EXPECT_EQ(f.c.legend->label[1].text, "1234,5");
    EXPECT_EQ(f.c.legend->label[0].text, "1000");
}

TEST(efficiency_chart, resize_moves_everything_creates_nothing_and_keeps_the_titles)
{
    for (chart_kind kind : effic_kinds) {
        loaded_effic f(kind);
        f.load();
        f.resize(6630, 5000);
        const chart_controls& c = f.c;
        EXPECT_EQ(c.graph_line.size(), 36u);
        EXPECT_EQ(c.xaxis_marker.size(), 6u);
        EXPECT_EQ(c.yaxis_marker.size(), 5u);
        EXPECT_EQ(c.yaxis_tickmark.size(), 5u);
        // For a 5000-wide window the x axis ends at 4130, and the y axis bottom is 855 above the
        // picture's bottom.
        const double x2 = 4625 - 495, y2 = c.picture_height - 855;
        // The top stays at 680, so the new axis height is the scale for both the curves and the
        // percent ticks.
        const double scale = y2 - 680;
        EXPECT_EQ(efficiency_scale(c), scale);
        for (int p = 0; p <= 5; ++p) {
            EXPECT_NEAR(c.xaxis_marker[p].left, 720 + (x2 - 720) * p / 5 - 140, 1e-9);
            EXPECT_NEAR(c.xaxis_marker[p].top, y2 + 20, 1e-9);
        }
        for (int j = 0; j <= 4; ++j) {
            EXPECT_NEAR(c.yaxis_tickmark[j].y1, y2 - scale * (1 - 0.2 * j), 1e-9);
            EXPECT_EQ(c.yaxis_tickmark[j].x2, x2);
            EXPECT_EQ(c.yaxis_marker[j].text, percent_texts[j]);
        }
        for (int s = 0; s <= 5; ++s) {
            EXPECT_NEAR(c.graph_line[s * 6].y1, y2 - scale * effic_value(kind, s, 0), 1e-9);
            EXPECT_NEAR(c.graph_line[s * 6 + 4].x2, x2, 1e-9);
            EXPECT_NEAR(c.graph_line[s * 6 + 4].y2, y2 - scale * effic_value(kind, s, 5), 1e-9);
            EXPECT_FALSE(c.graph_line[s * 6 + 5].visible);
        }
        // The markers follow the units at every resize; the titles stay.
        f.ctx.app_state.length_units = 2;
        f.ctx.app_state.ui_language = 2;
        f.resize(6270, 8790);
        // 200 bar is 200 × 14.5 = 2900 psi.
        EXPECT_EQ(c.xaxis_marker[5].text, "2900");
        EXPECT_EQ(c.xaxis_title.text, "Delivery Pressure (bar)");
        EXPECT_EQ(c.graph_title.text, kind == chart_kind::ve           ? "Volumetric Efficiency (%)"
                                      : kind == chart_kind::mech_effic ? "Mechanical Efficiency (%)"
                                                                       : "Overall Efficiency (%)");
    }
}

} // namespace pellucor::test
