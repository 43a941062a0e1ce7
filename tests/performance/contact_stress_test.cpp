/*
 * Tests the contact-stress stage of the performance model: sliding velocity, lobe loads and
 * contact stress, plus the captions built for cutter size, shaft side load and side-load
 * direction. Most tests build a contact_case, change a design field or a text box, call run, and
 * then read the results record in the context together with the returned model's texts. Several
 * tests fill result arrays with sentinel values before a run, so that a cell the routines skip
 * stays recognisable. The last test calls the three routines by hand in their required order:
 * sliding velocity, then lobe loads, then contact stress.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "lobe_contact_fixture.h"
#include "performance/lobe_contact.h"

namespace pellucor::test {

namespace {

// Every value the three routines write is a real number.
void expect_all_finite(const context& ctx, const perf_model& m)
{
    // finite checks a flat range and finite_rows checks each row of a table; std::all_of gives
    // true on an empty range, so an empty array passes.
    const perf_results_record& r = ctx.perf_results;
    const auto finite = [](const auto& values) {
        return std::all_of(std::begin(values), std::end(values), [](double x) { return std::isfinite(x); });
    };
    const auto finite_rows = [&](const auto& rows) {
        return std::all_of(std::begin(rows), std::end(rows), [&](const auto& row) { return finite(row); });
    };
    EXPECT_TRUE(finite(std::initializer_list<double>{
        r.outer_pitch_radius, r.inner_pitch_radius, r.hertz_stress_max, r.inner_youngs_modulus,
        r.outer_youngs_modulus, r.combined_modulus, r.inner_poisson_ratio, r.outer_poisson_ratio,
        m.trochoid_ratio, m.design.rotor_thickness}));
    EXPECT_TRUE(finite_rows(r.sliding_velocity));
    // The four lobe tables share the type perf_lobe_table, so one loop checks them all.
    for (const perf_lobe_table* t :
         {&r.lobe_centre_distance, &r.pitch_lobe_distance, &r.pitch_lobe_angle, &r.lobe_lever_arm})
        EXPECT_TRUE(finite_rows(*t));
    EXPECT_TRUE(finite(r.contact_force.cells));
    EXPECT_TRUE(finite(r.hertz_stress.cells));
    EXPECT_TRUE(finite(r.contact_line_angle));
    // A braced list of pointers deduces one element type, so these eight per-angle arrays must all
    // have the same type.
    for (const auto* by_angle : {&r.pitch_point_distance, &r.curvature_centre_distance, &r.inner_contact_curvature,
                                 &r.relative_curvature_radius, &r.side_load_x, &r.side_load_y,
                                 &r.side_load_magnitude, &r.side_load_angle})
        EXPECT_TRUE(finite(*by_angle));
    EXPECT_TRUE(finite_rows(r.side_load_max));
    EXPECT_TRUE(finite_rows(r.side_load_max_angle));
}

} // namespace

// Values appear to be floored at two decimals: 123.456 gives 123.45, 0.05 rad (2.8648°) gives
// 2.86, and -0.05 rad gives -2.87. The cutter -3.456 floors to -3.46 and doubles to 6.92 mm, which
// is 0.272 inches.
TEST(contact_stress_labels, captions_in_both_length_modes)
{
    struct label_case {
        std::optional<double> cutter;
        double side_load, angle;
        bool inch;
        int language;
        char separator;
        const char *cutter_text, *load_text, *angle_text;
    };
    // Each row gives cutter radius, side load, angle in radians, inch mode, language, decimal
    // separator, then the three expected captions. A missing radius yields the no-limit caption in
    // the chosen language.
    const label_case cases[] = {
        {-3.456, 123.456, 0.05, false, 1, '.', "6.92 mm", "123.45 N", "2.86 °"},
        {-3.456, 123.456, 0.05, true, 1, '.', "0.272 inches", "27.6 lbsf", "2.86 °"},
        {-3.456, 123.456, -0.05, false, 2, '.', "6.92 mm", "123.45 N", "-2.87 °"},
        {-3.456, 123.456, -0.05, true, 2, '.', "0.272 inches", "27.6 lbsf", "-2.87 °"},
        {-3.456, 123.456, 0.05, false, 1, ',', "6,92 mm", "123,45 N", "2,86 °"},
        {std::nullopt, 0, 0, false, 1, '.', "no limit", "0 N", "0 °"},
        {std::nullopt, 0, 0, true, 2, '.', "keine Grenze", "0 lbsf", "0 °"},
    };
    for (const label_case& t : cases) {
        const contact_stress_captions c =
            contact_stress_labels(t.cutter, t.side_load, t.angle, t.inch, t.language, t.separator);
        EXPECT_EQ(c.max_cutter_inner, t.cutter_text);
        EXPECT_EQ(c.max_shaft_side_load, t.load_text);
        EXPECT_EQ(c.side_load_direction, t.angle_text);
    }
}

TEST(contact_stress, cutter_is_twice_the_tightest_concave_radius)
{
    // The worked set is tightest at the first degree: -7.0699 mm, cut to -7.07.
    contact_case c;
    perf_model m = c.run();
    ASSERT_NEAR(c.ctx.perf_results.inner_contact_curvature[1], -7.0699, 1e-4);
    EXPECT_EQ(m.texts.max_cutter_inner, "14.14 mm");
    // The value 14.14 mm / 25.4 is 0.5567, and it shows as 0.556, so the inch caption is cut at
    // three places rather than rounded.
    c.ctx.app_state.length_units = 2;
    c.controls.thick = "0.4";
    EXPECT_EQ(c.run().texts.max_cutter_inner, "0.556 inches");
}

TEST(contact_stress, cutter_comes_from_concave_radii_only)
{
    // Convex all round: no cutter limit, in the current language.
    for (auto [language, caption] : {std::pair{1, "no limit"}, {2, "keine Grenze"}}) {
        // These design values leave every contact radius positive, so no angle limits the cutter.
        contact_case c({3, 1, 10, 2, 5});
        c.ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        EXPECT_EQ(c.run().texts.max_cutter_inner, caption);
    }

    // Convex at the first degree but undercut further on: the concave part
    // sets the cutter, its radius nearest to zero.
    contact_case c({3, 1, 10, 9, 5});
    perf_model m = c.run();
    const auto& radii = c.ctx.perf_results.inner_contact_curvature;
    ASSERT_GT(radii[1], 0);
    // The start value of -1e9 lies below any real radius. Taking the maximum of the negative radii
    // picks the concave radius nearest zero, and the ASSERT_GT below proves that at least one
    // concave angle was found.
    double tightest = -1e9;
    for (int theta = 1; theta <= contact_last_angle; ++theta)
        if (radii[theta] < 0)
            tightest = std::max(tightest, radii[theta]);
    ASSERT_GT(tightest, -1e9);
    // The expected text is built by the label routine itself from the tightest radius. The side
    // load and angle of 0 do not affect the cutter caption.
    EXPECT_EQ(m.texts.max_cutter_inner, contact_stress_labels(tightest, 0, 0, false, 1, '.').max_cutter_inner);
    EXPECT_TRUE(m.texts.max_cutter_inner->ends_with(" mm") && m.texts.max_cutter_inner->front() != '-');
}

// A stress cell of an angle whose relative radius is negative holds 0, not
// the value of an earlier design.
TEST(contact_stress, stress_cells_without_a_stress_are_cleared)
{
    contact_case c({7, 2, 25, 12, 15}); // undercut: concave radii smaller than the lobe
    perf_results_record& r = c.ctx.perf_results;
    // The 999 sentinel stands for stale data; any cell the run does not rewrite would still hold
    // it.
    std::fill(r.hertz_stress.cells.begin(), r.hertz_stress.cells.end(), 999.0);
    c.run();

    int unwritten = 0;
    double largest = 0;
    for (int theta = 1; theta <= contact_last_angle; ++theta) {
        const double radius = r.inner_contact_curvature[theta];
        // The test's rule is that stress exists where the radius is convex, or concave with
        // magnitude above 12. A concave radius smaller than that gives a negative relative radius
        // and must leave the cell at 0.
        const bool stressed = radius > 0 || -radius > 12;
        unwritten += stressed ? 0 : 1;
        for (int s = 0; s <= perf_points_last; ++s) {
            for (int p = 0; p <= perf_points_last; ++p) {
                SCOPED_TRACE(testing::Message() << "theta " << theta << " radius " << radius);
                if (stressed)
                    EXPECT_GT(r.hertz_stress(s, p, theta), 0);
                else
                    EXPECT_EQ(r.hertz_stress(s, p, theta), 0);
                largest = std::max(largest, r.hertz_stress(s, p, theta));
            }
        }
    }
    // At least one cleared angle is required, otherwise the check for zeros proves nothing. The
    // maximum stress must also equal the largest cell, so the cleared cells do not take part in
    // it.
    ASSERT_GT(unwritten, 0);
    EXPECT_EQ(r.hertz_stress_max, largest);
    EXPECT_EQ(r.hertz_stress(5, 5, 180), 0);
    EXPECT_EQ(r.hertz_stress(6, 0, 10), 0);
    EXPECT_EQ(r.hertz_stress(10, 10, 360), 0);
}

TEST(contact_stress, side_load_runs_over_one_inner_tooth_pitch)
{
    // The last angle is floor(360/(N-1)) - 1. For 7 lobes that is 60 - 1 = 59, for 8 it is
    // floor(51.43) - 1 = 50, and for 3 it is 180 - 1 = 179.
    for (auto [lobes, last] : {std::pair{7, 59}, {8, 50}, {3, 179}}) {
        contact_case c({lobes, 2, lobes * 2 + 9.0, 5, 15});
        perf_results_record& r = c.ctx.perf_results;
        r.side_load_magnitude.fill(-1);
        r.side_load_x.fill(-1);
        c.run();
        SCOPED_TRACE(testing::Message() << "N " << lobes);
        // Index 0 and the first index past the pitch keep their -1 sentinels, so only angles 1
        // through last are written.
        EXPECT_EQ(r.side_load_magnitude[0], -1);
        EXPECT_GT(r.side_load_magnitude[1], 0);
        EXPECT_GT(r.side_load_magnitude[last], 0);
        EXPECT_EQ(r.side_load_magnitude[last + 1], -1);
        EXPECT_EQ(r.side_load_x[last + 1], -1);
    }
}

TEST(contact_stress, side_load_is_the_largest_sum_plus_the_outlet_pressure_force)
{
    contact_case c;
    // An outlet from 90 to 90 has no width, so it adds no pressure force; this run is the
    // baseline.
    c.controls.outlet_start_inner = "90";
    c.controls.outlet_end_inner = "90";
    c.run();
    // This is a full copy of the record, taken before the next run overwrites the same context.
    const perf_results_record no_port = c.ctx.perf_results;
    // The last grid point's sums are the ones left in the working arrays.
    const auto first = no_port.side_load_magnitude.begin() + 1;
    // The maximum is searched over the 59 angles starting at index 1, matching the range written
    // for this design.
    const auto largest = std::max_element(first, first + 59);
    EXPECT_EQ(no_port.side_load_max[5][5], *largest);
    const auto at = largest - no_port.side_load_magnitude.begin();
    EXPECT_EQ(no_port.side_load_max_angle[5][5], no_port.side_load_angle[at]);

    c.controls.outlet_start_inner = "20";
    c.controls.outlet_end_inner = "160";
    c.run();
    // 140 degrees of the root cylinder, radius 15 and 10 thick, in mm^2.
    const double area = 140.0 / 360 * 2 * std::numbers::pi * 15 * 10;
    for (int s = 0; s <= perf_points_last; ++s) {
        for (int p = 0; p <= perf_points_last; ++p) {
            const double force = c.ctx.perf_inputs.pressures[p] * area / 1e6;
            // Widening the port must raise every grid point's maximum by exactly that pressure
            // force, to a relative tolerance of 1e-7.
            EXPECT_NEAR(c.ctx.perf_results.side_load_max[s][p] - no_port.side_load_max[s][p], force, 1e-7 * force);
        }
    }
}

TEST(contact_stress, materials_and_thickness_in_both_length_modes)
{
    contact_case c;
    c.controls.boxes.young_inner = "29000";
    c.controls.boxes.young_outer = "15000";
    c.controls.boxes.poissons_outer = "0.25";
    c.controls.thick = "0.5";
    c.ctx.app_state.length_units = 2;
    const double inch_thickness = c.run().design.rotor_thickness;
    const perf_results_record& r = c.ctx.perf_results;
    // In inch mode the moduli are scaled by 6.8947 (MPa per ksi).
    EXPECT_DOUBLE_EQ(r.inner_youngs_modulus, 29000 * 6.8947);
    EXPECT_DOUBLE_EQ(r.outer_youngs_modulus, 15000 * 6.8947);
    // The combined modulus is 1/((1-ν_i²)/E_i + (1-ν_o²)/E_o). Here 0.91 is 1 - 0.3² for the inner
    // ratio left at its default, and 0.9375 is 1 - 0.25² for the outer ratio.
    EXPECT_NEAR(r.combined_modulus, 1 / (0.91 / (29000 * 6.8947) + 0.9375 / (15000 * 6.8947)), 1e-6);
    // Thickness 0.5 inch × 25.4 gives 12.7 mm.
    EXPECT_DOUBLE_EQ(inch_thickness, 12.7);

    c.ctx.app_state.length_units = 1;
    c.controls.thick = "10";
    const double metric_thickness = c.run().design.rotor_thickness;
    // r is a reference into the context, so it now shows the metric run, where 29000 is scaled by
    // 1000.
    EXPECT_DOUBLE_EQ(r.inner_youngs_modulus, 29000000);
    EXPECT_DOUBLE_EQ(metric_thickness, 10);
}

// Inputs that leave the model: every value stays real, the run goes to its
// end and says that some points had no result.
TEST(contact_stress, degenerate_inputs_give_no_nan)
{
    struct degenerate_case {
        const char* name;
        std::function<void(contact_case&)> spoil;
    };
    // Each case spoils one input so the model cannot produce a full result. The run must still
    // finish, set invalid_points and fill all three captions.
    const degenerate_case cases[] = {
        {"no eccentricity", [](contact_case& c) { c.ctx.rotor_design.eccentricity = 0; }},
        {"one lobe", [](contact_case& c) { c.ctx.rotor_design.num_lobes = 1; }},
        {"no lobes", [](contact_case& c) { c.ctx.rotor_design.num_lobes = 0; }},
        {"no lobe radius", [](contact_case& c) { c.ctx.rotor_design.outer_lobe_radius = 0; }},
        {"Poisson's ratio 1",
         [](contact_case& c) { c.controls.boxes.poissons_inner = c.controls.boxes.poissons_outer = "1"; }},
        {"Poisson's ratio 1.5", [](contact_case& c) { c.controls.boxes.poissons_inner = "1.5"; }},
        {"no thickness", [](contact_case& c) { c.controls.thick = "0"; }},
        {"no torque", [](contact_case& c) { c.set_torque(0); }},
        {"huge torque", [](contact_case& c) { c.set_torque(1e306); }},
    };
    for (const degenerate_case& t : cases) {
        SCOPED_TRACE(t.name);
        contact_case c;
        t.spoil(c);
        perf_model m = c.run();
        expect_all_finite(c.ctx, m);
        EXPECT_TRUE(m.invalid_points);
        EXPECT_TRUE(m.texts.max_cutter_inner && m.texts.max_shaft_side_load && m.texts.side_load_direction);
    }
}

TEST(contact_stress, worked_design_runs_through)
{
    for (int language : {1, 2}) {
        context ctx;
        ASSERT_TRUE(design_with_ports(ctx));
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        const perf_controls controls = oil_controls();
        for (int i = 0; i <= perf_points_last; ++i) {
            // Speeds rise by 200 per grid point. Pressures are 10, 20, … atmospheres at 101300 Pa
            // each, and torque grows with both indices.
            ctx.perf_inputs.speeds[i] = 1000 + 200 * i;
            ctx.perf_inputs.pressures[i] = (10 + 10 * i) * 101300.0;
            for (int p = 0; p <= perf_points_last; ++p)
                ctx.perf_results.drive_torque[i][p] = 2 + 0.5 * i + p;
        }
        // The order matters: contact stress reads the loads, and the loads read the sliding
        // velocities.
        perf_model m = model_of(ctx, controls);
        calc_sliding_velocity(m);
        calc_lobe_loads(m);
        calc_contact_stress(m);
        expect_all_finite(ctx, m);
        EXPECT_FALSE(m.invalid_points);
        EXPECT_GT(ctx.perf_results.hertz_stress_max, 0);
        ASSERT_TRUE(m.texts.max_cutter_inner && m.texts.max_shaft_side_load && m.texts.side_load_direction);
        EXPECT_TRUE(m.texts.max_cutter_inner->ends_with(" mm")) << *m.texts.max_cutter_inner;
        EXPECT_TRUE(m.texts.max_shaft_side_load->ends_with(" N")) << *m.texts.max_shaft_side_load;
        EXPECT_TRUE(m.texts.side_load_direction->ends_with(" °")) << *m.texts.side_load_direction;
        // Index [5][5] is the last grid point, and its maximum side load must be positive.
        EXPECT_GT(ctx.perf_results.side_load_max[5][5], 0);
    }
}

} // namespace pellucor::test
