/*
 * For each whole degree of lobe 1's contact, works out the inner profile's curvature and the Hertz
 * contact stress at every speed and pressure grid point, then the shaft side load, then the
 * results-window captions. calc_contact_stress drives it all. contact_curvature must fill the
 * per-angle arrays before the stress loop reads them. side_load reuses the contact_line_angle
 * values that contact_curvature wrote. The lobe tables and contact forces come from the lobe-load
 * routine, and when lobe 1's row is absent every curvature input is 0.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "core/rounding.h"
#include "performance/lobe_contact.h"
#include "performance/perf_routines.h"
#include "performance/perf_texts.h"

namespace pellucor {

namespace {

// Rounded pi, used for the outlet area and for turning the side-load angle into degrees.
constexpr double pi = 3.1415927;

// The curvature of the inner profile where lobe 1 touches it at angle theta,
// by the Euler-Savary relation of the two pitch circles. A value without a
// real result leaves it and the values after it at 0.
void contact_curvature(perf_model& m, int theta)
{
    perf_results_record& out = m.out;
    const double s_pitch = out.inner_pitch_radius;
    const double so = out.outer_pitch_radius;
    const double ro = m.design.outer_lobe_radius;
    // Lobe 1's row is missing only when the lobe loads have not run.
    const auto lobe1 = [&](const perf_lobe_table& table) { return table.size() > 1 ? table[1][theta] : 0.0; };
    const double r1 = lobe1(out.lobe_centre_distance);
    const double r2 = lobe1(out.pitch_lobe_distance);
    const double a = lobe1(out.pitch_lobe_angle);
    double& line_angle = out.contact_line_angle[theta];
    double& centre = out.curvature_centre_distance[theta];
    double& curvature = out.inner_contact_curvature[theta];
    double& relative = out.relative_curvature_radius[theta];
    line_angle = centre = curvature = relative = 0;
    try {
        // Law of cosines on the triangle with sides r1, r2 and the inner pitch radius: chi is the
        // cosine of the angle between r1 and r2. A chi of magnitude 1 or more makes
        // lobe_arc_cosine raise before line_angle is set, so all four values stay 0.
        const double chi = checked_div(r2 * r2 + r1 * r1 - s_pitch * s_pitch, 2 * r1 * r2);
        // The constant is a quarter turn in radians.
        line_angle = 1.57079635 - a - lobe_arc_cosine(chi);
        // Euler-Savary in reciprocal form: 1/centre = 1/r2 - (1/inner pitch - 1/outer pitch) /
        // sin(line angle).
        centre = checked_div(1, checked_div(1, r2) - checked_div(checked_div(1, s_pitch) - checked_div(1, so),
                                                                  std::sin(line_angle)));
        // A negative result marks a concave stretch of the inner profile; calc_contact_stress
        // takes the cutter limit from these.
        curvature = r2 - centre - ro;
        // Combines the profile radius with the outer lobe radius. For example, curvature -20 and
        // ro 5 give 1/(-0.05+0.2) = 6.67, but curvature -4 and ro 5 give -20, and the stress loop
        // skips negative radii.
        relative = checked_div(1, checked_div(1, curvature) + checked_div(1, ro));
    } catch (const calc_error&) {
        // Values not yet reached keep the 0 set above; the model is flagged so the grid is known
        // to hold invalid points.
        m.invalid_points = true;
    }
}

// Sum of the lobe contact forces over the inner rotor's tooth pitch at one
// grid point: the largest magnitude, and the angle where it was found.
void side_load(perf_model& m, int s, int p, double last_theta)
{
    perf_results_record& out = m.out;
    const int n = m.design.num_lobes;
    double& largest = out.side_load_max[s][p];
    double& largest_angle = out.side_load_max_angle[s][p];
    largest = 0;
    largest_angle = 0;
    // last_theta is one tooth pitch less one degree: with 7 lobes, 360/6 - 1 = 59, so theta runs
    // 1..59.
    for (int theta = 1; theta <= last_theta; ++theta) {
        double& x = out.side_load_x[theta];
        double& y = out.side_load_y[theta];
        x = 0;
        y = 0;
        // Every tooth phase up to half a turn carries lobe 1's force at
        // that angle.
        try {
            for (int k = 1; k <= n; ++k) {
                // Phases step by the inner tooth pitch. With 7 lobes they are 0, 60, ..., 360, so
                // theta 30 picks indices 30, 90 and 150; all others pass 180 and are dropped.
                const double q = (k - 1) * 360 / static_cast<double>(n - 1);
                if (q + theta <= 180) {
                    // Phases that are not whole degrees are rounded to the nearest degree index,
                    // ties to even.
                    const int i = round_half_even32(q + theta);
                    // x collects the sine and y the cosine component of each contact force along
                    // its line of action.
                    x = checked(x + std::sin(out.contact_line_angle[i]) * out.contact_force(s, p, i));
                    y = checked(y + std::cos(out.contact_line_angle[i]) * out.contact_force(s, p, i));
                }
            }
        } catch (const calc_error&) {
            m.invalid_points = true;
            // A failing sum gives this angle a zero load rather than a partial one.
            x = 0;
            y = 0;
        }
        out.side_load_magnitude[theta] = m.cell([&] { return checked_sqrt(y * y + x * x); });
        out.side_load_angle[theta] = m.cell([&] { return checked_atan(checked_div(y, x)); });
        // Strict comparison keeps the first angle on ties; if every magnitude is 0, the maximum
        // and its angle stay 0.
        if (largest < out.side_load_magnitude[theta]) {
            largest = out.side_load_magnitude[theta];
            largest_angle = out.side_load_angle[theta];
        }
    }
}

std::string with_suffix(double x, const char* suffix, char separator)
{
    return joined_number_text(x, separator) + suffix;
}

} // namespace

contact_stress_captions contact_stress_labels(std::optional<double> cutter_radius, double side_load,
                                              double side_load_angle, bool inch_mode, int ui_language,
                                              char decimal_separator)
{
    contact_stress_captions c;
    // Newtons to pounds-force through 2.2 and 9.81, floored to one decimal: 100 N gives 224.26
    // tenths, floored to 22.4.
    if (inch_mode)
        c.max_shaft_side_load =
            with_suffix(std::floor(side_load * 2.2 * 10 / 9.81) / 10, perf_texts::lbsf_suffix, decimal_separator);
    else
        c.max_shaft_side_load =
            with_suffix(std::floor(side_load * 100) / 100, perf_texts::newton_suffix, decimal_separator);
    // Radians to degrees, floored to two decimals. Floor goes toward minus infinity, so 0.5 rad
    // shows 28.64 but -0.5 rad shows -28.65.
    c.side_load_direction = with_suffix(std::floor(side_load_angle * 180 * 100 / pi) / 100,
                                        perf_texts::degree_suffix, decimal_separator);
    if (!cutter_radius) {
        c.max_cutter_inner = pick(perf_texts::no_cutter_limit, ui_language);
    } else {
        // The diameter is twice the tightest concave radius.
        const double radius = std::floor(*cutter_radius * 100) / 100;
        // The radius is floored to 0.01 mm first (-3.141 becomes -3.15), and -2 times it gives a
        // positive diameter, 6.30 mm. In inches this is 0.24803, floored to 0.248.
        if (inch_mode)
            c.max_cutter_inner = with_suffix(std::floor(radius * (-2) * 1000 / 25.4) / 1000,
                                             perf_texts::inches_suffix, decimal_separator);
        else
            c.max_cutter_inner = with_suffix(radius * (-2), perf_texts::mm_suffix, decimal_separator);
    }
    return c;
}

void calc_contact_stress(perf_model& m)
{
    perf_results_record& out = m.out;
    const perf_boxes& boxes = m.controls.boxes;
    const int n = m.design.num_lobes;

    // Also writes the thickness into the design record.
    const double t = read_rotor_thickness(m);
    const double young_factor = m.inch_mode() ? 6.8947 : 1000; // Ksi or GPa to MPa
    out.inner_youngs_modulus = box_to_number(boxes.young_inner) * young_factor;
    out.outer_youngs_modulus = box_to_number(boxes.young_outer) * young_factor;
    out.inner_poisson_ratio = box_to_number(boxes.poissons_inner);
    out.outer_poisson_ratio = box_to_number(boxes.poissons_outer);
    const double ei = out.inner_youngs_modulus, eo = out.outer_youngs_modulus;
    const double vi = out.inner_poisson_ratio, vo = out.outer_poisson_ratio;
    // Combined modulus 1/((1-vi^2)/Ei + (1-vo^2)/Eo). For two steel rotors at 210000 MPa and 0.3,
    // each term is 4.333e-6, giving about 115385 MPa.
    out.combined_modulus =
        m.cell([&] { return checked_div(1, checked_div(1 - vi * vi, ei) + checked_div(1 - vo * vo, eo)); });
    const double e_star = out.combined_modulus;

    // A cell without a stress (a negative relative radius) holds 0, never a
    // stress of an earlier design.
    std::fill(out.hertz_stress.cells.begin(), out.hertz_stress.cells.end(), 0.0);
    out.hertz_stress_max = 0;

    // The cutter is limited only by the tightest concave radius: the
    // negative radius nearest to zero.
    std::optional<double> cutter;
    // This pass fills relative_curvature_radius for every angle; the stress loop below depends on
    // it.
    for (int theta = 1; theta <= contact_last_angle; ++theta) {
        contact_curvature(m, theta);
        const double radius = out.inner_contact_curvature[theta];
        // Angles that failed hold 0 and never count; if no angle is concave, cutter stays empty
        // and the caption reports no limit.
        if (radius < 0 && (!cutter || radius > *cutter))
            cutter = radius;
    }

    for (int p = 0; p <= perf_points_last; ++p) {
        for (int s = 0; s <= perf_points_last; ++s) {
            for (int theta = 1; theta <= contact_last_angle; ++theta) {
                const double relative = out.relative_curvature_radius[theta];
                // Line-contact Hertz stress sqrt(E* F / (2 pi t R)), where 6.2831854 is 2 pi; a
                // skipped cell keeps the 0 from the fill.
                if (relative >= 0) {
                    out.hertz_stress(s, p, theta) = m.cell([&] {
                        return checked_sqrt(
                            checked_div(e_star * out.contact_force(s, p, theta), t * 6.2831854 * relative));
                    });
                }
                if (out.hertz_stress(s, p, theta) > out.hertz_stress_max)
                    out.hertz_stress_max = out.hertz_stress(s, p, theta);
            }
        }
    }

    // The outlet pressure on the inner rotor's root cylinder adds to the
    // side load.
    const double start = box_to_number(m.controls.outlet_start_inner);
    const double end = box_to_number(m.controls.outlet_end_inner);
    // The share (end - start)/360 of the root cylinder's side area. Start 20, end 160, root radius
    // 10 and thickness 20 give 140/360 * 2 pi * 10 * 20 = 488.7.
    const double outlet_area = (end - start) * (m.design.inner_root_radius * 2 * pi * t) / 360; // mm^2
    // The inner rotor has n-1 teeth, so one tooth pitch is 360/(n-1) degrees.
    const double last_theta = m.cell([&] { return checked_div(360, static_cast<double>(n - 1)); }) - 1;
    for (int p = 0; p <= perf_points_last; ++p) {
        for (int s = 0; s <= perf_points_last; ++s) {
            side_load(m, s, p, last_theta);
            // The outlet term adds to the largest magnitude, not to the per-angle x and y
            // components.
            out.side_load_max[s][p] = m.cell(
                [&] { return checked(out.side_load_max[s][p] + m.inputs.pressures[p] * outlet_area / 1000000); });
        }
    }

    out.cutter_radius = cutter;
    // The captions show the last speed and pressure point of the grid.
    const contact_stress_captions captions =
        contact_stress_labels(out.cutter_radius, out.side_load_max[perf_points_last][perf_points_last],
                              out.side_load_max_angle[perf_points_last][perf_points_last], m.inch_mode(),
                              m.app.ui_language, m.app.decimal_separator);
    m.texts.max_cutter_inner = captions.max_cutter_inner;
    m.texts.max_shaft_side_load = captions.max_shaft_side_load;
    m.texts.side_load_direction = captions.side_load_direction;
}

} // namespace pellucor
