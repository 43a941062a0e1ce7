#pragma once
// VE_graphview2, EFFIC_graphview2 and OVREFF_graphview2: the volumetric,
// mechanical and overall efficiency, one curve per pump speed across the
// delivery pressures, on a fixed axis from 0 to 1 labelled in percent. The
// three differ only in the array drawn and the title, so one chart serves
// them. No Qt.
#include <string>

#include "charts/chart_drawer.h"

namespace pellucor {

// Canvas twips per unit of efficiency: the y axis's length, since the axis
// runs from 0 to 1. Values are not clamped: above 1 lies above the axis.
double efficiency_scale(const chart_controls& c);

// The percent text of y label j (0..4, from the top down): the default text
// of 100 x (1 - 0.2 j), so "100", "80", "60", "40", "20".
std::string efficiency_level_text(int j, char separator);

class efficiency_chart : public chart_drawer {
public:
    // kind is ve, mech_effic or overall_effic.
    explicit efficiency_chart(chart_kind kind);
    void draw(chart_controls& c, const chart_inputs& in) override;
    void redraw(chart_controls& c, const chart_inputs& in) override;

private:
    void y_labels(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass) const;
    void curves(chart_controls& c, const chart_inputs& in, double scale, chart_pass pass) const;

    perf_grid perf_results_record::*array_;
    text_pair title_;
};

} // namespace pellucor
