/*
 * Places the corner fillets of one port side in the port_design_record. For each corner,
 * search_corner derives a target from the radii, the corner's angle field and the edge angle.
 * stepping_search then walks the fillet centre's polar angle until a trigonometric function of it
 * meets that target. place_fillet writes the centre and both tangency points through corner_refs,
 * whose references reach the record via port_fields. compute_sharp_corners must set the edge
 * angles first. Each angle field seeds its search and is then overwritten with the edge tangency
 * angle.
 */
#include "ports/port_fillets.h"

#include <cmath>

#include "core/checked.h"
#include "core/number_text.h"
#include "core/constants.h"

namespace pellucor {

// Since f starts at 0, a target within 0.001 of 0 returns a at once. A pass ends after
// search_pass_steps steps of 0.001 degrees, which is 180 degrees of travel. phi then returns to a
// and T changes sign, and the end of the second pass gives nothing. When the rule picks no
// direction (T or t exactly on its threshold), phi stays put while the count runs on.
std::optional<double> stepping_search(double a, double target, double t, fillet_function fn,
                                      step_rule rule)
{
    const double tan_t = checked(std::tan(t));
    double T = target;
    double phi = a;
    double f = 0;
    long n = 0;
    int k = 0;
    // At most two passes of search_pass_steps + 1 iterations.
    for (;;) {
        // The test sees the f of the angle before the last step.
        if (-0.001 < f - T && f - T < 0.001)
            return phi;
        ++n;
        // One sincos per step: the same bits as sin and cos taken apart.
        double sin_r, cos_r;
        ::sincos(phi * pi / 180, &sin_r, &cos_r);
        if (fn == fillet_function::cos_minus_sin_tan)
            f = cos_r - sin_r * tan_t;
        else
            f = tan_t * sin_r - cos_r;
        if (n > search_pass_steps) {
            n = 0;
            ++k;
            phi = a;
            T = -T;
        }
        if (k == 2)
            return std::nullopt;
        bool up = false;
        bool down = false;
        // by_target climbs while f is below T when T exceeds 1, and while f is above T when T is
        // below 1. by_edge_angle chooses the same way, from t.
        if (rule == step_rule::by_target) {
            if (T > 1) {
                up = f < T;
                down = f > T;
            } else if (T < 1) {
                up = f > T;
                down = f < T;
            }
        } else {
            if (t < half_pi_long) {
                up = f < T;
                down = f > T;
            } else if (t > half_pi_long) {
                up = f > T;
                down = f < T;
            }
        }
        if (up)
            phi = phi + 0.001;
        else if (down)
            phi = phi - 0.001;
    }
}

// For example, (1, 1) with shift 0 gives 45, but (-1, -1) also gives 45, because the single ratio
// loses the quadrant. search_corner adds 180 to negative end-corner angles.
double tangency_angle(double x, double y, double shift)
{
    const double d = x + shift;
    if (d == 0)
        return y < 0 ? -90.0 : 90.0;
    return checked_atan(checked_div(y, d)) * 180 / pi;
}

// Both boxes must read exactly 0; if only one reads 0, the searched path stays in use.
bool start_special_case(const port_boxes& boxes, port_side side)
{
    const port_boxes& b = boxes;
    const port_side_boxes sb = boxes_of(side);
    return text_to_number_skipping_blanks(box_text(b, sb.start_inner)) == 0 &&
           text_to_number_skipping_blanks(box_text(b, sb.start_outer)) == 0;
}

bool end_special_case(const port_boxes& boxes, port_side side)
{
    const port_boxes& b = boxes;
    const port_side_boxes sb = boxes_of(side);
    return text_to_number_skipping_blanks(box_text(b, sb.end_inner)) == 180 &&
           text_to_number_skipping_blanks(box_text(b, sb.end_outer)) == 180;
}

namespace {

// Every member is a reference into the record, so writing through a corner_refs changes the
// port_design_record at once; a corner_refs must not outlive it.
struct corner_refs {
    double& angle;
    double& arc_angle;
    double &centre_x, &centre_y;
    double &edge_x, &edge_y;
    double &arc_x, &arc_y;
};

corner_refs refs_of(port_fields& f, port_corner c)
{
    switch (c) {
    case port_corner::si:
        return {f.si_angle, f.si_arc_angle, f.si_centre_x, f.si_centre_y,
                f.tan_si_edge_x, f.tan_si_edge_y, f.tan_si_arc_x, f.tan_si_arc_y};
    case port_corner::so:
        return {f.so_angle, f.so_arc_angle, f.so_centre_x, f.so_centre_y,
                f.tan_so_edge_x, f.tan_so_edge_y, f.tan_so_arc_x, f.tan_so_arc_y};
    case port_corner::ei:
        return {f.ei_angle, f.ei_arc_angle, f.ei_centre_x, f.ei_centre_y,
                f.tan_ei_edge_x, f.tan_ei_edge_y, f.tan_ei_arc_x, f.tan_ei_arc_y};
    case port_corner::eo:
        break;
    }
    return {f.eo_angle, f.eo_arc_angle, f.eo_centre_x, f.eo_centre_y,
            f.tan_eo_edge_x, f.tan_eo_edge_y, f.tan_eo_arc_x, f.tan_eo_arc_y};
}

bool is_inner(port_corner c) { return c == port_corner::si || c == port_corner::ei; }
bool is_start(port_corner c) { return c == port_corner::si || c == port_corner::so; }

// Centre, edge tangency point and arc tangency point of a corner whose
// fillet centre lies at the polar angle phi.
void place_fillet(corner_refs c, port_corner which, double phi, double rf, double ri, double ro,
                  double e, double t)
{
    // Inner fillet centres lie ri + rf from the origin, outer ones ro - rf from (-e, 0). The edge
    // point is rf from the centre along (cos t, -sin t), a normal of the edge. The arc point is on
    // the same polar ray, at the circle's radius. For example, ri 10, rf 2 and phi 0 give centre
    // (12, 0) and arc point (10, 0).
    const double r = phi * pi / 180;
    if (is_inner(which)) {
        c.centre_x = checked((ri + rf) * std::cos(r));
        c.centre_y = checked((ri + rf) * std::sin(r));
    } else {
        c.centre_x = checked((ro - rf) * std::cos(r) - e);
        c.centre_y = checked((ro - rf) * std::sin(r));
    }
    c.edge_x = checked(c.centre_x + rf * std::cos(t));
    c.edge_y = checked(c.centre_y + rf * -std::sin(t));
    if (is_inner(which)) {
        c.arc_x = checked(ri * std::cos(r));
        c.arc_y = checked(ri * std::sin(r));
    } else {
        c.arc_x = checked(ro * std::cos(r) - e);
        c.arc_y = checked(ro * std::sin(r));
    }
}

corner_status search_corner(port_fields& f, port_corner which, double rf, double e, double t)
{
    const double ri = f.inner_r;
    const double ro = f.outer_r;
    corner_refs c = refs_of(f, which);
    const double a = c.angle;
    const double ar = a * pi / 180;
    const double tan_t = checked(std::tan(t));
    double T = 0;
    fillet_function fn = fillet_function::cos_minus_sin_tan;
    step_rule rule = step_rule::by_edge_angle;
    switch (which) {
    case port_corner::si:
        T = checked_div(ri * std::cos(ar) - rf * std::cos(t) - rf * std::sin(t) * tan_t -
                            ri * std::sin(ar) * tan_t,
                        ri + rf);
        rule = step_rule::by_target;
        break;
    case port_corner::so:
        T = checked_div(rf * tan_t * std::sin(t) + ro * tan_t * std::sin(ar) - ro * std::cos(ar) +
                            rf * std::cos(t),
                        ro - rf);
        fn = fillet_function::tan_sin_minus_cos;
        break;
    case port_corner::ei:
        T = checked_div(ri * std::cos(ar) - rf * std::cos(t) - ri * tan_t * std::sin(ar) -
                            rf * tan_t * std::sin(t),
                        ri + rf);
        break;
    case port_corner::eo:
        T = checked_div(ro * std::cos(ar) - ro * tan_t * std::sin(ar) - rf * tan_t * std::sin(t) -
                            rf * std::cos(t),
                        ro - rf);
        break;
    }
    const std::optional<double> phi = stepping_search(a, T, t, fn, rule);
    if (!phi)
        return corner_status::search_failed;
    // Start corners may not fall below 0 degrees, nor end corners pass 180; on either failure
    // nothing has been written yet.
    if (is_start(which) ? *phi < 0 : *phi > 180)
        return corner_status::out_of_range;
    c.arc_angle = *phi;
    place_fillet(c, which, *phi, rf, ri, ro, e, t);
    // Inner edge points are measured about the origin, outer ones about (-e, 0).
    double angle = tangency_angle(c.edge_x, c.edge_y, is_inner(which) ? 0.0 : e);
    if (!is_start(which) && angle < 0)
        angle = angle + 180;
    c.angle = angle;
    return corner_status::ok;
}

} // namespace

corner_outcome place_start_corners(port_design_record& pd, port_side side, double e, bool special)
{
    port_fields f = fields_of(pd, side);
    const double rf = pd.port_fillet_radius;
    const double t = pd.start_edge_angle;
    // With both start angles at 0, no search is needed. The centre's polar angle is the atan of rf
    // over the centre's distance from its circle's centre; for example, rf 1 and inner radius 9
    // give atan(0.1) = 5.71 degrees.
    if (special) {
        f.si_angle = 0;
        f.so_angle = 0;
        f.si_arc_angle = checked_atan(checked_div(rf, rf + f.inner_r)) * 180 / pi;
        f.so_arc_angle = checked_atan(checked_div(rf, f.outer_r - rf)) * 180 / pi;
        place_fillet(refs_of(f, port_corner::si), port_corner::si, f.si_arc_angle, rf, f.inner_r,
                     f.outer_r, e, t);
        place_fillet(refs_of(f, port_corner::so), port_corner::so, f.so_arc_angle, rf, f.inner_r,
                     f.outer_r, e, t);
        return {};
    }
    // si is stored before so is searched, so a failing so leaves si's new values in place. The
    // first failure is returned together with its corner.
    for (port_corner c : {port_corner::si, port_corner::so}) {
        corner_status s = search_corner(f, c, rf, e, t);
        if (s != corner_status::ok)
            return {s, c};
    }
    return {};
}

corner_outcome place_end_corners(port_design_record& pd, port_side side, double e, bool special)
{
    port_fields f = fields_of(pd, side);
    const double rf = pd.port_fillet_radius;
    const double t = pd.end_edge_angle;
    // Mirrored about 180: rf 1 and inner radius 9 give 180 - 5.71 = 174.29 degrees.
    if (special) {
        f.ei_angle = 180;
        f.eo_angle = 180;
        f.ei_arc_angle = 180 - checked_atan(checked_div(rf, rf + f.inner_r)) * 180 / pi;
        f.eo_arc_angle = 180 - checked_atan(checked_div(rf, f.outer_r - rf)) * 180 / pi;
        place_fillet(refs_of(f, port_corner::ei), port_corner::ei, f.ei_arc_angle, rf, f.inner_r,
                     f.outer_r, e, t);
        place_fillet(refs_of(f, port_corner::eo), port_corner::eo, f.eo_arc_angle, rf, f.inner_r,
                     f.outer_r, e, t);
        return {};
    }
    for (port_corner c : {port_corner::ei, port_corner::eo}) {
        corner_status s = search_corner(f, c, rf, e, t);
        if (s != corner_status::ok)
            return {s, c};
    }
    return {};
}

bool start_fillets_cross(port_design_record& pd, port_side side)
{
    port_fields f = fields_of(pd, side);
    const double t = pd.start_edge_angle;
    // With a start edge angle of 0 or more, the fillets cross when the inner centre lies right of
    // the outer one; otherwise, when it lies above it.
    return (t >= 0 && f.si_centre_x > f.so_centre_x) || (t < 0 && f.si_centre_y > f.so_centre_y);
}

} // namespace pellucor
