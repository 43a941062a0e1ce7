/*
 * Checks the fillets that the port routines place at the four corners of each port, where the
 * start and end edges meet the inner and outer arcs. Each corner is seen as a fillet centre plus
 * its tangency points on the edge and the arc, and expect_tangent_fillets tests these against the
 * circles and edge lines independently. Further tests cover the start 0 / end 180 case, the
 * stepping search that finds the fillet angles, the failure messages and focus, and how
 * start_special_case reads the staged boxes.
 */
#include "core/number_text.h"
#include "ports/design_ports.h"
#include "ports/port_fillets.h"

#include <gtest/gtest.h>

#include "core/constants.h"
#include "port_fixture.h"
#include "ports/port_routines.h"

namespace pellucor::test {

namespace {

// One fillet corner: inner tells whether its arc is the inner circle, line_a and line_b span the
// edge it touches, and t is that edge's angle, which sizes the tolerance.
struct corner_view {
    const char* name;
    bool inner;
    xy centre, edge, arc;
    xy line_a, line_b; // the sharp corners of the corner's edge
    double t;
};

std::vector<corner_view> corners(port_design_record& pd, port_side side)
{
    port_fields f = fields_of(pd, side);
    xy si{f.corner_si_x, f.corner_si_y}, so{f.corner_so_x, f.corner_so_y};
    xy ei{f.corner_ei_x, f.corner_ei_y}, eo{f.corner_eo_x, f.corner_eo_y};
    const double ts = pd.start_edge_angle, te = pd.end_edge_angle;
    // si and so share the start edge and start_edge_angle; ei and eo share the end edge and
    // end_edge_angle.
    return {
        {"si", true, {f.si_centre_x, f.si_centre_y}, {f.tan_si_edge_x, f.tan_si_edge_y},
         {f.tan_si_arc_x, f.tan_si_arc_y}, si, so, ts},
        {"so", false, {f.so_centre_x, f.so_centre_y}, {f.tan_so_edge_x, f.tan_so_edge_y},
         {f.tan_so_arc_x, f.tan_so_arc_y}, si, so, ts},
        {"ei", true, {f.ei_centre_x, f.ei_centre_y}, {f.tan_ei_edge_x, f.tan_ei_edge_y},
         {f.tan_ei_arc_x, f.tan_ei_arc_y}, ei, eo, te},
        {"eo", false, {f.eo_centre_x, f.eo_centre_y}, {f.tan_eo_edge_x, f.tan_eo_edge_y},
         {f.tan_eo_arc_x, f.tan_eo_arc_y}, ei, eo, te},
    };
}

// Each fillet circle touches its edge line and its arc circle, from inside
// the port; its tangency points lie on both.
void expect_tangent_fillets(port_design_record& pd, port_side side, double e)
{
    port_fields f = fields_of(pd, side);
    const double rf = pd.port_fillet_radius;
    // The inner arc is centred at the origin and the outer arc at (-e, 0).
    const xy inner_centre{0, 0}, outer_centre{-e, 0};
    // The mean of the four sharp corners lies inside the port and marks the port's side of each
    // edge.
    const xy inside{(f.corner_si_x + f.corner_so_x + f.corner_ei_x + f.corner_eo_x) / 4,
                    (f.corner_si_y + f.corner_so_y + f.corner_ei_y + f.corner_eo_y) / 4};
    for (const corner_view& c : corners(pd, side)) {
        const double r = c.inner ? f.inner_r : f.outer_r;
        // Against the inner arc the fillet centre lies rf outside it; against the outer arc it
        // lies rf inside it.
        const double centre_r = c.inner ? r + rf : r - rf;
        // The edge distance is checked only to a tolerance that grows with the centre's radius and
        // with |cos t|; with centre radius 16.5 and cos t = 1 it is 16.5 × 0.00102 ≈ 0.0168.
        const double tol = centre_r * (0.001 * std::fabs(std::cos(c.t)) + 2e-5) + 1e-9;
        const xy origin = c.inner ? inner_centre : outer_centre;
        EXPECT_NEAR(dist(c.centre, origin), centre_r, 1e-9) << c.name;
        EXPECT_NEAR(dist(c.arc, origin), r, 1e-9) << c.name;
        EXPECT_NEAR(dist(c.arc, c.centre), rf, 1e-9) << c.name;
        EXPECT_NEAR(dist(c.edge, c.centre), rf, 1e-9) << c.name;
        const double side_of_centre = line_side(c.line_a, c.line_b, c.centre);
        EXPECT_NEAR(std::fabs(side_of_centre), rf, tol) << c.name;
        EXPECT_NEAR(line_side(c.line_a, c.line_b, c.edge), 0, tol) << c.name;
        if (rf > 0) {
            // The fillet centre must lie on the same side of the edge as the port's inside point.
            EXPECT_GT(side_of_centre * line_side(c.line_a, c.line_b, inside), 0) << c.name;
            // Touching the inner arc from outside, the outer arc from inside.
            EXPECT_GT(dist(c.centre, origin), c.inner ? r : 0) << c.name;
        }
    }
}

struct design_case {
    const char* name;
    int units;
    const char* fillet;
};

} // namespace

TEST(port_fillets, known_design_fillets_are_tangent_to_edges_and_arcs)
{
    // The inch cases scale the fillet box by 25.4, so 0.06 inch becomes 1.524 mm; the blank inch
    // box is read by the same text converter as the expectation.
    const design_case cases[] = {
        {"sharp mm", 1, "0"}, {"fillet mm", 1, "1.5"}, {"sharp inch", 2, ""}, {"fillet inch", 2, "0.06"}};
    for (const design_case& dc : cases) {
        SCOPED_TRACE(dc.name);
        context ctx;
        test::fill_known_design(ctx);
        ctx.app_state.length_units = dc.units;
        ctx.program_folder = scratch_folder("fillets").string();
        port_boxes boxes = known_boxes(dc.fillet);
        port_session session;
        port_outcome in = design_inlet_port(ctx, boxes, session);
        port_outcome out = design_outlet_port(ctx, boxes, session);
        EXPECT_TRUE(in.inlet_completed);
        EXPECT_TRUE(out.outlet_completed);
        EXPECT_TRUE(in.messages.empty());
        EXPECT_TRUE(out.messages.empty());
        port_design_record& pd = ctx.port_design;
        const double expected_rf = dc.units == 2 ? text_to_number_skipping_blanks(dc.fillet) * 25.4 : text_to_number_skipping_blanks(dc.fillet);
        EXPECT_DOUBLE_EQ(pd.port_fillet_radius, expected_rf);
        EXPECT_DOUBLE_EQ(pd.inlet_inner_r, 15);
        EXPECT_DOUBLE_EQ(pd.outlet_outer_r, 24);
        expect_tangent_fillets(pd, port_side::inlet, 3);
        expect_tangent_fillets(pd, port_side::outlet, 3);
        // A successful run records its fillet radius as the last good one.
        EXPECT_EQ(pd.last_good_fillet_radius, pd.port_fillet_radius);
        if (expected_rf == 0) {
            // Sharp corners: one step at most from the entered angles.
            EXPECT_NEAR(pd.inlet_tan_si_arc_angle, 20, 0.0011);
            EXPECT_NEAR(pd.inlet_tan_so_arc_angle, 25, 0.0011);
            EXPECT_NEAR(pd.inlet_tan_ei_arc_angle, 160, 0.0011);
            EXPECT_NEAR(pd.inlet_tan_eo_arc_angle, 155, 0.0011);
        } else {
            // The angle fields hold the polar angles of the edge tangency points.
            EXPECT_NEAR(pd.inlet_si_angle,
                        std::atan(pd.inlet_tan_si_edge_y / pd.inlet_tan_si_edge_x) * 180 / pi, 1e-12);
            EXPECT_NEAR(pd.outlet_eo_angle,
                        std::atan(pd.outlet_tan_eo_edge_y / (pd.outlet_tan_eo_edge_x + 3)) * 180 / pi + 180,
                        1e-12);
            // A real fillet moves the edge tangency points into the port, past the entered 20 and
            // short of 160 degrees.
            EXPECT_GT(pd.inlet_si_angle, 20);
            EXPECT_LT(pd.inlet_ei_angle, 160);
        }
    }
}

TEST(port_fillets, start_at_zero_and_end_at_180_are_placed_directly)
{
    // Both a sharp corner and a 2 mm fillet are tried, with the start boxes at zero (one written
    // as 0.00) and the end boxes at 180.
    for (const char* fillet : {"0", "2"}) {
        SCOPED_TRACE(fillet);
        context ctx;
        fill_known_design(ctx);
        ctx.program_folder = scratch_folder("special").string();
        port_boxes boxes = known_boxes(fillet);
        boxes.inlet_start_inner = "0.00";
        boxes.inlet_start_outer = "0";
        boxes.inlet_end_inner = "180";
        boxes.inlet_end_outer = "180";
        port_session session;
        port_outcome in = design_inlet_port(ctx, boxes, session);
        ASSERT_TRUE(in.inlet_completed);
        port_design_record& pd = ctx.port_design;
        const double rf = text_to_number_skipping_blanks(fillet);
        EXPECT_EQ(pd.inlet_si_angle, 0);
        EXPECT_EQ(pd.inlet_so_angle, 0);
        EXPECT_EQ(pd.inlet_ei_angle, 180);
        EXPECT_EQ(pd.inlet_eo_angle, 180);
        // Here the tangency arc angles follow a closed formula. With rf 2 the inner start angle is
        // atan(2 / 17) ≈ 6.71 degrees and the outer atan(2 / 22) ≈ 5.19, mirrored about 180 at the
        // end. With rf 0 all four are exactly 0 or 180.
        EXPECT_EQ(pd.inlet_tan_si_arc_angle, std::atan(rf / (rf + 15)) * 180 / pi);
        EXPECT_EQ(pd.inlet_tan_so_arc_angle, std::atan(rf / (24 - rf)) * 180 / pi);
        EXPECT_EQ(pd.inlet_tan_ei_arc_angle, 180 - std::atan(rf / (rf + 15)) * 180 / pi);
        EXPECT_EQ(pd.inlet_tan_eo_arc_angle, 180 - std::atan(rf / (24 - rf)) * 180 / pi);
        // The start edge lies on the x axis; the arctangent places the fillets
        // close to it (exactly for sharp corners).
        EXPECT_NEAR(pd.inlet_tan_si_edge_y, 0, 0.01 * rf + 1e-6);
        EXPECT_NEAR(pd.inlet_fillet_si_centre_y, rf, 0.01 * rf + 1e-6);
        EXPECT_NEAR(pd.inlet_fillet_ei_centre_y, rf, 0.01 * rf + 1e-6);
    }
}

TEST(port_fillets, search_steps_and_passes)
{
    // A target within 0.001 of 0 keeps the start angle exactly.
    EXPECT_EQ(stepping_search(33.3, 0.0005, 0.5, fillet_function::cos_minus_sin_tan,
                              step_rule::by_edge_angle),
              33.3);
    // The accepted angle lies one step past the angle that met the tolerance.
    const double t = 0.3;
    // The function the search evaluates, with phi in degrees: cos(phi) - sin(phi) tan(t).
    auto f = [&](double phi) { return std::cos(phi * pi / 180) - std::sin(phi * pi / 180) * std::tan(t); };
    const double target = f(250);
    // From 240 the search steps upward by 0.001 degree and meets the 0.001 tolerance before it
    // reaches 250. The checks at phi - 0.001 and phi - 0.002 pin down that it returns the angle
    // one step past the first match.
    auto phi = stepping_search(240, target, t, fillet_function::cos_minus_sin_tan, step_rule::by_edge_angle);
    ASSERT_TRUE(phi);
    EXPECT_LT(std::fabs(f(*phi - 0.001) - target), 0.001);
    EXPECT_GE(std::fabs(f(*phi - 0.002) - target), 0.001);
    EXPECT_GT(*phi, 249);
    EXPECT_LT(*phi, 250);

    // t exactly 1.57079635 never steps: both passes run out.
    EXPECT_FALSE(stepping_search(10, 0.5, half_pi_long, fillet_function::cos_minus_sin_tan,
                                 step_rule::by_edge_angle));
    // An unreachable target fails after two passes, also with -T.
    EXPECT_FALSE(stepping_search(10, 5, 0.2, fillet_function::cos_minus_sin_tan, step_rule::by_edge_angle));
}

TEST(port_fillets, failures_empty_the_box_or_report_the_range)
{
    struct row {
        const char* name;
        port_side side;
        const char* si;
        const char* so;
        const char* ei;
        const char* eo;
        const char* fillet;
        std::optional<port_box> focus;
        const char* message;
    };
    // The first two rows fail on range, with no box to focus; the third fails in the start-inner
    // search, which blanks and focuses that box.
    const row rows[] = {
        {"inlet start below 0", port_side::inlet, "-8", "-6", "160", "155", "2", std::nullopt,
         "Port extends too far into 'Outlet' region of pump"},
        {"outlet end above 180", port_side::outlet, "20", "25", "190", "188", "2", std::nullopt,
         "Port extends too far into 'Inlet' region of pump"},
        {"start-inner search runs out", port_side::inlet, "-5", "-4", "160", "155", "1",
         port_box::inlet_start_inner,
         "Error with the Start Angle Inner Radius, please enter a different value"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        context ctx;
        fill_known_design(ctx);
        ctx.program_folder = scratch_folder("failures").string();
        port_boxes boxes = known_boxes(r.fillet);
        // boxes_of maps a side to its four angle boxes, so one table can set either port.
        port_side_boxes sb = boxes_of(r.side);
        box_text(boxes, sb.start_inner) = r.si;
        box_text(boxes, sb.start_outer) = r.so;
        box_text(boxes, sb.end_inner) = r.ei;
        box_text(boxes, sb.end_outer) = r.eo;
        port_session session;
        // The inlet always runs first; it fills the outlet's radius boxes.
        port_outcome o = design_inlet_port(ctx, boxes, session);
        if (r.side == port_side::outlet) {
            ASSERT_TRUE(o.inlet_completed);
            o = design_outlet_port(ctx, boxes, session);
        }
        EXPECT_FALSE(o.inlet_completed || o.outlet_completed);
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_EQ(o.messages[0], r.message);
        EXPECT_EQ(o.focus, r.focus);
        // Every failure also resets the pointer and leaves no drawing and no coordinates file.
        EXPECT_TRUE(o.default_pointer);
        EXPECT_FALSE(o.inlet_drawing || o.outlet_drawing);
        EXPECT_FALSE(o.coordinates_written);
        if (r.focus) {
            EXPECT_EQ(box_text(boxes, *r.focus), "");
        }
    }
}

TEST(port_fillets, special_case_reads_the_boxes_as_the_input_stage_left_them)
{
    struct row {
        const char* name;
        const char* si;
        const char* so;
        double chamber; // min_chamber_angle_inner and _outer
        bool special;
    };
    // Whether the case is special depends on the staged text, not the typed text. Blanks are
    // staged as 0. The empty boxes get a default from a chamber angle of 0.004. Only 0.01 stays
    // non-zero and misses the special case.
    const row rows[] = {
        {"0.01 is not 0", "0.01", "0", 20, false},
        {"blank boxes whose default text reads 0", "", "", 0.004, true},
        {"blanks read 0", "  ", "0", 20, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        context ctx;
        fill_known_design(ctx);
        ctx.design_results.min_chamber_angle_inner = r.chamber;
        ctx.design_results.min_chamber_angle_outer = r.chamber;
        port_boxes boxes = known_boxes("1");
        boxes.inlet_start_inner = r.si;
        boxes.inlet_start_outer = r.so;
        // read_port_inputs works on a copy, so design_inlet_port below still gets the boxes as
        // typed.
        port_boxes staged = boxes;
        read_port_inputs(port_side::inlet, staged, 1, ctx.design_results, ctx.rotor_design);
        EXPECT_EQ(start_special_case(staged, port_side::inlet), r.special);
        port_session session;
        port_outcome o = design_inlet_port(ctx, boxes, session);
        if (r.special) {
            EXPECT_TRUE(o.inlet_completed);
            // For a special start with fillet 1, the inner start arc angle is atan(1 / 16), about
            // 3.58 degrees.
            EXPECT_EQ(ctx.port_design.inlet_tan_si_arc_angle, std::atan(1.0 / (1 + 15)) * 180 / pi);
        }
    }
}

} // namespace pellucor::test
