/*
 * Builds the cutter centre's paths for the rotor CNC files. chord_normal_offset moves each point
 * of the inner rotor's closed curve along the normal of its forward chord. outer_tool_centre_path
 * moves the bore's arcs by the tool radius. It then either wraps the bore sampler's points between
 * two copies of a root point, or, when the enlarged lobes overlap, joins lobe arcs from one
 * crossing found by lobe_crossing_radius to the next.
 */
#include "cnc/tool_offset.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cnc/outer_rotor_files.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/sin_cos.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {
// Each lobe arc of the atan2 lobes-meet path takes 250 steps, so it writes 251 points, both ends
// included.
constexpr int lobe_arc_steps = 250;

using xy = circle_point;
} // namespace

circle_point on_circle(double radius, double angle)
{
    const sine_cosine sc = sin_cos(angle);
    return {radius * sc.cos, radius * sc.sin};
}

xy_points chord_normal_offset(const std::vector<double>& x, const std::vector<double>& y, int point_count,
                              double offset, double level_chord_angle)
{
    // The arrays may be longer than point_count; only their first point_count entries form the
    // curve.
    if (point_count < 1 || x.size() < static_cast<std::size_t>(point_count) ||
        y.size() < static_cast<std::size_t>(point_count))
        raise_calc_error(calc_fault::out_of_range);
    xy_points path;
    path.x.resize(static_cast<std::size_t>(point_count));
    path.y.resize(static_cast<std::size_t>(point_count));
    const double r = offset;
    for (int s = 0; s < point_count; ++s) {
        const int n = s + 1 == point_count ? 0 : s + 1; // the last chord closes the curve
        const double px = x[s];
        const double py = y[s];
        const double dx = x[n] - px;
        const double dy = y[n] - py;
        // The chord's normal toward positive X (positive Y for a level chord).
        const double a = dy == 0 ? level_chord_angle : dx == 0 ? 0 : checked_atan(-1 / (dy / dx));
        const sine_cosine sb = sin_cos(a + pi);
        // Subtracting r times the direction a + pi moves the point by r along (cos a, sin a).
        const double p1x = px - r * sb.cos;
        const double p1y = py - r * sb.sin;
        // Towards the origin: the other side when the first lies farther out.
        if (std::sqrt(px * px + py * py) < std::sqrt(p1x * p1x + p1y * p1y)) {
            const sine_cosine sa = sin_cos(a);
            path.x[s] = px - r * sa.cos;
            path.y[s] = py - r * sa.sin;
        } else {
            path.x[s] = p1x;
            path.y[s] = p1y;
        }
    }
    return path;
}

double lobe_crossing_radius(double centre_radius, double lobe_radius, std::int32_t lobes)
{
    // c and side place a lobe centre along and across the half-pitch line, which the neighbouring
    // centre mirrors it about. The max keeps rounding from giving a negative root. A lobe radius
    // below side gives checked_sqrt a negative argument. Example: centre radius 10, 6 lobes, lobe
    // radius 6 give c 8.66, side 5 and crossing 8.66 - 3.32 = 5.34.
    const double h = two_pi / (2.0 * lobes);
    const double c = centre_radius * std::cos(h);
    const double side = std::sqrt(std::max(0.0, centre_radius * centre_radius - c * c));
    return c - checked_sqrt(lobe_radius * lobe_radius - side * side);
}

outer_tool_path outer_tool_centre_path(const rotor_design_record& d, const rotor_profiles_record& profiles, double rt,
                                       lobe_arc_angles angles)
{
    const std::int32_t lobes = d.num_lobes;
    if (lobes < 1)
        raise_calc_error(calc_fault::invalid_argument);
    // The lobe centres stay where the design has them; the arcs move by rt into the bore.
    const double dd = d.outer_lobe_radius + profiles.outer_lobe_tip_radius;
    // The lobe arc grows by rt and the root circle shrinks by it, while dd stays the design's
    // lobe-centre distance.
    const double ro = d.outer_lobe_radius + rt;
    const double root = d.outer_root_radius - rt;
    double f = d.outer_fillet_radius;
    // The fillet shrinks by rt but not below 0, so one smaller than the tool vanishes. A zero or
    // negative rt leaves it as designed.
    if (rt > 0 && f - rt < 0)
        f = 0;
    else if (rt > 0)
        f = f - rt;
    // rf is the distance from the rotor centre to a fillet centre touching the root circle from
    // inside. By the law of cosines with sides dd, rf and f + ro, a is the angle at the rotor
    // centre between a lobe centre and the centre of a fillet touching its arc.
    const double rf = root - f;
    const double a = arc_cosine(checked_div(dd * dd + rf * rf - (f + ro) * (f + ro), 2 * rf * dd));
    const double pitch = checked_div(two_pi, lobes);

    outer_tool_path path;
    auto put = [&](double x, double y) {
        path.x.push_back(x);
        path.y.push_back(y);
    };
    // Equality counts as meeting: the crossings then lie on the half-pitch lines.
    path.lobes_meet = lobes * (2 * a) >= two_pi;
    if (!path.lobes_meet) {
        // p0 lies on the offset root circle at angle pitch - a, in line with a fillet centre. The
        // samples come as interleaved x, y values, and a trailing odd value is skipped.
        const xy p0 = on_circle(root, pitch - a);
        const std::vector<double> samples = sample_outer_profile(d, profiles, cnc_bore_sampling(rt));
        path.x.reserve(samples.size() / 2 + 2);
        path.y.reserve(samples.size() / 2 + 2);
        put(p0.x, p0.y);
        for (std::size_t k = 0; k + 1 < samples.size(); k += 2)
            put(samples[k], samples[k + 1]);
        put(p0.x, p0.y);
        return path;
    }

    const double h = two_pi / (2.0 * lobes);
    const double crossing = lobe_crossing_radius(dd, ro, lobes);
    // Room for the start, 251 points per lobe and the closing point: 6 lobes reserve 251 * 6 + 2 =
    // 1508.
    const std::size_t count = static_cast<std::size_t>(lobe_arc_steps + 1) * static_cast<std::size_t>(lobes) + 2;
    path.x.reserve(count);
    path.y.reserve(count);
    // phi advances before each lobe, so the first arc runs about the lobe centre at angle pitch,
    // from the crossing at pitch - h to the one at pitch + h.
    double phi = 0;
    xy current = on_circle(crossing, pitch - h);
    const xy p0 = current;
    put(p0.x, p0.y);
    for (std::int32_t i = 0; i < lobes; ++i) {
        phi += pitch;
        const xy centre = on_circle(dd, phi);
        const xy end = on_circle(crossing, phi + h);
        if (angles == lobe_arc_angles::clockwise_quadrants) {
            const std::vector<double> arc =
                sample_clockwise_arc(centre.x, centre.y, ro, current.x, current.y, end.x, end.y, lobe_arc_steps);
            for (std::size_t k = 0; k + 1 < arc.size(); k += 2)
                put(arc[k], arc[k + 1]);
            // The sampled arc's last x, y pair becomes the next arc's start.
            current = {arc[arc.size() - 2], arc.back()};
            continue;
        }
        // Clockwise about the lobe centre, through less than a turn.
        const double from = std::atan2(current.y - centre.y, current.x - centre.x);
        double to = std::atan2(end.y - centre.y, end.x - centre.x);
        // Lowering to by whole turns makes the sweep from - to lie in (0, 2 * pi], turning
        // clockwise.
        while (to >= from)
            to -= 2 * pi_long;
        // The first point of each arc recomputes current, so each crossing, p0 included, is
        // written twice in a row.
        for (int k = 0; k <= lobe_arc_steps; ++k) {
            const xy q = on_circle(ro, from - ((from - to) / lobe_arc_steps) * k);
            current = {centre.x + q.x, centre.y + q.y};
            put(current.x, current.y);
        }
    }
    put(p0.x, p0.y);
    return path;
}

} // namespace pellucor
