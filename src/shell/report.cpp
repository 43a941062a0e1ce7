/*
 * Builds the printed report as report_line records and decides whether the performance results go
 * into it. compose_report lays out the heading, the design block, the port block and the
 * performance block through a small writer that places items at columns 5, 40 and 50. It takes its
 * fixed labels from an English or a German table, chosen by ui_language. check_report_results runs
 * a fixed sequence of checks, and the first that fails gives the report_texts line that explains
 * it. take_grid_results and take_no_results fill the result fields of report_inputs for the two
 * outcomes.
 */
#include "shell/report.h"

#include "core/calculated_design.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "design/calculate_profiles.h"
#include "design/design_boxes.h"
#include "performance/calculate_performance.h"
#include "performance/perf_grid.h"
#include "performance/perf_texts.h"
#include "ports/port_geometry.h"
#include "shell/report_texts.h"

#include <cmath>

namespace pellucor {

namespace {
// Appends to the caller's vector through the reference out. size is read at each push, so changing
// it affects only lines added afterwards.
struct writer {
    std::vector<report_line>& out;
    int size = 20;

    // A line with no items, at the current size.
    void empty() { out.push_back({size, {}}); }
    void text(const std::string& t) { out.push_back({size, {{5, t}}}); }
    // Places the label at column 5 and the value at 40; a unit, when given, goes at 50, and
    // nullptr leaves a two-item line.
    void row(const std::string& label, const std::string& value, const std::string* unit = nullptr)
    {
        report_line l{size, {{5, label}, {40, value}}};
        if (unit)
            l.items.push_back({50, *unit});
        out.push_back(l);
    }
};

// The fixed words of one report language. The array sizes 18, 12 and 6 match the loops in
// compose_report. English fills port_fixed and leaves both prefixes null; German leaves port_fixed
// empty and builds each port label from a prefix and the window's caption.
struct block_texts {
    const char* design_heading;
    const char* design_labels[18];
    const char* port_heading;
    const char* port_fixed[12]; // English labels; German: prefix + label caption
    const char* inlet_prefix;
    const char* outlet_prefix;
    const char* port_fillet;
    const char* type_inner;
    const char* type_outer;
    const char* groove;
    const char* yes;
    const char* no;
    const char* groove_length;
    const char* groove_width;
    const char* single_sided;
    const char* with_shadow;
    const char* double_sided;
    const char* perf_heading;
    const char* inner_suffix;
    const char* outer_suffix;
    const char* lower_suffix;
    const char* higher_suffix;
    const char* max_cutter;
    const char* max_speed;
    const char* side_load;
    const char* side_direction;
    const char* power_hp;
    const char* power_w;
    const char* stress_ksi;
    const char* stress_mpa;
    const char* effic[6];
};

// design_labels runs in the same order as design_values in compose_report, so label i prints
// beside value i.
const block_texts english = {
    "Gerotor Design Parameters",
    {"Project File Path ", "Project Name ", "Drawing Units ", "Required Capacity",
     "Drive shaft diameter", "Max OD of Outer rotor", "Rotor thickness",
     "No. of lobes on Outer rotor", "Minimum material thickness", "Rotor tip clearance",
     "Axial clearance", "Radial clearance", "Fillet radius, Outer rotor", "Eccentricity ",
     "Radius of Inner rotor root", "Radius of Outer rotor lobes", "Outer Rotor Root Radius",
     "Calculated capacity"},
    "Port Design Parameters",
    {"INLET PORT - Start angle Inner Radius", "INLET PORT - Start angle Outer Radius",
     "INLET PORT - End angle Inner Radius", "INLET PORT - End angle Outer Radius",
     "INLET PORT - Inner Radius", "INLET PORT - Outer Radius",
     "OUTLET PORT - Start angle Inner Radius", "OUTLET PORT - Start angle Outer Radius",
     "OUTLET PORT - End angle Inner Radius", "OUTLET PORT - End angle Outer Radius",
     "OUTLET PORT - Inner Radius", "OUTLET PORT - Outer Radius"},
    nullptr, nullptr,
    "Port Fillet Radii", "Porting Type - INNER: ", "Porting Type - OUTER: ", "Metering Groove: ",
    "YES", "NO", "Metering Groove Length (°)", "Metering Groove Width",
    "Single Sided", "With Shadow Port", "Double Sided",
    "Performance Data", " - INNER", " - OUTER", " - LOWER", " - HIGHER",
    "Max tool diameter to cut inner rotor", "Max pump speed to avoid cavitation",
    "Shaft side load", "Side load direction (°)",
    "Max Power Required (hp)", "Max Power Required (W)", "Max Contact Stress (ksi)",
    "Max Contact Stress (MPa)",
    {"Max Volumetric Efficiency", "Min Volumetric Efficiency", "Max Mechanical Efficiency",
     "Min Mechanical Efficiency", "Max Overall Efficiency", "Min Overall Efficiency"},
};

// port_fixed is left all null. compose_report reads it only when the language is not German, and
// reads the two prefixes only when it is.
const block_texts german = {
    "Gerotor Entwurf Parameter",
    {"Planen Sie Ablegt Pfad ", "Planen Sie Namen ", "Zeichnungseinheiten ",
     "Erforderliche Kapazität ", "Treiben Sie Schaftsdurchmesser ", "Max. OD des Äußeren Rotors",
     "Rotordicke", "Nr. von Läppchen auf Äußerem Rotor", "Mindest materielle Dicke",
     "Rotorspitzenlichtweite", "Axialspiel", "Radialspiel", "Filetradius, Äußerer Rotor",
     "Exzentrizität ", "Radius des Inneren Rotors Wurzel ", "Radius des Äußeren Rotors Läppchen ",
     "Außenrotor Fußradius", "Kalkulierte Kapazität"},
    "Portieren Sie Entwurf Parameter",
    {},
    "EINLASS HAFEN - ", "AUSLAUF HAFEN - ",
    "Portieren Sie Filet Radien", "Portierentyp - INNER: ", "Portierentyp - ÄUSSER: ",
    "Messenrille: ", "YA", "NEIN", "Messen Rille Länge (°)", "Messen Rille Breite",
    "Heben Sie Seite heraus", "Mit Schattenhafen", "Verdoppeln Sie Hat Unterstützt",
    "Leistungsdaten", " - INNER", " - ÄUSSER", " - UNTER", " - HÖCHER",
    "Max.werkzeugdurchmesser, inneren Rotor zu schneiden",
    "Max.pumpengeschwindigkeit, Aushöhlung zu vermeiden", "Schaftsseitenlast",
    "Seitenlastrichtung (°)", "Max.kraft Hat Erfordert (hp)", "Max.kraft Hat Erfordert (W)",
    "Max.kontaktspannung (ksi)", "Max.kontaktspannung (MPa)",
    {"Max. Volumetric Wirkungsgrad", "Min. Volumetric Wirkungsgrad",
     "Max. Mechanischer Wirkungsgrad", "Min. Mechanischer Wirkungsgrad",
     "Max. Gesamt Wirkungsgrad", "Min. Gesamt Wirkungsgrad"},
};
} // namespace

// Heading lines are at size 20 and everything from the design block on is at size 12. The
// performance values are converted and floored here rather than by the callers.
std::vector<report_line> compose_report(const report_inputs& in)
{
    std::vector<report_line> out;
    writer w{out};
    // The Drawing Units row follows the design window's mm option, while the power and stress rows
    // below follow length_units.
    const std::string units_word = in.millimetres_option ? "Millimeters" : "Inches";

    w.text("Pellucor V" + std::to_string(major_version));
    // Date and time share one line at columns 5 and 40, outside row so that neither gets a unit.
    out.push_back({w.size, {{5, in.date_text}, {40, in.time_text}}});
    w.empty();
    w.empty();
    w.size = 12;

    // Every language but German prints the English block.
    const bool de = in.ui_language == 2;
    const block_texts& t = de ? german : english;

    w.text(t.design_heading);
    w.empty();
    const std::string design_values[18] = {
        in.project_path, in.project_name, units_word, in.volumereqd, in.shaftdiameter,
        in.maxdiameter, in.thick, in.numlobes, in.minmaterial, in.clearn, in.axial_clear,
        in.radial_clear, in.fillet, in.ecc, in.radinnroot, in.radouter, in.outer_root,
        in.capacity};
    // Only row 3, Required Capacity, and row 17, Calculated capacity, carry the unit list text at
    // column 50.
    for (int i = 0; i < 18; ++i)
        w.row(t.design_labels[i], design_values[i], (i == 3 || i == 17) ? &in.unittype : nullptr);
    w.empty();
    w.empty();

    w.text(t.port_heading);
    w.empty();
    // In German, rows 0 to 5 take the inlet prefix and rows 6 to 11 the outlet prefix before the
    // window's caption. For example, row 7 prints the outlet prefix followed by port_labels[7].
    for (int i = 0; i < 12; ++i) {
        std::string label = de ? std::string(i < 6 ? t.inlet_prefix : t.outlet_prefix) + in.port_labels[i]
                               : std::string(t.port_fixed[i]);
        w.row(label, in.port_values[i]);
    }
    w.row(t.port_fillet, in.port_radii);
    // Both sides start as single sided, and shadow ports set both to shadow. A double-sided tick
    // then overrides its own side only. For example, shadow with inlet_double_sided gives INNER
    // "Double Sided" and OUTER "With Shadow Port".
    std::string inlet_word = t.single_sided, outlet_word = t.single_sided;
    if (in.shadow_ports)
        inlet_word = outlet_word = t.with_shadow;
    if (in.inlet_double_sided)
        inlet_word = t.double_sided;
    if (in.outlet_double_sided)
        outlet_word = t.double_sided;
    w.row(t.type_inner, inlet_word);
    w.row(t.type_outer, outlet_word);
    w.row(t.groove, in.metering_groove ? t.yes : t.no);
    // The groove length and width rows appear only when the groove is ticked; otherwise only the
    // NO row prints.
    if (in.metering_groove) {
        w.row(t.groove_length, in.groove_length);
        w.row(t.groove_width, in.groove_width);
    }
    w.empty();
    w.empty();

    w.text(t.perf_heading);
    w.empty();
    // Indices follow the perf_labels order in report_inputs. Young's modulus and Poisson (4 to 7)
    // get inner or outer, and speed and pressure (9 to 12) get lower or higher. Density through
    // bulk modulus, and friction at 8, get no suffix.
    const std::string suffix[13] = {"", "", "", "", t.inner_suffix, t.outer_suffix, t.inner_suffix,
                                    t.outer_suffix, "", t.lower_suffix, t.higher_suffix,
                                    t.lower_suffix, t.higher_suffix};
    for (int i = 0; i < 13; ++i)
        w.row(in.perf_labels[i] + suffix[i], in.perf_values[i]);
    // The explanation prints only when non-empty. It is marked wrapped so that a long sentence
    // breaks onto further lines at its column.
    if (!in.results_left_out.empty()) {
        w.text(in.results_left_out);
        out.back().wrapped = true;
    }
    w.row(t.max_cutter, in.max_cutter_inner);
    w.row(t.max_speed, in.max_speed);
    w.text(in.limit_label);
    w.row(t.side_load, in.max_shaft_side_load);
    w.row(t.side_direction, in.side_load_direction);
    w.text(in.ripple_label);
    // In inches the power is shown in hp as W/746, floored to one decimal: 1500 W gives 15000/746
    // = 20.1, floor 20, so 2.0 hp. In metric the watts are floored to two decimals.
    const bool inches = in.length_units == 2;
    if (inches)
        w.row(t.power_hp, number_to_text(std::floor(in.drive_power_max * 10 / 746) / 10));
    else
        w.row(t.power_w, number_to_text(std::floor(in.drive_power_max * 100) / 100));
    // The value printed as MPa in metric is multiplied by 0.14504 and floored for ksi: 1000 gives
    // 145.04, which prints 145.
    if (inches)
        w.row(t.stress_ksi, number_to_text(std::floor(in.hertz_stress_max * 0.14504)));
    else
        w.row(t.stress_mpa, number_to_text(std::floor(in.hertz_stress_max)));
    const double effic[6] = {in.vol_effic_max, in.vol_effic_min, in.mech_effic_max,
                             in.mech_effic_min, in.overall_effic_max, in.overall_effic_min};
    // Each efficiency is multiplied by 100 and floored, so 0.937 prints 93.
    for (int i = 0; i < 6; ++i)
        w.row(t.effic[i], number_to_text(std::floor(effic[i] * 100)));
    return out;
}

namespace {
// The report's line for an output's refusal; nullptr for none.
const text_pair* line_of(const text_pair& refusal)
{
    // Matches by address, so only the exact text_pair objects in lines_of_refusals are found;
    // another object with the same words gives nullptr.
    for (const report_texts::line_of_refusal& l : report_texts::lines_of_refusals)
        if (l.refusal == &refusal)
            return l.line;
    return nullptr;
}

// Calculate Performance refuses a ticked groove the designed ports do not
// hold, in the groove outputs' words: the report's line follows them. A
// groove ticked since a Design ports that did not ask for it is a changed
// option, whose words say first that setting it back may be enough.
const text_pair* groove_left_out(const context& ctx, const port_options& ticked)
{
    // There is nothing to add when the groove is not ticked, when no ports are designed, or when
    // the designed ports hold a groove.
    const std::shared_ptr<const port_design_record> ports = designed_ports(ctx);
    if (!ticked.metering_groove || !ports || ports->groove_designed)
        return nullptr;
    const text_pair& groove = groove_output_refusal(ctx);
    // Returning null here makes check_report_results print the grid refusal's own line, which for
    // a changed option offers setting it back.
    if (ctx.app_state.port_options_changed && &groove == &output_texts::groove_not_designed)
        return nullptr;
    return line_of(groove);
}
} // namespace

// The checks run in order: calculated design, design boxes, grid refusal, port boxes, outlet
// angles, performance boxes. The first failure returns printed false with its line; any failure
// short-circuits the checks after it.
report_results check_report_results(const context& ctx, const report_screen& screen)
{
    namespace T = report_texts;
    // Wraps a reason into a not-printed result; why must outlive the result, which holds only its
    // address.
    const auto left_out = [](const text_pair& why) { return report_results{false, &why}; };
    const calculated_design_record* calculated = calculated_design(ctx);
    if (!calculated) {
        // A report before any calculation says nothing of results.
        if (ctx.calculations_completed == 0)
            return {};
        return left_out(in_mode_words(T::profiles_not_calculated, T::profiles_not_calculated_in_assist, ctx));
    }
    const design_boxes& d = screen.design;
    // A unit change has its own words; the three reread findings after it share the design_changed
    // words.
    switch (compare_rereads(*calculated, d, d.inches, boxes_calculated())) {
    case reread_finding::as_calculated: break;
    case reread_finding::unit_changed:
        return left_out(in_mode_words(T::unit_changed, T::unit_changed_in_assist, ctx));
    // The calculation's own reading takes no box apart from itself.
    case reread_finding::design_changed:
    case reread_finding::two_numbers:
    case reread_finding::comma_read_two_ways:
        return left_out(in_mode_words(T::design_changed, T::design_changed_in_assist, ctx));
    }
    // A groove the designed ports lack takes precedence over the grid's own refusal.
    if (const text_pair* refused = grid_refusal(ctx, screen.ticked)) {
        if (const text_pair* groove = groove_left_out(ctx, screen.ticked))
            return left_out(*groove);
        // A grid of this design but of ports designed since.
        if (refused == &output_texts::performance_not_calculated && grid_design(ctx))
            return left_out(T::ports_designed_again);
        // A refusal absent from lines_of_refusals gives a null line, so the results are left out
        // without an explanation.
        return report_results{false, line_of(*refused)};
    }
    const port_boxes& p = screen.ports;
    // Compares the port boxes with what the ports were designed from, read in the current length
    // units against the calculated design and its results.
    if (!boxes_as_designed(*designed_ports_from(ctx), p, ctx.app_state.length_units, calculated->results,
                           calculated->design))
        return left_out(T::port_boxes_changed);
    // While Calculate Performance is greyed, Design Ports enables it.
    const bool waits_for_design_ports = !calculate_performance_pressable(ctx);
    // Only the outlet start and end inner angles are compared with the grid.
    if (!grid_outlet_angles_typed(ctx.perf_results, p.outlet_start_inner, p.outlet_end_inner))
        return left_out(waits_for_design_ports ? T::outlet_angles_changed_design_ports_first
                                               : T::outlet_angles_changed);
    if (!grid_boxes_typed(ctx.perf_results, screen.perf))
        return left_out(waits_for_design_ports ? T::performance_boxes_changed_design_ports_first
                                               : T::performance_boxes_changed);
    // Every check passed: the results print with no explanatory line.
    return {true, nullptr};
}

// The caption texts come in the report's language and the window's decimal separator, and inches
// follows length_units == 2. Optional texts that are absent become empty, except the speed and
// limit caption.
void take_grid_results(report_inputs& in, const context& ctx)
{
    const perf_results_record& r = ctx.perf_results;
    const int lang = in.ui_language;
    const char separator = ctx.app_state.decimal_separator;
    const perf_result_texts t = grid_result_texts(r, in.length_units == 2, lang, separator);
    in.max_cutter_inner = t.max_cutter_inner.value_or("");
    // Two equal limits leave the window's limit line as loaded, and either
    // is the speed.
    in.max_speed = t.max_speed ? *t.max_speed : speed_caption(*r.tip_speed_limit, separator);
    // Without a limit text, the caption is the window's loaded one in the report's language.
    in.limit_label = t.limit_label.value_or(pick(perf_texts::limit_caption, lang));
    in.max_shaft_side_load = t.max_shaft_side_load.value_or("");
    in.side_load_direction = t.side_load_direction.value_or("");
    in.ripple_label = t.ripple_label.value_or("");
    // The raw maxima are copied unconverted; compose_report chooses the units and floors them.
    in.drive_power_max = r.drive_power_max;
    in.hertz_stress_max = r.hertz_stress_max;
    in.vol_effic_max = r.vol_effic_max;
    in.vol_effic_min = r.vol_effic_min;
    in.mech_effic_max = r.mech_effic_max;
    in.mech_effic_min = r.mech_effic_min;
    in.overall_effic_max = r.overall_effic_max;
    in.overall_effic_min = r.overall_effic_min;
}

// Zeros still print, through the same conversions compose_report applies to grid values.
void take_no_results(report_inputs& in, int ui_language)
{
    in.max_cutter_inner.clear();
    in.max_speed.clear();
    in.limit_label = pick(perf_texts::limit_caption, ui_language);
    in.max_shaft_side_load.clear();
    in.side_load_direction.clear();
    in.ripple_label = pick(perf_texts::ripple_caption, ui_language);
    in.drive_power_max = in.hertz_stress_max = 0;
    in.vol_effic_max = in.vol_effic_min = in.mech_effic_max = in.mech_effic_min = 0;
    in.overall_effic_max = in.overall_effic_min = 0;
}

} // namespace pellucor
