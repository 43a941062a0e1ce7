/*
 * One drawer serves three efficiency charts: the constructor picks the perf_results_record array
 * and the title for the kind it is given. draw fills the model for the first showing with the
 * curves, the titles, the x labels, the five percent labels and one legend entry per speed. redraw
 * runs after a resize, when the axis length has changed, and places the labels and curves again on
 * the same 0 to 1 scale.
 */
#include "charts/efficiency_chart.h"

#include "charts/chart_texts.h"
#include "core/number_text.h"

#include <stdexcept>

namespace pellucor {

namespace {
constexpr int last_point = perf_points_last; // six pressures, six speeds
constexpr int last_level = 4;                // 100 % down to 20 %; none at 0

// j = 0 gives 1 (100 %) and j = 4 gives 0.2 (20 %).
double level_of(int j) { return 1 - 0.2 * j; }
} // namespace

// For an axis from y1 = 500 to y2 = 3500 this is 3000 twips per unit of efficiency.
double efficiency_scale(const chart_controls& c) { return (c.y_axis.y2 - c.y_axis.y1) / 1; }

std::string efficiency_level_text(int j, char separator)
{
    return joined_number_text(100 * level_of(j), separator);
}

efficiency_chart::efficiency_chart(chart_kind kind)
{
    switch (kind) {
    case chart_kind::ve:
        array_ = &perf_results_record::vol_effic;
        title_ = chart_texts::ve_title;
        return;
    case chart_kind::mech_effic:
        array_ = &perf_results_record::mech_effic;
        title_ = chart_texts::mech_effic_title;
        return;
    case chart_kind::overall_effic:
        array_ = &perf_results_record::overall_effic;
        title_ = chart_texts::overall_effic_title;
        return;
    // Any other kind throws, so no object exists without a valid array_.
    default: throw std::invalid_argument("not an efficiency chart");
    }
}

void efficiency_chart::y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass) const
{
    for (int j = 0; j <= last_level; ++j)
        place_y_marker(c, j, c.y_axis.y2 - scale * level_of(j),
                       efficiency_level_text(j, in.app_state.decimal_separator), pass);
}

void efficiency_chart::curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass) const
{
    draw_grid_curves(c, in.perf_results.*array_, 0.0, scale, pass);
}

void efficiency_chart::draw(chart_controls& c, const chart_inputs& in)
{
    const int lang = in.app_state.ui_language;
    const double scale = efficiency_scale(c);
    curves(c, in, scale, chart_pass::load);
    c.graph_title.text = pick(title_, lang);
    // A length_units value of 2 selects the psi axis title; any other value gives bar.
    c.xaxis_title.text = pick(in.app_state.length_units == 2 ? chart_texts::effic_pressure_axis_psi
                                                             : chart_texts::pressure_axis_bar,
                              lang);
    place_x_labels(c, in, pressure_x_labels, chart_pass::load);
    y_labels(c, in, scale, chart_pass::load);
    for (int s = 0; s <= last_point; ++s)
        set_legend_entry(c, s, in.number(in.perf_inputs.speeds[s]));
}

void efficiency_chart::redraw(chart_controls& c, const chart_inputs& in)
{
    place_x_labels(c, in, pressure_x_labels, chart_pass::resize);
    // The scale is recomputed because the resize has already changed the axis length.
    const double scale = efficiency_scale(c);
    y_labels(c, in, scale, chart_pass::resize);
    curves(c, in, scale, chart_pass::resize);
}

} // namespace pellucor
