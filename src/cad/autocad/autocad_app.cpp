/*
 * Answers AutoCAD's automation members on a kernel model instead of a running AutoCAD. Each member
 * goes through call, which builds a journal head from the member name and its arguments and hands
 * it to cad::journalled_call with the connection flag; the body checks the ids it was given,
 * changes the drawing, adds its own journal line and returns AutoCAD's result. Fixed negative ids
 * stand for the single document, model space and viewport, and selection sets count down from
 * -100, while entities carry kernel handles. Lengths are multiplied by 25.4 when the drawing is in
 * inches. Both zoom members call show_drawing, which publishes a new STEP file only when journal
 * lines since the last showing include a member that is not in its view-only list.
 */
#include "cad/autocad/autocad_app.h"

#include "cad/cad_document_file.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace pellucor::autocad {

namespace {

// Negative ids keep these objects apart from entities, which entity_of passes on only when
// positive.
constexpr object document_object = -1;
constexpr object model_space_object = -2;
constexpr object viewport_object = -3;
// Sets are numbered downward from here: the first name added gets -100, the second -101, and so
// on.
constexpr object first_selection_set = -100;
constexpr const char* document_name = "Drawing1";

std::string num(double x) { return cad::journal_number(x); }

std::string pt(const point3& p) { return "(" + num(p[0]) + ", " + num(p[1]) + ", " + num(p[2]) + ")"; }

// Space-separated ids in brackets, e.g. {5, 6} gives "[5 6]" and an empty list gives "[]".
std::string list(const std::vector<object>& objects)
{
    std::string s = "[";
    for (std::size_t i = 0; i < objects.size(); ++i)
        s += (i ? " " : "") + std::to_string(objects[i]);
    return s + "]";
}

// Normal of the plane through a, b and c as (b - a) x (c - a), not normalised and zero for
// collinear points. E.g. a = (0,0,0), b = (1,0,0), c = (0,1,0) gives (0,0,1). Callers pass
// unscaled points; a uniform inch scale would only lengthen the normal, not turn it.
cad::point cross(const point3& a, const point3& b, const point3& c)
{
    const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
    const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

} // namespace

struct kernel_application::state {
    explicit state(cad::failure_plan plan) : log(std::move(plan)) {}
    cad::journal log;
    cad::model drawing;
    bool running = false;   // an AutoCAD process exists
    bool connected = false; // this application object holds it
    // set_names maps each selection set name to its id; sets holds, per id, the entities gathered
    // by its last Select.
    std::map<std::string, object> set_names;
    std::map<object, std::vector<object>> sets;
    std::size_t shown_lines = 0; // the journal's length when the drawing was last shown
    cad::step_cache shown;       // the drawing's parts of its last STEP file
};

// The failure plan is moved into the journal; running and connected start false until attaching or
// starting the package succeeds.
kernel_application::kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan)
    : s_(std::make_unique<state>(std::move(plan))), desk_(desk), folder_(std::move(cad_folder))
{
}

kernel_application::~kernel_application() = default;

const cad::model& kernel_application::drawing() const { return s_->drawing; }
const std::vector<std::string>& kernel_application::journal() const { return s_->log.lines(); }

// Document, model space, viewport and selection set ids are all negative, so they and 0 give 0;
// positive ids pass through unchanged.
cad::handle kernel_application::entity_of(object o) const { return o > 0 ? o : 0; }

namespace {

// One call, its head the member and its arguments.
template <class F>
auto call(cad::journal& log, bool connected, const std::string& member, const std::string& args, F&& body)
{
    // The head is the member alone or "member args", e.g. "Select 5"; show_drawing reads the
    // member back as the text before the first space, so each journal line must begin with it.
    const std::string head = member + (args.empty() ? "" : " " + args);
    return cad::journalled_call(log, connected, "AutoCAD", member, head, [&] { return body(head); });
}

} // namespace

bool kernel_application::get_running_object()
{
    return cad::attach_package(s_->log, s_->running, s_->connected, "autocad.application", "AutoCAD");
}

bool kernel_application::create_object()
{
    return cad::start_package(s_->log, s_->running, s_->connected, "autocad.application");
}

void kernel_application::set_Visible(bool visible)
{
    // Only journalled: "Visible" is in show_drawing's view list, so it never counts as a change of
    // the drawing.
    call(s_->log, s_->connected, "Visible", visible ? "True" : "False", [&](const std::string& head) {
        s_->log.add(head);
        return 0;
    });
}

object kernel_application::ActiveDocument()
{
    // There is one document, so the same id is always returned.
    return call(s_->log, s_->connected, "ActiveDocument", "", [&](const std::string& head) {
        s_->log.add(head + " -> " + document_name);
        return document_object;
    });
}

object kernel_application::ModelSpace(object document)
{
    return call(s_->log, s_->connected, "ModelSpace", "", [&](const std::string& head) {
        // Any other id is refused with cad::failure inside the call, as AutoCAD would refuse a
        // stale object.
        if (document != document_object)
            throw cad::failure("no such document");
        s_->log.add(head + " -> model space");
        return model_space_object;
    });
}

object kernel_application::ActiveViewport(object document)
{
    return call(s_->log, s_->connected, "ActiveViewport", "", [&](const std::string& head) {
        if (document != document_object)
            throw cad::failure("no such document");
        s_->log.add(head + " -> viewport");
        return viewport_object;
    });
}

void kernel_application::viewport_ZoomExtents(object viewport)
{
    // The zoom's own line is journalled before show_drawing scans, but, being in the view list, it
    // does not itself count as a change.
    call(s_->log, s_->connected, "Viewport.ZoomExtents", "", [&](const std::string& head) {
        if (viewport != viewport_object)
            throw cad::failure("no such viewport");
        s_->log.add(head);
        show_drawing();
        return 0;
    });
}

void kernel_application::ZoomExtents()
{
    call(s_->log, s_->connected, "ZoomExtents", "", [&](const std::string& head) {
        s_->log.add(head);
        show_drawing();
        return 0;
    });
}

void kernel_application::show_drawing()
{
    // Where AutoCAD shows the drawing: the STEP file and the journal, once
    // for each change, whichever zoom comes first.
    static const std::set<std::string> views{"GetObject",      "CreateObject",         "Visible",
                                             "ActiveDocument", "ModelSpace",           "ActiveViewport",
                                             "ZoomExtents",    "Viewport.ZoomExtents", "SelectionSets.Add",
                                             "Select",         "Item"};
    // Only lines added since the last showing are looked at. A line whose first word is not in
    // views means the drawing changed; " -> failed: " marks a refused call. E.g. lines
    // "AddLightWeightPolyline (3 vertices) -> 7" then "ZoomExtents" write a file; a second
    // ZoomExtents with nothing between sees only itself and returns.
    const std::vector<std::string>& lines = s_->log.lines();
    bool changed = false, failed = false;
    for (std::size_t i = s_->shown_lines; i < lines.size(); ++i) {
        changed = changed || !views.contains(lines[i].substr(0, lines[i].find(' ')));
        failed = failed || lines[i].find(" -> failed: ") != std::string::npos;
    }
    // Advanced before the early return, so view-only lines are never scanned again.
    s_->shown_lines = lines.size();
    if (!changed)
        return;
    // A call the kernel gave up on may have left its work in the shapes it
    // was handed: the drawing is translated whole again.
    if (failed)
        s_->shown.clear();
    // Cleared before each publish so that write_failure reports only this write; on a
    // publish_error files_ stays as it was.
    write_failure_.reset();
    try {
        files_.push_back(cad::publish_document(s_->drawing, lines, folder_, "autocad_" + std::string(document_name),
                                               desk_, &s_->shown));
    } catch (const cad::publish_error& e) {
        write_failure_ = e.failure();
    }
}

object kernel_application::SelectionSets_Add(object document, const std::string& name)
{
    return call(s_->log, s_->connected, "SelectionSets.Add", name, [&](const std::string& head) {
        if (document != document_object)
            throw cad::failure("no such document");
        // A name already in the drawing gives that set again.
        auto [it, added] = s_->set_names.emplace(name, first_selection_set - static_cast<int>(s_->set_names.size()));
        s_->log.add(head + " -> " + std::to_string(it->second));
        return it->second;
    });
}

void kernel_application::Select(object selection_set, int mode)
{
    call(s_->log, s_->connected, "Select", std::to_string(mode), [&](const std::string& head) {
        bool known = false;
        // The id must belong to a set made by SelectionSets_Add; the search is linear over the
        // names.
        for (const auto& [name, id] : s_->set_names)
            known = known || id == selection_set;
        if (!known)
            throw cad::failure("no such selection set");
        // Only ac_selection_set_all (5) is accepted.
        if (mode != ac_selection_set_all)
            throw cad::failure("only the selection of every entity is known");
        std::vector<object> all;
        for (cad::handle h : s_->drawing.select_all())
            all.push_back(h);
        // A new Select replaces what the set held, in the order select_all gives.
        s_->sets[selection_set] = all;
        s_->log.add(head + " -> " + list(all));
        return 0;
    });
}

object kernel_application::selection_item(object selection_set, int index)
{
    return call(s_->log, s_->connected, "Item", std::to_string(index), [&](const std::string& head) {
        auto it = s_->sets.find(selection_set);
        // A set never selected has no entry in sets, so Item before Select is refused; the index
        // must lie in [0, size).
        if (it == s_->sets.end() || index < 0 || index >= static_cast<int>(it->second.size()))
            throw cad::failure("no such item");
        s_->log.add(head + " -> " + std::to_string(it->second[static_cast<std::size_t>(index)]));
        return it->second[static_cast<std::size_t>(index)];
    });
}

object kernel_application::AddLightWeightPolyline(object model_space, const std::vector<double>& vertices)
{
    // The head carries every coordinate, but the journal line written below keeps only the member
    // and a vertex count, e.g. "AddLightWeightPolyline (3 vertices) -> 7" for {0,0, 10,0, 10,5}.
    std::string args = "[";
    for (std::size_t i = 0; i < vertices.size(); ++i)
        args += (i ? " " : "") + num(vertices[i]);
    args += "]";
    return call(s_->log, s_->connected, "AddLightWeightPolyline", args, [&](const std::string& head) {
        if (model_space != model_space_object)
            throw cad::failure("no such model space");
        // An odd count or fewer than four values (fewer than two vertices) is refused.
        if (vertices.size() % 2 != 0 || vertices.size() < 4)
            throw cad::failure("a vertex list needs pairs of co-ordinates");
        // In inches each value is multiplied by 25.4, e.g. 2 becomes 50.8 mm; the polyline is made
        // open and set_Closed closes it.
        const double u = inch_ ? 25.4 : 1.0;
        std::vector<cad::point> pts;
        for (std::size_t i = 0; i < vertices.size(); i += 2)
            pts.push_back({vertices[i] * u, vertices[i + 1] * u, 0});
        const object h = s_->drawing.add_polyline(pts, false);
        s_->log.add(head.substr(0, head.find(' ')) + " (" + std::to_string(vertices.size() / 2) + " vertices) -> " +
                    std::to_string(h));
        return h;
    });
}

void kernel_application::set_Closed(object polyline, bool closed)
{
    call(s_->log, s_->connected, "Closed", std::to_string(polyline) + (closed ? " True" : " False"),
         [&](const std::string& head) {
             if (s_->drawing.kind(polyline) != cad::entity_kind::curve)
                 throw cad::failure("not a polyline");
             // Closed False changes nothing in the drawing; it is only journalled.
             if (closed)
                 s_->drawing.close_curve(polyline);
             s_->log.add(head);
             return 0;
         });
}

std::vector<object> kernel_application::AddRegion(object model_space, const std::vector<object>& curves)
{
    return call(s_->log, s_->connected, "AddRegion", list(curves), [&](const std::string& head) {
        if (model_space != model_space_object)
            throw cad::failure("no such model space");
        std::vector<object> regions;
        // Regions are made one per curve; if any fails, those already made are erased and the
        // failure rethrown so that call reports it.
        try {
            for (object c : curves)
                regions.push_back(s_->drawing.add_region(c));
        } catch (const cad::failure&) {
            // AutoCAD makes all of them or none.
            for (object r : regions)
                s_->drawing.erase(r);
            throw;
        }
        // Curves [a, b] give regions [ra, rb], returned as [rb, ra], the reverse order the
        // interface promises.
        std::vector<object> reversed(regions.rbegin(), regions.rend());
        s_->log.add(head + " -> " + list(reversed));
        return reversed;
    });
}

object kernel_application::AddExtrudedSolid(object model_space, object region, double height, double taper_angle)
{
    return call(s_->log, s_->connected, "AddExtrudedSolid",
                std::to_string(region) + " " + num(height) + " " + num(taper_angle), [&](const std::string& head) {
                    if (model_space != model_space_object)
                        throw cad::failure("no such model space");
                    // Only a zero taper is accepted; the height is scaled to millimetres like
                    // every other length.
                    if (taper_angle != 0)
                        throw cad::failure("a tapered extrusion is not known");
                    const object h = s_->drawing.extrude(region, height * (inch_ ? 25.4 : 1.0));
                    s_->log.add(head + " -> " + std::to_string(h));
                    return h;
                });
}

object kernel_application::AddCylinder(object model_space, const point3& centre, double radius, double height)
{
    return call(s_->log, s_->connected, "AddCylinder", pt(centre) + " " + num(radius) + " " + num(height),
                [&](const std::string& head) {
                    if (model_space != model_space_object)
                        throw cad::failure("no such model space");
                    const double u = inch_ ? 25.4 : 1.0;
                    // AutoCAD's centre is mid-height, the kernel's point the base: centre z 10 and
                    // height 4 give a base at z 8, then scaled as a whole.
                    const object h = s_->drawing.add_cylinder(
                        {centre[0] * u, centre[1] * u, (centre[2] - height / 2) * u}, radius * u, height * u);
                    s_->log.add(head + " -> " + std::to_string(h));
                    return h;
                });
}

void kernel_application::Boolean(object solid, int operation, object other)
{
    call(s_->log, s_->connected, "Boolean",
         std::to_string(solid) + " " + std::to_string(operation) + " " + std::to_string(other),
         [&](const std::string& head) {
             cad::boolean_op op;
             // Codes 0, 1 and 2 map to unite, intersect and subtract; any other is refused.
             if (operation == ac_union)
                 op = cad::boolean_op::unite;
             else if (operation == ac_intersection)
                 op = cad::boolean_op::intersect;
             else if (operation == ac_subtraction)
                 op = cad::boolean_op::subtract;
             else
                 throw cad::failure("no such Boolean operation");
             s_->drawing.combine(op, solid, other);
             s_->log.add(head);
             return 0;
         });
}

void kernel_application::Boolean_each(object solid, int operation, const std::vector<object>& others)
{
    // Only unions on a connected application are batched; the journal is asked how many of the
    // calls it admits, and with none admitted every call goes one by one.
    const std::size_t admitted =
        operation == ac_union && s_->connected
            ? static_cast<std::size_t>(s_->log.admits("Boolean", static_cast<int>(others.size())))
            : 0;
    bool united = false;
    // A batch is tried only for two or more; if the kernel throws, united stays false and every
    // other goes through Boolean.
    if (admitted > 1) {
        try {
            s_->drawing.unite(solid, {others.begin(), others.begin() + static_cast<std::ptrdiff_t>(admitted)});
            united = true;
        } catch (const cad::failure&) {
            // Again one by one, so that the call that fails says so.
        }
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        // E.g. five others with three admitted and united: the first three are only journalled
        // through call, with no kernel work, and the last two go through Boolean.
        if (!united || i >= admitted) {
            Boolean(solid, operation, others[i]);
            continue;
        }
        call(s_->log, s_->connected, "Boolean",
             std::to_string(solid) + " " + std::to_string(operation) + " " + std::to_string(others[i]),
             [&](const std::string& head) {
                 s_->log.add(head);
                 return 0;
             });
    }
}

object kernel_application::SliceSolid(object solid, const point3& p1, const point3& p2, const point3& p3, bool negative)
{
    return call(s_->log, s_->connected, "SliceSolid",
                std::to_string(solid) + " " + pt(p1) + " " + pt(p2) + " " + pt(p3) + (negative ? " True" : " False"),
                [&](const std::string& head) {
                    const double u = inch_ ? 25.4 : 1.0;
                    // The plane passes through p1 in millimetres with the normal from the unscaled
                    // points; other is the solid cut off, or 0 when there is none.
                    const object other =
                        s_->drawing.slice(solid, {p1[0] * u, p1[1] * u, p1[2] * u}, cross(p1, p2, p3));
                    // Without the flag AutoCAD keeps one side only.
                    if (!negative && other != 0) {
                        s_->drawing.erase(other);
                        s_->log.add(head + " -> 0");
                        return object{0};
                    }
                    s_->log.add(head + " -> " + std::to_string(other));
                    return other;
                });
}

std::vector<object> kernel_application::ArrayPolar(object entity, int number, double fill_angle, const point3& centre)
{
    return call(s_->log, s_->connected, "ArrayPolar",
                std::to_string(entity) + " " + std::to_string(number) + " " + num(fill_angle) + " " + pt(centre),
                [&](const std::string& head) {
                    // Fewer than two objects, a non-finite angle or a zero angle is refused; the
                    // angle is in radians.
                    if (number < 2 || !std::isfinite(fill_angle) || fill_angle == 0)
                        throw cad::failure("a polar array needs two objects and an angle");
                    // A full turn spreads the objects evenly; any other angle
                    // puts the last copy at the end of the fill.
                    const bool full_turn = std::abs(std::abs(fill_angle) - 2 * M_PI) < 1e-6;
                    // E.g. a full turn 2π with 4 objects gives steps of π/2 and copies at 90, 180
                    // and 270 degrees; π with 3 objects also gives π/2, putting the last copy at
                    // 180. A fill of -2π also counts as a full turn.
                    const double step = full_turn ? fill_angle / number : fill_angle / (number - 1);
                    const double u = inch_ ? 25.4 : 1.0;
                    const std::vector<cad::handle> copies =
                        s_->drawing.polar_copies(entity, number - 1, step, {centre[0] * u, centre[1] * u, 0});
                    std::vector<object> out(copies.begin(), copies.end());
                    s_->log.add(head + " -> " + list(out));
                    return out;
                });
}

object kernel_application::Mirror3D(object entity, const point3& p1, const point3& p2, const point3& p3)
{
    return call(s_->log, s_->connected, "Mirror3D", std::to_string(entity) + " " + pt(p1) + " " + pt(p2) + " " + pt(p3),
                [&](const std::string& head) {
                    const double u = inch_ ? 25.4 : 1.0;
                    // The mirror plane passes through p1 in millimetres with the normal from the
                    // unscaled points; the image is a new entity.
                    const object h =
                        s_->drawing.mirror(entity, {p1[0] * u, p1[1] * u, p1[2] * u}, cross(p1, p2, p3));
                    s_->log.add(head + " -> " + std::to_string(h));
                    return h;
                });
}

void kernel_application::Move(object entity, const point3& from, const point3& to)
{
    call(s_->log, s_->connected, "Move", std::to_string(entity) + " " + pt(from) + " " + pt(to),
         [&](const std::string& head) {
             const double u = inch_ ? 25.4 : 1.0;
             // Only the displacement from to to is used, scaled to millimetres.
             s_->drawing.move(entity, {(to[0] - from[0]) * u, (to[1] - from[1]) * u, (to[2] - from[2]) * u});
             s_->log.add(head);
             return 0;
         });
}

void kernel_application::Erase(object entity)
{
    call(s_->log, s_->connected, "Erase", std::to_string(entity), [&](const std::string& head) {
        s_->drawing.erase(entity);
        s_->log.add(head);
        return 0;
    });
}

} // namespace pellucor::autocad
