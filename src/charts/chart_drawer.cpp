/*
 * Supplies the x-axis labels that every chart shares and picks the drawer for each chart kind.
 * place_x_labels walks a label plan and builds each label's text, either from the grid's pressure
 * k or from the default number text of its axis position, then hands placement to place_x_marker
 * with the current pass. make_chart_drawer gives the three efficiency kinds one efficiency_chart
 * told its kind, and any other kind a drawer that changes nothing.
 */
#include "charts/chart_drawer.h"

#include "charts/efficiency_chart.h"
#include "charts/flow_chart.h"
#include "charts/ripple_chart.h"
#include "charts/power_chart.h"
#include "charts/stress_chart.h"
#include "core/number_text.h"

#include <cmath>

namespace pellucor {

std::string chart_inputs::number(double x) const { return joined_number_text(x, app_state.decimal_separator); }

std::string pressure_label_text(double pressure_pa, int length_units, char separator)
{
    // Pascals divided by 101300 give bar; with length_units 2 the label is 14.5 times that,
    // floored, e.g. 202600 Pa shows 2, or 29 in psi.
    const double bar = pressure_pa / 101300;
    return joined_number_text(length_units == 2 ? std::floor(checked(14.5 * bar)) : bar, separator);
}

void place_x_labels(chart_controls& c, const chart_inputs& in, const x_label_plan& plan, chart_pass pass)
{
    // Labels run from 0 to last inclusive. For the stress plan, k = 3 gives at = 90 on a span of
    // 180, halfway along the axis.
    for (int k = 0; k <= plan.last; ++k) {
        const double at = k * plan.step;
        const std::string text =
            plan.text == x_label_text::pressure
                ? pressure_label_text(in.perf_inputs.pressures[k], in.app_state.length_units,
                                      in.app_state.decimal_separator)
                : in.number(at);
        place_x_marker(c, k, at, plan.span, text, pass);
    }
}

namespace {
// A frame with nothing drawn in it.
class empty_chart : public chart_drawer {
public:
    void draw(chart_controls&, const chart_inputs&) override {}
    void redraw(chart_controls&, const chart_inputs&) override {}
};
} // namespace

std::unique_ptr<chart_drawer> make_chart_drawer(chart_kind kind)
{
    switch (kind) {
    case chart_kind::flow: return std::make_unique<flow_chart>();
    case chart_kind::ripple: return std::make_unique<pressure_ripple_chart>();
    case chart_kind::power: return std::make_unique<power_chart>();
    case chart_kind::stress: return std::make_unique<stress_chart>();
    case chart_kind::ve:
    case chart_kind::mech_effic:
    case chart_kind::overall_effic: return std::make_unique<efficiency_chart>(kind);
    default: return std::make_unique<empty_chart>();
    }
}

} // namespace pellucor
