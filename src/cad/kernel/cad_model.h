#pragma once
// The solid kernel that the CAD-package stand-ins share: one document in
// millimetres holding curves, regions and solids by handle, backed by
// OpenCASCADE (kept out of this header). Every failure it cannot mend is a
// cad::failure, which the package facades turn into the package's own
// failure. Qt-free.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pellucor::cad {

// 0 is no entity.
using handle = int;

struct point {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class entity_kind { curve, region, solid };
enum class boolean_op { unite, intersect, subtract };

class step_cache;

// A call the package refused or the kernel could not do.
class failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class model {
public:
    model();
    ~model();
    model(const model&) = delete;
    model& operator=(const model&) = delete;

    // Curves. Consecutive coincident points are dropped; a curve whose end
    // lies on its start is closed.
    handle add_polyline(const std::vector<point>& points, bool closed);
    handle add_spline(const std::vector<point>& points, bool closed);
    handle add_circle(const point& centre, double radius, const point& normal = {0, 0, 1});
    handle add_line(const point& from, const point& to);
    void close_curve(handle curve);

    // One region bounded by one closed plane curve.
    handle add_region(handle curve);
    // A profile: each outermost closed curve becomes a region, the curves
    // directly inside it its holes (nested again: a region of its own).
    std::vector<handle> add_profile(const std::vector<handle>& curves);

    // A region swept along its plane's normal (+z for a plane z = c):
    // from start_offset to start_offset + depth, depth signed.
    handle extrude(handle region, double depth, double start_offset = 0);
    // A cylinder along +z from the centre of its base.
    handle add_cylinder(const point& base_centre, double radius, double height);

    // The result stays in target; the tool is used up (erased).
    void combine(boolean_op op, handle target, handle tool);
    // The union of target with every tool at once, the tools used up: the
    // solid that uniting them one by one gives, in one Boolean where they
    // meet. When it fails, nothing has changed.
    void unite(handle target, const std::vector<handle>& tools);
    // The solid keeps the part on the side the normal points to; the part
    // on the other side is returned as a new solid (0 when there is none).
    handle slice(handle solid, const point& on_plane, const point& normal);
    // `count` new copies turned about the z axis through centre by
    // step, 2·step, ... count·step (radians, counter-clockwise).
    std::vector<handle> polar_copies(handle entity, int count, double step, const point& centre);
    // A new mirrored copy in the plane through on_plane with that normal.
    handle mirror(handle entity, const point& on_plane, const point& normal);
    void move(handle entity, const point& delta);
    void erase(handle entity);

    bool exists(handle entity) const;
    entity_kind kind(handle entity) const;
    // Every entity, in the order made.
    std::vector<handle> select_all() const;
    std::vector<handle> solids() const;

    // Proofs.
    double volume(handle solid) const;
    // BRepCheck finds no fault and every shell is closed.
    bool valid_closed(handle solid) const;
    // The number of separate solid pieces of one entity.
    int pieces(handle solid) const;
    std::pair<double, double> z_range(handle entity) const;

    // Every entity as the text of a STEP AP203 file in millimetres.
    std::string step_text() const;
    // The same file, translating only the entities that changed since the
    // cache's last text: the others' parts are the cache's, renumbered.
    std::string step_text(step_cache& cache) const;

    // A solid's volume and centre of mass by adaptive integration over the
    // spans of its faces: volume() is far off for solids bounded by long
    // B-spline surfaces (an extruded spline through hundreds of points).
    struct mass {
        double volume = 0;
        point centre;
    };
    mass mass_of(handle solid) const;

    // The curve of add_spline as a chain of edges, each over at most
    // points_per_edge of the points: OpenCASCADE's measures (volume, area)
    // lose accuracy on a face bounded by one long spline edge, and the side
    // face swept from one closed periodic edge has a seam that a STEP reader
    // without healing cannot orient.
    handle add_split_spline(const std::vector<point>& points, bool closed, int points_per_edge);

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

// The points per edge that split a spline of that many points into about
// `edges` edges of as many points each (one point at the least).
int points_per_edge(std::size_t points, int edges);

// A failure plan of a stand-in back end: the package is not installed, the
// n-th call (from 1) fails, or the first call of a named member fails.
struct failure_plan {
    bool not_installed = false;
    int at_call = 0;
    std::string at_member;
};

// The journal of a back end, one line per call, and the failure plan it
// checks each call against.
class journal {
public:
    explicit journal(failure_plan plan = {}) : plan_(std::move(plan)) {}
    // Counts the call and throws failure when the plan says so.
    void admit(const std::string& member);
    // How many of the next n calls of member the plan admits in a row.
    int admits(const std::string& member, int n) const;
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    const failure_plan& plan() const { return plan_; }
    int calls() const { return calls_; }

private:
    failure_plan plan_;
    int calls_ = 0;
    bool member_failed_ = false;
    std::vector<std::string> lines_;
};

// GetObject of prog_id ("autocad.application"): attach to the package when
// it runs; journalled "GetObject <prog_id> -> <result>", or "-> failed:"
// with the plan's reason or "<package> is not running", then false.
bool attach_package(journal& log, bool running, bool& connected, const std::string& prog_id,
                    const std::string& package, const std::string& result = "application");
// CreateObject of prog_id: start the package (refused only by the plan).
bool start_package(journal& log, bool& running, bool& connected, const std::string& prog_id,
                   const std::string& result = "application");

// One call of a package: admitted by the plan, refused while the package
// is not connected, journalled "<head> -> failed: <reason>" when it fails.
template <class F>
auto journalled_call(journal& log, bool connected, const std::string& package, const std::string& member,
                     const std::string& head, F&& body)
{
    try {
        log.admit(member);
        if (!connected)
            throw failure(package + " is not connected");
        return body();
    } catch (const failure& e) {
        log.add(head + " -> failed: " + e.what());
        throw;
    }
}

// A number of a journal line (%.17g).
std::string journal_number(double x);

} // namespace pellucor::cad
