/*
 * Builds part documents in Solid Edge from the last calculated rotor design, through the
 * `solidedge::application` interface. Each public builder goes through `run_builder`, which checks
 * the stored profiles, the reread boxes and, for port builders, the port design, then runs the
 * builder's body under the failure handler with Solid Edge released at the end. The bodies share
 * one sequence: thin the sampled outlines into `run.lists`, connect to Solid Edge, add a part
 * document, put profiles on reference planes, draw a spline or circle in each, end the profiles,
 * then extrude or cut. Design lengths are in millimetres and are divided by 1000 where they reach
 * Solid Edge. `solidedge_hexagon_sample` stands apart: it attaches to a running Solid Edge and
 * sketches a hexagon through the member-name calls.
 */
#include "cad/solidedge/solidedge_builders.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "cad/cad_guard.h"
#include "cad/kernel/package_stage.h"
#include "cad/solidedge/solidedge_texts.h"
#include "cad/solidedge/solidedge_thinning.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "design/calculate_profiles.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {

using solidedge::object;
using solidedge::profile_array;
using solidedge::side_1;
using solidedge::side_2;

// The order passed to every B-spline the builders draw.
constexpr std::int32_t spline_order = 8;
// The mode passed to every `se_end_profile` call here, the hexagon sample's included.
constexpr std::int32_t end_mode = 1;
// The number of inner-profile samples walked, and the largest step the resolution box may give;
// `inner_points` requires at least this many x and y values.
constexpr std::size_t inner_samples = 3600;
// The number of trochoid points read; their list is sized to two values per point.
constexpr std::size_t trochoid_samples = 3601;

// The program lets go of Solid Edge however the run ends.
struct releasing {
    solidedge::application& se;
    // Runs on a normal return and while a `cad::failure` unwinds alike, so every exit from a
    // builder that made a `releasing` calls `release` exactly once.
    ~releasing() { se.release(); }
};

void set_progress(solidedge_run& run, int percent)
{
    // The percentage goes in twice: as the bar's value and as its text, e.g. 30 becomes 30.0f and
    // "30%".
    run.progress.set_progress(static_cast<float>(percent), std::to_string(percent) + "%", false);
}

void show_progress(solidedge_run& run)
{
    // Every builder that shows progress starts at 10%; its later steps only raise it.
    run.progress.show_progress(std::nullopt);
    set_progress(run, 10);
}

// The builders take the design of the last completed Calculate Profiles.
bool profiles_ready(solidedge_run& run)
{
    // Stores the design in `run.calculated`; `design_of` and `profiles_of` dereference it
    // unchecked, so they hold only after this has returned true.
    run.calculated = design_to_build(run.source, run.dlg);
    return run.calculated != nullptr;
}

const rotor_design_record& design_of(const solidedge_run& run) { return run.calculated->design; }
const rotor_profiles_record& profiles_of(const solidedge_run& run) { return run.calculated->profiles; }

// Units code 2 reads the boxes as inches; any other code reads them unconverted.
bool inch_mode(const solidedge_run& run) { return run.app_state.length_units == 2; }

// The outer rotor's design: the calculated one with the design window's
// boxes read into a copy of it.
design_copy reread_outer_design(const solidedge_run& run)
{
    design_copy copy = reread_design_copy(*run.calculated, run.boxes, inch_mode(run), reread_form::outer_rotor);
    // The lobe count typed into the box is checked before any outline is sampled from the copy.
    check_typed_lobes(copy.design.num_lobes);
    return copy;
}

// The failure handler: the licence message, then the progress window closed.
template <class F>
solidedge_end handled(solidedge_run& run, bool with_progress, F&& body)
{
    // A body that completes is reported as built; any other outcome of the stage shows the licence
    // message in the interface language.
    if (cad::run_stage(std::forward<F>(body)))
        return solidedge_end::built;
    run.dlg.message(pick(solidedge_texts::licence_needed, run.app_state.ui_language));
    // The window is closed here only when the builder opened one, since the body closes it itself
    // only on success.
    if (with_progress)
        run.progress.close_progress();
    return solidedge_end::package_failure;
}

// The design window's boxes a builder reads again, in the unit at hand.
reread_list rereads(const solidedge_run& run, reread_form form) { return boxes_read_by(form, inch_mode(run)); }

// `designed` makes `run_builder` fetch the port design before Solid Edge is touched.
enum class port_use { none, designed };

// A builder's run: the profiles check, the boxes it reads again (and the
// unit) as the calculation left them and the ports check of one that uses
// ports, then the body under the failure handler (with the progress window
// from 10 to 100 where it has one); the program lets go of Solid Edge
// however it ends.
template <class F>
solidedge_end run_builder(solidedge_run& run, bool with_progress, const reread_list& rereads, F&& body,
                          port_use ports = port_use::none)
{
    if (!profiles_ready(run))
        return solidedge_end::no_profiles;
    // Any box that no longer matches the calculation ends the run as `design_changed`, before
    // Solid Edge is contacted.
    if (!rereads_stand(*run.calculated, run.boxes, inch_mode(run), rereads, run.dlg, run.app_state))
        return solidedge_end::design_changed;
    if (ports == port_use::designed) {
        // Stores the port design in `run.ports`, which the port builders dereference without a
        // further check.
        run.ports = ports_to_build(run.source, run.dlg);
        if (!run.ports)
            return solidedge_end::no_ports;
    }
    // Made only after every check has passed, so the `no_profiles`, `design_changed` and
    // `no_ports` ends never call `release`.
    releasing guard{run.se};
    if (with_progress)
        show_progress(run);
    return handled(run, with_progress, [&] {
        body(run.se);
        // The 100% step and the close sit inside the stage, so a failure part-way leaves the
        // closing to `handled` instead.
        if (with_progress) {
            set_progress(run, 100);
            run.progress.close_progress();
        }
    });
}

void start_application(solidedge::application& se)
{
    // Each builder that calls this later sets the application flag back to true once it has made
    // its profiles.
    se.se_set_property_59(true);
    se.se_set_application_flag(false);
}

// Takes the running Solid Edge, else starts one; failures are the next call's.
void se_connect(solidedge::application& se)
{
    if (!se.get_running_object(solidedge_texts::prog_id))
        se.create_object(solidedge_texts::prog_id);
}

void connect_and_start(solidedge::application& se)
{
    se_connect(se);
    start_application(se);
}

object new_part(solidedge::application& se, object documents)
{
    // Each call adds another part document to the collection.
    return se.se_add_part_document(documents, solidedge_texts::part_document);
}

object first_reference_plane(solidedge::application& se, object part)
{
    // Index 1 is the first plane of the part's reference-plane collection.
    return se.se_reference_plane(se.se_reference_planes(part), 1);
}

// A new profile set with one profile on the plane, in slot 1 of its array.
profile_array new_profile(solidedge::application& se, object part, object plane)
{
    // Each call makes a new profile set. Slot 2 stays 0, and the builders pass a count of 1 so
    // that only slot 1 is read.
    const object set = se.se_add_profile_set(se.se_profile_sets(part));
    return {se.se_add_profile(set, plane), 0};
}

void draw_spline(solidedge::application& se, object curves, std::int32_t count, const std::vector<double>& list)
{
    se.se_add_bspline(curves, spline_order, count, list);
}

// The design window's hidden resolution box as the inner step.
std::size_t inner_step(const solidedge_run& run)
{
    // The box must hold a whole number from 1 to 3600. The negated comparison also turns away NaN.
    // For example, "4" gives step 4, while "0", "2.5" or "3601" raise `invalid_argument`.
    const double c = text_to_number(run.boxes.coarseness);
    if (!(c >= 1) || c > static_cast<double>(inner_samples) || c != std::floor(c))
        raise_calc_error(calc_fault::invalid_argument);
    return static_cast<std::size_t>(c);
}

outline_samples inner_points(const rotor_profiles_record& p)
{
    // The size check covers every index below 3600, so the returned sampler reads without
    // checking. It holds `p` by reference, so the record must outlive it.
    if (p.inner_x.size() < inner_samples || p.inner_y.size() < inner_samples)
        raise_calc_error(calc_fault::out_of_range);
    return [&p](std::size_t s) { return outline_point{p.inner_x[s], p.inner_y[s]}; };
}

outline_samples interleaved(const std::vector<double>& xy)
{
    // Each read checks its own bound. For example, six values hold samples 0 to 2, and asking for
    // sample 3 raises `out_of_range`.
    return [&xy](std::size_t s) {
        if (2 * s + 1 >= xy.size())
            raise_calc_error(calc_fault::out_of_range);
        return outline_point{xy[2 * s], xy[2 * s + 1]};
    };
}

outline_samples outline(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    // `last` is checked once against both vectors, so callers may read samples 0 to `last`
    // unchecked. A `last` of -1, or one equal to either size, raises.
    if (last < 0 || static_cast<std::size_t>(last) >= x.size() || static_cast<std::size_t>(last) >= y.size())
        raise_calc_error(calc_fault::out_of_range);
    return [&x, &y](std::size_t s) { return outline_point{x[s], y[s]}; };
}

// The inner profile into its list, sized to the drawing points; the point count.
std::int32_t thin_inner(solidedge_run& run, std::size_t step, double tolerance, drop_test test)
{
    const rotor_profiles_record& p = profiles_of(run);
    // A `plot_last` of zero or less raises before the list is touched.
    if (p.plot_last <= 0)
        raise_calc_error(calc_fault::out_of_range);
    // The list holds `plot_last` rounded half to even, plus one, values, all zeroed before the
    // thinning writes into them.
    run.lists.inner.assign(static_cast<std::size_t>(round_half_even32(p.plot_last)) + 1, 0.0);
    // The point count the thinning returns is the count later passed to `draw_spline`, so it must
    // match what was written into `run.lists.inner`.
    return thin_profile_points(inner_points(p), inner_samples, {step, tolerance, test}, closing_rule::first_candidate,
                               run.lists.inner);
}

// The outer rotor's samples up to the last index, thinned and moved so that
// its centre lies at (-e, 0); the point count.
std::int32_t thin_outer(solidedge_run& run, const solidedge_outer_samples& outer, double e)
{
    // `last` is the index of the last value stored, so the list holds `last + 1` values and there
    // are `(last + 1) / 2` points. For example, `last` 9 gives 10 values and 5 points.
    run.lists.outer.assign(static_cast<std::size_t>(outer.last) + 1, 0.0);
    // Step 5 and tolerance 0.001; the extra `e` is what shifts the centre to (-e, 0).
    return thin_profile_points(interleaved(outer.xy), (static_cast<std::size_t>(outer.last) + 1) / 2,
                               {5, 0.001, drop_test::strict, e}, closing_rule::first_candidate, run.lists.outer);
}

// A port outline into its list, sized 0 .. last.
std::int32_t thin_port(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last,
                       closing_rule closing, std::vector<double>& list)
{
    const outline_samples samples = outline(x, y, last);
    // Sized to `last + 1` values for the samples 0 to `last`, after `outline` has checked the
    // bound.
    list.assign(static_cast<std::size_t>(last) + 1, 0.0);
    return thin_profile_points(samples, static_cast<std::size_t>(last) + 1, {5, 0.001, drop_test::strict}, closing,
                               list);
}

// The groove from its inner mouth point along the groove to its outer mouth
// point, closed on point 0; the extension into the port is left out.
std::int32_t thin_groove(const port_design_record& p, std::vector<double>& list)
{
    const std::int32_t mouth = p.groove_mouth_last;
    // `outline` raises if `mouth` is negative or past either vector, so the `max` below only
    // matters once that check has passed.
    const outline_samples samples = outline(p.groove_x, p.groove_y, mouth);
    list.assign(2 * static_cast<std::size_t>(std::max(mouth, 0)) + 1, 0.0);
    put_point(list, 0, samples(0));
    std::size_t w = 2;
    // The walk covers only the inner samples 1 to `mouth - 1`; it writes from `w` onward and
    // returns the next free index.
    if (mouth >= 2)
        w = thin_walk(samples, 1, static_cast<std::size_t>(mouth) - 1, {5, 0.001, drop_test::strict}, list, w);
    put_point(list, w, {p.groove_mouth_outer_x, p.groove_mouth_outer_y});
    w += 2;
    put_point(list, w, samples(0));
    // `w` is the x index of the last point written, so `(w + 2) / 2` is the point count. For
    // example, a closing write at `w` 4 means 3 points.
    return static_cast<std::int32_t>((w + 2) / 2);
}


// The outer rotor's features: the disc of the maximum diameter about the
// outer rotor's centre sketched and closed, the bore's spline drawn and
// closed, the disc extruded by the thickness and the bore cut through it;
// the model collection.
object ring_features(solidedge_run& run, const rotor_design_record& d, object part, object disc_plane,
                     object bore_curves, const profile_array& bore, std::int32_t bore_count)
{
    solidedge::application& se = run.se;
    const profile_array disc = new_profile(se, part, disc_plane);
    // The centre is x = -eccentricity mm in metres. The radius halves the diameter and converts
    // it, e.g. 60 mm gives 0.03 m.
    se.se_add_circle(se.se_circles(disc[0]), -d.eccentricity / 1000, 0, d.max_outer_diameter / 2000);
    // Both profiles are ended before any feature uses them. The status is not checked here.
    se.se_end_profile(disc[0], end_mode);
    // Reads `run.lists.outer`, so `thin_outer` must have filled it, and produced `bore_count`,
    // before this call.
    draw_spline(se, bore_curves, bore_count, run.lists.outer);
    se.se_end_profile(bore[0], end_mode);
    set_progress(run, 90);
    const double depth = d.rotor_thickness / 1000;
    const object models = se.se_models(part);
    const object body = se.se_add_extrusion(models, 1, disc, side_2, depth, solidedge::arguments::named);
    // The cut goes to the cut collection of the body just made. Its depth and side are the disc's,
    // so the bore runs through the whole thickness.
    se.se_add_cut(se.se_model_cuts(body), 1, bore, side_2, depth, solidedge::arguments::named);
    // The collection is returned so a caller can add further features to the same part, as the
    // assembly does.
    return models;
}

} // namespace

solidedge_outer_samples solidedge_outer_profile(const rotor_design_record& design,
                                                const rotor_profiles_record& profiles)
{
    outer_profile_settings settings;
    settings.fillet_steps = 10;
    settings.outer_centred = true;
    settings.repeat_arc_starts = true;
    settings.design_arrays = false;
    // The chain is interleaved x, y values with the outer rotor centred.
    const std::vector<double> chain = sample_outer_profile(design, profiles, settings);
    if (chain.size() < 2)
        raise_calc_error(calc_fault::out_of_range);
    const std::int32_t n = design.num_lobes;
    // The capacity grows with the lobe count, with a larger factor when there is a fillet. For
    // example, 5 lobes without a fillet give 2 * 5 * 304 + 1 = 3041, so 3042 values.
    const std::int32_t bound = design.outer_fillet_radius != 0 ? 2 * n * 326 + 1 : 2 * n * 304 + 1;
    solidedge_outer_samples out;
    out.xy.assign(static_cast<std::size_t>(bound) + 1, 0.0);
    std::size_t i = 0;
    auto put = [&](double x, double y) {
        // A chain longer than the capacity raises `out_of_range` instead of writing past it.
        if (i + 1 >= out.xy.size())
            raise_calc_error(calc_fault::out_of_range);
        out.xy[i++] = x;
        out.xy[i++] = y;
    };
    // The first point is written once before the loop and again as the loop's first pair, then
    // twice more after it. For example, chain points p0, p1, p2 become p0, p0, p1, p2, p0, p0: 12
    // values, `last` 11.
    put(chain[0], chain[1]);
    // A trailing unpaired value in the chain is skipped by the `k + 1` test.
    for (std::size_t k = 0; k + 1 < chain.size(); k += 2)
        put(chain[k], chain[k + 1]);
    put(chain[0], chain[1]);
    put(chain[0], chain[1]);
    // `last` is the index of the last value written, not a point count.
    out.last = static_cast<std::int32_t>(i - 1);
    return out;
}

solidedge_end solidedge_draw_inner_rotor(solidedge_run& run)
{
    return run_builder(run, true, reread_list{}, [&](solidedge::application& se) {
        // Thinning comes before the connection, so a bad resolution box or short samples fail
        // before Solid Edge is called.
        const std::int32_t count = thin_inner(run, inner_step(run), 0.009, drop_test::strict);
        set_progress(run, 30);
        connect_and_start(se);
        set_progress(run, 60);
        const object part = new_part(se, se.se_documents());
        set_progress(run, 70);
        const object plane = first_reference_plane(se, part);
        const profile_array profile = new_profile(se, part, plane);
        se.se_set_application_flag(true);
        draw_spline(se, se.se_bspline_curves(profile[0]), count, run.lists.inner);
        se.se_end_profile(profile[0], end_mode);
        // Thickness in millimetres to metres, e.g. 10 mm gives 0.01 m.
        const double depth = design_of(run).rotor_thickness / 1000;
        set_progress(run, 85);
        // Passed by position, unlike the extrusion in `ring_features`.
        se.se_add_extrusion(se.se_models(part), 1, profile, side_2, depth);
    });
}

solidedge_end solidedge_draw_trochoid(solidedge_run& run)
{
    return run_builder(run, true, reread_list{}, [&](solidedge::application& se) {
        connect_and_start(se);
        set_progress(run, 50);
        const object part = new_part(se, se.se_documents());
        const object plane = first_reference_plane(se, part);
        const profile_array profile = new_profile(se, part, plane);
        se.se_set_application_flag(true);
        set_progress(run, 70);
        // The same curves collection serves every attempt; only the point list is rebuilt.
        const object curves = se.se_bspline_curves(profile[0]);
        double tolerance = 0.001;
        // With retries set to N there are N + 1 attempts, at tolerances 0.001, 0.002 and so on.
        // The last failure is thrown on to the handler.
        for (int retry = 0;; ++retry) {
            // Refilled from zero on every attempt, so no points from a failed thinning remain.
            run.lists.trochoid.assign(2 * trochoid_samples, 0.0);
            const std::int32_t count =
                thin_profile_points(interleaved(profiles_of(run).trochoid_points), trochoid_samples,
                                    {5, tolerance, drop_test::strict}, closing_rule::first_stored, run.lists.trochoid);
            set_progress(run, 90);
            try {
                draw_spline(se, curves, count, run.lists.trochoid);
                // Nothing is extruded: this builder leaves only the closed trochoid profile.
                se.se_end_profile(profile[0], end_mode);
                break;
            } catch (const cad::failure&) {
                // Thinner points may make a spline Solid Edge accepts.
                if (retry == trochoid_spline_retries)
                    throw;
                tolerance += 0.001;
            }
        }
    });
}

solidedge_end solidedge_draw_outer_rotor(solidedge_run& run)
{
    return run_builder(run, true, rereads(run, reread_form::outer_rotor), [&](solidedge::application& se) {
        connect_and_start(se);
        const object part = new_part(se, se.se_documents());
        const object outline_plane = first_reference_plane(se, part);
        // A separate fetch of the first plane serves the disc profile, while the outline uses the
        // other.
        const object disc_plane = first_reference_plane(se, part);
        set_progress(run, 50);
        // The outline is sampled from the boxes as reread, not from the stored calculation.
        const design_copy outer_design = reread_outer_design(run);
        const rotor_design_record& d = outer_design.design;
        const solidedge_outer_samples outer = solidedge_outer_profile(d, outer_design.profiles);
        set_progress(run, 60);
        // The eccentricity shifts the outline onto the centre where `ring_features` draws the
        // disc.
        const std::int32_t count = thin_outer(run, outer, d.eccentricity);
        set_progress(run, 70);
        const profile_array outline = new_profile(se, part, outline_plane);
        se.se_set_application_flag(true);
        const object curves = se.se_bspline_curves(outline[0]);
        // From here a failure is reported as before: nothing is passed off as built.
        set_progress(run, 80);
        ring_features(run, d, part, disc_plane, curves, outline, count);
    });
}

solidedge_end solidedge_draw_assembly(solidedge_run& run)
{
    return run_builder(run, true, rereads(run, reread_form::outer_rotor), [&](solidedge::application& se) {
        const design_copy outer_design = reread_outer_design(run);
        const rotor_design_record& d = outer_design.design;
        connect_and_start(se);
        set_progress(run, 50);
        // The inclusive drop test is used here, while the inner-rotor builder uses the strict one.
        const std::int32_t inner_count = thin_inner(run, inner_step(run), 0.009, drop_test::inclusive);
        set_progress(run, 60);
        const object part = new_part(se, se.se_documents());
        const object plane = first_reference_plane(se, part);
        // The inner profile, the outer outline and the disc all sit on this one plane.
        const profile_array inner = new_profile(se, part, plane);
        se.se_set_application_flag(true);
        draw_spline(se, se.se_bspline_curves(inner[0]), inner_count, run.lists.inner);
        se.se_end_profile(inner[0], end_mode);
        set_progress(run, 70);
        const solidedge_outer_samples outer_samples = solidedge_outer_profile(d, outer_design.profiles);
        set_progress(run, 80);
        const std::int32_t outer_count = thin_outer(run, outer_samples, d.eccentricity);
        const profile_array outer = new_profile(se, part, plane);
        se.se_set_application_flag(true);
        const object outer_curves = se.se_bspline_curves(outer[0]);
        set_progress(run, 80);
        // The disc and the bore go into the model first; the inner rotor's extrusion is then added
        // to the collection this returns.
        const object models = ring_features(run, d, part, plane, outer_curves, outer, outer_count);
        // Passed by position.
        se.se_add_extrusion(models, 1, inner, side_2, d.rotor_thickness / 1000);
    });
}

namespace {

// One port outline of the porting: its plane, profile, spline and count.
struct port_sketch {
    // Points at one of the lists in `run.lists`; the sketch does not own it.
    const std::vector<double>* points = nullptr;
    // The point count from thinning. It stays 0 for a groove that is not drawn.
    std::int32_t count = 0;
    // These three are filled in stages by the porting builders' loops.
    object plane = 0;
    profile_array profile{};
    object curves = 0;
};

} // namespace

solidedge_end solidedge_draw_porting(solidedge_run& run)
{
    return run_builder(run, true, rereads(run, reread_form::thickness), [&](solidedge::application& se) {
        const port_design_record& p = *run.ports;
        const port_options& o = run.options;
        // The thickness from its box (commas read as points), for this run alone.
        const double T = box_to_number(run.boxes.thick) * (inch_mode(run) ? mm_per_inch : 1.0);
        // The design's axial clearance; it places the far face's planes at (T + a) / 1000 below.
        const double a = design_of(run).axial_clearance;
        solidedge_point_lists& lists = run.lists;
        port_sketch inlet{&lists.inlet}, outlet{&lists.outlet}, groove{&lists.groove};
        // Inlet and outlet close with `first_stored` here; the assembly-and-ports builder uses
        // `first_candidate`.
        inlet.count = thin_port(p.inlet_x, p.inlet_y, p.inlet_last, closing_rule::first_stored, lists.inlet);
        set_progress(run, 20);
        outlet.count = thin_port(p.outlet_x, p.outlet_y, p.outlet_last, closing_rule::first_stored, lists.outlet);
        set_progress(run, 30);
        // Without the groove, its sketch keeps count 0 and never enters `first_stage`.
        if (o.metering_groove)
            groove.count = thin_groove(p, lists.groove);
        set_progress(run, 40);
        connect_and_start(se);
        set_progress(run, 70);
        const object part = new_part(se, se.se_documents());
        const object planes = se.se_reference_planes(part);
        const object base = se.se_reference_plane(planes, 1);
        // A double-sided port takes half the thickness on this face. For example, T = 8 mm gives
        // 0.004 m, else 0.008 m.
        const double d_in = o.inlet_double_sided ? T / 2000 : T / 1000;
        const double d_out = o.outlet_double_sided ? T / 2000 : T / 1000;
        // The groove depth in millimetres, as metres.
        const double g = p.metering_groove_depth / 1000;

        std::vector<std::pair<port_sketch*, double>> first_stage{{&inlet, d_in}, {&outlet, d_out}};
        if (o.metering_groove)
            first_stage.emplace_back(&groove, g);
        for (auto& [sketch, depth] : first_stage)
            sketch->plane = se.se_add_offset_plane(planes, base, depth, side_1);
        for (auto& [sketch, depth] : first_stage)
            sketch->profile = new_profile(se, part, sketch->plane);
        se.se_set_application_flag(true);
        for (auto& [sketch, depth] : first_stage)
            sketch->curves = se.se_bspline_curves(sketch->profile[0]);
        for (auto& [sketch, depth] : first_stage) {
            draw_spline(se, sketch->curves, sketch->count, *sketch->points);
            se.se_end_profile(sketch->profile[0], end_mode);
        }
        set_progress(run, 80);
        const object models = se.se_models(part);
        for (auto& [sketch, depth] : first_stage)
            se.se_add_extrusion(models, 1, sketch->profile, side_2, depth);
        set_progress(run, 90);

        // The far housing face: double-sided halves, else shadow ports.
        const struct {
            bool made;
            const port_sketch* outline;
            double depth;
        } far_side[] = {
            {o.outlet_double_sided, &outlet, T / 2000},
            {o.inlet_double_sided, &inlet, T / 2000},
            {!o.outlet_double_sided && o.shadow_ports, &outlet, T / 5000},
            {!o.inlet_double_sided && o.shadow_ports, &inlet, T / 5000},
        };
        for (const auto& copy : far_side) {
            if (!copy.made)
                continue;
            // Every copy gets a new plane at the same offset on side 2. For example, T = 8 mm and
            // a = 0.05 mm put it at 0.00805 m.
            const object plane = se.se_add_offset_plane(planes, base, (T + a) / 1000, side_2);
            const profile_array profile = new_profile(se, part, plane);
            draw_spline(se, se.se_bspline_curves(profile[0]), copy.outline->count, *copy.outline->points);
            se.se_end_profile(profile[0], end_mode);
            // The copies are drawn without setting the application flag again; it is still true
            // from the first stage.
            se.se_add_extrusion(models, 1, profile, side_2, copy.depth);
        }
    }, port_use::designed);
}

solidedge_end solidedge_draw_assembly_and_ports(solidedge_run& run)
{
    // No progress window here, so the failure handler closes none.
    return run_builder(run, false, rereads(run, reread_form::outer_rotor), [&](solidedge::application& se) {
        const design_copy outer_design = reread_outer_design(run);
        const rotor_design_record& d = outer_design.design;
        const double depth = d.rotor_thickness / 1000;
        // Unlike `se_connect`, this always starts a new instance and turns a refused start into a
        // failure at once.
        if (!se.create_object(solidedge_texts::prog_id))
            throw cad::failure("Solid Edge could not be started");
        start_application(se);
        const object documents = se.se_documents();
        const object part1 = new_part(se, documents);
        const object plane1 = first_reference_plane(se, part1);
        // At most 720 candidates and the closing point.
        run.lists.inner.assign(2 * 721, 0.0);
        const std::int32_t inner_count =
            thin_profile_points(inner_points(profiles_of(run)), inner_samples, {5, 0.001, drop_test::inclusive},
                                closing_rule::first_candidate, run.lists.inner);
        // Fetched before the inner profile is made; both outer profiles go on this plane.
        const object plane1_again = first_reference_plane(se, part1);
        const profile_array inner = new_profile(se, part1, plane1);
        se.se_set_application_flag(true);
        draw_spline(se, se.se_bspline_curves(inner[0]), inner_count, run.lists.inner);
        se.se_end_profile(inner[0], end_mode);
        const object models1 = se.se_models(part1);
        se.se_add_extrusion(models1, 1, inner, side_2, depth);

        const std::int32_t outer_count =
            thin_outer(run, solidedge_outer_profile(d, outer_design.profiles), d.eccentricity);
        // One profile set holds two profiles, the outer outline and the disc, unlike
        // `new_profile`, which makes a set per profile.
        const object outer_set = se.se_add_profile_set(se.se_profile_sets(part1));
        const profile_array outer{se.se_add_profile(outer_set, plane1_again), 0};
        draw_spline(se, se.se_bspline_curves(outer[0]), outer_count, run.lists.outer);
        se.se_end_profile(outer[0], end_mode);
        // The outline and the disc are separate extrusions into the same collection; no cut is
        // made here.
        se.se_add_extrusion(models1, 1, outer, side_2, depth);
        const profile_array disc{se.se_add_profile(outer_set, plane1_again), 0};
        se.se_add_circle(se.se_circles(disc[0]), -d.eccentricity / 1000, 0, d.max_outer_diameter / 2000);
        se.se_end_profile(disc[0], end_mode);
        se.se_add_extrusion(models1, 1, disc, side_2, depth);

        const object part2 = new_part(se, documents);
        const port_design_record& p = *run.ports;
        solidedge_point_lists& lists = run.lists;
        port_sketch inlet{&lists.inlet}, outlet{&lists.outlet}, groove{&lists.groove};
        inlet.count = thin_port(p.inlet_x, p.inlet_y, p.inlet_last, closing_rule::first_candidate, lists.inlet);
        outlet.count = thin_port(p.outlet_x, p.outlet_y, p.outlet_last, closing_rule::first_candidate, lists.outlet);
        std::vector<std::pair<port_sketch*, double>> ports{{&inlet, depth}, {&outlet, depth}};
        if (run.options.metering_groove) {
            groove.count = thin_groove(p, lists.groove);
            // A tenth of the rotor thickness in metres, e.g. 10 mm gives 0.001 m.
            ports.emplace_back(&groove, d.rotor_thickness / 10000);
        }
        const object plane2 = first_reference_plane(se, part2);
        for (auto& [sketch, extent] : ports)
            sketch->profile = new_profile(se, part2, plane2);
        se.se_set_application_flag(true);
        for (auto& [sketch, extent] : ports)
            sketch->curves = se.se_bspline_curves(sketch->profile[0]);
        for (auto& [sketch, extent] : ports) {
            draw_spline(se, sketch->curves, sketch->count, *sketch->points);
            se.se_end_profile(sketch->profile[0], end_mode);
        }
        const object models2 = se.se_models(part2);
        for (auto& [sketch, extent] : ports)
            se.se_add_extrusion(models2, 1, sketch->profile, side_1, extent);
    }, port_use::designed);
}

solidedge_end solidedge_hexagon_sample(solidedge::application& se, dialogs& dlg)
{
    // Made first, so even a failed attach is followed by `release`.
    releasing guard{se};
    // Only attaches; it never starts Solid Edge.
    if (!se.get_running_object(solidedge_texts::sample_prog_id))
        throw cad::failure("Solid Edge is not running");
    const object document = se.ActiveDocument();
    const object plane = se.RefPlanes(document, 1);
    const object profile = se.se_add_profile(se.ProfileSets_Add(document), plane);
    // The point in metres, given in the profile plane's own co-ordinates; it becomes the hexagon's
    // centre.
    const auto [X, Y] = se.Convert3DCoordinate(profile, 0.0889, 0.0635, 0.0889);
    const object lines = se.Lines2d(profile);
    const object relations = se.Relations2d(profile);
    // h = 0.03175, b = h * sin 30° = 0.015875, and r = h / cos 30° ≈ 0.036662.
    const double h = 0.0635 / 2;
    const double angle = pi_long / 180 * 30;
    const double b = h * std::sin(angle);
    const double r = h / std::cos(angle);
    // Two corners lie on the x axis at distance r, and four lie at (±b, ±h), listed anticlockwise
    // from +x.
    const double corners[6][2] = {{X + r, Y}, {X + b, Y + h}, {X - b, Y + h},
                                  {X - r, Y}, {X - b, Y - h}, {X + b, Y - h}};
    object line[6];
    for (int k = 0; k < 6; ++k) {
        const double* from = corners[k];
        const double* to = corners[(k + 1) % 6];
        line[k] = se.AddBy2Points(lines, from[0], from[1], to[0], to[1]);
    }
    for (int k = 0; k < 6; ++k)
        se.AddKeypoint(relations, line[k], std::nullopt, line[(k + 1) % 6], std::nullopt);
    const std::int32_t status = se.se_end_profile(profile, end_mode);
    if (status != 0) {
        // The English text with the status number appended; nothing is extruded.
        dlg.message(solidedge_texts::profile_validation_failure.en + std::to_string(status));
        return solidedge_end::profile_invalid;
    }
    // Model 1 of the active document gets the protrusion, swept 0.0381 m from the profile.
    se.AddFinite(se.ExtrudedProtrusions(se.Models(document, 1)), profile, side_1, side_2, 0.0381);
    return solidedge_end::built;
}

} // namespace pellucor
