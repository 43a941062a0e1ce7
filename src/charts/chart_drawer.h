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

// The drawer of a chart window; a chart that is not drawn yet leaves its
// frame empty.
std::unique_ptr<chart_drawer> make_chart_drawer(chart_kind kind);

} // namespace pellucor
