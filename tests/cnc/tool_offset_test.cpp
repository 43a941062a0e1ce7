#include "cnc/outer_rotor_files.h"
#include "cnc/tool_offset.h"
#include "core/checked.h"
#include "core/constants.h"
#include "design/outer_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pellucor::test {

namespace {
// A regular polygon of radius 10 about the origin, point 0 on +X.
struct curve {
    std::vector<double> x, y;
};
curve polygon(int points)
{
    curve c;
    for (int s = 0; s < points; ++s) {
        c.x.push_back(10 * std::cos(two_pi * s / points));
        c.y.push_back(10 * std::sin(two_pi * s / points));
    }
    return c;
}
} // namespace

TEST(chord_normal_offset, moves_each_point_by_the_offset_toward_the_origin)
{
    const curve c = polygon(360);
    const xy_points inward = chord_normal_offset(c.x, c.y, 360, 1.5, half_pi_long);
    struct {
        double offset;
    } cases[] = {{1.5}, {-1.5}, {0}};
    for (const auto& k : cases) {
        const xy_points p = chord_normal_offset(c.x, c.y, 360, k.offset, half_pi_long);
        ASSERT_EQ(p.x.size(), 360u);
        for (int s = 0; s < 360; ++s) {
            const double moved = std::hypot(p.x[s] - c.x[s], p.y[s] - c.y[s]);
            EXPECT_NEAR(moved, std::fabs(k.offset), 1e-12) << k.offset << " at " << s;
            if (k.offset == 0) {
                EXPECT_EQ(p.x[s], c.x[s]);
                EXPECT_EQ(p.y[s], c.y[s]);
            } else {
                // Either sign lands on the side nearer the origin.
                EXPECT_LT(std::hypot(p.x[s], p.y[s]), 10) << k.offset << " at " << s;
                EXPECT_NEAR(p.x[s], inward.x[s], 1e-6);
                EXPECT_NEAR(p.y[s], inward.y[s], 1e-6);
            }
            // Along the forward chord's normal (to the rounding of 3.1415927), not the curve's own.
            const int n = (s + 1) % 360;
            const double along = (p.x[s] - c.x[s]) * (c.x[n] - c.x[s]) + (p.y[s] - c.y[s]) * (c.y[n] - c.y[s]);
            EXPECT_NEAR(along, 0, 1e-6);
        }
    }
}

TEST(chord_normal_offset, level_and_upright_chords_and_repeated_points)
{
    // Top side level from (10, 10) to (-10, 10), left side upright, then a
    // repeated point; the last chord closes back to point 0.
    const std::vector<double> x{10, -10, -10, -10, 10}, y{10, 10, -10, -10, -10};
    for (const double level : {half_pi, half_pi_long}) {
        const xy_points p = chord_normal_offset(x, y, 5, 2, level);
        // Level chord: the normal angle given, turned to the side nearer the origin.
        EXPECT_EQ(p.x[0], 10 - 2 * std::cos(level));
        EXPECT_EQ(p.y[0], 10 - 2 * std::sin(level));
        // Upright chord: angle 0, toward +X is inward from the left side.
        EXPECT_EQ(p.x[1], -10 - 2 * std::cos(0 + pi));
        EXPECT_EQ(p.y[1], 10 - 2 * std::sin(0 + pi));
        // A repeated point counts as a level chord; (-10, -10) moves up.
        EXPECT_EQ(p.x[2], -10 - 2 * std::cos(level + pi));
        EXPECT_EQ(p.y[2], -10 - 2 * std::sin(level + pi));
    }
    // The two quarter turns differ in their last digits, so each writer keeps its own.
    EXPECT_NE(chord_normal_offset(x, y, 5, 2, half_pi).x[0], chord_normal_offset(x, y, 5, 2, half_pi_long).x[0]);
}

TEST(chord_normal_offset, arrays_shorter_than_the_count_raise)
{
    const curve c = polygon(10);
    EXPECT_THROW(chord_normal_offset(c.x, c.y, 11, 1, half_pi), calc_error);
    EXPECT_THROW(chord_normal_offset(c.x, std::vector<double>(5), 10, 1, half_pi), calc_error);
    EXPECT_THROW(chord_normal_offset({}, {}, 0, 1, half_pi), calc_error);
}

namespace {
// Seven lobes: Ro 8, lobe tips at 23 (Rr 20 + e 3), root 30, fillet 1.
struct bore {
    rotor_design_record d;
    rotor_profiles_record p;
};
bore seven_lobes()
{
    bore b;
    b.d.num_lobes = 7;
    b.d.eccentricity = 3;
    b.d.outer_lobe_radius = 8;
    b.d.outer_root_radius = 30;
    b.d.outer_fillet_radius = 1;
    b.p.outer_lobe_tip_radius = 23;
    return b;
}
double nearest_to_centre(const outer_tool_path& path)
{
    double r = INFINITY;
    for (std::size_t k = 0; k < path.x.size(); ++k)
        r = std::min(r, std::hypot(path.x[k], path.y[k]));
    return r;
}
} // namespace

TEST(outer_tool_centre_path, radii_move_by_the_tool_and_lobes_meet_past_half_a_pitch)
{
    const bore b = seven_lobes();
    struct {
        double rt;
        std::size_t points;
        bool meet;
    } cases[] = {
        {0, 324 * 7 + 2, false},    // the contour itself
        {0.5, 324 * 7 + 2, false},  // into the chambers, fillets smaller
        {1, 302 * 7 + 2, false},    // the fillets vanish
        {1.5, 302 * 7 + 2, false},  // corners where lobe and root circles cross
        {-0.5, 324 * 7 + 2, false}, // out of the chambers
        {6.5, 251 * 7 + 2, true},   // lobe arcs alone
    };
    for (const auto& c : cases) {
        for (const lobe_arc_angles angles : {lobe_arc_angles::atan2_turn, lobe_arc_angles::clockwise_quadrants}) {
            const outer_tool_path path = outer_tool_centre_path(b.d, b.p, c.rt, angles);
            EXPECT_EQ(path.lobes_meet, c.meet) << c.rt;
            ASSERT_EQ(path.x.size(), c.points) << c.rt;
            ASSERT_EQ(path.y.size(), c.points);
            EXPECT_EQ(path.x.back(), path.x.front());
            EXPECT_EQ(path.y.back(), path.y.front());
            // The lobe tips move by the tool radius toward the centre.
            EXPECT_NEAR(nearest_to_centre(path), 23 - c.rt, 1e-9) << c.rt;
        }
    }
    // Without an offset the path is the bore as the X/Y file samples it.
    const outer_tool_path zero = outer_tool_centre_path(b.d, b.p, 0);
    const std::vector<double> samples = sample_outer_profile(b.d, b.p, cnc_bore_sampling());
    ASSERT_EQ(samples.size(), 2 * (zero.x.size() - 2));
    for (std::size_t k = 0; k + 1 < samples.size(); k += 2) {
        EXPECT_EQ(zero.x[1 + k / 2], samples[k]);
        EXPECT_EQ(zero.y[1 + k / 2], samples[k + 1]);
    }
}

TEST(outer_tool_centre_path, lobes_meet_path_runs_crossing_to_crossing_by_either_angle_rule)
{
    const bore b = seven_lobes();
    const outer_tool_path turn = outer_tool_centre_path(b.d, b.p, 6.5, lobe_arc_angles::atan2_turn);
    const outer_tool_path quadrants = outer_tool_centre_path(b.d, b.p, 6.5, lobe_arc_angles::clockwise_quadrants);
    const double crossing = lobe_crossing_radius(31, 14.5, 7);
    EXPECT_NEAR(crossing, 22.5137, 0.0001);
    // P0 at the polar angle h, on the crossing radius.
    EXPECT_NEAR(turn.x[0], 20.2841, 0.0001);
    EXPECT_NEAR(turn.y[0], 9.7683, 0.0001);
    EXPECT_EQ(quadrants.x[0], turn.x[0]);
    EXPECT_EQ(quadrants.y[0], turn.y[0]);
    for (std::size_t k = 0; k < turn.x.size(); ++k) {
        // The two rules trace the same clockwise arcs; the quadrant rule's
        // literal quarter turns put its angles some 1e-8 off.
        EXPECT_NEAR(quadrants.x[k], turn.x[k], 1e-6) << k;
        EXPECT_NEAR(quadrants.y[k], turn.y[k], 1e-6) << k;
        // Every point on its lobe circle of Ro + rt, clear of the others.
        double nearest = INFINITY;
        for (int i = 1; i <= 7; ++i)
            nearest = std::min(nearest, std::hypot(turn.x[k] - 31 * std::cos(two_pi * i / 7),
                                                   turn.y[k] - 31 * std::sin(two_pi * i / 7)));
        EXPECT_NEAR(nearest, 14.5, 1e-9) << k;
    }
    // Every crossing ends one lobe and starts the next; seven pitches of
    // 6.2831853 / 7 fall short of a turn by about 1e-7.
    for (std::size_t lobe = 1; lobe <= 7; ++lobe) {
        const std::size_t end = 251 * lobe;
        EXPECT_NEAR(std::hypot(turn.x[end], turn.y[end]), crossing, 1e-9);
        EXPECT_NEAR(turn.x[end], turn.x[end + 1], 1e-6);
        EXPECT_NEAR(turn.y[end], turn.y[end + 1], 1e-6);
    }
}

TEST(lobe_crossing_radius, cross_on_the_half_pitch_line_or_raise)
{
    // Two lobes: circles on +-X at 10 with radius 10 touch at the centre.
    EXPECT_NEAR(lobe_crossing_radius(10, 10, 2), 0, 1e-6);
    // Four lobes at 10, radius 10: crossing at 10 cos 45 - sqrt(100 - 50).
    EXPECT_NEAR(lobe_crossing_radius(10, 10, 4), 10 * std::cos(pi / 4) - std::sqrt(50.0), 1e-6);
    // Circles too small to reach the half-pitch line do not cross.
    EXPECT_THROW(lobe_crossing_radius(31, 8, 7), calc_error);
}

} // namespace pellucor::test
