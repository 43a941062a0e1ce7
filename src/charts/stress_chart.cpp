/*
 * Fills the Hertz stress chart from the performance results. Each outlet pressure gets one curve
 * of stress against outer-rotor angle over half a turn, all at speed index 0. The chart has six y
 * ticks from 0 to the largest stress, shown as given or in whole ksi, and a legend of pressures in
 * bar or psi. The y axis starts at 0, so stress_scale divides by the largest stress alone. draw
 * works in the load pass. redraw moves the x labels, y labels and curves in the resize pass and
 * keeps the titles and legend.
 */
#include "charts/stress_chart.h"

#include "charts/chart_texts.h"
#include "core/number_text.h"

#include <cmath>

namespace pellucor {

namespace {
constexpr int last_pressure = perf_points_last;
constexpr int last_angle = 180; // half a turn of the outer rotor, whole degrees
constexpr int last_tick = 5;
constexpr double ksi_per_mpa = 0.14504;
} // namespace

double stress_scale(const chart_controls& c, const perf_results_record& r)
{
    // Example: a largest stress of 1000 on a 3000-twip axis gives 3 twips per unit. If the largest
    // stress is 0 or below, every point sits on y2.
    return r.hertz_stress_max > 0 ? checked((c.y_axis.y2 - c.y_axis.y1) / r.hertz_stress_max) : 0;
}

double stress_tick_value(const perf_results_record& r, int k)
{
    // Example: a maximum of 1234 gives ticks 0, 246, 493, 740, 987 and 1234, each floored to a
    // whole number.
    return std::floor(checked(k * r.hertz_stress_max / last_tick));
}

std::string stress_marker_text(double mpa, int length_units, char separator)
{
    // In inches the value is converted with 0.14504 and floored to whole ksi; otherwise it is
    // shown as given.
    return joined_number_text(length_units == 2 ? std::floor(checked(ksi_per_mpa * mpa)) : mpa, separator);
}

std::string stress_legend_text(double pressure_pa, int length_units, char separator)
{
    // Tenths of bar or psi are floored before dividing by 10. Example: 202600 Pa shows 2.0
    // normally and 29.0 when length_units is 2.
    const double tenths = length_units == 2 ? pressure_pa * 10 * 14.5 / 101300 : pressure_pa * 10 / 101300;
    return joined_number_text(std::floor(checked(tenths)) / 10, separator);
}

void stress_chart::y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass)
{
    for (int k = 0; k <= last_tick; ++k) {
        const double v = stress_tick_value(in.perf_results, k);
        // Ticks are measured up from y2 with no offset, matching the curves' zero.
        place_y_marker(c, k, c.y_axis.y2 - scale * v,
                       stress_marker_text(v, in.app_state.length_units, in.app_state.decimal_separator), pass);
    }
}

void stress_chart::curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass)
{
    const perf_results_record& r = in.perf_results;
    // All at the lowest speed of the grid.
    auto point = [&](int p, int angle) {
        // The angle runs 0..180 across the x axis, so angle 90 falls at its midpoint.
        return chart_point{c.x_axis.x1 + (c.x_axis.x2 - c.x_axis.x1) * angle / last_angle,
                           c.y_axis.y2 - scale * r.hertz_stress(0, p, angle)};
    };
    // Each series holds 181 points, one per whole degree.
    std::vector<std::vector<chart_point>> series(last_pressure + 1);
    for (int p = 0; p <= last_pressure; ++p)
        for (int angle = 0; angle <= last_angle; ++angle)
            series[p].push_back(point(p, angle));
    // The last hidden element ends where a next pressure's curve would start.
    draw_series_polyline(c, series, point(last_pressure + 1, 0), pass);
}

void stress_chart::draw(chart_controls& c, const chart_inputs& in)
{
    const int lang = in.app_state.ui_language;
    const bool inch = in.app_state.length_units == 2;
    const double scale = stress_scale(c, in.perf_results);
    curves(c, in, scale, chart_pass::load);
    c.graph_title.text = pick(inch ? chart_texts::stress_title_inch : chart_texts::stress_title, lang);
    c.xaxis_title.text = pick(chart_texts::rotation_axis, lang);
    place_x_labels(c, in, stress_x_labels, chart_pass::load);
    y_labels(c, in, scale, chart_pass::load);
    // The legend lists pressures, not speeds, because each curve here is one pressure.
    for (int k = 0; k <= last_pressure; ++k)
        set_legend_entry(c, k,
                         stress_legend_text(in.perf_inputs.pressures[k], in.app_state.length_units,
                                            in.app_state.decimal_separator));
}

void stress_chart::redraw(chart_controls& c, const chart_inputs& in)
{
    place_x_labels(c, in, stress_x_labels, chart_pass::resize);
    const double scale = stress_scale(c, in.perf_results);
    y_labels(c, in, scale, chart_pass::resize);
    curves(c, in, scale, chart_pass::resize);
}

} // namespace pellucor
