/*
 * Turns the computed rotor geometry into view primitives. set_view_scale fits the maximum outer
 * diameter to 95 percent of the square view and stores the scale and eccentricity offset that the
 * other functions read. inner_rotor_segments joins plot_points into a closed polyline,
 * max_diameter_circle gives the outer diameter's bounding box, and outer_rotor_arcs builds fillet,
 * lobe and root arcs from outer_arc_values, with angles from direction_angle in radians.
 */
#include "design/rotor_set_drawing.h"

#include "core/checked.h"
#include "core/constants.h"
#include "core/rounding.h"

#include <cmath>

namespace pellucor {

double direction_angle(double dx, double dy)
{
    // Vertical vectors are settled here since atan would need dy / 0; the zero vector has no
    // direction and throws.
    if (dx == 0) {
        if (dy > 0)
            return pi_long / 2;
        if (dy < 0)
            return 3 * pi_long / 2;
        throw calc_error(calc_fault::division_by_zero, "direction of a zero vector");
    }
    double a = std::atan(checked_div(dy, dx));
    // atan gives -pi/2..pi/2; adding pi for dx < 0 and 2 pi for dx > 0, dy < 0 maps results into
    // 0..2 pi. Example (-1, -1): pi/4 + pi = 5 pi/4.
    if (dx < 0)
        a += pi_long;
    else if (dy < 0)
        a += 6.28318530717958;
    return a;
}

void set_view_scale(context& ctx)
{
    view_state_record& v = ctx.view_state;
    // Example: view_size 400 and maximum diameter 80 give scale 4.75; e = 5 gives an offset of
    // 23.75.
    v.view_scale = checked_div(v.view_size * 0.95, ctx.rotor_design.max_outer_diameter);
    v.view_ecc_offset = ctx.rotor_design.eccentricity * v.view_scale;
}

std::vector<view_segment> inner_rotor_segments(const context& ctx)
{
    const view_state_record& v = ctx.view_state;
    const rotor_profiles_record& p = ctx.rotor_profiles;
    const double half = v.view_size / 2.0;
    // x moves by the scaled eccentricity and half tip clearance; y is not mirrored.
    const double shift = ctx.rotor_design.half_tip_clearance * v.view_scale;
    const long long last = static_cast<long long>(p.plot_points.size()) - 1;
    auto point = [&](long long j, float& x, float& y) {
        double px = p.plot_points[checked_index(2 * j, last)];
        double py = p.plot_points[checked_index(2 * j + 1, last)];
        x = static_cast<float>(((v.view_scale * px + half) + v.view_ecc_offset) + shift);
        y = static_cast<float>(v.view_scale * py + half);
    };
    // plot_last is 7200 / draw_resolution + 1, so there are that many pairs.
    const long long count = int_floor32((p.plot_last - 1) / 2 + 1);
    std::vector<view_segment> out;
    // A plot_last below 1 gives no segments.
    if (count < 1)
        return out;
    out.reserve(static_cast<std::size_t>(count));
    for (long long r = 0; r <= count - 2; ++r) {
        view_segment s;
        point(r, s.x1, s.y1);
        point(r + 1, s.x2, s.y2);
        out.push_back(s);
    }
    view_segment close;
    point(count - 1, close.x1, close.y1);
    point(0, close.x2, close.y2);
    out.push_back(close);
    return out;
}

view_circle max_diameter_circle(const context& ctx)
{
    const view_state_record& v = ctx.view_state;
    view_circle c;
    c.height = static_cast<float>(v.view_scale * ctx.rotor_design.max_outer_diameter);
    c.width = c.height;
    c.left = static_cast<float>(v.view_size / 2.0 - c.width / 2.0);
    c.top = static_cast<float>(v.view_size / 2.0 - c.height / 2.0);
    return c;
}

std::vector<view_arc> outer_rotor_arcs(const context& ctx, const outer_arc_values& a)
{
    const view_state_record& v = ctx.view_state;
    const rotor_design_record& d = ctx.rotor_design;
    const double half = v.view_size / 2.0;
    const double s = v.view_scale;
    const double f = d.outer_fillet_radius;
    const double root = d.outer_root_radius;
    const int n = d.num_lobes;
    auto arc = [&](double x, double y, double radius, double start, double end) {
        view_arc out;
        out.cx = static_cast<float>(half + s * x);
        // Centres are mirrored in y about the view centre; angles keep direction_angle's sense.
        out.cy = static_cast<float>(half - s * y);
        out.radius = static_cast<float>(radius * s);
        out.start = static_cast<float>(start);
        out.end = static_cast<float>(end);
        return out;
    };

    std::vector<view_arc> arcs;
    // max(n, 0) keeps the size non-negative for a negative lobe count.
    std::vector<double> psi_lead(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<double> psi_trail(psi_lead.size());
    double theta = 0;
    // Lobe k is centred at (k + 1) pitches, so the first lobe sits one pitch from the x axis.
    for (int k = 0; k < n; ++k) {
        theta += a.lobe_pitch;
        const double cx = a.lobe_centre_radius * std::cos(theta);
        const double cy = a.lobe_centre_radius * std::sin(theta);
        double b_lead = 0, b_trail = 0;
        for (int side = 0; side < 2; ++side) {
            const bool leading = side == 0;
            // The leading side lies at theta minus alpha or beta, the trailing side at theta plus
            // them; the root point lies on the root circle in the fillet centre's direction.
            const double fa = leading ? theta - a.fillet_centre_angle : theta + a.fillet_centre_angle;
            const double ta = leading ? theta - a.lobe_tangent_angle : theta + a.lobe_tangent_angle;
            const double fx = a.fillet_centre_radius * std::cos(fa), fy = a.fillet_centre_radius * std::sin(fa);
            const double rx = root * std::cos(fa), ry = root * std::sin(fa);
            const double tx = a.lobe_tangent_radius * std::cos(ta), ty = a.lobe_tangent_radius * std::sin(ta);
            // A zero fillet radius draws no fillet arcs.
            if (f != 0) {
                const double a_root = direction_angle(rx - fx, ry - fy);
                const double a_lobe = direction_angle(tx - fx, ty - fy);
                arcs.push_back(leading ? arc(fx, fy, f, a_root, a_lobe) : arc(fx, fy, f, a_lobe, a_root));
            }
            const double b = direction_angle(tx - cx, ty - cy);
            const double psi = direction_angle(rx, ry);
            if (leading) {
                b_lead = b;
                psi_lead[static_cast<std::size_t>(k)] = psi;
            } else {
                b_trail = b;
                psi_trail[static_cast<std::size_t>(k)] = psi;
            }
        }
        // Each lobe arc runs from the trailing to the leading tangent direction, after that lobe's
        // fillets.
        arcs.push_back(arc(cx, cy, d.outer_lobe_radius, b_trail, b_lead));
    }
    for (int k = 0; k < n; ++k) {
        // Root arc k joins lobe k's trailing root point to lobe k + 1's leading one, the last
        // wrapping to lobe 0.
        const double to = psi_lead[static_cast<std::size_t>((k + 1) % n)];
        arcs.push_back(arc(0, 0, root, psi_trail[static_cast<std::size_t>(k)], to));
    }
    return arcs;
}

} // namespace pellucor
