/*
 * Fills a flow chart's chart_controls from the performance results: one curve per pump speed
 * against delivery pressure, five y labels in litres or US gallons per minute, the titles and a
 * legend of speeds. The curves and labels share one scale, canvas twips per m^3/s from flow_scale,
 * measured up from flow_min at the y axis's y2. draw sets everything in the load pass. redraw
 * repositions only the x labels, y labels and curves in the resize pass, and leaves the titles and
 * legend untouched.
 */
#include "charts/flow_chart.h"

#include "charts/chart_texts.h"
#include "core/number_text.h"

#include <cmath>

namespace pellucor {

namespace {
constexpr int last_point = perf_points_last; // six pressures, six speeds
// 1 m^3/s is 1000 L/s, which is 60000 L/min.
constexpr double litres_per_minute = 60000;  // per m^3/s
constexpr double us_gallons_per_litre = 0.26417;
} // namespace

double flow_scale(const chart_controls& c, const perf_results_record& r)
{
    const double span = r.flow_max - r.flow_min;
    // Example: flow_min 0 and flow_max 0.002 on a 3000-twip axis give 1.5e6 twips per m^3/s.
    return span > 0 ? checked((c.y_axis.y2 - c.y_axis.y1) / span) : 0;
}

std::string flow_value_text(double t, char separator)
{
    // Example: t 12.3456 becomes floor(1234.56) / 100 = 12.34, while t 150.7 becomes 150. The test
    // is on the cut value, so t 100.004 cuts to 100 and keeps that form.
    const double cut = std::floor(checked(100 * t)) / 100;
    return joined_number_text(cut > 100 ? std::floor(t) : cut, separator);
}

void flow_chart::y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass)
{
    const perf_results_record& r = in.perf_results;
    // Five labels from the top down; the x axis itself (flow_min) has none.
    for (int k = 0; k <= 4; ++k) {
        // With flow_min 0 and flow_max 0.001, k = 1 gives 0.0008 m^3/s, which is 48 L/min. k = 0
        // lands at y2 - (y2 - y1) = y1, the top of the axis.
        const double v = r.flow_max - k * (r.flow_max - r.flow_min) / 5;
        const double y = c.y_axis.y2 - scale * (v - r.flow_min);
        double t = v * litres_per_minute;
        // The factor applies only when length_units is 2. Any other value keeps litres.
        if (in.app_state.length_units == 2)
            t = v * litres_per_minute * us_gallons_per_litre;
        place_y_marker(c, k, y, flow_value_text(t, in.app_state.decimal_separator), pass);
    }
}

void flow_chart::curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass)
{
    draw_grid_curves(c, in.perf_results.flow_rate, in.perf_results.flow_min, scale, pass);
}

void flow_chart::draw(chart_controls& c, const chart_inputs& in)
{
    const int lang = in.app_state.ui_language;
    const bool inch = in.app_state.length_units == 2;
    const double scale = flow_scale(c, in.perf_results);
    // The curves go first, then the titles, x labels, y labels and one legend entry per speed
    // 0..last_point.
    curves(c, in, scale, chart_pass::load);
    c.graph_title.text = pick(inch ? chart_texts::flow_title_inch : chart_texts::flow_title, lang);
    c.xaxis_title.text = pick(inch ? chart_texts::pressure_axis_psi : chart_texts::pressure_axis_bar, lang);
    place_x_labels(c, in, pressure_x_labels, chart_pass::load);
    y_labels(c, in, scale, chart_pass::load);
    for (int k = 0; k <= last_point; ++k)
        set_legend_entry(c, k, in.number(in.perf_inputs.speeds[k]));
}

void flow_chart::redraw(chart_controls& c, const chart_inputs& in)
{
    // This is the reverse of draw's order. Titles and legend keep whatever draw set.
    place_x_labels(c, in, pressure_x_labels, chart_pass::resize);
    const double scale = flow_scale(c, in.perf_results);
    y_labels(c, in, scale, chart_pass::resize);
    curves(c, in, scale, chart_pass::resize);
}

} // namespace pellucor
