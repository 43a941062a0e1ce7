// The contact curvature and the sliding velocity checked against the rotor
// set built from first principles: the inner profile as the envelope of the
// outer-rotor lobe circles in the inner rotor's frame, and the two rotors as
// rigid bodies turning about their centres.
#include <gtest/gtest.h>

#include "lobe_contact_fixture.h"

namespace pellucor::test {

namespace {

constexpr real pi = std::numbers::pi_v<real>;
// The model turns whole degrees into radians with this value of pi; the
// checks place the lobe where the model does.
constexpr real model_pi = 3.1415927L;

// Inner-rotor centre at the origin, outer-rotor centre at (-e, 0); the outer
// rotor turns by beta, the inner rotor by beta * N / (N - 1), both
// anticlockwise. The lobe centre lies on the +x side of the outer centre at
// beta = 0.
struct gerotor {
    lobe_set set;

    real ratio() const { return set.lobes / (set.lobes - 1.0L); }
    vec2 outer_centre() const { return {-set.eccentricity, 0}; }
    vec2 lobe_centre(real beta) const
    {
        return outer_centre() + set.generating_radius * vec2{std::cos(beta), std::sin(beta)};
    }
    // The lobe centre's path in the inner rotor's frame, and its derivative.
    vec2 trochoid(real beta) const { return rotated(lobe_centre(beta), -ratio() * beta); }
    vec2 trochoid_slope(real beta) const
    {
        const vec2 d = set.generating_radius * vec2{-std::sin(beta), std::cos(beta)};
        return rotated(d - ratio() * perp(lobe_centre(beta)), -ratio() * beta);
    }
    // Unit normal into the inner rotor: the path runs clockwise about the
    // inner centre, so its inside is on the right.
    vec2 into_inner(real beta) const
    {
        const vec2 t = trochoid_slope(beta);
        return (1 / norm(t)) * vec2{t.y, -t.x};
    }
    // The inner profile: the lobe circle's envelope, in the inner frame.
    vec2 inner_profile(real beta) const
    {
        return trochoid(beta) + set.lobe_radius * into_inner(beta);
    }
};

vec2 circumcentre(vec2 a, vec2 b, vec2 c)
{
    const real d = 2 * cross(b - a, c - a);
    const real ab = dot(b - a, b - a), ac = dot(c - a, c - a);
    return a + (1 / d) * vec2{(c - a).y * ab - (b - a).y * ac, (b - a).x * ac - (c - a).x * ab};
}

// Radius of curvature of the inner profile by three close points, positive
// where the centre of curvature lies inside the inner rotor (convex).
real profile_curvature_radius(const gerotor& g, real beta)
{
    constexpr real h = 1e-4L;
    const vec2 c = g.inner_profile(beta);
    const vec2 z = circumcentre(g.inner_profile(beta - h), c, g.inner_profile(beta + h));
    return dot(z - c, g.into_inner(beta)) > 0 ? norm(z - c) : -norm(z - c);
}

} // namespace

TEST(lobe_contact_geometry, trochoid_runs_clockwise_about_the_inner_centre)
{
    const gerotor g{worked_set};
    for (real beta = 0.01; beta < 2 * pi; beta += 0.3)
        EXPECT_LT(cross(g.trochoid(beta), g.trochoid_slope(beta)), 0) << beta;
}

// The model's curvature radius comes from the pitch circles alone; the
// envelope's comes from its shape.
TEST(lobe_contact_geometry, contact_curvature_matches_the_inner_profile)
{
    const lobe_set sets[] = {worked_set, {7, 3, 40, 10, 20}, {8, 2, 25, 7, 15}, {3, 1, 10, 2, 5}};
    for (const lobe_set& set : sets) {
        contact_case c(set);
        c.run();
        const gerotor g{set};
        for (int theta : {1, 5, 20, 30, 45, 60, 90, 120, 150, 179}) {
            const double model = c.ctx.perf_results.inner_contact_curvature[theta];
            const double envelope = static_cast<double>(profile_curvature_radius(g, theta * model_pi / 180));
            SCOPED_TRACE(testing::Message() << "N " << set.lobes << " theta " << theta);
            // Compared as curvatures: near an inflection the radius runs away.
            // What is left is the model's rounded pi and half pi.
            EXPECT_NEAR(1 / model, 1 / envelope, 1e-7);
            if (std::abs(envelope) < 100) {
                EXPECT_NEAR(model, envelope, 1e-6 * std::abs(envelope));
            }
        }
    }
}

// The sliding velocity is the difference of the two rotors' surface
// velocities along the profile at the contact point: the outer rotor's less
// the inner rotor's, along the lobe circle's anticlockwise tangent.
TEST(lobe_contact_geometry, sliding_velocity_matches_the_rotor_surface_velocities)
{
    // The second set has its pitch point inside the lobe circle near the
    // line of centres, so the velocity changes sign there.
    const lobe_set sets[] = {worked_set, {7, 3, 22, 10, 10}, {4, 2.5, 18, 4, 8}};
    for (const lobe_set& set : sets) {
        contact_case c(set);
        c.run();
        const gerotor g{set};
        const int n = set.lobes;
        bool negative_seen = false;
        for (int s : {0, 5}) {
            const real inner_speed = c.ctx.perf_inputs.speeds[s] * 2 * pi / 60;
            const real outer_speed = inner_speed * (n - 1) / n;
            for (int theta : {1, 2, 10, 30, 90, 180, 200, 300, 359, 360}) {
                const real gamma = theta * model_pi / 180;
                const real beta = gamma * (n - 1) / n;
                // The contact point and the lobe's outward normal there,
                // turned into the fixed frame.
                const vec2 contact = rotated(g.inner_profile(beta), gamma);
                const vec2 normal = rotated(g.into_inner(beta), gamma);
                const vec2 inner_velocity = inner_speed * perp(contact);
                const vec2 outer_velocity = outer_speed * perp(contact - g.outer_centre());
                const vec2 relative = outer_velocity - inner_velocity;
                SCOPED_TRACE(testing::Message() << "N " << n << " s " << s << " theta " << theta);
                // What is left is the model's rounded pi (under 1e-8 of the speed).
                const double tolerance = 1e-7 * static_cast<double>(norm(inner_velocity));
                // A true contact: the surfaces do not part or press in.
                EXPECT_NEAR(static_cast<double>(dot(relative, normal)), 0, tolerance);
                const double expected = static_cast<double>(dot(relative, perp(normal)));
                EXPECT_NEAR(c.ctx.perf_results.sliding_velocity[s][theta], expected, tolerance);
                negative_seen = negative_seen || expected < 0;
            }
        }
        EXPECT_EQ(negative_seen, set.generating_radius - n * set.eccentricity < set.lobe_radius);
    }
}

} // namespace pellucor::test
