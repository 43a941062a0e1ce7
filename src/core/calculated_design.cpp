#include "core/calculated_design.h"

#include <cstring>
#include <vector>

#include "core/box_numbers.h"
#include "core/output_texts.h"

namespace pellucor {

const calculated_design_record* calculated_design(const context& ctx) { return ctx.calculated.get(); }

const text_pair& profiles_refusal(const context& ctx) { return profiles_refusal(ctx.app_state); }

const text_pair& profiles_refusal(const app_state_record& app)
{
    return in_mode_words(output_texts::profiles_not_calculated, app);
}

const text_pair& in_mode_words(const text_pair& normal, const text_pair& in_assist, const context& ctx)
{
    return in_mode_words(normal, in_assist, ctx.app_state);
}

const text_pair& in_mode_words(const text_pair& normal, const text_pair& in_assist, const app_state_record& app)
{
    return app.assist_mode ? in_assist : normal;
}

const text_pair& in_mode_words(const text_pair& refusal, const context& ctx)
{
    return in_mode_words(refusal, ctx.app_state);
}

const text_pair& in_mode_words(const text_pair& refusal, const app_state_record& app)
{
    for (const output_texts::assist_form& f : output_texts::assist_forms)
        if (f.normal == &refusal)
            return in_mode_words(refusal, *f.in_assist, app);
    return refusal;
}

bool design_ports_pressable(const context& ctx) { return ctx.design_results.profiles_ready == -1; }

const text_pair& ports_refusal(const context& ctx)
{
    if (design_ports_pressable(ctx))
        return output_texts::ports_not_designed;
    return in_mode_words(output_texts::ports_not_designed_profiles_first, ctx);
}

bool calculate_performance_pressable(const context& ctx) { return ctx.app_state.calc_perf_enabled; }

const text_pair& performance_refusal(const context& ctx)
{
    namespace T = output_texts;
    if (calculate_performance_pressable(ctx))
        return T::performance_not_calculated;
    if (design_ports_pressable(ctx))
        return T::performance_not_calculated_design_ports_first;
    return in_mode_words(T::performance_not_calculated_profiles_first, ctx);
}

const text_pair& groove_output_refusal(const context& ctx)
{
    namespace T = output_texts;
    switch (ctx.last_groove) {
    case groove_attempt::failed: return T::groove_failed;
    case groove_attempt::length_refused: return T::groove_length_refused;
    case groove_attempt::width_refused: return T::groove_width_refused;
    case groove_attempt::depth_refused: return T::groove_depth_refused;
    case groove_attempt::port_box_refused: return T::groove_port_box_refused;
    case groove_attempt::not_asked:
    case groove_attempt::designed: break;
    }
    return T::groove_not_designed;
}

namespace {

// profiles_ready is the window's flag, not a result of the design; the
// capacity unit and the capacity shown in it only say how the capacity is
// shown, and nothing made from the design reads them.
bool same_results(design_results_record a, const design_results_record& b)
{
    a.profiles_ready = b.profiles_ready;
    a.capacity_display = b.capacity_display;
    return a == b;
}

bool same_design(rotor_design_record a, const rotor_design_record& b)
{
    a.capacity_unit = b.capacity_unit;
    return a == b;
}

template <typename T>
bool same_bits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The scalars bit for bit and the tables the design uses by their sizes.
// The tables are computed from the design record alone: the same design
// gives the same tables, so that taking the same design again costs nothing
// of their size. Only the tails of the fixed arrays may hold what a
// calculation of another design left between, and a design without a
// fillet leaves the fillet tables as another one wrote them; a design of a
// result taken again gives the live tables its own.
bool same_profiles(const rotor_profiles_record& a, const rotor_profiles_record& b, const rotor_design_record& design)
{
    const bool fillets = design.outer_fillet_radius != 0;
    const auto sizes = [fillets](const rotor_profiles_record& p) {
        return std::vector<std::size_t>{p.trochoid_theta.size(),
                                        p.trochoid_x.size(),
                                        p.trochoid_y.size(),
                                        p.trochoid_slope.size(),
                                        p.trochoid_points.size(),
                                        p.inner_x.size(),
                                        p.inner_y.size(),
                                        p.plot_points.size(),
                                        p.outer_profile.size(),
                                        p.outer_x.size(),
                                        p.outer_y.size(),
                                        fillets ? p.fillet_x.size() : 0,
                                        fillets ? p.fillet_y.size() : 0,
                                        p.polar_points.inner_radius.size(),
                                        p.polar_points.inner_angle.size(),
                                        p.polar_points.outer_radius.size(),
                                        p.polar_points.outer_angle.size()};
    };
    return same_bits(a.base_circle_radius, b.base_circle_radius) &&
           same_bits(a.rolling_circle_radius, b.rolling_circle_radius) &&
           same_bits(a.generating_radius, b.generating_radius) && same_bits(a.trochoid_ratio, b.trochoid_ratio) &&
           same_bits(a.outer_lobe_tip_radius, b.outer_lobe_tip_radius) &&
           same_bits(a.steps_per_rev, b.steps_per_rev) && same_bits(a.plot_last, b.plot_last) &&
           a.outer_profile_bound == b.outer_profile_bound && a.outer_profile_last == b.outer_profile_last &&
           a.outer_xy_last == b.outer_xy_last && a.polar_points.current == b.polar_points.current &&
           sizes(a) == sizes(b);
}

bool same_port_boxes(const port_boxes_designed_from& a, const port_boxes_designed_from& b)
{
    return a.metering_groove == b.metering_groove &&
           boxes_read_alike(port_boxes_read(a.metering_groove), a.boxes, b.boxes,
                            [](port_box, const std::string& text) { return port_box_number(text); });
}

} // namespace

std::shared_ptr<const calculated_design_record> grid_made_from(const context& ctx)
{
    return ctx.perf_results.design;
}

void take_calculated_design(context& ctx, const design_boxes& run_boxes, std::vector<design_candidate> candidates)
{
    // The required capacity is asked of the assist, never of the rotor set.
    design_boxes boxes = run_boxes;
    boxes.volumereqd.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::shared_ptr<const calculated_design_record> candidate = candidates[i].design;
        if (!candidate || !candidates[i].same_numbers || !same_design(candidate->design, ctx.rotor_design) ||
            !same_results(candidate->results, ctx.design_results) ||
            !same_profiles(candidate->profiles, ctx.rotor_profiles, candidate->design))
            continue;
        // A design of a result, calculated again after another: the live
        // tables become its own again, those the result was made from.
        if (i > 0)
            ctx.rotor_profiles = candidate->profiles;
        candidates.clear();
        if (candidate->boxes != boxes) {
            // The same design under other texts. A build beside the window
            // may still hold the record: it then keeps its own copy.
            std::shared_ptr<calculated_design_record> kept =
                candidate.use_count() == 1 ? std::const_pointer_cast<calculated_design_record>(std::move(candidate))
                                           : std::make_shared<calculated_design_record>(*candidate);
            kept->boxes = std::move(boxes);
            candidate = std::move(kept);
        }
        ctx.calculated = std::move(candidate);
        return;
    }
    // The tables are large: where nothing beside the window holds the
    // previous design any more, its storage takes the new one.
    std::shared_ptr<const calculated_design_record> previous =
        candidates.empty() ? nullptr : std::move(candidates.front().design);
    candidates.clear();
    std::shared_ptr<calculated_design_record> taken;
    if (previous && previous.use_count() == 1)
        taken = std::const_pointer_cast<calculated_design_record>(std::move(previous));
    else
        taken = std::make_shared<calculated_design_record>();
    taken->design = ctx.rotor_design;
    taken->profiles = ctx.rotor_profiles;
    taken->results = ctx.design_results;
    taken->boxes = std::move(boxes);
    taken->serial = ++ctx.calculations_completed;
    ctx.calculated = std::move(taken);
}

void end_calculated_design(context& ctx)
{
    ctx.calculated.reset();
    // That design has ended: none of a result comes back with its numbers.
    ctx.perf_results.design.reset();
}

std::shared_ptr<const calculated_design_record> release_calculated_design(context& ctx)
{
    return std::move(ctx.calculated);
}

void restore_calculated_design(context& ctx, std::shared_ptr<const calculated_design_record> calculated,
                               std::shared_ptr<const designed_ports_record> ports)
{
    if (!calculated)
        return;
    const std::int16_t capacity_unit = ctx.rotor_design.capacity_unit;
    const std::int16_t profiles_ready = ctx.design_results.profiles_ready;
    const fixed4 capacity_display = ctx.design_results.capacity_display;
    ctx.rotor_design = calculated->design;
    ctx.rotor_design.capacity_unit = capacity_unit;
    ctx.rotor_profiles = calculated->profiles;
    ctx.design_results = calculated->results;
    ctx.design_results.profiles_ready = profiles_ready;
    ctx.design_results.capacity_display = capacity_display;
    ctx.calculated = std::move(calculated);
    ctx.designed_ports = std::move(ports);
}

std::shared_ptr<const port_design_record> designed_ports(const context& ctx)
{
    const std::shared_ptr<const designed_ports_record>& d = ctx.designed_ports;
    if (!d || !ctx.calculated || d->design_serial != ctx.calculated->serial)
        return nullptr;
    return {d, &d->ports};
}

const port_boxes_designed_from* designed_ports_from(const context& ctx)
{
    return designed_ports(ctx) ? &ctx.designed_ports->designed_from : nullptr;
}

void take_designed_ports(context& ctx, std::shared_ptr<const designed_ports_record> previous,
                         const port_boxes_designed_from& designed_from)
{
    if (!previous)
        previous = std::move(ctx.designed_ports);
    const std::uint64_t serial = ctx.calculated ? ctx.calculated->serial : 0;
    if (serial == 0) {
        end_designed_ports(ctx);
        return;
    }
    // The same ports designed again for the same design (Zoom All, Design
    // Ports pressed again) stay the record that was made from them. Every
    // field equal: the doubles are finite, so only a zero's sign could differ.
    if (previous && previous->design_serial == serial && previous->ports == ctx.port_design &&
        same_port_boxes(previous->designed_from, designed_from)) {
        ctx.designed_ports = std::move(previous);
        return;
    }
    std::shared_ptr<designed_ports_record> taken;
    if (previous && previous.use_count() == 1)
        taken = std::const_pointer_cast<designed_ports_record>(std::move(previous));
    else
        taken = std::make_shared<designed_ports_record>();
    taken->ports = ctx.port_design;
    taken->designed_from = designed_from;
    taken->design_serial = serial;
    ctx.designed_ports = std::move(taken);
}

std::shared_ptr<const designed_ports_record> release_designed_ports(context& ctx)
{
    return std::move(ctx.designed_ports);
}

void end_designed_ports(context& ctx) { ctx.designed_ports.reset(); }

} // namespace pellucor
