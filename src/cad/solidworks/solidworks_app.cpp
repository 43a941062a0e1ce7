/*
 * Emulates SolidWorks' automation calls on the program's solid kernel. Each sw_ method goes
 * through state::call, which lets the failure plan admit the member, refuses while no application
 * is held, runs the body and journals the member, its entry, its arguments and the result or
 * failed status. Objects handed out are numbers in a map tagged with a kind and, where bound to
 * one, a part index, so each method checks that its argument has the kind it needs. Splines and
 * circles collect in a part's sketch until an extrusion turns them into solids and clears it;
 * release publishes the parts made since attaching as STEP files.
 */
#include "cad/solidworks/solidworks_app.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "cad/cad_document_file.h"

namespace pellucor::solidworks {

namespace {

constexpr const char* prog_id = "sldworks.application";
constexpr double mm_per_m = 1000;
// Points of a sketch this close (metres) are one point to SolidWorks.
constexpr double sketch_tolerance = 1e-8;
// A spline is kept as two edges: a closed one then has no periodic seam on
// the side face swept from it, which a STEP reader without healing cannot
// orient, and the region check and the STEP file, whose cost grows with the
// edges of a face, cost about what one edge does.
constexpr int spline_edges = 2;

// The kind each handed-out object number is tagged with; state::get compares it before a method
// uses the object.
enum class kind { new_part, utility, aux_object, document, vector, segment, feature_manager, feature };

// A refusal with the status SolidWorks would return.
class status_error : public cad::failure {
public:
    // Carries the status that state::call returns to the caller and writes into the journal line.
    status_error(hresult status, const std::string& what) : cad::failure(what), status_(status) {}
    hresult status() const { return status_; }

private:
    hresult status_;
};

std::string num(double x) { return cad::journal_number(x); }

std::string vb(vbool v) { return std::to_string(v); }

// Formats the status as eight hex digits, e.g. e_fail as 0x80004005.
std::string status_text(hresult h)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(h));
    return buf;
}

// COM Booleans are only -1 and 0; any other value, such as 1, is refused with e_invalidarg.
void check_bool(vbool v)
{
    if (v != vb_true && v != vb_false)
        throw status_error(e_invalidarg, "a Boolean is -1 or 0");
}

// An all-zero word array, the only kind an extrusion accepts, is journalled compactly as [0 x17]
// instead of seventeen zeros.
std::string words_text(const extrude_words& w)
{
    bool zero = true;
    for (std::int32_t x : w)
        zero = zero && x == 0;
    if (zero)
        return "[0 x17]";
    std::string s = "[";
    for (std::size_t i = 0; i < w.size(); ++i)
        s += (i ? " " : "") + std::to_string(w[i]);
    return s + "]";
}

} // namespace

struct kernel_application::state {
    explicit state(cad::failure_plan plan) : log(std::move(plan)) {}

    // One kernel document with the objects made for it; document and manager stay 0 until first
    // requested and are then reused.
    struct part_state {
        std::unique_ptr<cad::model> doc = std::make_unique<cad::model>();
        object document = 0;
        object manager = 0;
        std::vector<cad::handle> sketch; // curves since the last feature
    };
    // Object numbers not bound to a part (utility, aux object, vector) keep part -1.
    struct entry {
        kind k;
        int part = -1;
    };

    cad::journal log;
    bool running = false;   // a SolidWorks process exists
    bool connected = false; // this caller holds it
    std::vector<part_state> parts;
    int active = -1;
    // Indices into parts; release publishes these and clears the list, while parts itself stays
    // for the object's lifetime.
    std::vector<int> made; // parts made since the application was taken
    std::map<object, entry> objects;
    // Numbering starts at 1 so that 0 keeps meaning no object.
    object next = 1;
    object utility = 0, aux = 0;

    // Registers the object under the next number and advances it, so numbers are never reused.
    object add(kind k, int part = -1)
    {
        objects.emplace(next, entry{k, part});
        return next++;
    }
    // The object, which must be of kind k.
    const entry& get(object o, kind k) const
    {
        auto it = objects.find(o);
        if (it == objects.end())
            throw status_error(e_invalidarg, "no such object");
        if (it->second.k != k)
            throw status_error(e_nointerface, "the object has no such method");
        return it->second;
    }
    part_state& part_of(object o, kind k) { return parts.at(static_cast<std::size_t>(get(o, k).part)); }

    // One call: admitted by the plan, journalled with its result or status.
    template <class F>
    hresult call(const std::string& member, const std::string& where, const std::string& args, F&& body)
    {
        // Arguments are formatted by the caller before the body runs, so a refused call is
        // journalled with the values it was given.
        const std::string head = member + " " + where + (args.empty() ? "" : " " + args);
        try {
            log.admit(member);
            if (!connected)
                throw status_error(e_fail, "no SolidWorks application is held");
            const std::string result = body();
            log.add(head + (result.empty() ? "" : " -> " + result));
            return s_ok;
        } catch (const status_error& e) {
            log.add(head + " -> failed " + status_text(e.status()) + ": " + e.what());
            return e.status();
        } catch (const cad::failure& e) {
            log.add(head + " -> failed " + status_text(e_fail) + ": " + e.what());
            return e_fail;
        }
    }

    // One object of the application's own, made at its first request.
    hresult application_object(const char* member, const char* where, kind k, const char* interface_id,
                               object& held, object& out)
    {
        // Zeroed first so that a refused call hands back no object.
        out = 0;
        return call(member, where, "", [&] {
            // Made once and then reused: a second request returns the same number.
            if (!held)
                held = add(k);
            out = held;
            return std::to_string(out) + " " + interface_id;
        });
    }

    // The sketch since the last feature made into solids from `offset` to
    // `offset + depth` along z (millimetres, signed).
    object feature(part_state& p, int part, double depth, double offset)
    {
        // An extrusion with no curves since the last feature fails with e_fail rather than
        // producing an empty feature.
        if (p.sketch.empty())
            throw status_error(e_fail, "nothing is sketched for the feature");
        cad::model& m = *p.doc;
        // Each closed region found in the sketch is extruded and then erased, leaving only the
        // solid.
        const std::vector<cad::handle> regions = m.add_profile(p.sketch);
        for (cad::handle r : regions) {
            m.extrude(r, depth, offset);
            m.erase(r);
        }
        // The feature takes its sketch in.
        for (cad::handle c : p.sketch)
            m.erase(c);
        // Cleared so that the next feature sees only the curves drawn after this one.
        p.sketch.clear();
        return add(kind::feature, part);
    }
};

kernel_application::kernel_application(desktop& desk, std::string cad_folder, cad::failure_plan plan)
    : s_(std::make_unique<state>(std::move(plan))), desk_(desk), folder_(std::move(cad_folder))
{
}

kernel_application::~kernel_application() = default;

const std::vector<std::string>& kernel_application::journal() const { return s_->log.lines(); }

int kernel_application::parts() const { return static_cast<int>(s_->parts.size()); }

const cad::model& kernel_application::part(int index) const
{
    return *s_->parts.at(static_cast<std::size_t>(index)).doc;
}

// Both attach and start go through the shared package helpers, which set running and connected;
// until connected is true, every call is refused.
bool kernel_application::get_active_object()
{
    return cad::attach_package(s_->log, s_->running, s_->connected, prog_id, "SolidWorks", std::string("application ") + iid::application);
}

bool kernel_application::create_object()
{
    return cad::start_package(s_->log, s_->running, s_->connected, prog_id, std::string("application ") + iid::application);
}

hresult kernel_application::sw_set_visible(vbool visible)
{
    return s_->call("sw_set_visible", "application#34", vb(visible), [&] {
        check_bool(visible);
        return std::string();
    });
}

// The new part becomes the active one and is recorded in made so that release publishes it; the
// first part made is reported as Part1.
hresult kernel_application::sw_new_part(object& part)
{
    part = 0;
    return s_->call("sw_new_part", "application#42", "", [&] {
        s_->parts.emplace_back();
        s_->active = static_cast<int>(s_->parts.size()) - 1;
        s_->made.push_back(s_->active);
        part = s_->add(kind::new_part, s_->active);
        return std::to_string(part) + " " + iid::new_part + " (Part" + std::to_string(s_->active + 1) + ")";
    });
}

hresult kernel_application::sw_get_utility(object& utility)
{
    return s_->application_object("sw_get_utility", "application#141", kind::utility, iid::utility, s_->utility,
                                   utility);
}

hresult kernel_application::sw_get_aux_object(object& aux)
{
    return s_->application_object("sw_get_aux_object", "application#18", kind::aux_object, iid::aux_object, s_->aux,
                                   aux);
}

// The document of the active part, made at its first request; with no part yet it fails with
// e_fail.
hresult kernel_application::sw_get_document(object& document)
{
    document = 0;
    return s_->call("sw_get_document", "application#7", "", [&] {
        if (s_->active < 0)
            throw status_error(e_fail, "no document is open");
        state::part_state& p = s_->parts[static_cast<std::size_t>(s_->active)];
        if (!p.document)
            p.document = s_->add(kind::document, s_->active);
        document = p.document;
        return std::to_string(document) + " " + iid::document;
    });
}

hresult kernel_application::sw_make_vector(object utility, const std::vector<double>& xyz, object& vector)
{
    vector = 0;
    std::string args = "(";
    for (std::size_t i = 0; i < xyz.size(); ++i)
        args += (i ? ", " : "") + num(xyz[i]);
    args += ")";
    return s_->call("sw_make_vector", "utility#13", args, [&] {
        // The utility is only checked; the vector is not tied to any part.
        s_->get(utility, kind::utility);
        if (xyz.size() != 3)
            throw status_error(e_invalidarg, "a vector has three components");
        for (double c : xyz)
            if (!std::isfinite(c))
                throw status_error(e_invalidarg, "a component that is not a number");
        vector = s_->add(kind::vector);
        return std::to_string(vector) + " " + iid::vector;
    });
}

hresult kernel_application::sw_create_spline(object document, const std::vector<double>& points, object& segment)
{
    segment = 0;
    return s_->call("sw_create_spline", "document#558", "(" + std::to_string(points.size() / 3) + " points)", [&] {
        state::part_state& p = s_->part_of(document, kind::document);
        // At least six doubles, so two points; a count not divisible by three is refused before
        // any point is read.
        if (points.size() % 3 != 0 || points.size() < 6)
            throw status_error(e_invalidarg, "a spline needs x, y, z of two points or more");
        std::vector<cad::point> pts;
        pts.reserve(points.size() / 3);
        for (std::size_t i = 0; i < points.size(); i += 3) {
            if (points[i + 2] != 0)
                throw status_error(e_invalidarg, "the sketch lies on the plane z = 0");
            // Metres become millimetres for the kernel: 0.012 m gives 12 mm.
            pts.push_back({points[i] * mm_per_m, points[i + 1] * mm_per_m, 0});
        }
        // A last point on the first closes the spline.
        const cad::point& first = pts.front();
        cad::point& end = pts.back();
        // A last point within 1e-8 m (1e-5 mm) of the first is snapped onto it, closing the
        // spline; a two-point list is never snapped.
        if (pts.size() > 2 && std::hypot(end.x - first.x, end.y - first.y) <= sketch_tolerance * mm_per_m)
            end = first;
        // The spline is split into spline_edges edges, with the points per edge taken from the
        // point count.
        const cad::handle h = p.doc->add_split_spline(pts, false, cad::points_per_edge(pts.size(), spline_edges));
        p.sketch.push_back(h);
        // The segment is bound to the document's part so it belongs with that part's objects.
        segment = s_->add(kind::segment, s_->get(document, kind::document).part);
        return std::to_string(segment);
    });
}

hresult kernel_application::sw_create_circle(object document, double x, double y, double z, double radius,
                                             object& segment)
{
    segment = 0;
    return s_->call("sw_create_circle", "document#550",
                    "(" + num(x) + ", " + num(y) + ", " + num(z) + ") " + num(radius), [&] {
                        state::part_state& p = s_->part_of(document, kind::document);
                        if (z != 0)
                            throw status_error(e_invalidarg, "the sketch lies on the plane z = 0");
                        // The radius is scaled to millimetres like the centre.
                        const cad::handle h = p.doc->add_circle({x * mm_per_m, y * mm_per_m, 0}, radius * mm_per_m);
                        p.sketch.push_back(h);
                        segment = s_->add(kind::segment, s_->get(document, kind::document).part);
                        return std::to_string(segment);
                    });
}

hresult kernel_application::sw_get_feature_manager(object document, object& manager)
{
    manager = 0;
    return s_->call("sw_get_feature_manager", "document#796", "", [&] {
        state::part_state& p = s_->part_of(document, kind::document);
        // One feature manager per part, reused on later requests.
        if (!p.manager)
            p.manager = s_->add(kind::feature_manager, s_->get(document, kind::document).part);
        manager = p.manager;
        return std::to_string(manager) + " " + iid::feature_manager;
    });
}

namespace {

// The signed depth of a one-directional blind extrusion, in millimetres.
double blind_depth(vbool single_direction, vbool flip_side, vbool reverse, std::int32_t end1, std::int32_t end2,
                   double depth, const extrude_words& further)
{
    check_bool(single_direction);
    check_bool(flip_side);
    check_bool(reverse);
    if (single_direction != vb_true)
        throw status_error(e_notimpl, "only one-directional extrusions are known");
    if (end1 != 0 || end2 != 0)
        throw status_error(e_notimpl, "only blind extrusions are known");
    for (std::int32_t w : further)
        if (w != 0)
            throw status_error(e_notimpl, "only extrusions without further options are known");
    // Zero, negative and non-finite depths are refused.
    if (!std::isfinite(depth) || !(depth > 0))
        throw status_error(e_invalidarg, "an extrusion needs a depth above 0");
    return (reverse == vb_true ? -depth : depth) * mm_per_m;
}

std::string extrude_args(vbool sd, vbool flip, vbool reverse, std::int32_t end1, std::int32_t end2, double depth,
                         const extrude_words& further)
{
    return vb(sd) + " " + vb(flip) + " " + vb(reverse) + " " + std::to_string(end1) + " " + std::to_string(end2) +
           " " + num(depth) + " " + words_text(further);
}

} // namespace

// A plain extrusion starts on the sketch plane, so the offset passed to feature is 0.
hresult kernel_application::sw_extrude(object manager, vbool single_direction, vbool flip_side, vbool reverse,
                                       std::int32_t end_condition1, std::int32_t end_condition2, double depth,
                                       const extrude_words& further, object& feature)
{
    feature = 0;
    return s_->call(
        "sw_extrude", "feature_manager#10",
        extrude_args(single_direction, flip_side, reverse, end_condition1, end_condition2, depth, further), [&] {
            const int part = s_->get(manager, kind::feature_manager).part;
            const double d = blind_depth(single_direction, flip_side, reverse, end_condition1, end_condition2, depth,
                                         further);
            feature = s_->feature(s_->parts.at(static_cast<std::size_t>(part)), part, d, 0);
            return std::to_string(feature) + " " + iid::feature;
        });
}

hresult kernel_application::sw_extrude_offset(object manager, vbool single_direction, vbool flip_side,
                                              vbool reverse, std::int32_t end_condition1,
                                              std::int32_t end_condition2, double depth,
                                              const extrude_words& further, std::int32_t start_condition,
                                              double offset, vbool flip_offset, object& feature)
{
    feature = 0;
    return s_->call(
        "sw_extrude_offset", "feature_manager#110",
        extrude_args(single_direction, flip_side, reverse, end_condition1, end_condition2, depth, further) + " " +
            std::to_string(start_condition) + " " + num(offset) + " " + vb(flip_offset),
        [&] {
            // The depth is checked before flip_offset and the offset, so a bad depth is reported
            // first.
            const int part = s_->get(manager, kind::feature_manager).part;
            const double d = blind_depth(single_direction, flip_side, reverse, end_condition1, end_condition2, depth,
                                         further);
            check_bool(flip_offset);
            if (!std::isfinite(offset))
                throw status_error(e_invalidarg, "an offset that is not a number");
            double start = 0;
            // Example: depth 0.01 reversed gives d = -10, offset 0.002 gives start = -2 mm, and
            // flip_offset -1 turns it to +2 mm.
            if (start_condition == start_offset) {
                // The offset goes the way the extrusion goes unless flipped.
                start = (d < 0 ? -offset : offset) * mm_per_m;
                if (flip_offset == vb_true)
                    start = -start;
            } else if (start_condition != start_sketch_plane) {
                throw status_error(e_notimpl, "only starts on the sketch plane or at an offset are known");
            }
            feature = s_->feature(s_->parts.at(static_cast<std::size_t>(part)), part, d, start);
            return std::to_string(feature) + " " + iid::feature;
        });
}

hresult kernel_application::sw_after_feature(object document, vbool value)
{
    // Only validates the document and the Boolean; the model is unchanged.
    return s_->call("sw_after_feature", "document#240", vb(value), [&] {
        s_->get(document, kind::document);
        check_bool(value);
        return std::string();
    });
}

void kernel_application::release()
{
    // Releasing twice, or without having attached, does nothing.
    if (!s_->connected)
        return;
    s_->log.add("release application#2");
    s_->connected = false;
    // Where SolidWorks shows the parts of this run: their files.
    write_failure_.reset();
    for (int index : s_->made) {
        try {
            files_.push_back(cad::publish_document(*s_->parts.at(static_cast<std::size_t>(index)).doc,
                                                   s_->log.lines(), folder_,
                                                   "solidworks_Part" + std::to_string(index + 1), desk_));
        } catch (const cad::publish_error& e) {
            write_failure_ = e.failure();
        }
    }
    // Emptied so that a later release writes only the parts made after it, while the parts stay
    // readable through part().
    s_->made.clear();
}

} // namespace pellucor::solidworks
