#pragma once
// LOAD_graphview2: the shaft power that drives the pump against delivery
// pressure, one curve per pump speed, in kilowatts or horsepower. No Qt.
#include <string>

#include "charts/chart_drawer.h"

namespace pellucor {

// Canvas twips per watt: the y axis's length over the power span; 0 when
// the span is not above 0 (all powers equal, or records never filled).
double power_scale(const chart_controls& c, const perf_results_record& r);

// The power drawn on the x axis: the smallest power cut to 0.0001 W.
double power_base(const perf_results_record& r);

// The value of y label k (0 at the top, 4 lowest) in watts, cut to 0.001 W.
double power_marker_value(const perf_results_record& r, int k);

// The text of a y label of `watts` in kilowatts, or horsepower when
// length_units is 2. The Load cuts to two decimals below 100 W, a Resize to
// three below 1000 W; above that both cut to one decimal.
std::string power_marker_text(double watts, int length_units, chart_pass pass, char separator);

class power_chart : public chart_drawer {
public:
    void draw(chart_controls& c, const chart_inputs& in) override;
    void redraw(chart_controls& c, const chart_inputs& in) override;

private:
    void y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass);
    void curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass);
};

} // namespace pellucor
