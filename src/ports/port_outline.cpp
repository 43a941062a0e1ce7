/*
 * Traces one port's closed outline as a point list and draws it. build_port_outline adds points
 * through outline_builder in a fixed round: start edge point, si fillet, inner arc, ei fillet, end
 * edge, eo fillet, outer arc, so fillet, start edge. It uses the centres, tangency points and edge
 * angles already placed by the fillet and corner code. It stores the points, and the index where
 * each corner's run starts, in the record, and returns line segments in view coordinates.
 */
#include "ports/port_outline.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/constants.h"

namespace pellucor {

void clear_outline(std::vector<double>& x, std::vector<double>& y, std::int32_t last)
{
    // Zeroes entries 0 to last, clipped to both vectors' sizes; a negative last still clears index
    // 0.
    const std::size_t n = std::min({x.size(), y.size(), static_cast<std::size_t>(std::max(last, 0)) + 1});
    std::fill_n(x.begin(), n, 0.0);
    std::fill_n(y.begin(), n, 0.0);
}

int half_degree_points(double extent)
{
    // Counts interior points at every half degree, endpoints excluded. An extent of 10 gives
    // floor(19) = 19 points, at 0.5 to 9.5; an extent below 1 degree, or NaN, gives none.
    const double bound = 2 * extent - 1;
    if (!(bound >= 1))
        return 0;
    return int_floor32(bound);
}

namespace {

double acos_degrees(double x)
{
    checked(x);
    // Clamped so that rounding just past ±1 in a sweep's cosine yields 0 or 180 degrees instead of
    // NaN.
    x = std::clamp(x, -1.0, 1.0);
    return std::acos(x) * 180 / pi;
}

struct point {
    double x, y;
};

class outline_builder {
public:
    explicit outline_builder(std::vector<point>& pts) : pts_(pts) {}
    std::int32_t add(double x, double y)
    {
        // The new point's index is checked against port_array_last before the point is stored; add
        // returns that index.
        checked_index(static_cast<long long>(pts_.size()), port_array_last);
        pts_.push_back({checked(x), checked(y)});
        return static_cast<std::int32_t>(pts_.size() - 1);
    }
    // Interior points of a fillet of centre (cx, cy), from direction phi.
    void fillet(double cx, double cy, double rf, double phi, double sweep)
    {
        const int n = half_degree_points(sweep);
        for (int k = 1; k <= n; ++k) {
            // Steps by +k/2 degrees, but the y term is negated, so increasing phi turns clockwise
            // in ordinary axes.
            const double r = (phi + k / 2.0) * pi / 180;
            add(cx + rf * std::cos(r), cy + rf * -std::sin(r));
        }
    }
    // Interior points of an arc of radius r about (cx, 0), from angle a0 in
    // direction s.
    void arc(double cx, double r, double a0, int s, double extent)
    {
        const int n = half_degree_points(extent);
        for (int k = 1; k <= n; ++k) {
            const double a = (a0 + s * (k / 2.0)) * pi / 180;
            add(r * std::cos(a) + cx, r * std::sin(a));
        }
    }
    void edge(double x0, double y0, double x1, double y1)
    {
        for (int k = 1; k <= 19; ++k)
            add(x0 + k * (x1 - x0) / 20, y0 + k * (y1 - y0) / 20);
    }

private:
    std::vector<point>& pts_;
};

} // namespace

double inner_fillet_sweep(double rf, double ri, double d)
{
    // Uses the law of cosines in the triangle formed by the origin, the fillet centre (ri + rf
    // from the origin) and the edge point (d from the origin, rf from the centre). It gives the
    // angle at the centre between the edge point and the origin, which is the sweep to the arc
    // tangency point. For example, rf 1, ri 9 and d² 101 give a cosine of 0, so 90 degrees.
    return acos_degrees(checked_div(rf * rf + (ri + rf) * (ri + rf) - d * d, 2 * rf * (ri + rf)));
}

double outer_fillet_sweep(double rf, double ro, double d)
{
    // Uses the same triangle about the outer circle's centre, but the arc tangency point lies away
    // from that centre, so the sweep is 180 minus the angle.
    return 180 - acos_degrees(checked_div(rf * rf + (ro - rf) * (ro - rf) - d * d,
                                          2 * rf * (ro - rf)));
}

port_drawing build_port_outline(port_design_record& pd, port_side side, double e,
                                view_state_record& view)
{
    port_fields f = fields_of(pd, side);
    const double rf = pd.port_fillet_radius;
    const double ri = f.inner_r;
    const double ro = f.outer_r;
    const double ts = pd.start_edge_angle;
    const double te = pd.end_edge_angle;

    f.tan_eo_arc_x = checked(ro * std::cos(f.eo_arc_angle * pi / 180) - e);
    f.tan_eo_arc_y = checked(ro * std::sin(f.eo_arc_angle * pi / 180));

    clear_outline(f.x, f.y, f.last);
    // The eccentric offset is set only for the inlet, so an outlet is drawn with whatever offset
    // the last inlet call left in view.
    if (side == port_side::inlet)
        view.view_ecc_offset = e * view.view_scale;

    std::vector<point> pts;
    pts.reserve(4096);
    outline_builder b(pts);
    const bool filleted = rf != 0;

    b.add(f.tan_si_edge_x, f.tan_si_edge_y);
    f.start_si = 0;
    if (filleted) {
        const double d = std::sqrt(f.tan_si_edge_x * f.tan_si_edge_x + f.tan_si_edge_y * f.tan_si_edge_y);
        b.fillet(f.si_centre_x, f.si_centre_y, rf, ts * 180 / pi, inner_fillet_sweep(rf, ri, d));
        b.add(f.tan_si_arc_x, f.tan_si_arc_y);
    }
    b.arc(0, ri, f.si_arc_angle, +1, f.ei_arc_angle - f.si_arc_angle);
    f.start_ei = b.add(f.tan_ei_arc_x, f.tan_ei_arc_y);
    if (filleted) {
        const double d = std::sqrt(f.tan_ei_edge_x * f.tan_ei_edge_x + f.tan_ei_edge_y * f.tan_ei_edge_y);
        b.fillet(f.ei_centre_x, f.ei_centre_y, rf, 180 - f.ei_arc_angle, inner_fillet_sweep(rf, ri, d));
        b.add(f.tan_ei_edge_x, f.tan_ei_edge_y);
    }
    b.edge(f.tan_ei_edge_x, f.tan_ei_edge_y, f.tan_eo_edge_x, f.tan_eo_edge_y);
    f.start_eo = b.add(f.tan_eo_edge_x, f.tan_eo_edge_y);
    if (filleted) {
        const double dx = f.tan_eo_edge_x + e;
        const double d = std::sqrt(dx * dx + f.tan_eo_edge_y * f.tan_eo_edge_y);
        double psi = te * 180 / pi;
        if (psi < 0)
            psi += 360;
        else if (psi >= 360)
            psi -= 360;
        b.fillet(f.eo_centre_x, f.eo_centre_y, rf, psi, outer_fillet_sweep(rf, ro, d));
        b.add(f.tan_eo_arc_x, f.tan_eo_arc_y);
    }
    b.arc(-e, ro, f.eo_arc_angle, -1, f.eo_arc_angle - f.so_arc_angle);
    f.start_so = b.add(f.tan_so_arc_x, f.tan_so_arc_y);
    if (filleted) {
        const double dx = f.tan_so_edge_x + e;
        const double d = std::sqrt(dx * dx + f.tan_so_edge_y * f.tan_so_edge_y);
        const double sweep = outer_fillet_sweep(rf, ro, d);
        // Starts one sweep before the start edge angle, so the points end close to that edge's
        // direction.
        b.fillet(f.so_centre_x, f.so_centre_y, rf, ts * 180 / pi - sweep, sweep);
        b.add(f.tan_so_edge_x, f.tan_so_edge_y);
    }
    b.edge(f.tan_so_edge_x, f.tan_so_edge_y, f.tan_si_edge_x, f.tan_si_edge_y);
    // The first point is repeated last, closing the outline; last is its index.
    const std::int32_t last = b.add(f.tan_si_edge_x, f.tan_si_edge_y);

    const double sign = side == port_side::inlet ? 1.0 : -1.0;
    auto px = [&](double x) { return static_cast<float>(view.view_centre_x + view.view_scale * x + view.view_ecc_offset); };
    auto py = [&](double y) { return static_cast<float>(view.view_centre_y + sign * (view.view_scale * y)); };

    port_drawing drawing;
    drawing.outline.colour = side == port_side::inlet ? inlet_colour : outlet_colour;
    drawing.outline.width = 2;
    drawing.angle_lines.colour = angle_line_colour;
    drawing.angle_lines.width = 1;
    auto angle_line = [&](double x0, double x, double y) {
        drawing.angle_lines.lines.push_back({px(x0), py(0), px(x), py(y)});
    };
    angle_line(0, f.corner_si_x, f.corner_si_y);
    angle_line(-e, f.corner_so_x, f.corner_so_y);
    angle_line(0, f.corner_ei_x, f.corner_ei_y);
    angle_line(-e, f.corner_eo_x, f.corner_eo_y);

    drawing.outline.lines.reserve(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
        f.x[k] = pts[k].x;
        f.y[k] = pts[k].y;
        if (k + 1 < pts.size())
            drawing.outline.lines.push_back(
                {px(pts[k].x), py(pts[k].y), px(pts[k + 1].x), py(pts[k + 1].y)});
    }
    // Inlet Y is drawn with a plus sign and stored negated, while outlet Y is drawn negated and
    // stored as is, so each side's stored Y has the opposite sign to the drawn one.
    if (side == port_side::inlet)
        for (std::int32_t k = 0; k <= last; ++k)
            f.y[k] = -f.y[k];
    f.last = last;
    return drawing;
}

} // namespace pellucor
