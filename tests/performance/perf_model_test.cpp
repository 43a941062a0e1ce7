/*
 * Checks the leakage, efficiency and drive-power routines one at a time on hand-filled contexts,
 * each called through model_of, against worked values, scaling rules and the min/max trackers. The
 * split-gap options outlet_double_sided and shadow_ports are checked against a plain run of the
 * same inputs. Each case builds or copies its own context, because the routines write their
 * results into that context's perf_results.
 */
#include "perf_fixture.h"

#include "performance/perf_routines.h"

#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// The rotor set and outlet of the worked leakage example, one pressure and
// one speed over the whole grid.
void fill_leakage_example(context& ctx, double pressure = 1013000, double speed = 1000)
{
    // Only the six pressure and speed entries take the arguments and all else is fixed, so two
    // calls with the same arguments give equal contexts.
    rotor_design_record& d = ctx.rotor_design;
    d.num_lobes = 7;
    d.half_tip_clearance = 0.025;
    d.eccentricity = 3;
    d.shaft_diameter = 12;
    d.axial_clearance = 0.02;
    d.radial_clearance = 0.05;
    d.inner_root_radius = 14;
    d.outer_root_radius = 23;
    d.max_outer_diameter = 60;
    ctx.perf_results.tip_radius = 20;
    port_design_record& pd = ctx.port_design;
    pd.outlet_outer_r = 30;
    pd.outlet_inner_r = 15;
    pd.outlet_so_angle = 20;
    pd.outlet_eo_angle = 160;
    pd.outlet_si_angle = 20;
    pd.outlet_ei_angle = 160;
    pd.inlet_si_angle = pd.inlet_so_angle = 20;
    pd.inlet_ei_angle = pd.inlet_eo_angle = 160;
    ctx.design_results.max_chamber_angle_outer = 20;
    ctx.design_results.min_chamber_angle_outer = 20;
    ctx.design_results.capacity_cc = 10;
    ctx.perf_inputs.dyn_viscosity = 0.0272;
    for (int i = 0; i <= 5; ++i) {
        ctx.perf_inputs.pressures[i] = pressure;
        ctx.perf_inputs.speeds[i] = speed;
    }
}
} // namespace

TEST(leakage_flow, worked_grid_point)
{
    context ctx;
    fill_leakage_example(ctx);
    perf_controls c = oil_controls();
    perf_model m = model_of(ctx, c);
    calc_leakage_flow(m);
    const perf_results_record& r = ctx.perf_results;
    EXPECT_NEAR(r.tip_leakage[3], 2.94802e-6, 1e-11);
    EXPECT_NEAR(r.face_leak_width_a, 0.018, 1e-15);
    EXPECT_NEAR(r.face_leak_width_b, 0.012, 1e-15);
    EXPECT_NEAR(r.face_leak_width_shaft, 0.0188496, 1e-7);
    EXPECT_NEAR(r.face_leakage[3], 1.34762e-7, 1e-12);
    EXPECT_NEAR(r.flow_rate[2][3], 1.450654e-4, 1e-10);
    EXPECT_NEAR(r.vol_effic[2][3], 0.870392, 1e-6);
    // Every grid point has the same inputs, so the trackers land on the value at [0][0].
    EXPECT_EQ(r.flow_max, r.flow_rate[0][0]);
    EXPECT_EQ(r.vol_effic_min, r.vol_effic[0][0]);
    EXPECT_FALSE(m.invalid_points);

    // Two half gaps leak a quarter across the faces; the tips leak as before.
    for (bool shadow : {false, true}) {
        // Each pass copies the controls and sets one of the two options. A fresh context keeps the
        // plain results in r untouched.
        perf_controls split = c;
        (shadow ? split.options.shadow_ports : split.options.outlet_double_sided) = true;
        context again;
        fill_leakage_example(again);
        perf_model m2 = model_of(again, split);
        calc_leakage_flow(m2);
        EXPECT_NEAR(again.perf_results.face_leakage[0], r.face_leakage[0] / 4, 1e-20);
        EXPECT_EQ(again.perf_results.tip_leakage[0], r.tip_leakage[0]);
    }
}

TEST(leakage_flow, displacement_and_clamps)
{
    // An outlet wider than the chamber span covering Rr..Rro passes the whole capacity.
    context ctx;
    fill_leakage_example(ctx);
    ctx.port_design.outlet_inner_r = 14;
    ctx.port_design.outlet_outer_r = 23;
    ctx.port_design.outlet_so_angle = 10;
    ctx.port_design.outlet_eo_angle = 0; // stands for 180
    perf_controls c = oil_controls();
    perf_model m = model_of(ctx, c);
    calc_leakage_flow(m);
    const perf_results_record& r = ctx.perf_results;
    // 1000 rpm times 10 cc is 10000 cc per minute, about 1.667e-4 m^3/s. This is the whole
    // displaced flow before leakage is taken off.
    const double full = 1000 * 10 / 60000000.0;
    EXPECT_NEAR(r.flow_rate[0][0], full - r.tip_leakage[0] - r.face_leakage[0], 1e-18);

    // Leakage above the displaced flow: no flow, and the trackers end at 0.
    context slow;
    // A pressure of 1e9 at 10 rpm makes the leakage exceed the displaced flow, so every point
    // clamps to 0.
    fill_leakage_example(slow, 1e9, 10);
    perf_model ms = model_of(slow, c);
    calc_leakage_flow(ms);
    EXPECT_EQ(slow.perf_results.flow_rate[3][3], 0);
    EXPECT_EQ(slow.perf_results.vol_effic[3][3], 0);
    EXPECT_EQ(slow.perf_results.flow_max, 0);
    EXPECT_EQ(slow.perf_results.flow_min, 0);
    EXPECT_EQ(slow.perf_results.vol_effic_max, 0);
    EXPECT_EQ(slow.perf_results.vol_effic_min, 0);
}

TEST(efficiency, worked_values_and_torque_scaling)
{
    // The expected mechanical efficiency matches p V / (2 pi T): 1013000 × 10e-6 / (2 pi × 2) ≈
    // 0.80612. The overall efficiency is that times the volumetric 0.9, giving 0.725508.
    context ctx;
    ctx.design_results.capacity_cc = 10;
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p) {
            ctx.perf_inputs.pressures[p] = 1013000;
            ctx.perf_results.drive_torque[s][p] = 2;
            ctx.perf_results.vol_effic[s][p] = 0.9;
        }
    // A volumetric efficiency of 0 here forces the overall value and its minimum to 0. Doubling
    // the torque at [5][5] halves the mechanical efficiency there, which makes it the minimum.
    ctx.perf_results.vol_effic[4][1] = 0;
    ctx.perf_results.drive_torque[5][5] = 4;
    perf_controls c = oil_controls();
    perf_model m = model_of(ctx, c);
    calc_mech_efficiency(m);
    calc_overall_efficiency(m);
    const perf_results_record& r = ctx.perf_results;
    EXPECT_NEAR(r.mech_effic[0][0], 0.806120, 1e-6);
    EXPECT_NEAR(r.overall_effic[0][0], 0.725508, 1e-6);
    EXPECT_NEAR(r.mech_effic[5][5], r.mech_effic[0][0] / 2, 1e-15);
    EXPECT_EQ(r.overall_effic[4][1], 0);
    EXPECT_EQ(r.overall_effic_min, 0);
    EXPECT_EQ(r.mech_effic_min, r.mech_effic[5][5]);
    EXPECT_EQ(r.mech_effic_max, r.mech_effic[0][0]);
    EXPECT_FALSE(m.invalid_points);

    // A torque of 0 has no efficiency: 0, noted.
    ctx.perf_results.drive_torque[2][2] = 0;
    // A new model is built so that the invalid_points flag read below comes from this second call.
    perf_model zero = model_of(ctx, c);
    calc_mech_efficiency(zero);
    EXPECT_EQ(r.mech_effic[2][2], 0);
    EXPECT_TRUE(zero.invalid_points);
}

TEST(drive_power, hydraulic_power_and_hub_radius)
{
    context ctx;
    fill_leakage_example(ctx, 101300, 1000);
    perf_controls c = oil_controls();
    perf_model m = model_of(ctx, c);
    calc_drive_power(m);
    // 101300 × (1000 × 10 / 60e6 m^3/s) = 16.8833 W, so the hydraulic power matches the displaced
    // flow. calc_leakage_flow was not run first.
    EXPECT_NEAR(ctx.perf_results.hydraulic_power[1][1], 16.88333, 1e-5);
    // The thickness box "10" of oil_controls is read into the model's design.
    EXPECT_EQ(m.design.rotor_thickness, 10);

    // The hub radius is at least three quarters of the root radius.
    struct row {
        double shaft, friction_radius;
    } rows[] = {{10, 15 + (25 - 15) / 2.0}, {36, 19 + (25 - 19) / 2.0}};
    // For the 10 mm shaft the expected hub radius is 15, which is three quarters of the root
    // radius 20. The 36 mm shaft takes a larger hub. In both rows the friction radius sits midway
    // between the hub radius and 25.
    for (const row& w : rows) {
        context k;
        fill_leakage_example(k);
        k.rotor_design.inner_root_radius = 20;
        k.rotor_design.shaft_diameter = w.shaft;
        k.perf_results.tip_radius = 30;
        perf_model mk = model_of(k, c);
        calc_drive_power(mk);
        EXPECT_DOUBLE_EQ(k.perf_results.inner_friction_radius, w.friction_radius);
    }
}

TEST(drive_power, split_gaps_drop_pressure_friction_and_quadruple_drag)
{
    // Speeds rise by 200 rpm and pressures by 1013000 per index, so speed effects and pressure
    // effects show separately.
    context plain;
    fill_leakage_example(plain);
    for (int i = 0; i <= 5; ++i) {
        plain.perf_inputs.speeds[i] = 1000 + 200 * i;
        plain.perf_inputs.pressures[i] = 1013000 * (i + 1);
    }
    perf_controls c = oil_controls();
    perf_model m = model_of(plain, c);
    calc_drive_power(m);
    const perf_results_record& a = plain.perf_results;
    for (int s = 0; s <= 5; ++s) {
        const double w = plain.perf_inputs.speeds[s] * 2 * 3.1415927 / 60;
        // The pressure friction turns at the shaft speed.
        EXPECT_NEAR(a.pressure_friction_power[s][4] / w, a.pressure_friction_power[0][4] / (1000 * 2 * 3.1415927 / 60),
                    1e-12);
        for (int p = 0; p <= 5; ++p)
            EXPECT_NEAR(a.drive_torque[s][p] * w, a.drive_power[s][p], 1e-12 * a.drive_power[s][p]);
    }
    EXPECT_GT(a.pressure_friction_power[0][0], 0);

    // Option 0 sets only outlet_double_sided, option 1 only shadow_ports, and option 2 both.
    for (int option = 0; option < 3; ++option) {
        // Copying plain keeps its results in a while this run overwrites its own copy.
        context split = plain;
        perf_controls cs = c;
        cs.options.outlet_double_sided = option != 1;
        cs.options.shadow_ports = option != 0;
        perf_model ms = model_of(split, cs);
        calc_drive_power(ms);
        const perf_results_record& b = split.perf_results;
        for (int s = 0; s <= 5; ++s) {
            EXPECT_NEAR(b.inner_viscous_power[s], 4 * a.inner_viscous_power[s], 1e-12 * b.inner_viscous_power[s]);
            EXPECT_NEAR(b.outer_viscous_power[s], 4 * a.outer_viscous_power[s], 1e-12 * b.outer_viscous_power[s]);
            EXPECT_EQ(b.od_drag_power[s], a.od_drag_power[s]);
            for (int p = 0; p <= 5; ++p) {
                EXPECT_EQ(b.pressure_friction_power[s][p], 0);
                EXPECT_EQ(b.hydraulic_power[s][p], a.hydraulic_power[s][p]);
            }
        }
    }
}

TEST(drive_power, trackers_keep_their_reset_values_when_nothing_passes_them)
{
    // At a pressure of 1e12 every drive power exceeds 10000000. The minimum therefore never leaves
    // that reset value, while the maximum rises past it.
    context ctx;
    fill_leakage_example(ctx, 1e12, 1000);
    perf_controls c = oil_controls();
    perf_model m = model_of(ctx, c);
    calc_drive_power(m);
    EXPECT_EQ(ctx.perf_results.drive_power_min, 10000000);
    EXPECT_GT(ctx.perf_results.drive_power_max, 10000000);
}

} // namespace pellucor::test
