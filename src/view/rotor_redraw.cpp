/*
 * Works out what the design view shows while the rotors turn. Each angle step or typed angle is
 * wrapped into 0..360, and the outer rotor's angle is derived from the inner one. The inner
 * profile is converted once to polar form and then turned, scaled and joined into a closed chain
 * of segments. The outer rotor is rebuilt, at its own angle, as fillet, lobe and root arcs from
 * its radii. A polar set keeps a copy of the points it came from, so a caller can test it with
 * taken_from before reusing it.
 */
#include "view/rotor_redraw.h"

#include "core/checked.h"
#include "core/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace pellucor {

namespace {
constexpr double pi = 3.1415927;

// The angle is wrapped once each way, so 365 becomes 5 and -1 becomes 359, but 725 only drops to
// 365. The box text is floored to one decimal. The outer angle is (n - 1)/n of the inner one: with
// 5 lobes, 90 gives 72. Zero lobes give an outer angle of 0 rather than dividing by zero.
rotation finish_rotation(double angle, int num_lobes)
{
    if (angle >= 360)
        angle -= 360;
    if (angle < 0)
        angle += 360;
    rotation r;
    r.inner_angle = angle;
    r.text = box_number_text(std::floor(angle * 10) / 10);
    r.outer_angle = num_lobes != 0 ? (num_lobes - 1) * angle / num_lobes : 0;
    return r;
}

// Direction of (dx, dy) in [0, 2*pi).
double direction(double dx, double dy)
{
    // A zero dx would divide by zero in atan, so it is settled here: pi/2 when dy >= 0 (the zero
    // vector included) and 3pi/2 otherwise.
    if (dx == 0)
        return dy >= 0 ? 1.5707963267949 : 4.71238898038469;
    // atan alone gives -pi/2..pi/2. Adding pi for the left half and 2pi for the lower right half
    // brings every result into [0, 2pi): (-1, -1) gives pi/4 + pi = 5pi/4.
    double a = std::atan(dy / dx);
    if (dx < 0)
        a += 3.14159265358979;
    else if (dy < 0)
        a += 6.28318530717958;
    return a;
}
} // namespace

rotation step_rotation(double inner_angle, int direction_sign, int num_lobes)
{
    // Any positive sign adds one degree; zero or a negative sign subtracts one.
    return finish_rotation(inner_angle + (direction_sign > 0 ? 1 : -1), num_lobes);
}

rotation typed_rotation(const std::string& text, int num_lobes)
{
    // Flooring sends 12.7 to 12 and -3.5 to -4, which the wrap then turns into 356.
    return finish_rotation(std::floor(text_to_number_skipping_blanks(text)), num_lobes);
}

inner_polar_points polar_points_of(const std::vector<double>& pp, double plot_last)
{
    inner_polar_points out;
    out.plot_points = pp;
    out.plot_last = plot_last;
    // m is the number of (x, y) pairs used, llround((plot_last + 1) / 2), capped at the pairs
    // actually stored. plot_last = 9 with 20 values gives 5 pairs.
    long long m = static_cast<long long>(std::llround((plot_last + 1) / 2));
    if (m > static_cast<long long>(pp.size() / 2))
        m = static_cast<long long>(pp.size() / 2);
    // With fewer than two pairs, r and phi stay empty, which turned_inner_chain takes as nothing
    // to draw. The source copy is still kept, so taken_from matches and the result is not rebuilt
    // each time.
    if (m < 2)
        return out;
    out.r.resize(static_cast<std::size_t>(m));
    out.phi.resize(static_cast<std::size_t>(m));
    for (long long j = 0; j < m; ++j) {
        double x = pp[2 * j], y = pp[2 * j + 1];
        double phi;
        // phi lies in -pi/2..3pi/2 without further wrapping; it is only ever used through cos and
        // sin.
        if (x == 0)
            phi = y >= 0 ? pi / 2 : -pi / 2;
        else {
            phi = std::atan(y / x);
            if (x < 0)
                phi += pi;
        }
        out.r[static_cast<std::size_t>(j)] = std::sqrt(x * x + y * y);
        out.phi[static_cast<std::size_t>(j)] = phi;
    }
    return out;
}

bool taken_from(const inner_polar_points& p, const std::vector<double>& pp, double plot_last)
{
    // plot_last is compared by its bits rather than with ==, so a NaN still matches itself and -0
    // differs from 0. memcmp compares the points bit for bit in the same way.
    return std::bit_cast<std::uint64_t>(p.plot_last) == std::bit_cast<std::uint64_t>(plot_last) &&
           p.plot_points.size() == pp.size() &&
           (pp.empty() || std::memcmp(p.plot_points.data(), pp.data(), pp.size() * sizeof(double)) == 0);
}

std::vector<view_segment> turned_inner_chain(const inner_polar_points& polar, double inner_angle, double cx,
                                             double cy, double s, double ecc_offset)
{
    std::vector<view_segment> chain;
    const std::size_t m = polar.r.size();
    if (m < 2)
        return chain;
    // The turn is added to every phi, which rotates the chain about (cx + ecc_offset, cy). Because
    // Y adds the sine on a downward screen axis, a rising angle turns clockwise on screen.
    const double a = inner_angle * pi / 180;
    std::vector<float> X(m), Y(m);
    for (std::size_t j = 0; j < m; ++j) {
        const double r = polar.r[j], phi = polar.phi[j];
        X[j] = static_cast<float>(cx + ecc_offset + s * r * std::cos(phi + a));
        Y[j] = static_cast<float>(cy + s * r * std::sin(phi + a));
    }
    chain.reserve(m);
    for (std::size_t j = 0; j + 1 < m; ++j)
        chain.push_back({X[j], Y[j], X[j + 1], Y[j + 1]});
    // The closing segment returns to the first point, so m points give m segments.
    chain.push_back({X[m - 1], Y[m - 1], X[0], Y[0]});
    return chain;
}

std::vector<view_segment> turned_inner_chain(const std::vector<double>& pp, double plot_last,
                                          double inner_angle, double cx, double cy, double s,
                                          double ecc_offset)
{
    // This overload converts afresh on every call; a caller that redraws often can keep an
    // inner_polar_points and use the other overload instead.
    return turned_inner_chain(polar_points_of(pp, plot_last), inner_angle, cx, cy, s, ecc_offset);
}

std::optional<std::vector<view_arc>> turned_outer_arcs(const outer_rotor_shape& g,
                                                       double outer_angle, double cx, double cy,
                                                       double s)
{
    const int n = g.num_lobes;
    // Guards the pitch division below, which needs at least one lobe.
    if (n < 1)
        return std::nullopt;
    const double D = g.lobe_centre_radius, Ro = g.lobe_radius, Rroot = g.root_radius,
                 f = g.fillet_radius;
    std::vector<view_arc> arcs;
    try {
        const double pitch = 6.2831853 / n;
        // By the cosine rule, c1 is the cosine of the angle at the rotor centre between the lobe
        // centre (at D) and a fillet centre (at Rroot - f), which lie Ro + f apart. Any calc_error
        // from the checked helpers ends the function with nullopt.
        double c1 = checked_div(D * D + (Rroot - f) * (Rroot - f) - (Ro + f) * (Ro + f),
                                2 * (Rroot - f) * D);
        double alpha = arc_cosine(c1);
        double f0x = (Rroot - f) * std::cos(alpha), f0y = (Rroot - f) * std::sin(alpha);
        // t and gamma place the point where the lobe arc meets the fillet, in polar form about the
        // rotor centre, again by the cosine rule.
        double beta = checked_atan(checked_div(f0y, f0x - D));
        double t = checked_sqrt(Ro * Ro + D * D - 2 * D * Ro * std::cos(beta));
        double c2 = checked_div(t * t + D * D - Ro * Ro, 2 * D * t);
        double gamma = arc_cosine(c2);

        // Y is subtracted so that positive y goes up on screen. The arc angles are passed on as
        // direction returns them, in radians.
        auto arc = [&](double x, double y, double r, double from, double to) {
            arcs.push_back({static_cast<float>(cx + s * x), static_cast<float>(cy - s * y),
                            static_cast<float>(r * s), static_cast<float>(from),
                            static_cast<float>(to)});
        };
        std::vector<double> rho_first(n), rho_second(n);
        // theta is advanced before each lobe is placed, so lobe k sits at (k + 1)·pitch minus the
        // outer angle. With 4 lobes at angle 0, the first lobe lies at 90 degrees.
        double theta = -outer_angle * pi / 180;
        for (int k = 0; k < n; ++k) {
            theta += pitch;
            double lx = D * std::cos(theta), ly = D * std::sin(theta);
            double lambda_first = 0, lambda_second = 0;
            // The two signs are the two flanks of lobe k. Each flank's fillet runs between its
            // root point p and its tangent point t, with the ends swapped so that both flanks run
            // the same way round.
            for (int sigma : {-1, 1}) {
                double ca = std::cos(theta + sigma * alpha), sa = std::sin(theta + sigma * alpha);
                double px = Rroot * ca, py = Rroot * sa;
                double fx = (Rroot - f) * ca, fy = (Rroot - f) * sa;
                double tx = t * std::cos(theta + sigma * gamma), ty = t * std::sin(theta + sigma * gamma);
                if (f != 0) {
                    double to_p = direction(px - fx, py - fy), to_t = direction(tx - fx, ty - fy);
                    if (sigma < 0)
                        arc(fx, fy, f, to_p, to_t);
                    else
                        arc(fx, fy, f, to_t, to_p);
                }
                double lambda = direction(tx - lx, ty - ly);
                // The root point's direction is kept per lobe, because the root arcs can only be
                // drawn once every lobe has been placed.
                double rho = direction(px, py);
                if (sigma < 0) {
                    lambda_first = lambda;
                    rho_first[k] = rho;
                } else {
                    lambda_second = lambda;
                    rho_second[k] = rho;
                }
            }
            // The lobe arc spans from the second flank's tangent direction back to the first,
            // about the lobe centre.
            arc(lx, ly, Ro, lambda_second, lambda_first);
        }
        // Each root arc joins one lobe's second flank to the next lobe's first, and the final one
        // wraps round to lobe 0. This gives N fillet pairs (when f is not 0), N lobe arcs and N
        // root arcs.
        for (int k = 0; k + 1 < n; ++k)
            arc(0, 0, Rroot, rho_second[k], rho_first[k + 1]);
        arc(0, 0, Rroot, rho_second[n - 1], rho_first[0]);
    } catch (const calc_error&) {
        return std::nullopt;
    }
    return arcs;
}

} // namespace pellucor
