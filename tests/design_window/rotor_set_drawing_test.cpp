/*
 * Checks the screen-angle helper and the outer rotor's drawing arcs. With no fillet and with
 * fillets, the arcs' end points must pair up into one closed chain. Each lobe arc's midpoint must
 * also lie at the scaled lobe tip radius from the view centre.
 */
#include "design_window_fixture.h"

#include "core/checked.h"
#include "design/outer_profile.h"
#include "design/rotor_set_drawing.h"

#include <cmath>

namespace pellucor::test {

TEST(rotor_set_drawing, direction_angle)
{
    // Angles run counter-clockwise from +x and stay in [0, 2π), so (0, -2) gives 3π/2, not -π/2; a
    // zero vector throws.
    EXPECT_DOUBLE_EQ(direction_angle(-1, 0), 3.14159265358979);
    EXPECT_DOUBLE_EQ(direction_angle(0, 1), 3.14159265358979 / 2);
    EXPECT_DOUBLE_EQ(direction_angle(0, -2), 3 * 3.14159265358979 / 2);
    EXPECT_NEAR(direction_angle(1, -1), 7 * 3.14159265358979 / 4, 1e-12);
    EXPECT_NEAR(direction_angle(-1, -1), 5 * 3.14159265358979 / 4, 1e-12);
    EXPECT_DOUBLE_EQ(direction_angle(2, 0), 0);
    EXPECT_THROW(direction_angle(0, 0), calc_error);
}

namespace {
struct screen_point {
    double x, y;
};
screen_point on_arc(const view_arc& a, double angle)
{
    // Screen y grows downward, so the sine term is subtracted.
    return {a.cx + a.radius * std::cos(angle), a.cy - a.radius * std::sin(angle)};
}
double sweep(const view_arc& a)
{
    // Adding 2π until the sweep is non-negative handles an arc that crosses angle 0: start 6, end
    // 0.5 gives a sweep of about 0.78.
    double s = static_cast<double>(a.end) - a.start;
    while (s < 0)
        s += 2 * 3.14159265358979;
    return s;
}
} // namespace

TEST_F(design_window_test, outer_arcs_form_one_closed_chain)
{
    for (const char* fillet : {"0", "1.5"}) {
        type_n7(fillet);
        calc();
        ASSERT_TRUE(dlg.texts().size() <= 1u) << fillet;
        std::vector<view_arc> arcs = outer_rotor_arcs(ctx, outer_arc_geometry(ctx));
        const bool filleted = fillet[0] != '0';
        // The arc count doubles with fillets: 14 without, 28 with.
        ASSERT_EQ(arcs.size(), filleted ? 28u : 14u);
        std::vector<screen_point> ends;
        for (const view_arc& a : arcs) {
            ends.push_back(on_arc(a, a.start));
            ends.push_back(on_arc(a, a.end));
        }
        // Every end of an arc is the end of one other arc.
        for (std::size_t i = 0; i < ends.size(); ++i) {
            int matches = 0;
            for (std::size_t j = 0; j < ends.size(); ++j)
                if (j / 2 != i / 2 && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < 1.0)
                    ++matches;
            EXPECT_EQ(matches, 1) << fillet << " end " << i;
        }
        // Each lobe arc passes the point of its circle nearest the centre.
        const double c = ctx.view_state.view_size / 2.0;
        const double tip = ctx.rotor_profiles.outer_lobe_tip_radius * ctx.view_state.view_scale;
        for (int k = 0; k < 7; ++k) {
            // With fillets the lobe arcs sit at indices 2, 5, 8, ..., 20; without, they are the
            // first seven arcs.
            const view_arc& lobe = arcs[filleted ? 3 * k + 2 : k];
            screen_point mid = on_arc(lobe, lobe.start + sweep(lobe) / 2);
            EXPECT_NEAR(std::hypot(mid.x - c, mid.y - c), tip, 1.0) << k;
        }
    }
}

} // namespace pellucor::test
