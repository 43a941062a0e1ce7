/*
 * Carries out CATIA V5's automation members on a solid kernel model of each Part document, handing
 * out integer ids for every CATIA object. Each member goes through call, which journals it under
 * its CATIA name. Its body looks ids up in state::objects, checks their kind and that they share
 * one document, scales lengths by 25.4 when inch_ is set, and stores its result under a new id.
 * Circles and splines are added to the model at once and listed per sketch until AddNewPad or
 * AddNewPocket turns that sketch's curves into regions and then into solids of the document's
 * body. release ends a run: it disconnects and writes each document made since the last release,
 * with that run's journal lines, as a STEP file.
 */
#include "cad/catia/catia_app.h"

#include "cad/cad_document_file.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pellucor::catia {

namespace {

std::string num(double x) { return cad::journal_number(x); }

std::string id(object o) { return std::to_string(o); }

// A spline is kept as some sixteen edges or more, of 32 points at the most,
// so that the solids made from it measure true.
int spline_points_per_edge(std::size_t points)
{
    // Example: 100 points give 100/16 = 6 points per edge; 10 points give 0, raised to 1; 800
    // points give 50, capped at 32, so the spline then has 25 edges.
    return static_cast<int>(std::clamp<std::size_t>(points / 16, 1, 32));
}

// CATIA's resolution: points closer than this are one point (mm).
constexpr double resolution = 0.001;

bool within_resolution(const cad::point& a, const cad::point& b)
{
    // The distance is the straight one in three dimensions; points exactly 0.001 mm apart count as
    // two points.
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < resolution;
}

// A spline's points as CATIA takes them: a point on the one before is
// dropped, and an end on the start closes the curve there.
std::vector<cad::point> spline_points(const std::vector<cad::point>& points)
{
    std::vector<cad::point> out;
    // Each point is compared with the last point kept, not with its neighbour in the input: points
    // at 0, 0.0006 and 0.0012 mm along x keep the first and the third.
    for (const cad::point& p : points)
        if (out.empty() || !within_resolution(out.back(), p))
            out.push_back(p);
    // Copying the start over the end makes the two exactly equal, so the curve closes at the start
    // rather than ending a hair away from it.
    if (out.size() > 2 && within_resolution(out.back(), out.front()))
        out.back() = out.front();
    return out;
}

// The kind of each id; get refuses an id of another kind, so a plane passed where a sketch is
// wanted fails as no such object.
enum class kind {
    document, part, plane, sketch, factory, control_point, curve,
    shape_factory, hybrid_shape_factory, hybrid_body, feature
};

// One entry per id handed out; which fields matter depends on k: z for planes, sketches, factories
// and points, owner for factories, points, curves and features, at for control points, curve for
// curves.
struct catia_object {
    kind k;
    int doc = 0;        // index into the documents
    double z = 0;       // a plane's or sketch's height, mm
    object owner = 0;   // a factory's sketch, a curve's sketch
    cad::point at{};    // a control point, mm
    cad::handle curve = 0;
};

// sketch_curves lists, per sketch id, the kernel curves drawn in that sketch in order; body gains
// each pad's solids and is what pockets cut.
struct document_state {
    std::string name;
    // Held by pointer, so the model keeps its address when docs grows and moves its elements.
    std::unique_ptr<cad::model> model = std::make_unique<cad::model>();
    std::vector<cad::handle> body; // the solids of Bodies.Item(1)
    std::map<object, std::vector<cad::handle>> sketch_curves;
};

} // namespace

// Ids come from next and are never reused or removed; run_first_line and run_first_doc mark where
// the current run's journal lines and documents begin, and release moves both to the end.
struct kernel_application::state {
    explicit state(cad::failure_plan plan) : log(std::move(plan)) {}
    cad::journal log;
    std::vector<document_state> docs;
    std::map<object, catia_object> objects;
    object next = 1;
    bool running = false;   // a CATIA process exists
    bool connected = false; // this run holds it
    std::size_t run_first_line = 0;
    std::size_t run_first_doc = 0;

    // Ids start at 1, which keeps 0 free for none.
    object add(catia_object o)
    {
        objects.emplace(next, o);
        return next++;
    }
    catia_object& get(object o, kind k)
    {
        auto it = objects.find(o);
        if (it == objects.end() || it->second.k != k)
            throw cad::failure("no such object: " + id(o));
        return it->second;
    }
    // docs only ever grows, so the index stored in an object stays valid.
    document_state& doc_of(const catia_object& o) { return docs.at(static_cast<std::size_t>(o.doc)); }
    // The document of a pad or pocket: its sketch's, which must be the shape factory's.
    document_state& feature_document(object shape_factory, object sketch)
    {
        const catia_object f = get(shape_factory, kind::shape_factory);
        const catia_object sk = get(sketch, kind::sketch);
        if (f.doc != sk.doc)
            throw cad::failure("the sketch is not in this part");
        return doc_of(sk);
    }
};

kernel_application::kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan)
    : s_(std::make_unique<state>(std::move(plan))), desk_(desk), folder_(std::move(cad_folder))
{
}

kernel_application::~kernel_application() = default;

int kernel_application::documents() const { return static_cast<int>(s_->docs.size()); }

const cad::model& kernel_application::document(int n) const
{
    // Callers number documents from 1 and docs from 0; document(0) or one past the count throws
    // std::out_of_range from at.
    return *s_->docs.at(static_cast<std::size_t>(n - 1)).model;
}

const std::vector<std::string>& kernel_application::journal() const { return s_->log.lines(); }

std::vector<cad::handle> kernel_application::body_solids(int document) const
{
    return s_->docs.at(static_cast<std::size_t>(document - 1)).body;
}

namespace {

// One call, its head the member and its arguments.
template <class F>
auto call(cad::journal& log, bool connected, const std::string& member, const std::string& args, F&& body)
{
    // Example: member Update with args 7 gives the head "Update 7"; empty args give just "Update".
    // The body receives this head to journal, with or without " -> id".
    const std::string head = member + (args.empty() ? "" : " " + args);
    return cad::journalled_call(log, connected, "CATIA V5", member, head, [&] { return body(head); });
}

} // namespace

bool kernel_application::GetObject()
{
    // running and connected are passed by reference, so the shared helper is what sets them for
    // later calls.
    return cad::attach_package(s_->log, s_->running, s_->connected, "catia.application", "CATIA V5");
}

bool kernel_application::CreateObject()
{
    return cad::start_package(s_->log, s_->running, s_->connected, "catia.application");
}

void kernel_application::set_Visible(bool visible)
{
    call(s_->log, s_->connected, "Visible", visible ? "True" : "False", [&](const std::string& head) {
        s_->log.add(head);
        return 0;
    });
}

void kernel_application::set_DisplayFileAlerts(bool alerts)
{
    call(s_->log, s_->connected, "DisplayFileAlerts", alerts ? "True" : "False", [&](const std::string& head) {
        s_->log.add(head);
        return 0;
    });
}

void kernel_application::AppActivate(const std::string& title)
{
    // The platform's service: it finds the window whether or not this run
    // holds the application, but only a running CATIA has one.
    call(s_->log, true, "AppActivate", title, [&](const std::string& head) {
        // With connected passed as true, whether this refuses depends only on running.
        if (!s_->running)
            throw cad::failure("no window titled " + title);
        s_->log.add(head);
        return 0;
    });
}

object kernel_application::Documents_Add(const std::string& type)
{
    return call(s_->log, s_->connected, "Documents.Add", type, [&](const std::string& head) {
        if (type != "Part")
            throw cad::failure("no such document type: " + type);
        document_state d;
        // Names follow the count and documents are never removed, so the third Documents.Add gives
        // Part3.
        d.name = "Part" + std::to_string(s_->docs.size() + 1);
        s_->docs.push_back(std::move(d));
        // A document object's doc is its index in docs, one less than its number in documents().
        const object o = s_->add({kind::document, static_cast<int>(s_->docs.size() - 1)});
        s_->log.add(head + " -> " + id(o) + " " + s_->docs.back().name);
        return o;
    });
}

object kernel_application::Part(object document)
{
    return call(s_->log, s_->connected, "Part", id(document), [&](const std::string& head) {
        const catia_object d = s_->get(document, kind::document);
        // Each call makes a fresh id for the same document, so two Part calls give two ids that
        // both refer to one document.
        const object o = s_->add({kind::part, d.doc});
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::OriginElements_PlaneXY(object part)
{
    return call(s_->log, s_->connected, "OriginElements.PlaneXY", id(part), [&](const std::string& head) {
        const catia_object p = s_->get(part, kind::part);
        // The origin XY plane sits at height 0; offset planes are heights measured from it.
        const object o = s_->add({kind::plane, p.doc, 0});
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::Sketches_Add(object part, std::int16_t body, object plane)
{
    return call(s_->log, s_->connected, "Sketches.Add", id(part) + " " + std::to_string(body) + " " + id(plane),
                [&](const std::string& head) {
                    const catia_object p = s_->get(part, kind::part);
                    const catia_object pl = s_->get(plane, kind::plane);
                    // body must be 1 because each document holds one body, and the plane must
                    // belong to the part's document.
                    if (body != 1)
                        throw cad::failure("the part has one body");
                    if (pl.doc != p.doc)
                        throw cad::failure("the plane is not in this part");
                    const object o = s_->add({kind::sketch, p.doc, pl.z});
                    // The sketch's curve list is created empty here, so a sketch padded before
                    // anything is drawn in it is refused as holding no profile.
                    s_->doc_of(p).sketch_curves[o];
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

object kernel_application::OpenEdition(object sketch)
{
    return call(s_->log, s_->connected, "OpenEdition", id(sketch), [&](const std::string& head) {
        const catia_object sk = s_->get(sketch, kind::sketch);
        // The factory keeps its sketch as owner and the sketch's height, so the points and curves
        // it makes land in that sketch's plane.
        const object o = s_->add({kind::factory, sk.doc, sk.z, sketch});
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::CreateControlPoint(object factory, double x, double y)
{
    return call(s_->log, s_->connected, "CreateControlPoint", id(factory) + " " + num(x) + " " + num(y),
                [&](const std::string& head) {
                    const catia_object f = s_->get(factory, kind::factory);
                    // Example: with inch_ set, CreateControlPoint(f, 1, 2) stores (25.4, 50.8, z)
                    // mm; z is already in mm from the plane and is not scaled again.
                    const double u = inch_ ? 25.4 : 1.0;
                    catia_object p{kind::control_point, f.doc, f.z, factory};
                    p.at = {x * u, y * u, f.z};
                    const object o = s_->add(p);
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

object kernel_application::CreateClosedCircle(object factory, double x, double y, double radius)
{
    return call(s_->log, s_->connected, "CreateClosedCircle",
                id(factory) + " " + num(x) + " " + num(y) + " " + num(radius), [&](const std::string& head) {
                    const catia_object f = s_->get(factory, kind::factory);
                    const double u = inch_ ? 25.4 : 1.0;
                    document_state& d = s_->doc_of(f);
                    catia_object c{kind::curve, f.doc, f.z, f.owner};
                    // The circle enters the model now and is listed under the factory's sketch,
                    // waiting for a pad or pocket to make a region of it.
                    c.curve = d.model->add_circle({x * u, y * u, f.z}, radius * u);
                    d.sketch_curves[f.owner].push_back(c.curve);
                    const object o = s_->add(c);
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

object kernel_application::CreateSpline(object factory, const std::vector<object>& control_points)
{
    return call(s_->log, s_->connected, "CreateSpline",
                id(factory) + " (" + std::to_string(control_points.size()) + " points)", [&](const std::string& head) {
                    const catia_object f = s_->get(factory, kind::factory);
                    std::vector<cad::point> points;
                    points.reserve(control_points.size());
                    for (object p : control_points) {
                        // Points may come from any factory of the same document; each keeps the
                        // height it was made at.
                        const catia_object& cp = s_->get(p, kind::control_point);
                        if (cp.doc != f.doc)
                            throw cad::failure("a control point of another document");
                        points.push_back(cp.at);
                    }
                    document_state& d = s_->doc_of(f);
                    catia_object c{kind::curve, f.doc, f.z, f.owner};
                    // The edge size follows the points kept after thinning: 100 given points of
                    // which 96 are kept give 96/16 = 6 points per edge.
                    const std::vector<cad::point> kept = spline_points(points);
                    c.curve = d.model->add_split_spline(kept, false, spline_points_per_edge(kept.size()));
                    d.sketch_curves[f.owner].push_back(c.curve);
                    const object o = s_->add(c);
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

namespace {

// An object of a part's document (any kind), for the members that take one.
void check_in_part(std::map<object, catia_object>& objects, object part, object o)
{
    // Any kind of object passes as long as it shares the part's document; an unknown id, or a part
    // id of another kind, is refused first.
    auto p = objects.find(part);
    auto it = objects.find(o);
    if (p == objects.end() || p->second.k != kind::part)
        throw cad::failure("no such part: " + id(part));
    if (it == objects.end() || it->second.doc != p->second.doc)
        throw cad::failure("no such object in the part: " + id(o));
}

} // namespace

void kernel_application::set_InWorkObject(object part, object o)
{
    call(s_->log, s_->connected, "InWorkObject", id(part) + " " + id(o), [&](const std::string& head) {
        check_in_part(s_->objects, part, o);
        s_->log.add(head);
        return 0;
    });
}

void kernel_application::UpdateObject(object part, object o)
{
    call(s_->log, s_->connected, "UpdateObject", id(part) + " " + id(o), [&](const std::string& head) {
        check_in_part(s_->objects, part, o);
        s_->log.add(head);
        return 0;
    });
}

void kernel_application::Update(object part)
{
    call(s_->log, s_->connected, "Update", id(part), [&](const std::string& head) {
        // The part is only checked to exist; the solids were already built as each feature was
        // made.
        s_->get(part, kind::part);
        s_->log.add(head);
        return 0;
    });
}

object kernel_application::ShapeFactory(object part)
{
    return call(s_->log, s_->connected, "ShapeFactory", id(part), [&](const std::string& head) {
        const catia_object p = s_->get(part, kind::part);
        const object o = s_->add({kind::shape_factory, p.doc});
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

namespace {

// The regions of a sketch's closed curves (nested ones become holes).
std::vector<cad::handle> sketch_regions(document_state& d, object sketch)
{
    // Curves stay listed after use, so a second pad or pocket of the same sketch profiles them
    // again.
    const std::vector<cad::handle>& curves = d.sketch_curves[sketch];
    if (curves.empty())
        throw cad::failure("the sketch holds no profile");
    return d.model->add_profile(curves);
}

} // namespace

object kernel_application::AddNewPad(object shape_factory, object sketch, double length)
{
    return call(s_->log, s_->connected, "AddNewPad", id(shape_factory) + " " + id(sketch) + " " + num(length),
                [&](const std::string& head) {
                    // feature_document refuses a sketch whose document differs from the shape
                    // factory's.
                    document_state& d = s_->feature_document(shape_factory, sketch);
                    const double u = inch_ ? 25.4 : 1.0;
                    const std::vector<cad::handle> regions = sketch_regions(d, sketch);
                    std::vector<cad::handle> made;
                    // If any extrusion fails, the solids already made and all regions are erased
                    // before the failure is passed on, so a failed pad adds nothing to the body.
                    try {
                        for (cad::handle r : regions)
                            made.push_back(d.model->extrude(r, length * u));
                    } catch (const cad::failure&) {
                        for (cad::handle h : made)
                            d.model->erase(h);
                        for (cad::handle r : regions)
                            d.model->erase(r);
                        throw;
                    }
                    // The regions are needed only to extrude from, so they are erased after
                    // success too.
                    for (cad::handle r : regions)
                        d.model->erase(r);
                    // Each pad stays a solid of its own in the body.
                    d.body.insert(d.body.end(), made.begin(), made.end());
                    // The feature id records the sketch as owner; the solids are reached through
                    // body, not through this id.
                    const object o = s_->add({kind::feature, s_->get(sketch, kind::sketch).doc, 0, sketch});
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

object kernel_application::AddNewPocket(object shape_factory, object sketch, double length)
{
    return call(s_->log, s_->connected, "AddNewPocket", id(shape_factory) + " " + id(sketch) + " " + num(length),
                [&](const std::string& head) {
                    document_state& d = s_->feature_document(shape_factory, sketch);
                    // A pocket only cuts, so with no pad made in this document there is nothing to
                    // take it from.
                    if (d.body.empty())
                        throw cad::failure("a pocket needs a solid in the body");
                    const double u = inch_ ? 25.4 : 1.0;
                    const std::vector<cad::handle> regions = sketch_regions(d, sketch);
                    // Every region is cut from every body solid: two solids and three regions give
                    // six extrusions and subtractions. On failure only the regions are erased
                    // before rethrowing.
                    try {
                        // Against the normal: the opposite of a pad.
                        for (cad::handle solid : d.body)
                            for (cad::handle r : regions)
                                d.model->combine(cad::boolean_op::subtract, solid, d.model->extrude(r, -length * u));
                    } catch (const cad::failure&) {
                        for (cad::handle r : regions)
                            d.model->erase(r);
                        throw;
                    }
                    for (cad::handle r : regions)
                        d.model->erase(r);
                    const object o = s_->add({kind::feature, s_->get(sketch, kind::sketch).doc, 0, sketch});
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

object kernel_application::HybridShapeFactory(object part)
{
    return call(s_->log, s_->connected, "HybridShapeFactory", id(part), [&](const std::string& head) {
        const catia_object p = s_->get(part, kind::part);
        const object o = s_->add({kind::hybrid_shape_factory, p.doc});
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::AddNewPlaneOffset(object hybrid_shape_factory, object plane, double offset,
                                             std::int16_t orientation)
{
    return call(s_->log, s_->connected, "AddNewPlaneOffset",
                id(hybrid_shape_factory) + " " + id(plane) + " " + num(offset) + " " + std::to_string(orientation),
                [&](const std::string& head) {
                    const catia_object f = s_->get(hybrid_shape_factory, kind::hybrid_shape_factory);
                    const catia_object ref = s_->get(plane, kind::plane);
                    if (f.doc != ref.doc)
                        throw cad::failure("the plane is not in this part");
                    if (orientation != 0 && orientation != 1)
                        throw cad::failure("an orientation is 0 or 1");
                    const double u = inch_ ? 25.4 : 1.0;
                    // Example: reference plane at z 10 mm, offset 2 inches, orientation 1 gives z
                    // = 10 + (-2 × 25.4) = -40.8 mm.
                    const double along = orientation == 1 ? -offset : offset;
                    // Planes are stored by height alone, so every plane here is parallel to XY.
                    const object o = s_->add({kind::plane, ref.doc, ref.z + along * u});
                    s_->log.add(head + " -> " + id(o));
                    return o;
                });
}

object kernel_application::HybridBodies_Add(object part)
{
    return call(s_->log, s_->connected, "HybridBodies.Add", id(part), [&](const std::string& head) {
        const catia_object p = s_->get(part, kind::part);
        const object o = s_->add({kind::hybrid_body, p.doc});
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

void kernel_application::AppendHybridShape(object hybrid_body, object shape)
{
    call(s_->log, s_->connected, "AppendHybridShape", id(hybrid_body) + " " + id(shape), [&](const std::string& head) {
        const catia_object b = s_->get(hybrid_body, kind::hybrid_body);
        // Only planes can be appended; any other shape id is refused as no such object.
        const catia_object p = s_->get(shape, kind::plane);
        if (b.doc != p.doc)
            throw cad::failure("the shape is not in this part");
        s_->log.add(head);
        return 0;
    });
}

void kernel_application::release()
{
    // Disconnecting comes first and nothing here throws out of release; the run's own journal
    // lines, from run_first_line on, go with each document of the run.
    s_->log.add("release");
    s_->connected = false;
    // The documents of this run, as CATIA shows them: STEP file and journal.
    const std::vector<std::string> lines(s_->log.lines().begin() + static_cast<std::ptrdiff_t>(s_->run_first_line),
                                         s_->log.lines().end());
    // Cleared at each release, then set by every failed write of this run and left alone by
    // successes, so it holds the last document that failed.
    write_failure_.reset();
    for (std::size_t i = s_->run_first_doc; i < s_->docs.size(); ++i) {
        try {
            // Files are stemmed catia_Part1, catia_Part2 and so on; documents of earlier runs are
            // not written again.
            files_.push_back(cad::publish_document(*s_->docs[i].model, lines, folder_, "catia_" + s_->docs[i].name,
                                                   desk_));
        } catch (const cad::publish_error& e) {
            write_failure_ = e.failure();
        }
    }
    // Both marks move to the end even after a failed write, so a document that failed is not
    // written again at the next release.
    s_->run_first_line = s_->log.lines().size();
    s_->run_first_doc = s_->docs.size();
}

} // namespace pellucor::catia
