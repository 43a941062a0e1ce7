#pragma once
// The two ripple charts, one series over one revolution each:
// PRESS_RIP_graphview2, the outlet pressure ripple in bar (psi labels in
// inches), and RIPPLE_graphview2, the flow ripple in litres per second,
// which nothing opens and nothing fills. No Qt.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_drawer.h"

namespace pellucor {

// The samples a ripple chart draws, one per degree: positions 0..360, of
// which `ripple_plot_count` is the last drawn.
inline constexpr int ripple_plot_last = 360;
struct ripple_plot_buffer {
    std::array<double, ripple_plot_last + 1> ripple_plot{};
    int ripple_plot_count = 0;
};

// The ripple chart's chain of graph_line elements over samples 1..count,
// evenly spread along the x axis: element 0 starts at the y axis at the
// height of sample 1, element i - 1 ends at sample i, and element count
// ends where it starts; no colours set. height gives a sample's canvas
// height. In the Load elements are created as needed; a count below 1
// raises calc_error.
void draw_ripple_curve(chart_controls& c, const ripple_plot_buffer& plot, const std::function<double(double)>& height,
                       chart_pass pass);

// The pressure ripple chart's resampling: every tenth step of each lobe
// pitch of the trace, pitch after pitch, until the buffer holds 361 samples.
ripple_plot_buffer resample_pressure_trace(const std::vector<double>& pressure_trace, int num_lobes);

// Twips per bar of the pressure axis from top = the largest pressure and
// bottom = half the smallest, both in bar cut to two decimals; 0 when top
// is not above bottom.
struct pressure_axis {
    double top = 0, bottom = 0, scale = 0;
};
pressure_axis pressure_ripple_axis(const chart_controls& c, const perf_results_record& r);

// The five y-label values of the pressure ripple chart in bar, from the top
// of the trace down in fifths: of max - 0.75 x min cut to three decimals
// after the Load, of max - 0.5 x min cut to two after a resize.
std::array<double, 5> pressure_ripple_marker_values(const perf_results_record& r, chart_pass pass);

// A y label's text: the bar value, or in inches its psi (x 14.503) cut to
// two decimals.
std::string pressure_ripple_marker_text(double bar, int length_units, char separator);

class pressure_ripple_chart : public chart_drawer {
public:
    void draw(chart_controls& c, const chart_inputs& in) override;
    void redraw(chart_controls& c, const chart_inputs& in) override;
    std::string ripple_text(const chart_inputs& in) const override;

    const ripple_plot_buffer& plot() const { return plot_; }

private:
    void y_labels(chart_controls& c, const chart_inputs& in, const pressure_axis& axis, chart_pass pass);
    void curve(chart_controls& c, const pressure_axis& axis, chart_pass pass);

    ripple_plot_buffer plot_;
};

// The flow trace of RIPPLE_graphview2 (case 0 of it): litres per second by
// 0.1-degree step, its extremes and the flow ripple text. Nothing computes
// them, so they stay 0 and empty.
inline constexpr int flow_trace_last = 72000;
struct flow_trace_values {
    std::vector<double> flow_trace = std::vector<double>(flow_trace_last + 1, 0.0);
    double flow_trace_max = 0, flow_trace_min = 0;
    std::string flow_ripple_percent;
};

// One lobe pitch of the trace, one sample per degree from just after the
// window start ws, laid num_lobes - 1 times side by side (at most 360).
ripple_plot_buffer sample_flow_trace(const std::vector<double>& flow_trace, double ripple_window_start,
                                     int num_lobes);

// The flow axis: top = the maximum cut to four decimals, bottom = nine
// tenths of the minimum cut to two; the scale in twips per litre per second
// exists only when top is above bottom.
struct flow_ripple_axis_values {
    double top = 0, bottom = 0, scale = 0;
    bool drawable = false;
};
flow_ripple_axis_values flow_ripple_axis(const chart_controls& c, const flow_trace_values& f);

// The five y-label values in litres per second, from the maximum down in
// fifths of max - 0.9 x min, cut to three decimals.
std::array<double, 5> flow_ripple_marker_values(const flow_trace_values& f);

// A y label's text: litres per second, or in inches US gallons per second
// (x 0.26417) cut to three decimals.
std::string flow_ripple_marker_text(double litres, int length_units, char separator);

// The flow ripple chart. With top equal to bottom (as with the trace
// nothing fills) it draws no curve and no y labels: only titles and x labels.
class flow_ripple_chart : public chart_drawer {
public:
    flow_ripple_chart() = default;
    explicit flow_ripple_chart(flow_trace_values values) : values_(std::move(values)) {}

    void draw(chart_controls& c, const chart_inputs& in) override;
    void redraw(chart_controls& c, const chart_inputs& in) override;
    std::string ripple_text(const chart_inputs& in) const override;

    const ripple_plot_buffer& plot() const { return plot_; }

private:
    void y_labels(chart_controls& c, const chart_inputs& in, const flow_ripple_axis_values& axis, chart_pass pass);
    void curve(chart_controls& c, const flow_ripple_axis_values& axis, chart_pass pass);

    flow_trace_values values_;
    ripple_plot_buffer plot_;
};

} // namespace pellucor
