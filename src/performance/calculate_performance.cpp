/*
 * Turns the performance window's typed boxes into the stored performance grid.
 * calculate_performance first refuses a design the model cannot take; run_calculation then tidies
 * and checks the boxes, stores the fluid values and tip radius, computes the cavitation limits,
 * builds the pressure and speed points, and runs eight model routines in a fixed order.
 * perf_results loses its design, ports and serial before the routines run and gets them back only
 * after all have finished, so a run that throws leaves a grid tied to no design. The caption
 * helpers rebuild the results window's texts from the stored numbers.
 */
#include "performance/calculate_performance.h"

#include <cmath>
#include <new>

#include "core/calculated_design.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "design/rotor_geometry.h"
#include "performance/lobe_contact.h"
#include "performance/perf_routines.h"
#include "performance/perf_texts.h"
#include "performance/ripple.h"

namespace pellucor {

namespace {
// Pi rounded to eight figures; cavitation_limits writes 2π directly as 6.2831854.
constexpr double pi = 3.1415927;
// Calculate Profiles makes no design of fewer lobes.
constexpr std::int32_t fewest_lobes = 3;

// The highest speeds free of cavitation, kept with the grid, and their
// texts; none when a limit has no real value.
void show_cavitation_limit(perf_model& m, double vapour_pressure)
{
    // Both limits are cleared before the attempt, so a failure cannot leave a limit from an
    // earlier design behind.
    m.out.tip_speed_limit.reset();
    m.out.port_speed_limit.reset();
    try {
        const cavitation_speeds c = cavitation_limits(m, vapour_pressure);
        // Kept only as real numbers, both or neither.
        const double tip = checked(c.tip_speed_limit), port = checked(c.port_speed_limit);
        m.out.tip_speed_limit = tip;
        m.out.port_speed_limit = port;
    } catch (const calc_error&) {
        // No speed rather than one of an earlier design.
        m.invalid_points = true;
    }
    // Runs whether or not the limits were found; with no limits it writes an empty speed and the
    // plain limit caption.
    cavitation_texts(m.out, m.app.ui_language, m.app.decimal_separator, m.texts);
}
} // namespace

std::string speed_caption(double rpm, char decimal_separator)
{
    // Drops the fraction rather than rounding: 1234.9 rpm gives "1234" followed by the suffix.
    return joined_number_text(std::floor(rpm), decimal_separator) + perf_texts::rpm_suffix;
}

void cavitation_texts(const perf_results_record& r, int ui_language, char decimal_separator, perf_result_texts& t)
{
    if (!r.tip_speed_limit || !r.port_speed_limit) {
        t.max_speed = "";
        t.limit_label = pick(perf_texts::limit_caption, ui_language);
        return;
    }
    const double tip = *r.tip_speed_limit, port = *r.port_speed_limit;
    // The lower limit governs: for tip 3000 and port 4500 the caption is "3000" with the tip
    // label. When the two are equal neither branch runs, so t keeps whatever it held before.
    if (tip < port) {
        t.max_speed = speed_caption(tip, decimal_separator);
        t.limit_label = pick(perf_texts::tip_limited, ui_language);
    } else if (tip > port) {
        t.max_speed = speed_caption(port, decimal_separator);
        t.limit_label = pick(perf_texts::port_limited, ui_language);
    }
}

perf_result_texts grid_result_texts(const perf_results_record& r, bool inch_mode, int ui_language,
                                    char decimal_separator)
{
    perf_result_texts t;
    cavitation_texts(r, ui_language, decimal_separator, t);
    // The side-load caption uses the entry at the last index in both dimensions of the grid.
    const contact_stress_captions c =
        contact_stress_labels(r.cutter_radius, r.side_load_max[perf_points_last][perf_points_last],
                              r.side_load_max_angle[perf_points_last][perf_points_last], inch_mode, ui_language,
                              decimal_separator);
    t.max_cutter_inner = c.max_cutter_inner;
    t.max_shaft_side_load = c.max_shaft_side_load;
    t.side_load_direction = c.side_load_direction;
    t.ripple_label = ripple_caption(r.ripple_percent, ui_language, decimal_separator);
    return t;
}

cavitation_speeds cavitation_limits(const perf_model& m, double vapour_pressure)
{
    const port_design_record& pd = m.ports;
    const perf_inputs_record& in = m.inputs;
    cavitation_speeds c;
    // Converts the typed vapour pressure to Pa, reading it as inHg in inch mode and mmHg
    // otherwise; 10 mmHg gives 10 * 101300 / 760 ≈ 1333 Pa.
    c.vapour_pressure = m.inch_mode() ? vapour_pressure * 101300 / 29.92 : vapour_pressure * 101300 / 760;
    // The velocity at which atmospheric pressure drops to vapour pressure: sqrt(2 * (101300 -
    // 1333) / 870) ≈ 15.2 m/s at 870 kg/m³. A vapour pressure above 101300 Pa, or a zero density,
    // raises calc_error.
    c.cavitation_velocity = checked_sqrt(checked_div(2 * (101300 - c.vapour_pressure), in.density));
    // The speed at which the inner rotor's tip moves at the cavitation velocity.
    c.tip_speed_limit = (60 / 6.2831854) * checked_div(1000 * c.cavitation_velocity, m.out.tip_radius);
    const double end_inner = port_end_angle(pd.inlet_ei_angle), end_outer = port_end_angle(pd.inlet_eo_angle);
    // The inlet is an outer circular sector minus an inner one, with angles in degrees and radii
    // in mm; the division by 1000000 converts mm² to m².
    c.inlet_area = checked((pi * pd.inlet_outer_r * pd.inlet_outer_r * (end_outer - pd.inlet_so_angle) / 360 -
                            pi * pd.inlet_inner_r * pd.inlet_inner_r * (end_inner - pd.inlet_si_angle) / 360) /
                           1000000);
    c.equivalent_radius = checked_sqrt(c.inlet_area / pi);
    // Laminar flow into the inlet: a Reynolds number of 2000 on the radius.
    c.port_velocity = checked_div(2000 * in.dyn_viscosity, in.density * c.equivalent_radius);
    // A double-sided inlet carries flow through two ports of the same area.
    c.port_flow = m.controls.options.inlet_double_sided ? c.port_velocity * 2 * c.inlet_area : c.port_velocity * c.inlet_area;
    // capacity_cc / 60000000 is the flow in m³/s per rpm, so 10 cc and 0.001 m³/s give 0.001 /
    // 1.667e-7 = 6000 rpm.
    c.port_speed_limit = checked_div(c.port_flow, m.results.capacity_cc / 60000000);
    return c;
}

std::string& box_text(perf_boxes& b, perf_box which)
{
    switch (which) {
    case perf_box::fluid_density: return b.fluid_density;
    case perf_box::kin_visc: return b.kin_visc;
    case perf_box::vap_press: return b.vap_press;
    case perf_box::bulk_mod_text: return b.bulk_mod_text;
    case perf_box::young_inner: return b.young_inner;
    case perf_box::young_outer: return b.young_outer;
    case perf_box::poissons_inner: return b.poissons_inner;
    case perf_box::poissons_outer: return b.poissons_outer;
    case perf_box::friction: return b.friction;
    case perf_box::speed_lo: return b.speed_lo;
    case perf_box::speed_hi: return b.speed_hi;
    case perf_box::pressure_lo: return b.pressure_lo;
    case perf_box::pressure_hi: return b.pressure_hi;
    }
    // Reached only by a value outside the enumerators; it returns the density box rather than no
    // reference.
    return b.fluid_density;
}

const std::string& box_text(const perf_boxes& b, perf_box which)
{
    // Reuses the writable overload; the reference is returned as const, so the caller's boxes are
    // not written through it.
    return box_text(const_cast<perf_boxes&>(b), which);
}

perf_boxes tidied_boxes(const perf_boxes& typed)
{
    perf_boxes b = typed;
    for (perf_box k : all_perf_boxes) {
        std::string& text = box_text(b, k);
        // Lets a comma-decimal entry such as "1,5" be read as 1.5 by text_to_number.
        text = commas_to_points(text);
    }
    return b;
}

std::optional<perf_check> first_failed_check(const perf_boxes& tidied)
{
    auto value = [&](perf_box which) { return text_to_number(box_text(tidied, which)); };
    const double speed_lo = value(perf_box::speed_lo), speed_hi = value(perf_box::speed_hi);
    const double pressure_lo = value(perf_box::pressure_lo), pressure_hi = value(perf_box::pressure_hi);
    // Order matters. The range checks require each end to be positive before comparing the two
    // ends, and an ordering failure empties the upper box: a speed of 3000 to 1000 gives
    // speed_order and clears speed_hi.
    const struct {
        bool passes;
        perf_box emptied;
        const text_pair& message;
    } checks[] = {
        {value(perf_box::fluid_density) > 0, perf_box::fluid_density, perf_texts::enter_density},
        {value(perf_box::kin_visc) > 0, perf_box::kin_visc, perf_texts::enter_viscosity},
        {value(perf_box::vap_press) > 0, perf_box::vap_press, perf_texts::enter_vapour_pressure},
        {value(perf_box::bulk_mod_text) > 0, perf_box::bulk_mod_text, perf_texts::enter_bulk_modulus},
        {speed_lo > 0, perf_box::speed_lo, perf_texts::enter_speed_range},
        {speed_hi > 0, perf_box::speed_hi, perf_texts::enter_speed_range},
        {speed_lo < speed_hi, perf_box::speed_hi, perf_texts::speed_order},
        {pressure_lo > 0, perf_box::pressure_lo, perf_texts::enter_pressure_range},
        {pressure_hi > 0, perf_box::pressure_hi, perf_texts::enter_pressure_range},
        {pressure_lo < pressure_hi, perf_box::pressure_hi, perf_texts::pressure_order},
        {value(perf_box::young_inner) > 0, perf_box::young_inner, perf_texts::enter_young_inner},
        {value(perf_box::young_outer) > 0, perf_box::young_outer, perf_texts::enter_young_outer},
        {value(perf_box::poissons_inner) > 0, perf_box::poissons_inner, perf_texts::enter_poisson_inner},
        {value(perf_box::poissons_outer) > 0, perf_box::poissons_outer, perf_texts::enter_poisson_outer},
        {value(perf_box::friction) > 0, perf_box::friction, perf_texts::enter_friction},
    };
    for (const auto& c : checks)
        if (!c.passes)
            return perf_check{&c.message, c.emptied};
    return std::nullopt;
}

namespace {

// The calculation once the design is known to be one the model can take.
perf_outcome run_calculation(context& ctx, const calculated_design_record& calculated,
                             const std::shared_ptr<const port_design_record>& ports, const perf_controls& controls)
{
    perf_outcome out;
    perf_controls tidied = controls;
    // The model reads the tidied copy; the caller's controls keep their text as typed.
    tidied.boxes = tidied_boxes(controls.boxes);
    out.boxes = tidied.boxes;
    const perf_boxes& b = tidied.boxes;
    auto value = [&](perf_box which) { return text_to_number(box_text(b, which)); };

    // Each check in its order; the first that fails ends the calculation.
    if (const std::optional<perf_check> failed = first_failed_check(b)) {
        out.message = pick(*failed->message, ctx.app_state.ui_language);
        out.emptied = failed->box;
        // Only the returned boxes lose the failed box's text; ctx is not written on this path.
        box_text(out.boxes, failed->box).clear();
        return out;
    }
    const double speed_lo = value(perf_box::speed_lo), speed_hi = value(perf_box::speed_hi);
    const double pressure_lo = value(perf_box::pressure_lo), pressure_hi = value(perf_box::pressure_hi);

    // Until the last routine has run the grid is of no design.
    ctx.perf_results.design_serial = 0;
    ctx.perf_results.design.reset();
    ctx.perf_results.ports.reset();
    perf_model m(calculated.design, calculated.profiles, calculated.results, *ports, ctx, tidied);
    perf_inputs_record& in = ctx.perf_inputs;
    const double kin_visc = value(perf_box::kin_visc);
    const double density = value(perf_box::fluid_density);
    in.kin_viscosity = kin_visc;
    // Inch mode converts lb/ft³ to kg/m³ with 35.31467 ft³ per m³ and 2.205 lb per kg: 54.3 gives
    // about 870.
    in.density = m.cell([&] { return m.inch_mode() ? checked(density * 35.31467 / 2.205) : checked(density); });
    // Centistokes × kg/m³ / 1000000 gives Pa·s: 46 cSt at 870 kg/m³ is about 0.040 Pa·s.
    in.dyn_viscosity = m.cell([&] { return checked(kin_visc * in.density / 1000000); });

    const rotor_profiles_record& rp = m.profiles;
    const rotor_design_record& d = m.design;
    ctx.perf_results.tip_radius = m.cell([&] {
        return checked(rp.base_circle_radius + rp.rolling_circle_radius + d.eccentricity - d.half_tip_clearance -
                       d.outer_lobe_radius);
    });
    // Must follow the density, viscosity and tip radius above, because cavitation_limits reads all
    // three from the model.
    show_cavitation_limit(m, value(perf_box::vap_press));

    if (m.inch_mode()) {
        // Inch mode turns psi into the same pressure units as metric mode by dividing by 14.5,
        // then multiplies by 101300 to get Pa. 0 to 145 psi gives a step of 2, so points at 0, 2 ×
        // 101300 Pa and so on; in metric mode, 10 to 60 gives 10, 20, … 60 × 101300 Pa.
        const double step = (pressure_hi - pressure_lo) / 14.5 / 5;
        for (int i = 0; i <= perf_points_last; ++i)
            in.pressures[i] = m.cell([&] { return checked(pressure_lo * 101300 / 14.5 + i * step * 101300); });
    } else {
        const double step = (pressure_hi - pressure_lo) / 5;
        for (int i = 0; i <= perf_points_last; ++i)
            in.pressures[i] = m.cell([&] { return checked(pressure_lo * 101300 + i * step * 101300); });
    }
    // Speeds are spaced a fifth of the range apart starting from speed_lo: 1000 to 3500 gives
    // 1000, 1500, … 3500.
    for (int i = 0; i <= perf_points_last; ++i)
        in.speeds[i] = m.cell([&] { return checked(speed_lo + i * (speed_hi - speed_lo) / 5); });

    // The eight routines always run in this order on the same model; a routine that throws skips
    // the rest, and the results below are not restored.
    calc_sliding_velocity(m);
    calc_drive_power(m);
    calc_lobe_loads(m);
    calc_contact_stress(m);
    calc_leakage_flow(m);
    calc_mech_efficiency(m);
    calc_overall_efficiency(m);
    calc_ripple(m);
    // Reached only after every routine has returned. This is where the grid is tied again to the
    // serial, the design, the ports, the options, the boxes and the outlet angles it was made
    // from.
    ctx.perf_results.design_serial = calculated.serial;
    ctx.perf_results.design = ctx.calculated;
    ctx.perf_results.ports = ports;
    ctx.perf_results.options = controls.options;
    ctx.perf_results.boxes = b;
    ctx.perf_results.outlet_start_inner = controls.outlet_start_inner;
    ctx.perf_results.outlet_end_inner = controls.outlet_end_inner;

    out.calculated = true;
    out.texts = m.texts;
    // invalid_points is set by show_cavitation_limit and possibly by the routines; the run still
    // counts as calculated and only gains an extra message.
    if (m.invalid_points)
        out.invalid_message = pick(perf_texts::no_valid_result, ctx.app_state.ui_language);
    return out;
}

} // namespace

perf_outcome calculate_performance(context& ctx, const perf_controls& controls)
{
    // Each refusal below returns before ctx is written and keeps the boxes as typed; the first
    // refusal to apply supplies the message.
    const int lang = ctx.app_state.ui_language;
    perf_outcome refused;
    refused.boxes = controls.boxes;
    const calculated_design_record* calculated = calculated_design(ctx);
    if (!calculated) {
        refused.message = pick(profiles_refusal(ctx), lang);
        return refused;
    }
    // A thickness typed since the calculation never meets its design.
    if (std::optional<std::string> changed =
            thickness_refusal(ctx, *calculated, controls, ctx.app_state.length_units == 2)) {
        refused.message = std::move(*changed);
        return refused;
    }
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    if (!ports) {
        refused.message = pick(ports_refusal(ctx), lang);
        return refused;
    }
    // The ripple of a ticked groove would be of one that is not there.
    if (controls.options.metering_groove && !ports->groove_designed) {
        refused.message = pick(groove_output_refusal(ctx), lang);
        return refused;
    }
    const std::int32_t lobes = calculated->design.num_lobes;
    // The lobe count must lie in fewest_lobes to max_num_lobes inclusive; the message wording
    // depends on in_mode_words.
    if (lobes < fewest_lobes || lobes > max_num_lobes) {
        refused.message =
            pick(in_mode_words(perf_texts::lobes_out_of_range, perf_texts::lobes_out_of_range_in_assist, ctx), lang);
        return refused;
    }
    try {
        return run_calculation(ctx, *calculated, ports, controls);
    } catch (const std::bad_alloc&) {
        // Whatever the routines wrote is of no design.
        ctx.perf_results.design_serial = 0;
        ctx.perf_results.design.reset();
        ctx.perf_results.ports.reset();
        refused.boxes = tidied_boxes(controls.boxes);
        refused.message = pick(perf_texts::out_of_memory, lang);
        return refused;
    }
}

} // namespace pellucor
