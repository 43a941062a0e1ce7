/*
 * Builds CATIA Part documents for the trochoid, the inner rotor, the outer rotor, the assembly and
 * the porting, all through the catia::application held by a catia_run. Each public builder hands a
 * lambda of steps to run_builder. run_builder first requires calculated profiles, rechecks the
 * boxes where a reread form is given, and for porting requires designed ports. Only then does it
 * run the steps inside cad::run_stage. The steps share one part_build, whose stage is advanced by
 * mark before each CATIA call, so a failure message can name where it stopped. Helpers add the
 * document, sketches, control points, splines, pads and pockets in a fixed order and show progress
 * as whole percentages.
 */
#include "cad/catia/catia_builders.h"

#include <cmath>
#include <optional>
#include <string>

#include "cad/autocad/autocad_builders.h"
#include "cad/cad_guard.h"
#include "cad/kernel/package_stage.h"
#include "cad/catia/catia_texts.h"
#include "core/checked.h"
#include "core/number_text.h"
#include "design/outer_profile.h"

namespace pellucor {

namespace {

using catia::object;

// Millimetres per inch: point coordinates are divided by it when the run's length unit code is 2.
constexpr double inch = 25.4;

// How the English failure text ends.
enum class stage_text { none, spaced, joined };

// One run of a builder: the stage its failure reports and the objects it
// holds (released when it ends).
struct part_build {
    catia_run& run;
    // The last stage marked; it stays 0 until a builder marks one, and it is what follows the
    // error-code text.
    int stage = 0;
    // Handles taken from CATIA for this run. A value of 0 means not yet taken, which pad relies on
    // for the shape factory.
    object document = 0, part = 0, plane = 0, shape_factory = 0;

    catia::application& cat() { return run.cat; }
    // A stage of 0 leaves the previous one in place, so helpers called with default stages keep
    // the builder's own marks.
    void mark(int s)
    {
        if (s != 0)
            stage = s;
    }
};

void set_progress(catia_run& run, int percent, bool repaint = false)
{
    // The label is the integer percent followed by "%", so 60 gives "60%". The repaint flag is
    // passed through, for the per-point updates.
    run.progress.set_progress(static_cast<float>(percent), std::to_string(percent) + "%", repaint);
}

// Int(base + span * k / denominator); a zero denominator is a run-time error.
int progress_step(double base, double span, double k, double denominator)
{
    // Example: base 70, span 20, k 900 and denominator 1800 give floor(70 + 10) = 80.
    return static_cast<int>(std::floor(base + checked_div(span * k, denominator)));
}

// Applied to stored points and to the groove depth; thicknesses read from the boxes, such as T,
// are passed as typed.
double divisor(const catia_run& run) { return run.app_state.length_units == 2 ? inch : 1.0; }

// Only designed makes run_builder fetch and require run.ports before the steps.
enum class port_use { none, designed };

// Runs a builder: the profiles check, the boxes it reads again and the
// ports check of one that uses ports first (nothing touched without them),
// then its steps under the failure report; its objects released at the end.
template <class Steps>
catia_end run_builder(catia_run& run, stage_text text, std::optional<reread_form> rereads, Steps&& steps,
                      port_use ports = port_use::none)
{
    // The calculated design is taken afresh and kept in run.calculated, so every step reads the
    // same record; a null result ends the run before CATIA is touched.
    run.calculated = design_to_build(run.source, run.dlg);
    if (!run.calculated)
        return catia_end::no_profiles;
    const bool inches = run.app_state.length_units == 2;
    // Only builders given a reread form compare the boxes again; the trochoid passes none and
    // skips this check.
    if (rereads && !rereads_stand(*run.calculated, run.boxes, inches, boxes_read_by(*rereads, inches), run.dlg,
                                  run.app_state))
        return catia_end::design_changed;
    if (ports == port_use::designed) {
        run.ports = ports_to_build(run.source, run.dlg);
        if (!run.ports)
            return catia_end::no_ports;
    }
    // s outlives the stage run, so the stage it reached can still go into the message.
    part_build s{run};
    // run_stage reports false instead of letting a failure out of the steps.
    const bool built = cad::run_stage([&] { steps(s); });
    if (!built) {
        std::string message = pick(catia_texts::licence_needed, run.app_state.ui_language);
        // The stage is appended only when the builder chose a text and ui_language is not 2. For
        // example, the inner rotor failing after mark(9) appends " Error code: 9".
        if (run.app_state.ui_language != 2 && text != stage_text::none)
            message += (text == stage_text::spaced ? catia_texts::error_code_spaced : catia_texts::error_code_joined) +
                       std::to_string(s.stage);
        run.dlg.message(message);
        run.progress.close_progress();
    }
    // Released on success and failure alike, after any message.
    run.cat.release();
    // Every failure inside the steps ends as package_missing, whatever stage it reached.
    return built ? catia_end::built : catia_end::package_missing;
}

void show_progress(catia_run& run)
{
    run.progress.show_progress(std::nullopt);
    // Every builder opens the display and shows 10% before connecting.
    set_progress(run, 10);
}

// connect_cad_app: attach, else start, errors ignored; then the first use
// of the application, where a missing CATIA fails.
void connect(part_build& s, int stage)
{
    if (!s.cat().GetObject())
        s.cat().CreateObject();
    // Marked after attaching or starting, so a failure in set_Visible or set_DisplayFileAlerts
    // reports this stage; the inner rotor reports 2 there.
    s.mark(stage);
    s.cat().set_Visible(true);
    s.cat().set_DisplayFileAlerts(true);
}

// Stages for the document, the part and its XY plane; any left at 0 keep the caller's mark.
struct part_stages {
    int add = 0, part = 0, plane = 0;
};

// The outer rotor passes its part stage twice, so the plane lookup reports the same number as the
// part lookup.
void new_part(part_build& s, part_stages st = {})
{
    s.mark(st.add);
    s.document = s.cat().Documents_Add("Part");
    s.mark(st.part);
    s.part = s.cat().Part(s.document);
    s.mark(st.plane);
    s.plane = s.cat().OriginElements_PlaneXY(s.part);
}

// Always adds to s.part, so new_part must have run first.
object add_sketch(part_build& s, object plane) { return s.cat().Sketches_Add(s.part, 1, plane); }

// One control point per point of the outline, the array sized first; the
// progress after each point, repainted; then the stage of the later points.
template <class Point, class Percent>
std::vector<object> control_points(part_build& s, object factory, std::size_t count, Point&& point_of,
                                   Percent&& percent_of, int stage_after = 0)
{
    // Sized first so each point lands at its own index k; CreateSpline gets them in that order.
    std::vector<object> points(count);
    for (std::size_t k = 0; k < count; ++k) {
        const auto [x, y] = point_of(k);
        points[k] = s.cat().CreateControlPoint(factory, x, y);
        // k starts at 0, so the first point shows the percent for k = 0.
        set_progress(s.run, percent_of(k), true);
        // A failure on point 0 reports the caller's earlier stage; after it, each later point
        // reports stage_after where that is not 0.
        s.mark(stage_after);
    }
    return points;
}

// Stages for creating the spline, making the sketch the in-work object and updating it.
struct spline_stages {
    int spline = 0, in_work = 0, update = 0;
};

void finish_spline(part_build& s, object factory, const std::vector<object>& points, object sketch,
                   spline_stages st = {})
{
    // The factory passed here is the one OpenEdition gave for this sketch, the same one the
    // control points were made on.
    s.mark(st.spline);
    s.cat().CreateSpline(factory, points);
    s.mark(st.in_work);
    s.cat().set_InWorkObject(s.part, sketch);
    s.mark(st.update);
    s.cat().UpdateObject(s.part, sketch);
}

// The shape factory is taken once, before the first pad.
object pad(part_build& s, object sketch, double length, int update_stage = 0)
{
    // Later pads reuse the cached factory; builders that set shape_factory beforehand also skip
    // this lookup.
    if (s.shape_factory == 0)
        s.shape_factory = s.cat().ShapeFactory(s.part);
    const object p = s.cat().AddNewPad(s.shape_factory, sketch, length);
    // Marked between adding and updating, so a failure in AddNewPad still reports the stage
    // before.
    s.mark(update_stage);
    s.cat().UpdateObject(s.part, p);
    return p;
}

void pocket(part_build& s, object sketch, double length)
{
    // Unlike pad, this looks the shape factory up on each call and updates the whole part rather
    // than the new feature.
    s.cat().AddNewPocket(s.cat().ShapeFactory(s.part), sketch, length);
    s.cat().Update(s.part);
}

object offset_plane(part_build& s, double offset)
{
    // Offset from the part's XY plane and put in a new hybrid body; the part is updated before a
    // sketch is placed on the plane.
    const object plane = s.cat().AddNewPlaneOffset(s.cat().HybridShapeFactory(s.part), s.plane, offset, 1);
    const object body = s.cat().HybridBodies_Add(s.part);
    s.cat().AppendHybridShape(body, plane);
    s.cat().Update(s.part);
    return plane;
}

// An interleaved outline of the records, checked against its storage.
const std::vector<double>& interleaved(const std::vector<double>& xy, double last)
{
    // last is the index of the last y value read, so it must be at least 1 and inside xy; NaN
    // fails the first test. Example: last 7201 needs at least 7202 values.
    if (!(last >= 1) || static_cast<std::size_t>(last) >= xy.size())
        raise_calc_error(calc_fault::out_of_range);
    return xy;
}

// Stages for sizing, the first point and each later point of inner_control_points.
struct point_stages {
    int sizing, first, later;
};

// Every point of the inner profile that Calculate Profiles stored, the
// closing one included; the progress from base over 40.
std::vector<object> inner_control_points(part_build& s, object factory, point_stages st, double base)
{
    s.mark(st.sizing);
    const rotor_profiles_record& profiles = s.run.calculated->profiles;
    const double last = profiles.plot_last;
    const std::vector<double>& p = interleaved(profiles.plot_points, last);
    // Example: plot_last 9 gives (9 - 1) / 2 + 1 = 5 points, read from p[0], p[1] through p[8],
    // p[9].
    const auto count = static_cast<std::size_t>((last - 1) / 2) + 1;
    const double d = divisor(s.run);
    s.mark(st.first);
    // Point k shows floor(base + 40k / last); with base 60 and last 9 the five points show 60, 64,
    // 68, 73 and 77.
    return control_points(
        s, factory, count, [&](std::size_t k) { return std::pair{p[2 * k] / d, p[2 * k + 1] / d}; },
        [&](std::size_t k) { return progress_step(base, 40, static_cast<double>(k), last); }, st.later);
}

// Steps 1 to 14 of the outer rotor, shared by the assembly with its own
// stages and progress values.
struct outer_steps {
    // Stages in the order build_outer_rotor marks them.
    int visible, add, part, sketches, sampling, points;
    // After each point, by the path taken; after the last point, every point taken.
    int each_second_point, each_point, every_point_done;
    int disc_pad, spline, pocket;
    // Percentages shown after connecting and after the part; the base of the point progress; the
    // percentage after the disc sketch.
    int progress_visible, progress_part, progress_base, progress_disc;
    // Shown after the spline only when set; the assembly leaves it empty.
    std::optional<int> progress_spline;
};

// Outer rotor alone: stages 19 to 28. The per-point stages are 0, so stage 24 holds through the
// points, and 25 follows only when every point was taken. Progress runs 50, 60, from 60, 85, 95.
constexpr outer_steps outer_rotor_steps{19, 20, 21, 22, 23, 24, 0, 0, 25, 26, 27, 28, 50, 60, 60, 85, 95};
// Assembly: stages 31 to 41, with 37 or 38 after each point and nothing extra when every point was
// taken. Progress runs 40, 45, from 45, 70, and none after the spline.
constexpr outer_steps assembly_steps{31, 32, 33, 34, 35, 36, 37, 38, 0, 39, 40, 41, 40, 45, 45, 70, std::nullopt};

// The outer rotor: the disc padded by T, the profile pocketed through it.
// The thickness as typed, for the inner rotor of the assembly.
double build_outer_rotor(part_build& s, const outer_steps& st)
{
    catia_run& run = s.run;
    show_progress(run);
    connect(s, st.visible);
    set_progress(run, st.progress_visible);
    new_part(s, {st.add, st.part, st.part});
    set_progress(run, st.progress_part);
    s.mark(st.sketches);
    const object disc_sketch = add_sketch(s, s.plane);
    const object profile_sketch = add_sketch(s, s.plane);
    // Both sketches are opened before any geometry; their factories take the disc circle and the
    // profile points.
    const object disc = s.cat().OpenEdition(disc_sketch);
    const object profile = s.cat().OpenEdition(profile_sketch);

    s.mark(st.sampling);
    // The values and the samples come from the typed boxes, not from the calculated record.
    const autocad_outer_values v = read_outer_values(run.boxes);
    const std::vector<double> sample = catia_outer_samples(run.boxes);
    // M is the last sample index. Above 4000, every second point is taken, with a stride of 4
    // values and a span of 80. Example: 8002 values give M 8001, P 4001, 2001 points, the last
    // read at q 8000 and 8001. Progress ends at floor(60 + 80 × 2001 / 8001) = 80. With 2002
    // values, 1001 points end at floor(60 + 40 × 1001 / 2001) = 80.
    const auto M = static_cast<double>(sample.size() - 1);
    const bool every_second = M > 4000;
    const std::size_t P = sample.size() / 2;
    const std::size_t count = every_second ? (P + 1) / 2 : P;
    const std::size_t stride = every_second ? 4 : 2;
    const double span = every_second ? 80 : 40;
    s.mark(st.points);
    std::vector<object> points(count);
    for (std::size_t W = 0; W < count; ++W) {
        const std::size_t q = W * stride;
        // Shifting x by -e centres the profile on the disc circle drawn at (-e, 0).
        points[W] = s.cat().CreateControlPoint(profile, sample[q] - v.e, sample[q + 1]);
        set_progress(run, progress_step(st.progress_base, span, static_cast<double>(W + 1), M), true);
        s.mark(every_second ? st.each_second_point : st.each_point);
    }
    // Only the every-point path marks every_point_done; the every-second path keeps its per-point
    // stage.
    if (!every_second)
        s.mark(st.every_point_done);

    // The disc is a circle of diameter Dmax at (-e, 0). It is updated and padded by T before the
    // profile's spline is made.
    s.cat().CreateClosedCircle(disc, -v.e, 0, v.Dmax / 2);
    s.cat().set_InWorkObject(s.part, disc_sketch);
    s.cat().UpdateObject(s.part, disc_sketch);
    set_progress(run, st.progress_disc);
    s.mark(st.disc_pad);
    pad(s, disc_sketch, v.T);
    s.mark(st.spline);
    finish_spline(s, profile, points, profile_sketch);
    if (st.progress_spline)
        set_progress(run, *st.progress_spline);
    s.mark(st.pocket);
    // The pocket takes -T, the opposite sign to the disc pad, on the profile sketch.
    pocket(s, profile_sketch, -v.T);
    return v.T;
}

} // namespace

std::vector<double> catia_outer_samples(const design_boxes& boxes)
{
    // Records are filled from the boxes alone, run through generate_outer_profile, and its chain
    // is wrapped with extra start points.
    const autocad_outer_values v = read_outer_values(boxes);
    // Working values of the run: the records stay as Calculate Profiles left them.
    rotor_design_record d;
    d.num_lobes = v.N;
    d.eccentricity = v.e;
    d.outer_lobe_radius = v.Ro;
    d.rotor_thickness = v.T;
    d.inner_root_radius = v.Rr;
    d.half_tip_clearance = typed_box_number(boxes.clearn) / 2;
    d.max_outer_diameter = v.Dmax;
    d.outer_fillet_radius = v.f;
    d.outer_root_radius = v.Rroot;
    rotor_profiles_record p;
    // The base circle radius r solves r(1/(N-1) + 1) = Rr + Ro + e. Example: N 7, Rr 10, Ro 5 and
    // e 1 give 16 / (7/6) ≈ 13.714, and a rolling circle radius of 13.714 / 6 ≈ 2.286. N of 1
    // makes checked_div fail.
    p.base_circle_radius = checked_div(v.Rr + v.Ro + v.e, checked_div(1, v.N - 1) + 1);
    p.rolling_circle_radius = checked_div(p.base_circle_radius, v.N - 1);
    p.outer_lobe_tip_radius = v.Rr + v.e;

    outer_profile_settings settings;
    settings.outer_centred = true;
    settings.repeat_arc_starts = true;
    settings.design_arrays = false;
    generate_outer_profile(d, p, settings);

    const std::vector<double>& chain = p.outer_profile;
    // at() throws where the chain holds fewer than two values.
    const double x0 = chain.at(0), y0 = chain.at(1);
    std::vector<double> out;
    out.reserve(chain.size() + 6);
    // The start point goes in once before the chain and twice after, so a chain of 2n values gives
    // 2n + 6.
    out.insert(out.end(), {x0, y0});
    out.insert(out.end(), chain.begin(), chain.end());
    out.insert(out.end(), {x0, y0, x0, y0});
    return out;
}

catia_end catia_draw_trochoid(catia_run& run)
{
    // No stage text and no reread check; stages stay 0, so a failure shows the licence text alone.
    return run_builder(run, stage_text::none, std::nullopt, [&](part_build& s) {
        show_progress(run);
        connect(s, 0);
        set_progress(run, 60);
        // Brings the window with this title forward before the part is added.
        s.cat().AppActivate(catia_texts::window_title);
        new_part(s);
        set_progress(run, 70);
        const object sketch = add_sketch(s, s.plane);
        const object factory = s.cat().OpenEdition(sketch);
        // k runs from 0 to 1800 with a stride of 4, reading t[0] up to t[7201]: every second
        // stored point.
        const std::vector<double>& t = interleaved(run.calculated->profiles.trochoid_points, 7201);
        const double d = divisor(run);
        const std::vector<object> points = control_points(
            s, factory, 1801, [&](std::size_t k) { return std::pair{t[4 * k] / d, t[4 * k + 1] / d}; },
            [](std::size_t k) { return progress_step(70, 20, static_cast<double>(k), 1800); });
        finish_spline(s, factory, points, sketch);
        set_progress(run, 100);
        run.progress.close_progress();
    });
}

catia_end catia_draw_inner_rotor(catia_run& run)
{
    // Read before run_builder from the box as typed, and padded without the unit divisor.
    const double T = typed_box_number(run.boxes.thick);
    return run_builder(run, stage_text::spaced, reread_form::catia_inner_rotor, [&](part_build& s) {
        show_progress(run);
        connect(s, 2);
        s.mark(3);
        set_progress(run, 50);
        new_part(s, {5, 6, 7});
        s.mark(8);
        set_progress(run, 60);
        const object sketch = add_sketch(s, s.plane);
        s.mark(9);
        const object factory = s.cat().OpenEdition(sketch);
        // Stages 10 to 12 cover sizing, the first point and later points; the spline then reuses
        // 12 before moving to 13 and 14.
        const std::vector<object> points = inner_control_points(s, factory, {10, 11, 12}, 60);
        finish_spline(s, factory, points, sketch, {12, 13, 14});
        s.mark(15);
        set_progress(run, 85);
        // Taken under stage 15, so pad finds it set and goes straight to AddNewPad.
        s.shape_factory = s.cat().ShapeFactory(s.part);
        s.mark(16);
        pad(s, sketch, T, 17);
        s.mark(18);
        set_progress(run, 100);
        run.progress.close_progress();
    });
}

catia_end catia_draw_outer_rotor(catia_run& run)
{
    // The outer-rotor stage table with the joined error text; 29 marks the end.
    return run_builder(run, stage_text::joined, reread_form::catia_outer_rotor, [&](part_build& s) {
        build_outer_rotor(s, outer_rotor_steps);
        s.mark(29);
        set_progress(run, 100);
        run.progress.close_progress();
    });
}

catia_end catia_draw_assembly(catia_run& run)
{
    // The boxes are rechecked as for the outer rotor. The inner profile is then sketched in the
    // same part, on the same XY plane, and padded by the outer rotor's T.
    return run_builder(run, stage_text::spaced, reread_form::catia_outer_rotor, [&](part_build& s) {
        const double T = build_outer_rotor(s, assembly_steps);
        s.mark(42);
        set_progress(run, 75);
        const object sketch = add_sketch(s, s.plane);
        const object factory = s.cat().OpenEdition(sketch);
        // Inner points at stages 43 to 45 with progress from 75; the spline keeps stage 45.
        const std::vector<object> points = inner_control_points(s, factory, {43, 44, 45}, 75);
        finish_spline(s, factory, points, sketch);
        s.mark(46);
        set_progress(run, 98);
        // pad reuses the shape factory taken for the disc.
        pad(s, sketch, T);
        s.mark(47);
        set_progress(run, 100);
        run.progress.close_progress();
    });
}

catia_end catia_draw_porting(catia_run& run)
{
    // Options and lengths are read before run_builder. A double-sided port is cut half as deep on
    // each side, so a T of 10 gives 5 on the near side and 5 on the far side.
    const port_options o = run.options;
    const double T = typed_box_number(run.boxes.thick);
    const double axial = typed_box_number(run.boxes.axial_clear);
    double inlet_depth = T, outlet_depth = T;
    if (o.inlet_double_sided)
        inlet_depth = inlet_depth / 2;
    if (o.outlet_double_sided)
        outlet_depth = outlet_depth / 2;
    // The far planes sit at -(T + axial); T 10 and axial 0.05 give -10.05.
    const double far_offset = -(T + axial);

    return run_builder(run, stage_text::none, reread_form::typed_porting, [&](part_build& s) {
        // Set here, because port_use::designed makes run_builder require it before the steps.
        const port_design_record& port = *run.ports;
        // Divided by the unit divisor like the points, unlike the depths based on T.
        const double groove_depth = port.metering_groove_depth / divisor(run);
        show_progress(run);
        connect(s, 0);
        set_progress(run, 30);
        s.cat().AppActivate(catia_texts::window_title);
        new_part(s);
        set_progress(run, 50);

        const object inlet_sketch = add_sketch(s, s.plane);
        const object outlet_sketch = add_sketch(s, s.plane);
        const object inlet_factory = s.cat().OpenEdition(inlet_sketch);
        const object outlet_factory = s.cat().OpenEdition(outlet_sketch);
        // Left 0 without a groove; they are used only under the same option.
        object groove_sketch = 0, groove_factory = 0;
        if (o.metering_groove) {
            groove_sketch = add_sketch(s, s.plane);
            groove_factory = s.cat().OpenEdition(groove_sketch);
        }

        const double d = divisor(run);
        // One outline's control points, the progress from base over ten.
        auto outline = [&](object factory, const std::vector<double>& x, const std::vector<double>& y,
                           std::int32_t last, double base) {
            // last is the last index into x and y, so an outline has last + 1 points; a negative
            // or oversized last raises before any point is made.
            if (last < 0 || static_cast<std::size_t>(last) >= x.size() || static_cast<std::size_t>(last) >= y.size())
                raise_calc_error(calc_fault::out_of_range);
            return control_points(
                s, factory, static_cast<std::size_t>(last) + 1,
                [&](std::size_t k) { return std::pair{x[k] / d, y[k] / d}; },
                [&](std::size_t k) { return progress_step(base, 10, static_cast<double>(k), last); });
        };
        const std::vector<object> inlet = outline(inlet_factory, port.inlet_x, port.inlet_y, port.inlet_last, 50);
        const std::vector<object> outlet =
            outline(outlet_factory, port.outlet_x, port.outlet_y, port.outlet_last, 60);
        std::vector<object> groove;
        if (o.metering_groove)
            groove = outline(groove_factory, port.groove_x, port.groove_y, port.groove_last, 70);
        // Splines are finished only after all control points exist, in inlet, outlet, groove
        // order.
        finish_spline(s, inlet_factory, inlet, inlet_sketch);
        finish_spline(s, outlet_factory, outlet, outlet_sketch);
        if (o.metering_groove)
            finish_spline(s, groove_factory, groove, groove_sketch);
        set_progress(run, 80);

        // Taken once; every later pad, the far sides included, reuses it.
        s.shape_factory = s.cat().ShapeFactory(s.part);
        // The near-side ports take negative lengths, the far sides positive ones.
        pad(s, inlet_sketch, -inlet_depth);
        pad(s, outlet_sketch, -outlet_depth);
        if (o.metering_groove)
            pad(s, groove_sketch, -groove_depth);

        // The far sides: a copy of the outline on a plane of its own across
        // the rotors, padded away from them.
        auto far_side = [&](const std::vector<double>& x, const std::vector<double>& y, std::int32_t last,
                            double base, double length) {
            // Each far side adds its own offset plane, in a new hybrid body, at far_offset.
            const object plane = offset_plane(s, far_offset);
            const object sketch = add_sketch(s, plane);
            const object factory = s.cat().OpenEdition(sketch);
            // The points go on the far sketch's own factory, with progress from 80 or 90.
            finish_spline(s, factory, outline(factory, x, y, last, base), sketch);
            pad(s, sketch, length);
        };
        // Shadow ports without a double side get a far side one fifth as deep; a T of 10 gives 2.
        if (o.inlet_double_sided || o.shadow_ports)
            far_side(port.inlet_x, port.inlet_y, port.inlet_last, 80,
                     o.inlet_double_sided ? inlet_depth : inlet_depth / 5);
        if (o.outlet_double_sided || o.shadow_ports)
            far_side(port.outlet_x, port.outlet_y, port.outlet_last, 90,
                     o.outlet_double_sided ? outlet_depth : outlet_depth / 5);
        set_progress(run, 100);
        run.progress.close_progress();
    }, port_use::designed);
}

} // namespace pellucor
