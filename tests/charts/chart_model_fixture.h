#pragma once
// A chart's model on the design controls of its window, over a fresh
// context, loaded and resized as the window does it. No Qt.
#include "charts/chart_drawer.h"
#include "core/context.h"

#include <string>
#include <vector>

namespace pellucor::test {

template <typename Chart>
struct loaded_chart {
    context ctx;
    chart_controls c;
    Chart chart;

    loaded_chart(chart_kind kind, int language, int units) : c(design_controls(chart_plan(kind)))
    {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        ctx.app_state.length_units = static_cast<std::int16_t>(units);
    }
    chart_inputs inputs() const
    {
        return {ctx.perf_inputs, ctx.perf_results, ctx.app_state, ctx.rotor_design.num_lobes};
    }
    void load() { chart.draw(c, inputs()); }
    // A Resize to an outer size.
    void resize(double h, double w)
    {
        fit_chart_window(c, h, w);
        layout_chart_axes(c);
        chart.redraw(c, inputs());
    }
};

template <typename Labels>
std::vector<std::string> label_texts(const Labels& labels)
{
    std::vector<std::string> out;
    for (const chart_label& l : labels)
        out.push_back(l.text);
    return out;
}

} // namespace pellucor::test
