/*
 * Checks the metering groove built from the outlet port: the run-count helpers, the closed outline
 * that design_metering_groove writes into groove_x/groove_y with its index marks, its drawing, and
 * what a failed run leaves behind. Each geometric check is worked out independently from the
 * outlet's circles. The groove's mid circle has radius 25 about (-1.5, 0), and its inner and outer
 * radii are 25 minus and plus half the width. Failures, inch units and the groove step inside
 * run_port_routines follow.
 */
#include "core/number_text.h"
#include "ports/design_ports.h"
#include "ports/metering_groove.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/constants.h"
#include "port_fixture.h"

namespace pellucor::test {

namespace {

// Outlet with radii 16 and 34 about their centres (mid radius of the groove
// 25 about (-1.5, 0)) and its sharp end corners at 160 and 155 degrees.
void fill_outlet(context& ctx, double port_fillet)
{
    fill_known_design(ctx);
    port_design_record& pd = ctx.port_design;
    pd.outlet_inner_r = 16;
    pd.outlet_outer_r = 34;
    // The inner circle is centred on the origin and the outer one on (-3, 0), hence the -3 on the
    // outer corner's x. The mid circle's centre lies halfway between them, at (-1.5, 0), and its
    // radius is (16 + 34) / 2 = 25.
    pd.outlet_corner_ei_x = 16 * std::cos(160 * pi / 180);
    pd.outlet_corner_ei_y = 16 * std::sin(160 * pi / 180);
    pd.outlet_corner_eo_x = 34 * std::cos(155 * pi / 180) - 3;
    pd.outlet_corner_eo_y = 34 * std::sin(155 * pi / 180);
    pd.port_fillet_radius = port_fillet;
}

// Depth stays at 1 in every call; only the width and length vary.
port_boxes groove_boxes(const char* width, const char* length)
{
    port_boxes b;
    b.groove_width = width;
    b.groove_length = length;
    b.groove_depth = "1";
    return b;
}

// Twice the signed area of triangle abc. segments_cross demands a strict sign change both ways, so
// segments that only touch or share an end point do not count as crossing.
double orient(xy a, xy b, xy c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
bool segments_cross(xy a, xy b, xy c, xy d)
{
    const double d1 = orient(a, b, c), d2 = orient(a, b, d), d3 = orient(c, d, a), d4 = orient(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

} // namespace

TEST(metering_groove, run_counts)
{
    // By these expectations a whole-degree count is the floor minus one and never negative (71.05
    // gives 70, 2 gives 1, 1.9 gives 0). A half-degree count does the same on the doubled angle:
    // 8.2681 doubles to 16.5, which gives 15.
    EXPECT_EQ(whole_degree_points(71.05), 70);
    EXPECT_EQ(whole_degree_points(2), 1);
    EXPECT_EQ(whole_degree_points(1.9), 0);
    EXPECT_EQ(whole_degree_points(-3), 0);
    EXPECT_EQ(half_degree_points(8.2681), 15);
    EXPECT_EQ(half_degree_points(0.9), 0);
}

TEST(metering_groove, outline_counts_and_geometry)
{
    struct row {
        const char* name;
        const char* width;
        double port_fillet;
        double ext_angle;
        int after_mouth; // groove_last - groove_mouth_last
    };
    // The groove fillet is min(w/2, port fillet). With w 3 and fillet 1 it is 1, a true fillet. w
    // 0.4 gives 0.2 = w/2, and w 2 with fillet 1.5 gives 1 = w/2, both half-circle far ends.
    // Fillet 0 gives a sharp end. after_mouth 0 skips the index and extension-angle checks for
    // that row.
    const row rows[] = {
        {"w 3, fillets", "3", 1, 4.125296, 17},
        {"w 0.4, half circle", "0.4", 1, 0.550039, 3},
        {"w 3, sharp far end", "3", 0, 4.125296, 17},
        {"w 2, half circle", "2", 1.5, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        context ctx;
        fill_outlet(ctx, r.port_fillet);
        port_design_record& pd = ctx.port_design;
        const double w = text_to_number_skipping_blanks(r.width);

        // The geometry on its own, for the working values.
        port_design_record copy = pd;
        groove_working g;
        ASSERT_EQ(metering_groove_geometry(copy, w, 10, 3, g), groove_status::ok);
        EXPECT_EQ(g.mid_r, 25);
        if (r.after_mouth) {
            EXPECT_NEAR(g.ext_angle, r.ext_angle, 1e-6);
        }

        port_boxes boxes = groove_boxes(r.width, "10");
        port_session session;
        groove_outcome o = design_metering_groove(ctx, boxes, session);
        ASSERT_TRUE(o.completed);
        ASSERT_TRUE(o.drawing);
        EXPECT_TRUE(o.messages.empty());
        const double rf = pd.groove_fillet_radius;
        EXPECT_EQ(rf, std::min(w / 2, r.port_fillet));
        const int last = pd.groove_last;
        if (r.after_mouth) {
            EXPECT_EQ(last - pd.groove_mouth_last, r.after_mouth);
        }
        EXPECT_EQ(pd.groove_ext_inner_index, pd.groove_ext_outer_index + 1);
        // Points 0 to groove_mouth_last make that many segments for the groove part; the extension
        // draws one fewer segment than the points that follow the mouth.
        EXPECT_EQ(static_cast<int>(o.drawing->groove.lines.size()), pd.groove_mouth_last);
        EXPECT_EQ(static_cast<int>(o.drawing->extension.lines.size()), last - pd.groove_mouth_last - 1);
        EXPECT_EQ(o.drawing->groove.colour, (rgb{255, 128, 0}));
        EXPECT_EQ(o.drawing->extension.colour, (rgb{0, 192, 0}));
        // The outline closes by repeating point 0 at groove_last, and the slot after it holds 0.
        EXPECT_EQ(pd.groove_x[last], pd.groove_x[0]);
        EXPECT_EQ(pd.groove_y[last], pd.groove_y[0]);
        EXPECT_EQ(pd.groove_x[last + 1], 0);

        auto pt = [&](int k) { return xy{pd.groove_x[k], pd.groove_y[k]}; };
        const xy O{-1.5, 0};
        const double Ri = 25 - w / 2, Ro = 25 + w / 2;
        EXPECT_EQ(pd.groove_inner_r, Ri);
        EXPECT_EQ(pd.groove_outer_r, Ro);
        // Mouth points on the outlet's end edge and on their circles.
        const xy ei{pd.outlet_corner_ei_x, pd.outlet_corner_ei_y}, eo{pd.outlet_corner_eo_x, pd.outlet_corner_eo_y};
        EXPECT_NEAR(line_side(ei, eo, pt(0)), 0, 1e-9);
        EXPECT_NEAR(line_side(ei, eo, pt(pd.groove_mouth_last)), 0, 1e-9);
        EXPECT_NEAR(dist(pt(0), O), Ri, 1e-9);
        EXPECT_NEAR(dist(pt(pd.groove_mouth_last), O), Ro, 1e-9);
        // Inner arc points, then the far end, then the outer arc.
        for (int k = 1; k <= pd.groove_far_fi_index; ++k)
            EXPECT_NEAR(dist(pt(k), O), Ri, 1e-9) << k;
        const xy ci{g.fi_centre_x, g.fi_centre_y}, co{g.fo_centre_x, g.fo_centre_y};
        // With rf 0 the loop body never runs, since there is no fillet circle.
        for (int k = pd.groove_far_fi_index; k < pd.groove_far_fo_index && rf > 0; ++k)
            EXPECT_NEAR(dist(pt(k), ci), rf, 1e-9) << k;
        // Fillets tangent to the far-end line through the sharp far corners.
        const xy fi{pd.groove_corner_fi_x, pd.groove_corner_fi_y}, fo{pd.groove_corner_fo_x, pd.groove_corner_fo_y};
        // Tangency to the far-end line is only checked to a tolerance proportional to the mid
        // radius, 25 × 0.00102 ≈ 0.0255.
        const double tol = 25 * (0.001 + 2e-5);
        if (rf > 0 && w / 2 != rf) {
            EXPECT_NEAR(std::fabs(line_side(fi, fo, ci)), rf, tol);
            EXPECT_NEAR(std::fabs(line_side(fi, fo, co)), rf, tol);
            EXPECT_NEAR(dist(ci, O), Ri + rf, 1e-9);
            EXPECT_NEAR(dist(co, O), Ro - rf, 1e-9);
            // Both on the groove's side of the far-end line.
            EXPECT_GT(line_side(fi, fo, ci) * line_side(fi, fo, pt(0)), 0);
            EXPECT_GT(line_side(fi, fo, co) * line_side(fi, fo, pt(0)), 0);
        }
        // When rf equals w/2 the two fillets meet in one point, reached after the inner fillet's
        // whole-degree run plus one. That run's angle is the angle at the inner fillet centre,
        // found by the law of cosines on sides Ri + rf, rf and the shared point's distance from O.
        // The cosine is clamped so that rounding cannot push acos out of range.
        if (w / 2 == rf) {
            // One shared far-end point; no far-end line segment.
            EXPECT_EQ(pd.groove_tan_fo_line_x, pd.groove_tan_fi_line_x);
            EXPECT_EQ(pd.groove_far_fo_index,
                      pd.groove_far_fi_index + whole_degree_points(
                          std::acos(std::clamp(((Ri + rf) * (Ri + rf) + rf * rf -
                                                 std::pow(dist({pd.groove_tan_fi_line_x, pd.groove_tan_fi_line_y}, O), 2)) /
                                                    (2 * rf * (Ri + rf)), -1.0, 1.0)) * 180 / pi) + 1);
        }
        if (rf == 0) {
            EXPECT_EQ(pd.groove_far_fo_index, pd.groove_far_fi_index + 1);
            EXPECT_EQ(pd.groove_tan_fi_line_x, pd.groove_tan_fi_arc_x);
        }
        // The outer arc runs from the mouth to groove_ext_outer_index, and the inner return arc
        // from the next index, groove_ext_inner_index, to the closing point.
        for (int k = pd.groove_mouth_last; k <= pd.groove_ext_outer_index; ++k)
            EXPECT_NEAR(dist(pt(k), O), Ro, 1e-9);
        for (int k = pd.groove_ext_inner_index; k <= last; ++k)
            EXPECT_NEAR(dist(pt(k), O), Ri, 1e-9);
        // The closed outline does not cross itself.
        for (int i = 0; i < last; ++i)
            for (int j = i + 2; j < last; ++j) {
                if (i == 0 && j == last - 1)
                    continue;
                ASSERT_FALSE(segments_cross(pt(i), pt(i + 1), pt(j), pt(j + 1))) << i << " " << j;
            }
        // Drawn above the centre line, in register with the ports.
        EXPECT_EQ(o.drawing->groove.lines[0].y1, static_cast<float>(1500 - 47.5 * pd.groove_y[0]));
        // The extension starts where the groove drawing ends.
        EXPECT_EQ(o.drawing->extension.lines[0].x1, o.drawing->groove.lines.back().x2);
    }
}

TEST(metering_groove, failures_blank_the_length_box_and_keep_the_last_indices)
{
    context ctx;
    fill_outlet(ctx, 1);
    port_boxes ok = groove_boxes("3", "10");
    port_session session;
    ASSERT_TRUE(design_metering_groove(ctx, ok, session).completed);
    const int last = ctx.port_design.groove_last;

    // Length 60 fails with the inlet-region message: the length box is blanked and focused, and
    // groove_last keeps its earlier value while the stored x coordinates up to it are zeroed.
    port_boxes too_long = groove_boxes("3", "60");
    groove_outcome o = design_metering_groove(ctx, too_long, session);
    EXPECT_FALSE(o.completed);
    EXPECT_FALSE(o.drawing);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0], "Port extends too far into 'Inlet' region of pump");
    EXPECT_EQ(too_long.groove_length, "");
    EXPECT_EQ(o.focus, port_box::groove_length);
    EXPECT_TRUE(o.default_pointer);
    EXPECT_EQ(ctx.port_design.groove_last, last);
    for (int k = 0; k <= last; ++k)
        ASSERT_EQ(ctx.port_design.groove_x[k], 0);

    // A groove circle that misses the end edge has no mouth.
    port_boxes too_wide = groove_boxes("49", "10"); // inner radius 0.5
    o = design_metering_groove(ctx, too_wide, session);
    EXPECT_FALSE(o.completed);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(too_wide.groove_length, "10");
}

TEST(metering_groove, inches_convert_the_width_only)
{
    context ctx;
    fill_outlet(ctx, 1);
    // Units 2 are inches: the width 0.1 becomes 2.54 mm and sets the radial gap between
    // groove_inner_r and groove_outer_r.
    ctx.app_state.length_units = 2;
    port_boxes boxes = groove_boxes("0.1", "10");
    port_session session;
    ASSERT_TRUE(design_metering_groove(ctx, boxes, session).completed);
    EXPECT_DOUBLE_EQ(ctx.port_design.metering_groove_width, 2.54);
    EXPECT_NEAR(ctx.port_design.groove_outer_r - ctx.port_design.groove_inner_r, 2.54, 1e-12);
}

TEST(metering_groove, design_ports_runs_the_groove_after_both_ports)
{
    context ctx;
    fill_known_design(ctx);
    ctx.program_folder = scratch_folder("design_ports").string();
    port_boxes boxes = known_boxes("1");
    boxes.groove_width = "1";
    boxes.groove_length = "8";
    boxes.groove_depth = "0.5";
    port_session session;
    // The final true asks run_port_routines to design the groove after the inlet and outlet,
    // filling r.groove.
    design_ports_outcome r = run_port_routines(ctx, boxes, session, true);
    EXPECT_TRUE(r.inlet.inlet_completed);
    EXPECT_TRUE(r.outlet.outlet_completed);
    ASSERT_TRUE(r.groove);
    EXPECT_TRUE(r.groove->completed);
    EXPECT_EQ(ctx.port_design.metering_groove_depth, 0.5);
    EXPECT_GT(ctx.port_design.groove_last, 0);
    // The groove leaves the outlet through its end edge.
    EXPECT_NEAR(line_side({ctx.port_design.outlet_corner_ei_x, ctx.port_design.outlet_corner_ei_y},
                          {ctx.port_design.outlet_corner_eo_x, ctx.port_design.outlet_corner_eo_y},
                          {ctx.port_design.groove_x[0], ctx.port_design.groove_y[0]}),
                0, 1e-9);

    // Unticked: the groove does not run.
    port_session again;
    r = run_port_routines(ctx, boxes, again, false);
    EXPECT_FALSE(r.groove);
}

} // namespace pellucor::test
