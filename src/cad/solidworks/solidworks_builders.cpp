#include "cad/solidworks/solidworks_builders.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "cad/cad_guard.h"
#include "cad/kernel/package_stage.h"
#include "cad/solidworks/solidworks_texts.h"
#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "design/calculate_profiles.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {

using solidworks::object;
using solidworks::vb_false;
using solidworks::vb_true;

constexpr double mm_per_m = 1000;

// A status that reports failure ends the build on the failure path.
void check(solidworks::hresult status)
{
    if (solidworks::failed(status))
        throw cad::failure("SolidWorks refused the call");
}

void set_progress(solidworks_run& run, int percent, bool repaint = false)
{
    run.progress.set_progress(static_cast<float>(percent), std::to_string(percent) + "%", repaint);
}

// A loop's stage: the whole part of the value, redrawn at once.
void set_loop_progress(solidworks_run& run, double value) { set_progress(run, int_floor32(value), true); }

void show(solidworks_run& run, const text_pair& text) { run.dlg.message(pick(text, run.app_state.ui_language)); }

// The builders take the design of the last completed Calculate Profiles.
bool profiles_ready(solidworks_run& run)
{
    run.calculated = design_to_build(run.source, run.dlg);
    return run.calculated != nullptr;
}

const rotor_design_record& design_of(const solidworks_run& run) { return run.calculated->design; }
const rotor_profiles_record& profiles_of(const solidworks_run& run) { return run.calculated->profiles; }

// What the frame holds for the builder's steps.
struct part_objects {
    object part = 0, utility = 0, aux = 0, document = 0;
    const std::vector<double> up{0, 0, 1};
};

enum class port_use { none, designed };

// The frame: the boxes the builder reads again (and the unit) as the
// calculation left them, the ports check of a builder that uses ports,
// progress 10, attach or start, visible, 50, the new part and its objects,
// `ready`, the builder's steps, 100; any failure after the attach gives the
// licence message. The progress window closes and the application is let go
// on every path.
template <class Body>
solidworks_end in_frame(solidworks_run& run, int ready, const reread_list& rereads, Body&& body,
                        port_use ports = port_use::none)
{
    if (!profiles_ready(run))
        return solidworks_end::no_profiles;
    if (!rereads_stand(*run.calculated, run.boxes, run.app_state.length_units == 2, rereads, run.dlg, run.app_state))
        return solidworks_end::design_changed;
    if (ports == port_use::designed) {
        run.ports = ports_to_build(run.source, run.dlg);
        if (!run.ports)
            return solidworks_end::no_ports;
    }
    run.progress.show_progress(std::nullopt);
    set_progress(run, 10);
    part_objects s;
    // Errors of the attach are not reported: they surface at the next call.
    const bool held = run.sw.get_active_object() || run.sw.create_object();
    const bool built = cad::run_stage([&] {
        check(run.sw.sw_set_visible(vb_true));
        set_progress(run, 50);
        check(run.sw.sw_new_part(s.part));
        check(run.sw.sw_get_utility(s.utility));
        check(run.sw.sw_get_aux_object(s.aux));
        check(run.sw.sw_get_document(s.document));
        set_progress(run, ready);
        body(s);
        set_progress(run, 100);
    });
    if (!built)
        show(run, solidworks_texts::licence_needed);
    run.progress.close_progress();
    if (held)
        run.sw.release();
    return built ? solidworks_end::built : solidworks_end::failed;
}

// A builder that reads nothing of the design window again.
template <class Body>
solidworks_end in_frame(solidworks_run& run, int ready, Body&& body, port_use ports = port_use::none)
{
    return in_frame(run, ready, reread_list{}, std::forward<Body>(body), ports);
}

// What the outer-rotor builders read again, in the unit at hand.
reread_list outer_rereads(const solidworks_run& run)
{
    return boxes_read_by(reread_form::solidworks_outer_rotor, run.app_state.length_units == 2);
}

// A spline's point list with the upper bound its builder gives it: writing
// past the bound is an array fault.
class point_buffer {
public:
    explicit point_buffer(std::int64_t upper)
    {
        if (upper < 0)
            raise_calc_error(calc_fault::out_of_range);
        values_.assign(static_cast<std::size_t>(upper) + 1, 0.0);
    }
    // Appends x/1000, y/1000, 0 (millimetres in, metres out).
    void add(double x_mm, double y_mm)
    {
        if (k_ + 3 > values_.size())
            raise_calc_error(calc_fault::out_of_range);
        values_[k_++] = x_mm / mm_per_m;
        values_[k_++] = y_mm / mm_per_m;
        values_[k_++] = 0;
    }
    // A copy of the first triplet (zeros while there is none).
    void close()
    {
        if (k_ + 3 > values_.size())
            raise_calc_error(calc_fault::out_of_range);
        for (int c = 0; c < 3; ++c)
            values_[k_++] = values_[static_cast<std::size_t>(c)];
    }
    std::size_t written() const { return k_; }
    const std::vector<double>& values() const { return values_; }

private:
    std::vector<double> values_;
    std::size_t k_ = 0;
};

double at(const std::vector<double>& v, std::int64_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        raise_calc_error(calc_fault::out_of_range);
    return v[static_cast<std::size_t>(i)];
}

// The pairs of an interleaved list at 0, stride, 2·stride, ... while the
// pair's y lies at or before `last`, x moved by dx; after each, `after`.
void add_pairs(point_buffer& buffer, const std::vector<double>& xy, std::int64_t last, std::int64_t stride, double dx,
               const std::function<void()>& after)
{
    for (std::int64_t i = 0; i + 1 <= last; i += stride) {
        buffer.add(at(xy, i) + dx, at(xy, i + 1));
        after();
    }
}

void spline(solidworks_run& run, const part_objects& s, const point_buffer& buffer)
{
    object segment = 0;
    check(run.sw.sw_create_spline(s.document, buffer.values(), segment));
}

void vector(solidworks_run& run, const part_objects& s)
{
    object v = 0;
    check(run.sw.sw_make_vector(s.utility, s.up, v));
}

object feature_manager(solidworks_run& run, const part_objects& s)
{
    object m = 0;
    check(run.sw.sw_get_feature_manager(s.document, m));
    return m;
}

// The rotor solids grow from z = 0 up, the ports and the groove down.
enum class extrusion { rotor, port };

void extrude(solidworks_run& run, const part_objects& s, extrusion kind, double depth_mm)
{
    const object m = feature_manager(run, s);
    const solidworks::vbool down = kind == extrusion::port ? vb_true : vb_false;
    object feature = 0;
    check(run.sw.sw_extrude(m, vb_true, down, down, 0, 0, depth_mm / mm_per_m, {}, feature));
}

// A far-side port solid from the plane z = offset up.
void extrude_from_offset(solidworks_run& run, const part_objects& s, double depth_mm, double offset_mm)
{
    const object m = feature_manager(run, s);
    object feature = 0;
    check(run.sw.sw_extrude_offset(m, vb_true, vb_false, vb_false, 0, 0, depth_mm / mm_per_m, {},
                                   solidworks::start_offset, offset_mm / mm_per_m, vb_false, feature));
}

void after_feature(solidworks_run& run, const part_objects& s) { check(run.sw.sw_after_feature(s.document, vb_true)); }

// The outer-rotor builders' read of the design window into a copy of the
// calculated design: in millimetres, the maximum diameter in both units.
design_copy reread_outer_inputs(const solidworks_run& run)
{
    const bool inches = run.app_state.length_units == 2;
    design_copy copy = reread_design_copy(*run.calculated, run.boxes, inches, reread_form::outer_rotor);
    check_typed_lobes(copy.design.num_lobes);
    if (!inches)
        copy.design.max_outer_diameter = box_to_number(run.boxes.maxdiameter);
    return copy;
}

// The outer profile as the SolidWorks builders sample it (lobe arcs 250,
// root arcs 50, fillet arcs 10 steps, every arc from its start) with the
// first point once more at the end, from index 0 of an array with the
// builders' upper bound; `last` is the index of the last value written.
struct outer_samples {
    std::vector<double> xy;
    std::int64_t last = 0;
};

outer_samples sample_outer(const design_copy& design, bool centred)
{
    const rotor_design_record& d = design.design;
    outer_profile_settings settings;
    settings.fillet_steps = 10;
    settings.outer_centred = centred;
    settings.repeat_arc_starts = true;
    settings.design_arrays = false;
    const std::vector<double> chain = sample_outer_profile(d, design.profiles, settings);
    const std::int64_t n = d.num_lobes;
    const std::int64_t upper = d.outer_fillet_radius != 0 ? 2 * n * 326 + 1 : 2 * n * 304 + 1;
    if (chain.size() < 2 || chain.size() + 2 > static_cast<std::size_t>(upper) + 1)
        raise_calc_error(calc_fault::out_of_range);
    outer_samples out;
    out.xy.assign(static_cast<std::size_t>(upper) + 1, 0.0);
    std::copy(chain.begin(), chain.end(), out.xy.begin());
    out.xy[chain.size()] = chain[0];
    out.xy[chain.size() + 1] = chain[1];
    out.last = static_cast<std::int64_t>(chain.size()) + 1;
    return out;
}

// The inner rotor's spline through every plot point, x moved by dx; the
// loop's progress base + span·k/(3·plot_last).
point_buffer inner_buffer(solidworks_run& run, double dx, int base, int span)
{
    const double plot_last = profiles_of(run).plot_last;
    point_buffer buffer(static_cast<std::int64_t>(int_floor32(plot_last / 2)) * 3 + 2);
    add_pairs(buffer, profiles_of(run).plot_points, static_cast<std::int64_t>(plot_last), 2, dx, [&] {
        set_loop_progress(run, base + span * static_cast<double>(buffer.written()) / (3 * plot_last));
    });
    return buffer;
}

// The ring's spline through every second profile point; the loop's
// progress base + span·k/(3·K).
point_buffer outer_buffer(solidworks_run& run, const outer_samples& outer, int base, int span)
{
    point_buffer buffer(3 * (outer.last / 4) + 2);
    add_pairs(buffer, outer.xy, outer.last, 4, 0, [&] {
        set_loop_progress(run, base + span * static_cast<double>(buffer.written()) / (3 * static_cast<double>(outer.last)));
    });
    return buffer;
}

void outer_ring(solidworks_run& run, const part_objects& s, const design_copy& design, int base, int span)
{
    const outer_samples outer = sample_outer(design, true);
    spline(run, s, outer_buffer(run, outer, base, span));
    vector(run, s);
    set_progress(run, 90);
    object circle = 0;
    check(run.sw.sw_create_circle(s.document, 0, 0, 0, design.design.max_outer_diameter / 2000, circle));
    extrude(run, s, extrusion::rotor, design.design.rotor_thickness);
    after_feature(run, s);
}

// A port outline's points 0 to last - 1, then (with the groove) the mouth
// point, then a copy of the first.
point_buffer port_buffer(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last,
                         const double* mouth = nullptr)
{
    point_buffer buffer(3 * static_cast<std::int64_t>(last) + (mouth ? 5 : 2));
    for (std::int64_t i = 0; i < last; ++i)
        buffer.add(at(x, i), at(y, i));
    if (mouth)
        buffer.add(mouth[0], mouth[1]);
    buffer.close();
    return buffer;
}

struct port_plan {
    const std::vector<double>& x;
    const std::vector<double>& y;
    std::int32_t last;
    bool double_sided;
    int progress; // after the near side's curve; 0 for none
};

// A port's far side (double-sided or shadow ports) from T + a up, then its
// near side from z = 0 down.
void port_solids(solidworks_run& run, const part_objects& s, const port_plan& port, double T, double a)
{
    const bool shadow = run.options.shadow_ports;
    if (port.double_sided || shadow) {
        spline(run, s, port_buffer(port.x, port.y, port.last));
        vector(run, s);
        double far_depth = 0.2 * T;
        if (port.double_sided)
            far_depth = T / 2;
        extrude_from_offset(run, s, far_depth, T + a);
    }
    spline(run, s, port_buffer(port.x, port.y, port.last));
    vector(run, s);
    if (port.progress)
        set_progress(run, port.progress);
    extrude(run, s, extrusion::port, port.double_sided ? T / 2 : T);
    after_feature(run, s);
}

void groove_solid(solidworks_run& run, const part_objects& s)
{
    const port_design_record& p = *run.ports;
    const double mouth[2] = {p.groove_mouth_outer_x, p.groove_mouth_outer_y};
    spline(run, s, port_buffer(p.groove_x, p.groove_y, p.groove_mouth_last, mouth));
    vector(run, s);
    set_progress(run, 95);
    extrude(run, s, extrusion::port, p.metering_groove_depth);
    after_feature(run, s);
}

// Both ports and the groove, with the stages of each port's near side.
void porting(solidworks_run& run, const part_objects& s, double T, double a, int inlet_progress, int outlet_progress)
{
    const port_design_record& p = *run.ports;
    const port_options& o = run.options;
    port_solids(run, s, {p.inlet_x, p.inlet_y, p.inlet_last, o.inlet_double_sided, inlet_progress}, T, a);
    port_solids(run, s, {p.outlet_x, p.outlet_y, p.outlet_last, o.outlet_double_sided, outlet_progress}, T, a);
    if (o.metering_groove)
        groove_solid(run, s);
}

} // namespace

solidworks_end solidworks_draw_trochoid(solidworks_run& run)
{
    return in_frame(run, 60, [&](const part_objects& s) {
        point_buffer buffer(10802);
        add_pairs(buffer, profiles_of(run).trochoid_points, 7201, 2, 0, [&] {
            set_loop_progress(run, 60 + 40 * static_cast<double>(buffer.written()) / 10800);
        });
        spline(run, s, buffer);
        set_progress(run, 90);
        after_feature(run, s);
    });
}

solidworks_end solidworks_draw_inner_rotor(solidworks_run& run)
{
    return in_frame(run, 60, [&](const part_objects& s) {
        spline(run, s, inner_buffer(run, 0, 60, 40));
        vector(run, s);
        set_progress(run, 90);
        extrude(run, s, extrusion::rotor, design_of(run).rotor_thickness);
    });
}

solidworks_end solidworks_draw_outer_rotor(solidworks_run& run)
{
    return in_frame(run, 60, outer_rereads(run), [&](const part_objects& s) {
        outer_ring(run, s, reread_outer_inputs(run), 60, 80);
    });
}

solidworks_end solidworks_draw_assembly(solidworks_run& run)
{
    return in_frame(run, 55, outer_rereads(run), [&](const part_objects& s) {
        // The inner rotor as the design held it at the start, at (e, 0).
        const double e = design_of(run).eccentricity;
        const double T = design_of(run).rotor_thickness;
        spline(run, s, inner_buffer(run, e, 55, 20));
        vector(run, s);
        set_progress(run, 70);
        extrude(run, s, extrusion::rotor, T);
        after_feature(run, s);
        set_progress(run, 75);
        outer_ring(run, s, reread_outer_inputs(run), 75, 40);
    });
}

solidworks_end solidworks_draw_porting(solidworks_run& run)
{
    return in_frame(run, 60, [&](const part_objects& s) {
        porting(run, s, design_of(run).rotor_thickness, design_of(run).axial_clearance, 70, 90);
    }, port_use::designed);
}

solidworks_end solidworks_draw_assembly_and_ports(solidworks_run& run)
{
    return in_frame(run, 55, outer_rereads(run), [&](const part_objects& s) {
        // The inner rotor: every plot point, the bar by the points stored.
        const rotor_profiles_record& profiles = profiles_of(run);
        const double plot_last = profiles.plot_last;
        point_buffer inner(static_cast<std::int64_t>(int_floor32(plot_last / 2)) * 3 + 2);
        add_pairs(inner, profiles.plot_points, static_cast<std::int64_t>(plot_last), 2, 0, [&] {
            set_loop_progress(run, 55 + 20 * static_cast<double>(inner.written() / 3) / plot_last);
        });
        spline(run, s, inner);
        vector(run, s);
        set_progress(run, 70);
        extrude(run, s, extrusion::rotor, design_of(run).rotor_thickness);
        after_feature(run, s);
        set_progress(run, 75);

        // The ring about (-e, 0): the outer profile sampled in the inner
        // rotor's frame, every second point, and the outer diameter.
        const design_copy copy = reread_outer_inputs(run);
        const rotor_design_record& d = copy.design;
        const outer_samples outer = sample_outer(copy, false);
        point_buffer ring(3 * (outer.last / 4) + 2);
        add_pairs(ring, outer.xy, outer.last, 4, 0, [&] {
            set_loop_progress(run, 75 + 40 * static_cast<double>(ring.written() / 3) /
                                            static_cast<double>(outer.last));
        });
        spline(run, s, ring);
        vector(run, s);
        set_progress(run, 90);
        const double D = d.max_outer_diameter, e = d.eccentricity;
        point_buffer rim(1082);
        for (int q = 0; q <= 360; ++q) {
            const double angle = q * 3.1415927 / 180;
            rim.add(D / 2 * std::cos(angle) - e, D / 2 * std::sin(angle));
        }
        spline(run, s, rim);
        extrude(run, s, extrusion::rotor, d.rotor_thickness);

        porting(run, s, d.rotor_thickness, d.axial_clearance, 0, 0);
        after_feature(run, s);
    }, port_use::designed);
}

} // namespace pellucor
