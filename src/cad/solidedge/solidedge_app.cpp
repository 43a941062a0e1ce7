#include "cad/solidedge/solidedge_app.h"

#include "cad/cad_document_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace pellucor::solidedge {

namespace {

constexpr double mm_per_m = 1000;
// Line ends closer than this (mm) meet.
constexpr double end_tolerance = 1e-6;
// A spline is kept as two edges: a closed one then has no periodic seam on
// the side face swept from it, which a STEP reader without healing cannot
// orient, and the region check and the STEP file, whose cost grows with the
// edges of a face, cost about what one edge does.
constexpr int spline_edges = 2;

std::string num(double x) { return cad::journal_number(x); }
std::string id(object o) { return std::to_string(o); }

bool same_text(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

enum class kind {
    documents, part, planes, plane, profile_sets, profile_set, profile, bsplines, circles, lines, relations, line,
    models, model, cuts, protrusions
};

const char* kind_name(kind k)
{
    switch (k) {
    case kind::documents: return "documents";
    case kind::part: return "part document";
    case kind::planes: return "reference planes";
    case kind::plane: return "reference plane";
    case kind::profile_sets: return "profile sets";
    case kind::profile_set: return "profile set";
    case kind::profile: return "profile";
    case kind::bsplines: return "B-spline curves";
    case kind::circles: return "circles";
    case kind::lines: return "lines";
    case kind::relations: return "relations";
    case kind::line: return "line";
    case kind::models: return "models";
    case kind::model: return "model";
    case kind::cuts: return "cuts";
    case kind::protrusions: return "protrusions";
    }
    return "object";
}

// The sweep of a side code: side 2 along the planes' normal (+z).
double signed_depth(std::int32_t side, double depth_m)
{
    if (side != side_1 && side != side_2)
        throw cad::failure("no such side code: " + std::to_string(side));
    if (!std::isfinite(depth_m) || !(depth_m > 0))
        throw cad::failure("a finite extent needs a depth above 0");
    return (side == side_2 ? 1 : -1) * depth_m * mm_per_m;
}

std::string profiles_text(std::int32_t count, const profile_array& profiles)
{
    return std::to_string(count) + " [" + id(profiles[0]) + " " + id(profiles[1]) + "]";
}

std::string form_text(arguments form) { return form == arguments::named ? " (named)" : ""; }

} // namespace

struct kernel_application::state {
    explicit state(cad::failure_plan plan) : log(std::move(plan)) {}

    struct node {
        kind k;
        std::size_t doc = 0;
        object owner = 0; // the profile of a curve collection, the model of a cut collection
    };
    struct profile_data {
        double z = 0; // the plane's height, mm
        std::vector<cad::handle> curves;
        std::vector<std::pair<cad::point, cad::point>> lines;
        std::vector<cad::handle> regions; // from the last valid End
    };
    struct document {
        std::string name;
        std::unique_ptr<cad::model> model = std::make_unique<cad::model>();
        std::vector<object> models; // bodies, in the order made
        bool touched = false;
    };

    cad::journal log;
    bool running = false;   // a Solid Edge process exists
    bool connected = false; // the program holds it
    std::vector<document> docs;
    object next = 1;
    std::map<object, node> nodes;
    std::map<std::pair<int, object>, object> collections; // (kind, owner) -> collection
    std::map<object, double> plane_z;                     // mm
    std::map<object, profile_data> profiles;
    std::map<object, std::vector<cad::handle>> bodies;
    std::size_t run_start = 0; // the journal line where this run began

    object add(kind k, std::size_t doc, object owner = 0)
    {
        nodes.emplace(next, node{k, doc, owner});
        return next++;
    }
    // A collection is one object however often it is asked for.
    object collection(kind k, std::size_t doc, object owner)
    {
        auto [it, added] = collections.emplace(std::make_pair(static_cast<int>(k), owner), 0);
        if (added)
            it->second = add(k, doc, owner);
        return it->second;
    }
    node& get(object o, kind k)
    {
        auto it = nodes.find(o);
        if (it == nodes.end() || it->second.k != k)
            throw cad::failure(std::string("not a ") + kind_name(k) + ": " + id(o));
        return it->second;
    }
    document& doc_of(object o, kind k)
    {
        document& d = docs.at(get(o, k).doc);
        d.touched = true;
        return d;
    }
    profile_data& profile(object o)
    {
        get(o, kind::profile);
        return profiles.at(o);
    }
    // Only the first reference plane (the base plane, z = 0) is stood in for.
    object first_plane(object planes, std::int16_t index)
    {
        const std::size_t doc = get(planes, kind::planes).doc;
        if (index != 1)
            throw cad::failure("no such reference plane: " + std::to_string(index));
        const object o = collection(kind::plane, doc, planes);
        plane_z.emplace(o, 0.0);
        return o;
    }
    // The solids of the first `count` profiles swept by the signed depth (mm).
    std::vector<cad::handle> sweep(std::size_t doc, std::int32_t count, const profile_array& slots, double depth)
    {
        if (count < 1 || count > static_cast<std::int32_t>(slots.size()))
            throw cad::failure("a profile count of " + std::to_string(count));
        std::vector<cad::handle> out;
        cad::model& m = *docs.at(doc).model;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            if (get(slots[i], kind::profile).doc != doc)
                throw cad::failure("a profile of another document");
            const profile_data& p = profiles.at(slots[i]);
            if (p.regions.empty())
                throw cad::failure("the profile is not valid");
            for (cad::handle r : p.regions)
                out.push_back(m.extrude(r, depth));
        }
        return out;
    }
};

kernel_application::kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan)
    : s_(std::make_unique<state>(std::move(plan))), desk_(desk), folder_(std::move(cad_folder))
{
}

kernel_application::~kernel_application() = default;

const std::vector<std::string>& kernel_application::journal() const { return s_->log.lines(); }
std::size_t kernel_application::document_count() const { return s_->docs.size(); }
const cad::model& kernel_application::document(std::size_t index) const { return *s_->docs.at(index).model; }
const std::string& kernel_application::document_name(std::size_t index) const { return s_->docs.at(index).name; }

std::vector<cad::handle> kernel_application::solids_of(object model) const
{
    auto it = s_->bodies.find(model);
    return it == s_->bodies.end() ? std::vector<cad::handle>{} : it->second;
}

namespace {

// One call: admitted by the plan, journalled with its result or failure.
template <class F>
auto call(cad::journal& log, bool connected, const std::string& head, const std::string& member, F&& body)
{
    try {
        log.admit(member);
        if (!connected)
            throw cad::failure("Solid Edge is not connected");
        return body();
    } catch (const cad::failure& e) {
        log.add(head + " -> failed: " + e.what());
        throw;
    }
}

std::string head_of(const std::string& operation, const std::string& dispatch, const std::string& args)
{
    return operation + (dispatch.empty() ? "" : " " + dispatch) + (args.empty() ? "" : " " + args);
}

} // namespace

bool kernel_application::get_running_object(const std::string& prog_id)
{
    const std::string head = "GetObject " + prog_id;
    try {
        s_->log.admit("GetObject");
        if (!same_text(prog_id, "solidedge.application"))
            throw cad::failure("no such class");
        if (!s_->running)
            throw cad::failure("Solid Edge is not running");
    } catch (const cad::failure& e) {
        s_->log.add(head + " -> failed: " + e.what());
        return false;
    }
    s_->connected = true;
    s_->log.add(head + " -> application");
    return true;
}

bool kernel_application::create_object(const std::string& prog_id)
{
    const std::string head = "CreateObject " + prog_id;
    try {
        s_->log.admit("CreateObject");
        if (!same_text(prog_id, "solidedge.application"))
            throw cad::failure("no such class");
    } catch (const cad::failure& e) {
        s_->log.add(head + " -> failed: " + e.what());
        return false;
    }
    s_->running = s_->connected = true;
    s_->log.add(head + " -> application");
    return true;
}

void kernel_application::se_set_property_59(bool value)
{
    const std::string head = head_of("se_set_property_59", "id59 put", value ? "True" : "False");
    call(s_->log, s_->connected, head, "se_set_property_59", [&] {
        s_->log.add(head);
        return 0;
    });
}

void kernel_application::se_set_application_flag(bool value)
{
    const std::string head = head_of("se_set_application_flag", "id18 put", value ? "True" : "False");
    call(s_->log, s_->connected, head, "se_set_application_flag", [&] {
        s_->log.add(head);
        return 0;
    });
}

object kernel_application::se_documents()
{
    const std::string head = head_of("se_documents", "id21", "");
    return call(s_->log, s_->connected, head, "se_documents", [&] {
        const object o = s_->collection(kind::documents, 0, 0);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_add_part_document(object documents, const std::string& type)
{
    const std::string head = head_of("se_add_part_document", "id4", id(documents) + " " + type);
    return call(s_->log, s_->connected, head, "se_add_part_document", [&] {
        s_->get(documents, kind::documents);
        if (!same_text(type, "solidedge.partdocument"))
            throw cad::failure("no such document type");
        state::document d;
        d.name = "Part" + std::to_string(s_->docs.size() + 1);
        d.touched = true;
        s_->docs.push_back(std::move(d));
        const object o = s_->add(kind::part, s_->docs.size() - 1);
        s_->log.add(head + " -> " + id(o) + " " + s_->docs.back().name);
        return o;
    });
}

object kernel_application::se_reference_planes(object part)
{
    const std::string head = head_of("se_reference_planes", "id24677", id(part));
    return call(s_->log, s_->connected, head, "se_reference_planes", [&] {
        const std::size_t doc = s_->get(part, kind::part).doc;
        const object o = s_->collection(kind::planes, doc, part);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_reference_plane(object planes, std::int16_t index)
{
    const std::string head = head_of("se_reference_plane", "id0", id(planes) + " " + std::to_string(index));
    return call(s_->log, s_->connected, head, "se_reference_plane", [&] {
        const object o = s_->first_plane(planes, index);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_add_offset_plane(object planes, object plane, double distance, std::int32_t side)
{
    const std::string head =
        head_of("se_add_offset_plane", "id101", id(planes) + " " + id(plane) + " " + num(distance) + " " +
                                                    std::to_string(side));
    return call(s_->log, s_->connected, head, "se_add_offset_plane", [&] {
        const std::size_t doc = s_->get(planes, kind::planes).doc;
        if (s_->get(plane, kind::plane).doc != doc)
            throw cad::failure("a plane of another document");
        if (side != side_1 && side != side_2)
            throw cad::failure("no such side code: " + std::to_string(side));
        if (!std::isfinite(distance))
            throw cad::failure("an offset that is not a number");
        const object o = s_->add(kind::plane, doc);
        s_->plane_z[o] = s_->plane_z.at(plane) + (side == side_2 ? 1 : -1) * distance * mm_per_m;
        s_->docs.at(doc).touched = true;
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_profile_sets(object part)
{
    const std::string head = head_of("se_profile_sets", "id24676", id(part));
    return call(s_->log, s_->connected, head, "se_profile_sets", [&] {
        const std::size_t doc = s_->get(part, kind::part).doc;
        const object o = s_->collection(kind::profile_sets, doc, part);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_add_profile_set(object profile_sets)
{
    const std::string head = head_of("se_add_profile_set", "id100", id(profile_sets));
    return call(s_->log, s_->connected, head, "se_add_profile_set", [&] {
        const std::size_t doc = s_->get(profile_sets, kind::profile_sets).doc;
        const object o = s_->add(kind::profile_set, doc);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_add_profile(object profile_set, object plane)
{
    const std::string head = head_of("se_add_profile", "Profiles.Add", id(profile_set) + " " + id(plane));
    return call(s_->log, s_->connected, head, "se_add_profile", [&] {
        const std::size_t doc = s_->get(profile_set, kind::profile_set).doc;
        if (s_->get(plane, kind::plane).doc != doc)
            throw cad::failure("a plane of another document");
        const object o = s_->add(kind::profile, doc);
        s_->profiles[o].z = s_->plane_z.at(plane);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_bspline_curves(object profile)
{
    const std::string head = head_of("se_bspline_curves", "BSplineCurves2d", id(profile));
    return call(s_->log, s_->connected, head, "se_bspline_curves", [&] {
        const object o = s_->collection(kind::bsplines, s_->get(profile, kind::profile).doc, profile);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

void kernel_application::se_add_bspline(object curves, std::int32_t order, std::int32_t count,
                                        const std::vector<double>& points)
{
    std::string args = id(curves) + " " + std::to_string(order) + " " + std::to_string(count) + " [";
    const std::size_t shown = std::min(points.size() / 2, static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < 2 * shown; ++i)
        args += (i ? " " : "") + num(points[i]);
    args += "]";
    const std::string head = head_of("se_add_bspline", "id100", args);
    call(s_->log, s_->connected, head, "se_add_bspline", [&] {
        const state::node& n = s_->get(curves, kind::bsplines);
        if (order < 2)
            throw cad::failure("a B-spline needs an order of 2 or more");
        if (count < order)
            throw cad::failure("a B-spline of order " + std::to_string(order) + " needs as many points");
        if (static_cast<std::size_t>(count) > points.size() / 2)
            throw cad::failure("the point list holds fewer points than the count");
        state::profile_data& p = s_->profile(n.owner);
        std::vector<cad::point> pts;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            pts.push_back({points[2 * i] * mm_per_m, points[2 * i + 1] * mm_per_m, p.z});
        // Closed when the last point comes back to the first.
        cad::model& m = *s_->doc_of(curves, kind::bsplines).model;
        const cad::handle h = m.add_split_spline(pts, false, cad::points_per_edge(pts.size(), spline_edges));
        p.curves.push_back(h);
        s_->log.add(head.substr(0, head.find(" [")) + " (" + std::to_string(count) + " points) -> curve " +
                    std::to_string(h));
        return 0;
    });
}

object kernel_application::se_circles(object profile)
{
    const std::string head = head_of("se_circles", "Circles2d", id(profile));
    return call(s_->log, s_->connected, head, "se_circles", [&] {
        const object o = s_->collection(kind::circles, s_->get(profile, kind::profile).doc, profile);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

void kernel_application::se_add_circle(object circles, double x, double y, double radius)
{
    const std::string head = head_of("se_add_circle", "id100", id(circles) + " " + num(x) + " " + num(y) + " " + num(radius));
    call(s_->log, s_->connected, head, "se_add_circle", [&] {
        const state::node& n = s_->get(circles, kind::circles);
        state::profile_data& p = s_->profile(n.owner);
        const cad::handle h = s_->doc_of(circles, kind::circles)
                                  .model->add_circle({x * mm_per_m, y * mm_per_m, p.z}, radius * mm_per_m);
        p.curves.push_back(h);
        s_->log.add(head + " -> curve " + std::to_string(h));
        return 0;
    });
}

namespace {

bool meet(const cad::point& a, const cad::point& b)
{
    return std::abs(a.x - b.x) <= end_tolerance && std::abs(a.y - b.y) <= end_tolerance &&
           std::abs(a.z - b.z) <= end_tolerance;
}

// The profile's lines joined end to end into closed loops; false when a line
// is left over or a chain does not close.
bool chain_lines(const std::vector<std::pair<cad::point, cad::point>>& lines,
                 std::vector<std::vector<cad::point>>& loops)
{
    std::vector<bool> used(lines.size(), false);
    for (std::size_t first = 0; first < lines.size(); ++first) {
        if (used[first])
            continue;
        used[first] = true;
        std::vector<cad::point> loop{lines[first].first, lines[first].second};
        for (bool grew = true; grew && !meet(loop.front(), loop.back());) {
            grew = false;
            for (std::size_t j = 0; j < lines.size() && !grew; ++j) {
                if (used[j])
                    continue;
                if (meet(lines[j].first, loop.back()))
                    loop.push_back(lines[j].second);
                else if (meet(lines[j].second, loop.back()))
                    loop.push_back(lines[j].first);
                else
                    continue;
                used[j] = grew = true;
            }
        }
        if (loop.size() < 4 || !meet(loop.front(), loop.back()))
            return false;
        loops.push_back(loop);
    }
    return true;
}

} // namespace

std::int32_t kernel_application::se_end_profile(object profile, std::int32_t mode)
{
    const std::string head = head_of("se_end_profile", "End", id(profile) + " " + std::to_string(mode));
    return call(s_->log, s_->connected, head, "se_end_profile", [&] {
        state::profile_data& p = s_->profile(profile);
        cad::model& m = *s_->doc_of(profile, kind::profile).model;
        for (cad::handle r : p.regions)
            m.erase(r);
        p.regions.clear();
        // The kernel's check: every curve closed, the loops nested without crossing.
        std::int32_t status = 0;
        std::vector<cad::handle> loops = p.curves, helpers;
        std::vector<std::vector<cad::point>> line_loops;
        if (!chain_lines(p.lines, line_loops))
            status = profile_not_closed;
        try {
            for (const std::vector<cad::point>& loop : line_loops)
                helpers.push_back(m.add_polyline(loop, true));
            loops.insert(loops.end(), helpers.begin(), helpers.end());
            if (status == 0)
                p.regions = m.add_profile(loops);
        } catch (const cad::failure&) {
            status = profile_not_closed;
        }
        for (cad::handle h : helpers)
            m.erase(h);
        s_->log.add(head + " -> " + std::to_string(status));
        return status;
    });
}

object kernel_application::se_models(object part)
{
    const std::string head = head_of("se_models", "id24681", id(part));
    return call(s_->log, s_->connected, head, "se_models", [&] {
        const object o = s_->collection(kind::models, s_->get(part, kind::part).doc, part);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

namespace {

// The tools taken from (or joined to) every solid of the body.
void apply(cad::model& m, const std::vector<cad::handle>& body, std::vector<cad::handle> tools, cad::boolean_op op)
{
    if (body.empty())
        throw cad::failure("the model has no body");
    for (cad::handle tool : tools)
        for (std::size_t i = 0; i < body.size(); ++i) {
            const cad::handle t = i + 1 < body.size() ? m.polar_copies(tool, 1, 0, {}).at(0) : tool;
            m.combine(op, body[i], t);
        }
}

} // namespace

object kernel_application::se_add_extrusion(object models, std::int32_t count, const profile_array& profiles,
                                            std::int32_t side, double depth, arguments form)
{
    const std::string head = head_of("se_add_extrusion", "id233",
                                     profiles_text(count, profiles) + " " + std::to_string(side) + " " + num(depth) +
                                         form_text(form));
    return call(s_->log, s_->connected, head, "se_add_extrusion", [&] {
        const std::size_t doc = s_->get(models, kind::models).doc;
        s_->doc_of(models, kind::models);
        const std::vector<cad::handle> solids = s_->sweep(doc, count, profiles, signed_depth(side, depth));
        const object o = s_->add(kind::model, doc);
        s_->bodies[o] = solids;
        s_->docs.at(doc).models.push_back(o);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::se_model_cuts(object model)
{
    const std::string head = head_of("se_model_cuts", "id10", id(model));
    return call(s_->log, s_->connected, head, "se_model_cuts", [&] {
        const object o = s_->collection(kind::cuts, s_->get(model, kind::model).doc, model);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

void kernel_application::se_add_cut(object cuts, std::int32_t count, const profile_array& profiles, std::int32_t side,
                                    double depth, arguments form)
{
    const std::string head = head_of("se_add_cut", "id15",
                                     id(cuts) + " " + profiles_text(count, profiles) + " " + std::to_string(side) +
                                         " " + num(depth) + form_text(form));
    call(s_->log, s_->connected, head, "se_add_cut", [&] {
        const state::node& n = s_->get(cuts, kind::cuts);
        cad::model& m = *s_->doc_of(cuts, kind::cuts).model;
        apply(m, s_->bodies.at(n.owner), s_->sweep(n.doc, count, profiles, signed_depth(side, depth)),
              cad::boolean_op::subtract);
        s_->log.add(head);
        return 0;
    });
}

object kernel_application::ActiveDocument()
{
    const std::string head = "ActiveDocument";
    return call(s_->log, s_->connected, head, "ActiveDocument", [&] {
        if (s_->docs.empty())
            throw cad::failure("no active document");
        // The part made last; its object is the one se_add_part_document gave.
        object o = 0;
        for (const auto& [obj, n] : s_->nodes)
            if (n.k == kind::part && n.doc == s_->docs.size() - 1)
                o = obj;
        s_->log.add(head + " -> " + id(o) + " " + s_->docs.back().name);
        return o;
    });
}

object kernel_application::RefPlanes(object document, std::int16_t index)
{
    const std::string head = head_of("RefPlanes", "Item", id(document) + " " + std::to_string(index));
    return call(s_->log, s_->connected, head, "RefPlanes", [&] {
        const std::size_t doc = s_->get(document, kind::part).doc;
        const object o = s_->first_plane(s_->collection(kind::planes, doc, document), index);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::ProfileSets_Add(object document)
{
    const std::string head = head_of("ProfileSets.Add", "", id(document));
    return call(s_->log, s_->connected, head, "ProfileSets.Add", [&] {
        const std::size_t doc = s_->get(document, kind::part).doc;
        s_->collection(kind::profile_sets, doc, document);
        const object o = s_->add(kind::profile_set, doc);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

std::pair<double, double> kernel_application::Convert3DCoordinate(object profile, double x3d, double y3d, double z3d)
{
    const std::string head =
        head_of("Convert3DCoordinate", "", id(profile) + " x3d=" + num(x3d) + " y3d=" + num(y3d) + " z3d=" + num(z3d));
    return call(s_->log, s_->connected, head, "Convert3DCoordinate", [&] {
        s_->profile(profile);
        // The planes lie across z: a point's plane co-ordinates are its x and y.
        s_->log.add(head + " -> x2d=" + num(x3d) + " y2d=" + num(y3d));
        return std::pair{x3d, y3d};
    });
}

object kernel_application::Lines2d(object profile)
{
    const std::string head = head_of("Lines2d", "", id(profile));
    return call(s_->log, s_->connected, head, "Lines2d", [&] {
        const object o = s_->collection(kind::lines, s_->get(profile, kind::profile).doc, profile);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::Relations2d(object profile)
{
    const std::string head = head_of("Relations2d", "", id(profile));
    return call(s_->log, s_->connected, head, "Relations2d", [&] {
        const object o = s_->collection(kind::relations, s_->get(profile, kind::profile).doc, profile);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::AddBy2Points(object lines, double x1, double y1, double x2, double y2)
{
    const std::string head =
        head_of("AddBy2Points", "", id(lines) + " " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2));
    return call(s_->log, s_->connected, head, "AddBy2Points", [&] {
        const state::node& n = s_->get(lines, kind::lines);
        state::profile_data& p = s_->profile(n.owner);
        const cad::point a{x1 * mm_per_m, y1 * mm_per_m, p.z}, b{x2 * mm_per_m, y2 * mm_per_m, p.z};
        s_->doc_of(lines, kind::lines).model->add_line(a, b);
        p.lines.emplace_back(a, b);
        const object o = s_->add(kind::line, n.doc, n.owner);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

void kernel_application::AddKeypoint(object relations, object line1, std::optional<std::int32_t> keypoint1,
                                     object line2, std::optional<std::int32_t> keypoint2)
{
    auto key = [](const std::optional<std::int32_t>& k) { return k ? std::to_string(*k) : std::string("empty"); };
    const std::string head =
        head_of("AddKeypoint", "", id(relations) + " " + id(line1) + " " + key(keypoint1) + " " + id(line2) + " " +
                                       key(keypoint2));
    call(s_->log, s_->connected, head, "AddKeypoint", [&] {
        const object profile = s_->get(relations, kind::relations).owner;
        if (s_->get(line1, kind::line).owner != profile || s_->get(line2, kind::line).owner != profile)
            throw cad::failure("a line of another profile");
        // The lines meet where they were drawn; the relation keeps them so.
        s_->log.add(head);
        return 0;
    });
}

object kernel_application::Models(object document, std::int16_t index)
{
    const std::string head = head_of("Models", "Item", id(document) + " " + std::to_string(index));
    return call(s_->log, s_->connected, head, "Models", [&] {
        const state::document& d = s_->docs.at(s_->get(document, kind::part).doc);
        if (index < 1 || static_cast<std::size_t>(index) > d.models.size())
            throw cad::failure("no such model: " + std::to_string(index));
        const object o = d.models[static_cast<std::size_t>(index) - 1];
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::ExtrudedProtrusions(object model)
{
    const std::string head = head_of("ExtrudedProtrusions", "", id(model));
    return call(s_->log, s_->connected, head, "ExtrudedProtrusions", [&] {
        const object o = s_->collection(kind::protrusions, s_->get(model, kind::model).doc, model);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

object kernel_application::AddFinite(object protrusions, object profile, std::int32_t profile_side,
                                     std::int32_t profile_plane_side, double depth)
{
    const std::string head =
        head_of("AddFinite", "", "Profile=" + id(profile) + " ProfileSide=" + std::to_string(profile_side) +
                                     " ProfilePlaneSide=" + std::to_string(profile_plane_side) + " Depth=" + num(depth));
    return call(s_->log, s_->connected, head, "AddFinite", [&] {
        const state::node& n = s_->get(protrusions, kind::protrusions);
        if (profile_side != side_1 && profile_side != side_2)
            throw cad::failure("no such profile side: " + std::to_string(profile_side));
        cad::model& m = *s_->doc_of(protrusions, kind::protrusions).model;
        apply(m, s_->bodies.at(n.owner), s_->sweep(n.doc, 1, {profile, 0}, signed_depth(profile_plane_side, depth)),
              cad::boolean_op::unite);
        const object o = s_->add(kind::model, n.doc);
        s_->log.add(head + " -> " + id(o));
        return o;
    });
}

void kernel_application::release()
{
    if (!s_->connected)
        return;
    s_->connected = false;
    s_->log.add("Release");
    // Where Solid Edge shows the documents: their STEP files and the journal of the run.
    const std::vector<std::string> run(s_->log.lines().begin() + static_cast<std::ptrdiff_t>(s_->run_start),
                                       s_->log.lines().end());
    s_->run_start = s_->log.lines().size();
    write_failure_.reset();
    for (state::document& d : s_->docs) {
        if (!d.touched)
            continue;
        d.touched = false;
        if (d.model->select_all().empty())
            continue;
        try {
            files_.push_back(cad::publish_document(*d.model, run, folder_, "solidedge_" + d.name, desk_));
        } catch (const cad::publish_error& e) {
            write_failure_ = e.failure();
        }
    }
}

} // namespace pellucor::solidedge
