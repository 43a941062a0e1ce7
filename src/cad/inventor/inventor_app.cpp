/*
 * Answers the Inventor members the builders call with a journalled in-memory model rather than a
 * running program. Every call goes through state::call, which admits it by the failure plan and
 * journals its arguments with its result. Objects are integer handles mapped to nodes that record
 * their kind and the part, sketch or index they belong to, and get() refuses a handle of another
 * kind. Sketches collect points, lines and circles in centimetres. add_profile_for_solid turns
 * their closed loops and circles into millimetre curves of the part's cad::model, and
 * AddByDistanceExtent extrudes those and unites or subtracts them into the part's body. Fit then
 * publishes the active part with the journal.
 */
#include "cad/inventor/inventor_app.h"

#include <cmath>
#include <map>
#include <functional>

#include "cad/cad_document_file.h"

namespace pellucor::inventor {

namespace {

// Sketch values are in centimetres and the model in millimetres; each conversion multiplies by
// this.
constexpr double mm_per_cm = 10;
// GetTemplateFile returns this for a part document; Documents_Add only needs some non-empty
// template.
constexpr const char* template_name = "Standard.ipt";

std::string num(double x) { return cad::journal_number(x); }

// Every handle carries one kind; get() checks it, so a member given a handle of another kind
// fails.
enum class kind {
    document,
    definition,
    work_planes,
    work_plane,
    sketches,
    sketch,
    factory,
    units,
    sketch_points,
    sketch_point,
    point2d,
    point3d,
    sketch_lines,
    sketch_line,
    sketch_circles,
    sketch_circle,
    profiles,
    profile,
    extrusion
};

// The interface id that supports() compares against for each kind; a document falls through to the
// empty string.
const char* interface_of(kind k)
{
    switch (k) {
    case kind::definition: return iid::component_definition;
    case kind::work_planes: return iid::work_planes;
    case kind::work_plane: return iid::work_plane;
    case kind::sketches: return iid::sketches;
    case kind::sketch: return iid::sketch;
    case kind::factory: return iid::geometry_factory;
    case kind::units: return iid::units;
    case kind::sketch_points: return iid::sketch_points;
    case kind::sketch_point: return iid::sketch_point;
    case kind::point2d: return iid::point2d;
    case kind::point3d: return iid::point3d;
    case kind::sketch_lines: return iid::sketch_lines;
    case kind::sketch_line: return iid::sketch_line;
    case kind::sketch_circles: return iid::sketch_circles;
    case kind::sketch_circle: return iid::sketch_circle;
    case kind::profiles: return iid::profiles;
    case kind::profile: return iid::profile;
    case kind::extrusion: return iid::extrusion_feature;
    case kind::document: break;
    }
    return "";
}

// What an object handle stands for: its part or sketch, an index, a point.
struct node {
    kind k;
    // -1 where the object belongs to no part or sketch, as for the geometry factory and the points
    // made from it.
    int part = -1;
    int sketch = -1;
    // A sketch point's, line's or circle's number from 1, or a profile's position in profile_list
    // from 0.
    int index = 0;
    double x = 0, y = 0, z = 0; // points in cm; a work plane's z in mm
};

// A collection or member of a sketch: the same sketch, another kind.
node of_sketch(const node& sketch, kind k) { return node{k, sketch.part, sketch.sketch}; }

struct part_record {
    std::string name;
    std::unique_ptr<cad::model> model = std::make_unique<cad::model>();
    // The solid so far: 0 until the part's first extrusion, and a cut needs it set.
    cad::handle body = 0;
    // Set only by set_length_units, to the inch or millimetre code.
    int length_units = 0;
    int second_unit = 0;
};

struct sketch_record {
    int part = -1;
    double z = 0; // mm
    std::vector<std::pair<double, double>> points; // cm
    std::vector<std::pair<int, int>> lines;        // point numbers from 1
    struct circle {
        double x, y, r; // cm
    };
    std::vector<circle> circles;
    // Set by set_defer_updates and only reported through sketches_of.
    bool deferred = false;
};

// The model curves made for one profile, found through the profile node's index.
struct profile_record {
    int sketch = -1;
    std::vector<cad::handle> curves;
};

// The closed loops of a set of lines: every connected set whose points each
// meet exactly two lines, as its point numbers in order. Open chains and
// branched sets bound nothing.
std::vector<std::vector<int>> closed_loops(const std::vector<std::pair<int, int>>& lines, int point_count)
{
    // at[p] lists the lines meeting point p; point numbers start at 1, so slot 0 stays empty.
    std::vector<std::vector<std::size_t>> at(static_cast<std::size_t>(point_count) + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line ends come from sketch points checked against the point count, so each index fits.
        at[static_cast<std::size_t>(lines[i].first)].push_back(i);
        at[static_cast<std::size_t>(lines[i].second)].push_back(i);
    }
    auto other_end = [&](std::size_t line, int from) {
        return lines[line].first == from ? lines[line].second : lines[line].first;
    };
    std::vector<bool> used(lines.size(), false);
    std::vector<std::vector<int>> loops;
    // Each unused line starts a search of its connected set; every line reached is marked used, so
    // each set is searched once.
    for (std::size_t first = 0; first < lines.size(); ++first) {
        if (used[first])
            continue;
        // The connected set of this line, and whether it is one cycle.
        std::vector<std::size_t> todo{first};
        used[first] = true;
        bool cycle = true;
        while (!todo.empty()) {
            const std::size_t line = todo.back();
            todo.pop_back();
            for (int end : {lines[line].first, lines[line].second}) {
                const std::vector<std::size_t>& here = at[static_cast<std::size_t>(end)];
                // A point on one line (an open chain) or on three or more (a branch) clears cycle
                // for the whole set.
                cycle = cycle && here.size() == 2;
                for (std::size_t next : here)
                    if (!used[next]) {
                        used[next] = true;
                        todo.push_back(next);
                    }
            }
        }
        if (!cycle)
            continue;
        // Each step leaves a point by the line it did not arrive on, which is well defined because
        // every point has exactly two. Example: lines (1,2), (2,3), (3,1) give the loop 1, 2, 3.
        // Two lines between the same pair give a two-point loop.
        const int start = lines[first].first;
        std::vector<int> loop{start};
        std::size_t line = first;
        int here = other_end(first, start);
        while (here != start) {
            loop.push_back(here);
            const std::vector<std::size_t>& two = at[static_cast<std::size_t>(here)];
            line = two[0] == line ? two[1] : two[0];
            here = other_end(line, here);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace

// All mutable state of the application, reached by every member through s_.
struct kernel_application::state {
    explicit state(cad::failure_plan plan) : log(std::move(plan)) {}
    cad::journal log;
    bool running = false;   // an Inventor process exists
    bool connected = false; // this application object holds it
    std::vector<part_record> parts;
    std::vector<sketch_record> sketches;
    std::vector<profile_record> profile_list;
    // Every handle made maps to its node; nothing here removes one.
    std::map<object, node> nodes;
    // Handles count up from 1, so 0 never names an object.
    object next = 1;
    // The part added last by Documents_Add; -1 until then, which Fit refuses.
    int active = -1;

    object add(node n)
    {
        nodes.emplace(next, n);
        return next++;
    }
    // Throws cad::failure for an unknown handle or one of another kind, so the member's call
    // fails.
    const node& get(object o, kind k) const
    {
        auto it = nodes.find(o);
        if (it == nodes.end() || it->second.k != k)
            throw cad::failure("not an object of the kind the member takes");
        return it->second;
    }
    // at() throws for a node whose part or sketch is -1.
    part_record& part_of(const node& n) { return parts.at(static_cast<std::size_t>(n.part)); }
    sketch_record& sketch_of(const node& n) { return sketches.at(static_cast<std::size_t>(n.sketch)); }

    // One call: admitted by the plan, journalled with its result or failure.
    template <class F>
    auto call(const std::string& member, const std::string& args, F&& body)
    {
        // The journal head is the member name, then its arguments after a space where there are
        // any.
        const std::string head = member + (args.empty() ? "" : " " + args);
        return cad::journalled_call(log, connected, "Inventor", member, head, [&] { return body(head); });
    }
    // A call whose result is a new object.
    object make(const std::string& member, const std::string& args, const std::function<node()>& body)
    {
        // body runs before add, so a throwing body makes no node and logs no handle; on success
        // the line reads "head -> handle".
        return call(member, args, [&](const std::string& head) {
            const object o = add(body());
            log.add(head + " -> " + std::to_string(o));
            return o;
        });
    }
    // A collection of a sketch.
    object sketch_collection(const std::string& member, object sketch, kind k)
    {
        // The collection copies the sketch's part and sketch numbers, so members given it reach
        // the same sketch_record.
        return make(member, std::to_string(sketch), [&] { return of_sketch(get(sketch, kind::sketch), k); });
    }
    // A call that sets or adds and returns nothing.
    void act(const std::string& member, const std::string& args, const std::function<void()>& body)
    {
        // The head is logged only after body returns; the 0 only gives call a result type.
        call(member, args, [&](const std::string& head) {
            body();
            log.add(head);
            return 0;
        });
    }
};

// cad_folder is where Fit publishes documents.
kernel_application::kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan)
    : s_(std::make_unique<state>(std::move(plan))), desk_(desk), folder_(std::move(cad_folder))
{
}

kernel_application::~kernel_application() = default;

// Read-only views of the state; part(), body() and length_units() use at(), so an out-of-range
// index throws.
const std::vector<std::string>& kernel_application::journal() const { return s_->log.lines(); }
int kernel_application::part_count() const { return static_cast<int>(s_->parts.size()); }
const cad::model& kernel_application::part(int index) const { return *s_->parts.at(static_cast<std::size_t>(index)).model; }
cad::handle kernel_application::body(int index) const { return s_->parts.at(static_cast<std::size_t>(index)).body; }
int kernel_application::length_units(int index) const
{
    return s_->parts.at(static_cast<std::size_t>(index)).length_units;
}

// Facts of each sketch of the part, in the order the sketches were added.
std::vector<kernel_application::sketch_facts> kernel_application::sketches_of(int index) const
{
    std::vector<sketch_facts> out;
    for (const sketch_record& s : s_->sketches)
        if (s.part == index)
            out.push_back({s.z, static_cast<int>(s.points.size()), static_cast<int>(s.lines.size()),
                           static_cast<int>(s.circles.size()), s.deferred});
    return out;
}

// Attaching and starting go through cad helpers given the same journal and flags as every member
// call.
bool kernel_application::get_running_object()
{
    return cad::attach_package(s_->log, s_->running, s_->connected, "inventor.application", "Inventor");
}

bool kernel_application::create_object()
{
    return cad::start_package(s_->log, s_->running, s_->connected, "inventor.application");
}

// True only for a known handle whose kind maps to exactly this id; the answer is journalled as
// True or False.
bool kernel_application::supports(object o, const std::string& interface_id)
{
    return s_->call("QueryInterface", std::to_string(o) + " " + interface_id, [&](const std::string& head) {
        auto it = s_->nodes.find(o);
        const bool yes = it != s_->nodes.end() && interface_id == interface_of(it->second.k);
        s_->log.add(head + (yes ? " -> True" : " -> False"));
        return yes;
    });
}

void kernel_application::set_Visible(bool visible)
{
    // Changes no state; it is only journalled.
    s_->act("Visible", visible ? "True" : "False", [] {});
}

std::string kernel_application::GetTemplateFile(int document_type)
{
    return s_->call("FileManager.GetTemplateFile", std::to_string(document_type), [&](const std::string& head) {
        // Any document type other than part_document fails the call.
        if (document_type != part_document)
            throw cad::failure("only part templates are known");
        s_->log.add(head + " -> " + template_name);
        return std::string(template_name);
    });
}

object kernel_application::Documents_Add(int document_type, const std::string& template_file, bool create_visible)
{
    return s_->make("Documents.Add",
                    std::to_string(document_type) + " " + template_file + (create_visible ? " True" : " False"),
                    [&] {
                        if (document_type != part_document || template_file.empty())
                            throw cad::failure("only parts from a part template are known");
                        part_record p;
                        // Named by count, so the third part is Part3; it also becomes the part Fit
                        // publishes.
                        p.name = "Part" + std::to_string(s_->parts.size() + 1);
                        s_->parts.push_back(std::move(p));
                        s_->active = static_cast<int>(s_->parts.size()) - 1;
                        return node{kind::document, s_->active};
                    });
}

object kernel_application::ComponentDefinition(object document)
{
    return s_->make("ComponentDefinition", std::to_string(document), [&] {
        // Definition and units handles carry only the document's part.
        return node{kind::definition, s_->get(document, kind::document).part};
    });
}

object kernel_application::UnitsOfMeasure(object document)
{
    return s_->make("UnitsOfMeasure", std::to_string(document), [&] {
        return node{kind::units, s_->get(document, kind::document).part};
    });
}

object kernel_application::TransientGeometry()
{
    // The factory belongs to no part, and the points made from it carry none either.
    return s_->make("TransientGeometry", "", [] { return node{kind::factory}; });
}

void kernel_application::set_length_units(object units, int code)
{
    s_->act("0x03003901", std::to_string(units) + " " + std::to_string(code), [&] {
        // Only the inch and millimetre codes are accepted; any other code fails with the part
        // unchanged.
        if (code != inch_length_unit && code != millimetre_length_unit)
            throw cad::failure("no such length unit");
        s_->part_of(s_->get(units, kind::units)).length_units = code;
    });
}

void kernel_application::set_second_unit_setting(object units, int value)
{
    // Any value is stored as given.
    s_->act("0x03003907", std::to_string(units) + " " + std::to_string(value),
            [&] { s_->part_of(s_->get(units, kind::units)).second_unit = value; });
}

object kernel_application::work_planes(object definition)
{
    return s_->make("0x05000203", std::to_string(definition), [&] {
        return node{kind::work_planes, s_->get(definition, kind::definition).part};
    });
}

object kernel_application::sketches(object definition)
{
    return s_->make("0x05000207", std::to_string(definition), [&] {
        return node{kind::sketches, s_->get(definition, kind::definition).part};
    });
}

object kernel_application::work_plane(object planes, short number)
{
    return s_->make("Item", std::to_string(planes) + " " + std::to_string(number), [&] {
        // Work planes 1 to 3 are the part's YZ, XZ and XY planes; only the
        // XY plane is used.
        if (number != xy_work_plane)
            throw cad::failure("only the XY work plane is known");
        // The z of 0 is what sketches on this plane take.
        node n{kind::work_plane, s_->get(planes, kind::work_planes).part};
        n.z = 0;
        return n;
    });
}

object kernel_application::add_offset_work_plane(object planes, object planar_entity, double offset)
{
    return s_->make("0x05000706", std::to_string(planes) + " " + std::to_string(planar_entity) + " " + num(offset),
                    [&] {
                        const int part = s_->get(planes, kind::work_planes).part;
                        auto it = s_->nodes.find(planar_entity);
                        if (it == s_->nodes.end() ||
                            (it->second.k != kind::work_plane && it->second.k != kind::sketch))
                            throw cad::failure("not a planar entity");
                        const node& base = it->second;
                        // A sketch can serve as the base through its own record's z and part.
                        const double base_z = base.k == kind::sketch ? s_->sketch_of(base).z : base.z;
                        const int base_part = base.k == kind::sketch ? s_->sketch_of(base).part : base.part;
                        // A non-finite offset fails the call, as does a base of another part.
                        if (base_part != part || !std::isfinite(offset))
                            throw cad::failure("the plane is not of this part");
                        // Along the plane's normal: +z from a plane parallel to XY.
                        node n{kind::work_plane, part};
                        // The offset is in cm and z in mm: an offset of -1.005 from the XY plane
                        // gives z = -10.05.
                        n.z = base_z + offset * mm_per_cm;
                        return n;
                    });
}

object kernel_application::add_sketch(object sketches, object plane)
{
    return s_->make("0x05002401", std::to_string(sketches) + " " + std::to_string(plane), [&] {
        const int part = s_->get(sketches, kind::sketches).part;
        const node& p = s_->get(plane, kind::work_plane);
        if (p.part != part)
            throw cad::failure("the plane is not of this part");
        // The sketch takes the plane's z once at creation.
        sketch_record s;
        s.part = part;
        s.z = p.z;
        s_->sketches.push_back(s);
        // The node's sketch field is this record's index in sketches.
        node n{kind::sketch, part, static_cast<int>(s_->sketches.size()) - 1};
        return n;
    });
}

object kernel_application::create_point2d(object factory, double x, double y)
{
    return s_->make("0x04004686", num(x) + " " + num(y), [&] {
        // Only the factory's kind is checked; the point joins no sketch until add_sketch_point
        // copies its x and y.
        s_->get(factory, kind::factory);
        if (!std::isfinite(x) || !std::isfinite(y))
            throw cad::failure("a point that is not a number");
        node n{kind::point2d};
        n.x = x;
        n.y = y;
        return n;
    });
}

object kernel_application::create_point(object factory, double x, double y, double z)
{
    // Like create_point2d, with z kept for model_to_sketch_space.
    return s_->make("0x04004685", num(x) + " " + num(y) + " " + num(z), [&] {
        s_->get(factory, kind::factory);
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            throw cad::failure("a point that is not a number");
        node n{kind::point3d};
        n.x = x;
        n.y = y;
        n.z = z;
        return n;
    });
}

void kernel_application::set_defer_updates(object sketch, bool defer)
{
    // Deferral is only recorded; points and lines are stored at once either way.
    s_->act("0x0500121E", std::to_string(sketch) + (defer ? " True" : " False"),
            [&] { s_->sketch_of(s_->get(sketch, kind::sketch)).deferred = defer; });
}


object kernel_application::sketch_points(object sketch)
{
    // Each collection call makes a new handle, so asking twice yields two handles onto one sketch.
    return s_->sketch_collection("0x05001203", sketch, kind::sketch_points);
}

object kernel_application::sketch_lines(object sketch)
{
    return s_->sketch_collection("0x05001202", sketch, kind::sketch_lines);
}

object kernel_application::sketch_circles(object sketch)
{
    return s_->sketch_collection("0x0500120F", sketch, kind::sketch_circles);
}

object kernel_application::profiles(object sketch)
{
    return s_->sketch_collection("0x05009710", sketch, kind::profiles);
}

object kernel_application::model_to_sketch_space(object sketch, object point3d)
{
    // The point's z is dropped; only x and y reach the sketch.
    return s_->make("0x0500970D", std::to_string(sketch) + " " + std::to_string(point3d), [&] {
        s_->get(sketch, kind::sketch);
        const node& p = s_->get(point3d, kind::point3d);
        // Every sketch plane lies parallel to XY with the same axes.
        node n{kind::point2d};
        n.x = p.x;
        n.y = p.y;
        return n;
    });
}

void kernel_application::add_sketch_point(object points, object point2d, bool fixed)
{
    // Points append in order, so the first one added is sketch point 1; fixed is journalled but
    // not stored.
    s_->act("0x05002A01", std::to_string(points) + " " + std::to_string(point2d) + (fixed ? " True" : " False"), [&] {
        sketch_record& s = s_->sketch_of(s_->get(points, kind::sketch_points));
        const node& p = s_->get(point2d, kind::point2d);
        s.points.emplace_back(p.x, p.y);
    });
}

object kernel_application::sketch_point(object points, int number)
{
    return s_->make("Item", std::to_string(points) + " " + std::to_string(number), [&] {
        const node& c = s_->get(points, kind::sketch_points);
        // number counts from 1 up to the points added so far.
        if (number < 1 || number > static_cast<int>(s_->sketch_of(c).points.size()))
            throw cad::failure("no such sketch point");
        node n = of_sketch(c, kind::sketch_point);
        n.index = number;
        return n;
    });
}

object kernel_application::add_line(object lines, object start_point, object end_point)
{
    return s_->make("0x05002801", std::to_string(lines) + " " + std::to_string(start_point) + " " +
                                      std::to_string(end_point),
                    [&] {
                        const node& c = s_->get(lines, kind::sketch_lines);
                        const node& a = s_->get(start_point, kind::sketch_point);
                        const node& b = s_->get(end_point, kind::sketch_point);
                        // Both ends must be points of the collection's own sketch.
                        if (a.sketch != c.sketch || b.sketch != c.sketch)
                            throw cad::failure("a sketch point of another sketch");
                        // A line from a point to itself is refused, so closed_loops never sees a
                        // point as its own neighbour.
                        if (a.index == b.index)
                            throw cad::failure("a line needs two sketch points");
                        sketch_record& s = s_->sketch_of(c);
                        s.lines.emplace_back(a.index, b.index);
                        node n = of_sketch(c, kind::sketch_line);
                        // Line numbers count from 1.
                        n.index = static_cast<int>(s.lines.size());
                        return n;
                    });
}

object kernel_application::add_circle(object circles, object centre, double radius)
{
    return s_->make("0x05003001", std::to_string(circles) + " " + std::to_string(centre) + " " + num(radius), [&] {
        const node& c = s_->get(circles, kind::sketch_circles);
        const node& p = s_->get(centre, kind::point2d);
        // The centre is a free 2D point, not a sketch point; a NaN radius fails the first test.
        if (!(radius > 0) || !std::isfinite(radius))
            throw cad::failure("a circle needs a radius above 0");
        sketch_record& s = s_->sketch_of(c);
        s.circles.push_back({p.x, p.y, radius});
        node n = of_sketch(c, kind::sketch_circle);
        n.index = static_cast<int>(s.circles.size());
        return n;
    });
}

object kernel_application::add_profile_for_solid(object profiles)
{
    // Each call makes a new profile_record and new model curves, even for a sketch already
    // profiled.
    return s_->make("0x05005903", std::to_string(profiles), [&] {
        const node& c = s_->get(profiles, kind::profiles);
        sketch_record& s = s_->sketch_of(c);
        cad::model& m = *s_->part_of(c).model;
        profile_record profile;
        profile.sketch = c.sketch;
        // The sketch's closed loops become curves of the part, in millimetres
        // on the sketch's plane.
        for (const std::vector<int>& loop : closed_loops(s.lines, static_cast<int>(s.points.size()))) {
            std::vector<cad::point> pts;
            for (int number : loop) {
                // number - 1, since sketch point numbers start at 1.
                const auto& [x, y] = s.points[static_cast<std::size_t>(number - 1)];
                pts.push_back({x * mm_per_cm, y * mm_per_cm, s.z});
            }
            // Each loop becomes one closed polyline; circles follow as curves of their own.
            profile.curves.push_back(m.add_polyline(pts, true));
        }
        for (const sketch_record::circle& k : s.circles)
            profile.curves.push_back(m.add_circle({k.x * mm_per_cm, k.y * mm_per_cm, s.z}, k.r * mm_per_cm));
        // A sketch with only open or branched lines and no circle fails here.
        if (profile.curves.empty())
            throw cad::failure("the sketch holds no closed profile");
        s_->profile_list.push_back(std::move(profile));
        node n = of_sketch(c, kind::profile);
        n.index = static_cast<int>(s_->profile_list.size()) - 1;
        return n;
    });
}

object kernel_application::AddByDistanceExtent(object document, object profile, double distance, int direction,
                                               int operation)
{
    return s_->make("ComponentDefinition.Features.ExtrudeFeatures.AddByDistanceExtent",
                    std::to_string(document) + " " + std::to_string(profile) + " " + num(distance) + " " +
                        std::to_string(direction) + " " + std::to_string(operation),
                    [&] {
                        const node& d = s_->get(document, kind::document);
                        const node& p = s_->get(profile, kind::profile);
                        if (p.part != d.part)
                            throw cad::failure("the profile is not of this part");
                        if (direction != positive_extent && direction != negative_extent)
                            throw cad::failure("no such extent direction");
                        if (operation != join_operation && operation != cut_operation)
                            throw cad::failure("no such extrusion operation");
                        // The distance must be positive and finite; the direction alone gives the
                        // sign. Example: 0.5 against the normal gives a depth of -5 mm.
                        if (!(distance > 0) || !std::isfinite(distance))
                            throw cad::failure("an extrusion needs a distance above 0");
                        part_record& part = s_->part_of(d);
                        // A part's first extrusion must join, since a cut needs an existing body.
                        if (operation == cut_operation && part.body == 0)
                            throw cad::failure("there is no body to cut");
                        cad::model& m = *part.model;
                        // The extent direction is fixed here: along the sketch
                        // plane's normal (+z) or against it.
                        const double depth = (direction == positive_extent ? 1 : -1) * distance * mm_per_cm;
                        // The profile's curves may give several regions; each is extruded, and the
                        // rest are united into the first.
                        const std::vector<cad::handle> regions =
                            m.add_profile(s_->profile_list.at(static_cast<std::size_t>(p.index)).curves);
                        std::vector<cad::handle> swept;
                        try {
                            for (cad::handle r : regions)
                                swept.push_back(m.extrude(r, depth));
                            for (std::size_t i = 1; i < swept.size(); ++i)
                                m.combine(cad::boolean_op::unite, swept[0], swept[i]);
                            // The first extrusion becomes the body; later ones are united into it
                            // or subtracted from it.
                            if (part.body == 0)
                                part.body = swept[0];
                            else
                                m.combine(operation == join_operation ? cad::boolean_op::unite
                                                                      : cad::boolean_op::subtract,
                                          part.body, swept[0]);
                        } catch (const cad::failure&) {
                            // Extrusions made so far, other than the body, are erased along with
                            // the regions before the failure passes on.
                            for (cad::handle h : swept)
                                if (m.exists(h) && h != part.body)
                                    m.erase(h);
                            for (cad::handle r : regions)
                                m.erase(r);
                            throw;
                        }
                        // The regions were the sweep's; the sketch keeps its curves.
                        for (cad::handle r : regions)
                            m.erase(r);
                        node n{kind::extrusion, d.part};
                        return n;
                    });
}

void kernel_application::Fit()
{
    s_->call("ActiveView.Fit", "", [&](const std::string& head) {
        // Fit needs a part made by Documents_Add.
        if (s_->active < 0)
            throw cad::failure("there is no active view");
        s_->log.add(head);
        // Where Inventor shows the part: the STEP file and the journal.
        write_failure_.reset();
        try {
            const part_record& p = s_->parts[static_cast<std::size_t>(s_->active)];
            // The document gets the whole journal so far and the name "inventor_" plus the part
            // name, such as inventor_Part1.
            files_.push_back(cad::publish_document(*p.model, s_->log.lines(), folder_, "inventor_" + p.name, desk_));
        } catch (const cad::publish_error& e) {
            write_failure_ = e.failure();
        }
        return 0;
    });
}

} // namespace pellucor::inventor
