/*
 * Tests the rotor geometry routines. They cover trochoid generation under the lobe-based and the
 * uniform angle schemes, the offset of the trochoid to the inner rotor outline and its drawing
 * points, the derived radii, the undercut, curvature and lobe-limit checks, and the capacity text
 * and unit conversions. Each test starts from a fresh context filled by test::set_design and reads
 * or writes the point arrays in ctx.rotor_profiles directly. The inner_profile fixture runs
 * derive_rotor_geometry, then generate_trochoid, then offset_trochoid, so that its tests see a
 * finished inner outline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/constants.h"
#include "design/design_texts.h"
#include "design_fixture.h"

namespace pellucor::test {

namespace {

// Converts radians to degrees using pi from core/constants.h, for example pi / 2 gives 90.
double degrees_of(double radians) { return radians * 180 / pi; }

// Pairs a lobe count with expected angles at chosen point indices of trochoid_theta.
struct lobe_case {
    int lobes;
    std::vector<std::pair<int, double>> points; // index, degrees at that point
};

} // namespace

// Angles at the last point of lobes follow from the step rule: fine 0.025,
// coarse 0.15, extra steps g.
TEST(generate_trochoid, lobe_scheme_of_worked_counts)
{
    // The 3600 points are split into N − 1 spans. For 7 lobes that is 6 spans of 600 points and 60
    // degrees. In the first span, 120 fine steps reach 3.0 degrees at point 119 and 180 coarse
    // steps add 27 to reach 30.0 at point 299. For 8 lobes, 7 × 514 = 3598 leaves 2 points for the
    // first two spans. For 35 lobes, 34 × 105 = 3570 leaves 30 points.
    const std::vector<lobe_case> cases = {
        {7, {{0, 0.025}, {119, 3.0}, {299, 30.0}, {599, 60.0}, {1199, 120.0}, {3599, 360.0}}},
        // Lobes 0 and 1 have 515 points (3 extra steps), lobes 2..6 have 514.
        {8, {{514, 51.46875}, {1029, 102.9375}, {1543, 154.35}, {3599, 360.0}}},
        // The first 30 lobes take one extra step of 0.1 degree.
        {35, {{105, 10.6}, {211, 21.2}, {3179, 318.0}, {3284, 328.5}, {3599, 360.0}}},
    };
    for (const auto& c : cases) {
        context ctx;
        test::set_design(ctx, c.lobes);
        const double r1 = 1;
        const double a = (c.lobes - 1) * r1;
        // The last argument is the UI language code: 1 gives English messages and 2 gives German,
        // as the failure test below shows.
        ASSERT_TRUE(generate_trochoid(ctx.rotor_profiles, c.lobes, {a, r1, 0.1}, 1).ok) << c.lobes;
        for (auto [s, deg] : c.points)
            EXPECT_NEAR(degrees_of(ctx.rotor_profiles.trochoid_theta[s]), deg, 1e-9) << c.lobes << " point " << s;
    }
}

TEST(generate_trochoid, every_lobe_count_gives_3600_points_to_360_degrees)
{
    // Covers every lobe count from 3 up to max_num_lobes, so each point split must still total
    // 3600 points and end at 360 degrees.
    for (int n = 3; n <= max_num_lobes; ++n) {
        context ctx;
        test::set_design(ctx, n);
        ASSERT_TRUE(generate_trochoid(ctx.rotor_profiles, n, {n - 1.0, 1, 0.1}, 1).ok) << n;
        const auto& th = ctx.rotor_profiles.trochoid_theta;
        // Strictly increasing angles mean that no span boundary repeats or reverses a point.
        for (int s = 1; s < 3600; ++s)
            ASSERT_GT(th[s], th[s - 1]) << n << " at " << s;
        EXPECT_NEAR(degrees_of(th[3599]), 360.0, 1e-6) << n;
        // The interleaved copy ends with point 0 again.
        const auto& tp = ctx.rotor_profiles.trochoid_points;
        // The array holds 3600 interleaved x,y pairs plus point 0 once more: 2 × 3600 + 2 = 7202.
        ASSERT_EQ(tp.size(), 7202u);
        // Point s has its x at index 2s, so point 3599 sits at 7198 and the repeated point 0 at
        // 7200 and 7201.
        EXPECT_EQ(tp[7198], ctx.rotor_profiles.trochoid_x[3599]);
        EXPECT_EQ(tp[7200], ctx.rotor_profiles.trochoid_x[0]);
        EXPECT_EQ(tp[7201], ctx.rotor_profiles.trochoid_y[0]);
    }
}

TEST(generate_trochoid, uniform_scheme_steps_a_tenth_of_a_degree)
{
    context ctx;
    test::set_design(ctx);
    // Fills the array with -1 so the test can see which entries the uniform scheme leaves
    // untouched.
    ctx.rotor_profiles.trochoid_points.assign(7202, -1.0);
    generate_uniform_trochoid(ctx.rotor_profiles, {18, 3, 1.95});
    EXPECT_EQ(ctx.rotor_profiles.trochoid_theta[0], 0.0);
    // 1800 steps of 0.1 degree reach 180 degrees.
    EXPECT_NEAR(degrees_of(ctx.rotor_profiles.trochoid_theta[1800]), 180.0, 1e-12);
    EXPECT_EQ(ctx.rotor_profiles.trochoid_points[10], -1.0); // not filled by this scheme
    // The design assist's scheme has no second-point check.
    generate_uniform_trochoid(ctx.rotor_profiles, {6, 1, 2});
    EXPECT_LT(ctx.rotor_profiles.trochoid_y[1], 0);
    EXPECT_NE(ctx.rotor_profiles.trochoid_x[3599], 0);
}

TEST(generate_trochoid, second_point_below_axis_fails_after_writing_two_points)
{
    context ctx;
    test::set_design(ctx);
    // The sentinel in point 2 shows that generation stops after writing points 0 and 1.
    ctx.rotor_profiles.trochoid_x[2] = 123;
    // A + r1 < N e: the curve starts downwards.
    const auto r = generate_trochoid(ctx.rotor_profiles, 7, {6, 1, 2}, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, design_texts::second_point.en);
    EXPECT_LT(ctx.rotor_profiles.trochoid_y[1], 0);
    EXPECT_NE(ctx.rotor_profiles.trochoid_x[1], 0);
    EXPECT_EQ(ctx.rotor_profiles.trochoid_x[2], 123);
    EXPECT_EQ(generate_trochoid(ctx.rotor_profiles, 7, {6, 1, 2}, 2).message, design_texts::second_point.de);
}

TEST(derive_rotor_geometry, radii_and_their_identities)
{
    context ctx;
    test::set_design(ctx);
    derive_rotor_geometry(ctx);
    const auto& p = ctx.rotor_profiles;
    // The two radii sum to 23, and their ratio to the rolling radius is the lobe count 7, so the
    // rolling radius is 23 / 7.
    EXPECT_NEAR(p.base_circle_radius + p.rolling_circle_radius, 6 + 15 + 2, 1e-12);
    EXPECT_NEAR((p.base_circle_radius + p.rolling_circle_radius) / p.rolling_circle_radius, 7, 1e-12);
    EXPECT_DOUBLE_EQ(p.generating_radius, 22.95);
    EXPECT_DOUBLE_EQ(p.trochoid_ratio, 22.95 / 14);
    // The optional form argument selects which quantity is derived: the outer lobe tip, or the
    // assist's generating radius of 23 instead of 22.95.
    derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    EXPECT_DOUBLE_EQ(p.outer_lobe_tip_radius, 17);
    derive_rotor_geometry(ctx, derive_form::assist);
    EXPECT_DOUBLE_EQ(p.generating_radius, 23);
    ctx.rotor_design.eccentricity = 0;
    // Zero eccentricity is refused with calc_error rather than producing a result.
    EXPECT_THROW(derive_rotor_geometry(ctx), calc_error);
}

TEST(check_undercut, accepts_and_rejects)
{
    struct row {
        double e, ro, rr;
        bool ok;
    };
    const row rows[] = {
        {2, 6, 15, true},
        {-1, 6, 15, false}, // a negative eccentricity always fails
        {2, 6, 8, false},   // root too small for these lobes
        {2, 3, 5, false},   // lambda below 1: no real bound
    };
    for (const auto& r : rows) {
        context ctx;
        test::set_design(ctx);
        ctx.rotor_design.eccentricity = r.e;
        ctx.rotor_design.outer_lobe_radius = r.ro;
        ctx.rotor_design.inner_root_radius = r.rr;
        // Each row derives the geometry from its own radii before the check runs.
        derive_rotor_geometry(ctx);
        const auto c = check_undercut(ctx);
        EXPECT_EQ(c.ok, r.ok) << r.e << " " << r.ro << " " << r.rr;
        if (!r.ok) {
            EXPECT_EQ(c.message, design_texts::undercut.en);
        }
    }
    EXPECT_EQ(undercut_limit(7, 10, 0.5), 0.0);
}

namespace {

class inner_profile : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::set_design(ctx);
        derive_rotor_geometry(ctx);
        // This overload reads the lobes and parameters from rotor_design and takes the message
        // language from app_state.
        ASSERT_TRUE(generate_trochoid(ctx.rotor_design, ctx.rotor_profiles, ctx.app_state.ui_language).ok);
        offset_trochoid(ctx.rotor_design, ctx.rotor_profiles);
    }
    // Distance of point s from the origin, used to compare points against the root and tip
    // circles.
    double radius(const std::vector<double>& x, const std::vector<double>& y, int s) const
    {
        return std::hypot(x[s], y[s]);
    }
    context ctx;
};

} // namespace

TEST_F(inner_profile, roots_and_tips_lie_where_the_radii_say)
{
    const auto& p = ctx.rotor_profiles;
    // Point 3599 (360 degrees): an inner root; point 299 (30 degrees): a tip.
    EXPECT_NEAR(radius(p.trochoid_x, p.trochoid_y, 3599), 6 + 15, 1e-4);
    EXPECT_NEAR(radius(p.inner_x, p.inner_y, 3599), 15 - 0.05, 1e-4);
    EXPECT_NEAR(radius(p.trochoid_x, p.trochoid_y, 299), 6 + 15 + 4, 1e-4);
    EXPECT_NEAR(radius(p.inner_x, p.inner_y, 299), 15 + 4 - 0.05, 1e-4);
    // Point 3600 repeats point 0, so the trochoid closes on itself.
    EXPECT_EQ(p.trochoid_x[3600], p.trochoid_x[0]);
    EXPECT_NEAR(p.trochoid_theta[1800], pi, 1e-12); // uniform angles after the offset
}

TEST_F(inner_profile, every_inner_point_lies_at_the_offset_from_the_trochoid)
{
    const auto& p = ctx.rotor_profiles;
    for (int s = 0; s < 3600; ++s)
        ASSERT_NEAR(std::hypot(p.inner_x[s] - p.trochoid_x[s], p.inner_y[s] - p.trochoid_y[s]), 6.05, 1e-9) << s;
    // The closed outline never leaves the band between root and tip circle.
    for (int s = 0; s < 3600; ++s) {
        const double r = radius(p.inner_x, p.inner_y, s);
        // Allows 1e-3 on each side of the 14.95 to 18.95 band.
        ASSERT_GT(r, 14.95 - 1e-3);
        ASSERT_LT(r, 18.95 + 1e-3);
    }
}

TEST_F(inner_profile, drawing_points_close_the_outline_for_each_resolution)
{
    // The list holds only resolutions that divide 3600 evenly; 7 would not give a whole number of
    // drawing points.
    for (int res : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        auto& p = ctx.rotor_profiles;
        ctx.rotor_design.draw_resolution = static_cast<std::int16_t>(res);
        // Each kept point takes two entries, plus one for the closing entry. For res = 10 that is
        // 720 + 1 = 721, so the array holds 722 entries.
        p.plot_last = 3600.0 * 2 / res + 1;
        p.plot_points.assign(static_cast<std::size_t>(p.plot_last) + 1, 0.0);
        offset_trochoid(ctx.rotor_design, ctx.rotor_profiles);
        const int last = static_cast<int>(p.plot_last);
        // The last two entries repeat the first x,y pair, which closes the drawn outline.
        EXPECT_EQ(p.plot_points[last - 1], p.plot_points[0]) << res;
        EXPECT_EQ(p.plot_points[last], p.plot_points[1]) << res;
        // Sampling starts at point res − 1 and ends with point 3599. For res = 10, entry 718 holds
        // inner_x[3599].
        EXPECT_EQ(p.plot_points[0], p.inner_x[res - 1]) << res;
        EXPECT_EQ(p.plot_points[last - 3], p.inner_x[3599]) << res;
    }
}

TEST_F(inner_profile, curvature_check_passes_for_the_worked_design)
{
    EXPECT_TRUE(check_inner_curvature(ctx).ok);
    EXPECT_GT(inner_curvature_radius(ctx), 6);
}

// The radius of curvature measured on a circle of radius 5 is 5.
TEST(inner_curvature_radius, of_a_circle_is_its_radius)
{
    context ctx;
    // Eight lobes make the curvature measurement use points 154 and 360.
    test::set_design(ctx, 8); // i1 = 154, i2 = 360
    auto& p = ctx.rotor_profiles;
    for (int s : {154, 360}) {
        const double t = 0.001 * s;
        // Both points lie on a circle with centre (1, 2) and radius 5.
        p.trochoid_x[s] = 1 + 5 * std::cos(t);
        p.trochoid_y[s] = 2 + 5 * std::sin(t);
        // The tangent slope of that circle at angle t is −cos t / sin t.
        p.trochoid_slope[s] = -std::cos(t) / std::sin(t);
    }
    // The normals through the two points meet at the circle's centre, which is 5 away from either
    // point.
    EXPECT_NEAR(inner_curvature_radius(ctx), 5, 1e-9);
    // An outer lobe radius above the measured 5 fails the check, and 4.9 below it passes.
    ctx.rotor_design.outer_lobe_radius = 5.1;
    auto c = check_inner_curvature(ctx);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message, design_texts::curvature.en);
    ctx.app_state.ui_language = 2;
    EXPECT_EQ(check_inner_curvature(ctx).message, design_texts::curvature.de);
    ctx.rotor_design.outer_lobe_radius = 4.9;
    EXPECT_TRUE(check_inner_curvature(ctx).ok);
    // A level tangent at the top of the circle: its normal is vertical.
    p.trochoid_x[154] = 1;
    p.trochoid_y[154] = 7;
    p.trochoid_slope[154] = 0;
    // A zero slope must be handled as a vertical normal, and the result is still 5.
    EXPECT_NEAR(inner_curvature_radius(ctx), 5, 1e-9);
    // Parallel normals: no measurable curvature, nothing to report.
    p.trochoid_slope[360] = p.trochoid_slope[154];
    EXPECT_TRUE(check_inner_curvature(ctx).ok);
}

TEST(check_num_lobes_limit, allows_up_to_thirty)
{
    context ctx;
    // Empty and non-numeric texts are not refused by this check.
    for (const char* ok : {"3", "30", "30.5", "", "abc"})
        EXPECT_TRUE(check_num_lobes_limit(ctx, ok).ok) << ok;
    // "1E+30" is read as a number and refused like "31".
    for (const char* bad : {"31", "30.6", "1E+30"}) {
        auto c = check_num_lobes_limit(ctx, bad);
        EXPECT_FALSE(c.ok) << bad;
        EXPECT_EQ(c.message, "The number of lobes must not be more than 30.");
    }
    ctx.app_state.ui_language = 2;
    EXPECT_EQ(check_num_lobes_limit(ctx, "99").message, "Die Anzahl von Läppchen darf nicht größer als 30 sein.");
}

TEST(capacity_text, four_decimal_forms)
{
    // fixed4 holds the value times 10000, and trailing zeros after the point are dropped: 125000
    // shows "12.5" and 120000 shows "12".
    EXPECT_EQ(capacity_text(fixed4{123456}), "12.3456");
    EXPECT_EQ(capacity_text(fixed4{125000}), "12.5");
    EXPECT_EQ(capacity_text(fixed4{120000}), "12");
    EXPECT_EQ(capacity_text(fixed4{5000}), "0.5");
    EXPECT_EQ(capacity_text(fixed4{-5000}), "-0.5");
    EXPECT_EQ(capacity_text(fixed4{0}), "0");
}

TEST(calc_capacity, annulus_times_thickness_in_each_unit)
{
    context ctx;
    test::set_design(ctx);
    derive_rotor_geometry(ctx);
    // ((15 + 4 - 0.05)^2 - 15^2) * pi * 10 / 1000
    const double cc = (18.95 * 18.95 - 225) * pi * 10 / 1000;
    // The shown capacity keeps at most four decimals.
    EXPECT_EQ(calc_capacity(ctx), "4.213");
    EXPECT_NEAR(ctx.design_results.capacity_cc, cc, 5e-5);
    ctx.rotor_design.capacity_unit = 2;
    // 4.213 / 3.785 = 1.11308, which shows as "1.1131". capacity_cc stays in cm3 whatever unit is
    // shown.
    EXPECT_EQ(calc_capacity(ctx), "1.1131"); // 4.213 / 3.785
    EXPECT_EQ(ctx.design_results.capacity_cc, 4.213);
    // A thickness that makes exactly 16.387 cm3 shows 1 cubic inch.
    ctx.rotor_design.capacity_unit = 5;
    // Scales the thickness so the volume is exactly 16.387 cm3, which unit 5 shows as 1.
    ctx.rotor_design.rotor_thickness = 10 * 16.387 / cc;
    EXPECT_EQ(calc_capacity(ctx), "1");
    EXPECT_EQ(ctx.design_results.capacity_cc, 16.387);
}

TEST(change_capacity_unit, converts_shown_and_required_capacity)
{
    context ctx;
    ctx.rotor_design.capacity_unit = 1;
    // Going from unit 1 to unit 2 divides by 3.785: 10 becomes 2.642 and 5 becomes 1.321.
    auto r = change_capacity_unit(ctx, "USGall/Min/1000rpm", "10", "5.00");
    EXPECT_EQ(r.capacity_caption, "2.642");
    EXPECT_EQ(r.volumereqd_text, "1.321");
    EXPECT_EQ(r.units_label, "USGall/Min/1000rpm");
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 2);
    r = change_capacity_unit(ctx, "Lit/Min/1000rpm", r.capacity_caption, r.volumereqd_text);
    // 2.642 × 3.785 = 9.99997, which rounds to 10.0000 and is stored as fixed4 100000.
    EXPECT_EQ(r.capacity_caption, "10"); // 9.99997 rounds to 10.0000
    EXPECT_EQ(ctx.design_results.capacity_display, fixed4{100000});
    // The same unit only rewrites the texts; cm3 and litres are the same number.
    r = change_capacity_unit(ctx, "CC/Rev", "0.0", "5.00");
    EXPECT_EQ(r.capacity_caption, "0");
    EXPECT_EQ(r.volumereqd_text, "5");
    // A required volume that is not a number becomes 0.
    r = change_capacity_unit(ctx, "Cu In/Rev", "16.387", "abc");
    EXPECT_EQ(r.capacity_caption, "1");
    EXPECT_EQ(r.volumereqd_text, "0");
    r = change_capacity_unit(ctx, "ImpGall/Min/1000rpm", "1", "1");
    EXPECT_EQ(r.capacity_caption, "3.6101"); // 1 / 0.277
    // A unit code from nowhere: no factor, both shown as 0, the code stays.
    ctx.rotor_design.capacity_unit = 9;
    r = change_capacity_unit(ctx, "CC/Rev", "12", "3");
    EXPECT_EQ(r.capacity_caption, "0");
    EXPECT_EQ(r.volumereqd_text, "0");
    EXPECT_EQ(r.units_label, "CC/Rev");
    EXPECT_EQ(ctx.rotor_design.capacity_unit, 9);
    EXPECT_EQ(capacity_unit_text(3), "ImpGall/Min/1000rpm");
    // Code 0 has no unit text.
    EXPECT_EQ(capacity_unit_text(0), "");
}

} // namespace pellucor::test
