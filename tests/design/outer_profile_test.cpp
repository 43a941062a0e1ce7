/*
 * Tests the outer rotor stage. This covers the allowed outer root radius range and how the box
 * text settles into it, the material and fillet size checks, the arc layout, and the sampled outer
 * profile under the design window's and other callers' settings. The outer_root fixture runs
 * derive_rotor_geometry twice, the second time for the outer lobe tip, before any bound is asked
 * for. The sampled fixture also settles an empty root box, lays out the arcs and generates the
 * profile, then measures each sample against the nearest circle of the set. The interference tests
 * run the full chain, move single fillet table points to chosen depths under the inner lobe tip
 * and read the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/constants.h"
#include "core/number_text.h"
#include "design/design_texts.h"
#include "design_fixture.h"

namespace pellucor::test {

namespace {

// The worked design up to the outer root: Rr + 3e = 21, R = 22.95.
class outer_root : public ::testing::Test {
protected:
    // outer_root_min and outer_root_max read base_circle_radius and generating_radius, which these
    // derive calls store, so they must run first.
    void SetUp() override
    {
        test::set_design(ctx);
        derive_rotor_geometry(ctx);
        derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    }
    context ctx;
};

} // namespace

TEST_F(outer_root, bounds)
{
    // For the worked design the minimum is Rr + 3e = 15 + 6 = 21 and the maximum R = 22.95. With
    // generating_radius set to 20, below the minimum, the maximum falls back to the minimum.
    EXPECT_NEAR(outer_root_min(ctx), 21, 1e-12);
    EXPECT_DOUBLE_EQ(outer_root_max(ctx), 22.95);
    ctx.rotor_profiles.generating_radius = 20;
    EXPECT_DOUBLE_EQ(outer_root_max(ctx), outer_root_min(ctx));
}

TEST_F(outer_root, settling_the_box)
{
    const std::string min_text = box_number_text(outer_root_min(ctx));
    struct row {
        const char* box;
        std::string shown;
        double radius;
        std::vector<std::string> messages;
    };
    // Below the minimum, and for "2,5" in a point-separated box, the radius and box go to the
    // minimum with its message. Above the maximum they go to the maximum. An empty box takes the
    // minimum silently.
    const std::vector<row> rows = {
        {"", min_text, outer_root_min(ctx), {}},
        {"0", min_text, outer_root_min(ctx), {"Minimum value for Outer Rotor Root Radius is " + joined_number_text(outer_root_min(ctx), '.')}},
        {"22", "22", 22, {}},
        {"22.95", "22.95", 22.95, {}},
        {"23.5", "22.95", 22.95, {"Maximum value for Outer Rotor Root Radius is 22.95"}},
        {"2,5", min_text, outer_root_min(ctx), {"Minimum value for Outer Rotor Root Radius is " + joined_number_text(outer_root_min(ctx), '.')}},
    };
    for (const auto& r : rows) {
        // false selects millimetres: box text and stored radius are in the same unit.
        const auto s = settle_outer_root_radius(ctx, r.box, false);
        EXPECT_EQ(s.outer_root_text, r.shown) << r.box;
        EXPECT_DOUBLE_EQ(ctx.rotor_design.outer_root_radius, r.radius) << r.box;
        EXPECT_EQ(s.messages, r.messages) << r.box;
    }
    // A typed value equal to the computed minimum passes silently.
    EXPECT_TRUE(settle_outer_root_radius(ctx, min_text, false).messages.empty());
}

TEST_F(outer_root, inch_mode_shows_inches_and_stores_millimetres)
{
    // In inch mode the box shows the bound divided by 25.4, while the record keeps millimetres.
    auto s = settle_outer_root_radius(ctx, "", true);
    EXPECT_EQ(s.outer_root_text, box_number_text(outer_root_min(ctx) / 25.4));
    EXPECT_NEAR(ctx.rotor_design.outer_root_radius, 21, 1e-12);
    // "1" inch is 25.4 mm, above 22.95 mm, so it is clamped to the maximum and the message states
    // it in inches.
    s = settle_outer_root_radius(ctx, "1", true);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0], "Maximum value for Outer Rotor Root Radius is " + joined_number_text(22.95 / 25.4, '.'));
    EXPECT_NEAR(ctx.rotor_design.outer_root_radius, 22.95, 1e-9);
    ctx.app_state.decimal_separator = ',';
    // "0" settles to 21 mm, which is 0.8268... in, so the comma sits one character after the
    // message's prefix, right after the leading 0.
    s = settle_outer_root_radius(ctx, "0", true);
    // The message follows the regional form, the box keeps a point.
    EXPECT_EQ(s.messages[0].find(','), std::string("Minimum value for Outer Rotor Root Radius is ").size() + 1);
    EXPECT_EQ(s.outer_root_text.find(','), std::string::npos);
}

// The radius a settlement writes into the box is the radius it stores, as
// the box reads it back, even where that text rounds the bound; settling
// again on that text then stores the same radius and says nothing.
TEST(outer_root_text, the_stored_radius_is_the_one_the_box_reads_back)
{
    struct row {
        const char* name;
        bool inches;
        double lo, hi; // the bounds set up, mm
        std::string box;
        std::string shown;
        std::size_t messages;
    };
    // One ulp above and below 1.0, so the shortest text of the maximum is "1" either way, rounding
    // the bound down or up.
    const double above_one = std::nextafter(1.0, 2.0);
    const double below_one = std::nextafter(1.0, 0.0);
    const double lo = 0.1 + 0.2; // 0.30000000000000004, shown "0.3"
    const row rows[] = {
        {"empty, the minimum above its text", false, lo, above_one, "", "0.3", 0},
        {"0, the minimum above its text", false, lo, above_one, "0", "0.3", 1},
        {"above a maximum above its text", false, lo, above_one, "5", "1", 1},
        {"above a maximum below its text", false, lo, below_one, "5", "1", 1},
        {"the maximum typed to the last digit", false, lo, above_one, "1.0000000000000002", "1.0000000000000002", 0},
        {"the minimum typed to the last digit", false, lo, above_one, "0.30000000000000004", "0.30000000000000004", 0},
        {"maximum equal to the minimum", false, lo, lo, "5", "0.3", 1},
        {"inches, empty", true, 29.5 + 1e-13, 40, "", box_number_text((29.5 + 1e-13) / 25.4), 0},
        {"inches, 0", true, 30.499999999999993, 40, "0", box_number_text(30.499999999999993 / 25.4), 1},
        {"inches, above the maximum", true, 20, 30.499999999999993, "5", box_number_text(30.499999999999993 / 25.4), 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        context ctx;
        // outer_root_min is e + (A + e + r1) - Ro; outer_root_max the larger of it and R.
        ctx.rotor_profiles.base_circle_radius = r.lo;
        ctx.rotor_profiles.generating_radius = r.hi;
        const double scale = r.inches ? 25.4 : 1.0;
        ASSERT_EQ(outer_root_min(ctx), r.lo);
        outer_root_settlement s = settle_outer_root_radius(ctx, r.box, r.inches);
        EXPECT_EQ(s.outer_root_text, r.shown);
        EXPECT_EQ(s.messages.size(), r.messages);
        const double stored = ctx.rotor_design.outer_root_radius;
        // The stored radius is the box text read back, times 25.4 in inch mode, not the unrounded
        // bound: "0.3" stores 0.3, not 0.30000000000000004.
        EXPECT_EQ(stored, text_to_number(s.outer_root_text) * scale);
        // Settling again on the shown text must be a fixed point: same text, same radius and no
        // message.
        const outer_root_settlement again = settle_outer_root_radius(ctx, s.outer_root_text, r.inches);
        EXPECT_EQ(again.outer_root_text, s.outer_root_text);
        EXPECT_TRUE(again.messages.empty()) << again.messages.front();
        EXPECT_EQ(ctx.rotor_design.outer_root_radius, stored);
    }
}

TEST_F(outer_root, material_check_at_the_maximum_diameter)
{
    // The check passes at equality: root 27 plus min_material 3 is 30, half of max_outer_diameter
    // 60. Any radius above that fails, as 27.001 shows.
    ctx.rotor_design.outer_root_radius = 27; // + 3 = 30 = 60 / 2
    EXPECT_TRUE(check_outer_root_material(ctx).ok);
    ctx.rotor_design.outer_root_radius = 27.001;
    auto c = check_outer_root_material(ctx);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message, design_texts::outer_root_material.en);
    // ui_language 2 selects the .de text of the same message.
    ctx.app_state.ui_language = 2;
    EXPECT_EQ(check_outer_root_material(ctx).message, design_texts::outer_root_material.de);
}

TEST_F(outer_root, fillet_size_limits)
{
    // With 7 lobes half the pitch is π/7, and 1e-9 above it already fails.
    EXPECT_TRUE(check_fillet_size(pi / 7, 7, 1).ok); // exactly half the pitch passes
    auto c = check_fillet_size(pi / 7 + 1e-9, 7, 1);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message, "The Outer Rotor Fillet Radii is too large. Select a smaller value.");
    EXPECT_EQ(check_fillet_size(1, 7, 2).message, design_texts::fillet_too_large.de);

    ctx.rotor_design.outer_root_radius = 21;
    outer_arc_values v;
    ctx.rotor_design.outer_fillet_radius = 1;
    ASSERT_TRUE(outer_arc_geometry(ctx, v).ok);
    // A fillet as large as the root radius leaves no place for its centre. An 8 mm fillet touches
    // both arcs but spans more than half a pitch. Both give the same message.
    ctx.rotor_design.outer_fillet_radius = 21; // no room for the fillet centre
    EXPECT_EQ(outer_arc_geometry(ctx, v).message, design_texts::fillet_too_large.en);
    ctx.rotor_design.outer_fillet_radius = 8; // touches, but wider than half a pitch
    EXPECT_EQ(outer_arc_geometry(ctx, v).message, design_texts::fillet_too_large.en);
    // No circle touches both: the error trap's case.
    ctx.rotor_design.outer_fillet_radius = 0;
    // With no fillet and the root at 30, no circle touches both arcs; this throws calc_error
    // instead of returning a message.
    ctx.rotor_design.outer_root_radius = 30;
    EXPECT_THROW(outer_arc_geometry(ctx, v), calc_error);
}

TEST_F(outer_root, arc_values_without_fillets_meet_on_the_root_circle)
{
    ctx.rotor_design.outer_root_radius = 21;
    ctx.rotor_design.outer_fillet_radius = 0;
    const auto v = outer_arc_geometry(ctx);
    // Without a fillet, the lobe arc's tangent point lies on the root circle (21), and its angle
    // equals the fillet centre angle to within the arccosine's rounding.
    EXPECT_DOUBLE_EQ(v.lobe_pitch, two_pi / 7);
    EXPECT_DOUBLE_EQ(v.lobe_centre_radius, 23);
    EXPECT_NEAR(v.lobe_tangent_radius, 21, 1e-6); // the arccosine's own half pi
    EXPECT_NEAR(v.lobe_tangent_angle, v.fillet_centre_angle, 1e-7);
}

namespace {

// The design of the profile calculation, sampled.
class sampled : public ::testing::Test {
protected:
    // Follows the chain's order up to generate_outer_profile. A failed ASSERT here returns only
    // from run, and the test body then goes on.
    void run(int lobes, double fillet, const outer_profile_settings& s = design_outer_profile_settings())
    {
        test::set_design(ctx, lobes, fillet);
        derive_rotor_geometry(ctx);
        derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
        settle_outer_root_radius(ctx, "", false);
        outer_arc_values v;
        ASSERT_TRUE(outer_arc_geometry(ctx, v).ok);
        arcs = v;
        generate_outer_profile(ctx.rotor_design, ctx.rotor_profiles, s);
    }
    // Distance of a sample (outer-rotor frame) from the nearest arc of the set.
    double off_arc(double x, double y, double tool = 0) const
    {
        const auto& d = ctx.rotor_design;
        const int n = d.num_lobes;
        double f = d.outer_fillet_radius - tool;
        // A cutter larger than the fillet leaves no fillet circle; 0 makes the loop skip them.
        if (f < 0)
            f = 0;
        double best = std::fabs(std::hypot(x, y) - (d.outer_root_radius - tool));
        for (int k = 0; k < n; ++k) {
            const double th = arcs.lobe_pitch * (k + 1);
            const double cx = arcs.lobe_centre_radius * std::cos(th), cy = arcs.lobe_centre_radius * std::sin(th);
            best = std::min(best, std::fabs(std::hypot(x - cx, y - cy) - (d.outer_lobe_radius + tool)));
            if (f > 0) {
                for (double side : {-1.0, 1.0}) {
                    const double a = th + side * arcs.fillet_centre_angle;
                    const double fx = arcs.fillet_centre_radius * std::cos(a), fy = arcs.fillet_centre_radius * std::sin(a);
                    best = std::min(best, std::fabs(std::hypot(x - fx, y - fy) - f));
                }
            }
        }
        return best;
    }
    context ctx;
    outer_arc_values arcs;
};

} // namespace

TEST_F(sampled, counts_and_bounds_for_seven_lobes)
{
    struct row {
        double fillet;
        int bound, last, xy_last;
        std::size_t xy_size;
    };
    // The interleaved profile holds x, y pairs, so last is 2·xy_last + 1, for example 7001 =
    // 2·3500 + 1. The x and y arrays are sized to half the buffer, (8345 + 1) / 2 = 4173, though
    // only xy_last + 1 are filled. With a fillet, 7001 is 1000 values per lobe plus one; without,
    // 4199 is 600 per lobe minus one.
    for (const row r : {row{1, 8345, 7001, 3500, 4173}, row{0, 4257, 4199, 2099, 2129}}) {
        run(7, r.fillet);
        const auto& p = ctx.rotor_profiles;
        EXPECT_EQ(p.outer_profile_bound, r.bound);
        EXPECT_EQ(p.outer_profile.size(), static_cast<std::size_t>(r.bound) + 1);
        EXPECT_EQ(p.outer_profile_last, r.last);
        EXPECT_EQ(p.outer_xy_last, r.xy_last);
        EXPECT_EQ(p.outer_x.size(), r.xy_size);
        for (std::size_t i = r.last + 1; i < p.outer_profile.size(); ++i)
            ASSERT_EQ(p.outer_profile[i], 0.0) << i;
        for (int i = 0; i <= r.xy_last; ++i) {
            ASSERT_EQ(p.outer_x[i], p.outer_profile[2 * i]);
            ASSERT_EQ(p.outer_y[i], p.outer_profile[2 * i + 1]);
        }
    }
}

TEST_F(sampled, samples_lie_on_their_arcs_and_form_one_chain)
{
    for (int lobes : {4, 6, 7}) {
        for (double fillet : {0.0, 1.0, 2.5}) {
            run(lobes, fillet);
            const auto& p = ctx.rotor_profiles;
            const double e = ctx.rotor_design.eccentricity;
            double longest = 0;
            for (int i = 0; i <= p.outer_xy_last; ++i) {
                // Adding e moves the sample from the frame it is stored in to the outer rotor's
                // centre, where off_arc's circles lie.
                ASSERT_LT(off_arc(p.outer_x[i] + e, p.outer_y[i]), 1e-9) << lobes << " " << fillet << " " << i;
                if (i > 0)
                    longest = std::max(longest, std::hypot(p.outer_x[i] - p.outer_x[i - 1], p.outer_y[i] - p.outer_y[i - 1]));
            }
            // No arc goes the long way round: every step is short.
            EXPECT_LT(longest, 0.5) << lobes << " " << fillet;
            // Counter-clockwise: the angle about the outer centre never falls by much.
            double turned = 0;
            for (int i = 1; i <= p.outer_xy_last; ++i) {
                const double a0 = std::atan2(p.outer_y[i - 1], p.outer_x[i - 1] + e);
                const double a1 = std::atan2(p.outer_y[i], p.outer_x[i] + e);
                // remainder wraps each step's angle change into [-π, π], so the sum is the net
                // turning: 2π means exactly one counter-clockwise revolution. A step backward
                // would lower the sum.
                turned += std::remainder(a1 - a0, 2 * M_PI);
            }
            EXPECT_NEAR(turned, 2 * M_PI, 0.05) << lobes << " " << fillet;
            // Only with fillets must the last sample coincide with the first.
            if (fillet > 0) {
                EXPECT_NEAR(p.outer_x[0], p.outer_x[p.outer_xy_last], 1e-9);
                EXPECT_NEAR(p.outer_y[0], p.outer_y[p.outer_xy_last], 1e-9);
            }
        }
    }
}

TEST_F(sampled, first_fillet_table)
{
    run(7, 1);
    const auto& p = ctx.rotor_profiles;
    ASSERT_EQ(p.fillet_x.size(), 101u);
    // The first fillet's centre lies at pitch minus fillet_centre_angle. Its 101 points run from
    // the root circle to the lobe tangent radius, each 1 mm (the fillet radius) from that centre.
    const double a = arcs.lobe_pitch - arcs.fillet_centre_angle;
    const double fx = arcs.fillet_centre_radius * std::cos(a), fy = arcs.fillet_centre_radius * std::sin(a);
    EXPECT_NEAR(std::hypot(p.fillet_x[0], p.fillet_y[0]), ctx.rotor_design.outer_root_radius, 1e-9);
    EXPECT_NEAR(std::hypot(p.fillet_x[100], p.fillet_y[100]), arcs.lobe_tangent_radius, 1e-6);
    for (int j = 0; j <= 100; ++j) {
        ASSERT_NEAR(std::hypot(p.fillet_x[j] - fx, p.fillet_y[j] - fy), 1, 1e-9);
        // The fillet table is outer-centred; the first outer samples are the same points shifted
        // by e = 2.
        ASSERT_EQ(p.outer_x[j], p.fillet_x[j] - 2);
    }
    // Without fillets the table keeps what the last calculation left.
    const double kept = p.fillet_x[50];
    run(7, 0);
    EXPECT_EQ(ctx.rotor_profiles.fillet_x[50], kept);
}

TEST_F(sampled, many_lobes_keep_their_counts)
{
    // 33 lobes passed the 16-bit range of the last index.
    test::set_design(ctx, 33, 0.2);
    ctx.rotor_design.eccentricity = 0.3;
    ctx.rotor_design.outer_lobe_radius = 2;
    derive_rotor_geometry(ctx);
    derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    settle_outer_root_radius(ctx, "", false);
    outer_arc_values v;
    ASSERT_TRUE(outer_arc_geometry(ctx, v).ok);
    generate_outer_profile(ctx.rotor_design, ctx.rotor_profiles, design_outer_profile_settings());
    // 1000 · 33 + 1 = 33001 is above 32767, the largest signed 16-bit value. The 500 xy samples
    // per lobe give 16500.
    EXPECT_EQ(ctx.rotor_profiles.outer_profile_last, 1000 * 33 + 1);
    EXPECT_EQ(ctx.rotor_profiles.outer_xy_last, 500 * 33);
}

TEST_F(sampled, settings_of_other_callers)
{
    outer_profile_settings s;
    s.fillet_steps = 10;
    s.outer_centred = true;
    s.repeat_arc_starts = true;
    s.design_arrays = false;
    run(7, 1);
    const auto x_before = ctx.rotor_profiles.outer_x;
    // The same chain for callers with storage of their own.
    const auto own = sample_outer_profile(ctx, design_outer_profile_settings());
    // 3501 pairs are the 7-lobe filleted design's xy_last + 1, and they match the design buffer
    // value for value.
    ASSERT_EQ(own.size(), 2u * 3501);
    EXPECT_TRUE(std::equal(own.begin(), own.end(), ctx.rotor_profiles.outer_profile.begin()));
    run(7, 1, s);
    const auto& p = ctx.rotor_profiles;
    // With 10 fillet steps and repeated arc starts, 324 samples per lobe give 2268, and the bound
    // is 2 · 2268 − 1 = 4535. Without repeats the count is 302 per lobe.
    const int samples = (2 * 10 + 304) * 7;
    EXPECT_EQ(outer_profile_samples(7, true, 10, true), samples);
    EXPECT_EQ(p.outer_profile_bound, 2 * samples - 1);
    EXPECT_EQ(p.outer_x, x_before); // only the interleaved profile is refilled
    for (int i = 0; i < samples; ++i)
        ASSERT_LT(off_arc(p.outer_profile[2 * i], p.outer_profile[2 * i + 1]), 1e-9) << i;
    // Every arc starts at its own start point: junctions appear twice.
    EXPECT_EQ(outer_profile_samples(7, false, 10, true), 302 * 7);

    // A cutter of 0.4 mm: the path of its centre, inside the chambers.
    s = outer_profile_settings{};
    s.tool_radius = 0.4;
    s.design_arrays = false;
    s.outer_centred = true;
    run(7, 1, s);
    for (int i = 0; i < outer_profile_samples(7, true, 100, false); ++i)
        ASSERT_LT(off_arc(p.outer_profile[2 * i], p.outer_profile[2 * i + 1], 0.4), 1e-9) << i;
    // A cutter larger than the fillet: no fillet arcs are left.
    s.tool_radius = 1.5;
    run(7, 1, s);
    // With the fillet arcs gone, 300 samples per lobe give 2100 pairs, a bound of 4199.
    EXPECT_EQ(p.outer_profile_bound, 2 * 300 * 7 - 1);
}

namespace {

// Puts fillet point k where, turned back by half an outer pitch, it lies at
// radius r and angle phi about the inner rotor's centre.
void place_fillet_point(context& ctx, int k, double r, double phi = 0)
{
    const double e = ctx.rotor_design.eccentricity;
    // Converts the wanted place about the inner centre to the outer-centred frame by adding e,
    // then turns it forward by half an outer pitch π/N.
    const double x = r * std::cos(phi) + e;
    const double y = r * std::sin(phi);
    const double turn = pi / ctx.rotor_design.num_lobes;
    ctx.rotor_profiles.fillet_x[k] = x * std::cos(turn) - y * std::sin(turn);
    ctx.rotor_profiles.fillet_y[k] = x * std::sin(turn) + y * std::cos(turn);
}

// The inner lobe tip faces the middle of the outer root: inner point 299.
double tip_radius(const context& ctx) { return std::hypot(ctx.rotor_profiles.inner_x[299], ctx.rotor_profiles.inner_y[299]); }

} // namespace

TEST(check_fillet_interference, reports_the_range_of_depths)
{
    context ctx;
    test::set_design(ctx, 7, 2.5);
    auto out = test::run_chain(ctx, "22.95");
    ASSERT_TRUE(out.completed) << out.message;
    EXPECT_TRUE(out.interference.empty());

    // A 2.5 mm fillet with the root at 22.95 interferes nowhere, so each placed point alone sets
    // the depths reported.
    const double tip = tip_radius(ctx);
    place_fillet_point(ctx, 40, tip - 0.01234);
    // The message gives the smallest and largest depth over all interfering points, cut to four
    // decimals: 0.01234 shows as 0.0123.
    EXPECT_EQ(check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles, '.'),
              "Interference between 0.0123 and 0.0123mm occurs between Inner Rotor Profile and Outer Rotor Fillet. "
              "Choose a smaller value of Fillet Radius.");
    place_fillet_point(ctx, 41, tip - 0.30005); // truncated to 0.3
    EXPECT_EQ(check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles, '.').substr(0, 36), "Interference between 0.0123 and 0.3m");
    // Overlaps below 0.0001 mm are not reported.
    place_fillet_point(ctx, 40, tip - 0.00005);
    place_fillet_point(ctx, 41, tip - 0.00009);
    EXPECT_TRUE(check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles, '.').empty());
}

TEST(check_fillet_interference, a_search_beyond_the_table_still_reports_what_was_found)
{
    context ctx;
    test::set_design(ctx, 7, 2.5);
    ASSERT_TRUE(test::run_chain(ctx, "22.95").completed);
    // Point 10 interferes by 0.05005, shown as 0.05.
    place_fillet_point(ctx, 10, tip_radius(ctx) - 0.05005);
    // Beyond every angle of the inner lobe: the search runs off the table.
    for (int k = 20; k <= 100; ++k)
        place_fillet_point(ctx, k, 10, 1.2);
    // The points pushed out to radius 10 at 1.2 rad add no depth; the report still holds the one
    // found at point 10.
    EXPECT_EQ(check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles, '.').substr(0, 37), "Interference between 0.05 and 0.05mm ");
}

} // namespace pellucor::test
