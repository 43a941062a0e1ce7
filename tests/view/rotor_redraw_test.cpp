#include "view/rotor_redraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pellucor::test {

TEST(rotation, timer_steps_wrap_once)
{
    EXPECT_EQ(step_rotation(0, -1, 7).inner_angle, 359);
    EXPECT_EQ(step_rotation(0, -1, 7).text, "359");
    EXPECT_EQ(step_rotation(359, 1, 7).inner_angle, 0);
    EXPECT_EQ(step_rotation(359, 1, 7).text, "0");
    EXPECT_DOUBLE_EQ(step_rotation(6, 1, 7).outer_angle, 6.0);
}

TEST(rotation, typed_angles)
{
    struct { const char* text; double angle; const char* shown; } cases[] = {
        {"365", 5, "5"}, {"720", 360, "360"}, {"-1", 359, "359"}, {"-0.5", 359, "359"},
        {"12.9", 12, "12"}, {"-400", -40, "-40"}, {"", 0, "0"}, {"abc", 0, "0"},
        {"12,5", 12, "12"}, {"1 2", 12, "12"},
    };
    for (const auto& c : cases) {
        rotation r = typed_rotation(c.text, 7);
        EXPECT_EQ(r.inner_angle, c.angle) << c.text;
        EXPECT_EQ(r.text, c.shown) << c.text;
    }
    // A whole turn of the inner rotor is a whole number of lobe pitches.
    EXPECT_DOUBLE_EQ(typed_rotation("720", 7).outer_angle, 6.0 * 360 / 7);
}

TEST(inner_chain, closed_and_turned_about_its_centre)
{
    // A square of four points about the inner-rotor centre.
    std::vector<double> pp{1, 0, 0, 1, -1, 0, 0, -1, 1, 0};
    auto chain = turned_inner_chain(pp, 9, 90, 1000, 1000, 100, 50);
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_NEAR(chain[0].x1, 1050, 1e-3); // (1,0) turned by 90 degrees, Y down
    EXPECT_NEAR(chain[0].y1, 1100, 1e-3);
    EXPECT_EQ(chain.back().x2, chain.front().x1);
    EXPECT_EQ(chain.back().y2, chain.front().y1);
    EXPECT_TRUE(turned_inner_chain({1, 0}, 1, 0, 0, 0, 1, 0).empty());
    EXPECT_TRUE(turned_inner_chain({}, 7201, 0, 0, 0, 1, 0).empty());
}

namespace {
double end_x(const view_arc& a, bool end) { return a.cx + a.radius * std::cos(end ? a.end : a.start); }
double end_y(const view_arc& a, bool end) { return a.cy - a.radius * std::sin(end ? a.end : a.start); }
} // namespace

TEST(outer_arcs, counts_and_a_closed_outline)
{
    // N = 7, e = 3, Rr = 20, Ro = 10, Rroot 28.
    for (double f : {0.0, 1.0}) {
        outer_rotor_shape g{7, 33, 10, 28, f};
        auto arcs = turned_outer_arcs(g, 17, 3000, 3000, 50);
        ASSERT_TRUE(arcs);
        EXPECT_EQ(arcs->size(), f == 0 ? 14u : 28u);
        // Every arc end meets an end of another arc: the outline is closed.
        for (const auto& a : *arcs)
            for (bool ea : {false, true}) {
                double best = 1e9;
                for (const auto& b : *arcs)
                    for (bool eb : {false, true})
                        if (&a != &b)
                            best = std::min(best, std::hypot(end_x(a, ea) - end_x(b, eb),
                                                             end_y(a, ea) - end_y(b, eb)));
                EXPECT_LT(best, 0.5) << "fillet " << f; // twips
            }
    }
}

TEST(outer_arcs, no_solution_draws_nothing)
{
    EXPECT_FALSE(turned_outer_arcs({7, 33, 2, 28, 0}, 0, 0, 0, 1)); // lobes miss the root circle
    EXPECT_FALSE(turned_outer_arcs({7, 33, 10, 1, 1}, 0, 0, 0, 1)); // Rroot = f
    EXPECT_FALSE(turned_outer_arcs({0, 33, 10, 28, 0}, 0, 0, 0, 1));
}

} // namespace pellucor::test
