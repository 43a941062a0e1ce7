/*
 * Checks that a designed port outline is one closed chain of points split into pieces in a fixed
 * order: start-inner fillet, inner arc, end-inner fillet, a 20-step end edge, end-outer fillet,
 * outer arc, start-outer fillet, then a 20-step start edge back to the first point.
 * expect_outline_follows_geometry rebuilds each piece's point count from the fields
 * design_inlet_port and design_outlet_port leave in port_design_record, then checks every point
 * against the circle or line it should lie on. The tests also check the drawing made from the same
 * points and that a shorter redesign zeroes the entries it no longer uses.
 */
#include "ports/design_ports.h"
#include "ports/port_outline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "port_fixture.h"
#include "ports/port_routines.h"

namespace pellucor::test {

namespace {

// Interior half-degree points of a sweep: floor(2 * extent - 1), or 0 when that is below 1. For
// example, 10 degrees gives 19 and 8.2681 gives floor(15.536) = 15, the same counts
// half_degree_points is expected to return below.
int interior(double extent) { return 2 * extent - 1 >= 1 ? static_cast<int>(std::floor(2 * extent - 1)) : 0; }

// Twice the signed area of triangle abc: positive when c lies left of the direction a to b, zero
// when the three points are collinear.
double orient(xy a, xy b, xy c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool segments_cross(xy a, xy b, xy c, xy d)
{
    const double d1 = orient(a, b, c), d2 = orient(a, b, d), d3 = orient(c, d, a), d4 = orient(c, d, b);
    // Only a proper crossing counts: each segment's ends must lie strictly on opposite sides of
    // the other. Touching at an end or overlapping on one line gives a zero and is not a crossing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Angle at c between the directions to p and q, degrees.
double angle_at(xy c, xy p, xy q)
{
    const double ax = p.x - c.x, ay = p.y - c.y, bx = q.x - c.x, by = q.y - c.y;
    // atan2 of the absolute cross product and the dot product gives the unsigned angle, always
    // between 0 and 180 degrees.
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * 180 / 3.14159265358979;
}

struct outline_case {
    const char* name;
    const char* fillet;
};

void expect_outline_follows_geometry(port_design_record& pd, port_side side, double e)
{
    port_fields f = fields_of(pd, side);
    const double rf = pd.port_fillet_radius;
    // Inlet y values are stored at or below zero. Negating them puts both ports' points into y >=
    // 0, the half where the fillet centres, tangency points and corners are given.
    const double mirror = side == port_side::inlet ? -1 : 1;
    auto pt = [&](int k) { return xy{f.x[k], mirror * f.y[k]}; };
    const int last = f.last;

    // Closed, zero beyond the closing point, mirrored inlet.
    EXPECT_EQ(f.x[last], f.x[0]);
    EXPECT_EQ(f.y[last], f.y[0]);
    // Fifty entries past the closing point must still be zero, so nothing of a longer earlier
    // outline can remain.
    for (int k = last + 1; k < last + 50; ++k) {
        EXPECT_EQ(f.x[k], 0);
        EXPECT_EQ(f.y[k], 0);
    }
    for (int k = 0; k <= last; ++k)
        EXPECT_LE(side == port_side::inlet ? f.y[k] : -f.y[k], 0) << k;

    // No two segments that do not share a point cross.
    for (int i = 0; i < last; ++i)
        for (int j = i + 2; j < last; ++j) {
            // Segments next to each other share a point and are skipped (j starts at i + 2). The
            // first and last segments share the closing point, so they are skipped too.
            if (i == 0 && j == last - 1)
                continue;
            ASSERT_FALSE(segments_cross(pt(i), pt(i + 1), pt(j), pt(j + 1))) << i << " " << j;
        }

    // Counts of each piece and the fillet start indices.
    const xy o_in{0, 0}, o_out{-e, 0};
    const xy si_c{f.si_centre_x, f.si_centre_y}, ei_c{f.ei_centre_x, f.ei_centre_y};
    const xy eo_c{f.eo_centre_x, f.eo_centre_y}, so_c{f.so_centre_x, f.so_centre_y};
    // With no fillet radius the fillets take no points. Otherwise each fillet takes its interior
    // half-degree points plus one for its start, which is the tangency point on the edge or arc.
    const int n_si = rf ? interior(angle_at(si_c, {f.tan_si_edge_x, f.tan_si_edge_y}, {f.tan_si_arc_x, f.tan_si_arc_y})) + 1 : 0;
    const int n_ei = rf ? interior(angle_at(ei_c, {f.tan_ei_arc_x, f.tan_ei_arc_y}, {f.tan_ei_edge_x, f.tan_ei_edge_y})) + 1 : 0;
    const int n_eo = rf ? interior(angle_at(eo_c, {f.tan_eo_edge_x, f.tan_eo_edge_y}, {f.tan_eo_arc_x, f.tan_eo_arc_y})) + 1 : 0;
    const int n_so = rf ? interior(angle_at(so_c, {f.tan_so_arc_x, f.tan_so_arc_y}, {f.tan_so_edge_x, f.tan_so_edge_y})) + 1 : 0;
    const int n_in = interior(f.ei_arc_angle - f.si_arc_angle);
    const int n_out = interior(f.eo_arc_angle - f.so_arc_angle);
    EXPECT_EQ(f.start_si, 0);
    // Each arc also takes one point for its start. Each edge takes 20 points, one per equal step.
    EXPECT_EQ(f.start_ei, n_si + n_in + 1);
    EXPECT_EQ(f.start_eo, f.start_ei + n_ei + 20);
    EXPECT_EQ(f.start_so, f.start_eo + n_eo + n_out + 1);
    EXPECT_EQ(last, f.start_so + n_so + 20);

    // Each piece lies on what it follows.
    const double tol = 1e-9;
    // The inner arc is centred on the inner rotor centre at the origin, and the outer arc on the
    // outer rotor centre at (-e, 0).
    for (int k = 1; k < n_si; ++k)
        EXPECT_NEAR(dist(pt(k), si_c), rf, tol);
    for (int k = n_si + 1; k < f.start_ei; ++k)
        EXPECT_NEAR(dist(pt(k), o_in), f.inner_r, tol);
    for (int k = f.start_ei + 1; k < f.start_ei + n_ei; ++k)
        EXPECT_NEAR(dist(pt(k), ei_c), rf, tol);
    const xy ei_sharp{f.corner_ei_x, f.corner_ei_y}, eo_sharp{f.corner_eo_x, f.corner_eo_y};
    const xy si_sharp{f.corner_si_x, f.corner_si_y}, so_sharp{f.corner_so_x, f.corner_so_y};
    // The edge points are allowed 0.03 off the line through the two sharp corners, while arc
    // points must hit their circles within 1e-9.
    const double edge_tol = 0.001 * 30;
    const int end_edge = f.start_ei + n_ei;
    for (int k = end_edge; k <= f.start_eo; ++k)
        EXPECT_NEAR(line_side(ei_sharp, eo_sharp, pt(k)), 0, edge_tol);
    // The end edge is split into 20 equal steps between the end of the end-inner fillet and the
    // start of the end-outer fillet.
    for (int k = end_edge + 1; k <= f.start_eo; ++k)
        EXPECT_NEAR(dist(pt(k), pt(k - 1)), dist(pt(end_edge), pt(f.start_eo)) / 20, 1e-9);
    for (int k = f.start_eo + 1; k < f.start_eo + n_eo; ++k)
        EXPECT_NEAR(dist(pt(k), eo_c), rf, tol);
    for (int k = f.start_eo + n_eo + 1; k < f.start_so; ++k)
        EXPECT_NEAR(dist(pt(k), o_out), f.outer_r, tol);
    for (int k = f.start_so + 1; k < f.start_so + n_so; ++k)
        EXPECT_NEAR(dist(pt(k), so_c), rf, tol);
    for (int k = f.start_so + n_so; k <= last; ++k)
        EXPECT_NEAR(line_side(si_sharp, so_sharp, pt(k)), 0, edge_tol);
}

} // namespace

TEST(port_outline, half_degree_counts)
{
    EXPECT_EQ(half_degree_points(10), 19);
    EXPECT_EQ(half_degree_points(10.3), 19);
    EXPECT_EQ(half_degree_points(1.0), 1);
    EXPECT_EQ(half_degree_points(0.7), 0);
    EXPECT_EQ(half_degree_points(-5), 0);
    EXPECT_EQ(half_degree_points(8.2681), 15);
    // A sweep of 0 or 180 degrees stays finite.
    EXPECT_NEAR(inner_fillet_sweep(1, 10, 10 + 1 + 1), 180, 1e-4);
    EXPECT_NEAR(outer_fillet_sweep(1, 10, 10 - 1 + 1), 0, 1e-4);
    EXPECT_TRUE(std::isfinite(inner_fillet_sweep(1, 10, 12 + 1e-12)));
}

TEST(port_outline, closed_outlines_follow_their_edges_arcs_and_fillets)
{
    const outline_case cases[] = {{"sharp", "0"}, {"fillet", "1.5"}, {"large fillet", "3"}};
    for (const outline_case& oc : cases) {
        SCOPED_TRACE(oc.name);
        context ctx;
        fill_known_design(ctx);
        ctx.program_folder = scratch_folder("outline").string();
        port_boxes boxes = known_boxes(oc.fillet);
        port_session session;
        port_outcome in = design_inlet_port(ctx, boxes, session);
        port_outcome out = design_outlet_port(ctx, boxes, session);
        ASSERT_TRUE(in.inlet_completed && out.outlet_completed);
        port_design_record& pd = ctx.port_design;
        // The eccentricity of 3 is the known design's; view_ecc_offset below, equal to 3 * 47.5,
        // shows the same value.
        expect_outline_follows_geometry(pd, port_side::inlet, 3);
        expect_outline_follows_geometry(pd, port_side::outlet, 3);

        // One line per segment, as the view draws them.
        ASSERT_TRUE(in.inlet_drawing && out.outlet_drawing);
        const port_drawing& di = *in.inlet_drawing;
        const port_drawing& dout = *out.outlet_drawing;
        // The view draws one line per segment, so a closed outline of last + 1 points has exactly
        // last lines.
        EXPECT_EQ(static_cast<int>(di.outline.lines.size()), pd.inlet_last);
        EXPECT_EQ(static_cast<int>(dout.outline.lines.size()), pd.outlet_last);
        EXPECT_EQ(di.outline.colour, (rgb{0, 0, 255}));
        EXPECT_EQ(dout.outline.colour, (rgb{255, 0, 0}));
        EXPECT_EQ(di.outline.width, 2);
        EXPECT_EQ(di.angle_lines.lines.size(), 4u);
        EXPECT_EQ(dout.angle_lines.lines.size(), 4u);
        EXPECT_TRUE(in.clear_groove_lines);
        EXPECT_FALSE(out.clear_groove_lines);
        const double s = 47.5;
        EXPECT_DOUBLE_EQ(ctx.view_state.view_ecc_offset, 3 * s);
        // The inlet is drawn below the centre line, the outlet above it.
        EXPECT_EQ(di.outline.lines[0].x1, static_cast<float>(1500 + s * pd.inlet_x[0] + 3 * s));
        EXPECT_EQ(di.outline.lines[0].y1, static_cast<float>(1500 + s * -pd.inlet_y[0]));
        EXPECT_EQ(dout.outline.lines[0].y1, static_cast<float>(1500 - s * pd.outlet_y[0]));
        EXPECT_EQ(di.outline.lines.back().x2, di.outline.lines[0].x1);
        // Each line starts where the one before it ended, and the last line ends at the first
        // line's start, so the drawn outline is closed.
        for (std::size_t k = 1; k < di.outline.lines.size(); ++k)
            EXPECT_EQ(di.outline.lines[k].x1, di.outline.lines[k - 1].x2);
        // Angle lines 1 and 3 start at the outer-rotor centre.
        EXPECT_EQ(di.angle_lines.lines[0].x1, static_cast<float>(1500 + 3 * s));
        EXPECT_EQ(di.angle_lines.lines[1].x1, 1500.0f);
        EXPECT_EQ(di.angle_lines.lines[3].x1, 1500.0f);
        EXPECT_EQ(di.angle_lines.lines[3].x2, static_cast<float>(1500 + s * pd.inlet_corner_eo_x + 3 * s));
        // The inlet's tangency points keep positive y.
        EXPECT_GT(pd.inlet_tan_si_edge_y, 0);
    }
}

TEST(port_outline, shorter_redesign_leaves_zeros_behind)
{
    context ctx;
    fill_known_design(ctx);
    ctx.program_folder = scratch_folder("redesign").string();
    port_boxes boxes = known_boxes("0");
    port_session s1;
    ASSERT_TRUE(design_inlet_port(ctx, boxes, s1).inlet_completed);
    const int long_last = ctx.port_design.inlet_last;
    boxes.inlet_end_inner = "100";
    boxes.inlet_end_outer = "100";
    port_session s2;
    ASSERT_TRUE(design_inlet_port(ctx, boxes, s2).inlet_completed);
    const int last = ctx.port_design.inlet_last;
    ASSERT_LT(last, long_last);
    // The redesign's outline is shorter, so every entry between its closing point and the earlier
    // closing point must have been set back to zero.
    for (int k = last + 1; k <= long_last; ++k) {
        EXPECT_EQ(ctx.port_design.inlet_x[k], 0);
        EXPECT_EQ(ctx.port_design.inlet_y[k], 0);
    }
}

} // namespace pellucor::test
