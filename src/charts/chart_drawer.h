#pragma once
// What a chart puts into the chart window frame (chart_frame.h): its share
// of the Load and of each Resize, on the window's controls. No Qt.
#include <cstdint>
#include <memory>
#include <string>

#include "charts/chart_frame.h"
#include "core/app_records.h"
#include "core/perf_records.h"

namespace pellucor {

// What the charts read, at the moment they draw.
struct chart_inputs {
    const perf_inputs_record& perf_inputs;
    const perf_results_record& perf_results;
    const app_state_record& app_state;
    // Of the calculated design the grid came from.
    std::int32_t num_lobes;

    // A number's default text: shortest form, at most 15 significant
    // digits, no leading blank, the regional separator.
    std::string number(double x) const;
};

class chart_drawer {
public:
    virtual ~chart_drawer() = default;
    // The Load's drawing, after the window is placed: creates the elements it
    // needs and sets titles and legend labels.
    virtual void draw(chart_controls& c, const chart_inputs& in) = 0;
    // A Resize's drawing, after the fit and the axis layout: moves what the
    // Load created, creates nothing.
    virtual void redraw(chart_controls& c, const chart_inputs& in) = 0;
    // The value joined into the saved image's name by the ripple charts.
    virtual std::string ripple_text(const chart_inputs&) const { return {}; }
};

// The x-axis value labels of a chart, as data: the charts differ only in
// these. Label k (0..last) stands at k x step on an axis of `span` and shows
// the pressure k of the grid or the default text of k x step.
enum class x_label_text { pressure, angle };
struct x_label_plan {
    int last;
    double step, span;
    x_label_text text;
};
// The pressure charts (flow, drive power, the three efficiencies): the six
// delivery pressures, evenly.
inline constexpr x_label_plan pressure_x_labels{perf_points_last, 1, perf_points_last, x_label_text::pressure};
// The contact stress chart: half a turn of the outer rotor every 30 degrees.
inline constexpr x_label_plan stress_x_labels{6, 30, 180, x_label_text::angle};
// Both ripple charts: a whole turn every 60 degrees.
inline constexpr x_label_plan ripple_x_labels{6, 60, 360, x_label_text::angle};

// The text of a pressure label: the pressure in bar, or in whole psi (cut)
// when length_units is 2.
std::string pressure_label_text(double pressure_pa, int length_units, char separator);

// The x labels of a plan, placed by place_x_marker.
void place_x_labels(chart_controls& c, const chart_inputs& in, const x_label_plan& plan, chart_pass pass);

// The drawer of a chart window; a chart that is not drawn yet leaves its
// frame empty.
std::unique_ptr<chart_drawer> make_chart_drawer(chart_kind kind);

} // namespace pellucor
