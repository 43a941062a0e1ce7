#include "perf_fixture.h"

#include "../support/design_bits.h"
#include "../support/designed_ports.h"
#include "core/output_texts.h"

#include "performance/perf_grid.h"
#include "performance/perf_texts.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// The rotor and inlet of the worked cavitation example: tip radius 20 mm,
// inlet outer radius 30 mm from 20 to 160 degrees, inner radius 15 mm from
// 30 to 150, 10 cm^3 per revolution; 7 lobes. The rotor records are taken
// as the calculated design, its thickness box as oil_controls types it, and
// the port record as its ports.
void fill_cavitation_example(context& ctx, double capacity_cc = 10)
{
    ctx.rotor_design.num_lobes = 7;
    ctx.rotor_profiles.base_circle_radius = 15;
    ctx.rotor_profiles.rolling_circle_radius = 5;
    ctx.rotor_design.eccentricity = 3;
    ctx.rotor_design.half_tip_clearance = 0;
    ctx.rotor_design.outer_lobe_radius = 3;
    port_design_record& pd = ctx.port_design;
    pd.inlet_outer_r = 30;
    pd.inlet_so_angle = 20;
    pd.inlet_eo_angle = 160;
    pd.inlet_inner_r = 15;
    pd.inlet_si_angle = 30;
    pd.inlet_ei_angle = 150;
    ctx.design_results.capacity_cc = capacity_cc;
    ctx.app_state.ui_language = 1;
    design_boxes boxes;
    boxes.thick = oil_controls().thick;
    take_calculated_design(ctx, boxes);
    take_ports_as_designed(ctx);
}

void expect_finite(const perf_grid& g)
{
    for (const perf_row& row : g)
        for (double x : row)
            ASSERT_TRUE(std::isfinite(x));
}
} // namespace

TEST(calculate_performance, cavitation_limit_of_the_worked_example)
{
    context ctx;
    fill_cavitation_example(ctx);
    perf_outcome r = calculate_performance(ctx, oil_controls());
    ASSERT_TRUE(r.calculated);
    EXPECT_DOUBLE_EQ(ctx.perf_results.tip_radius, 20);
    EXPECT_DOUBLE_EQ(ctx.perf_inputs.dyn_viscosity, 0.0272);

    perf_controls controls = oil_controls();
    perf_model m = model_of(ctx, controls);
    const cavitation_speeds c = cavitation_limits(m, 2);
    EXPECT_NEAR(c.vapour_pressure, 266.579, 1e-3);
    EXPECT_NEAR(c.cavitation_velocity, 15.41836, 1e-5);
    EXPECT_NEAR(c.tip_speed_limit, 7361.72, 1e-2);
    EXPECT_NEAR(c.inlet_area, 0.000863938, 1e-9);
    EXPECT_NEAR(c.equivalent_radius, 0.0165831, 1e-7);
    EXPECT_NEAR(c.port_velocity, 3.85935, 1e-5);
    EXPECT_NEAR(c.port_flow, 0.00333423, 1e-8);
    EXPECT_NEAR(c.port_speed_limit, 20005.4, 0.1);
    EXPECT_EQ(r.texts.max_speed, "7361 RPM");
    EXPECT_EQ(r.texts.limit_label, "This speed is limited by: Rotor Tip Velocity");

    // A double-sided inlet doubles the port limit only.
    controls.options.inlet_double_sided = true;
    const cavitation_speeds twice = cavitation_limits(m, 2);
    EXPECT_NEAR(twice.port_speed_limit, 2 * c.port_speed_limit, 1e-6);
    EXPECT_EQ(twice.tip_speed_limit, c.tip_speed_limit);

    // A stored end angle of 0 is 180.
    ctx.port_design.inlet_eo_angle = 0;
    ctx.port_design.inlet_ei_angle = 0;
    const double wide = cavitation_limits(m, 2).inlet_area;
    EXPECT_NEAR(wide, (3.1415927 * 900 * 160 / 360 - 3.1415927 * 225 * 150 / 360) / 1e6, 1e-15);
}

TEST(calculate_performance, speed_limit_texts)
{
    struct row {
        const char* vapour;
        int language;
        double capacity;
        const char* speed;
        const char* label;
    } rows[] = {
        // 760 mmHg: no margin against boiling, tip-limited at 0.
        {"760", 1, 10, "0 RPM", "This speed is limited by: Rotor Tip Velocity"},
        {"2", 2, 10, "7361 RPM", "Tempolimit: Rotor Spitze Geschwindigkeit"},
        // A large capacity lowers the port limit below the tip limit.
        {"2", 1, 40, "5001 RPM", "This speed is limited by: Port Fluid Velocity"},
        {"2", 2, 40, "5001 RPM", "Tempolimit: Flüssige Geschwindigkeit"},
        // Above atmospheric pressure there is no real velocity: no speed.
        {"800", 1, 10, "", "This speed is limited by:"},
        {"800", 2, 10, "", "Diese Geschwindigkeit wird von begrenzt: "},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.vapour);
        context ctx;
        fill_cavitation_example(ctx, w.capacity);
        ctx.app_state.ui_language = w.language;
        perf_controls c = oil_controls();
        c.boxes.vap_press = w.vapour;
        perf_outcome r = calculate_performance(ctx, c);
        ASSERT_TRUE(r.calculated);
        EXPECT_EQ(r.texts.max_speed, w.speed);
        EXPECT_EQ(r.texts.limit_label, w.label);
    }
}

TEST(calculate_performance, grid_and_fluid_values)
{
    context ctx;
    fill_cavitation_example(ctx);
    perf_controls c = oil_controls();
    c.boxes.speed_lo = "1000";
    c.boxes.speed_hi = "2000";
    c.boxes.friction = "0,1";
    perf_outcome r = calculate_performance(ctx, c);
    ASSERT_TRUE(r.calculated);
    EXPECT_EQ(r.boxes.friction, "0.1");
    EXPECT_DOUBLE_EQ(ctx.perf_inputs.friction_coeff, 0.1);
    const double speeds[] = {1000, 1200, 1400, 1600, 1800, 2000};
    const double pressures[] = {1013000, 2026000, 3039000, 4052000, 5065000, 6078000};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(ctx.perf_inputs.speeds[i], speeds[i]);
        EXPECT_DOUBLE_EQ(ctx.perf_inputs.pressures[i], pressures[i]);
    }
    for (int i = 6; i <= 10; ++i)
        EXPECT_EQ(ctx.perf_inputs.speeds[i] + ctx.perf_inputs.pressures[i], 0);

    // Inch mode (a design calculated in inches): psi and lb/ft^3.
    ctx.app_state.length_units = 2;
    design_boxes inch = calculated_design(ctx)->boxes;
    inch.inches = true;
    take_calculated_design(ctx, inch);
    take_ports_as_designed(ctx);
    c.boxes.pressure_lo = "145";
    c.boxes.pressure_hi = "870";
    c.boxes.fluid_density = "53";
    ASSERT_TRUE(calculate_performance(ctx, c).calculated);
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(ctx.perf_inputs.pressures[i], pressures[i], 1e-6);
    EXPECT_NEAR(ctx.perf_inputs.density, 848.833, 1e-3);
}

TEST(calculate_performance, each_check_reports_and_empties_its_box)
{
    struct row {
        perf_box box;
        const char* text;
        perf_box emptied;
        const text_pair& message;
    } rows[] = {
        {perf_box::fluid_density, "", perf_box::fluid_density, perf_texts::enter_density},
        {perf_box::kin_visc, "0", perf_box::kin_visc, perf_texts::enter_viscosity},
        {perf_box::vap_press, "-2", perf_box::vap_press, perf_texts::enter_vapour_pressure},
        {perf_box::bulk_mod_text, "abc", perf_box::bulk_mod_text, perf_texts::enter_bulk_modulus},
        {perf_box::speed_lo, "0", perf_box::speed_lo, perf_texts::enter_speed_range},
        {perf_box::speed_hi, "x", perf_box::speed_hi, perf_texts::enter_speed_range},
        {perf_box::speed_hi, "1000", perf_box::speed_hi, perf_texts::speed_order},
        {perf_box::pressure_lo, "", perf_box::pressure_lo, perf_texts::enter_pressure_range},
        {perf_box::pressure_hi, "-1", perf_box::pressure_hi, perf_texts::enter_pressure_range},
        {perf_box::pressure_hi, "10", perf_box::pressure_hi, perf_texts::pressure_order},
        {perf_box::young_inner, "0", perf_box::young_inner, perf_texts::enter_young_inner},
        {perf_box::young_outer, "", perf_box::young_outer, perf_texts::enter_young_outer},
        {perf_box::poissons_inner, "0", perf_box::poissons_inner, perf_texts::enter_poisson_inner},
        {perf_box::poissons_outer, ",", perf_box::poissons_outer, perf_texts::enter_poisson_outer},
        {perf_box::friction, "-0,1", perf_box::friction, perf_texts::enter_friction},
    };
    for (int language : {1, 2})
        for (const row& w : rows) {
            SCOPED_TRACE(w.text);
            context ctx;
            fill_cavitation_example(ctx);
            ctx.app_state.ui_language = language;
            ctx.perf_inputs.speeds[0] = 7;
            perf_controls c = oil_controls();
            c.boxes.kin_visc = "3,5";
            box_text(c.boxes, w.box) = w.text;
            perf_outcome r = calculate_performance(ctx, c);
            EXPECT_FALSE(r.calculated);
            EXPECT_EQ(r.message, pick(w.message, language));
            EXPECT_EQ(r.emptied, w.emptied);
            EXPECT_EQ(box_text(r.boxes, w.emptied), "");
            if (w.box != perf_box::kin_visc) {
                EXPECT_EQ(r.boxes.kin_visc, "3.5"); // tidied all the same
            }
            // Nothing is written by a run that a check stopped.
            EXPECT_EQ(ctx.perf_inputs.speeds[0], 7);
            EXPECT_EQ(ctx.perf_inputs.density, 0);
        }
}

TEST(calculate_performance, only_the_first_failing_check_is_reported)
{
    context ctx;
    fill_cavitation_example(ctx);
    perf_controls c = oil_controls();
    c.boxes.speed_lo = "0";
    c.boxes.fluid_density = "0";
    c.boxes.friction = "0";
    perf_outcome r = calculate_performance(ctx, c);
    EXPECT_EQ(r.message, perf_texts::enter_density.en);
    EXPECT_EQ(r.boxes.speed_lo, "0");
    EXPECT_EQ(r.boxes.friction, "0");
}

TEST(calculate_performance, worked_design_gives_finite_consistent_results)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    perf_outcome r = calculate_performance(ctx, oil_controls());
    ASSERT_TRUE(r.calculated);
    EXPECT_FALSE(r.invalid_message) << *r.invalid_message;
    const perf_results_record& p = ctx.perf_results;
    for (const perf_grid* g : {&p.flow_rate, &p.vol_effic, &p.mech_effic, &p.overall_effic, &p.drive_power,
                               &p.drive_torque}) {
        expect_finite(*g);
        for (int s = 0; s <= 10; ++s)
            for (int q = 0; q <= 10; ++q)
                if (s > 5 || q > 5) {
                    EXPECT_EQ((*g)[s][q], 0);
                }
    }
    for (int s = 0; s <= 5; ++s)
        for (int q = 0; q <= 5; ++q) {
            EXPECT_LE(p.flow_min, p.flow_rate[s][q]);
            EXPECT_GE(p.flow_max, p.flow_rate[s][q]);
            EXPECT_LE(p.drive_power_min, p.drive_power[s][q]);
            EXPECT_GE(p.drive_power_max, p.drive_power[s][q]);
            EXPECT_LE(p.mech_effic_min, p.mech_effic[s][q]);
            EXPECT_GE(p.overall_effic_max, p.overall_effic[s][q]);
            // Torque times shaft speed is the drive power.
            const double omega = ctx.perf_inputs.speeds[s] * 2 * 3.1415927 / 60;
            EXPECT_NEAR(p.drive_torque[s][q] * omega, p.drive_power[s][q], 1e-9 * p.drive_power[s][q]);
            EXPECT_GE(p.vol_effic[s][q], 0);
            EXPECT_LT(p.vol_effic[s][q], 1);
            EXPECT_GT(p.mech_effic[s][q], 0);
            EXPECT_LT(p.mech_effic[s][q], 1);
        }

    // The same inputs again give the same records.
    const perf_results_record first = ctx.perf_results;
    perf_outcome again = calculate_performance(ctx, oil_controls());
    EXPECT_EQ(again.texts.max_speed, r.texts.max_speed);
    EXPECT_EQ(ctx.perf_results.drive_power, first.drive_power);
    EXPECT_EQ(ctx.perf_results.flow_rate, first.flow_rate);
}

TEST(calculate_performance, degenerate_design_gives_zeros_and_one_message)
{
    for (int language : {1, 2}) {
        context ctx;
        ASSERT_TRUE(design_with_ports(ctx));
        ctx.app_state.ui_language = language;
        // No land between the outlet and the shaft, and equal root radii.
        ctx.port_design.outlet_inner_r = ctx.rotor_design.shaft_diameter / 2;
        ctx.rotor_design.outer_root_radius = ctx.rotor_design.inner_root_radius;
        take_calculated_design(ctx, calculated_design(ctx)->boxes);
        ASSERT_TRUE(take_ports_as_designed(ctx));
        perf_outcome r = calculate_performance(ctx, oil_controls());
        ASSERT_TRUE(r.calculated);
        EXPECT_EQ(r.invalid_message, pick(perf_texts::no_valid_result, language));
        const perf_results_record& p = ctx.perf_results;
        for (int q = 0; q <= 5; ++q) {
            EXPECT_EQ(p.face_leakage[q], 0);
            for (int s = 0; s <= 5; ++s) {
                EXPECT_EQ(p.flow_rate[s][q], 0);
                EXPECT_EQ(p.vol_effic[s][q], 0);
            }
        }
        expect_finite(p.drive_power);
        expect_finite(p.overall_effic);
    }
}

namespace {
// What a calculation leaves that tells one design's grid from another's.
struct grid_picture {
    perf_grid flow_rate, drive_power, overall_effic;
    std::vector<double> pressure_trace, volume_change;
    double ripple_percent = 0, hertz_stress_max = 0;
    std::optional<std::string> ripple_label, max_speed, max_cutter_inner;
    bool operator==(const grid_picture&) const = default;
};
grid_picture picture_of(const context& ctx, const perf_outcome& r)
{
    const perf_results_record& p = ctx.perf_results;
    return {p.flow_rate,      p.drive_power,      p.overall_effic,     p.pressure_trace,   p.volume_change,
            p.ripple_percent, p.hertz_stress_max, r.texts.ripple_label, r.texts.max_speed, r.texts.max_cutter_inner};
}
} // namespace

// The design box typed after Calculate Profiles and read into the live
// records, as a re-read did: the calculation stays that of the calculated
// seven lobes, and never writes the live records.
TEST(calculate_performance, made_from_the_calculated_design_whatever_the_live_records_hold)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    const perf_outcome fresh = calculate_performance(ctx, oil_controls());
    ASSERT_TRUE(fresh.calculated);
    const grid_picture seven = picture_of(ctx, fresh);
    for (const char* lobes : {"1", "3", "2000000000"}) {
        SCOPED_TRACE(lobes);
        design_boxes boxes = boxes_of(calculated_design(ctx)->design);
        boxes.numlobes = lobes;
        boxes.ecc = "3,5";
        try {
            reread_design_inputs(ctx.rotor_design, ctx.rotor_profiles, boxes, false, reread_form::outer_rotor);
        } catch (const calc_error&) {
            // What the re-read could not derive stays half written, as it did.
        }
        const std::string live = design_bits(ctx);
        const perf_outcome r = calculate_performance(ctx, oil_controls());
        ASSERT_TRUE(r.calculated) << r.message.value_or("");
        EXPECT_FALSE(r.invalid_message);
        EXPECT_TRUE(picture_of(ctx, r) == seven);
        EXPECT_EQ(r.texts.ripple_label, seven.ripple_label);
        EXPECT_EQ(design_bits(ctx), live);
    }
}

// The thickness box is read again: typed since the calculation, or with
// the unit switched, it would give the capacity of one rotor with the
// leakage, torque and stress of another. Refused, each with its message,
// and nothing written; the same number in another text is no edit.
TEST(calculate_performance, a_thickness_or_unit_changed_since_the_calculation_is_refused)
{
    for (int language : {1, 2}) {
        context ctx;
        ASSERT_TRUE(design_with_ports(ctx));
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
        const std::string before = design_bits(ctx);
        const perf_results_record results = ctx.perf_results;
        const perf_inputs_record inputs = ctx.perf_inputs;
        struct change {
            const char* name;
            const char* thick;
            std::int16_t units;
            const text_pair* refusal;
        } changes[] = {{"thickness typed", "20", 1, &output_texts::design_changed},
                       {"thickness typed", "1e308", 1, &output_texts::design_changed},
                       {"inches", "10", 2, &output_texts::unit_changed},
                       {"inches and thickness typed", "20", 2, &output_texts::design_changed}};
        for (const change& c : changes) {
            SCOPED_TRACE(std::string(c.name) + " " + c.thick);
            perf_controls typed = oil_controls();
            typed.thick = c.thick;
            ctx.app_state.length_units = c.units;
            const perf_outcome r = calculate_performance(ctx, typed);
            EXPECT_FALSE(r.calculated);
            EXPECT_EQ(r.message, pick(*c.refusal, language));
            EXPECT_FALSE(r.emptied);
            EXPECT_EQ(ctx.perf_results.flow_rate, results.flow_rate);
            EXPECT_EQ(ctx.perf_results.drive_power, results.drive_power);
            EXPECT_EQ(ctx.perf_results.design_serial, results.design_serial);
            EXPECT_EQ(ctx.perf_inputs.speeds, inputs.speeds);
            EXPECT_EQ(design_bits(ctx), before);
        }
        // As the calculation left them, or the same number in another
        // text: the same grid again.
        ctx.app_state.length_units = 1;
        for (const char* thick : {"10", "10.0", "10,0", " 10", "+10", "1e1"}) {
            SCOPED_TRACE(thick);
            perf_controls same = oil_controls();
            same.thick = thick;
            ASSERT_TRUE(calculate_performance(ctx, same).calculated);
            EXPECT_EQ(ctx.perf_results.flow_rate, results.flow_rate);
            EXPECT_EQ(ctx.perf_results.drive_power, results.drive_power);
            EXPECT_EQ(ctx.perf_results.hertz_stress_max, results.hertz_stress_max);
        }
    }
}

TEST(calculate_performance, reads_the_thickness_box_into_a_copy_of_the_design)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    const perf_grid ten_flow = ctx.perf_results.flow_rate;
    // A calculated design whose box says 12 while its record says 10: the
    // routines take the box.
    const std::string before = design_bits(ctx);
    design_boxes boxes = calculated_design(ctx)->boxes;
    boxes.thick = "12";
    take_calculated_design(ctx, boxes);
    take_ports_as_designed(ctx);
    perf_controls thicker = oil_controls();
    thicker.thick = "12";
    const perf_outcome r = calculate_performance(ctx, thicker);
    ASSERT_TRUE(r.calculated);
    EXPECT_EQ(design_bits(ctx), before);
    EXPECT_EQ(calculated_design(ctx)->design.rotor_thickness, 10);
    EXPECT_NE(ctx.perf_results.flow_rate, ten_flow);

    // A thickness no rotor has: zeros where nothing is real, and a message.
    boxes.thick = "1e308";
    take_calculated_design(ctx, boxes);
    take_ports_as_designed(ctx);
    thicker.thick = "1e308";
    const perf_outcome huge = calculate_performance(ctx, thicker);
    ASSERT_TRUE(huge.calculated);
    EXPECT_TRUE(huge.invalid_message);
    for (const perf_row& row : ctx.perf_results.drive_power)
        for (double x : row)
            EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(design_bits(ctx), before);
}

namespace {

// Refused with the message before anything is read or written: the boxes
// as typed (a friction "0,2"), the records as they were before `first`.
void expect_refused_as_it_was(context& ctx, perf_controls c, const std::string& message,
                              const std::function<void(context&)>& first = {})
{
    const perf_results_record results = ctx.perf_results;
    const perf_inputs_record inputs = ctx.perf_inputs;
    const std::string before = design_bits(ctx);
    if (first)
        first(ctx);
    c.boxes.friction = "0,2";
    const perf_outcome r = calculate_performance(ctx, c);
    EXPECT_FALSE(r.calculated);
    EXPECT_EQ(r.message, message);
    EXPECT_FALSE(r.emptied);
    EXPECT_EQ(r.boxes.friction, "0,2");
    EXPECT_EQ(ctx.perf_inputs.speeds, inputs.speeds);
    EXPECT_EQ(ctx.perf_inputs.density, inputs.density);
    EXPECT_EQ(ctx.perf_results.flow_rate, results.flow_rate);
    EXPECT_EQ(ctx.perf_results.design_serial, results.design_serial);
    EXPECT_EQ(design_bits(ctx), before);
}

} // namespace

TEST(calculate_performance, refuses_without_a_calculated_design)
{
    for (int language : {1, 2}) {
        context ctx;
        ASSERT_TRUE(design_with_ports(ctx));
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
        perf_controls c = oil_controls();
        c.boxes.speed_lo = "";
        expect_refused_as_it_was(ctx, c, pick(output_texts::profiles_not_calculated, language),
                                 [](context& x) { end_calculated_design(x); });
    }
}

// Without ports designed for the calculated design (ended, not redesigned
// by a later calculation, or of an earlier design) the calculation refuses
// with the ports message after the profiles check, and writes nothing.
TEST(calculate_performance, refuses_without_ports_of_the_calculated_design)
{
    context worked;
    ASSERT_TRUE(design_with_ports(worked));
    ASSERT_TRUE(calculate_performance(worked, oil_controls()).calculated);
    const std::vector<std::pair<const char*, std::function<void(context&)>>> events = {
        {"ended (Clear Values)", [](context& c) { end_designed_ports(c); }},
        {"a calculation that did not redesign them", [](context& c) { ASSERT_TRUE(run_chain(c).completed); }},
        {"another design taken", [](context& c) { take_calculated_design(c, calculated_design(c)->boxes); }},
    };
    for (const auto& [name, apply] : events)
        for (int language : {1, 2}) {
            SCOPED_TRACE(name);
            context ctx = worked;
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            apply(ctx);
            ASSERT_NE(calculated_design(ctx), nullptr);
            expect_refused_as_it_was(ctx, oil_controls(), pick(output_texts::ports_not_designed, language));
        }

    // Without a calculated design the profiles message comes first.
    context none = worked;
    end_calculated_design(none);
    end_designed_ports(none);
    EXPECT_EQ(calculate_performance(none, oil_controls()).message, output_texts::profiles_not_calculated.en);
}

// The port record written after Design Ports (as a refused or running
// redesign leaves it) reaches no result: the model reads the designed ports.
TEST(calculate_performance, made_from_the_designed_ports_whatever_the_live_port_record_holds)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    const perf_outcome fresh = calculate_performance(ctx, oil_controls());
    ASSERT_TRUE(fresh.calculated);
    const grid_picture designed = picture_of(ctx, fresh);
    port_design_record& live = ctx.port_design;
    live.inlet_outer_r += 2;
    live.inlet_so_angle += 5;
    live.outlet_inner_r -= 1;
    live.outlet_eo_angle = 150;
    live.outlet_corner_eo_x += 1;
    const perf_outcome r = calculate_performance(ctx, oil_controls());
    ASSERT_TRUE(r.calculated);
    EXPECT_TRUE(picture_of(ctx, r) == designed);
    EXPECT_EQ(r.texts.max_speed, fresh.texts.max_speed);

    // Taken as the ports of the design, the same record moves them.
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const perf_outcome moved = calculate_performance(ctx, oil_controls());
    ASSERT_TRUE(moved.calculated);
    EXPECT_FALSE(picture_of(ctx, moved) == designed);
}

// A Calculate Profiles stopped at its checks leaves no calculated design.
TEST(calculate_performance, refuses_after_a_calculate_profiles_that_stopped)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    design_boxes boxes = boxes_of(ctx.rotor_design);
    boxes.ecc = "0";
    const profile_outcome stopped = calculate_profiles(ctx, boxes, true);
    ASSERT_FALSE(stopped.completed);
    const std::string before = design_bits(ctx);
    const perf_grid flow = ctx.perf_results.flow_rate;
    const perf_outcome r = calculate_performance(ctx, oil_controls());
    EXPECT_EQ(r.message, output_texts::profiles_not_calculated.en);
    EXPECT_EQ(ctx.perf_results.flow_rate, flow);
    EXPECT_EQ(design_bits(ctx), before);
}

TEST(calculate_performance, refuses_a_lobe_count_outside_3_to_30)
{
    struct row {
        std::int32_t lobes;
        bool refused;
    } rows[] = {{-7, true}, {0, true}, {1, true}, {2, true}, {3, false}, {30, false}, {31, true}, {2000000000, true}};
    for (int language : {1, 2})
        for (const row& w : rows) {
            SCOPED_TRACE(w.lobes);
            context ctx;
            ASSERT_TRUE(design_with_ports(ctx));
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            // A calculated design no Calculate Profiles makes.
            auto odd = std::make_shared<calculated_design_record>(*calculated_design(ctx));
            odd->design.num_lobes = w.lobes;
            ctx.calculated = odd;
            const perf_outcome r = calculate_performance(ctx, oil_controls());
            EXPECT_EQ(r.calculated, !w.refused);
            if (w.refused) {
                EXPECT_EQ(r.message, pick(perf_texts::lobes_out_of_range, language));
                EXPECT_EQ(ctx.perf_inputs.speeds[5], 0);
                EXPECT_EQ(ctx.perf_results.design_serial, 0u);
                // In assist mode, the way to Calculate Profiles.
                ctx.app_state.assist_mode = true;
                EXPECT_EQ(calculate_performance(ctx, oil_controls()).message,
                          pick(perf_texts::lobes_out_of_range_in_assist, language));
            } else {
                EXPECT_EQ(ctx.perf_results.design_serial, odd->serial);
            }
        }
}

TEST(calculate_performance, the_grid_names_the_design_it_came_from)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    EXPECT_EQ(ctx.perf_results.design_serial, 0u);
    EXPECT_EQ(grid_design(ctx), nullptr);
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    EXPECT_EQ(ctx.perf_results.design_serial, calculated_design(ctx)->serial);
    EXPECT_EQ(grid_design(ctx), calculated_design(ctx));

    // A check that stops the run leaves the grid as it was, and its design.
    perf_controls bad = oil_controls();
    bad.boxes.fluid_density = "0";
    EXPECT_TRUE(calculate_performance(ctx, bad).message);
    EXPECT_EQ(grid_design(ctx), calculated_design(ctx));

    // The same design calculated again keeps its grid (as Zoom All does).
    const std::uint64_t serial = calculated_design(ctx)->serial;
    ASSERT_TRUE(run_chain(ctx).completed);
    EXPECT_EQ(calculated_design(ctx)->serial, serial);
    EXPECT_EQ(grid_design(ctx), calculated_design(ctx));

    // A new calculated design: the old grid belongs to none until the next run.
    ctx.rotor_design.rotor_thickness = 12;
    take_calculated_design(ctx, calculated_design(ctx)->boxes);
    EXPECT_EQ(grid_design(ctx), nullptr);
    ASSERT_TRUE(take_ports_as_designed(ctx));
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    EXPECT_EQ(grid_design(ctx), calculated_design(ctx));
    end_calculated_design(ctx);
    EXPECT_EQ(grid_design(ctx), nullptr);
}

// The grid is of the designed ports and the port options it was computed
// from. Another option ticked, or other ports designed, and it makes no
// result (the performance message); equal ports designed again and the
// options ticked back, and it is usable again; without designed ports it
// asks for them.
TEST(calculate_performance, the_grid_names_the_ports_and_the_options_it_came_from)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    // As Design Ports leaves it in the performance window.
    ctx.app_state.calc_perf_enabled = true;
    perf_controls c = oil_controls();
    c.options.shadow_ports = true;
    ASSERT_TRUE(calculate_performance(ctx, c).calculated);
    const port_options ticked = c.options;
    EXPECT_EQ(ctx.perf_results.ports, designed_ports(ctx));
    EXPECT_EQ(ctx.perf_results.options, ticked);
    EXPECT_EQ(grid_refusal(ctx, ticked), nullptr);

    for (bool port_options::*option : {&port_options::inlet_double_sided, &port_options::outlet_double_sided,
                                       &port_options::shadow_ports, &port_options::metering_groove}) {
        port_options other = ticked;
        other.*option = !(other.*option);
        EXPECT_EQ(grid_refusal(ctx, other), &output_texts::performance_not_calculated);
    }

    // The same ports designed again, in a record of their own or the same.
    const port_design_record designed = ctx.port_design;
    take_designed_ports(ctx);
    EXPECT_EQ(grid_refusal(ctx, ticked), nullptr);
    // Ports that differ in one point of an outline.
    ctx.port_design.outlet_x[1] += 1e-9;
    take_designed_ports(ctx);
    EXPECT_EQ(grid_refusal(ctx, ticked), &output_texts::performance_not_calculated);
    ctx.port_design = designed;
    take_designed_ports(ctx);
    EXPECT_EQ(grid_refusal(ctx, ticked), nullptr);

    end_designed_ports(ctx);
    EXPECT_EQ(grid_refusal(ctx, ticked), &output_texts::ports_not_designed);
    // A run refused for want of ports leaves the grid as it was.
    EXPECT_TRUE(calculate_performance(ctx, c).message);
    EXPECT_EQ(ctx.perf_results.options, ticked);
    take_designed_ports(ctx);
    EXPECT_EQ(grid_refusal(ctx, ticked), nullptr);
    end_calculated_design(ctx);
    EXPECT_EQ(grid_refusal(ctx, ticked), &output_texts::profiles_not_calculated);
}

} // namespace pellucor::test

namespace pellucor::test {

// A grid of other ports while Calculate Performance is greyed: the words
// name the press that enables it, Design ports, and Calculate Profiles
// before that while Design ports is greyed too, in the words of the mode.
TEST(calculate_performance, a_greyed_calculate_performance_names_the_press_that_enables_it)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    ctx.port_design.outlet_x[1] += 1e-9;
    take_designed_ports(ctx);
    namespace T = output_texts;
    const struct {
        const char* name;
        bool calc_perf_enabled;
        std::int16_t profiles_ready;
        bool assist_mode;
        const text_pair* says;
    } rows[] = {
        {"Calculate Performance enabled", true, -1, false, &T::performance_not_calculated},
        {"greyed, Design ports enabled, in assist mode", false, -1, true,
         &T::performance_not_calculated_design_ports_first},
        {"both greyed", false, 0, false, &T::performance_not_calculated_profiles_first},
        {"both greyed, in assist mode", false, 0, true, &T::performance_not_calculated_profiles_first_in_assist},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ctx.app_state.calc_perf_enabled = r.calc_perf_enabled;
        ctx.design_results.profiles_ready = r.profiles_ready;
        ctx.app_state.assist_mode = r.assist_mode;
        EXPECT_EQ(grid_refusal(ctx, port_options{}), r.says);
    }
}

} // namespace pellucor::test
