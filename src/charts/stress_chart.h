#pragma once
// HERTZ_graphview2: the Hertzian contact stress over half a turn of the
// outer rotor at the lowest speed, one curve per delivery pressure, in MPa
// or Ksi. No Qt.
#include <string>

#include "charts/chart_drawer.h"

namespace pellucor {

// Canvas twips per MPa: the y axis's length over the largest stress, from
// stress 0 on the x axis; 0 when no stress above 0 was computed.
double stress_scale(const chart_controls& c, const perf_results_record& r);

// The stress of tick k (0 on the x axis, 5 at the top) in whole MPa.
double stress_tick_value(const perf_results_record& r, int k);

// The text of a tick of `mpa`: the MPa, or whole Ksi (cut) when length_units
// is 2.
std::string stress_marker_text(double mpa, int length_units, char separator);

// The legend text of a pressure: bar, or psi when length_units is 2, cut to
// one decimal.
std::string stress_legend_text(double pressure_pa, int length_units, char separator);

class stress_chart : public chart_drawer {
public:
    void draw(chart_controls& c, const chart_inputs& in) override;
    void redraw(chart_controls& c, const chart_inputs& in) override;

private:
    void y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass);
    void curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass);
};

} // namespace pellucor
