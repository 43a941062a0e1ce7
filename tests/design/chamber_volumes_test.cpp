#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/constants.h"
#include "core/number_text.h"
#include "design/design_assist.h"
#include "design_fixture.h"

namespace pellucor::test {

// The worked angles of N = 6 and 7 (e 2, Ro 6, R 22.95), from the plain
// arccosine at high precision; to five decimals they are 30.19114, 33.56742,
// 24.26693, 21.60909 and 26.14747, 29.10787, 17.97119, 16.01042. The
// arccosine of the outer arcs (with 1.5707963 for half pi) is off by 2e-6.
TEST(chamber_contact, worked_angles)
{
    struct row {
        int lobes;
        double max_inner, max_outer, min_inner, min_outer;
    };
    const row rows[] = {
        {6, 30.19114169651166, 33.56741996917991, 24.2669284156355, 21.60909351255114},
        {7, 26.14746472316729, 29.10786970759768, 17.97118764234732, 16.01041520697771},
    };
    for (const row r : rows) {
        const auto mx = chamber_contact(r.lobes, 2, 6, 22.95, true);
        const auto mn = chamber_contact(r.lobes, 2, 6, 22.95, false);
        EXPECT_NEAR(180 * (pi - mx.inner) / pi, r.max_inner, 1e-9) << r.lobes;
        EXPECT_NEAR(180 * (pi - mx.outer) / pi, r.max_outer, 1e-9) << r.lobes;
        EXPECT_NEAR(180 * mn.inner / pi, r.min_inner, 1e-9) << r.lobes;
        EXPECT_NEAR(180 * mn.outer / pi, r.min_outer, 1e-9) << r.lobes;

        // The angles the chambers store.
        context ctx;
        test::set_design(ctx, r.lobes, 1);
        ASSERT_TRUE(test::run_chain(ctx).completed);
        const auto& d = ctx.design_results;
        EXPECT_NEAR(d.max_chamber_angle_inner, r.max_inner, 1e-9) << r.lobes;
        EXPECT_NEAR(d.max_chamber_angle_outer, r.max_outer, 1e-9) << r.lobes;
        EXPECT_NEAR(d.min_chamber_angle_inner, r.min_inner, 1e-9) << r.lobes;
        EXPECT_NEAR(d.min_chamber_angle_outer, r.min_outer, 1e-9) << r.lobes;
    }
}

namespace {

double shoelace(const std::vector<double>& x, const std::vector<double>& y, int count)
{
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        twice += x[i] * y[j] - x[j] * y[i];
    }
    return twice / 2;
}

} // namespace

TEST(fan_triangle_area, follows_the_cosine_rule)
{
    struct row {
        const char* what;
        double rp, rq, chord;
        bool absolute;
        double area;
    };
    const row rows[] = {
        {"right angle", 3, 4, 5, false, 6},
        {"right angle, outer rule", 3, 4, 5, true, 6},
        // Two points on one ray: 1 - c^2 comes out as -4.4e-16.
        {"one direction", 3, 3.3, 3.3 - 3.0, false, 0},
        {"no triangle, outer rule", 1, 1, 2.1, true, std::sqrt(2.1 * 2.1 / 2 * (2.1 * 2.1 / 2) - 2.1 * 2.1) / 2},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(fan_triangle_area(r.rp, r.rq, r.chord, r.absolute), r.area, 1e-12) << r.what;
    // A real negative under the root of the inner rule stays an error.
    EXPECT_THROW(fan_triangle_area(1, 1, 2.1, false), calc_error);
    EXPECT_THROW(fan_triangle_area(1, 1, 2.0000001, false), calc_error);
    EXPECT_THROW(fan_triangle_area(0, 1, 1, false), calc_error);
}

// The design assist's own proposal for 20 l/min with 15 lobes: a fan
// triangle of its inner profile met the rounding residue and ended the
// calculation with the trap's message.
TEST(fan_triangle_area, the_assists_proposal_for_twenty_litres_is_calculated)
{
    context ctx;
    ctx.rotor_design.capacity_unit = 1;
    assist_request request;
    request.numlobes = 15;
    request.clearn = 0.1;
    request.thick = 10;
    request.maxdiameter = 130;
    request.volumereqd = 20;
    request.minmaterial = 3;
    request.shaftdiameter = 10;
    request.axial_clear = 0.05;
    request.radial_clear = 0.1;
    const auto proposal = run_design_assist(ctx, request);
    ASSERT_EQ(proposal.outcome, assist_outcome::proposal);
    EXPECT_EQ(proposal.ecc, "3.3938");
    EXPECT_EQ(proposal.radinnroot, "46.75");
    EXPECT_EQ(proposal.radouter, "9.25");

    test::set_design(ctx, 15, 0.5);
    auto& d = ctx.rotor_design;
    d.eccentricity = 3.3938;
    d.inner_root_radius = 46.75;
    d.outer_lobe_radius = 9.25;
    d.half_tip_clearance = 0.05; // tip clearance 0.1
    d.max_outer_diameter = 130;
    const auto out = test::run_chain(ctx);
    ASSERT_TRUE(out.completed) << out.message;
    EXPECT_EQ(out.capacity, "21.2171");
    EXPECT_EQ(out.area_ratio, "13 %");
    EXPECT_EQ(out.max_chamber, "1556 mm3");
    EXPECT_EQ(out.min_chamber, "28.23 mm3");
    // The inner fan is the inner outline's area, but for its open gap and a
    // few tiny backward steps near the tips, which the fan counts as area.
    const auto& p = ctx.rotor_profiles;
    const double inner_gap = (p.inner_x[3599] * p.inner_y[0] - p.inner_x[0] * p.inner_y[3599]) / 2;
    const double outline = shoelace(p.inner_x, p.inner_y, 3600) - inner_gap;
    EXPECT_NEAR(calc_area_ratio(p, '.').inner_area, outline, 1e-6 * outline);
}

TEST(captions, area_ratio_and_chamber_forms)
{
    EXPECT_EQ(area_ratio_from_areas(120.3361, 91.6902, '.').caption, "23.8 %");
    EXPECT_EQ(area_ratio_from_areas(100, 75, '.').caption, "25 %");
    EXPECT_EQ(area_ratio_from_areas(100, 217.855, '.').caption, "-117.86 %");
    EXPECT_THROW(area_ratio_from_areas(0, 1, '.'), calc_error);
    EXPECT_EQ(chamber_caption(8.1246, 10, '.'), "81.24 mm3");
    EXPECT_EQ(chamber_caption(85.097, 10, '.'), "850 mm3");
    EXPECT_EQ(chamber_caption(9.999, 100, '.'), "999.9 mm3");
    EXPECT_EQ(chamber_caption(10, 1, '.'), "10 mm3");
    EXPECT_EQ(area_ratio_from_areas(120.3361, 91.6902, ',').caption, "23,8 %");
    EXPECT_EQ(chamber_caption(8.1246, 10, ','), "81,24 mm3");
}

namespace {

class worked_set : public ::testing::TestWithParam<std::tuple<int, double>> {};

} // namespace

// The whole chain checked against geometry computed another way.
TEST_P(worked_set, areas_and_chambers_agree_with_the_outlines)
{
    const auto [lobes, fillet] = GetParam();
    context ctx;
    test::set_design(ctx, lobes, fillet);
    const auto out = test::run_chain(ctx);
    ASSERT_TRUE(out.completed) << out.message;
    const auto& p = ctx.rotor_profiles;

    // The inner outline closes: its last point is next to its first.
    EXPECT_LT(std::hypot(p.inner_x[3599] - p.inner_x[0], p.inner_y[3599] - p.inner_y[0]), 0.05);
    const double inner_polygon = shoelace(p.inner_x, p.inner_y, 3600);
    const double outer_polygon = shoelace(p.outer_x, p.outer_y, p.outer_xy_last + 1);
    const auto ratio = calc_area_ratio(ctx.rotor_profiles, '.');
    // The fan leaves out the one small triangle from the last point to the first.
    const double inner_gap = (p.inner_x[3599] * p.inner_y[0] - p.inner_x[0] * p.inner_y[3599]) / 2;
    const int last = p.outer_xy_last;
    const double outer_gap = (p.outer_x[last] * p.outer_y[0] - p.outer_x[0] * p.outer_y[last]) / 2;
    EXPECT_NEAR(ratio.inner_area, inner_polygon - inner_gap, 1e-6);
    EXPECT_NEAR(ratio.outer_area, outer_polygon - outer_gap, 1e-6);
    EXPECT_GT(ratio.outer_area, ratio.inner_area);
    EXPECT_EQ(out.area_ratio, area_ratio_from_areas(ratio.outer_area, ratio.inner_area, '.').caption);

    const auto mx = calc_max_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, '.');
    const auto mn = calc_min_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, '.');
    EXPECT_GT(mn.area, 0);
    EXPECT_GT(mx.area, mn.area);
    // The swept chambers of one revolution make up roughly the capacity.
    const double swept = (mx.area - mn.area) * ctx.rotor_design.rotor_thickness * lobes / 1000;
    EXPECT_NEAR(swept, ctx.design_results.capacity_cc, 0.25 * ctx.design_results.capacity_cc);
    EXPECT_EQ(out.max_chamber, mx.caption);
    EXPECT_EQ(ctx.design_results.max_chamber_angle_inner, mx.angle_inner);
    EXPECT_EQ(ctx.design_results.min_chamber_angle_outer, mn.angle_outer);
    if (lobes == 7) {
        EXPECT_NEAR(mx.angle_inner, 26.14747, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(lobes_and_fillets, worked_set,
                         ::testing::Combine(::testing::Values(5, 6, 7, 8), ::testing::Values(0.0, 1.0)));

namespace {

bool finite_everywhere(const context& ctx)
{
    const auto& p = ctx.rotor_profiles;
    for (const auto* v : {&p.trochoid_x, &p.trochoid_y, &p.trochoid_slope, &p.inner_x, &p.inner_y, &p.plot_points,
                          &p.outer_profile, &p.outer_x, &p.outer_y, &p.fillet_x, &p.fillet_y})
        for (double x : *v)
            if (!std::isfinite(x))
                return false;
    const auto& d = ctx.design_results;
    for (double x : {p.base_circle_radius, p.rolling_circle_radius, p.generating_radius, p.trochoid_ratio,
                     p.outer_lobe_tip_radius, ctx.rotor_design.outer_root_radius, d.capacity_cc,
                     d.max_chamber_angle_inner, d.max_chamber_angle_outer, d.min_chamber_angle_inner,
                     d.min_chamber_angle_outer})
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

TEST(impossible_designs, end_with_their_message)
{
    struct row {
        const char* what;
        double e, ro, fillet;
        const char* root_box;
        std::string message;
    };
    const std::string undercut = "This design will create an inner rotor with errors.";
    const std::string fillet = "The Outer Rotor Fillet Radii is too large. Select a smaller value.";
    const std::string trap = "The value of Radius Outer Lobes is too small, enter a larger value";
    const std::string negative = "The Outer Rotor Fillet Radii cannot be negative. Select a value of 0 or more.";
    const row rows[] = {
        {"negative eccentricity", -1, 6, 1, "", undercut},
        {"fillet too large", 2, 6, 6, "", fillet},
        {"fillet as large as the root", 2, 6, 22, "22", fillet},
        // Refused before anything is computed, whether or not a fillet
        // circle would touch both arcs.
        {"negative fillet: no circle touches both", 2, 6, -5, "22.95", negative},
        {"small negative fillet", 2, 6, -0.5, "22.95", negative},
        {"outer lobes too small for the root", 2, 0.5, 0, "22.95", trap},
    };
    for (const auto& r : rows) {
        context ctx;
        test::set_design(ctx, 7, r.fillet);
        ctx.rotor_design.eccentricity = r.e;
        ctx.rotor_design.outer_lobe_radius = r.ro;
        const auto out = test::run_chain(ctx, r.root_box);
        EXPECT_FALSE(out.completed) << r.what;
        EXPECT_EQ(out.message.substr(0, r.message.size()), r.message) << r.what;
        EXPECT_TRUE(finite_everywhere(ctx)) << r.what;
    }
    // An eccentricity of 0 stops the radii before anything is stored.
    context ctx;
    test::set_design(ctx);
    ctx.rotor_design.eccentricity = 0;
    EXPECT_THROW(derive_rotor_geometry(ctx), calc_error);
    EXPECT_TRUE(finite_everywhere(ctx));
}

} // namespace pellucor::test
