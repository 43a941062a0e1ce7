/*
 * Derives the rotor radii from the design record, builds the epitrochoid, offsets it into the
 * inner rotor profile and its drawing points, checks undercut and curvature against the outer lobe
 * radius, and computes and converts the capacity. derive_rotor_geometry writes base_circle_radius,
 * rolling_circle_radius, generating_radius and trochoid_ratio, which the trochoid and the checks
 * read. generate_trochoid fills trochoid_x/y; offset_trochoid reads them to write trochoid_slope,
 * inner_x/y and plot_points, and inner_curvature_radius reads those slopes. The capacity functions
 * share capacity_unit and capacity_display, kept as four-decimal fixed values.
 */
#include "design/rotor_geometry.h"

#include <cmath>
#include <vector>

#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/sin_cos.h"
#include "design/design_texts.h"

namespace pellucor {

namespace {

// Picks the message for the user's interface language and returns it as a failed outcome.
check_outcome fail(const text_pair& t, const context& ctx)
{
    return {false, pick(t, ctx.app_state.ui_language)};
}

// One turn in 3600 samples, 0.1 degree apart in the uniform scheme; the lobe scheme also always
// yields 3600 angles.
constexpr int turn_steps = 3600;
// Last index of trochoid_points: 3600 interleaved x, y pairs (0..7199), then a copy of point 0 at
// 7200, 7201.
constexpr int trochoid_points_last = 7201;

} // namespace

check_outcome check_num_lobes_limit(const context& ctx, const std::string& numlobes_text)
{
    // Whatever rounds above the limit, also numbers beyond any integer width.
    if (text_to_number(numlobes_text) > max_num_lobes + 0.5)
        return fail(design_texts::too_many_lobes, ctx);
    return {};
}

void derive_rotor_geometry(context& ctx, derive_form form)
{
    derive_rotor_geometry(ctx.rotor_design, ctx.rotor_profiles, form);
}

void derive_rotor_geometry(const rotor_design_record& d, rotor_profiles_record& p, derive_form form)
{
    const double n = d.num_lobes;
    const double sum = d.outer_lobe_radius + d.inner_root_radius + d.eccentricity;
    // base + rolling always adds back to sum: base = sum * (N - 1) / N, rolling = sum / N.
    // Example: N = 6, Ro = 10, Rr = 20, e = 5 give sum 35, base 29.1667, rolling 5.8333.
    const double base = checked_div(sum, checked_div(1, n - 1) + 1);
    const double rolling = checked_div(base, n - 1);
    // The tip form leaves generating_radius and trochoid_ratio as they were.
    if (form == derive_form::outer_lobe_tip) {
        p.base_circle_radius = base;
        p.rolling_circle_radius = rolling;
        p.outer_lobe_tip_radius = d.inner_root_radius + d.eccentricity;
        return;
    }
    // With c/2 = 0.05 in the example, R = 34.95 and lambda = 34.95 / (6 * 5) = 1.165; the assist
    // form keeps R = 35.
    const double r = form == derive_form::assist ? sum : sum - d.half_tip_clearance;
    const double lambda = checked_div(r, n * d.eccentricity);
    p.base_circle_radius = base;
    p.rolling_circle_radius = rolling;
    p.generating_radius = r;
    p.trochoid_ratio = lambda;
}

double undercut_limit(std::int32_t num_lobes, double generating_radius, double trochoid_ratio)
{
    const double n = num_lobes;
    // q is negative when lambda < 1, so the bound is 0 and any positive Ro fails check_undercut.
    // Example N = 6, R = 34.95, lambda = 1.165: q = 1.7861, (3/7)^1.5 = 0.2806, limit = 0.2806 /
    // 1.165 * 1.3365 * 34.95, about 11.25.
    const double q = (trochoid_ratio * trochoid_ratio - 1) * (n - 1);
    if (q < 0)
        return 0;
    return checked_pow(checked_div(3, n + 1), 1.5) * checked_div(1, trochoid_ratio) * checked_pow(q, 0.5) *
           generating_radius;
}

check_outcome check_undercut(const context& ctx)
{
    const auto& p = ctx.rotor_profiles;
    double limit = 0;
    try {
        limit = undercut_limit(ctx.rotor_design.num_lobes, p.generating_radius, p.trochoid_ratio);
    } catch (const calc_error&) {
        // No usable bound: the inner rotor cannot be built either.
        return fail(design_texts::undercut, ctx);
    }
    // In the example Ro = 10 gives 10.005, under 11.25, so it passes.
    if (ctx.rotor_design.outer_lobe_radius * 1.0005 > limit)
        return fail(design_texts::undercut, ctx);
    return {};
}

namespace {

// Point s of the epitrochoid at the generating angle theta; returns its y.
double put_trochoid_point(rotor_profiles_record& p, int s, double theta, const trochoid_circles& c)
{
    // The rolling circle's centre lies at A + r on angle theta, and the arm e turns by (A + r) / r
    // times theta about it.
    const double big = c.base_radius + c.rolling_radius;
    p.trochoid_theta[s] = theta;
    const sine_cosine first = sin_cos(theta);
    const sine_cosine second = sin_cos(checked_div(big * theta, c.rolling_radius));
    const double x = checked(big * first.cos - c.arm * second.cos);
    const double y = checked(big * first.sin - c.arm * second.sin);
    p.trochoid_x[s] = x;
    p.trochoid_y[s] = y;
    return y;
}

} // namespace

check_outcome generate_trochoid(const rotor_design_record& design, rotor_profiles_record& profiles,
                                int ui_language)
{
    return generate_trochoid(profiles, design.num_lobes,
                             {profiles.base_circle_radius, profiles.rolling_circle_radius, design.eccentricity},
                             ui_language);
}

void generate_uniform_trochoid(rotor_profiles_record& profiles, const trochoid_circles& circles)
{
    // pi * s / 1800 is s tenths of a degree, 0 to 359.9 degrees; index 3600 is left untouched.
    for (int s = 0; s < turn_steps; ++s)
        put_trochoid_point(profiles, s, pi * s / 1800, circles);
}

namespace {

// The generating angles of the lobe scheme: over each of the N - 1 inner
// lobes fine steps at both ends, coarse ones between, the steps left over
// spread evenly; the angle is summed in millionths of a degree.
std::vector<double> lobe_scheme_angles(std::int32_t num_lobes)
{
    // N <= 1 leaves no span and would divide by zero in d below.
    const int lobes = num_lobes - 1;
    if (lobes < 1)
        raise_calc_error(calc_fault::division_by_zero);
    const int d = turn_steps / lobes;
    const int f = static_cast<int>(std::floor(0.2 * d));
    const int c = static_cast<int>(std::floor(0.6 * d));
    const int n = 2 * f + c;
    // f fine steps of 0.025 degree at each end of a span, c coarse steps of 0.15 degree between, h
    // the degrees they cover. N = 6: d = 720, f = 144, c = 432, h = 72, so r = 0 and 5 spans of 72
    // degrees fill the turn.
    const double h = 0.025 * f + 0.025 * f + 0.15 * c;
    // As 2f + c <= d and lobes * d <= 3600, r is never negative. The r leftover steps, g degrees
    // each, cover what h leaves of 360; each span takes x of them, the first k one more, so the
    // counts add to 3600. N = 8: d = 514, f = 102, c = 308, r = 16, x = 2, k = 2, g = 0.05625.
    const int r = turn_steps - lobes * n;
    int x = 0;
    int k = 0;
    double g = 0;
    if (r > 0) {
        x = r / lobes;
        g = (360 - lobes * h) / r;
        k = turn_steps - lobes * (n + x);
    }

    std::vector<double> angles;
    angles.reserve(turn_steps);
    // a grows before each push, so the first angle is 0.025 degree, not 0, and the last reaches
    // the full turn.
    double a = 0;
    for (int j = 0; j < lobes; ++j) {
        const int m = n + x + (j < k ? 1 : 0);
        // b starts the trailing fine run; steps after f + c and before b take g. For N = 8 a
        // 514-step span has fine 1..102 and 413..514, coarse 103..410, g at 411 and 412.
        const int b = f + c + x + 1 + (j < k ? 1 : 0);
        for (int t = 1; t <= m; ++t) {
            if (t <= f || t >= b)
                a += 25000;
            else if (t > f + c)
                a += g * 1000000;
            else
                a += 150000;
            checked_index(static_cast<long long>(angles.size()), turn_steps - 1);
            // Summing in millionths of a degree keeps the fine and coarse steps whole numbers;
            // only here is the sum turned into radians.
            angles.push_back((a / 1000000) * pi / 180);
        }
    }
    return angles;
}

} // namespace

check_outcome generate_trochoid(rotor_profiles_record& p, std::int32_t num_lobes, const trochoid_circles& circles,
                                int ui_language)
{
    // An array already of 7202 values is overwritten in place.
    if (p.trochoid_points.size() != trochoid_points_last + 1)
        p.trochoid_points.assign(trochoid_points_last + 1, 0.0);
    const std::vector<double> angles = lobe_scheme_angles(num_lobes);
    for (int s = 0; s < static_cast<int>(angles.size()); ++s) {
        const double y = put_trochoid_point(p, s, angles[s], circles);
        p.trochoid_points[2 * s] = p.trochoid_x[s];
        p.trochoid_points[2 * s + 1] = y;
        // A negative y at point 1 means the curve leaves point 0 downwards; only points 0 and 1
        // are written then.
        if (s == 1 && y < 0)
            return {false, pick(design_texts::second_point, ui_language)};
    }
    p.trochoid_points[7200] = p.trochoid_x[0];
    p.trochoid_points[7201] = p.trochoid_y[0];
    return {};
}

void offset_trochoid(const rotor_design_record& dsg, rotor_profiles_record& p)
{
    // inner_x/y change below, so current_polar_points refuses the polar points until
    // take_polar_points runs again.
    p.polar_points.current = false;
    const double d = dsg.outer_lobe_radius + dsg.half_tip_clearance;
    // A resolution below 1 cannot come from the window; draw every point then.
    const int res = dsg.draw_resolution < 1 ? 1 : dsg.draw_resolution;
    // Every res-th point is drawn, plus a closing pair. Example res = 2: 1800 pairs, 3602 values.
    const std::size_t kept = turn_steps / res;
    std::size_t plot_size = 2 * kept + 2;
    // A plot_last from an earlier run may reach further; the array grows to cover it and never
    // shrinks here.
    if (p.plot_last >= 0 && p.plot_last < 1e9)
        plot_size = std::max<std::size_t>(plot_size, static_cast<std::size_t>(round_half_even32(p.plot_last)) + 1);
    if (p.plot_points.size() < plot_size)
        p.plot_points.resize(plot_size, 0.0);

    // In passes over all points, so that the library calls of neighbouring
    // points overlap instead of waiting on each other.
    auto& X = p.trochoid_x;
    auto& Y = p.trochoid_y;
    // Point 3600 repeats point 0 so the central difference at s = 3599 has a next point; at s = 0
    // the previous one wraps to 3599.
    X[turn_steps] = X[0];
    Y[turn_steps] = Y[0];
    std::vector<double> normal(turn_steps);
    for (int s = 0; s < turn_steps; ++s) {
        p.trochoid_theta[s] = pi * s / 1800;
        const int prev = s == 0 ? turn_steps - 1 : s - 1;
        const double dy = (Y[s + 1] - Y[prev]) / 2;
        const double dx = (X[s + 1] - X[prev]) / 2;
        // A zero dx gives slope 10000000, so atan(-1 / slope) is just below 0 and the normal
        // nearly level.
        const double slope = dx == 0 ? 10000000 : dy / dx;
        p.trochoid_slope[s] = slope;
        // A level tangent has a vertical normal; both sides are tried below anyway.
        normal[s] = slope == 0 ? -half_pi : std::atan(-1 / slope);
    }
    // The first candidate lies along the normal turned by pi.
    for (int s = 0; s < turn_steps; ++s) {
        // Turning by pi negates cos and sin, so this candidate is X + d cos(normal), Y + d
        // sin(normal).
        const sine_cosine sc = sin_cos(normal[s] + pi);
        p.inner_x[s] = X[s] - d * sc.cos;
        p.inner_y[s] = Y[s] - d * sc.sin;
    }
    int counter = 0;
    std::size_t plot = 0;
    for (int s = 0; s < turn_steps; ++s) {
        double px = p.inner_x[s];
        double py = p.inner_y[s];
        // The other side when the trochoid point is nearer the centre.
        if (std::sqrt(X[s] * X[s] + Y[s] * Y[s]) < std::sqrt(px * px + py * py)) {
            const sine_cosine sc = sin_cos(normal[s]);
            px = X[s] - d * sc.cos;
            py = Y[s] - d * sc.sin;
        }
        p.inner_x[s] = checked(px);
        p.inner_y[s] = checked(py);
        // Kept points are s = res - 1, 2 res - 1 and so on; with res = 1 all 3600.
        if (++counter == res) {
            p.plot_points[plot++] = px;
            p.plot_points[plot++] = py;
            counter = 0;
        }
    }
    // Close the outline with its first kept point.
    p.plot_points[plot] = p.inner_x[res - 1];
    p.plot_points[plot + 1] = p.inner_y[res - 1];
}

double inner_curvature_radius(const context& ctx)
{
    const auto& p = ctx.rotor_profiles;
    // d is half a span in tenths of a degree; the sample points sit at 0.6 d and 1.4 d, either
    // side of the span's middle. N = 6: d = 360, i1 = 216, i2 = 504.
    const std::int16_t d = round_half_even16(checked_div(1800, ctx.rotor_design.num_lobes - 1));
    const std::size_t i1 = checked_index(round_half_even16(0.6 * d), turn_steps);
    const std::size_t i2 = checked_index(round_half_even16(1.4 * d), turn_steps);
    const auto& X = p.trochoid_x;
    const auto& Y = p.trochoid_y;
    const double s1 = p.trochoid_slope[i1];
    const double s2 = p.trochoid_slope[i2];
    double xc = 0;
    double yc = 0;
    // A level tangent has a vertical normal through its point.
    if (s1 == 0 && s2 != 0) {
        const double m2 = -1 / s2;
        xc = X[i1];
        yc = Y[i2] - m2 * (X[i2] - xc);
    } else if (s2 == 0 && s1 != 0) {
        const double m1 = -1 / s1;
        xc = X[i2];
        yc = Y[i1] - m1 * (X[i1] - xc);
    } else {
        const double m1 = checked_div(-1, s1);
        const double m2 = checked_div(-1, s2);
        xc = checked_div(m1 * X[i1] - m2 * X[i2] + Y[i2] - Y[i1], m1 - m2);
        yc = Y[i1] - m1 * (X[i1] - xc);
    }
    return checked_sqrt((X[i1] - xc) * (X[i1] - xc) + (Y[i1] - yc) * (Y[i1] - yc));
}

check_outcome check_inner_curvature(const context& ctx)
{
    double rho = 0;
    try {
        rho = inner_curvature_radius(ctx);
    } catch (const calc_error&) {
        return {}; // parallel normals: no measurable curvature, nothing to report
    }
    if (rho < ctx.rotor_design.outer_lobe_radius)
        return fail(design_texts::curvature, ctx);
    return {};
}

std::string capacity_text(fixed4 value)
{
    // Negating through uint64 keeps the most negative tick count representable.
    const bool negative = value.ticks < 0;
    const std::uint64_t ticks = negative ? 0 - static_cast<std::uint64_t>(value.ticks)
                                         : static_cast<std::uint64_t>(value.ticks);
    std::string text = negative ? "-" : "";
    text += std::to_string(ticks / 10000);
    // Adding 10000 and dropping the leading 1 pads to four digits: 125000 ticks give "12" and
    // "5000", trimmed to "12.5".
    std::string frac = std::to_string(ticks % 10000 + 10000).substr(1);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty())
        text += "." + frac;
    return text;
}

namespace {
// Divisors of calc_capacity by unit code; 0: none.
double capacity_divisor(int code)
{
    // Codes 1, 4 and any other return 0, so capacity_display keeps the value of capacity_cc.
    switch (code) {
    case 2: return 3.785;
    case 3: return 4.54;
    case 5: return 16.387;
    default: return 0;
    }
}
} // namespace

std::string calc_capacity(context& ctx)
{
    const auto& d = ctx.rotor_design;
    const auto& p = ctx.rotor_profiles;
    // Example radii with Ro = 10, c/2 = 0.05, Rr = 20, t = 10: tip = 29.95, cc = (897.0025 - 400)
    // * pi * 10 / 1000, about 15.6138.
    const double tip = p.base_circle_radius + p.rolling_circle_radius + d.eccentricity - d.half_tip_clearance -
                       d.outer_lobe_radius;
    const double cc = (tip * tip - d.inner_root_radius * d.inner_root_radius) * pi * d.rotor_thickness / 1000;
    auto& res = ctx.design_results;
    res.capacity_display = fixed4::from_double(cc);
    // capacity_cc is read back from the four-decimal value, so it equals the shown number before
    // any unit division.
    res.capacity_cc = res.capacity_display.to_double();
    const double divisor = capacity_divisor(d.capacity_unit);
    if (divisor != 0)
        res.capacity_display = fixed4::from_double(res.capacity_display.to_double() / divisor);
    return commas_to_points(capacity_text(res.capacity_display));
}

std::string capacity_unit_text(int code)
{
    if (code < 1 || code > 5)
        return {};
    return design_texts::capacity_units[code - 1];
}

namespace {
// Factor from old unit to new unit; 0 when there is none.
double unit_factor(int to, int from)
{
    if (to < 1 || to > 5 || from < 1 || from > 5)
        return 0;
    // Units 1 and 4 are the same number.
    const int t = to == 4 ? 1 : to;
    const int f = from == 4 ? 1 : from;
    static const double table[4][4] = {
        // from:  1            2             3           (4 = 1)  5
        {1, 3.785, 4.54, 16.387},
        {1 / 3.785, 1, 1.1995, 1 / 0.231},
        {1 / 4.54, 1 / 1.1995, 1, 1 / 0.277},
        {1 / 16.387, 0.231, 0.277, 1},
    };
    // Code 5 takes the fourth row and column; rows are the new unit, columns the old: from 2 to 1
    // the factor is 3.785.
    auto slot = [](int u) { return u == 5 ? 3 : u - 1; };
    return table[slot(t)][slot(f)];
}

// A number too large for the four-decimal form shows as 0, as a text that
// is no number does.
fixed4 shown_fixed4(double x)
{
    try {
        return fixed4::from_double(x);
    } catch (const calc_error&) {
        return fixed4{};
    }
}
} // namespace

capacity_unit_change change_capacity_unit(context& ctx, const std::string& unit_list_text,
                                          const std::string& capacity_caption,
                                          const std::string& volumereqd_text)
{
    // The last code whose text matches wins; no match leaves to at 0, which unit_factor rejects.
    int to = 0;
    for (int code = 1; code <= 5; ++code)
        if (unit_list_text == design_texts::capacity_units[code - 1])
            to = code;
    auto& res = ctx.design_results;
    capacity_unit_change out;
    out.units_label = unit_list_text;
    const double factor = unit_factor(to, ctx.rotor_design.capacity_unit);
    // An unknown unit, or a stored capacity_unit outside 1..5, zeroes the shown capacity and both
    // texts and keeps capacity_unit.
    if (factor == 0) {
        res.capacity_display = fixed4{};
        out.capacity_caption = "0";
        out.volumereqd_text = "0";
        return out;
    }
    ctx.rotor_design.capacity_unit = static_cast<std::int16_t>(to);
    // The caption is converted, not capacity_cc, so the new value starts from the four-decimal
    // number shown.
    res.capacity_display = shown_fixed4(text_to_number(capacity_caption));
    if (factor != 1)
        res.capacity_display = shown_fixed4(factor * res.capacity_display.to_double());
    out.capacity_caption = capacity_text(res.capacity_display);
    // The required-capacity text is rewritten even at factor 1; a text that is no number becomes
    // "0".
    out.volumereqd_text = capacity_text(shown_fixed4(factor * text_to_number(volumereqd_text)));
    return out;
}

} // namespace pellucor
