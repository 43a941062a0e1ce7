/*
 * Builds AutoCAD drawings of the designed rotor set: the trochoid, the inner rotor, the outer
 * rotor, the assembly, the ports, and the assembly with ports. Each public builder first checks
 * that a completed calculation exists, that ports exist where needed, and that the typed boxes
 * still match it. If a check fails, it returns an autocad_end without touching AutoCAD. Otherwise
 * it attaches to or starts AutoCAD and draws into the active document's model space inside
 * cad::run_stage stages; a stage's false return picks the message and end value. profiles_ready
 * and ports_ready fill run.calculated and run.ports, which design_of, profiles_of and
 * port_polylines then dereference. In inch mode, millimetre values are divided by 25.4 before they
 * reach AutoCAD.
 */
#include "cad/autocad/autocad_builders.h"

#include <optional>
#include <string>

#include "cad/autocad/autocad_texts.h"
#include "cad/cad_guard.h"
#include "cad/kernel/package_stage.h"
#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace pellucor {

namespace {

using autocad::object;
using autocad::point3;

// Millimetres per inch; dividing by it turns a millimetre value into inches, e.g. 50.8 mm becomes
// 2.0.
constexpr double inch = 25.4;

// A stage whose failures are ignored.
template <class F>
void ignoring_failures(F&& body)
{
    // cad::run_stage's success flag is dropped here, so a failed zoom or viewport call never
    // changes a builder's outcome.
    cad::run_stage(std::forward<F>(body));
}

void set_progress(autocad_run& run, int percent)
{
    // The same percentage drives both the bar value and its label, e.g. 75 shows as "75%".
    run.progress.set_progress(static_cast<float>(percent), std::to_string(percent) + "%", false);
}

void show(autocad_run& run, const text_pair& text) { run.dlg.message(pick(text, run.app_state.ui_language)); }

bool inch_mode(const autocad_run& run) { return run.app_state.length_units == 2; }

// The builders take the design of the last completed Calculate Profiles.
bool profiles_ready(autocad_run& run)
{
    // The record is stored on the run as a shared_ptr, so the design it points to stays alive
    // until the builder returns, even if the source moves on.
    run.calculated = design_to_build(run.source, run.dlg);
    return run.calculated != nullptr;
}

// The porting builders take the ports designed for that design with it.
bool ports_ready(autocad_run& run)
{
    run.ports = ports_to_build(run.source, run.dlg);
    return run.ports != nullptr;
}

// Both accessors dereference run.calculated, so they are valid only after profiles_ready has
// returned true.
const rotor_design_record& design_of(const autocad_run& run) { return run.calculated->design; }
const rotor_profiles_record& profiles_of(const autocad_run& run) { return run.calculated->profiles; }

// The numbers a builder reads again stand as the calculation left them.
bool rereads_stand(autocad_run& run, reread_form form)
{
    const bool inches = inch_mode(run);
    // The boxes to compare depend on both the form and the unit, because boxes_read_by is given
    // the current inch flag as well as the form.
    return rereads_stand(*run.calculated, run.boxes, inches, boxes_read_by(form, inches), run.dlg, run.app_state);
}

// The progress window at 10.
void start_progress(autocad_run& run)
{
    run.progress.show_progress(std::nullopt);
    set_progress(run, 10);
}

// The profiles check, the boxes read again, then the progress window; how
// the builder ends when one of the checks stops it.
std::optional<autocad_end> start_builder(autocad_run& run, std::optional<reread_form> rereads = std::nullopt)
{
    // Both checks return before start_progress, so a stopped builder has no progress window to
    // close.
    if (!profiles_ready(run))
        return autocad_end::no_profiles;
    if (rereads && !rereads_stand(run, *rereads))
        return autocad_end::design_changed;
    start_progress(run);
    return std::nullopt;
}

// The end of the trochoid and the outer rotor: failures ignored, the
// viewport zoomed, then the application, the last progress step.
autocad_end zoom_and_close(autocad_run& run, autocad::object viewport)
{
    // The viewport zoom comes before the application-wide zoom, and progress reaches 100 and the
    // window closes even if both zooms fail.
    ignoring_failures([&] { run.acad.viewport_ZoomExtents(viewport); });
    ignoring_failures([&] { run.acad.ZoomExtents(); });
    set_progress(run, 100);
    run.progress.close_progress();
    return autocad_end::built;
}

// connect_cad_app, steps 1 to 3: attach, else start; failures ignored.
void connect_cad_app(autocad::application& acad)
{
    // Attaching and starting are not run inside a stage; a failure surfaces in the first stage
    // that uses the application.
    if (!acad.get_running_object())
        acad.create_object();
}

// The drawing a builder draws into: the active document and its model space.
struct drawing {
    object document = 0;
    object model_space = 0;
};

drawing open_drawing(autocad_run& run, int progress_after_visible)
{
    drawing s;
    run.acad.set_Visible(true);
    // A zero step skips the progress update; the assembly with ports passes 0 and never shows a
    // progress window.
    if (progress_after_visible)
        set_progress(run, progress_after_visible);
    s.document = run.acad.ActiveDocument();
    s.model_space = run.acad.ModelSpace(s.document);
    // The document and model space are also kept in run.cad_state, shared state that later code
    // reads beyond this builder's locals.
    run.cad_state.cad_document = s.document;
    run.cad_state.cad_model_space = s.model_space;
    return s;
}

// The licence message is the builders' answer to any failure of the first, connecting stage,
// whatever actually raised inside it.
void licence_failure(autocad_run& run)
{
    show(run, autocad_texts::licence_needed);
    run.progress.close_progress();
}

// The number of plot points; a record that holds fewer fails the run.
std::size_t plot_count(const autocad_run& run)
{
    const rotor_profiles_record& p = profiles_of(run);
    // plot_last is the index of the last value used, e.g. plot_last 359 needs at least 360 values
    // and returns 360; zero or negative counts as out of range.
    if (p.plot_last <= 0 || p.plot_points.size() < static_cast<std::size_t>(p.plot_last) + 1)
        raise_calc_error(calc_fault::out_of_range);
    return static_cast<std::size_t>(p.plot_last) + 1;
}

// The inner profile as the drawing's vertex list: plot_points, or its inch
// copy in inch mode.
const std::vector<double>& inner_vertices(autocad_run& run, std::vector<double>& millimetres)
{
    const std::vector<double>& plot = profiles_of(run).plot_points;
    const std::size_t count = plot_count(run);
    std::vector<double>& inch_copy = run.cad_state.cad_inner_points_inch;
    // The inch copy is written by index, not resized, so it must already hold count values;
    // size_inner_inch_copy provides this, and each caller runs it first.
    if (inch_mode(run)) {
        for (std::size_t i = 0; i < count; ++i)
            inch_copy[i] = plot[i] / inch;
        return inch_copy;
    }
    // In millimetre mode the first count values are copied into the caller's buffer, so the
    // returned reference lives as long as that buffer.
    millimetres.assign(plot.begin(), plot.begin() + static_cast<std::ptrdiff_t>(count));
    return millimetres;
}

// Calls plot_count, so this step raises out_of_range before any vertex is read when the record is
// short.
void size_inner_inch_copy(autocad_run& run) { run.cad_state.cad_inner_points_inch.assign(plot_count(run), 0.0); }

} // namespace

autocad_outer_values read_outer_values(const design_boxes& boxes)
{
    const auto read = typed_box_number;
    autocad_outer_values v;
    // The typed lobe count is rounded to an integer and then checked against what Calculate
    // Profiles accepts; both steps can raise calc_error.
    v.N = round_half_even16(read(boxes.numlobes));
    check_typed_lobes(v.N);
    v.e = read(boxes.ecc);
    v.Ro = read(boxes.radouter);
    v.T = read(boxes.thick);
    v.Rr = read(boxes.radinnroot);
    v.Dmax = read(boxes.maxdiameter);
    v.f = read(boxes.fillet);
    v.a = read(boxes.axial_clear);
    v.Rroot = read(boxes.outer_root);
    return v;
}

autocad_end autocad_draw_trochoid(autocad_run& run)
{
    if (const std::optional<autocad_end> stopped = start_builder(run))
        return *stopped;
    connect_cad_app(run.acad);
    object viewport = 0;
    const bool drawn = cad::run_stage([&] {
        const drawing s = open_drawing(run, 50);
        set_progress(run, 75);
        const std::vector<double>& points = profiles_of(run).trochoid_points;
        // The polyline takes exactly the first 7202 values, so a shorter trochoid array fails the
        // stage, which then reports as the licence failure.
        if (points.size() < 7202)
            raise_calc_error(calc_fault::out_of_range);
        if (inch_mode(run)) {
            std::vector<double>& copy = run.cad_state.autocad_trochoid_inch;
            // The inch copy is kept in run.cad_state rather than a local vector.
            copy.resize(7202);
            for (std::size_t i = 0; i <= 7201; ++i)
                copy[i] = points[i] / inch;
            run.acad.AddLightWeightPolyline(s.model_space, copy);
        } else {
            run.acad.AddLightWeightPolyline(s.model_space, std::vector<double>(points.begin(), points.begin() + 7202));
        }
        viewport = run.acad.ActiveViewport(s.document);
    });
    if (!drawn) {
        licence_failure(run);
        return autocad_end::package_missing;
    }
    return zoom_and_close(run, viewport);
}

autocad_end autocad_draw_inner_rotor(autocad_run& run)
{
    if (const std::optional<autocad_end> stopped = start_builder(run))
        return *stopped;
    connect_cad_app(run.acad);
    drawing s;
    object polyline = 0;
    // The first stage covers connecting, the polyline and closing it; only its failure counts as a
    // missing licence.
    const bool connected = cad::run_stage([&] {
        s = open_drawing(run, 50);
        size_inner_inch_copy(run);
        std::vector<double> mm;
        polyline = run.acad.AddLightWeightPolyline(s.model_space, inner_vertices(run, mm));
        run.acad.set_Closed(polyline, true);
        set_progress(run, 75);
    });
    if (!connected) {
        licence_failure(run);
        return autocad_end::package_missing;
    }
    object viewport = 0;
    // The second stage turns the closed polyline into a region and extrudes it by the rotor
    // thickness, which is converted to inches in inch mode.
    const bool solid = cad::run_stage([&] {
        const std::vector<object> regions = run.acad.AddRegion(s.model_space, {polyline});
        const double T = design_of(run).rotor_thickness;
        const double h = inch_mode(run) ? T / inch : T;
        run.acad.AddExtrudedSolid(s.model_space, regions.at(0), h, 0);
        viewport = run.acad.ActiveViewport(s.document);
    });
    if (!solid) {
        // If the solid fails, the polyline already drawn stays in the drawing; a zoom is still
        // tried so it can be inspected.
        run.focus_design_window();
        show(run, autocad_texts::profile_warning);
        ignoring_failures([&] {
            run.acad.ActiveViewport(s.document);
            run.acad.ZoomExtents();
        });
        run.progress.close_progress();
        return autocad_end::profile_warning;
    }
    ignoring_failures([&] { run.acad.ZoomExtents(); });
    ignoring_failures([&] { run.acad.viewport_ZoomExtents(viewport); });
    run.progress.close_progress();
    return autocad_end::built;
}

namespace {

enum class outer_kind { outer_rotor, assembly, assembly_and_ports };

// Steps 3 to 13 of the outer rotor: cylinders, the corner pieces when there
// are fillets, the lobe and its polar copies, the ring united with them.
void build_outer_rotor(autocad_run& run, const drawing& s, const autocad_outer_values& v, outer_kind kind)
{
    autocad::application& acad = run.acad;
    const int N = v.N;
    // No polar array of fewer than two lobes.
    if (N < 2)
        raise_calc_error(N == 0 ? calc_fault::division_by_zero : calc_fault::invalid_argument);
    const double e = v.e, Ro = v.Ro, T = v.T, Rr = v.Rr, f = v.f, Rroot = v.Rroot;
    // Fill angle for ArrayPolar, using 6.2831853 as 2π: for N 6, A = 6.2832 − 1.0472 = 5.2360 rad,
    // which spaces six lobes 60° apart.
    const double A = 6.2831853 - checked_div(6.2831853, N);
    const point3 O{-e, 0, T / 2};
    // O is the root centre at x −e, and L is the lobe centre; D = Rt + Ro is the distance between
    // them.
    const double Rt = Rr + e;
    const point3 L{Rr + Ro, 0, T / 2};
    const double Rd = v.Dmax / 2;
    // S1, S2 and S3 span the plane y = 0, which is where SliceSolid cuts the fillet corner.
    const point3 S1{10, 0, 0}, S2{0, 0, 0}, S3{0, 0, 10};

    object lobe = acad.AddCylinder(s.model_space, L, Ro, T);
    object root = acad.AddCylinder(s.model_space, O, Rroot, T);
    if (kind == outer_kind::outer_rotor)
        set_progress(run, 60);

    // Fillet geometry, whatever f is.
    const double D = Rt + Ro;
    // Law of cosines: the fillet centre F lies Rroot−f from O and Ro+f from L, i.e. tangent inside
    // the root circle and outside the lobe circle; c1 is the cosine of the angle at O.
    const double c1 = checked_div((Rroot - f) * (Rroot - f) + D * D - (Ro + f) * (Ro + f), 2 * (Rroot - f) * D);
    const double alpha = arc_cosine(c1);
    const double Fx = -e + (Rroot - f) * std::cos(alpha);
    const double Fy = (Rroot - f) * std::sin(alpha);
    // gamma is the angle at L between the line to O and the line to F; rt is the distance from O
    // to the lobe-circle point where the fillet touches it.
    const double slope = checked_div(Fy, Fx - (Rt + Ro - e));
    const double gamma = -std::atan(slope);
    const double rt = checked_sqrt(D * D + Ro * Ro - 2 * Ro * D * std::cos(gamma));
    const double c2 = checked_div(D * D + rt * rt - Ro * Ro, 2 * D * rt);
    const double delta = arc_cosine(c2);
    // Q is the root-circle point at angle −alpha, and rho is its distance from L, which becomes
    // the radius of the corner cylinder.
    const double Qx = -e + Rroot * std::cos(alpha), Qy = -Rroot * std::sin(alpha);
    const double rho = checked_sqrt((Qx - (Rt + Ro - e)) * (Qx - (Rt + Ro - e)) + Qy * Qy);
    const double Px = -e + rt * std::cos(delta), Py = -rt * std::sin(delta);
    const double rt2 = checked_sqrt((Px + e) * (Px + e) + Py * Py);

    object corner = 0, corner_half = 0;
    if (f != 0) {
        const object upper = acad.AddCylinder(s.model_space, {Fx, Fy, T / 2}, f, T);
        const object lower = acad.AddCylinder(s.model_space, {Fx, -Fy, T / 2}, f, T);
        corner = acad.AddCylinder(s.model_space, L, rho, T);
        if (kind == outer_kind::assembly)
            set_progress(run, 60);
        const object tip = acad.AddCylinder(s.model_space, O, rt2, T);
        // root loses the upper fillet cylinder and the tip cylinder; the corner is then cut to the
        // region between the lobe, the trimmed root and the lower fillet.
        acad.Boolean(root, autocad::ac_subtraction, upper);
        acad.Boolean(root, autocad::ac_subtraction, tip);
        acad.Boolean(corner, autocad::ac_subtraction, lobe);
        acad.Boolean(corner, autocad::ac_intersection, root);
        acad.Boolean(corner, autocad::ac_subtraction, lower);
        if (kind == outer_kind::outer_rotor)
            set_progress(run, 85);
        // The slice on y = 0 keeps both sides: corner keeps one half and corner_half holds the
        // other, and both are united into the lobe below.
        corner_half = acad.SliceSolid(corner, S1, S2, S3, true);
        // lobe and root were used as second Boolean operands above, so the lobe intersection below
        // is made from new cylinders of the same size.
        lobe = acad.AddCylinder(s.model_space, L, Ro, T);
        root = acad.AddCylinder(s.model_space, O, Rroot, T);
    }
    acad.Boolean(lobe, autocad::ac_intersection, root);
    if (f != 0) {
        acad.Boolean(lobe, autocad::ac_union, corner_half);
        acad.Boolean(lobe, autocad::ac_union, corner);
    }
    // The lobe is copied around O at the spacing set by A.
    const std::vector<object> copies = acad.ArrayPolar(lobe, N, A, O);
    const object selection = acad.SelectionSets_Add(s.document, "0");
    acad.Select(selection, autocad::ac_selection_set_all);
    // The ring is the Dmax cylinder with a fresh root cylinder subtracted, leaving material
    // outside Rroot for the lobes to join.
    const object ring = acad.AddCylinder(s.model_space, O, Rd, T);
    root = acad.AddCylinder(s.model_space, O, Rroot, T);
    acad.Boolean(ring, autocad::ac_subtraction, root);
    // This run's lobe and its copies, whatever else the drawing holds,
    // united with the ring in one go: one by one, each union would cost
    // in proportion to the ring so far.
    std::vector<object> lobes{lobe};
    lobes.insert(lobes.end(), copies.begin(), copies.end());
    std::vector<object> unions;
    // Takes the first N entries of the lobe followed by its copies; lobes.at raises if the array
    // returned fewer.
    for (int k = 0; k <= N - 1; ++k)
        unions.push_back(lobes.at(static_cast<std::size_t>(k)));
    acad.Boolean_each(ring, autocad::ac_union, unions);
}

// The closed inner polyline of the assembly (still on the outer rotor's
// error path), then its region and its extrusion by T as typed.
object inner_polyline(autocad_run& run, const drawing& s)
{
    std::vector<double> mm;
    const object polyline = run.acad.AddLightWeightPolyline(s.model_space, inner_vertices(run, mm));
    run.acad.set_Closed(polyline, true);
    return polyline;
}

void inner_solid(autocad_run& run, const drawing& s, object polyline, double T)
{
    const std::vector<object> regions = run.acad.AddRegion(s.model_space, {polyline});
    run.acad.AddExtrudedSolid(s.model_space, regions.at(0), T, 0);
}

// The assembly's outer rotor and inner polyline, both on the outer rotor's
// error path: its message, and the build goes on. The polyline, or 0 when it
// could not be made (there is then no inner rotor to build).
object rotor_stage(autocad_run& run, const drawing& s, const autocad_outer_values& v, outer_kind kind,
                   autocad_end& end)
{
    // Records the error and shows the message but does not stop the run: the outer error path lets
    // the assembly go on with whatever was drawn.
    auto outer_error = [&] {
        run.focus_design_window();
        show(run, autocad_texts::outer_rotor_error);
        end = autocad_end::outer_rotor_error;
    };
    if (!cad::run_stage([&] { build_outer_rotor(run, s, v, kind); }))
        outer_error();
    if (kind == outer_kind::assembly)
        set_progress(run, 75);
    object polyline = 0;
    // A failed inner polyline returns 0, which tells the callers to skip the inner solid.
    if (!cad::run_stage([&] { polyline = inner_polyline(run, s); })) {
        outer_error();
        polyline = 0;
    }
    return polyline;
}

// Connection and the boxes: the licence path when this fails.
bool connect_and_read(autocad_run& run, drawing& s, autocad_outer_values& v, bool assembly, int progress_after_visible)
{
    // The boxes are read inside the stage, so an unreadable lobe count also ends as the licence
    // failure.
    connect_cad_app(run.acad);
    return cad::run_stage([&] {
        s = open_drawing(run, progress_after_visible);
        v = read_outer_values(run.boxes);
        if (assembly)
            size_inner_inch_copy(run);
    });
}

} // namespace

autocad_end autocad_draw_outer_rotor(autocad_run& run)
{
    if (const std::optional<autocad_end> stopped = start_builder(run, reread_form::autocad_outer_rotor))
        return *stopped;
    drawing s;
    autocad_outer_values v;
    // Passing false skips sizing the inner inch copy, which the outer rotor alone never reads.
    if (!connect_and_read(run, s, v, false, 50)) {
        licence_failure(run);
        return autocad_end::package_missing;
    }
    object viewport = 0;
    const bool built = cad::run_stage([&] {
        build_outer_rotor(run, s, v, outer_kind::outer_rotor);
        viewport = run.acad.ActiveViewport(s.document);
    });
    if (!built) {
        // This path calls show_design_window, whereas the other error paths call
        // focus_design_window.
        run.show_design_window();
        show(run, autocad_texts::outer_rotor_error);
        run.progress.close_progress();
        return autocad_end::outer_rotor_error;
    }
    return zoom_and_close(run, viewport);
}

autocad_end autocad_draw_assembly(autocad_run& run)
{
    if (const std::optional<autocad_end> stopped = start_builder(run, reread_form::autocad_outer_rotor))
        return *stopped;
    drawing s;
    autocad_outer_values v;
    if (!connect_and_read(run, s, v, true, 50)) {
        licence_failure(run);
        return autocad_end::package_missing;
    }
    // end starts as built and is set to outer_rotor_error by rotor_stage's error path, which is
    // the only way it changes.
    autocad_end end = autocad_end::built;
    const object polyline = rotor_stage(run, s, v, outer_kind::assembly, end);
    // With no polyline there is no inner solid to make, and the builder goes straight to the zoom
    // and returns the end rotor_stage left.
    if (polyline != 0) {
        const bool solid = cad::run_stage([&] {
            inner_solid(run, s, polyline, v.T);
            set_progress(run, 85);
            run.acad.ActiveViewport(s.document);
        });
        if (!solid) {
            run.focus_design_window();
            show(run, autocad_texts::profile_warning);
            ignoring_failures([&] {
                run.acad.ActiveViewport(s.document);
                run.acad.ZoomExtents();
            });
            set_progress(run, 100);
            run.progress.close_progress();
            // A failed inner solid overrides any outer rotor error in the returned end.
            return autocad_end::profile_warning;
        }
    }
    // The success path closes the window without a final progress step.
    ignoring_failures([&] { run.acad.ZoomExtents(); });
    run.progress.close_progress();
    return end;
}

namespace {

struct port_working {
    double d_out = 0, d_in = 0, g = 0, zm = 0, zf = 0;
};

std::vector<double> outline_points(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    // last is the index of the final point, so both arrays need at least last+1 values; a negative
    // or larger index raises out_of_range.
    if (last < 0 || static_cast<std::size_t>(last) >= x.size() || static_cast<std::size_t>(last) >= y.size())
        raise_calc_error(calc_fault::out_of_range);
    // Interleaves the two arrays as x,y pairs, e.g. last 2 gives x0,y0,x1,y1,x2,y2.
    std::vector<double> points(2 * static_cast<std::size_t>(last) + 2);
    for (std::size_t i = 0; i <= static_cast<std::size_t>(last); ++i) {
        points[2 * i] = x[i];
        points[2 * i + 1] = y[i];
    }
    return points;
}

std::vector<double> in_inches(const std::vector<double>& mm)
{
    std::vector<double> out(mm.size());
    for (std::size_t i = 0; i < mm.size(); ++i)
        out[i] = mm[i] / inch;
    return out;
}

struct port_curves {
    std::vector<object> curves; // 0 inlet, 1 outlet, 2 groove
};

// The port polylines (inlet, outlet, then the groove when ticked), closed.
port_curves port_polylines(autocad_run& run, const drawing& s, bool groove)
{
    const port_design_record& p = *run.ports;
    const std::vector<double> inlet = outline_points(p.inlet_x, p.inlet_y, p.inlet_last);
    const std::vector<double> outlet = outline_points(p.outlet_x, p.outlet_y, p.outlet_last);
    // The groove outline is built and checked even when no groove is ticked, so a short groove
    // record fails the stage either way.
    const std::vector<double> groove_points = outline_points(p.groove_x, p.groove_y, p.groove_last);
    const bool inches = inch_mode(run);
    port_curves c;
    c.curves.push_back(run.acad.AddLightWeightPolyline(s.model_space, inches ? in_inches(inlet) : inlet));
    c.curves.push_back(run.acad.AddLightWeightPolyline(s.model_space, inches ? in_inches(outlet) : outlet));
    run.acad.set_Closed(c.curves[0], true);
    run.acad.set_Closed(c.curves[1], true);
    if (groove) {
        c.curves.push_back(
            run.acad.AddLightWeightPolyline(s.model_space, inches ? in_inches(groove_points) : groove_points));
        run.acad.set_Closed(c.curves[2], true);
    }
    return c;
}

port_working port_values(double T, double a, const port_options& o)
{
    port_working w;
    // A double-sided port is cut half as deep from each face. Example: T 20 and a 0.1 give d_out
    // 10 when double-sided, zm 10.05 and zf 20.1.
    w.d_out = o.outlet_double_sided ? T / 2 : T;
    w.d_in = o.inlet_double_sided ? T / 2 : T;
    w.zm = (T + a) / 2;
    w.zf = T + a;
    return w;
}

} // namespace

autocad_end autocad_draw_porting(autocad_run& run)
{
    if (!profiles_ready(run))
        return autocad_end::no_profiles;
    if (!rereads_stand(run, reread_form::typed_porting))
        return autocad_end::design_changed;
    if (!ports_ready(run))
        return autocad_end::no_ports;
    start_progress(run);
    // Thickness and clearance are read from the typed boxes, which rereads_stand has just found
    // unchanged.
    const double T = typed_box_number(run.boxes.thick);
    const double a = typed_box_number(run.boxes.axial_clear);
    const port_options& o = run.options;
    port_working w = port_values(T, a, o);
    if (o.metering_groove)
        w.g = inch_mode(run) ? run.ports->metering_groove_depth / inch : run.ports->metering_groove_depth;
    connect_cad_app(run.acad);
    object viewport = 0;
    const bool built = cad::run_stage([&] {
        autocad::application& acad = run.acad;
        const drawing s = open_drawing(run, 40);
        set_progress(run, 50);
        set_progress(run, 60);
        set_progress(run, 70);
        viewport = acad.ActiveViewport(s.document);
        const port_curves c = port_polylines(run, s, o.metering_groove);
        set_progress(run, 80);
        const std::vector<object> regions = acad.AddRegion(s.model_space, c.curves);
        // Three points on the plane z = zm, the mid-plane between the faces, which the mirror of
        // double-sided ports uses.
        const point3 P1{50, 0, w.zm}, P2{0, 50, w.zm}, P3{0, 0, w.zm};
        std::size_t k = 0;
        // k walks the regions in step with the solids made from them; the groove, when ticked,
        // takes the first index.
        if (o.metering_groove)
            acad.AddExtrudedSolid(s.model_space, regions.at(k++), -w.g, 0);
        const object outlet = acad.AddExtrudedSolid(s.model_space, regions.at(k), -w.d_out, 0);
        if (o.outlet_double_sided)
            acad.Mirror3D(outlet, P1, P2, P3);
        ++k;
        const object inlet = acad.AddExtrudedSolid(s.model_space, regions.at(k), -w.d_in, 0);
        if (o.inlet_double_sided)
            acad.Mirror3D(inlet, P1, P2, P3);
        set_progress(run, 90);
        // Shadow ports in the far housing face.
        k = o.metering_groove ? 1 : 0;
        // Outlet and then inlet, matching the order of the extrusions above, so k lines up with
        // the same regions.
        struct { bool double_sided; double depth; std::size_t curve; } shadows[] = {
            {o.outlet_double_sided, w.d_out, 1}, {o.inlet_double_sided, w.d_in, 0}};
        for (const auto& sh : shadows) {
            if (o.shadow_ports && !sh.double_sided) {
                // A shadow is a short extrusion, 0.2 of the port depth, lifted by zf = T + a to
                // the far face; double-sided ports get none because their mirror already cuts that
                // face.
                const object shadow = acad.AddExtrudedSolid(s.model_space, regions.at(k), 0.2 * sh.depth, 0);
                acad.Move(shadow, {0, 0, 0}, {0, 0, w.zf});
                acad.Erase(regions.at(k));
                acad.Erase(c.curves.at(sh.curve));
            }
            ++k;
        }
    });
    // Any failure in this stage, including a short port outline, reports as the licence failure.
    if (!built) {
        licence_failure(run);
        return autocad_end::package_missing;
    }
    ignoring_failures([&] { run.acad.ZoomExtents(); });
    ignoring_failures([&] { run.acad.viewport_ZoomExtents(viewport); });
    set_progress(run, 100);
    run.progress.close_progress();
    return autocad_end::built;
}

autocad_end autocad_draw_assembly_and_ports(autocad_run& run)
{
    if (!profiles_ready(run))
        return autocad_end::no_profiles;
    if (!rereads_stand(run, reread_form::autocad_assembly_with_ports))
        return autocad_end::design_changed;
    if (!ports_ready(run))
        return autocad_end::no_ports;
    drawing s;
    autocad_outer_values v;
    // Progress step 0 means no progress window is ever shown, so this licence path has none to
    // close.
    if (!connect_and_read(run, s, v, true, 0)) {
        show(run, autocad_texts::licence_needed);
        return autocad_end::package_missing;
    }
    autocad_end end = autocad_end::built;
    const object polyline = rotor_stage(run, s, v, outer_kind::assembly_and_ports, end);
    const bool have_polyline = polyline != 0;
    const bool built = cad::run_stage([&] {
        autocad::application& acad = run.acad;
        if (have_polyline)
            inner_solid(run, s, polyline, v.T);
        const port_options& o = run.options;
        const port_working w = port_values(v.T, v.a, o);
        // Here the groove is cut a tenth of the typed thickness deep, e.g. 2 for T 20, not the
        // ports record's depth.
        const double g = v.T / 10;
        const port_curves c = port_polylines(run, s, o.metering_groove);
        const std::vector<object> regions = acad.AddRegion(s.model_space, c.curves);
        const point3 P1{50, 0, w.zm}, P2{0, 50, w.zm}, P3{0, 0, w.zm};
        std::size_t k = 0;
        if (o.metering_groove) {
            acad.AddExtrudedSolid(s.model_space, regions.at(k), -g, 0);
            acad.Erase(regions.at(k));
            // Curve index 2 is the groove polyline, which exists only when the groove is ticked,
            // as in this branch.
            acad.Erase(c.curves.at(2));
            ++k;
        }
        struct { double depth; bool double_sided; std::size_t curve; } ports[] = {
            {w.d_out, o.outlet_double_sided, 1}, {w.d_in, o.inlet_double_sided, 0}};
        for (const auto& port : ports) {
            // After each extrusion, its region and source polyline are erased and the port is
            // mirrored if double-sided; this differs from autocad_draw_porting, which keeps both
            // sides' outlines.
            const object solid = acad.AddExtrudedSolid(s.model_space, regions.at(k), -port.depth, 0);
            acad.Erase(regions.at(k));
            acad.Erase(c.curves.at(port.curve));
            if (port.double_sided)
                acad.Mirror3D(solid, P1, P2, P3);
            ++k;
        }
    });
    // A failure in the inner solid or the ports sets the profile warning, but the zoom below still
    // runs.
    if (!built) {
        run.focus_design_window();
        show(run, autocad_texts::profile_warning);
        end = autocad_end::profile_warning;
    }
    object viewport = 0;
    // Both zooms are attempted regardless of end, and this builder never closes a progress window
    // because it never opened one.
    ignoring_failures([&] {
        viewport = run.acad.ActiveViewport(s.document);
        run.acad.viewport_ZoomExtents(viewport);
    });
    ignoring_failures([&] { run.acad.ZoomExtents(); });
    return end;
}

} // namespace pellucor
