#include "performance/ripple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "performance/perf_routines.h"
#include "perf_fixture.h"

namespace pellucor::test {

namespace {

// The lowest grid point of oil_controls: 10 bar, 1000 rpm, 32 cSt at 850 kg/m^3.
void fill_inputs(context& ctx)
{
    ctx.perf_inputs.pressures[0] = 10 * 101300.0;
    ctx.perf_inputs.speeds[0] = 1000;
    ctx.perf_inputs.dyn_viscosity = 32 * 850 / 1000000.0;
}

struct ripple_run {
    std::unique_ptr<context> ctx = std::make_unique<context>();
    perf_controls controls = oil_controls();
    ripple_drop drop;
    bool invalid = false;
    std::optional<std::string> label;
    double thickness = 0; // as the routine read it into the model's design
};

ripple_run run_ripple(ripple_run r)
{
    perf_model m = model_of(*r.ctx, r.controls);
    r.drop = calc_ripple_run(m);
    r.invalid = m.invalid_points;
    r.label = m.texts.ripple_label;
    r.thickness = m.design.rotor_thickness;
    return r;
}

// A designed set ready for the ripple, with the groove ticked or not.
ripple_run designed(int lobes, bool groove)
{
    ripple_run r;
    EXPECT_TRUE(design_with_ports(*r.ctx, groove, lobes));
    fill_inputs(*r.ctx);
    r.controls.options.metering_groove = groove;
    return r;
}

double positive_sum(const std::vector<double>& v, int last)
{
    double s = 0;
    for (int i = 0; i <= last; ++i)
        if (v[i] > 0)
            s += v[i];
    return s;
}

bool all_finite(const std::vector<double>& v)
{
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Every ripple record finite, and the trackers bounding the pitch.
void expect_sound_records(const perf_results_record& out, int lobes)
{
    EXPECT_TRUE(all_finite(out.volume_change));
    EXPECT_TRUE(all_finite(out.pressure_trace));
    EXPECT_TRUE(all_finite(out.pressure_trace_rev));
    EXPECT_TRUE(std::isfinite(out.pressure_trace_max));
    EXPECT_TRUE(std::isfinite(out.pressure_trace_min));
    EXPECT_TRUE(std::isfinite(out.ripple_percent));
    EXPECT_TRUE(std::isfinite(out.ripple_window_start));
    const double pitch = 3600.0 / (lobes - 1);
    for (int i = 0; i <= pitch; ++i) {
        EXPECT_LE(out.pressure_trace_min, out.pressure_trace[i]) << i;
        EXPECT_GE(out.pressure_trace_max, out.pressure_trace[i]) << i;
    }
}

// Degrees on the drop's position scale of an upper-half-plane point: 360
// less its polar angle.
double position_degrees(double x, double y)
{
    return 360 - std::atan2(y, x) * 180 / std::numbers::pi;
}

} // namespace

TEST(ripple_caption, percentage_cut_to_two_decimals_and_prefix_per_language)
{
    // 12.3456789 % is stored and shown as 12.34 (cut, not rounded); 12.3 as 12.3.
    EXPECT_EQ(ripple_percent_of(100, 100 - 12.3456789), 12.34);
    EXPECT_EQ(ripple_percent_of(1000, 877), 12.3);
    EXPECT_EQ(ripple_percent_of(2, 1), 50);
    EXPECT_THROW(ripple_percent_of(0, -1), calc_error);

    const std::string en = "Pressure Ripple:" + std::string(24, ' ');
    const std::string de = "Druck Kleine Welle:" + std::string(19, ' ');
    EXPECT_EQ(en.size(), 40u);
    EXPECT_EQ(de.size(), 38u);
    struct row {
        double percent;
        int language;
        char separator;
        std::string caption;
    };
    const row rows[] = {
        {12.34, 1, '.', en + "12.34 %"},
        {12.3, 1, '.', en + "12.3 %"},
        {12.3, 2, '.', de + "12.3 %"},
        {12.34, 2, ',', de + "12,34 %"},
        {7, 0, '.', en + "7 %"},
    };
    for (const row& r : rows)
        EXPECT_EQ(ripple_caption(r.percent, r.language, r.separator), r.caption) << r.percent;
}

TEST(opening_width, groove_far_end_then_outlet_end_edge)
{
    // Outlet end edge at 3.5 rad, groove far end at 3.3 rad, radius 20 mm.
    struct row {
        double phi;
        bool groove;
        std::optional<double> width;
    };
    const row rows[] = {
        {3.2, false, std::nullopt},
        {3.5, false, 0.0}, // a width of exactly 0 still opens
        {3.6, false, 0.02 * std::sin(3.6 - 3.5)},
        {3.5 + 3.2, false, std::nullopt},
        {3.3, true, std::nullopt},
        {3.4, true, 0.02 * std::sin(3.4 - 3.3)},
        {3.5, true, 0.02 * std::sin(3.5 - 3.3)},
        {3.6, true, 0.02 * std::sin(3.6 - 3.5)},
        {3.3 + 3.3, true, 0.02 * std::sin(3.3 + 3.3 - 3.5)},
        {3.5 + 3.2, true, 0.02 * std::sin(3.2)}, // negative widths count with the groove
    };
    for (const row& r : rows) {
        const std::optional<double> w = opening_width(r.phi, 3.5, 3.3, 20, r.groove);
        ASSERT_EQ(w.has_value(), r.width.has_value()) << r.phi << " " << r.groove;
        if (w) {
            EXPECT_DOUBLE_EQ(*w, *r.width) << r.phi << " " << r.groove;
        }
    }
}

TEST(calc_ripple, worked_design_with_and_without_groove)
{
    for (bool groove : {false, true}) {
        SCOPED_TRACE(groove ? "groove" : "no groove");
        ripple_run r = designed(7, groove);
        // Left from an earlier calculation: the trace is cleared, the trackers reset.
        r.ctx->perf_results.pressure_trace[601] = 123;
        r.ctx->perf_results.pressure_trace[5000] = 123;
        r.ctx->perf_results.pressure_trace_max = 1e12;
        r.ctx->perf_results.pressure_trace_min = -1;
        r = run_ripple(std::move(r));
        const perf_results_record& out = r.ctx->perf_results;
        EXPECT_FALSE(r.invalid);
        EXPECT_TRUE(r.drop.reached_outlet_pressure);
        EXPECT_GT(r.drop.entries, 0);
        expect_sound_records(out, 7);
        EXPECT_GT(out.ripple_percent, 0);
        EXPECT_LT(out.ripple_percent, 100);
        EXPECT_EQ(out.ripple_percent, std::floor(out.ripple_percent * 100) / 100);
        // The trace rises back to the outlet pressure at the end of the pitch.
        const double p0 = r.ctx->perf_inputs.pressures[0];
        EXPECT_NEAR(out.pressure_trace[600], p0, p0 * 1e-12);
        EXPECT_EQ(out.pressure_trace[601], 0);
        EXPECT_EQ(out.pressure_trace[5000], 0);
        const auto pitch_begin = out.pressure_trace.begin(), pitch_end = pitch_begin + 601;
        EXPECT_EQ(out.pressure_trace_max, *std::max_element(pitch_begin, pitch_end));
        EXPECT_EQ(out.pressure_trace_min, *std::min_element(pitch_begin, pitch_end));
        EXPECT_LT(out.pressure_trace_min, p0);
        EXPECT_EQ(r.thickness, 10);
        // The outlet's end at its outer radius mirrored, less half an inner pitch.
        EXPECT_DOUBLE_EQ(out.ripple_window_start,
                         360 - port_end_angle(r.ctx->port_design.outlet_eo_angle) - 30);
        ASSERT_TRUE(r.label);
        EXPECT_EQ(*r.label, ripple_caption(out.ripple_percent, 1, '.'));
        // Six pitches of 600 steps make the revolution.
        for (int i : {0, 17, 599})
            for (int p = 0; p < 6; ++p)
                EXPECT_EQ(out.pressure_trace_rev[i + 600 * p], out.pressure_trace[i]);
        EXPECT_EQ(out.pressure_trace_rev[3600], out.pressure_trace[600]);
    }
}

TEST(calc_ripple, groove_opens_the_chamber_earlier)
{
    ripple_run plain = run_ripple(designed(7, false));
    ripple_run grooved = run_ripple(designed(7, true));
    ASSERT_GT(plain.drop.first_position, 0);
    ASSERT_GT(grooved.drop.first_position, 0);
    EXPECT_LT(grooved.drop.first_position, plain.drop.first_position);

    // The chamber, half an inner pitch (30 degrees) ahead of the position,
    // opens once it passes the outlet's end edge or the groove's far end.
    const port_design_record& a = plain.ctx->port_design;
    const double edge = position_degrees((a.outlet_corner_eo_x + a.outlet_corner_ei_x) / 2,
                                         (a.outlet_corner_eo_y + a.outlet_corner_ei_y) / 2);
    EXPECT_LT((plain.drop.first_position - 1) / 10.0 + 30, edge);
    EXPECT_GE(plain.drop.first_position / 10.0 + 30, edge);
    const port_design_record& b = grooved.ctx->port_design;
    const double far_end = position_degrees((b.groove_corner_fo_x + b.groove_corner_fi_x) / 2,
                                            (b.groove_corner_fo_y + b.groove_corner_fi_y) / 2);
    EXPECT_LT((grooved.drop.first_position - 1) / 10.0 + 30, far_end);
    EXPECT_GE(grooved.drop.first_position / 10.0 + 30, far_end);
    // The groove's shallow passage lets the pressure fall less in the first step.
    EXPECT_GT(grooved.ctx->perf_results.pressure_trace[0], plain.ctx->perf_results.pressure_trace[0]);
}

TEST(calc_ripple, volume_change_adds_up_to_one_lobe_displacement)
{
    for (int lobes : {3, 7, 8}) {
        SCOPED_TRACE(lobes);
        ripple_run r = designed(lobes, false);
        r.ctx->perf_results.volume_change[3600] = -1e-15; // never written
        r = run_ripple(std::move(r));
        const perf_results_record& out = r.ctx->perf_results;
        const double d = r.ctx->design_results.capacity_cc / 1000000 / (lobes - 1);
        EXPECT_NEAR(positive_sum(out.volume_change, 3599), d, d * 2e-6);
        EXPECT_EQ(out.volume_change[3600], -1e-15);
    }
}

// An independent chamber model: the outer lobes are circles of radius Ro on
// the generating radius, each touching the inner rotor on the line from its
// centre to the pitch point; a chamber's area changes at half the difference
// of the squared contact radii about each rotor centre, weighted by the two
// angular speeds.
TEST(calc_ripple, volume_change_follows_the_chamber_between_two_contact_points)
{
    for (int lobes : {3, 7, 8}) {
        SCOPED_TRACE(lobes);
        ripple_run r = run_ripple(designed(lobes, false));
        const rotor_design_record& d = r.ctx->rotor_design;
        const int n = d.num_lobes;
        const double e = d.eccentricity / 1000, ro = d.outer_lobe_radius / 1000, t = d.rotor_thickness / 1000;
        const double big_r = r.ctx->rotor_profiles.generating_radius / 1000;
        const double pi = std::numbers::pi;
        // Outer centre at the origin, inner centre at (e, 0), pitch point at (N e, 0).
        auto weighted_square = [&](double lobe_angle) {
            const double lx = big_r * std::cos(lobe_angle), ly = big_r * std::sin(lobe_angle);
            const double dx = n * e - lx, dy = -ly, dist = std::hypot(dx, dy);
            const double cx = lx + ro * dx / dist, cy = ly + ro * dy / dist;
            const double inner = (cx - e) * (cx - e) + cy * cy, outer = cx * cx + cy * cy;
            return 0.5 * (n / (n - 1.0) * inner - outer);
        };
        const double step = pi / 1800;
        // Volume leaving the chamber whose middle lies at angle x from the pitch point.
        std::vector<double> model(3600);
        for (int i = 0; i < 3600; ++i) {
            const double x = i * step;
            model[i] =
                -t * (weighted_square(x + pi / n) - weighted_square(x - pi / n)) * step;
        }
        const std::vector<double>& vc = r.ctx->perf_results.volume_change;
        const double model_sum = positive_sum(model, 3599), vc_sum = positive_sum(vc, 3599);
        // The design's closed-form capacity against the model's displacement;
        // it drifts for few lobes (19 % high at three).
        if (lobes >= 7) {
            EXPECT_NEAR(vc_sum / model_sum, 1, 0.02);
        }

        double peak = 0, worst = 0, sab = 0, saa = 0, sbb = 0;
        for (int i = 0; i < 3600; ++i) {
            const double a = vc[i] / vc_sum;
            const double b = model[i] / model_sum;
            peak = std::max(peak, std::fabs(b));
            worst = std::max(worst, std::fabs(a - b));
            sab += a * b;
            saa += a * a;
            sbb += b * b;
        }
        EXPECT_LT(worst, 0.13 * peak);
        EXPECT_GT(sab / std::sqrt(saa * sbb), 0.995);
    }
}

TEST(calc_ripple, pitch_and_revolution_for_three_and_eight_lobes)
{
    {
        ripple_run r = designed(3, false);
        r.ctx->perf_results.pressure_trace_rev[3601] = 7;
        r = run_ripple(std::move(r));
        const perf_results_record& out = r.ctx->perf_results;
        ASSERT_TRUE(r.drop.reached_outlet_pressure);
        ASSERT_LE(r.drop.entries, 1801);
        expect_sound_records(out, 3);
        const double p0 = r.ctx->perf_inputs.pressures[0];
        EXPECT_NEAR(out.pressure_trace[1800], p0, p0 * 1e-12);
        EXPECT_EQ(out.pressure_trace[1801], 0);
        for (int i : {0, 1, 900, 1799}) {
            EXPECT_EQ(out.pressure_trace_rev[i], out.pressure_trace[i]);
            EXPECT_EQ(out.pressure_trace_rev[i + 1800], out.pressure_trace[i]);
        }
        // The second pitch's first entry wins where the two meet.
        EXPECT_EQ(out.pressure_trace_rev[1800], out.pressure_trace[0]);
        EXPECT_EQ(out.pressure_trace_rev[3600], out.pressure_trace[1800]);
        EXPECT_EQ(out.pressure_trace_rev[3601], 7);
    }
    {
        // m = 514.2857...: the recovery runs 0..514, pitch p starts at p m rounded.
        ripple_run r = run_ripple(designed(8, false));
        const perf_results_record& out = r.ctx->perf_results;
        ASSERT_TRUE(r.drop.reached_outlet_pressure);
        ASSERT_LE(r.drop.entries, 515);
        expect_sound_records(out, 8);
        const double p0 = r.ctx->perf_inputs.pressures[0];
        EXPECT_NEAR(out.pressure_trace[514], p0 - (p0 - r.drop.end_pressure) * (0.2857142857142857 / (3600.0 / 7)),
                    p0 * 1e-9);
        EXPECT_EQ(out.pressure_trace[515], 0);
        const auto& rev = out.pressure_trace_rev;
        const auto& tr = out.pressure_trace;
        EXPECT_EQ(rev[514], tr[0]);    // 514.29 -> 514, over pitch 0's last entry
        EXPECT_EQ(rev[1029], tr[0]);   // 1028.57 -> 1029
        EXPECT_EQ(rev[1542], tr[513]); // 513 + 1028.57 -> 1542
        EXPECT_EQ(rev[1543], tr[0]);   // 1542.86 -> 1543, not cut down to 1542
        EXPECT_EQ(rev[3600], tr[514]); // 514 + 3085.71 -> 3600
    }
}

TEST(calc_ripple, revolution_indices_round_halves_to_even)
{
    // 33 lobes give a pitch of 112.5 steps: pitch 1 starts at 112.5, which
    // rounds to 112, and 113.5 rounds to 114.
    ripple_run r = designed(7, false);
    r.ctx->rotor_design.num_lobes = 33;
    r = run_ripple(std::move(r));
    const auto& rev = r.ctx->perf_results.pressure_trace_rev;
    const auto& tr = r.ctx->perf_results.pressure_trace;
    EXPECT_EQ(rev[112], tr[0]);
    EXPECT_EQ(rev[114], tr[2]);
    EXPECT_EQ(rev[225], tr[0]);
    EXPECT_EQ(rev[226], tr[1]);
}

TEST(calc_ripple, outlet_end_stored_as_0_stands_for_180)
{
    ripple_run a = designed(7, false);
    a.ctx->port_design.outlet_eo_angle = 0;
    ripple_run b = designed(7, false);
    b.ctx->port_design.outlet_eo_angle = 180;
    a = run_ripple(std::move(a));
    b = run_ripple(std::move(b));
    EXPECT_EQ(a.ctx->perf_results.ripple_window_start, 150);
    EXPECT_EQ(b.ctx->perf_results.ripple_window_start, 150);
    // The port volume counts the whole span to 180 degrees in both.
    EXPECT_EQ(a.ctx->perf_results.pressure_trace, b.ctx->perf_results.pressure_trace);
    EXPECT_EQ(a.ctx->perf_results.ripple_percent, b.ctx->perf_results.ripple_percent);
}

TEST(calc_ripple, inch_boxes_give_the_metric_result)
{
    ripple_run metric = run_ripple(designed(7, false));
    ripple_run inch = designed(7, false);
    inch.ctx->app_state.length_units = 2;
    inch.controls.thick = "0.393700787401575"; // 10 mm
    inch.controls.boxes.bulk_mod_text = "217.556836723594"; // 1.5 GPa in Ksi of 6894750 Pa
    inch = run_ripple(std::move(inch));
    EXPECT_NEAR(inch.thickness, 10, 1e-12);
    const auto& a = metric.ctx->perf_results;
    const auto& b = inch.ctx->perf_results;
    EXPECT_EQ(inch.drop.entries, metric.drop.entries);
    for (int i : {0, 1, 10, 300, 600})
        EXPECT_NEAR(b.pressure_trace[i], a.pressure_trace[i],
                    a.pressure_trace[i] * 1e-9);
}

TEST(calc_ripple, german_caption)
{
    ripple_run r = designed(7, false);
    r.ctx->app_state.ui_language = 2;
    r.ctx->app_state.decimal_separator = ',';
    r = run_ripple(std::move(r));
    ASSERT_TRUE(r.label);
    EXPECT_EQ(r.label->rfind("Druck Kleine Welle:" + std::string(19, ' '), 0), 0u);
    EXPECT_EQ(*r.label, ripple_caption(r.ctx->perf_results.ripple_percent, 2, ','));
}

// Designs whose drop never meets the outlet pressure within the trace, or
// that divide by zero: the routine ends, marks invalid points and leaves
// every record finite.
TEST(calc_ripple, bounded_drop_and_zero_divisors)
{
    struct row {
        const char* name;
        void (*spoil)(ripple_run&);
        bool bounded; // the drop runs into the table bounds
    };
    const row rows[] = {
        {"thick fluid", [](ripple_run& r) { r.ctx->perf_inputs.dyn_viscosity = 1e12; }, true},
        {"speed 0", [](ripple_run& r) { r.ctx->perf_inputs.speeds[0] = 0; }, true},
        {"viscosity 0", [](ripple_run& r) { r.ctx->perf_inputs.dyn_viscosity = 0; }, true},
        {"thickness 0", [](ripple_run& r) { r.controls.thick = "0"; }, true},
        {"lobe radius 0", [](ripple_run& r) { r.ctx->rotor_design.outer_lobe_radius = 0; }, false},
        {"capacity 0", [](ripple_run& r) { r.ctx->design_results.capacity_cc = 0; }, false},
        {"end edge on the axis",
         [](ripple_run& r) {
             r.ctx->port_design.outlet_corner_eo_x = 1;
             r.ctx->port_design.outlet_corner_ei_x = -1;
         },
         false},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        ripple_run r = designed(7, false);
        c.spoil(r);
        r = run_ripple(std::move(r));
        EXPECT_TRUE(r.invalid);
        if (c.bounded) {
            EXPECT_FALSE(r.drop.reached_outlet_pressure);
            EXPECT_EQ(r.drop.entries, 5001);
        }
        expect_sound_records(r.ctx->perf_results, 7);
        EXPECT_TRUE(r.label);
    }
}

// Lobe counts that leave no pitch to speak of (1: an endless one): the
// recovery and the revolution stay inside their tables and every value is
// real.
TEST(calc_ripple, any_lobe_count_stays_inside_the_tables)
{
    for (int lobes : {1, 2, 0, -3}) {
        SCOPED_TRACE(lobes);
        ripple_run r = designed(7, false);
        r.ctx->rotor_design.num_lobes = lobes;
        r = run_ripple(std::move(r));
        const perf_results_record& out = r.ctx->perf_results;
        EXPECT_EQ(out.pressure_trace.size(), static_cast<std::size_t>(pressure_trace_last) + 1);
        EXPECT_EQ(out.pressure_trace_rev.size(), static_cast<std::size_t>(pressure_trace_rev_last) + 1);
        EXPECT_TRUE(all_finite(out.volume_change));
        EXPECT_TRUE(all_finite(out.pressure_trace));
        EXPECT_TRUE(all_finite(out.pressure_trace_rev));
        for (double x : {out.pressure_trace_max, out.pressure_trace_min, out.ripple_percent, out.ripple_window_start})
            EXPECT_TRUE(std::isfinite(x)) << x;
        EXPECT_TRUE(r.label);
    }
}

} // namespace pellucor::test
