#include <gtest/gtest.h>

#include "lobe_contact_fixture.h"
#include "performance/lobe_contact.h"

namespace pellucor::test {

namespace {

perf_model run_lobe_loads(contact_case& c)
{
    perf_model m = c.model();
    calc_lobe_loads(m);
    return m;
}

} // namespace

TEST(lobe_loads, lobe_on_the_line_of_centres_takes_the_clamped_cosine)
{
    contact_case c({6, 2, 20, 5, 10});
    perf_model m = run_lobe_loads(c);
    const perf_results_record& r = c.ctx.perf_results;
    // Lobe 6 at 60 degrees is a full turn on: r1 = R - e, u = -1 before the clamp.
    EXPECT_NEAR(r.lobe_centre_distance[6][60], 18, 1e-9);
    EXPECT_NEAR(r.pitch_lobe_angle[6][60], 3.1415927 - std::acos(-0.9999), 1e-9);
    EXPECT_NEAR(r.pitch_lobe_angle[6][60], 0.0141, 5e-5);
    EXPECT_GT(r.lobe_lever_arm[6][60], 0);
    EXPECT_FALSE(m.invalid_points);
}

// Each lobe's distances and lever arm against the positions of the centres:
// inner centre at the origin, outer centre at (-e, 0), pitch point at
// ((N - 1) e, 0), lobe j on the circle R about the outer centre.
TEST(lobe_loads, geometry_matches_the_lobe_positions)
{
    const lobe_set set{7, 2, 22.95, 6, 15};
    contact_case c(set);
    run_lobe_loads(c);
    const perf_results_record& r = c.ctx.perf_results;
    const vec2 pitch{6 * 2.0, 0};
    for (int j : {1, 2, 4, 7}) {
        for (int theta : {1, 17, 90, 150, 179}) {
            const real phi = (theta + (j - 1) * 360.0L / 7) * 3.1415927L / 180;
            const vec2 lobe = vec2{-2, 0} + 22.95L * vec2{std::cos(phi), std::sin(phi)};
            const real angle = std::acos(dot(lobe, pitch) / (norm(lobe) * norm(pitch)));
            // Distance of the inner centre from the line through the pitch
            // point and the lobe centre.
            const real arm = std::abs(cross(lobe - pitch, vec2{} - pitch)) / norm(lobe - pitch);
            SCOPED_TRACE(testing::Message() << "j " << j << " theta " << theta);
            EXPECT_NEAR(r.lobe_centre_distance[j][theta], static_cast<double>(norm(lobe)), 1e-9);
            EXPECT_NEAR(r.pitch_lobe_distance[j][theta], static_cast<double>(norm(lobe - pitch)), 1e-6);
            // The angle is pi less an arc cosine, with the rounded pi of the
            // model (4.6e-8 high); the arm carries that error.
            EXPECT_NEAR(r.pitch_lobe_angle[j][theta], static_cast<double>(angle), 1e-7);
            EXPECT_NEAR(r.lobe_lever_arm[j][theta], static_cast<double>(arm), 3e-6);
        }
    }
}

TEST(lobe_loads, moments_of_all_lobes_add_up_to_the_torque)
{
    for (int lobes : {3, 7, 12}) {
        const lobe_set set{lobes, 2, lobes * 2 + 8.0, 4, 10};
        contact_case c(set);
        run_lobe_loads(c);
        const perf_results_record& r = c.ctx.perf_results;
        for (int theta : {1, 45, 90, 179}) {
            for (auto [s, p] : {std::pair{0, 0}, {2, 5}, {5, 5}}) {
                // Lobe j's force from lobe 1's by the ratio of the lever
                // arms to the power 1.11.
                double moment = 0;
                for (int j = 1; j <= lobes; ++j) {
                    const double force = r.contact_force(s, p, theta) *
                                         std::pow(r.lobe_lever_arm[j][theta] / r.lobe_lever_arm[1][theta], 1.11);
                    moment += force * r.lobe_lever_arm[j][theta];
                }
                SCOPED_TRACE(testing::Message() << "N " << lobes << " theta " << theta << " s " << s << " p " << p);
                EXPECT_NEAR(moment, 1000 * r.drive_torque[s][p], 1e-9 * moment);
            }
        }
    }
}

TEST(lobe_loads, doubling_the_torque_doubles_the_forces_only)
{
    contact_case c;
    run_lobe_loads(c);
    const perf_results_record before = c.ctx.perf_results;
    c.set_torque(10);
    run_lobe_loads(c);
    const perf_results_record& after = c.ctx.perf_results;
    for (int s = 0; s <= perf_points_last; ++s)
        for (int p = 0; p <= perf_points_last; ++p)
            for (int theta = 1; theta <= contact_last_angle; ++theta)
                EXPECT_DOUBLE_EQ(after.contact_force(s, p, theta), 2 * before.contact_force(s, p, theta));
    EXPECT_EQ(after.lobe_lever_arm, before.lobe_lever_arm);
    EXPECT_EQ(after.pitch_lobe_distance, before.pitch_lobe_distance);
}

TEST(lobe_loads, writes_angles_one_to_179_and_sizes_its_tables_from_the_lobes)
{
    contact_case c({120, 0.5, 70, 2, 50});
    perf_results_record& r = c.ctx.perf_results;
    r.contact_force(0, 0, 0) = 7;
    r.contact_force(5, 5, 180) = 7;
    r.contact_force(6, 0, 10) = 7;
    perf_model m = run_lobe_loads(c);
    EXPECT_EQ(r.contact_force(0, 0, 0), 7);
    EXPECT_EQ(r.contact_force(5, 5, 180), 7);
    EXPECT_EQ(r.contact_force(6, 0, 10), 7);
    // More lobes than any fixed table would hold.
    ASSERT_EQ(r.lobe_lever_arm.size(), 121u);
    EXPECT_GT(r.lobe_lever_arm[120][179], 0);
    EXPECT_GT(r.contact_force(5, 5, 179), 0);
    EXPECT_FALSE(m.invalid_points);

    c.set_lobes({3, 2, 14, 4, 8});
    run_lobe_loads(c);
    EXPECT_EQ(r.lobe_centre_distance.size(), 4u);
    EXPECT_EQ(r.pitch_lobe_angle.size(), 4u);
}

} // namespace pellucor::test
