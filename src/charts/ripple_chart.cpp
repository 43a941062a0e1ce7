/*
 * Draws the two ripple charts, each as one chain of graph_line elements over a ripple_plot_buffer
 * of up to 361 samples. pressure_ripple_chart resamples perf_results.pressure_trace in draw and
 * keeps the result in plot_. It scales the samples to bar, on an axis from half the smallest
 * pressure up to the largest. flow_ripple_chart samples its own flow_trace_values the same way;
 * when that trace has no height it draws only titles and x labels. Both read the traces through
 * trace_at, which raises calc_error outside the vector. redraw reuses plot_, so draw must run
 * first; otherwise the empty buffer makes draw_ripple_curve raise.
 */
#include "charts/ripple_chart.h"

#include "charts/chart_texts.h"
#include "core/number_text.h"

#include <cmath>

namespace pellucor {

namespace {
constexpr double pa_per_bar = 101300;
constexpr double psi_per_bar = 14.503;
constexpr double us_gallons_per_litre = 0.26417;

// x cut to n decimals: Int(x * 10^n) / 10^n.
double cut(double x, double ten_to_n) { return std::floor(checked(x * ten_to_n)) / ten_to_n; }

double trace_at(const std::vector<double>& trace, long long k)
{
    if (k < 0 || k >= static_cast<long long>(trace.size()))
        throw calc_error(calc_fault::out_of_range, "Subscript out of range");
    return trace[static_cast<std::size_t>(k)];
}

// "<start>S<middle>R%" with the title start by language.
std::string ripple_title(const text_pair& start, const std::string& speed, const std::string& ripple, int lang)
{
    // Only the start and middle depend on the language. The end is always the English text.
    return pick(start, lang) + speed + pick(chart_texts::ripple_title_middle, lang) + ripple +
           chart_texts::ripple_title_end.en;
}
} // namespace

void draw_ripple_curve(chart_controls& c, const ripple_plot_buffer& plot, const std::function<double(double)>& height,
                       chart_pass pass)
{
    const int count = plot.ripple_plot_count;
    // This check runs before any element is touched. It fails, for example, when num_lobes is 1
    // and no sample was taken.
    if (count < 1)
        raise_calc_error(calc_fault::division_by_zero);
    const double x1 = c.x_axis.x1, x2 = c.x_axis.x2;
    chart_line& first = chart_element(c.graph_line, 0, pass);
    first.x1 = x1;
    // Position 0 of the buffer is never drawn, because the chain starts at x1 at sample 1's
    // height.
    first.y1 = height(plot.ripple_plot[1]);
    for (int i = 1; i <= count; ++i) {
        // With count 360, sample 180 falls at the middle of the x axis and sample 360 at x2.
        const double x = x1 + (x2 - x1) * i / count;
        const double y = height(plot.ripple_plot[static_cast<std::size_t>(i)]);
        chart_line& prev = chart_element(c.graph_line, i - 1, pass);
        prev.x2 = x;
        prev.y2 = y;
        chart_line& next = chart_element(c.graph_line, i, pass);
        next.x1 = x;
        next.y1 = y;
        next.visible = true;
    }
    chart_line& last = chart_element(c.graph_line, count, pass);
    // This element already starts at x2 from the loop's last pass, so it is a visible segment of
    // zero length at sample count's height.
    last.x2 = x1 + (x2 - x1) * count / count;
    last.y2 = height(plot.ripple_plot[static_cast<std::size_t>(count)]);
    last.visible = true;
}

// The pressure ripple chart.

ripple_plot_buffer resample_pressure_trace(const std::vector<double>& pressure_trace, int num_lobes)
{
    ripple_plot_buffer b;
    int c = 0;
    // Example for num_lobes 5: the pitch is 900 steps, so v = 0, 10, ..., 900 gives 91 samples per
    // pitch. Four pitches would make 364, so filling stops after positions 0..360 and reports
    // count 360. With num_lobes 1 the loop never runs and count stays 0.
    for (int k = 1; k <= num_lobes - 1; ++k) {
        const double m = 3600.0 / (num_lobes - 1); // one lobe pitch in 0.1-degree steps
        for (int v = 0; v <= m; v += 10) {
            if (c > ripple_plot_last) {
                b.ripple_plot_count = ripple_plot_last;
                return b;
            }
            // Each pitch reads the same indices 0..m from the start of the trace. Every m stays at
            // or below 3600.
            b.ripple_plot[static_cast<std::size_t>(c)] = trace_at(pressure_trace, v);
            ++c;
        }
    }
    b.ripple_plot_count = c > ripple_plot_last ? ripple_plot_last : c;
    return b;
}

pressure_axis pressure_ripple_axis(const chart_controls& c, const perf_results_record& r)
{
    pressure_axis a;
    // Cut in this order: Int(max x 100 / 101300) / 100.
    a.top = std::floor(checked(r.pressure_trace_max * 100 / pa_per_bar)) / 100;
    // Example: a maximum of 202600 Pa gives top 2.00, and a minimum of 101300 Pa gives bottom
    // 0.50.
    a.bottom = std::floor(checked(r.pressure_trace_min * 0.5 * 100 / pa_per_bar)) / 100;
    // A trace with nothing between top and bottom lies on the x axis.
    const double span = a.top - a.bottom;
    a.scale = span > 0 ? checked((c.y_axis.y2 - c.y_axis.y1) / span) : 0;
    return a;
}

std::array<double, 5> pressure_ripple_marker_values(const perf_results_record& r, chart_pass pass)
{
    const double pmax = r.pressure_trace_max / pa_per_bar, pmin = r.pressure_trace_min / pa_per_bar;
    std::array<double, 5> v{};
    for (int k = 0; k <= 4; ++k) {
        if (pass == chart_pass::load)
            v[k] = cut(pmax - k * (pmax - 0.75 * pmin) / 5, 1000);
        else
            v[k] = cut(pmax - k * (pmax - 0.5 * pmin) / 5, 100);
    }
    return v;
}

std::string pressure_ripple_marker_text(double bar, int length_units, char separator)
{
    return joined_number_text(length_units == 2 ? cut(psi_per_bar * bar, 100) : bar, separator);
}

void pressure_ripple_chart::y_labels(chart_controls& c, const chart_inputs& in, const pressure_axis& axis,
                                     chart_pass pass)
{
    const std::array<double, 5> values = pressure_ripple_marker_values(in.perf_results, pass);
    for (int k = 0; k <= 4; ++k) {
        // Labels are placed from axis.bottom, the same zero the curve uses.
        const double y = c.y_axis.y2 - axis.scale * (values[k] - axis.bottom);
        place_y_marker(c, k, y,
                       pressure_ripple_marker_text(values[k], in.app_state.length_units,
                                                   in.app_state.decimal_separator),
                       pass);
    }
}

void pressure_ripple_chart::curve(chart_controls& c, const pressure_axis& axis, chart_pass pass)
{
    const double y2 = c.y_axis.y2;
    draw_ripple_curve(
        c, plot_, [&](double p) { return y2 - axis.scale * (p / pa_per_bar - axis.bottom); }, pass);
}

void pressure_ripple_chart::draw(chart_controls& c, const chart_inputs& in)
{
    // The buffer is kept in plot_ for later redraws, which do not resample.
    plot_ = resample_pressure_trace(in.perf_results.pressure_trace, in.num_lobes);
    const pressure_axis axis = pressure_ripple_axis(c, in.perf_results);
    curve(c, axis, chart_pass::load);
    const int lang = in.app_state.ui_language;
    const bool inch = in.app_state.length_units == 2;
    // The title carries the first grid speed, speeds[0], and ripple_text's percentage.
    c.graph_title.text = ripple_title(inch ? chart_texts::pressure_ripple_title_psi
                                           : chart_texts::pressure_ripple_title_bar,
                                      in.number(in.perf_inputs.speeds[0]), ripple_text(in), lang);
    c.xaxis_title.text = pick(chart_texts::rotation_angle_axis, lang);
    place_x_labels(c, in, ripple_x_labels, chart_pass::load);
    y_labels(c, in, axis, chart_pass::load);
}

void pressure_ripple_chart::redraw(chart_controls& c, const chart_inputs& in)
{
    place_x_labels(c, in, ripple_x_labels, chart_pass::resize);
    const pressure_axis axis = pressure_ripple_axis(c, in.perf_results);
    y_labels(c, in, axis, chart_pass::resize);
    curve(c, axis, chart_pass::resize);
}

std::string pressure_ripple_chart::ripple_text(const chart_inputs& in) const
{
    return in.number(in.perf_results.ripple_percent);
}

// The flow ripple chart.

ripple_plot_buffer sample_flow_trace(const std::vector<double>& flow_trace, double ripple_window_start, int num_lobes)
{
    ripple_plot_buffer b;
    int c = 0;
    for (int rep = 1; rep <= num_lobes - 1; ++rep) {
        // Example with window start 0 and num_lobes 5: first is 1 and last is 900. k = 1, 11, ...,
        // 891 gives 90 samples per pitch, so four pitches fill positions 1..360 exactly. Every
        // pitch reads the same window.
        const double first = std::floor(checked(10 * ripple_window_start)) + 1;
        const double last = std::floor(checked(10 * (360.0 / (num_lobes - 1) + ripple_window_start)));
        for (double k = first; k <= last; k += 10) {
            // c is increased before each write, so position 0 stays 0. That fits
            // draw_ripple_curve, which starts at sample 1.
            ++c;
            if (c > ripple_plot_last) {
                b.ripple_plot_count = ripple_plot_last;
                return b;
            }
            b.ripple_plot[static_cast<std::size_t>(c)] = trace_at(flow_trace, static_cast<long long>(k));
        }
    }
    b.ripple_plot_count = c;
    return b;
}

flow_ripple_axis_values flow_ripple_axis(const chart_controls& c, const flow_trace_values& f)
{
    flow_ripple_axis_values a;
    // Example: a maximum of 1.23456 becomes 1.2345, and a minimum of 1 gives bottom 0.9. With
    // every trace value 0, top equals bottom, so drawable is false and scale stays 0.
    a.top = cut(f.flow_trace_max, 10000);
    a.bottom = cut(f.flow_trace_min * 0.9, 100);
    // A trace with nothing between top and bottom is not drawn at all.
    a.drawable = a.top - a.bottom > 0;
    if (a.drawable)
        a.scale = checked((c.y_axis.y2 - c.y_axis.y1) / (a.top - a.bottom));
    return a;
}

std::array<double, 5> flow_ripple_marker_values(const flow_trace_values& f)
{
    const double span = f.flow_trace_max - 0.9 * f.flow_trace_min;
    std::array<double, 5> v{};
    for (int k = 0; k <= 4; ++k)
        v[k] = cut(f.flow_trace_max - k * span / 5, 1000);
    return v;
}

std::string flow_ripple_marker_text(double litres, int length_units, char separator)
{
    // Gallons are floored to three decimals; litres are shown as given.
    return joined_number_text(length_units == 2 ? std::floor(checked(1000 * litres * us_gallons_per_litre)) / 1000
                                                : litres,
                              separator);
}

void flow_ripple_chart::y_labels(chart_controls& c, const chart_inputs& in, const flow_ripple_axis_values& axis,
                                 chart_pass pass)
{
    const std::array<double, 5> values = flow_ripple_marker_values(values_);
    for (int k = 0; k <= 4; ++k) {
        const double y = c.y_axis.y2 - axis.scale * (values[k] - axis.bottom);
        place_y_marker(c, k, y,
                       flow_ripple_marker_text(values[k], in.app_state.length_units, in.app_state.decimal_separator),
                       pass);
    }
}

void flow_ripple_chart::curve(chart_controls& c, const flow_ripple_axis_values& axis, chart_pass pass)
{
    const double y2 = c.y_axis.y2;
    draw_ripple_curve(c, plot_, [&](double v) { return y2 - axis.scale * (v - axis.bottom); }, pass);
}

void flow_ripple_chart::draw(chart_controls& c, const chart_inputs& in)
{
    plot_ = sample_flow_trace(values_.flow_trace, in.perf_results.ripple_window_start, in.num_lobes);
    const flow_ripple_axis_values axis = flow_ripple_axis(c, values_);
    if (axis.drawable)
        curve(c, axis, chart_pass::load);
    else
        c.graph_line.front().visible = false;
    const int lang = in.app_state.ui_language;
    const bool inch = in.app_state.length_units == 2;
    // Only languages 1 and 2 get the translated title and axis text. Any other value puts the
    // design title in both.
    if (lang == 2 || lang == 1) {
        c.graph_title.text = ripple_title(inch ? chart_texts::flow_ripple_title_usgall
                                               : chart_texts::flow_ripple_title_lit,
                                          in.number(in.perf_inputs.speeds[0]), values_.flow_ripple_percent, lang);
        c.xaxis_title.text = pick(chart_texts::rotation_angle_axis, lang);
    } else {
        c.graph_title.text = chart_texts::flow_ripple_design_title.en;
        c.xaxis_title.text = chart_texts::flow_ripple_design_title.en;
    }
    place_x_labels(c, in, ripple_x_labels, chart_pass::load);
    if (axis.drawable)
        y_labels(c, in, axis, chart_pass::load);
}

void flow_ripple_chart::redraw(chart_controls& c, const chart_inputs& in)
{
    place_x_labels(c, in, ripple_x_labels, chart_pass::resize);
    const flow_ripple_axis_values axis = flow_ripple_axis(c, values_);
    // x labels still move on resize, but with no height the curve and y labels are left as draw
    // left them.
    if (!axis.drawable)
        return;
    y_labels(c, in, axis, chart_pass::resize);
    curve(c, axis, chart_pass::resize);
}

std::string flow_ripple_chart::ripple_text(const chart_inputs&) const { return values_.flow_ripple_percent; }

} // namespace pellucor
