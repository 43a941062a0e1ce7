/*
 * Tests the stress chart's model with no window. loaded_stress fills a context with six pressures
 * and Hertz stress records; load then resize lays out chart_controls, whose lines, markers, tick
 * marks, titles and legend are checked at exact coordinates. At design size the x axis runs from
 * 720 to 7920 and the y axis from 4680 up to 680, so 4000 units cover the largest stress.
 * stress_tick_value, stress_marker_text, stress_legend_text and stress_scale are also checked
 * directly against worked numbers. Load must come before resize, which moves the existing controls
 * and creates none.
 */
#include "charts/stress_chart.h"
#include "core/context.h"

#include "chart_model_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pellucor::test {

namespace {
// Six pressures of 1 to 10 bar; at the lowest speed stresses of
// 150 (p + 1) sin(angle) MPa over angles 1..179 (0 at 0 and 180), and a peak
// of 1000 MPa at another speed that sets the top of the axis.
void fill_stress_records(context& ctx)
{
    // The pressures step by 1.8 bar from 1 to 10 (1, 2.8, 4.6, 6.4, 8.2, 10), at 101300 Pa per
    // bar, which gives the legend texts checked below.
    for (int i = 0; i <= 5; ++i)
        ctx.perf_inputs.pressures[i] = 1 * 101300 + i * ((10.0 - 1) / 5) * 101300;
    auto& r = ctx.perf_results;
    // At speed 0 the stress for pressure p at 90° is 150(p + 1), so the highest curve peaks at 900
    // MPa, below the 1000 MPa peak at speed 1.
    for (int p = 0; p <= 5; ++p)
        for (int a = 1; a <= 179; ++a)
            r.hertz_stress(0, p, a) = 150.0 * (p + 1) * std::sin(a * 3.14159265358979 / 180);
    r.hertz_stress(1, 5, 90) = 1000;
    // The maximum is set by hand to match the peak, since the chart reads hertz_stress_max for the
    // top of the axis.
    r.hertz_stress_max = 1000;
}

struct loaded_stress : loaded_chart<stress_chart> {
    // Language and units default to 1, which the title cases show as English and MPa.
    explicit loaded_stress(int language = 1, int units = 1) : loaded_chart(chart_kind::stress, language, units)
    {
        fill_stress_records(ctx);
    }
};
} // namespace

TEST(stress_chart, ticks_at_whole_mpa_with_mpa_or_ksi_texts)
{
    struct tick_case {
        double stress_max;
        std::vector<double> ticks;
        std::vector<std::string> mpa, ksi;
    };
    // Tick k is k fifths of the maximum, cut down to whole MPa: 987.5 × 3/5 = 592.5 gives 592, and
    // 4.2 gives 0, 0, 1, 2, 3, 4. The ksi texts are cut as well: 1000 MPa reads 145 and 200 reads
    // 29.
    const tick_case cases[] = {
        {1000, {0, 200, 400, 600, 800, 1000}, {"0", "200", "400", "600", "800", "1000"},
         {"0", "29", "58", "87", "116", "145"}},
        {987.5, {0, 197, 395, 592, 790, 987}, {"0", "197", "395", "592", "790", "987"},
         {"0", "28", "57", "85", "114", "143"}},
        {4.2, {0, 0, 1, 2, 3, 4}, {"0", "0", "1", "2", "3", "4"}, {"0", "0", "0", "0", "0", "0"}},
    };
    for (const tick_case& t : cases) {
        perf_results_record r;
        r.hertz_stress_max = t.stress_max;
        for (int k = 0; k <= 5; ++k) {
            const double v = stress_tick_value(r, k);
            EXPECT_EQ(v, t.ticks[k]) << t.stress_max << " tick " << k;
            EXPECT_EQ(stress_marker_text(v, 1, '.'), t.mpa[k]);
            EXPECT_EQ(stress_marker_text(v, 2, '.'), t.ksi[k]);
        }
    }
}

TEST(stress_chart, legend_shows_the_pressure_cut_to_a_tenth)
{
    // The pressure is cut, not rounded, to a tenth, and a trailing zero is dropped. Units 2 first
    // multiply by 14.5: 2.8 bar gives 40.6, and 12.345 bar gives 179.0025, shown as 179.
    EXPECT_EQ(stress_legend_text(12.345 * 101300, 1, '.'), "12.3");
    EXPECT_EQ(stress_legend_text(12.345 * 101300, 2, '.'), "179"); // 179.0025 psi
    EXPECT_EQ(stress_legend_text(12.345 * 101300, 1, ','), "12,3");
    EXPECT_EQ(stress_legend_text(10 * 101300, 1, '.'), "10");
    EXPECT_EQ(stress_legend_text(101300 * 2.8, 2, '.'), "40.6");
    loaded_stress f;
    f.load();
    EXPECT_EQ(label_texts(f.c.legend->label),
              (std::vector<std::string>{"1", "2.8", "4.6", "6.4", "8.2", "10"}));
    // Every legend entry is shown, and square k takes series colour k, the same colour as curve k.
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(f.c.legend->label[k].visible);
        EXPECT_EQ(f.c.legend->square_colour[k], series_colour(k));
    }
}

TEST(stress_chart, load_draws_six_curves_of_181_elements_over_half_a_turn)
{
    loaded_stress f;
    f.load();
    const chart_controls& c = f.c;
    // Each curve has 181 elements: 180 one-degree segments and a hidden element that runs back to
    // the start of the axis.
    ASSERT_EQ(c.graph_line.size(), 6u * 181);
    // The scale is the y axis height of 4000 over the maximum of 1000, so 4 units per MPa.
    const double scale = 4000.0 / 1000;
    EXPECT_EQ(stress_scale(c, f.ctx.perf_results), scale);
    for (int p = 0; p < 6; ++p) {
        for (int a = 0; a < 180; ++a) {
            const chart_line& l = c.graph_line[181 * p + a];
            ASSERT_TRUE(l.visible) << p << " " << a;
            EXPECT_EQ(l.colour, series_colour(p));
            // Each degree takes 40 units of the 7200-unit x axis from 720, so 90° sits at 4320.
            EXPECT_NEAR(l.x1, 720 + 7200.0 * a / 180, 1e-9);
            EXPECT_NEAR(l.x2, 720 + 7200.0 * (a + 1) / 180, 1e-9);
            EXPECT_NEAR(l.y1, 4680 - scale * f.ctx.perf_results.hertz_stress(0, p, a), 1e-9);
        }
        // Each curve starts and ends on the x axis; its hidden element runs
        // back to the x axis's start.
        EXPECT_EQ(c.graph_line[181 * p].y1, 4680);
        EXPECT_EQ(c.graph_line[181 * p].x1, 720);
        EXPECT_EQ(c.graph_line[181 * p + 179].x2, 7920);
        EXPECT_EQ(c.graph_line[181 * p + 179].y2, 4680);
        const chart_line& join = c.graph_line[181 * p + 180];
        EXPECT_FALSE(join.visible);
        EXPECT_EQ(join.x2, 720);
        EXPECT_EQ(join.y2, 4680);
    }
    // The peak at another speed sets the top: the curves stay below it.
    EXPECT_NEAR(c.graph_line[181 * 5 + 90].y1, 4680 - scale * 900, 1e-9);
    EXPECT_GT(c.graph_line[181 * 5 + 90].y1, 680);

    EXPECT_EQ(c.graph_title.text, "Hertz (Contact) Stress (MPa)");
    EXPECT_EQ(c.xaxis_title.text, "Outer Rotor Rotation (\u00b0)");

    // Seven x markers every 30 degrees, 1200 twips apart at the design size.
    ASSERT_EQ(c.xaxis_marker.size(), 7u);
    EXPECT_EQ(label_texts(c.xaxis_marker), (std::vector<std::string>{"0", "30", "60", "90", "120", "150", "180"}));
    for (int k = 0; k <= 6; ++k) {
        // Marker k is centred on its degree at 720 + 1200k; a left of 580 is 140 less, half the
        // width of 280.
        EXPECT_EQ(c.xaxis_marker[k].left, 580 + 1200 * k);
        EXPECT_EQ(c.xaxis_marker[k].top, 4700);
        EXPECT_EQ(c.xaxis_marker[k].width, 280);
    }
    // Six ticks from the x axis up to the largest stress.
    ASSERT_EQ(c.yaxis_marker.size(), 6u);
    ASSERT_EQ(c.yaxis_tickmark.size(), 6u);
    EXPECT_EQ(label_texts(c.yaxis_marker), (std::vector<std::string>{"0", "200", "400", "600", "800", "1000"}));
    for (int k = 0; k <= 5; ++k) {
        // The ticks step 800 units, which is 200 MPa at scale 4; each label sits 110 above its
        // tick with its left at 95.
        EXPECT_EQ(c.yaxis_tickmark[k].y1, 4680 - 800 * k);
        EXPECT_EQ(c.yaxis_tickmark[k].x2, 7920);
        EXPECT_EQ(c.yaxis_marker[k].top, 4680 - 800 * k - 110);
        EXPECT_EQ(c.yaxis_marker[k].left, 95);
        EXPECT_EQ(c.yaxis_marker[k].width, 550);
    }
}

TEST(stress_chart, top_tick_below_the_axis_top_when_the_maximum_is_not_whole)
{
    loaded_stress f;
    f.ctx.perf_results.hertz_stress_max = 987.5;
    f.load();
    EXPECT_EQ(label_texts(f.c.yaxis_marker), (std::vector<std::string>{"0", "197", "395", "592", "790", "987"}));
    // 0.5 MPa below the top of the y axis.
    EXPECT_NEAR(f.c.yaxis_tickmark[5].y1, 680 + 0.5 * 4000 / 987.5, 1e-9);
    // Two ticks at 0 on the x axis for a tiny maximum.
    loaded_stress tiny;
    // With a maximum of 4.2, ticks 0 and 1 both cut to 0 and coincide on the x axis.
    tiny.ctx.perf_results.hertz_stress_max = 4.2;
    tiny.load();
    EXPECT_EQ(tiny.c.yaxis_tickmark[0].y1, 4680);
    EXPECT_EQ(tiny.c.yaxis_tickmark[1].y1, 4680);
    EXPECT_EQ(tiny.c.yaxis_marker[1].text, "0");
}

TEST(stress_chart, titles_by_language_and_units)
{
    struct title_case {
        int language, units;
        const char* title;
        const char* axis;
        const char* top_tick;
        const char* last_legend;
    };
    // In ksi the top tick reads 145 for 1000 MPa, and in psi the last legend reads 145 for 10 bar
    // × 14.5; language 2 gives the German titles.
    const title_case cases[] = {
        {1, 1, "Hertz (Contact) Stress (MPa)", "Outer Rotor Rotation (\u00b0)", "1000", "10"},
        {1, 2, "Hertz (Contact) Stress (Ksi)", "Outer Rotor Rotation (\u00b0)", "145", "145"},
        {2, 1, "Hertz (Kontakt) Spannung (MPa)", "Aussere Rotor Drehung (\u00b0)", "1000", "10"},
        {2, 2, "Hertz (Kontakt) Spannung (Ksi)", "Aussere Rotor Drehung (\u00b0)", "145", "145"},
    };
    for (const title_case& t : cases) {
        loaded_stress f(t.language, t.units);
        f.load();
        EXPECT_EQ(f.c.graph_title.text, t.title);
        EXPECT_EQ(f.c.xaxis_title.text, t.axis);
        EXPECT_EQ(f.c.yaxis_marker[5].text, t.top_tick);
        EXPECT_EQ(f.c.legend->label[5].text, t.last_legend);
    }
}

TEST(stress_chart, resize_moves_everything_and_creates_nothing)
{
    loaded_stress f;
    f.load();
    f.resize(6630, 5000);
    const chart_controls& c = f.c;
    EXPECT_EQ(c.graph_line.size(), 6u * 181);
    EXPECT_EQ(c.xaxis_marker.size(), 7u);
    EXPECT_EQ(c.yaxis_marker.size(), 6u);
    EXPECT_EQ(c.yaxis_tickmark.size(), 6u);
    // The expected axis ends after this resize are x 4625 − 495 = 4130 and y 855 above the
    // picture's bottom, and the scale is the new axis height over 1000.
    const double x2 = 4625 - 495, y2 = c.picture_height - 855;
    const double scale = (y2 - 680) / 1000;
    EXPECT_NEAR(stress_scale(c, f.ctx.perf_results), scale, 1e-12);
    // Seven markers evenly along the x axis, the last at its right end.
    for (int k = 0; k <= 6; ++k) {
        EXPECT_NEAR(c.xaxis_marker[k].left, 720 + (x2 - 720) * k / 6 - 140, 1e-9);
        EXPECT_NEAR(c.xaxis_marker[k].top, y2 + 20, 1e-9);
    }
    EXPECT_NEAR(c.xaxis_marker[6].left, x2 - 140, 1e-9);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_NEAR(c.yaxis_tickmark[k].y1, y2 - scale * (200.0 * k), 1e-9);
        EXPECT_NEAR(c.yaxis_tickmark[k].x2, x2, 1e-9);
        // Label tops use the floored tick position, so a fractional tick y still gives a whole top
        // 110 above it.
        EXPECT_EQ(c.yaxis_marker[k].top, std::floor(y2 - scale * (200.0 * k)) - 110);
    }
    EXPECT_NEAR(c.graph_line[181 * 3 + 179].x2, x2, 1e-9);
    EXPECT_NEAR(c.graph_line[181 * 3 + 90].y1, y2 - scale * 600, 1e-9);
    // The tick texts follow the units at every resize; titles and legend stay.
    f.ctx.app_state.length_units = 2;
    f.resize(6270, 8790);
    EXPECT_EQ(c.yaxis_marker[5].text, "145");
    EXPECT_EQ(c.graph_title.text, "Hertz (Contact) Stress (MPa)");
    EXPECT_EQ(c.legend->label[5].text, "10");
}

TEST(stress_chart, no_stress_gives_scale_0_and_opens)
{
    loaded_stress f;
    // With every result cleared the maximum is 0; the scale comes out 0, every element lies flat
    // on the x axis with finite y values, and every tick reads 0.
    f.ctx.perf_results = {};
    f.load();
    f.resize(6630, 8790);
    EXPECT_EQ(stress_scale(f.c, f.ctx.perf_results), 0);
    for (const chart_line& l : f.c.graph_line) {
        EXPECT_TRUE(std::isfinite(l.y1) && std::isfinite(l.y2));
        EXPECT_EQ(l.y1, f.c.x_axis.y1);
    }
    for (const chart_label& l : f.c.yaxis_marker)
        EXPECT_EQ(l.text, "0");
}

} // namespace pellucor::test
