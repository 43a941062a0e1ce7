#include "design/calculate_profiles.h"

#include <cmath>
#include <cstdint>

#include "core/box_numbers.h"
#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/output_texts.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "design/chamber_volumes.h"
#include "design/design_texts.h"
#include "design/design_window_texts.h"
#include "design/outer_profile.h"
#include "design/rotor_geometry.h"

namespace pellucor {

namespace {

namespace T = design_window_texts;

// No rotor comes near this size (ten metres), and lengths up to it keep the
// volumes (a length cubed times the lobes) within the four-decimal fixed
// point the capacity is shown in; beyond it the error trap would end the
// calculation with a message about another box.
constexpr double largest_design_mm = 1e4;

// The boxes read as lengths, in the window's order, with their captions.
struct length_box {
    design_box box;
    const text_pair* caption;
};
constexpr length_box length_boxes[] = {
    {design_box::shaftdiameter, &T::shaft_caption},    {design_box::thick, &T::thickness_caption},
    {design_box::maxdiameter, &T::max_diameter_caption}, {design_box::clearn, &T::clearance_caption},
    {design_box::minmaterial, &T::min_material_caption}, {design_box::ecc, &T::ecc_caption},
    {design_box::radinnroot, &T::inner_root_caption},  {design_box::radouter, &T::outer_lobes_caption},
    {design_box::fillet, &T::fillet_caption},          {design_box::axial_clear, &T::axial_caption},
    {design_box::radial_clear, &T::radial_caption},    {design_box::outer_root, &T::outer_root_caption}};

// The input checks in their order; false after the first failing one has
// put its message (and its focus) into the outcome.
bool input_checks_pass(const context& ctx, const design_boxes& b, profile_outcome& out)
{
    const int lang = ctx.app_state.ui_language;
    auto fail = [&](const text_pair& text) {
        out.messages.push_back(pick(text, lang));
        return false;
    };
    if (const text_pair* missing = first_missing_input(b, false))
        return fail(*missing);
    if (text_to_number(b.ecc) == 0) {
        out.focus = design_box::ecc;
        return fail(T::check_eccentricity);
    }
    if (!(text_to_number(b.radinnroot) > 0))
        return fail(T::check_inner_root);
    if (!(text_to_number(b.radouter) > 0))
        return fail(T::check_outer_lobes);
    // The resolution divides the drawing points: it must round to at least 1.
    bool resolution_ok = text_to_number(b.coarseness) > 0;
    if (resolution_ok) {
        try {
            resolution_ok = round_half_even16(text_to_number(b.coarseness)) >= 1;
        } catch (const calc_error&) {
            resolution_ok = false;
        }
    }
    if (!resolution_ok)
        return fail(T::check_resolution);
    if (check_outcome lobes = check_num_lobes_limit(ctx, b.numlobes); !lobes.ok) {
        out.messages.push_back(lobes.message);
        return false;
    }
    // A negative fillet would be drawn and sampled as if it were a radius.
    if (text_to_number(b.fillet) < 0)
        return fail(design_texts::fillet_negative);
    const double length = b.inches ? mm_per_inch : 1.0;
    for (const length_box& l : length_boxes) {
        if (!(std::fabs(text_to_number(box_text(b, l.box)) * length) <= largest_design_mm)) {
            out.messages.push_back(pick(T::too_large_start, lang) + pick(*l.caption, lang) +
                                   pick(T::too_large_end, lang));
            out.focus = l.box;
            return false;
        }
    }
    return true;
}

// A box's number as a reading takes it: `number`, but where every reading
// takes the box as the calculation does.
template <typename Read>
double box_number(design_box box, const std::string& text, Read number)
{
    return calculation_reading_of(box).read_so_by_all ? calculated_box_number(box, text) : number(text);
}

// The boxes that both the calculation and Design Ports' re-read store into
// rotor_design, each read with `number`, lengths in millimetres.
template <typename Read>
void store_common_inputs(rotor_design_record& d, const design_boxes& b, Read number)
{
    const double length = b.inches ? mm_per_inch : 1.0;
    d.num_lobes = round_half_even32(number(b.numlobes));
    d.eccentricity = number(b.ecc) * length;
    d.half_tip_clearance = b.inches ? number(b.clearn) * half_mm_per_inch : number(b.clearn) / 2;
    d.outer_lobe_radius = number(b.radouter) * length;
    d.rotor_thickness = number(b.thick) * length;
    d.inner_root_radius = number(b.radinnroot) * length;
    d.shaft_diameter = number(b.shaftdiameter) * length;
    d.max_outer_diameter = number(b.maxdiameter) * length;
    d.axial_clearance = number(b.axial_clear) * length;
    d.draw_resolution = round_half_even16(box_number(design_box::coarseness, b.coarseness, number));
    d.min_material = number(b.minmaterial) * length;
}

// All the boxes as the calculation stores them, read as they stand.
void store_design_inputs(rotor_design_record& d, const design_boxes& b)
{
    auto number = [](const std::string& text) { return text_to_number(text); };
    store_common_inputs(d, b, number);
    const double length = b.inches ? mm_per_inch : 1.0;
    d.outer_fillet_radius = number(b.fillet) * length;
    d.radial_clearance = number(b.radial_clear) * length;
}

// The outer rotor from its root radius to the fillet interference warning,
// under the error trap. False when a check ended the calculation (no tail).
bool outer_rotor_stages(context& ctx, profile_outcome& out, std::shared_ptr<const calculated_design_record>& previous)
{
    design_boxes& b = out.boxes;
    derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    outer_root_settlement settled = settle_outer_root_radius(ctx, b.outer_root, b.inches);
    b.outer_root = settled.outer_root_text;
    out.messages.insert(out.messages.end(), settled.messages.begin(), settled.messages.end());
    if (check_outcome c = check_outer_root_material(ctx); !c.ok) {
        out.messages.push_back(c.message);
        out.drawing = {};
        return false;
    }

    // From the arc geometry on, a calculation that cannot go on shows the
    // trap's message and the tail runs with the drawing as it stands.
    try {
        outer_arc_values values;
        if (check_outcome c = outer_arc_geometry(ctx, values); !c.ok) {
            out.messages.push_back(c.message);
            out.drawing = {};
            return false;
        }
        out.drawing.outer = outer_rotor_arcs(ctx, values);
        generate_outer_profile(ctx.rotor_design, ctx.rotor_profiles, design_outer_profile_settings());
        const char separator = ctx.app_state.decimal_separator;
        out.captions.area_ratio = calc_area_ratio(ctx.rotor_profiles, separator).caption;
        out.captions.max_chamber =
            calc_max_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, separator).caption;
        out.captions.min_chamber =
            calc_min_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results, separator).caption;
        if (ctx.rotor_design.outer_fillet_radius > 0) {
            std::string m = check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles, separator);
            if (!m.empty())
                out.messages.push_back(m);
        }
        out.completed = true;
        // The same design again: the one the run started from, or one a
        // result was made from (typed there and back).
        std::vector<design_candidate> candidates;
        auto candidate = [&](std::shared_ptr<const calculated_design_record> d) {
            const bool same = d && compare_rereads(*d, b, b.inches, boxes_calculated()) == reread_finding::as_calculated;
            candidates.push_back({std::move(d), same});
        };
        std::shared_ptr<const calculated_design_record> grid = grid_made_from(ctx);
        const bool grid_of_previous = grid && previous && grid->serial == previous->serial;
        candidate(std::move(previous));
        if (grid && !grid_of_previous)
            candidate(std::move(grid));
        take_calculated_design(ctx, out.boxes, std::move(candidates));
    } catch (const calc_error&) {
        out.messages.push_back(pick(design_texts::outer_lobes_too_small, ctx.app_state.ui_language));
    }
    return true;
}

// `tidied_outer_root`: the root box as the tidy step left it, before the
// run wrote its own value into it.
void run_calculation(context& ctx, bool ports_drawn, profile_outcome& out,
                     std::shared_ptr<const calculated_design_record>& previous, std::string& tidied_outer_root)
{
    design_boxes& b = out.boxes;
    const int lang = ctx.app_state.ui_language;
    view_state_record& view = ctx.view_state;
    rotor_design_record& d = ctx.rotor_design;
    rotor_profiles_record& p = ctx.rotor_profiles;

    // Whatever was computed from the previous design is no longer valid.
    if (view.view_reset != -1) {
        out.downstream_reset = true;
        out.show_design_view = true;
        ctx.design_results.profiles_ready = -1;
    }

    // Ports that this run will not redesign belong to no design after it.
    if (!ports_drawn)
        end_designed_ports(ctx);

    // Empty trochoid point lists for this run.
    p.steps_per_rev = 3600;
    p.trochoid_points.assign(7202, 0.0);
    ctx.cad_state.autocad_trochoid_inch.assign(2 * 3600 + 2, 0.0);

    tidy_design_inputs(b, d, lang, out.messages);
    tidied_outer_root = b.outer_root;
    const bool checks_ok = input_checks_pass(ctx, b, out);
    out.check_messages = out.messages.size();
    if (!checks_ok)
        return;

    // The hourglass; the view's rotation and its rotor drawing go.
    out.checks_passed = true;
    out.show_design_view = true;
    view.inner_angle = 0;

    try {
        // A changed eccentricity or inner root brings the root back to its
        // minimum. The stored values are compared as typed (as a project's
        // reader stores them) and, in the unit of the last calculation, as
        // stored: a calculation again in inches keeps the root it settled.
        const double length = b.inches ? mm_per_inch : 1.0;
        const bool same_unit = previous && previous->boxes.inches == b.inches;
        auto unchanged = [&](const std::string& box, double stored) {
            const double typed = text_to_number(box);
            return typed == stored || (same_unit && typed * length == stored);
        };
        if (unchanged(b.ecc, d.eccentricity) && unchanged(b.radinnroot, d.inner_root_radius)) {
            d.outer_root_radius = text_to_number(b.outer_root);
        } else {
            d.outer_root_radius = 0;
            b.outer_root = std::string(1, '0'); // g++ 12 warns falsely on = "0" here
        }

        store_design_inputs(d, b);
        p.plot_last = p.steps_per_rev * 2 / d.draw_resolution + 1;
        p.plot_points.assign(static_cast<std::size_t>(round_half_even32(p.plot_last)) + 1, 0.0);

        // The shaft must leave the minimum material below the inner root.
        if (2 * d.inner_root_radius < d.min_material + d.shaft_diameter) {
            out.messages.push_back(pick(T::shaft_material, lang));
            return;
        }

        // The inner rotor; a design it rejects goes on to the tail.
        derive_rotor_geometry(ctx, derive_form::generating_radius);
        check_outcome c = check_undercut(ctx);
        if (c.ok)
            c = generate_trochoid(d, p, lang);
        if (!c.ok) {
            out.messages.push_back(c.message);
        } else {
            offset_trochoid(d, p);
            out.captions.capacity = calc_capacity(ctx);
            if (check_outcome curvature = check_inner_curvature(ctx); !curvature.ok)
                out.messages.push_back(curvature.message);

            set_view_scale(ctx);
            out.drawing.inner = inner_rotor_segments(ctx);
            out.drawing.max_diameter = max_diameter_circle(ctx);

            if (!outer_rotor_stages(ctx, out, previous))
                return;
        }
    } catch (const calc_error&) {
        // Inputs that pass the checks but cannot be computed: as the trap.
        out.messages.push_back(pick(design_texts::outer_lobes_too_small, lang));
        out.drawing = {};
        return;
    }

    // The tail: the view back to its centre at zoom 1, drawn ports again.
    view.view_centre_x = view.view_size / 2.0;
    view.view_centre_y = view.view_size / 2.0;
    view.view_zoom = 1;
    out.redesign_ports = ports_drawn;
}

} // namespace

profile_outcome calculate_profiles(context& ctx, const design_boxes& boxes, bool ports_drawn)
{
    profile_outcome out;
    out.boxes = boxes;
    // Until this run reaches its end the records hold no complete rotor set;
    // the design it may take again is kept aside.
    std::shared_ptr<const calculated_design_record> previous = release_calculated_design(ctx);
    // A Zoom All is a view command: stopped at a check, it leaves the design
    // it started from, its ports and what was made from them as they were.
    const bool keep = ctx.view_state.view_reset == -1 && previous;
    std::shared_ptr<const designed_ports_record> ports = keep ? ctx.designed_ports : nullptr;
    // The run empties the inch trochoid in any case: moved aside, not copied.
    std::vector<double> inch_trochoid;
    if (keep)
        inch_trochoid = std::move(ctx.cad_state.autocad_trochoid_inch);
    const view_state_record view = ctx.view_state;
    std::string tidied_outer_root;
    run_calculation(ctx, ports_drawn, out, previous, tidied_outer_root);
    if (keep && !out.completed) {
        restore_calculated_design(ctx, std::move(previous), std::move(ports));
        ctx.cad_state.autocad_trochoid_inch = std::move(inch_trochoid);
        // Nothing is designed for the design put back: its ports stay those
        // the last Design Ports designed, and the root box reads its root
        // again, so that the boxes typed back take it again.
        out.redesign_ports = false;
        out.boxes.outer_root = std::move(tidied_outer_root);
        // The view stands as a typed box leaves it: drawn, turned and
        // zoomed as before, beside the design's own captions.
        const std::int16_t reset = ctx.view_state.view_reset;
        ctx.view_state = view;
        ctx.view_state.view_reset = reset;
        out.design_kept = true;
        out.drawing = {};
        out.captions = {};
        return out;
    }
    if (!out.completed)
        end_calculated_design(ctx);
    // The drawing was cleared: no capacity of this or an earlier design
    // stays on screen.
    if (out.checks_passed && !out.completed)
        out.captions.capacity = "0.0";
    return out;
}

void reread_design_inputs(rotor_design_record& d, rotor_profiles_record& p, const design_boxes& b, bool inches,
                          reread_form form)
{
    if (form == reread_form::design_ports) {
        design_boxes read = b;
        read.inches = inches;
        store_common_inputs(d, read, [](const std::string& text) { return box_to_number(text); });
        derive_rotor_geometry(d, p, derive_form::outer_lobe_tip);
        return;
    }
    const bool typed = form == reread_form::as_typed;
    auto number = [typed](const std::string& text) { return typed ? typed_box_number(text) : box_to_number(text); };
    const bool convert = inches && !typed;
    const double length = convert ? mm_per_inch : 1.0;
    d.num_lobes = round_half_even32(number(b.numlobes));
    d.eccentricity = number(b.ecc) * length;
    d.outer_lobe_radius = number(b.radouter) * length;
    d.rotor_thickness = number(b.thick) * length;
    d.inner_root_radius = number(b.radinnroot) * length;
    d.half_tip_clearance = convert ? number(b.clearn) * half_mm_per_inch : number(b.clearn) / 2;
    d.outer_fillet_radius = number(b.fillet) * length;
    d.outer_root_radius = number(b.outer_root) * length;
    if (convert) {
        d.shaft_diameter = number(b.shaftdiameter) * mm_per_inch;
        d.max_outer_diameter = number(b.maxdiameter) * mm_per_inch;
        d.axial_clearance = number(b.axial_clear) * mm_per_inch;
    }
    derive_rotor_geometry(d, p, derive_form::outer_lobe_tip);
}

double typed_box_number(std::string_view text) { return box_to_number(without_blanks(text)); }

std::optional<double> regional_box_number(std::string_view text, char separator)
{
    if (separator == ',')
        return regional_to_number(commas_to_points(text), '.');
    return regional_to_number(text, separator);
}

reread_list boxes_read_by(reread_form form, bool inches)
{
    using B = design_box;
    static constexpr design_box design_ports[] = {B::numlobes, B::ecc,        B::clearn,      B::radouter,
                                                  B::thick,    B::radinnroot, B::shaftdiameter, B::maxdiameter,
                                                  B::axial_clear, B::coarseness, B::minmaterial};
    // The last three are read in inches only.
    static constexpr design_box outer_rotor[] = {B::numlobes,   B::ecc,        B::radouter,     B::thick,
                                                 B::radinnroot, B::clearn,     B::fillet,       B::outer_root,
                                                 B::shaftdiameter, B::maxdiameter, B::axial_clear};
    static constexpr design_box outer_rotor_in_mm[] = {B::numlobes,   B::ecc,    B::radouter,   B::thick,
                                                       B::radinnroot, B::clearn, B::fillet,     B::outer_root,
                                                       B::maxdiameter};
    static constexpr design_box thickness[] = {B::thick};
    // AutoCAD's outer rotor is the first eight, CATIA's all nine.
    static constexpr design_box typed_outer[] = {B::numlobes,    B::ecc,    B::radouter,   B::thick, B::radinnroot,
                                                 B::maxdiameter, B::fillet, B::outer_root, B::clearn};
    static constexpr design_box typed_assembly_with_ports[] = {B::numlobes,   B::ecc,         B::radouter,
                                                               B::thick,      B::radinnroot,  B::maxdiameter,
                                                               B::fillet,     B::axial_clear, B::outer_root};
    static constexpr design_box typed_porting[] = {B::thick, B::axial_clear};
    const std::span<const design_box> outer(outer_rotor);
    const std::span<const design_box> typed(typed_outer);
    auto as_typed_by_packages = [](std::span<const design_box> boxes) {
        return reread_list{boxes, box_reading::blanks_skipped, 16};
    };
    switch (form) {
    case reread_form::design_ports: return {design_ports};
    case reread_form::outer_rotor: break;
    case reread_form::as_typed: return {outer.first(8), box_reading::blanks_skipped};
    case reread_form::thickness: return {thickness};
    case reread_form::solidworks_outer_rotor:
        if (inches)
            break;
        return {outer_rotor_in_mm};
    case reread_form::autocad_outer_rotor: return as_typed_by_packages(typed.first(8));
    case reread_form::autocad_assembly_with_ports: return as_typed_by_packages(typed_assembly_with_ports);
    case reread_form::catia_outer_rotor: return as_typed_by_packages(typed);
    case reread_form::catia_inner_rotor: return as_typed_by_packages(thickness);
    case reread_form::typed_porting: return as_typed_by_packages(typed_porting);
    }
    return {inches ? outer : outer.first(8)};
}

reread_list boxes_calculated()
{
    static_assert(all_design_boxes[0] == design_box::volumereqd);
    return {std::span(all_design_boxes).subspan<1>(), box_reading::as_calculated};
}

std::optional<double> reread_number(const reread_list& read, design_box box, const std::string& text)
{
    std::optional<double> number;
    switch (calculation_reading_of(box).read_so_by_all ? box_reading::as_calculated : read.reading) {
    case box_reading::as_calculated: number = calculated_box_number(box, text); break;
    case box_reading::commas_as_points: number = box_to_number(text); break;
    case box_reading::blanks_skipped: number = typed_box_number(text); break;
    case box_reading::regional:
        number = box == design_box::outer_root ? std::optional(text_to_number_skipping_blanks(text))
                                               : regional_box_number(text, read.separator);
        break;
    }
    if (!number)
        return std::nullopt;
    try {
        if (box == design_box::numlobes)
            return read.lobe_bits == 16 ? round_half_even16(*number) : round_half_even32(*number);
        if (box == design_box::coarseness)
            return round_half_even16(*number);
    } catch (const calc_error&) {
        return std::nullopt;
    }
    return number;
}

namespace {
// A box's caption in the design window, which names it to the user.
const text_pair& box_caption(design_box box)
{
    if (box == design_box::numlobes)
        return T::lobes_caption;
    if (box == design_box::coarseness)
        return T::resolution_caption;
    for (const length_box& l : length_boxes)
        if (l.box == box)
            return *l.caption;
    return T::volume_caption; // the one box left
}

// The number the calculation takes from a box's text.
std::optional<double> calculated_number(design_box box, const std::string& text)
{
    return reread_number(boxes_calculated(), box, text);
}

// How one box a re-read takes stands against the calculation that left
// `calculated` in it.
reread_check check_box(const reread_list& read, design_box box, const std::string& calculated,
                       const std::string& now)
{
    const std::optional<double> took = calculated_number(box, calculated);
    const std::optional<double> taken = reread_number(read, box, now);
    if (same_box_number(taken, took, now, calculated))
        return {reread_finding::as_calculated, box};
    // The calculation would take another number from it now.
    if (!same_box_number(calculated_number(box, now), took, now, calculated))
        return {reread_finding::design_changed, box};
    // Read as calculated, the text is one the re-read fails on or takes
    // apart: by a comma when, written with a point for it, both read alike.
    if (!taken)
        return {reread_finding::as_calculated, box};
    const std::string pointed = commas_to_points(now);
    const std::optional<double> pointed_number = calculated_number(box, pointed);
    if (pointed != now && same_box_number(reread_number(read, box, pointed), pointed_number, {}, {}))
        return {reread_finding::comma_read_two_ways, box, same_box_number(pointed_number, took, {}, {})};
    return {reread_finding::two_numbers, box};
}
} // namespace

reread_check check_rereads(const calculated_design_record& calculated, const design_boxes& now, bool inches,
                           const reread_list& read)
{
    // A builder that reads no box works from the records in either unit.
    if (read.boxes.empty())
        return {};
    std::optional<reread_check> apart;
    for (design_box b : read.boxes) {
        const reread_check found = check_box(read, b, box_text(calculated.boxes, b), box_text(now, b));
        if (found.finding == reread_finding::design_changed)
            return found;
        if (found.finding != reread_finding::as_calculated && !apart)
            apart = found;
    }
    if (apart)
        return *apart;
    return {inches == calculated.boxes.inches ? reread_finding::as_calculated : reread_finding::unit_changed};
}

std::optional<std::string> reread_refusal(const context& ctx, const calculated_design_record* calculated,
                                          const design_boxes& now, bool inches, const reread_list& read)
{
    return reread_refusal(ctx.app_state, calculated, now, inches, read);
}

std::optional<std::string> reread_refusal(const app_state_record& app, const calculated_design_record* calculated,
                                          const design_boxes& now, bool inches, const reread_list& read)
{
    const int lang = app.ui_language;
    if (!calculated)
        return pick(profiles_refusal(app), lang);
    const reread_check found = check_rereads(*calculated, now, inches, read);
    auto named = [&](const text_pair& end) {
        return pick(output_texts::box_read_apart_start, lang) + pick(box_caption(found.box), lang) +
               pick(in_mode_words(end, app), lang);
    };
    switch (found.finding) {
    case reread_finding::as_calculated: return std::nullopt;
    case reread_finding::unit_changed: return pick(in_mode_words(output_texts::unit_changed, app), lang);
    case reread_finding::design_changed: break;
    case reread_finding::two_numbers: return named(output_texts::box_two_numbers_end);
    case reread_finding::comma_read_two_ways:
        return named(found.point_enough ? output_texts::box_comma_read_two_ways_point_end
                                        : output_texts::box_comma_read_two_ways_end);
    }
    return pick(in_mode_words(output_texts::design_changed, app), lang);
}

void reread_design_inputs(context& ctx, const design_boxes& b)
{
    reread_design_inputs(ctx.rotor_design, ctx.rotor_profiles, b, b.inches, reread_form::design_ports);
}

design_copy reread_design_copy(const calculated_design_record& calculated, const design_boxes& b, bool inches,
                               reread_form form)
{
    design_copy copy{calculated.design, calculated.profiles};
    reread_design_inputs(copy.design, copy.profiles, b, inches, form);
    return copy;
}

} // namespace pellucor
