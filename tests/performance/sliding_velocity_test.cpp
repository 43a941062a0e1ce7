#include <gtest/gtest.h>

#include "lobe_contact_fixture.h"

namespace pellucor::test {

TEST(sliding_velocity, worked_example)
{
    contact_case c({7, 3, 40, 10, 20});
    c.ctx.perf_inputs.speeds.fill(1000);
    perf_model m = c.model();
    calc_sliding_velocity(m);
    const perf_results_record& r = c.ctx.perf_results;
    EXPECT_DOUBLE_EQ(r.outer_pitch_radius, 21);
    EXPECT_NEAR(m.trochoid_ratio, 1.904762, 1e-6);
    // The outer rotor's angle is the one the distance closes the triangle with.
    const double d = r.pitch_point_distance[90];
    EXPECT_NEAR(std::acos((40.0 * 40 + 21 * 21 - d * d) / (2 * 40 * 21)), 1.346397, 1e-6);
    EXPECT_NEAR(r.pitch_point_distance[90], 40.83093, 1e-5);
    for (int s = 0; s <= perf_points_last; ++s)
        EXPECT_NEAR(r.sliding_velocity[s][90], 461.2296, 1e-4);
    EXPECT_FALSE(m.invalid_points);
}

TEST(sliding_velocity, scales_with_speed_and_leaves_angle_zero)
{
    // The pitch point lies inside the lobe circle near the line of centres:
    // there the velocity is negative and keeps its sign.
    contact_case c({7, 3, 22, 10, 10});
    c.ctx.perf_results.sliding_velocity[0][0] = 0;
    perf_model m = c.model();
    calc_sliding_velocity(m);
    const perf_results_record& r = c.ctx.perf_results;
    const double speed_ratio = c.ctx.perf_inputs.speeds[5] / c.ctx.perf_inputs.speeds[0];
    bool negative = false;
    for (int theta = 1; theta <= 360; ++theta) {
        EXPECT_NEAR(r.sliding_velocity[5][theta], r.sliding_velocity[0][theta] * speed_ratio,
                    1e-12 * std::abs(r.sliding_velocity[5][theta]));
        negative = negative || r.sliding_velocity[0][theta] < 0;
    }
    EXPECT_TRUE(negative);
    for (int s = 0; s <= perf_points_last; ++s)
        EXPECT_EQ(r.sliding_velocity[s][0], 0);
    // At 360 degrees the outer rotor is (N - 1) / N of a turn on, not back at
    // the start: the lobe is away from the line of centres.
    EXPECT_GT(r.pitch_point_distance[360], 22 - 21 + 1);
}

} // namespace pellucor::test
