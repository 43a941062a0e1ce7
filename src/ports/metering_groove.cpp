/*
 * Designs the metering groove and traces its outline. design_metering_groove reads width and
 * length, re-reads the design inputs and calls metering_groove_geometry. That call writes radii,
 * mouth, extension, far-corner and fillet points into port_design and carries angles and fillet
 * centres in groove_working. build_groove_outline must come after it, since it reads both to lay a
 * closed point chain into the groove arrays and turn it into two line sets in view co-ordinates. A
 * calc_error raised by the checked helpers anywhere in this chain is caught by
 * design_metering_groove, which empties the outline again.
 */
#include "ports/metering_groove.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/constants.h"
#include "ports/design_ports.h"
#include "ports/port_fillets.h"
#include "ports/port_texts.h"

namespace pellucor {

namespace {

struct point {
    double x, y;
};

// P(a, R): the point at angle a (degrees) on the circle of radius R about O.
point on_groove_circle(double a, double R, double e)
{
    // Degrees become radians, and the x is shifted by -e/2 because the groove circles are centred
    // at (-e/2, 0), not at the origin.
    const double r = a * pi / 180;
    return {checked(R * std::cos(r) - e / 2), checked(R * std::sin(r))};
}

// Crossing of the circle of radius R about O with y = m x + c, the one with
// the smaller x for a sloping line.
point mouth_point(double m, double c, double R, double e)
{
    // Putting y = m x + c into (x + e/2)^2 + y^2 = R^2 gives A x^2 + B x + C = 0 with these three
    // coefficients.
    const double A = 1 + m * m;
    const double B = e + 2 * m * c;
    const double C = e * e / 4 + c * c - R * R;
    // A negative D means the circle does not reach the end edge's line.
    const double D = checked(B * B - 4 * A * C);
    const double root = checked_sqrt(D);
    const double x1 = checked_div(-B + root, 2 * A);
    const double x2 = checked_div(-B - root, 2 * A);
    const double y1 = checked(m * x1 + c);
    const double y2 = checked(m * x2 + c);
    // Since A > 0, x2 is the smaller root. With distinct roots the slope test picks it for either
    // sign of m. A level line (m == 0) or a single touching root keeps x1.
    if ((m < 0 && y2 > y1) || (m > 0 && y2 < y1))
        return {x2, y2};
    return {x1, y1};
}

double mouth_angle(point p, double e)
{
    // A negative angle from tangency_angle is moved up by 180 degrees.
    double a = tangency_angle(p.x, p.y, e / 2);
    if (a < 0)
        a = a + 180;
    return a;
}

double acos_degrees(double x)
{
    checked(x);
    // The clamp keeps a cosine that rounding pushed just past 1 (say 1.0000000001) at 0 degrees
    // rather than NaN.
    return std::acos(std::clamp(x, -1.0, 1.0)) * 180 / pi;
}

// Appends outline points to a caller's vector. Each add returns the new point's index, which the
// outline keeps as its markers.
class groove_builder {
public:
    explicit groove_builder(std::vector<point>& pts, double e) : pts_(pts), e_(e) {}
    std::int32_t add(point p)
    {
        // The index the point will take is checked against groove_array_last, because every point
        // is later copied into the fixed groove arrays.
        checked_index(static_cast<long long>(pts_.size()), groove_array_last);
        pts_.push_back({checked(p.x), checked(p.y)});
        return static_cast<std::int32_t>(pts_.size() - 1);
    }
    void arc(double R, double a0, int s, double span)
    {
        // Points step half a degree from a0 in direction s. The start angle itself is never added
        // (k begins at 1), and the caller adds the exact end point.
        const int n = half_degree_points(span);
        for (int k = 1; k <= n; ++k)
            add(on_groove_circle(a0 + s * (k / 2.0), R, e_));
    }
    void fillet(point c, double rf, point start, double sweep)
    {
        // The start angle is measured with y negated, and the points use -sin, so each
        // whole-degree step about c turns the same way the angle is measured. The run excludes
        // start, and its exact end point is added by the caller.
        const double psi0 = std::atan2(-(start.y - c.y), start.x - c.x) * 180 / pi;
        const int n = whole_degree_points(sweep);
        for (int k = 1; k <= n; ++k) {
            const double r = (psi0 + k) * pi / 180;
            add({c.x + rf * std::cos(r), c.y + rf * -std::sin(r)});
        }
    }

private:
    std::vector<point>& pts_;
    double e_;
};

} // namespace

int whole_degree_points(double sweep)
{
    // sweep 37.6 gives 36 points, sweep 1.8 gives none, and a NaN sweep also gives none because
    // the comparison fails.
    const double bound = sweep - 1;
    if (!(bound >= 1))
        return 0;
    return int_floor32(bound);
}

groove_status metering_groove_geometry(port_design_record& pd, double w, double L, double e,
                                       groove_working& g)
{
    const double xi = pd.outlet_corner_ei_x, yi = pd.outlet_corner_ei_y;
    const double xo = pd.outlet_corner_eo_x, yo = pd.outlet_corner_eo_y;
    // The slope of the outlet's end edge through its sharp corners E_i and E_o. Corners with equal
    // x give a zero divisor.
    const double m = checked_div(yo - yi, xo - xi);

    const double r_in = pd.outlet_inner_r, r_out = pd.outlet_outer_r;
    // This reduces to (r_in + r_out) / 2. With r_in 20, r_out 30 and e 4: 20 + 3 + 2 = 25. A width
    // of 3 then gives Ri 23.5 and Ro 26.5.
    const double rc = checked(r_in + (r_out - e - r_in) / 2 + e / 2);
    g.mid_r = rc;
    pd.groove_mid_r = rc;
    const double Ri = rc - w / 2;
    const double Ro = rc + w / 2;
    pd.groove_inner_r = Ri;
    pd.groove_outer_r = Ro;

    const double c = checked(yi - m * xi);
    const point mi = mouth_point(m, c, Ri, e);
    pd.groove_mouth_inner_x = mi.x;
    pd.groove_mouth_inner_y = mi.y;
    const point mo = mouth_point(m, c, Ro, e);
    pd.groove_mouth_outer_x = mo.x;
    pd.groove_mouth_outer_y = mo.y;

    g.mouth_inner_angle = mouth_angle(mi, e);
    g.mouth_outer_angle = mouth_angle(mo, e);
    pd.groove_mouth_inner_angle = g.mouth_inner_angle;
    pd.groove_mouth_outer_angle = g.mouth_outer_angle;
    // The groove length is used directly as an angle in degrees about O, counted on from each
    // mouth.
    g.far_inner_angle = L + g.mouth_inner_angle;
    g.far_outer_angle = L + g.mouth_outer_angle;

    // The arc of delta degrees at rc is 0.6 w long. With w 3 and rc 25, delta = 648 / (50 pi),
    // about 4.13 degrees, and the arc is 1.8. The extension points lie delta behind the mouths.
    g.ext_angle = checked_div(w * 216, (rc + rc) * pi);
    const point xo_pt = on_groove_circle(g.mouth_outer_angle - g.ext_angle, Ro, e);
    pd.groove_ext_outer_x = xo_pt.x;
    pd.groove_ext_outer_y = xo_pt.y;
    const point xi_pt = on_groove_circle(g.mouth_inner_angle - g.ext_angle, Ri, e);
    pd.groove_ext_inner_x = xi_pt.x;
    pd.groove_ext_inner_y = xi_pt.y;

    // The fillet radius is the smaller of half the width and the port fillet radius. w 3 with a
    // port fillet of 2 gives 1.5.
    const double rf = w / 2 >= pd.port_fillet_radius ? pd.port_fillet_radius : w / 2;
    pd.groove_fillet_radius = rf;

    const point fi = on_groove_circle(g.far_inner_angle, Ri, e);
    pd.groove_corner_fi_x = fi.x;
    pd.groove_corner_fi_y = fi.y;
    const point fo = on_groove_circle(g.far_outer_angle, Ro, e);
    pd.groove_corner_fo_x = fo.x;
    pd.groove_corner_fo_y = fo.y;

    // A level far-end line keeps the value at which neither step rule
    // applies, so its searches end in the search failure.
    const double dx = fo.x - fi.x;
    const double dy = fo.y - fi.y;
    double t = half_pi_long;
    if (dy != 0) {
        // The angle whose tangent is dx/dy. With dx -1 and dy 1, atan gives -pi/4, and it becomes
        // 3pi/4.
        t = checked_atan(dx / dy);
        if (dx < 0 && t < 0)
            t = t + pi;
    }
    g.far_line_angle = t;
    const double tan_t = checked(std::tan(t));

    {
        const double a = g.far_inner_angle;
        const double ar = a * pi / 180;
        const double T = checked_div(Ri * std::cos(ar) - rf * std::cos(t) - Ri * tan_t * std::sin(ar) -
                                         rf * tan_t * std::sin(t),
                                     Ri + rf);
        // The inner fillet's centre lies on the circle Ri + rf, just outside the inner arc it
        // touches. phi is that centre's angle about O.
        const auto phi = stepping_search(a, T, t, fillet_function::cos_minus_sin_tan, step_rule::by_edge_angle);
        if (!phi)
            return groove_status::search_failed;
        if (*phi < 0)
            return groove_status::out_of_range;
        g.fi_angle = *phi;
        const point ci = on_groove_circle(*phi, Ri + rf, e);
        g.fi_centre_x = ci.x;
        g.fi_centre_y = ci.y;
        // The fillet meets the far-end line at the centre plus rf along (cos t, -sin t). It meets
        // the arc at phi on Ri, because the centre and the arc share O.
        pd.groove_tan_fi_line_x = checked(ci.x + rf * std::cos(t));
        pd.groove_tan_fi_line_y = checked(ci.y + rf * -std::sin(t));
        const point arc = on_groove_circle(*phi, Ri, e);
        pd.groove_tan_fi_arc_x = arc.x;
        pd.groove_tan_fi_arc_y = arc.y;
    }
    {
        const double a = g.far_outer_angle;
        const double ar = a * pi / 180;
        const double T = checked_div(Ro * std::cos(ar) - rf * std::cos(t) - Ro * tan_t * std::sin(ar) -
                                         rf * tan_t * std::sin(t),
                                     Ro - rf);
        // The outer fillet's centre lies on Ro - rf, inside the outer arc. Past 180 degrees is out
        // of range.
        const auto phi = stepping_search(a, T, t, fillet_function::cos_minus_sin_tan, step_rule::by_edge_angle);
        if (!phi)
            return groove_status::search_failed;
        if (*phi > 180)
            return groove_status::out_of_range;
        g.fo_angle = *phi;
        const point co = on_groove_circle(*phi, Ro - rf, e);
        g.fo_centre_x = co.x;
        g.fo_centre_y = co.y;
        pd.groove_tan_fo_line_x = checked(co.x + rf * std::cos(t));
        pd.groove_tan_fo_line_y = checked(co.y + rf * -std::sin(t));
        // A half-circle far end: both fillets meet in one point.
        if (w / 2 == pd.groove_fillet_radius) {
            pd.groove_tan_fo_line_x = pd.groove_tan_fi_line_x;
            pd.groove_tan_fo_line_y = pd.groove_tan_fi_line_y;
        }
        const point arc = on_groove_circle(*phi, Ro, e);
        pd.groove_tan_fo_arc_x = arc.x;
        pd.groove_tan_fo_arc_y = arc.y;
    }
    return groove_status::ok;
}

groove_drawing build_groove_outline(port_design_record& pd, const groove_working& g, double e,
                                    const view_state_record& view)
{
    clear_outline(pd.groove_x, pd.groove_y, pd.groove_last);

    const double Ri = pd.groove_inner_r, Ro = pd.groove_outer_r;
    const double rf = pd.groove_fillet_radius;
    const point O{-e / 2, 0};
    const point mi{pd.groove_mouth_inner_x, pd.groove_mouth_inner_y};
    const point mo{pd.groove_mouth_outer_x, pd.groove_mouth_outer_y};
    const point fi_arc{pd.groove_tan_fi_arc_x, pd.groove_tan_fi_arc_y};
    const point fi_line{pd.groove_tan_fi_line_x, pd.groove_tan_fi_line_y};
    const point fo_line{pd.groove_tan_fo_line_x, pd.groove_tan_fo_line_y};
    const point fo_arc{pd.groove_tan_fo_arc_x, pd.groove_tan_fo_arc_y};

    // Indices are stored only once the whole outline is built.
    std::int32_t far_fi, far_fo, mouth_last, ext_outer, ext_inner, last;
    std::vector<point> pts;
    pts.reserve(2048);
    groove_builder b(pts, e);
    // The chain runs from the inner mouth forward along Ri, round the inner fillet, across the far
    // end, round the outer fillet and back along Ro to the outer mouth. It then goes back delta on
    // Ro, jumps to Ri, and runs forward to the inner mouth again.
    b.add(mi);
    b.arc(Ri, g.mouth_inner_angle, +1, g.fi_angle - g.mouth_inner_angle);
    far_fi = b.add(fi_arc);
    std::int32_t last_added = far_fi;
    // rf is 0 only when the width or the port fillet radius is 0. The far end is then a straight
    // line between the arc points, with no fillets.
    if (rf != 0) {
        const point ci{g.fi_centre_x, g.fi_centre_y};
        const double di = std::hypot(fi_line.x - O.x, fi_line.y - O.y);
        // Law of cosines in the triangle O, centre, line tangency, with sides Ri + rf, rf and di.
        // It gives the fillet's sweep from the arc point, which lies on the centre's ray towards
        // O.
        const double ci_cos = checked_div((Ri + rf) * (Ri + rf) + rf * rf - di * di, 2 * rf * (Ri + rf));
        b.fillet(ci, rf, fi_arc, acos_degrees(ci_cos));
        last_added = b.add(fi_line);
    }
    // After a half-circle end the two line tangencies coincide, so the point is added once. far_fo
    // then shares the index of the inner line tangency.
    if (fo_line.x != fi_line.x || fo_line.y != fi_line.y)
        last_added = b.add(fo_line);
    far_fo = last_added;
    if (rf != 0) {
        const point co{g.fo_centre_x, g.fo_centre_y};
        const double d = std::hypot(fo_line.x - O.x, fo_line.y - O.y);
        const double co_cos = checked_div((Ro - rf) * (Ro - rf) + rf * rf - d * d, 2 * rf * (Ro - rf));
        // The outer arc point lies beyond the centre, away from O, so the sweep is the triangle
        // angle's supplement.
        b.fillet(co, rf, fo_line, 180 - acos_degrees(co_cos));
        b.add(fo_arc);
    }
    b.arc(Ro, g.fo_angle, -1, g.fo_angle - g.mouth_outer_angle);
    mouth_last = b.add(mo);
    b.arc(Ro, g.mouth_outer_angle, -1, g.ext_angle);
    ext_outer = b.add({pd.groove_ext_outer_x, pd.groove_ext_outer_y});
    ext_inner = b.add({pd.groove_ext_inner_x, pd.groove_ext_inner_y});
    b.arc(Ri, g.mouth_inner_angle - g.ext_angle, +1, g.ext_angle);
    last = b.add(mi);

    pd.groove_far_fi_index = far_fi;
    pd.groove_far_fo_index = far_fo;
    pd.groove_mouth_last = mouth_last;
    pd.groove_ext_outer_index = ext_outer;
    pd.groove_ext_inner_index = ext_inner;
    pd.groove_last = last;

    for (std::size_t k = 0; k < pts.size(); ++k) {
        pd.groove_x[k] = pts[k].x;
        pd.groove_y[k] = pts[k].y;
    }

    // Screen y grows downwards, so model y is subtracted. The eccentricity offset is added to x
    // only.
    auto px = [&](double x) { return static_cast<float>(view.view_centre_x + view.view_scale * x + view.view_ecc_offset); };
    auto py = [&](double y) { return static_cast<float>(view.view_centre_y - view.view_scale * y); };
    auto seg = [&](int k) {
        return view_segment{px(pts[k].x), py(pts[k].y), px(pts[k + 1].x), py(pts[k + 1].y)};
    };
    groove_drawing d;
    d.groove.colour = groove_colour;
    d.groove.width = 2;
    d.extension.colour = groove_extension_colour;
    d.extension.width = 2;
    for (int k = 0; k < pd.groove_mouth_last; ++k)
        d.groove.lines.push_back(seg(k));
    // The segment from ext_outer to ext_inner belongs to neither line set, so the extension's back
    // edge is not drawn.
    for (int k = pd.groove_mouth_last; k < pd.groove_ext_outer_index; ++k)
        d.extension.lines.push_back(seg(k));
    for (int k = pd.groove_ext_inner_index; k < pd.groove_last; ++k)
        d.extension.lines.push_back(seg(k));
    return d;
}

void clear_groove(port_design_record& pd)
{
    // A default-built record supplies every value, so the reset follows the record's own defaults.
    // The whole of both arrays is zeroed, not just up to groove_last.
    const port_design_record none;
    std::fill(pd.groove_x.begin(), pd.groove_x.end(), 0.0);
    std::fill(pd.groove_y.begin(), pd.groove_y.end(), 0.0);
    pd.metering_groove_width = none.metering_groove_width;
    pd.metering_groove_depth = none.metering_groove_depth;
    pd.groove_last = none.groove_last;
    pd.groove_mouth_last = none.groove_mouth_last;
    pd.groove_designed = none.groove_designed;
    pd.groove_ext_inner_index = none.groove_ext_inner_index;
    pd.groove_far_fi_index = none.groove_far_fi_index;
    pd.groove_far_fo_index = none.groove_far_fo_index;
    pd.groove_ext_outer_index = none.groove_ext_outer_index;
    pd.groove_fillet_radius = none.groove_fillet_radius;
    pd.groove_inner_r = none.groove_inner_r;
    pd.groove_outer_r = none.groove_outer_r;
    pd.groove_mouth_inner_x = none.groove_mouth_inner_x;
    pd.groove_mouth_inner_y = none.groove_mouth_inner_y;
    pd.groove_mouth_outer_x = none.groove_mouth_outer_x;
    pd.groove_mouth_outer_y = none.groove_mouth_outer_y;
    pd.groove_ext_inner_x = none.groove_ext_inner_x;
    pd.groove_ext_inner_y = none.groove_ext_inner_y;
    pd.groove_ext_outer_x = none.groove_ext_outer_x;
    pd.groove_ext_outer_y = none.groove_ext_outer_y;
    pd.groove_corner_fi_x = none.groove_corner_fi_x;
    pd.groove_corner_fi_y = none.groove_corner_fi_y;
    pd.groove_corner_fo_x = none.groove_corner_fo_x;
    pd.groove_corner_fo_y = none.groove_corner_fo_y;
    pd.groove_tan_fi_arc_x = none.groove_tan_fi_arc_x;
    pd.groove_tan_fi_arc_y = none.groove_tan_fi_arc_y;
    pd.groove_tan_fi_line_x = none.groove_tan_fi_line_x;
    pd.groove_tan_fi_line_y = none.groove_tan_fi_line_y;
    pd.groove_tan_fo_line_x = none.groove_tan_fo_line_x;
    pd.groove_tan_fo_line_y = none.groove_tan_fo_line_y;
    pd.groove_tan_fo_arc_x = none.groove_tan_fo_arc_x;
    pd.groove_tan_fo_arc_y = none.groove_tan_fo_arc_y;
    pd.groove_mid_r = none.groove_mid_r;
    pd.groove_mouth_inner_angle = none.groove_mouth_inner_angle;
    pd.groove_mouth_outer_angle = none.groove_mouth_outer_angle;
}

groove_outcome design_metering_groove(context& ctx, port_boxes& boxes, port_session& session)
{
    groove_outcome out;
    port_design_record& pd = ctx.port_design;
    const int lang = ctx.app_state.ui_language;
    // Every failure returns a copy of out with its message added. Only the two search failures
    // empty the length box and give it the focus.
    auto fail = [&](const text_pair& text, bool blank_length) {
        out.messages.push_back(pick(text, lang));
        out.default_pointer = true;
        if (blank_length) {
            boxes.groove_length.clear();
            out.focus = port_box::groove_length;
        }
        return out;
    };

    // Cleared before the inputs are read, so a refusal leaves no outline behind.
    clear_outline(pd.groove_x, pd.groove_y, pd.groove_last);
    const groove_input_result in = read_groove_inputs(boxes, ctx.app_state.length_units);
    if (!in.values)
        return fail(*in.message, false);
    // The width is stored before the geometry runs, and it stays in the record even if the
    // geometry fails.
    pd.metering_groove_width = in.values->width;
    try {
        // Re-read before the eccentricity is taken, so e reflects the design window's current
        // boxes.
        if (session.reread_design_inputs)
            session.reread_design_inputs();
        const double e = ctx.rotor_design.eccentricity;
        groove_working g;
        switch (metering_groove_geometry(pd, in.values->width, in.values->length, e, g)) {
        case groove_status::search_failed:
            return fail(port_texts::groove_search_failed, true);
        case groove_status::out_of_range:
            return fail(port_texts::groove_out_of_range, true);
        case groove_status::ok:
            break;
        }
        out.drawing = build_groove_outline(pd, g, e, ctx.view_state);
        out.completed = true;
    } catch (const calc_error&) {
        // The geometry and outline may have written part of the arrays before the error.
        clear_outline(pd.groove_x, pd.groove_y, pd.groove_last);
        return fail(port_texts::groove_geometry_failed, false);
    }
    return out;
}

} // namespace pellucor
