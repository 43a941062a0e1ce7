#include "cad/inventor/inventor_builders.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cad/cad_guard.h"
#include "cad/kernel/package_stage.h"
#include "cad/inventor/inventor_texts.h"
#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace pellucor {

namespace {

using inventor::object;
namespace iid = inventor::iid;

// Every length handed to Inventor is millimetres / 10, in both units.
constexpr double mm_per_cm = 10;
// The line tables of the rotor outlines and of the outer-rotor and port outlines.
constexpr std::size_t rotor_lines = 3600;
constexpr std::size_t long_lines = 36000;

struct xy {
    double x, y;
};

enum class closing {
    on_last_point,    // 1→2, …, (n−1)→n, then n→1
    before_last_point // 1→2, …, (n−2)→(n−1), then (n−1)→1; point n joined to nothing
};

// A value of a shared array; an index outside it is a failure of the run.
double shared_at(const std::vector<double>& a, long long i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= a.size())
        throw cad::failure("an index outside a shared array");
    return a[static_cast<std::size_t>(i)];
}

// The points of an outline, each with where it was taken from its array,
// out of how many, for the progress of the point loop.
struct outline {
    std::vector<xy> points;
    std::vector<double> at;
    double of = 0;
};

// Points j = 0 … count − 1 of an interleaved array.
outline interleaved(const std::vector<double>& a, long long count)
{
    outline o;
    o.of = static_cast<double>(count);
    for (long long j = 0; j < count; ++j) {
        o.points.push_back({shared_at(a, 2 * j), shared_at(a, 2 * j + 1)});
        o.at.push_back(static_cast<double>(j));
    }
    return o;
}

// Every fourth point of a port outline, from 0 up to last − 1 (the repeated
// closing point is never taken), placed by its index out of last.
outline every_fourth(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    outline o;
    o.of = last;
    for (long long i = 0; i <= static_cast<long long>(last) - 1; i += 4) {
        o.points.push_back({shared_at(x, i), shared_at(y, i)});
        o.at.push_back(static_cast<double>(i));
    }
    return o;
}

// One run: its stage, the objects it holds, the shared steps.
class inventor_builder {
public:
    explicit inventor_builder(inventor_run& run) : run_(run), inv_(run.inv) {}

    int stage = 0;

    // The run's steps after the connection; any failure ends it with the
    // message naming the stage reached.
    template <class F>
    inventor_result run_steps(F&& body)
    {
        if (cad::run_stage(std::forward<F>(body)))
            return {inventor_end::built, stage};
        const int lang = run_.app_state.ui_language;
        run_.dlg.message(pick(inventor_texts::failure_before, lang) + std::to_string(stage) +
                         pick(inventor_texts::failure_after, lang));
        run_.progress.close_progress();
        return {inventor_end::failed, stage};
    }

    void show_progress(int percent)
    {
        run_.progress.show_progress(std::nullopt);
        set_progress(percent);
    }
    // Inside a point or line loop the window is repainted at each step.
    void set_progress(long long percent, bool repaint = false)
    {
        run_.progress.set_progress(static_cast<float>(percent), std::to_string(percent) + "%", repaint);
    }
    void close_progress() { run_.progress.close_progress(); }

    // connect_inventor, steps 1 to 3: attach, else start; failures ignored.
    void attach()
    {
        if (!inv_.get_running_object())
            inv_.create_object();
    }
    void make_visible() { inv_.set_Visible(true); }

    void new_document()
    {
        const std::string template_file = inv_.GetTemplateFile(inventor::part_document);
        document_ = inv_.Documents_Add(inventor::part_document, template_file, true);
        run_.cad_state.cad_document = document_;
    }
    void component_definition() { definition_ = take(inv_.ComponentDefinition(document_), iid::component_definition); }
    void new_part()
    {
        new_document();
        component_definition();
    }

    void set_units()
    {
        const object units = take(inv_.UnitsOfMeasure(document_), iid::units);
        inv_.set_length_units(units, run_.app_state.length_units == 2 ? inventor::inch_length_unit
                                                                      : inventor::millimetre_length_unit);
        inv_.set_second_unit_setting(units, inventor::second_unit_value);
    }

    // The start of the rotor and trochoid parts: Inventor shown, stage 1 at
    // 20 %, a new part with one sketch on the XY plane, updates deferred.
    object open_part_sketch()
    {
        make_visible();
        stage = 1;
        set_progress(20);
        new_part();
        const object sketch = add_xy_sketch();
        take_factory();
        defer_updates(sketch, true);
        set_units();
        return sketch;
    }

    object add_xy_sketch()
    {
        const object planes = take(inv_.work_planes(definition_), iid::work_planes);
        const object plane = take(inv_.work_plane(planes, inventor::xy_work_plane), iid::work_plane);
        return add_sketch(plane);
    }
    object add_sketch(object plane)
    {
        const object sketches = take(inv_.sketches(definition_), iid::sketches);
        return take(inv_.add_sketch(sketches, plane), iid::sketch);
    }
    // The far side's plane: parallel to the planar entity at the offset (mm).
    object offset_plane(object planar_entity, double offset)
    {
        const object planes = take(inv_.work_planes(definition_), iid::work_planes);
        return take(inv_.add_offset_work_plane(planes, planar_entity, offset / mm_per_cm), iid::work_plane);
    }

    void take_factory() { factory_ = take(inv_.TransientGeometry(), iid::geometry_factory); }
    void defer_updates(object sketch, bool defer) { inv_.set_defer_updates(sketch, defer); }
    object points_of(object sketch) { return take(inv_.sketch_points(sketch), iid::sketch_points); }

    // The outline's points as sketch points 1, 2, …, each followed by the
    // progress base + Int(span × where it was taken / out of how many).
    void add_points(object points, const outline& o, long long base, long long span)
    {
        for (std::size_t j = 0; j < o.points.size(); ++j) {
            const object p = take(inv_.create_point2d(factory_, o.points[j].x / mm_per_cm, o.points[j].y / mm_per_cm),
                                  iid::point2d);
            inv_.add_sketch_point(points, p, false);
            set_progress(base + static_cast<long long>(std::floor(static_cast<double>(span) * o.at[j] / o.of)), true);
        }
    }

    // The lines of the outline's closed loop, each stored in the line table
    // at its number − 1; every line i but the closing one is followed by the
    // progress base + Int(span × i / point count).
    void add_lines(object sketch, object points, const outline& o, closing rule, std::size_t table_size,
                   long long base, long long span)
    {
        const object lines = take(inv_.sketch_lines(sketch), iid::sketch_lines);
        std::vector<object> table(table_size, 0);
        auto store = [&](long long number, object line) {
            if (number < 1 || static_cast<std::size_t>(number) > table.size())
                throw cad::failure("the line table is full");
            table[static_cast<std::size_t>(number - 1)] = line;
        };
        const auto n = static_cast<long long>(o.points.size());
        const long long closing_point = rule == closing::on_last_point ? n : n - 1;
        for (long long i = 1; i <= closing_point - 1; ++i) {
            store(i, line(lines, points, i, i + 1));
            set_progress(base + span * i / n, true);
        }
        store(closing_point, line(lines, points, closing_point, 1));
    }

    object solid_profile(object sketch)
    {
        const object profiles = take(inv_.profiles(sketch), iid::profiles);
        return take(inv_.add_profile_for_solid(profiles), iid::profile);
    }

    // The disc of diameter d about (cx, 0) in the sketch, and its profile.
    object disc(object sketch, double cx, double d)
    {
        const object centre3 = take(inv_.create_point(factory_, cx / mm_per_cm, 0, 0), iid::point3d);
        const object centre = take(inv_.model_to_sketch_space(sketch, centre3), iid::point2d);
        const object circles = take(inv_.sketch_circles(sketch), iid::sketch_circles);
        take(inv_.add_circle(circles, centre, d / 2 / mm_per_cm), iid::sketch_circle);
        return solid_profile(sketch);
    }

    void extrude(object profile, double depth, int direction, int operation)
    {
        take(inv_.AddByDistanceExtent(document_, profile, depth / mm_per_cm, direction, operation),
             iid::extrusion_feature);
    }

    void fit() { inv_.Fit(); }

private:
    // Every object met on the way must support its interface.
    object take(object o, const char* interface_id)
    {
        if (!inv_.supports(o, interface_id))
            throw cad::failure("an object without its interface");
        return o;
    }
    object line(object lines, object points, long long from, long long to)
    {
        const object a = take(inv_.sketch_point(points, static_cast<int>(from)), iid::sketch_point);
        const object b = take(inv_.sketch_point(points, static_cast<int>(to)), iid::sketch_point);
        return take(inv_.add_line(lines, a, b), iid::sketch_line);
    }

    inventor_run& run_;
    inventor::application& inv_;
    object document_ = 0;
    object definition_ = 0;
    object factory_ = 0;
};

// The builders take the design of the last completed Calculate Profiles.
bool profiles_ready(inventor_run& run)
{
    run.calculated = design_to_build(run.source, run.dlg);
    return run.calculated != nullptr;
}

// The inner-rotor outline: the plot points, the last repeating the first.
outline inner_outline(const rotor_profiles_record& p)
{
    const long long n = (static_cast<long long>(p.plot_last) + 1) / 2;
    return interleaved(p.plot_points, n);
}

// The outer-rotor outline exactly as Calculate Profiles stored it.
outline outer_outline(const rotor_profiles_record& p)
{
    const long long m = (static_cast<long long>(p.outer_profile_last) + 1) / 2;
    return interleaved(p.outer_profile, m);
}

} // namespace

inventor_result inventor_draw_trochoid(inventor_run& run)
{
    if (!profiles_ready(run))
        return {inventor_end::no_profiles, 0};
    inventor_builder b(run);
    const double c = text_to_number_skipping_blanks(run.coarseness);
    b.show_progress(10);
    b.attach();
    return b.run_steps([&] {
        const object sketch = b.open_part_sketch();
        const object points = b.points_of(sketch);

        b.stage = 2;
        // Every c-th epitrochoid point: indices i = 0, 2c, 4c, … up to 7198.
        // A step below one index would take points for ever (or without end
        // in number); Calculate Profiles leaves a coarseness of at least 0.5.
        const double step = 2 * c;
        if (!(step >= 1))
            throw cad::failure("the coarseness takes no points");
        outline curve;
        curve.of = 7200;
        const std::vector<double>& t = run.calculated->profiles.trochoid_points;
        for (double i = 0; i <= 7198; i += step) {
            const long long k = round_half_even32(i);
            curve.points.push_back({shared_at(t, k), shared_at(t, k + 1)});
            curve.at.push_back(i);
        }
        b.add_points(points, curve, 20, 35);

        b.stage = 3;
        b.add_lines(sketch, points, curve, closing::on_last_point, rotor_lines, 55, 35);

        b.stage = 4;
        b.defer_updates(sketch, false);
        b.solid_profile(sketch);

        b.stage = 5;
        b.fit();
        b.close_progress();
    });
}

inventor_result inventor_draw_inner_rotor(inventor_run& run)
{
    if (!profiles_ready(run))
        return {inventor_end::no_profiles, 0};
    inventor_builder b(run);
    b.show_progress(10);
    b.attach();
    return b.run_steps([&] {
        const object sketch = b.open_part_sketch();
        const object points = b.points_of(sketch);

        b.stage = 2;
        const outline inner = inner_outline(run.calculated->profiles);
        b.add_points(points, inner, 20, 35);

        b.stage = 3;
        b.add_lines(sketch, points, inner, closing::before_last_point, rotor_lines, 55, 35);

        b.stage = 4;
        b.defer_updates(sketch, false);
        const object profile = b.solid_profile(sketch);

        b.stage = 5;
        b.extrude(profile, run.calculated->design.rotor_thickness, inventor::positive_extent,
                  inventor::join_operation);
        b.fit();

        b.stage = 6;
        b.set_progress(100);
        b.close_progress();
    });
}

inventor_result inventor_draw_outer_rotor(inventor_run& run)
{
    if (!profiles_ready(run))
        return {inventor_end::no_profiles, 0};
    const rotor_design_record& d = run.calculated->design;
    inventor_builder b(run);
    b.show_progress(10);
    b.attach();
    return b.run_steps([&] {
        const object outline_sketch = b.open_part_sketch();

        b.stage = 2;
        const object disc_sketch = b.add_xy_sketch();
        const object disc = b.disc(disc_sketch, -d.eccentricity, d.max_outer_diameter);

        b.stage = 3;
        const object points = b.points_of(outline_sketch);
        const outline outer = outer_outline(run.calculated->profiles);
        b.add_points(points, outer, 20, 35);

        b.stage = 4;
        b.add_lines(outline_sketch, points, outer, closing::before_last_point, long_lines, 55, 35);
        const object bore = b.solid_profile(outline_sketch);

        b.stage = 5;
        b.set_progress(100);
        b.extrude(disc, d.rotor_thickness, inventor::positive_extent, inventor::join_operation);
        b.extrude(bore, d.rotor_thickness, inventor::positive_extent, inventor::cut_operation);
        b.defer_updates(outline_sketch, false);
        b.fit();

        b.stage = 6;
        b.close_progress();
    });
}

inventor_result inventor_draw_assembly(inventor_run& run)
{
    if (!profiles_ready(run))
        return {inventor_end::no_profiles, 0};
    const rotor_design_record& d = run.calculated->design;
    inventor_builder b(run);
    b.show_progress(5);
    b.attach();
    return b.run_steps([&] {
        // The stage is raised before Inventor is made visible.
        b.stage = 1;
        b.make_visible();
        b.set_progress(10);
        b.new_part();
        const object inner_sketch = b.add_xy_sketch();
        b.take_factory();
        const object outer_sketch = b.add_xy_sketch();
        b.defer_updates(inner_sketch, true);
        b.defer_updates(outer_sketch, true);
        b.set_units();

        b.stage = 2;
        const object disc_sketch = b.add_xy_sketch();
        const object disc = b.disc(disc_sketch, -d.eccentricity, d.max_outer_diameter);

        b.stage = 3;
        const object inner_points = b.points_of(inner_sketch);
        const outline inner = inner_outline(run.calculated->profiles);
        b.add_points(inner_points, inner, 10, 20);

        b.stage = 4;
        b.add_lines(inner_sketch, inner_points, inner, closing::before_last_point, rotor_lines, 30, 20);

        b.stage = 5;
        const object inner_profile = b.solid_profile(inner_sketch);

        b.stage = 6;
        const object outer_points = b.points_of(outer_sketch);
        const outline outer = outer_outline(run.calculated->profiles);
        b.add_points(outer_points, outer, 50, 20);

        b.stage = 7;
        b.add_lines(outer_sketch, outer_points, outer, closing::before_last_point, long_lines, 70, 20);

        b.stage = 8;
        const object bore = b.solid_profile(outer_sketch);

        b.stage = 9;
        b.extrude(disc, d.rotor_thickness, inventor::positive_extent, inventor::join_operation);
        b.extrude(bore, d.rotor_thickness, inventor::positive_extent, inventor::cut_operation);

        b.stage = 10;
        b.extrude(inner_profile, d.rotor_thickness, inventor::positive_extent, inventor::join_operation);
        // The inner sketch keeps its deferred updates.
        b.defer_updates(outer_sketch, false);
        b.fit();

        b.stage = 11;
        b.set_progress(100);
        b.close_progress();
    });
}

inventor_result inventor_draw_porting(inventor_run& run)
{
    if (!profiles_ready(run))
        return {inventor_end::no_profiles, 0};
    run.ports = ports_to_build(run.source, run.dlg);
    if (!run.ports)
        return {inventor_end::no_ports, 0};
    const rotor_design_record& d = run.calculated->design;
    const port_design_record& p = *run.ports;
    const port_options& o = run.options;
    const double T = d.rotor_thickness;
    const bool inlet_far = o.inlet_double_sided || o.shadow_ports;
    const bool outlet_far = o.outlet_double_sided || o.shadow_ports;
    inventor_builder b(run);
    b.show_progress(5);
    b.attach();
    return b.run_steps([&] {
        b.make_visible();
        b.stage = 1;
        b.set_progress(10);
        b.new_document();
        b.set_units();
        b.component_definition();
        const object inlet_sketch = b.add_xy_sketch();
        const object outlet_sketch = b.add_xy_sketch();
        const object groove_sketch = b.add_xy_sketch();
        b.take_factory();
        // The far side: a plane parallel to the near side at z = T + a.
        const object far_plane = b.offset_plane(inlet_sketch, T + d.axial_clearance);
        const object inlet_far_sketch = b.add_sketch(far_plane);
        const object outlet_far_sketch = b.add_sketch(far_plane);
        const object inlet_points = b.points_of(inlet_sketch);
        const object outlet_points = b.points_of(outlet_sketch);
        const object inlet_far_points = b.points_of(inlet_far_sketch);
        const object outlet_far_points = b.points_of(outlet_far_sketch);
        const object groove_points = b.points_of(groove_sketch);

        long long base = 10;
        // Each loop that runs moves the progress base on (the groove's lines
        // leave it).
        auto points = [&](object into, const outline& o, long long span, long long next_base) {
            b.add_points(into, o, base, span);
            if (next_base)
                base = next_base;
        };
        auto lines = [&](object sketch, object into, const outline& o, long long span, long long next_base) {
            b.add_lines(sketch, into, o, closing::on_last_point, long_lines, base, span);
            const object profile = b.solid_profile(sketch);
            if (next_base)
                base = next_base;
            return profile;
        };

        b.stage = 2;
        const outline inlet = every_fourth(p.inlet_x, p.inlet_y, p.inlet_last);
        points(inlet_points, inlet, 10, 20);
        b.stage = 3;
        if (inlet_far)
            points(inlet_far_points, inlet, 10, 30);
        b.stage = 4;
        const outline outlet = every_fourth(p.outlet_x, p.outlet_y, p.outlet_last);
        points(outlet_points, outlet, 10, 40);
        b.stage = 5;
        if (outlet_far)
            points(outlet_far_points, outlet, 10, 50);
        b.stage = 6;
        outline groove;
        if (o.metering_groove) {
            groove = every_fourth(p.groove_x, p.groove_y, p.groove_last);
            points(groove_points, groove, 5, 55);
        }

        b.stage = 7;
        const object inlet_profile = lines(inlet_sketch, inlet_points, inlet, 10, 65);
        b.stage = 8;
        object inlet_far_profile = 0;
        if (inlet_far)
            inlet_far_profile = lines(inlet_far_sketch, inlet_far_points, inlet, 10, 75);
        b.stage = 9;
        const object outlet_profile = lines(outlet_sketch, outlet_points, outlet, 10, 85);
        b.stage = 10;
        object outlet_far_profile = 0;
        if (outlet_far)
            outlet_far_profile = lines(outlet_far_sketch, outlet_far_points, outlet, 10, 95);
        b.stage = 11;
        object groove_profile = 0;
        if (o.metering_groove)
            groove_profile = lines(groove_sketch, groove_points, groove, 5, 0);

        // Near sides into −z, away from the rotors; far sides into +z.
        b.stage = 12;
        const double far_depth = o.shadow_ports ? T / 5 : T;
        b.extrude(inlet_profile, T, inventor::negative_extent, inventor::join_operation);
        b.stage = 13;
        if (inlet_far)
            b.extrude(inlet_far_profile, far_depth, inventor::positive_extent, inventor::join_operation);
        b.stage = 14;
        b.extrude(outlet_profile, T, inventor::negative_extent, inventor::join_operation);
        b.stage = 15;
        if (outlet_far)
            b.extrude(outlet_far_profile, far_depth, inventor::positive_extent, inventor::join_operation);
        b.stage = 16;
        if (o.metering_groove)
            b.extrude(groove_profile, p.metering_groove_depth, inventor::negative_extent, inventor::join_operation);

        b.stage = 17;
        b.fit();
        b.set_progress(100);
        b.close_progress();
    });
}

} // namespace pellucor
