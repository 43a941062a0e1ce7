#include "design/chamber_volumes.h"

#include <cmath>
#include <vector>

#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"

namespace pellucor {

namespace {

constexpr int STEPS = 3600;

struct point {
    double x = 0;
    double y = 0;
};

double radius_of(point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Area of the triangle origin, p, q from the radii and the chord; `absolute`
// takes |1 - c^2| under the root, as the outer profile's repeated points need.
double fan_area(point p, double rp, point q, double rq, bool absolute)
{
    const double chord2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    const double d = std::sqrt(chord2);
    const double c = checked_div(rq * rq + rp * rp - d * d, 2 * rq * rp);
    const double s = absolute ? std::sqrt(std::fabs(1 - c * c)) : checked_sqrt(1 - c * c);
    return rp * rq * s / 2;
}

// Angle of a point relative to a centre; a point straight above or below the
// centre takes the two-argument arctangent.
double polar_angle(double dx, double dy)
{
    if (dx == 0)
        return std::atan2(dy, dx);
    const double theta = std::atan(dy / dx);
    return dx < 0 ? theta + PI : theta;
}

std::size_t outer_last(const context& ctx)
{
    const auto& prof = ctx.rotor_profiles;
    if (prof.outer_profile_last < 1 || static_cast<std::size_t>(prof.outer_profile_last) >= prof.outer_profile.size())
        throw calc_error(calc_fault::out_of_range, "Subscript out of range");
    return static_cast<std::size_t>(prof.outer_profile_last);
}

point outer_point(const std::vector<double>& v, std::size_t j) { return {v[j], v[j + 1]}; }

std::vector<point> turned_inner(const context& ctx, double turn)
{
    const auto& prof = ctx.rotor_profiles;
    std::vector<point> out(STEPS);
    for (int s = 0; s < STEPS; ++s) {
        const double x = prof.inner_x[s];
        const double y = prof.inner_y[s];
        const double r = std::sqrt(x * x + y * y);
        const double theta = polar_angle(x, y);
        out[s] = {r * std::cos(turn + theta), r * std::sin(turn + theta)};
    }
    return out;
}

// Interleaved like outer_profile, turned about the outer rotor's centre (-e, 0).
std::vector<double> turned_outer(const context& ctx, double turn, std::size_t last)
{
    const auto& prof = ctx.rotor_profiles;
    const double e = ctx.rotor_design.eccentricity;
    std::vector<double> out(last + 1, 0.0);
    for (std::size_t j = 0; j + 1 <= last; j += 2) {
        const double x = prof.outer_profile[j] + e;
        const double y = prof.outer_profile[j + 1];
        const double r = std::sqrt(x * x + y * y);
        const double theta = polar_angle(x, y);
        out[j] = r * std::cos(turn + theta) - e;
        out[j + 1] = r * std::sin(turn + theta);
    }
    return out;
}

double degrees(double radians) { return 180 * radians / PI; }

} // namespace

area_ratio_result area_ratio_from_areas(double outer_area, double inner_area, char separator)
{
    area_ratio_result r;
    r.outer_area = outer_area;
    r.inner_area = inner_area;
    r.ratio = std::floor(checked_div(10000 * (outer_area - inner_area), outer_area)) / 100;
    r.caption = joined_number_text(r.ratio, separator) + " %";
    return r;
}

area_ratio_result calc_area_ratio(const context& ctx)
{
    const auto& prof = ctx.rotor_profiles;
    double inner = 0;
    point p{prof.inner_x[0], prof.inner_y[0]};
    double rp = radius_of(p);
    for (int i = 1; i < STEPS; ++i) {
        const point q{prof.inner_x[i], prof.inner_y[i]};
        const double rq = radius_of(q);
        inner += fan_area(p, rp, q, rq, false);
        p = q;
        rp = rq;
    }

    const std::size_t last = outer_last(ctx);
    double outer = 0;
    p = outer_point(prof.outer_profile, 0);
    rp = radius_of(p);
    for (std::size_t i = 2; i + 1 <= last; i += 2) {
        const point q = outer_point(prof.outer_profile, i);
        const double rq = radius_of(q);
        outer += fan_area(p, rp, q, rq, true);
        p = q;
        rp = rq;
    }
    return area_ratio_from_areas(outer, inner, ctx.app_state.decimal_separator);
}

std::string chamber_caption(double area, double thickness, char separator)
{
    const double value = area < 10 ? std::floor(100 * thickness * area) / 100 : std::floor(thickness * area);
    return joined_number_text(checked(value), separator) + " mm3";
}

contact_angles chamber_contact(std::int32_t num_lobes, double eccentricity, double outer_lobe_radius,
                               double generating_radius, bool maximum)
{
    const double n = num_lobes;
    const double e = eccentricity;
    const double r = generating_radius;
    const double half = checked_div(360, 2 * n) * PI / 180;
    const double lobe = maximum ? PI - half : half;
    const double ne = n * e;
    const double pe = (n - 1) * e;
    const double d = checked_sqrt(r * r + ne * ne - 2 * ne * r * std::cos(lobe));
    const double cos_gamma = checked_div(d * d + ne * ne - r * r, 2 * ne * d);
    const double k = d - outer_lobe_radius;
    const double rho_in = checked_sqrt(pe * pe + k * k - 2 * cos_gamma * pe * k);
    const double rho_out = checked_sqrt(ne * ne + k * k - 2 * cos_gamma * ne * k);
    contact_angles a;
    a.inner = arc_cosine(checked_div(rho_in * rho_in + pe * pe - k * k, 2 * pe * rho_in));
    a.outer = arc_cosine(checked_div(rho_out * rho_out + ne * ne - k * k, 2 * ne * rho_out));
    return a;
}

chamber_result calc_max_chamber(context& ctx)
{
    const auto& dsg = ctx.rotor_design;
    const std::int32_t n = dsg.num_lobes;
    const bool even = n % 2 == 0;
    const double turn_in = even ? checked_div(PI, n - 1) : 0;
    const double turn_out = even ? checked_div(PI, n) : 0;
    const std::vector<point> in = turned_inner(ctx, turn_in);
    const std::size_t last = outer_last(ctx);
    const std::vector<double> out = turned_outer(ctx, turn_out, last);

    const contact_angles c = chamber_contact(n, dsg.eccentricity, dsg.outer_lobe_radius,
                                             ctx.rotor_profiles.generating_radius, true);
    const double a = PI - c.inner;
    ctx.design_results.max_chamber_angle_inner = degrees(a);
    ctx.design_results.max_chamber_angle_outer = degrees(PI - c.outer);
    const double lo = std::tan(PI - a);
    const double hi = std::tan(PI + a);
    auto takes_part = [&](point q) {
        if (!(q.x < 0))
            return false;
        const double slope = q.y / q.x;
        return lo <= slope && slope <= hi;
    };

    double inner = 0;
    double rp = radius_of(in[0]);
    for (int s = 1; s < STEPS; ++s) {
        const double rq = radius_of(in[s]);
        if (takes_part(in[s]))
            inner += fan_area(in[s - 1], rp, in[s], rq, false);
        rp = rq;
    }
    double outer = 0;
    rp = radius_of(outer_point(out, 0));
    for (std::size_t j = 2; j + 1 <= last; j += 2) {
        const point q = outer_point(out, j);
        const double rq = radius_of(q);
        if (takes_part(q))
            outer += fan_area(outer_point(out, j - 2), rp, q, rq, true);
        rp = rq;
    }

    chamber_result r;
    r.area = outer - inner;
    r.angle_inner = ctx.design_results.max_chamber_angle_inner;
    r.angle_outer = ctx.design_results.max_chamber_angle_outer;
    r.caption = chamber_caption(r.area, dsg.rotor_thickness, ctx.app_state.decimal_separator);
    return r;
}

chamber_result calc_min_chamber(context& ctx)
{
    const auto& dsg = ctx.rotor_design;
    const std::int32_t n = dsg.num_lobes;
    const std::vector<point> in = turned_inner(ctx, checked_div(PI, n - 1));
    const std::size_t last = outer_last(ctx);
    const std::vector<double> out = turned_outer(ctx, checked_div(PI, n), last);

    const contact_angles c = chamber_contact(n, dsg.eccentricity, dsg.outer_lobe_radius,
                                             ctx.rotor_profiles.generating_radius, false);
    const double a = c.inner;
    ctx.design_results.min_chamber_angle_inner = degrees(c.inner);
    ctx.design_results.min_chamber_angle_outer = degrees(c.outer);
    const double lo = std::tan(-a);
    const double hi = std::tan(a);

    double outer = 0;
    int n_out = 0;
    double mu_lo = 0;
    double mu_hi = 0;
    point start_corner;
    point end_corner;
    double rp = radius_of(outer_point(out, 0));
    for (std::size_t j = 2; j + 1 <= last; j += 2) {
        const point q = outer_point(out, j);
        const double rq = radius_of(q);
        if (q.x > 0) {
            const double slope = q.y / q.x;
            if (lo <= slope && slope <= hi) {
                if (n_out == 0)
                    start_corner = outer_point(out, j - 2);
                end_corner = q;
                const double mu = std::atan(slope);
                if (mu < mu_lo)
                    mu_lo = mu;
                if (mu > mu_hi)
                    mu_hi = mu;
                outer += fan_area(outer_point(out, j - 2), rp, q, rq, true);
                ++n_out;
            }
        }
        rp = rq;
    }

    const double in_lo = std::tan(mu_lo);
    const double in_hi = std::tan(mu_hi);
    auto corner_area = [](point corner, point q) {
        return fan_area(corner, radius_of(corner), q, radius_of(q), false);
    };
    double inner = 0;
    int n_in = 0;
    int last_in = 0;
    bool closed = false;
    for (int s = 1; s < STEPS; ++s) {
        const point q = in[s];
        if (!(q.x > 0))
            continue;
        const double slope = q.y / q.x;
        if (in_lo <= slope && slope <= in_hi) {
            if (n_in == 0)
                inner += corner_area(start_corner, q);
            else
                inner += fan_area(in[s - 1], radius_of(in[s - 1]), q, radius_of(q), false);
            ++n_in;
            last_in = s;
        } else if (!closed && last_in > 0) {
            inner += corner_area(end_corner, in[s - 1]);
            ++n_in;
            last_in = s;
            closed = true;
        }
    }

    chamber_result r;
    r.area = outer - inner;
    r.angle_inner = ctx.design_results.min_chamber_angle_inner;
    r.angle_outer = ctx.design_results.min_chamber_angle_outer;
    r.caption = chamber_caption(r.area, dsg.rotor_thickness, ctx.app_state.decimal_separator);
    return r;
}

} // namespace pellucor
