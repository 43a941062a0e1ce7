/*
 * Tests the plane loop kernel: loops_meet says whether a set of polygon and circle loops cross,
 * touch or turn back on themselves, and loop_holds tests a point against one loop. The tests also
 * check the clockwise sense a polygon takes from its corner order. Small helpers build squares,
 * circles and rings of many corners, so each case reads as a shape.
 */
#include "cad/kernel/plane_loops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pellucor::test {

using cad::plane_loop;
using cad::xy;

namespace {

plane_loop polygon(std::vector<xy> corners) { return cad::polygon_loop(std::move(corners), 0); }

plane_loop square(double x, double y, double side)
{
    return polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

plane_loop circle(double x, double y, double r)
{
    plane_loop c;
    c.kind = plane_loop::form::circle;
    c.centre = {x, y};
    c.radius = r;
    return c;
}

// n corners on a circle, the k-th pushed out to radius `bump`.
plane_loop ring(int n, double r, int k = -1, double bump = 0)
{
    std::vector<xy> c;
    for (int i = 0; i < n; ++i) {
        // Corner i sits at angle 2πi/n; with k = -1 no corner matches, so all lie at radius r. A
        // negative bump sends corner k through the centre: ring(3600, 20, 100, -25) puts it 25 out
        // on the opposite side, past the ring, so its edges cross the far side. Bump 19 only dents
        // the ring inward.
        const double a = 2 * M_PI * i / n, ri = i == k ? bump : r;
        c.push_back({ri * std::cos(a), ri * std::sin(a)});
    }
    return polygon(c);
}

} // namespace

// Touching counts as meeting: shared edges, a circle tangent to a square and circles tangent
// inside all meet, while nesting or standing apart without contact does not.
TEST(plane_loops, loops_meet_where_they_cross_touch_or_turn_back)
{
    struct {
        const char* name;
        std::vector<plane_loop> loops;
        bool meet;
    } cases[] = {
        {"square", {square(0, 0, 1)}, false},
        {"bow tie", {polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}})}, true},
        {"spike back along an edge", {polygon({{0, 0}, {2, 0}, {1, 0}, {1, 1}})}, true},
        {"ring of 3600", {ring(3600, 20)}, false},
        // One corner pulled across the far side of the ring.
        {"ring crossing itself", {ring(3600, 20, 100, -25)}, true},
        {"corner pulled in, not across", {ring(3600, 20, 100, 19)}, false},
        {"squares apart", {square(0, 0, 1), square(2, 0, 1)}, false},
        {"squares overlapping", {square(0, 0, 1), square(0.5, 0.5, 1)}, true},
        {"squares sharing an edge", {square(0, 0, 1), square(1, 0, 1)}, true},
        {"hole in a square", {square(0, 0, 3), square(1, 1, 1)}, false},
        {"ring in a circle", {circle(0, 0, 30), ring(3600, 20)}, false},
        {"ring across a circle", {circle(0, 0, 20.5), ring(3600, 20, 7, 21)}, true},
        {"circle in a square", {square(-2, -2, 4), circle(0, 0, 1)}, false},
        {"circle touching a square", {square(-1, -1, 2), circle(0, 0, 1)}, true},
        {"circles nested", {circle(0, 0, 5), circle(1, 0, 2)}, false},
        {"circles crossing", {circle(0, 0, 5), circle(6, 0, 2)}, true},
        {"circles touching inside", {circle(0, 0, 5), circle(3, 0, 2)}, true},
        {"circles apart", {circle(0, 0, 1), circle(3, 0, 1)}, false},
    };
    for (const auto& c : cases) {
        // Pointers into c.loops, which lives through the call; every case gets the same 1e-7
        // argument.
        std::vector<const plane_loop*> loops;
        for (const plane_loop& l : c.loops)
            loops.push_back(&l);
        EXPECT_EQ(cad::loops_meet(loops, 1e-7), c.meet) << c.name;
    }
}

TEST(plane_loops, holding_a_point_and_the_sense)
{
    const plane_loop s = square(0, 0, 2);
    EXPECT_TRUE(cad::loop_holds(s, {1, 1}));
    EXPECT_FALSE(cad::loop_holds(s, {3, 1}));
    EXPECT_TRUE(cad::loop_holds(circle(0, 0, 2), {1.9, 0}));
    EXPECT_FALSE(cad::loop_holds(circle(0, 0, 2), {2.1, 0}));
    // The square's corners run counterclockwise, so its flag is false; the same square listed up
    // first and then right is clockwise.
    EXPECT_FALSE(s.clockwise);
    EXPECT_TRUE(polygon({{0, 0}, {0, 2}, {2, 2}, {2, 0}}).clockwise);
}

} // namespace pellucor::test
