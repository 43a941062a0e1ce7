#pragma once
// FLOW_graphview2: delivered flow against delivery pressure, one curve per
// pump speed, in litres or US gallons per minute. No Qt.
#include <string>

#include "charts/chart_drawer.h"

namespace pellucor {

// Canvas twips per m^3/s: the y axis's length over the flow span; 0 when
// the span is not above 0.
double flow_scale(const chart_controls& c, const perf_results_record& r);

// The text of a y label from its value t in litres (or US gallons) per
// minute: whole numbers above 100, else at most two decimals, both cut
// toward the lower value.
std::string flow_value_text(double t, char separator);

class flow_chart : public chart_drawer {
public:
    void draw(chart_controls& c, const chart_inputs& in) override;
    void redraw(chart_controls& c, const chart_inputs& in) override;

private:
    void y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass);
    void curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass);
};

} // namespace pellucor
