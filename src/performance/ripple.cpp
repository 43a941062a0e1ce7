#include "performance/ripple.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/constants.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/sin_cos.h"
#include "performance/perf_routines.h"
#include "performance/perf_texts.h"

namespace pellucor {

namespace {

constexpr double step_angle = pi / 1800; // one step of 0.1 degree, radians
constexpr int turn_steps = 3600;         // volume_change 0..3599 holds one turn
constexpr int arrival_position = 1400;   // the chamber arrives at 140.0 degrees
constexpr double pa_per_gpa = 1000000000;
constexpr double pa_per_ksi = 6894750;

// One pass of the volume change over a turn, the rotation step delta taken
// from each position of the 0.1-degree grid; returns the sum of its positive
// values.
double volume_change_pass(perf_model& m, double delta)
{
    const double e = m.design.eccentricity;
    const double t = m.design.rotor_thickness;
    const double ro = m.design.outer_lobe_radius;
    const double n = m.design.num_lobes;
    const double r = m.profiles.generating_radius;
    const sine_cosine d = sin_cos(delta);
    double positive = 0;
    for (int i = 0; i < turn_steps; ++i) {
        const double vc = m.cell([&] {
            const double lambda = checked_div(ro, r);
            const double a = checked_div((e / 1000) * (t / 1000), lambda);
            const double b = (e / 1000) * n;
            const double x = i * step_angle;
            const sine_cosine at = sin_cos(x);
            const double cos_diff = (d.cos - 1) * at.cos - d.sin * at.sin;
            const double root_after = checked_sqrt(1 + lambda * lambda - 2 * lambda * std::cos(x + delta));
            const double root_here = checked_sqrt(1 + lambda * lambda - 2 * lambda * at.cos);
            return checked(a * (b * cos_diff + (ro / 1000) * root_after - (ro / 1000) * root_here));
        });
        m.out.volume_change[static_cast<std::size_t>(i)] = vc;
        if (vc > 0)
            positive += vc;
    }
    return positive;
}

// Where a chamber opens to the outlet: angles on the position scale of the
// pressure drop (upper-half-plane angles mirrored), the radius in mm.
struct opening_geometry {
    double outlet_angle = 0; // theta_o, the outlet's end edge
    double groove_angle = 0; // theta_g, the groove's far end
    double radius = 0;       // rm, of the outlet's end edge
};

double mirrored_angle(perf_model& m, double x, double y)
{
    return m.cell([&] { return std::fabs(checked_atan(checked_div(y, x))) + pi; });
}

opening_geometry opening_of(perf_model& m, bool groove)
{
    const port_design_record& pd = m.ports;
    opening_geometry g;
    const double xm = (pd.outlet_corner_eo_x + pd.outlet_corner_ei_x) / 2;
    const double ym = (pd.outlet_corner_eo_y + pd.outlet_corner_ei_y) / 2;
    g.outlet_angle = mirrored_angle(m, xm, ym);
    g.radius = m.cell([&] { return checked_sqrt(xm * xm + ym * ym); });
    if (groove) {
        const double xg = (pd.groove_corner_fo_x + pd.groove_corner_fi_x) / 2;
        const double yg = (pd.groove_corner_fo_y + pd.groove_corner_fi_y) / 2;
        g.groove_angle = mirrored_angle(m, xg, yg);
    }
    return g;
}

} // namespace

std::optional<double> opening_width(double phi, double outlet_angle, double groove_angle, double radius, bool groove)
{
    if (groove) {
        if (!(phi - groove_angle > 0))
            return std::nullopt;
        // Past the outlet's end edge the chamber opens from the port itself.
        if (phi - outlet_angle > 0)
            return (radius / 1000) * std::sin(phi - outlet_angle);
        return (radius / 1000) * std::sin(phi - groove_angle);
    }
    const double w = (radius / 1000) * std::sin(phi - outlet_angle);
    if (w < 0)
        return std::nullopt;
    return w;
}

double ripple_percent_of(double trace_max, double trace_min)
{
    return truncate2(checked_div((trace_max - trace_min) * 100, trace_max));
}

std::string ripple_caption(double ripple_percent, int ui_language, char decimal_separator)
{
    return pick(perf_texts::ripple_prefix, ui_language) + joined_number_text(ripple_percent, decimal_separator) +
           perf_texts::percent_suffix;
}

ripple_drop calc_ripple_run(perf_model& m)
{
    perf_results_record& out = m.out;
    const port_design_record& pd = m.ports;

    // Thickness and bulk modulus.
    const double t = read_rotor_thickness(m);
    const double k_bulk =
        text_to_number(m.controls.boxes.bulk_mod_text) * (m.inch_mode() ? pa_per_ksi : pa_per_gpa);

    const int n = m.design.num_lobes;
    const double d_lobe = m.cell([&] { return checked_div(m.results.capacity_cc / 1000000, n - 1); });
    const double pitch = 3600.0 / (n - 1); // in 0.1-degree steps, not rounded

    // Volume change: a first pass on the 0.1-degree step, then again with the
    // step scaled so that one turn's positive values add up to the lobe's
    // displacement.
    const double first_sum = volume_change_pass(m, step_angle);
    const double delta = m.cell([&] { return checked_div(step_angle * d_lobe, first_sum); });
    volume_change_pass(m, delta);
    const std::vector<double>& vc = out.volume_change;

    // Ripple window and outlet port volume.
    const double outlet_end = port_end_angle(pd.outlet_eo_angle);
    out.ripple_window_start = m.cell([&] { return (360 - outlet_end) - checked_div(360.0, 2.0 * (n - 1)); });
    const double outer = pd.outlet_outer_r / 1000;
    const double inner = pd.outlet_inner_r / 1000;
    const double v_port = (outer * outer - inner * inner) * pi * (outlet_end - pd.outlet_si_angle) * (t / 1000) / 360;

    const bool groove = m.controls.options.metering_groove;
    const opening_geometry g = opening_of(m, groove);
    const double passage_depth = groove ? pd.metering_groove_depth : t;

    // Pressure drop as the chamber opens.
    std::fill(out.pressure_trace.begin(), out.pressure_trace.end(), 0.0);
    const double p0 = m.inputs.pressures[0];
    const double mu = m.inputs.dyn_viscosity;
    const double speed = m.inputs.speeds[0];
    const double tau = m.cell([&] { return checked_div(1, speed * 3600 / 60); });
    const double half_pitch_degrees = 180.0 / (n - 1);
    const double half_pitch_steps = 1800.0 / (n - 1);
    const double outlet_start_steps = 3600 - 10 * pd.outlet_si_angle;

    // Running sums of the positive volume changes from the arrival position
    // on, added in the same order as a sum from 1400 to each position.
    std::vector<double> swept(static_cast<std::size_t>(volume_change_last) + 1, 0.0);
    double running = 0;
    for (int x = arrival_position; x <= volume_change_last; ++x) {
        const double v = vc[static_cast<std::size_t>(x)];
        if (v > 0)
            running += v;
        swept[static_cast<std::size_t>(x)] = running;
    }

    const int lobes = n - 2;
    std::vector<int> lobe_position(static_cast<std::size_t>(std::max(lobes, 0)));
    std::vector<double> lobe_volume(lobe_position.size());

    ripple_drop drop;
    double p = p0;
    double pc = 0;
    double v_chamber = d_lobe;
    int s = 0;
    bool opened = false;
    for (int j = arrival_position;; ++j) {
        if (opened && pc >= p) {
            drop.reached_outlet_pressure = true;
            break;
        }
        if (j > volume_change_last)
            break;
        const double phi = (j / 10.0 + half_pitch_degrees) * pi / 180;
        const std::optional<double> opening = opening_width(phi, g.outlet_angle, g.groove_angle, g.radius, groove);
        if (!opening)
            continue;
        const double w = *opening;
        // The last lobe lies furthest on; past the tables the drop cannot go.
        if (s > pressure_trace_last || (lobes > 0 && j + lobes * pitch > volume_change_last))
            break;

        const double v = w * std::sqrt(w * w / 3) * (passage_depth / 1000);
        const double re = m.cell([&] { return checked_sqrt(checked_div(std::fabs(v), t * pi / 1000)); });
        const double q = m.cell(
            [&] { return checked_div(checked_div(pi / 8 * std::pow(re, 4), mu) * (p - pc), t / 1000); });
        const double dv = m.cell([&] { return checked(q * tau); });

        for (int k = 1; k <= lobes; ++k) {
            const int pk = round_half_even32(j + k * pitch);
            lobe_position[static_cast<std::size_t>(k - 1)] = pk;
            lobe_volume[static_cast<std::size_t>(k - 1)] = v_chamber - swept[static_cast<std::size_t>(pk)];
        }
        pc = m.cell([&] { return checked(pc + checked_div(k_bulk * dv, v_chamber)); });

        double v_out = v_port;
        double dv_out = 0;
        for (int k = 1; k <= lobes; ++k) {
            if (j + k * pitch - half_pitch_steps < outlet_start_steps) {
                v_out += lobe_volume[static_cast<std::size_t>(k - 1)];
                dv_out += vc[static_cast<std::size_t>(lobe_position[static_cast<std::size_t>(k - 1)])];
            }
        }
        p = m.cell([&] { return checked(p - checked_div(k_bulk * dv, v_out + v_chamber - dv_out)); });

        out.pressure_trace[static_cast<std::size_t>(s)] = p;
        v_chamber = v_chamber - vc[static_cast<std::size_t>(j)];
        opened = true;
        ++s;
        if (drop.first_position < 0)
            drop.first_position = j;
        drop.last_position = j;
    }
    if (!drop.reached_outlet_pressure)
        m.invalid_points = true;
    drop.entries = s;
    drop.end_pressure = p;

    // Recovery: the drop until it meets a straight rise to p0 at the end of
    // the pitch, then the rise.
    const double p_end = p;
    const double rate = (p0 - p_end) / pitch;
    out.pressure_trace_max = 0;
    out.pressure_trace_min = 100000000;
    // The pitch ends within the trace, whatever the lobe count makes of it.
    for (int i = 0; i <= pitch && i <= pressure_trace_last; ++i) {
        double& cell = out.pressure_trace[static_cast<std::size_t>(i)];
        const double line = p_end + rate * i;
        if (!(cell > line))
            cell = line;
        if (cell > out.pressure_trace_max)
            out.pressure_trace_max = cell;
        if (cell < out.pressure_trace_min)
            out.pressure_trace_min = cell;
    }

    // The pitch repeated over a revolution; where two pitches share an index
    // the later one stays. Indices past the revolution's table are not
    // written.
    for (int pp = 0; pp <= n - 2 && pp * pitch <= pressure_trace_rev_last; ++pp)
        for (int i = 0; i <= pitch && i <= pressure_trace_last; ++i) {
            const double at = i + pp * pitch;
            if (!(at < pressure_trace_rev_last + 0.5))
                break;
            out.pressure_trace_rev[static_cast<std::size_t>(round_half_even32(at))] =
                out.pressure_trace[static_cast<std::size_t>(i)];
        }

    out.ripple_percent = m.cell([&] { return ripple_percent_of(out.pressure_trace_max, out.pressure_trace_min); });
    m.texts.ripple_label = ripple_caption(out.ripple_percent, m.app.ui_language, m.app.decimal_separator);
    return drop;
}

void calc_ripple(perf_model& m) { calc_ripple_run(m); }

} // namespace pellucor
