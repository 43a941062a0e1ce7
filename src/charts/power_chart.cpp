/*
 * Fills the drive power chart: one curve per pump speed against delivery pressure, five y labels
 * in kilowatts or horsepower, the titles and a legend of speeds. Curves and labels share the scale
 * from power_scale, which spans the raw minimum to the maximum. Heights are measured up from
 * power_base, the minimum floored to 0.0001 W. draw sets everything in the load pass. redraw moves
 * only the x labels, y labels and curves, in the resize pass.
 */
#include "charts/power_chart.h"

#include "charts/chart_texts.h"
#include "core/number_text.h"

#include <cmath>

namespace pellucor {

namespace {
constexpr int last_point = perf_points_last; // six pressures, six speeds
constexpr double watts_per_kilowatt = 1000;
// Used when length_units is 2, for horsepower labels.
constexpr double watts_per_horsepower = 746;

// Int(f x v / d) / f.
double cut(double v, double f, double d) { return std::floor(checked(f * v / d)) / f; }
} // namespace

double power_scale(const chart_controls& c, const perf_results_record& r)
{
    const double span = r.drive_power_max - r.drive_power_min;
    return span > 0 ? checked((c.y_axis.y2 - c.y_axis.y1) / span) : 0;
}

// Example: 12.34567 W becomes floor(123456.7) / 10000 = 12.3456 W.
double power_base(const perf_results_record& r) { return std::floor(checked(r.drive_power_min * 10000)) / 10000; }

double power_marker_value(const perf_results_record& r, int k)
{
    const double v = r.drive_power_max - k * (r.drive_power_max - r.drive_power_min) / 5;
    // Example: with max 500 W and min 0, k = 1 gives 400 W and k = 4 gives 100 W. The lowest label
    // is one fifth above the minimum.
    return std::floor(checked(1000 * v)) / 1000;
}

std::string power_marker_text(double watts, int length_units, chart_pass pass, char separator)
{
    const double d = length_units == 2 ? watts_per_horsepower : watts_per_kilowatt;
    double shown;
    // Example in kilowatts: 85 W shows 0.08 at load (floor(8.5) / 100) but 0.085 after a resize
    // (floor(85) / 1000). 1234.5 W shows 1.2 in both passes.
    if (pass == chart_pass::load)
        shown = watts < 100 ? cut(watts, 100, d) : cut(watts, 10, d);
    else
        shown = watts < 1000 ? cut(watts, 1000, d) : cut(watts, 10, d);
    return joined_number_text(shown, separator);
}

void power_chart::y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass)
{
    const perf_results_record& r = in.perf_results;
    const double base = power_base(r);
    // Five labels from the top down; the x axis itself has none.
    for (int k = 0; k <= 4; ++k) {
        const double v = power_marker_value(r, k);
        // The offset is from power_base, the same zero the curves use, so labels line up with the
        // curve heights.
        place_y_marker(c, k, c.y_axis.y2 - scale * (v - base),
                       power_marker_text(v, in.app_state.length_units, pass, in.app_state.decimal_separator), pass);
    }
}

void power_chart::curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass)
{
    draw_grid_curves(c, in.perf_results.drive_power, power_base(in.perf_results), scale, pass);
}

void power_chart::draw(chart_controls& c, const chart_inputs& in)
{
    const int lang = in.app_state.ui_language;
    const bool inch = in.app_state.length_units == 2;
    const double scale = power_scale(c, in.perf_results);
    // The curves are drawn before the titles, x labels, y labels and legend, all in the load pass.
    curves(c, in, scale, chart_pass::load);
    c.graph_title.text = pick(inch ? chart_texts::power_title_inch : chart_texts::power_title, lang);
    c.xaxis_title.text = pick(inch ? chart_texts::pressure_axis_psi : chart_texts::pressure_axis_bar, lang);
    place_x_labels(c, in, pressure_x_labels, chart_pass::load);
    y_labels(c, in, scale, chart_pass::load);
    for (int k = 0; k <= last_point; ++k)
        set_legend_entry(c, k, in.number(in.perf_inputs.speeds[k]));
}

void power_chart::redraw(chart_controls& c, const chart_inputs& in)
{
    place_x_labels(c, in, pressure_x_labels, chart_pass::resize);
    const double scale = power_scale(c, in.perf_results);
    y_labels(c, in, scale, chart_pass::resize);
    curves(c, in, scale, chart_pass::resize);
}

} // namespace pellucor
