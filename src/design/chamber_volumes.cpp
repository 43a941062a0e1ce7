/*
 * Measures cross-section areas of a rotor set by summing fan triangles whose apex is the origin
 * and whose other corners are successive profile points. The inner profile is 3600 x/y samples,
 * and the outer one is the interleaved x,y array outer_profile, read up to outer_profile_last. For
 * the chamber sizes both profiles are rebuilt from the polar points and turned, the outer one
 * about (-e, 0). chamber_contact bounds a sector, the chamber area is the outer fan less the inner
 * fan inside that sector, and chamber_caption multiplies it by the thickness. The contact angles
 * are stored in the results record before any area is summed.
 */
#include "design/chamber_volumes.h"

#include <cmath>
#include <vector>

#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/sin_cos.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {

constexpr int turn_steps = 3600;
// How far below 0 rounding can take 1 - c^2 of a fan triangle.
constexpr double rounding_residue = 1e-12;

struct point {
    double x = 0;
    double y = 0;
};

double radius_of(point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

double fan_area(point p, double rp, point q, double rq, bool absolute)
{
    const double chord2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    return fan_triangle_area(rp, rq, std::sqrt(chord2), absolute);
}

double fan_area(point p, point q, bool absolute) { return fan_area(p, radius_of(p), q, radius_of(q), absolute); }

// outer_profile_last must be at least 1 and an index of outer_profile, since the loops read pairs
// j, j + 1 with j + 1 <= last; otherwise out_of_range is raised before any point is read.
std::size_t outer_last(const rotor_profiles_record& prof)
{
    if (prof.outer_profile_last < 1 || static_cast<std::size_t>(prof.outer_profile_last) >= prof.outer_profile.size())
        raise_calc_error(calc_fault::out_of_range);
    return static_cast<std::size_t>(prof.outer_profile_last);
}

point outer_point(const std::vector<double>& v, std::size_t j) { return {v[j], v[j + 1]}; }

std::vector<point> turned_inner(const profile_polar_points& polar, double turn)
{
    std::vector<point> out(turn_steps);
    for (int s = 0; s < turn_steps; ++s) {
        const double r = polar.inner_radius[s];
        const sine_cosine sc = sin_cos(turn + polar.inner_angle[s]);
        out[s] = {r * sc.cos, r * sc.sin};
    }
    return out;
}

// Interleaved like outer_profile, turned about the outer rotor's centre (-e, 0).
std::vector<double> turned_outer(const profile_polar_points& polar, double e, double turn, std::size_t last)
{
    // Pair j, j + 1 comes from polar entry j / 2, so j = 4 uses outer_radius[2].
    std::vector<double> out(last + 1, 0.0);
    for (std::size_t j = 0; j + 1 <= last; j += 2) {
        const double r = polar.outer_radius[j / 2];
        const sine_cosine sc = sin_cos(turn + polar.outer_angle[j / 2]);
        out[j] = r * sc.cos - e;
        out[j + 1] = r * sc.sin;
    }
    return out;
}

double degrees(double radians) { return 180 * radians / pi; }

} // namespace

// By the law of cosines c is the cosine of the angle at the origin, and the area is rp rq times
// its sine over 2: rp = rq = 1 with chord sqrt 2 give c = 0, q = 1 and an area of 0.5.
double fan_triangle_area(double rp, double rq, double chord, bool absolute)
{
    const double c = checked_div(rq * rq + rp * rp - chord * chord, 2 * rq * rp);
    double q = 1 - c * c;
    if (absolute)
        return rp * rq * std::sqrt(std::fabs(q)) / 2;
    // Two points in one direction give c = 1 only up to rounding.
    if (q < 0 && q > -rounding_residue)
        q = 0;
    // A negative q beyond the residue goes on to checked_sqrt, which raises.
    return rp * rq * checked_sqrt(q) / 2;
}

area_ratio_result area_ratio_from_areas(double outer_area, double inner_area, char separator)
{
    area_ratio_result r;
    r.outer_area = outer_area;
    r.inner_area = inner_area;
    // The share of the outer area left uncovered, cut (not rounded) to two decimals: outer 100 and
    // inner 76.234 give floor(2376.6) / 100 = 23.76.
    r.ratio = std::floor(checked_div(10000 * (outer_area - inner_area), outer_area)) / 100;
    r.caption = joined_number_text(r.ratio, separator) + " %";
    return r;
}

area_ratio_result calc_area_ratio(const rotor_profiles_record& prof, char decimal_separator)
{
    // One signed triangle per consecutive pair of inner samples; q's radius is carried over as the
    // next p's, so each radius is computed once.
    double inner = 0;
    point p{prof.inner_x[0], prof.inner_y[0]};
    double rp = radius_of(p);
    for (int i = 1; i < turn_steps; ++i) {
        const point q{prof.inner_x[i], prof.inner_y[i]};
        const double rq = radius_of(q);
        inner += fan_area(p, rp, q, rq, false);
        p = q;
        rp = rq;
    }

    // Outer pairs at 0, 2, 4 and on up to last, with the absolute sine.
    const std::size_t last = outer_last(prof);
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
    return area_ratio_from_areas(outer, inner, decimal_separator);
}

std::string chamber_caption(double area, double thickness, char separator)
{
    // Volume is thickness times area, cut to two decimals for areas below 10 mm2 and to whole
    // numbers above: area 8.1237 at thickness 10 gives 81.23, area 12.5 at thickness 10 gives 125.
    const double value = area < 10 ? std::floor(100 * thickness * area) / 100 : std::floor(thickness * area);
    return joined_number_text(checked(value), separator) + " mm3";
}

// Law-of-cosines triangles: half is pi / n (n = 6 gives 30 degrees), used as is for the minimum
// chamber and as pi minus it for the maximum. d is the side opposite that angle, beside r and n e;
// gamma is the angle between d and n e; and k is d less the outer lobe radius. Each contact angle
// is the angle at side (n - 1) e or n e, opposite k, in a triangle closed with gamma.
contact_angles chamber_contact(std::int32_t num_lobes, double eccentricity, double outer_lobe_radius,
                               double generating_radius, bool maximum)
{
    const double n = num_lobes;
    const double e = eccentricity;
    const double r = generating_radius;
    const double half = checked_div(360, 2 * n) * pi / 180;
    const double lobe = maximum ? pi - half : half;
    const double ne = n * e;
    const double pe = (n - 1) * e;
    const double d = checked_sqrt(r * r + ne * ne - 2 * ne * r * std::cos(lobe));
    const double cos_gamma = checked_div(d * d + ne * ne - r * r, 2 * ne * d);
    const double k = d - outer_lobe_radius;
    const double rho_in = checked_sqrt(pe * pe + k * k - 2 * cos_gamma * pe * k);
    const double rho_out = checked_sqrt(ne * ne + k * k - 2 * cos_gamma * ne * k);
    contact_angles a;
    a.inner = checked_acos(checked_div(rho_in * rho_in + pe * pe - k * k, 2 * pe * rho_in));
    a.outer = checked_acos(checked_div(rho_out * rho_out + ne * ne - k * k, 2 * ne * rho_out));
    return a;
}

chamber_result calc_max_chamber(const rotor_design_record& dsg, const rotor_profiles_record& prof,
                                design_results_record& results, char decimal_separator)
{
    const std::int32_t n = dsg.num_lobes;
    // Only an even lobe count turns the profiles here, by pi / (n - 1) inside and pi / n outside;
    // the minimum chamber turns them for every n.
    const bool even = n % 2 == 0;
    const double turn_in = even ? checked_div(pi, n - 1) : 0;
    const double turn_out = even ? checked_div(pi, n) : 0;
    const profile_polar_points& polar = current_polar_points(prof);
    const std::vector<point> in = turned_inner(polar, turn_in);
    const std::size_t last = outer_last(prof);
    const std::vector<double> out = turned_outer(polar, dsg.eccentricity, turn_out, last);

    const contact_angles c = chamber_contact(n, dsg.eccentricity, dsg.outer_lobe_radius, prof.generating_radius, true);
    const double a = pi - c.inner;
    results.max_chamber_angle_inner = degrees(a);
    results.max_chamber_angle_outer = degrees(pi - c.outer);
    const double lo = std::tan(pi - a);
    const double hi = std::tan(pi + a);
    // Takes points left of the y axis with slope in [tan(pi - a), tan(pi + a)]; for a below a
    // right angle this is the sector of half-angle a about the negative x axis.
    auto takes_part = [&](point q) {
        if (!(q.x < 0))
            return false;
        const double slope = q.y / q.x;
        return lo <= slope && slope <= hi;
    };

    double inner = 0;
    // A triangle counts when its end point is in the sector, so the first one may start just
    // outside it.
    for (int s = 1; s < turn_steps; ++s)
        if (takes_part(in[s]))
            inner += fan_area(in[s - 1], in[s], false);
    double outer = 0;
    for (std::size_t j = 2; j + 1 <= last; j += 2) {
        const point q = outer_point(out, j);
        if (takes_part(q))
            outer += fan_area(outer_point(out, j - 2), q, true);
    }

    chamber_result r;
    r.area = outer - inner;
    r.angle_inner = results.max_chamber_angle_inner;
    r.angle_outer = results.max_chamber_angle_outer;
    r.caption = chamber_caption(r.area, dsg.rotor_thickness, decimal_separator);
    return r;
}

chamber_result calc_min_chamber(const rotor_design_record& dsg, const rotor_profiles_record& prof,
                                design_results_record& results, char decimal_separator)
{
    const std::int32_t n = dsg.num_lobes;
    const profile_polar_points& polar = current_polar_points(prof);
    const std::vector<point> in = turned_inner(polar, checked_div(pi, n - 1));
    const std::size_t last = outer_last(prof);
    const std::vector<double> out = turned_outer(polar, dsg.eccentricity, checked_div(pi, n), last);

    const contact_angles c = chamber_contact(n, dsg.eccentricity, dsg.outer_lobe_radius, prof.generating_radius, false);
    const double a = c.inner;
    results.min_chamber_angle_inner = degrees(c.inner);
    results.min_chamber_angle_outer = degrees(c.outer);
    // This sector is centred on the positive x axis, with half-angle alpha_in.
    const double lo = std::tan(-a);
    const double hi = std::tan(a);

    double outer = 0;
    int n_out = 0;
    // Both start at 0, so the range of outer directions found always includes the x axis.
    double mu_lo = 0;
    double mu_hi = 0;
    point start_corner;
    point end_corner;
    for (std::size_t j = 2; j + 1 <= last; j += 2) {
        const point q = outer_point(out, j);
        if (q.x > 0) {
            const double slope = q.y / q.x;
            if (lo <= slope && slope <= hi) {
                // The point before the first outer point in the sector is the start corner; the
                // last point found becomes the end corner.
                if (n_out == 0)
                    start_corner = outer_point(out, j - 2);
                end_corner = q;
                const double mu = std::atan(slope);
                if (mu < mu_lo)
                    mu_lo = mu;
                if (mu > mu_hi)
                    mu_hi = mu;
                outer += fan_area(outer_point(out, j - 2), q, true);
                ++n_out;
            }
        }
    }

    // Inner points are cut to the directions the outer points covered, not to the whole contact
    // sector.
    const double in_lo = std::tan(mu_lo);
    const double in_hi = std::tan(mu_hi);
    auto corner_area = [](point corner, point q) { return fan_area(corner, q, false); };
    double inner = 0;
    int n_in = 0;
    int last_in = 0;
    bool closed = false;
    for (int s = 1; s < turn_steps; ++s) {
        const point q = in[s];
        if (!(q.x > 0))
            continue;
        const double slope = q.y / q.x;
        if (in_lo <= slope && slope <= in_hi) {
            // The first inner point in range is joined to the start corner instead of to the
            // preceding inner point.
            if (n_in == 0)
                inner += corner_area(start_corner, q);
            else
                inner += fan_area(in[s - 1], q, false);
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
    r.angle_inner = results.min_chamber_angle_inner;
    r.angle_outer = results.min_chamber_angle_outer;
    r.caption = chamber_caption(r.area, dsg.rotor_thickness, decimal_separator);
    return r;
}

} // namespace pellucor
