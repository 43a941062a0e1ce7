#include "cad/kernel/cad_model.h"

#include "cad/kernel/plane_loops.h"
#include "cad/kernel/step_splice.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomConvert_BSplineCurveToBezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <XSControl_WorkSession.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace pellucor::cad {

namespace {

// Points closer than this are one point; Booleans glue within it.
constexpr double point_tolerance = 1e-7;
constexpr double fuzzy_value = 1e-5;

gp_Pnt to_pnt(const point& p) { return gp_Pnt(p.x, p.y, p.z); }

bool same_point(const point& a, const point& b)
{
    return std::abs(a.x - b.x) <= point_tolerance && std::abs(a.y - b.y) <= point_tolerance &&
           std::abs(a.z - b.z) <= point_tolerance;
}

gp_Dir to_dir(const point& n)
{
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(len > 0) || !std::isfinite(len))
        throw failure("a direction of zero length");
    return gp_Dir(n.x / len, n.y / len, n.z / len);
}

// Drops consecutive duplicates; reports whether the end came back to the start.
std::vector<point> distinct_points(const std::vector<point>& points, bool& ends_meet)
{
    std::vector<point> out;
    for (const point& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            throw failure("a point that is not a number");
        if (out.empty() || !same_point(out.back(), p))
            out.push_back(p);
    }
    ends_meet = out.size() > 2 && same_point(out.front(), out.back());
    if (ends_meet)
        out.pop_back();
    return out;
}

void check_builder(bool done, const char* what)
{
    if (!done)
        throw failure(what);
}

TopoDS_Shape transformed(const TopoDS_Shape& shape, const gp_Trsf& trsf)
{
    BRepBuilderAPI_Transform t(shape, trsf, true);
    check_builder(t.IsDone(), "a transformation failed");
    return t.Shape();
}

// Plane faces keep the 2D curves of their edges: without them every later
// pass (Booleans, the STEP writer) projects each edge again for each use,
// which is quadratic in the edges of a face.
TopoDS_Shape with_plane_curves(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        TopTools_ListOfShape edges;
        for (TopExp_Explorer ed(ex.Current(), TopAbs_EDGE); ed.More(); ed.Next())
            edges.Append(ed.Current());
        BRepLib::BuildPCurveForEdgesOnPlane(edges, TopoDS::Face(ex.Current()));
    }
    return shape;
}

// A polyline of more segments than this is a chain of degree-1 B-spline
// edges, each over about polyline_segments_per_edge of its segments: the
// same points and the same straight segments, but a face bounded by a few
// hundred edges instead of thousands, where every later pass (region check,
// Booleans, the STEP writer) costs the square of the edges of a face.
constexpr std::size_t polyline_plain_segments = 40;
constexpr std::size_t polyline_segments_per_edge = 20;
// A turn sharper than this (its cosine below) ends an edge there.
constexpr double polyline_corner_cosine = 0.7;

TopoDS_Edge linear_chain_edge(const std::vector<point>& pts, std::size_t from, std::size_t to,
                              const TopoDS_Vertex& v0, const TopoDS_Vertex& v1)
{
    const std::size_t n = pts.size();
    const int count = static_cast<int>(to - from) + 1;
    TColgp_Array1OfPnt poles(1, count);
    TColStd_Array1OfReal knots(1, count);
    TColStd_Array1OfInteger mults(1, count);
    double u = 0;
    for (int i = 1; i <= count; ++i) {
        const point& p = pts[(from + static_cast<std::size_t>(i - 1)) % n];
        poles.SetValue(i, to_pnt(p));
        if (i > 1)
            u += poles.Value(i - 1).Distance(poles.Value(i));
        knots.SetValue(i, u);
        mults.SetValue(i, i == 1 || i == count ? 2 : 1);
    }
    Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, knots, mults, 1);
    BRepBuilderAPI_MakeEdge edge(curve, v0, v1);
    check_builder(edge.IsDone(), "a polyline edge could not be made");
    return edge.Edge();
}

// The wire of a polyline through distinct points, closed back to the first.
TopoDS_Wire polyline_wire(const std::vector<point>& pts, bool close)
{
    const std::size_t n = pts.size();
    const std::size_t segments = close ? n : n - 1;
    if (segments <= polyline_plain_segments) {
        BRepBuilderAPI_MakePolygon poly;
        for (const point& p : pts)
            poly.Add(to_pnt(p));
        if (close)
            poly.Close();
        check_builder(poly.IsDone(), "a polyline could not be made");
        return poly.Wire();
    }
    auto sharp_corner = [&](std::size_t i) {
        const point &a = pts[(i + n - 1) % n], &b = pts[i], &c = pts[(i + 1) % n];
        const gp_Vec u(a.x - b.x, a.y - b.y, a.z - b.z), v(c.x - b.x, c.y - b.y, c.z - b.z);
        return -u.Dot(v) < polyline_corner_cosine * u.Magnitude() * v.Magnitude();
    };
    // Break points: the ends, every sharp corner, and enough between them.
    std::vector<std::size_t> breaks{0};
    for (std::size_t i = 1; i < segments; ++i)
        if (sharp_corner(i))
            breaks.push_back(i);
    breaks.push_back(segments);
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const std::size_t span = breaks[k + 1] - breaks[k];
        const std::size_t edges = (span + polyline_segments_per_edge - 1) / polyline_segments_per_edge;
        for (std::size_t e = 0; e < edges; ++e)
            at.push_back(breaks[k] + span * e / edges);
    }
    at.push_back(segments);
    std::vector<TopoDS_Vertex> vertices;
    for (std::size_t i = 0; i + 1 < at.size(); ++i)
        vertices.push_back(BRepBuilderAPI_MakeVertex(to_pnt(pts[at[i]])).Vertex());
    vertices.push_back(close ? vertices.front() : BRepBuilderAPI_MakeVertex(to_pnt(pts.back())).Vertex());
    BRepBuilderAPI_MakeWire wire;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        wire.Add(linear_chain_edge(pts, at[i], at[i + 1], vertices[i], vertices[i + 1]));
        check_builder(wire.IsDone(), "a polyline could not be made");
    }
    return wire.Wire();
}

// A closed polyline in a plane z = const as an exact loop.
std::optional<plane_loop> polygon_form(const std::vector<point>& pts)
{
    if (pts.size() < 3)
        return std::nullopt;
    std::vector<xy> corners;
    for (const point& p : pts) {
        if (p.z != pts.front().z)
            return std::nullopt;
        corners.push_back({p.x, p.y});
    }
    return polygon_loop(std::move(corners), pts.front().z);
}

// A closed spline through points in a plane z = const as the polygon of its
// points with the distance it strays from it: each span between two points
// lies in the hull of its Bezier poles, so within their farthest distance
// from its chord.
std::optional<plane_loop> spline_form(const Handle(Geom_BSplineCurve)& curve, const std::vector<point>& pts)
{
    std::optional<plane_loop> f = polygon_form(pts);
    if (!f)
        return f;
    GeomConvert_BSplineCurveToBezierCurve spans(curve);
    if (spans.NbArcs() != static_cast<int>(pts.size()))
        return std::nullopt;
    for (int k = 1; k <= spans.NbArcs(); ++k) {
        const Handle(Geom_BezierCurve) arc = spans.Arc(k);
        const gp_Pnt a = arc->StartPoint(), b = arc->EndPoint();
        const gp_Vec chord(a, b);
        for (int i = 1; i <= arc->NbPoles(); ++i) {
            const gp_Pnt p = arc->Pole(i);
            if (std::abs(p.Z() - f->z) > point_tolerance)
                return std::nullopt;
            const double t = chord.SquareMagnitude() > 0
                                 ? std::clamp(gp_Vec(a, p).Dot(chord) / chord.SquareMagnitude(), 0.0, 1.0)
                                 : 0.0;
            f->margin = std::max(f->margin, p.Distance(a.Translated(chord * t)));
        }
    }
    return f;
}

// Exact loops with the wires they bound, the outer one first.
struct exact_boundary {
    std::vector<plane_loop> loops;
    std::vector<TopoDS_Wire> wires; // as their curves were made
};

// A solid swept from a plane region bounded by exact loops: the face it
// was swept from (in the plane z = base_z) and the sweep along z.
struct sweep {
    TopoDS_Face base;
    exact_boundary boundary;
    double base_z = 0, depth = 0;
    double low() const { return std::min(base_z, base_z + depth); }
    double high() const { return std::max(base_z, base_z + depth); }
};

// One piece of a solid, with its sweep when it is one.
struct piece {
    TopoDS_Shape shape;
    std::optional<sweep> swept = {};
};

} // namespace

struct model::impl {
    struct entity {
        entity_kind kind;
        TopoDS_Shape shape;
        std::vector<point> loop; // a curve's points (for containment of profiles)
        point normal{0, 0, 1};   // a region's sweep direction
        // The exact shape of a closed curve in a plane z = const; of a region,
        // its loops (outer first) when each has one.
        std::optional<plane_loop> form = {};
        exact_boundary boundary = {};
        // A solid's pieces, apart from one another, each with its sweep
        // where it is one, so that a union meeting one piece is a Boolean
        // against that piece alone; empty: the shape is one piece of
        // unknown form.
        std::vector<piece> parts = {};

        // The sweep of a solid that is one swept piece.
        const sweep* swept() const
        {
            return parts.size() == 1 && parts.front().swept ? &*parts.front().swept : nullptr;
        }
        std::vector<piece> pieces() const { return parts.empty() ? std::vector<piece>{{shape}} : parts; }
    };
    std::map<handle, entity> entities;
    handle next = 1;

    handle add(entity e)
    {
        entities.emplace(next, std::move(e));
        return next++;
    }
    entity& get(handle h)
    {
        auto it = entities.find(h);
        if (it == entities.end())
            throw failure("no such entity");
        return it->second;
    }
    entity& get(handle h, entity_kind k)
    {
        entity& e = get(h);
        if (e.kind != k)
            throw failure("an entity of the wrong kind");
        return e;
    }
    // The curve of a spline through the points: one edge (points_per_edge
    // 0), or edges of at most points_per_edge points each.
    handle add_spline(const std::vector<point>& points, bool closed, int points_per_edge);
};

// Every OpenCASCADE exception becomes the kernel's failure.
template <class F>
auto kernel_call(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Standard_Failure& e) {
        throw failure(std::string("kernel: ") + (e.GetMessageString() ? e.GetMessageString() : "failure"));
    }
}

namespace {
// The kernel's own messages (a banner for every STEP file written) are not
// for the user: a failure reaches the user as the kernel's failure, in the
// package's own message.
void silence_kernel_messages()
{
    static const bool silenced = [] {
        Message::DefaultMessenger()->ChangePrinters().Clear();
        return true;
    }();
    (void)silenced;
}
} // namespace

model::model() : impl_(std::make_unique<impl>()) { silence_kernel_messages(); }
model::~model() = default;

handle model::add_polyline(const std::vector<point>& points, bool closed)
{
    return kernel_call([&] {
        bool ends_meet = false;
        std::vector<point> pts = distinct_points(points, ends_meet);
        if (pts.size() < 2)
            throw failure("a polyline needs two distinct points");
        const bool close = (closed || ends_meet) && pts.size() > 2;
        impl::entity e{entity_kind::curve, polyline_wire(pts, close), pts, {0, 0, 1}};
        if (close)
            e.form = polygon_form(pts);
        return impl_->add(std::move(e));
    });
}

namespace {

// The cubic through distinct points, periodic when it closes.
struct spline_fit {
    std::vector<point> pts;
    Handle(Geom_BSplineCurve) curve;
    bool periodic = false;
};

spline_fit fit_spline(const std::vector<point>& points, bool closed)
{
    spline_fit fit;
    bool ends_meet = false;
    fit.pts = distinct_points(points, ends_meet);
    if (fit.pts.size() < 2)
        throw failure("a spline needs two distinct points");
    fit.periodic = (closed || ends_meet) && fit.pts.size() > 2;
    Handle(TColgp_HArray1OfPnt) arr = new TColgp_HArray1OfPnt(1, static_cast<int>(fit.pts.size()));
    for (std::size_t i = 0; i < fit.pts.size(); ++i)
        arr->SetValue(static_cast<int>(i) + 1, to_pnt(fit.pts[i]));
    GeomAPI_Interpolate interp(arr, fit.periodic, point_tolerance);
    interp.Perform();
    check_builder(interp.IsDone(), "a spline could not be interpolated");
    fit.curve = interp.Curve();
    return fit;
}

// The spans of an interpolated (polynomial) B-spline curve between two of its
// knots, each as a curve of its own made from the poles and knots that span
// reaches alone: a copy of the whole curve for each piece would make
// splitting quadratic in the points.
class knot_spans {
public:
    explicit knot_spans(const Handle(Geom_BSplineCurve)& curve) : curve_(curve)
    {
        if (curve_->IsPeriodic()) {
            curve_ = Handle(Geom_BSplineCurve)::DownCast(curve->Copy());
            curve_->SetNotPeriodic();
        }
        const TColStd_Array1OfReal& flat = curve_->KnotSequence();
        flat_.assign(flat.begin(), flat.end());
        // after_[k]: the flat knots up to and with every copy of knot k.
        after_.assign(static_cast<std::size_t>(curve_->NbKnots()) + 1, 0);
        for (int k = 1; k <= curve_->NbKnots(); ++k)
            after_[static_cast<std::size_t>(k)] = after_[static_cast<std::size_t>(k) - 1] + curve_->Multiplicity(k);
    }

    int first_knot() const { return curve_->FirstUKnotIndex(); }
    int last_knot() const { return curve_->LastUKnotIndex(); }

    // The curve from knot `from` to knot `to` (from < to), clamped at both.
    Handle(Geom_BSplineCurve) span(int from, int to) const
    {
        const int p = curve_->Degree();
        // Flat positions (from 1): the last copy of knot `from`, the first of
        // knot `to`; the span between them is reached by poles
        // a - p .. b - 1 over the flat knots a - p .. b + p.
        const int a = after_[static_cast<std::size_t>(from)];
        const int b = after_[static_cast<std::size_t>(to) - 1] + 1;
        const int count = b - a + p;
        TColgp_Array1OfPnt poles(1, count);
        for (int i = 1; i <= count; ++i)
            poles.SetValue(i, curve_->Pole(a - p + i - 1));
        std::vector<double> values;
        std::vector<int> mults;
        for (int i = a - p; i <= b + p; ++i) {
            const double u = flat_[static_cast<std::size_t>(i) - 1];
            if (!values.empty() && values.back() == u) {
                ++mults.back();
            } else {
                values.push_back(u);
                mults.push_back(1);
            }
        }
        TColStd_Array1OfReal knots(1, static_cast<int>(values.size()));
        TColStd_Array1OfInteger multiplicities(1, static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            knots.SetValue(static_cast<int>(i) + 1, values[i]);
            multiplicities.SetValue(static_cast<int>(i) + 1, mults[i]);
        }
        Handle(Geom_BSplineCurve) piece = new Geom_BSplineCurve(poles, knots, multiplicities, p);
        piece->Segment(curve_->Knot(from), curve_->Knot(to));
        return piece;
    }

private:
    Handle(Geom_BSplineCurve) curve_;
    std::vector<double> flat_;
    std::vector<int> after_;
};

// The wire of a fitted spline: one edge, or a chain of edges each over at
// most points_per_edge of its points (the knots lie on the points). A closed
// chain has no periodic edge, so a face swept from it has no seam.
TopoDS_Wire spline_wire(const spline_fit& fit, int points_per_edge)
{
    if (points_per_edge > 0) {
        const knot_spans spans(fit.curve);
        std::vector<int> at;
        for (int k = spans.first_knot(); k < spans.last_knot(); k += points_per_edge)
            at.push_back(k);
        at.push_back(spans.last_knot());
        if (at.size() > 2) {
            BRepBuilderAPI_MakeWire wire;
            TopoDS_Vertex start, previous;
            for (std::size_t i = 0; i + 1 < at.size(); ++i) {
                const Handle(Geom_BSplineCurve) piece = spans.span(at[i], at[i + 1]);
                const TopoDS_Vertex from =
                    i == 0 ? BRepBuilderAPI_MakeVertex(piece->StartPoint()).Vertex() : previous;
                const TopoDS_Vertex to = i + 2 == at.size() && fit.periodic
                                             ? start
                                             : BRepBuilderAPI_MakeVertex(piece->EndPoint()).Vertex();
                BRepBuilderAPI_MakeEdge edge(piece, from, to);
                check_builder(edge.IsDone(), "a spline edge could not be made");
                if (i == 0)
                    start = from;
                previous = to;
                wire.Add(edge.Edge());
                check_builder(wire.IsDone(), "a spline wire could not be made");
            }
            return wire.Wire();
        }
    }
    BRepBuilderAPI_MakeEdge edge(fit.curve);
    check_builder(edge.IsDone(), "a spline edge could not be made");
    BRepBuilderAPI_MakeWire wire(edge.Edge());
    check_builder(wire.IsDone(), "a spline wire could not be made");
    return wire.Wire();
}

} // namespace

handle model::impl::add_spline(const std::vector<point>& points, bool closed, int points_per_edge)
{
    const spline_fit fit = fit_spline(points, closed);
    entity e{entity_kind::curve, spline_wire(fit, points_per_edge), fit.pts, {0, 0, 1}};
    if (fit.periodic)
        e.form = spline_form(fit.curve, fit.pts);
    return add(std::move(e));
}

handle model::add_spline(const std::vector<point>& points, bool closed)
{
    return kernel_call([&] { return impl_->add_spline(points, closed, 0); });
}

handle model::add_split_spline(const std::vector<point>& points, bool closed, int points_per_edge)
{
    return kernel_call([&] {
        if (points_per_edge < 1)
            throw failure("an edge needs a point");
        return impl_->add_spline(points, closed, points_per_edge);
    });
}

handle model::add_circle(const point& centre, double radius, const point& normal)
{
    return kernel_call([&] {
        if (!(radius > 0))
            throw failure("a circle needs a radius above 0");
        const gp_Ax2 axis(to_pnt(centre), to_dir(normal));
        gce_MakeCirc circ(axis, radius);
        check_builder(circ.IsDone(), "a circle could not be made");
        BRepBuilderAPI_MakeEdge edge(circ.Value());
        BRepBuilderAPI_MakeWire wire(edge.Edge());
        check_builder(wire.IsDone(), "a circle wire could not be made");
        std::vector<point> loop;
        const gp_Dir xd = axis.XDirection(), yd = axis.YDirection();
        for (int i = 0; i < 64; ++i) {
            const double a = 2 * M_PI * i / 64;
            const gp_Pnt p = axis.Location().Translated(gp_Vec(xd) * (radius * std::cos(a)) +
                                                        gp_Vec(yd) * (radius * std::sin(a)));
            loop.push_back({p.X(), p.Y(), p.Z()});
        }
        impl::entity e{entity_kind::curve, wire.Wire(), loop, normal};
        if (normal.x == 0 && normal.y == 0) {
            plane_loop f;
            f.kind = plane_loop::form::circle;
            f.z = centre.z;
            f.centre = {centre.x, centre.y};
            f.radius = radius;
            f.clockwise = normal.z < 0;
            e.form = f;
        }
        return impl_->add(std::move(e));
    });
}

handle model::add_line(const point& from, const point& to) { return add_polyline({from, to}, false); }

void model::close_curve(handle curve)
{
    kernel_call([&] {
        impl::entity& e = impl_->get(curve, entity_kind::curve);
        TopoDS_Wire w = TopoDS::Wire(e.shape);
        if (BRep_Tool::IsClosed(w) || e.loop.size() < 3)
            return;
        e.shape = polyline_wire(e.loop, true);
        e.form = polygon_form(e.loop);
    });
}

namespace {

const char* const crossing_boundary = "a region could not be made: its boundary crosses itself";

// The plane of a loop (Newell's normal), turned to the positive side so that
// a plane z = c sweeps toward +z. About the loop's first point: a loop in a
// plane z = c then has a normal along z exactly, not tilted by the
// rounding of c's sums.
point loop_normal(const std::vector<point>& loop)
{
    point n;
    const point o = loop.front();
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const point& a = loop[i];
        const point& b = loop[(i + 1) % loop.size()];
        n.x += (a.y - b.y) * ((a.z - o.z) + (b.z - o.z));
        n.y += (a.z - b.z) * ((a.x - o.x) + (b.x - o.x));
        n.z += (a.x - b.x) * ((a.y - o.y) + (b.y - o.y));
    }
    const double ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);
    const double lead = (az >= ax && az >= ay) ? n.z : (ay >= ax ? n.y : n.x);
    if (lead < 0)
        n = {-n.x, -n.y, -n.z};
    return n;
}

// Whether p lies inside the loop, both projected on the plane across `normal`.
bool inside(const point& p, const std::vector<point>& loop, const point& normal)
{
    auto uv = [&](const point& q) {
        const double ax = std::abs(normal.x), ay = std::abs(normal.y), az = std::abs(normal.z);
        if (az >= ax && az >= ay)
            return std::pair{q.x, q.y};
        if (ay >= ax)
            return std::pair{q.z, q.x};
        return std::pair{q.y, q.z};
    };
    const auto [px, py] = uv(p);
    bool in = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const auto [xi, yi] = uv(loop[i]);
        const auto [xj, yj] = uv(loop[j]);
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

// The face of an outer wire and its holes, checked: by their exact loops
// where every loop has one, else by OpenCASCADE's check.
TopoDS_Face face_of(const TopoDS_Wire& outer, const std::vector<TopoDS_Wire>& holes)
{
    if (!BRep_Tool::IsClosed(outer))
        throw failure("a region needs a closed curve");
    BRepBuilderAPI_MakeFace mf(outer, true);
    check_builder(mf.IsDone(), "a region could not be made: the curve is not plane");
    for (const TopoDS_Wire& h : holes) {
        if (!BRep_Tool::IsClosed(h))
            throw failure("a region needs closed curves");
        mf.Add(h);
    }
    check_builder(mf.IsDone(), "a region could not be made");
    TopoDS_Face face = mf.Face();
    if (!holes.empty()) {
        ShapeFix_Face fix(face);
        fix.FixOrientation();
        fix.Perform();
        face = fix.Face();
    }
    with_plane_curves(face);
    if (!BRepCheck_Analyzer(face).IsValid())
        throw failure(crossing_boundary);
    return face;
}

std::vector<const plane_loop*> loops_of(const exact_boundary& b)
{
    std::vector<const plane_loop*> loops;
    for (const plane_loop& l : b.loops)
        loops.push_back(&l);
    return loops;
}

// The face of loops of known shape, each wire turned to its side (the outer
// one counter-clockwise about +z, the holes clockwise), as their senses are
// known.
TopoDS_Face face_of(const exact_boundary& b)
{
    auto turned = [&](std::size_t i, bool clockwise) {
        return b.loops[i].clockwise == clockwise ? b.wires[i] : TopoDS::Wire(b.wires[i].Reversed());
    };
    BRepBuilderAPI_MakeFace mf(gp_Pln(gp_Pnt(0, 0, b.loops.front().z), gp::DZ()), turned(0, false), true);
    check_builder(mf.IsDone(), "a region could not be made");
    for (std::size_t i = 1; i < b.wires.size(); ++i)
        mf.Add(turned(i, true));
    check_builder(mf.IsDone(), "a region could not be made");
    TopoDS_Face face = mf.Face();
    with_plane_curves(face);
    return face;
}

} // namespace

handle model::add_region(handle curve) { return add_profile({curve}).front(); }

std::vector<handle> model::add_profile(const std::vector<handle>& curves)
{
    return kernel_call([&] {
        if (curves.empty())
            throw failure("a profile needs curves");
        std::vector<const impl::entity*> loops;
        for (handle c : curves)
            loops.push_back(&impl_->get(c, entity_kind::curve));
        const std::size_t n = loops.size();
        // depth: how many other loops hold this one; parent: the innermost of them.
        std::vector<std::vector<std::size_t>> holders(n);
        for (std::size_t i = 0; i < n; ++i) {
            const point normal = loop_normal(loops[i]->loop);
            for (std::size_t j = 0; j < n; ++j)
                if (i != j && loops[j]->loop.size() > 2 && inside(loops[i]->loop.front(), loops[j]->loop, normal))
                    holders[i].push_back(j);
        }
        std::vector<int> depth(n, 0), parent(n, -1);
        for (std::size_t i = 0; i < n; ++i) {
            depth[i] = static_cast<int>(holders[i].size());
            for (std::size_t j : holders[i])
                if (parent[i] < 0 || holders[j].size() > holders[static_cast<std::size_t>(parent[i])].size())
                    parent[i] = static_cast<int>(j);
        }
        std::vector<handle> out;
        for (std::size_t i = 0; i < n; ++i) {
            if (depth[i] % 2 != 0)
                continue;
            std::vector<const impl::entity*> bounds{loops[i]};
            for (std::size_t j = 0; j < n; ++j)
                if (depth[j] == depth[i] + 1 && parent[j] == static_cast<int>(i))
                    bounds.push_back(loops[j]);
            // Closed curves of known shape in one plane z = const.
            exact_boundary exact;
            for (const impl::entity* c : bounds)
                if (c->form && c->form->z == bounds.front()->form->z && BRep_Tool::IsClosed(TopoDS::Wire(c->shape))) {
                    exact.loops.push_back(*c->form);
                    exact.wires.push_back(TopoDS::Wire(c->shape));
                }
            TopoDS_Face face;
            const bool known = exact.loops.size() == bounds.size();
            if (known && std::all_of(exact.loops.begin(), exact.loops.end(),
                                     [](const plane_loop& l) { return l.margin == 0; })) {
                if (loops_meet(loops_of(exact), point_tolerance))
                    throw failure(crossing_boundary);
                face = face_of(exact);
            } else {
                // Splines among them: OpenCASCADE's check of the face.
                if (!known)
                    exact = {};
                std::vector<TopoDS_Wire> holes;
                for (std::size_t k = 1; k < bounds.size(); ++k)
                    holes.push_back(TopoDS::Wire(bounds[k]->shape));
                face = face_of(TopoDS::Wire(loops[i]->shape), holes);
            }
            impl::entity region{entity_kind::region, face, loops[i]->loop, loop_normal(loops[i]->loop)};
            region.boundary = std::move(exact);
            out.push_back(impl_->add(std::move(region)));
        }
        return out;
    });
}

handle model::extrude(handle region, double depth, double start_offset)
{
    return kernel_call([&] {
        impl::entity& e = impl_->get(region, entity_kind::region);
        if (!std::isfinite(depth) || depth == 0 || !std::isfinite(start_offset))
            throw failure("an extrusion needs a depth other than 0");
        const gp_Vec dir(to_dir(e.normal));
        TopoDS_Shape base = e.shape;
        if (start_offset != 0) {
            gp_Trsf t;
            t.SetTranslation(dir * start_offset);
            base = transformed(base, t);
        }
        BRepPrimAPI_MakePrism prism(base, dir * depth);
        check_builder(prism.IsDone(), "an extrusion failed");
        impl::entity solid{entity_kind::solid, with_plane_curves(prism.Shape()), {}, e.normal};
        if (!e.boundary.loops.empty() && e.normal.x == 0 && e.normal.y == 0 && e.normal.z > 0) {
            sweep sw{TopoDS::Face(base), e.boundary, e.boundary.loops.front().z + start_offset, depth};
            for (std::size_t i = 0; i < sw.boundary.loops.size(); ++i) {
                sw.boundary.loops[i].z = sw.base_z;
                if (start_offset != 0) {
                    gp_Trsf t;
                    t.SetTranslation(dir * start_offset);
                    sw.boundary.wires[i] = TopoDS::Wire(transformed(sw.boundary.wires[i], t));
                }
            }
            solid.parts = {{solid.shape, std::move(sw)}};
        }
        return impl_->add(std::move(solid));
    });
}

handle model::add_cylinder(const point& base_centre, double radius, double height)
{
    return kernel_call([&] {
        if (!(radius > 0) || !(height > 0) || !std::isfinite(radius) || !std::isfinite(height))
            throw failure("a cylinder needs a radius and a height above 0");
        BRepPrimAPI_MakeCylinder cyl(gp_Ax2(to_pnt(base_centre), gp::DZ()), radius, height);
        cyl.Build();
        check_builder(cyl.IsDone(), "a cylinder failed");
        impl::entity solid{entity_kind::solid, cyl.Shape(), {}, {0, 0, 1}};
        // Its base disc, for cutting prisms out of it as faces.
        const gp_Ax2 axis(to_pnt(base_centre), gp::DZ());
        BRepBuilderAPI_MakeEdge rim(gce_MakeCirc(axis, radius).Value());
        const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(rim.Edge()).Wire();
        BRepBuilderAPI_MakeFace disc(wire, true);
        if (disc.IsDone()) {
            plane_loop f;
            f.kind = plane_loop::form::circle;
            f.z = base_centre.z;
            f.centre = {base_centre.x, base_centre.y};
            f.radius = radius;
            solid.parts = {{solid.shape, sweep{disc.Face(), {{f}, {wire}}, base_centre.z, height}}};
        }
        return impl_->add(std::move(solid));
    });
}

namespace {

TopoDS_Shape boolean(boolean_op op, const TopTools_ListOfShape& args, const TopTools_ListOfShape& tools)
{
    auto run = [&](BRepAlgoAPI_BooleanOperation& algo) {
        algo.SetArguments(args);
        algo.SetTools(tools);
        algo.SetFuzzyValue(fuzzy_value);
        algo.SetRunParallel(false);
        algo.Build();
        if (!algo.IsDone() || algo.HasErrors())
            throw failure("a Boolean operation failed");
        ShapeUpgrade_UnifySameDomain unify(algo.Shape(), true, true, false);
        unify.Build();
        return with_plane_curves(unify.Shape());
    };
    TopoDS_Shape result;
    if (op == boolean_op::unite) {
        BRepAlgoAPI_Fuse algo;
        result = run(algo);
    } else if (op == boolean_op::intersect) {
        BRepAlgoAPI_Common algo;
        result = run(algo);
    } else {
        BRepAlgoAPI_Cut algo;
        result = run(algo);
    }
    // The same checks, the faces side by side: a result's B-spline faces
    // each compare every edge with every other.
    if (TopExp_Explorer(result, TopAbs_SOLID).More() && !BRepCheck_Analyzer(result, true, true).IsValid())
        throw failure("a Boolean operation gave an invalid solid");
    return result;
}

TopoDS_Shape boolean(boolean_op op, const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    TopTools_ListOfShape args, tools;
    args.Append(a);
    tools.Append(b);
    return boolean(op, args, tools);
}

bool has_solid(const TopoDS_Shape& s) { return !s.IsNull() && TopExp_Explorer(s, TopAbs_SOLID).More(); }

} // namespace

namespace {

// A prism cut out of a prism that it passes through from face to face,
// without touching the target's loops: the target's base face with the
// tool's loop as one more hole, swept again. The Boolean would give the same
// solid after comparing every side face of one with every side face of the
// other.
std::optional<sweep> cut_through(const sweep& target, const sweep& tool)
{
    if (tool.boundary.loops.size() != 1 || tool.low() > target.low() + point_tolerance ||
        tool.high() < target.high() - point_tolerance)
        return std::nullopt;
    const std::vector<plane_loop>& own = target.boundary.loops;
    plane_loop hole = tool.boundary.loops.front();
    hole.z = target.base_z;
    // Inside the outer loop, apart from the holes (meeting none of them).
    if (!loop_holds(own.front(), point_of(hole)))
        return std::nullopt;
    for (std::size_t i = 1; i < own.size(); ++i)
        if (loop_holds(own[i], point_of(hole)) || loop_holds(hole, point_of(own[i])))
            return std::nullopt;
    TopoDS_Wire wire = tool.boundary.wires.front();
    if (tool.base_z != target.base_z) {
        gp_Trsf t;
        t.SetTranslation(gp_Vec(0, 0, target.base_z - tool.base_z));
        wire = TopoDS::Wire(transformed(wire, t));
    }
    exact_boundary b = target.boundary;
    b.loops.push_back(hole);
    b.wires.push_back(wire);
    // Each loop was checked with its own region; the tool's must meet none
    // of the target's.
    if (loops_meet(loops_of(b), point_tolerance, false))
        return std::nullopt;
    return sweep{face_of(b), std::move(b), target.base_z, target.depth};
}

// Whether a point lies inside a region: inside its outer loop, outside its holes.
bool region_holds(const std::vector<plane_loop>& boundary, const xy& p)
{
    if (!loop_holds(boundary.front(), p))
        return false;
    for (std::size_t i = 1; i < boundary.size(); ++i)
        if (loop_holds(boundary[i], p))
            return false;
    return true;
}

// Sweeps whose heights lie farther apart than this are apart: beyond what
// the Booleans glue (their fuzzy value), with room.
constexpr double apart_gap = 10 * fuzzy_value;

// Whether two swept solids lie apart: their heights do not overlap, or
// their regions, seen along z, neither meet nor hold one another.
bool apart(const sweep& a, const sweep& b)
{
    if (a.high() + apart_gap < b.low() || b.high() + apart_gap < a.low())
        return true;
    std::vector<plane_loop> flat = a.boundary.loops;
    flat.insert(flat.end(), b.boundary.loops.begin(), b.boundary.loops.end());
    std::vector<const plane_loop*> all;
    for (plane_loop& l : flat) {
        l.z = 0;
        all.push_back(&l);
    }
    return !loops_meet(all, point_tolerance, false) &&
           !region_holds(a.boundary.loops, point_of(b.boundary.loops.front())) &&
           !region_holds(b.boundary.loops, point_of(a.boundary.loops.front()));
}

// A solid of pieces: one piece's own shape, else a compound of their solids.
TopoDS_Shape shape_of(const std::vector<piece>& parts)
{
    if (parts.size() == 1)
        return parts.front().shape;
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (const piece& p : parts)
        for (TopExp_Explorer ex(p.shape, TopAbs_SOLID); ex.More(); ex.Next())
            builder.Add(all, ex.Current());
    return all;
}

// The union of solids, each as its shape and its pieces (the target
// first): a piece apart from every other stays as it is, and each set of
// pieces that meet, directly or through others, becomes one Boolean of
// those pieces alone. The same solids as one Boolean of the whole shapes,
// without comparing every face of a growing body with the tools'.
std::vector<piece> united(const std::vector<std::pair<TopoDS_Shape, std::vector<piece>>>& solids)
{
    struct slot {
        std::size_t solid;
        const piece* part;
    };
    std::vector<slot> all;
    for (std::size_t i = 0; i < solids.size(); ++i)
        for (const piece& p : solids[i].second)
            all.push_back({i, &p});
    // Sets of meeting pieces (the pieces of one solid are apart already).
    std::vector<std::size_t> set(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        set[i] = i;
    auto root = [&](std::size_t i) {
        while (set[i] != i)
            i = set[i] = set[set[i]];
        return i;
    };
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const piece &a = *all[i].part, &b = *all[j].part;
            if (all[i].solid != all[j].solid && root(i) != root(j) &&
                !(a.swept && b.swept && apart(*a.swept, *b.swept)))
                set[std::max(root(i), root(j))] = std::min(root(i), root(j));
        }
    std::vector<piece> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (root(i) != i)
            continue;
        std::vector<std::size_t> members;
        for (std::size_t j = i; j < all.size(); ++j)
            if (root(j) == i)
                members.push_back(j);
        if (members.size() == 1) {
            out.push_back(*all[i].part);
            continue;
        }
        // A solid all of whose pieces take part goes in whole; the first
        // solid's share is the argument, the others' the tools.
        TopTools_ListOfShape args, tools;
        for (std::size_t s = 0; s < solids.size(); ++s) {
            std::vector<const piece*> mine;
            for (std::size_t j : members)
                if (all[j].solid == s)
                    mine.push_back(all[j].part);
            if (mine.empty())
                continue;
            TopTools_ListOfShape& into = args.IsEmpty() ? args : tools;
            if (mine.size() == solids[s].second.size())
                into.Append(solids[s].first);
            else
                for (const piece* p : mine)
                    into.Append(p->shape);
        }
        out.push_back({boolean(boolean_op::unite, args, tools)});
    }
    return out;
}

} // namespace

void model::combine(boolean_op op, handle target, handle tool)
{
    if (op == boolean_op::unite) {
        unite(target, {tool});
        return;
    }
    kernel_call([&] {
        if (target == tool)
            throw failure("a Boolean operation needs two solids");
        impl::entity& a = impl_->get(target, entity_kind::solid);
        impl::entity& b = impl_->get(tool, entity_kind::solid);
        if (op == boolean_op::subtract && a.swept() && b.swept()) {
            if (std::optional<sweep> cut = cut_through(*a.swept(), *b.swept())) {
                BRepPrimAPI_MakePrism prism(cut->base, gp_Vec(0, 0, cut->depth));
                check_builder(prism.IsDone(), "a Boolean operation failed");
                a.shape = with_plane_curves(prism.Shape());
                a.parts = {{a.shape, std::move(cut)}};
                impl_->entities.erase(tool);
                return;
            }
        }
        a.shape = boolean(op, a.shape, b.shape);
        a.parts.clear();
        impl_->entities.erase(tool);
    });
}

void model::unite(handle target, const std::vector<handle>& tools)
{
    kernel_call([&] {
        for (handle t : tools)
            if (t == target)
                throw failure("a Boolean operation needs two solids");
        impl::entity& a = impl_->get(target, entity_kind::solid);
        std::vector<std::pair<TopoDS_Shape, std::vector<piece>>> solids{{a.shape, a.pieces()}};
        for (std::size_t i = 0; i < tools.size(); ++i) {
            const impl::entity& b = impl_->get(tools[i], entity_kind::solid);
            if (std::find(tools.begin(), tools.begin() + static_cast<std::ptrdiff_t>(i), tools[i]) !=
                tools.begin() + static_cast<std::ptrdiff_t>(i))
                throw failure("a Boolean operation takes each tool once");
            solids.emplace_back(b.shape, b.pieces());
        }
        if (tools.empty())
            return;
        std::vector<piece> parts = united(solids);
        a.shape = shape_of(parts);
        if (parts.size() == 1 && !parts.front().swept)
            parts.clear();
        a.parts = std::move(parts);
        for (handle t : tools)
            impl_->entities.erase(t);
    });
}

handle model::slice(handle solid, const point& on_plane, const point& normal)
{
    return kernel_call([&] {
        impl::entity& e = impl_->get(solid, entity_kind::solid);
        const gp_Dir n = to_dir(normal);
        const gp_Pln plane(to_pnt(on_plane), n);
        BRepBuilderAPI_MakeFace face(plane);
        check_builder(face.IsDone(), "a slicing plane could not be made");
        const gp_Pnt p = to_pnt(on_plane);
        BRepPrimAPI_MakeHalfSpace keep(face.Face(), p.Translated(gp_Vec(n)));
        BRepPrimAPI_MakeHalfSpace other(face.Face(), p.Translated(-gp_Vec(n)));
        const TopoDS_Shape kept = boolean(boolean_op::intersect, e.shape, keep.Solid());
        const TopoDS_Shape cut = boolean(boolean_op::intersect, e.shape, other.Solid());
        e.shape = kept;
        e.parts.clear();
        if (!has_solid(cut))
            return handle{0};
        return impl_->add({entity_kind::solid, cut, {}, e.normal});
    });
}

std::vector<handle> model::polar_copies(handle entity, int count, double step, const point& centre)
{
    return kernel_call([&] {
        const impl::entity source = impl_->get(entity);
        if (count < 0 || !std::isfinite(step))
            throw failure("a polar array needs a count and an angle");
        std::vector<handle> out;
        for (int k = 1; k <= count; ++k) {
            gp_Trsf t;
            t.SetRotation(gp_Ax1(to_pnt(centre), gp::DZ()), step * k);
            impl::entity copy = source;
            copy.shape = transformed(source.shape, t);
            copy.form.reset();
            copy.boundary = {};
            copy.parts.clear();
            out.push_back(impl_->add(std::move(copy)));
        }
        return out;
    });
}

handle model::mirror(handle entity, const point& on_plane, const point& normal)
{
    return kernel_call([&] {
        const impl::entity source = impl_->get(entity);
        gp_Trsf t;
        t.SetMirror(gp_Ax2(to_pnt(on_plane), to_dir(normal)));
        impl::entity copy = source;
        copy.shape = transformed(source.shape, t);
        copy.form.reset();
        copy.boundary = {};
        copy.parts.clear();
        return impl_->add(std::move(copy));
    });
}

void model::move(handle entity, const point& delta)
{
    kernel_call([&] {
        impl::entity& e = impl_->get(entity);
        gp_Trsf t;
        t.SetTranslation(gp_Vec(delta.x, delta.y, delta.z));
        e.shape = transformed(e.shape, t);
        for (point& p : e.loop)
            p = {p.x + delta.x, p.y + delta.y, p.z + delta.z};
        if (e.form) {
            e.form->z += delta.z;
            e.form->centre = {e.form->centre[0] + delta.x, e.form->centre[1] + delta.y};
            for (xy& c : e.form->corners)
                c = {c[0] + delta.x, c[1] + delta.y};
        }
        e.boundary = {};
        e.parts.clear();
    });
}

void model::erase(handle entity)
{
    impl_->get(entity);
    impl_->entities.erase(entity);
}

bool model::exists(handle entity) const { return impl_->entities.count(entity) != 0; }

entity_kind model::kind(handle entity) const { return impl_->get(entity).kind; }

std::vector<handle> model::select_all() const
{
    std::vector<handle> out;
    for (const auto& [h, e] : impl_->entities)
        out.push_back(h);
    return out;
}

std::vector<handle> model::solids() const
{
    std::vector<handle> out;
    for (const auto& [h, e] : impl_->entities)
        if (e.kind == entity_kind::solid)
            out.push_back(h);
    return out;
}

double model::volume(handle solid) const
{
    return kernel_call([&] {
        GProp_GProps props;
        BRepGProp::VolumeProperties(impl_->get(solid, entity_kind::solid).shape, props);
        return props.Mass();
    });
}

bool model::valid_closed(handle solid) const
{
    return kernel_call([&] {
        const TopoDS_Shape& s = impl_->get(solid, entity_kind::solid).shape;
        if (!has_solid(s) || !BRepCheck_Analyzer(s).IsValid())
            return false;
        for (TopExp_Explorer ex(s, TopAbs_SHELL); ex.More(); ex.Next())
            if (BRepCheck_Shell(TopoDS::Shell(ex.Current())).Closed() != BRepCheck_NoError)
                return false;
        return true;
    });
}

int model::pieces(handle solid) const
{
    int n = 0;
    for (TopExp_Explorer ex(impl_->get(solid, entity_kind::solid).shape, TopAbs_SOLID); ex.More(); ex.Next())
        ++n;
    return n;
}

std::pair<double, double> model::z_range(handle entity) const
{
    return kernel_call([&] {
        // The optimal box of a B-spline edge lies a search precision beyond
        // it: a polyline's runs are bounded by their points instead. A face
        // that can rise above its edges (not a plane, nor swept along z)
        // counts too.
        const TopoDS_Shape& shape = impl_->get(entity).shape;
        Bnd_Box box;
        for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
            double first = 0, last = 0;
            const Handle(Geom_BSplineCurve) run =
                Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(edge, first, last));
            if (!run.IsNull() && run->Degree() == 1) {
                for (int i = 1; i <= run->NbPoles(); ++i)
                    box.Add(run->Pole(i));
            } else {
                BRepBndLib::AddOptimal(edge, box, false, false);
            }
        }
        for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
            const BRepAdaptor_Surface surface(TopoDS::Face(ex.Current()), false);
            const GeomAbs_SurfaceType type = surface.GetType();
            const bool along_z = (type == GeomAbs_SurfaceOfExtrusion && surface.Direction().IsParallel(gp::DZ(), 1e-12)) ||
                                 (type == GeomAbs_Cylinder && surface.Cylinder().Axis().Direction().IsParallel(gp::DZ(), 1e-12));
            if (type != GeomAbs_Plane && !along_z)
                BRepBndLib::AddOptimal(ex.Current(), box, false, false);
        }
        if (box.IsVoid())
            BRepBndLib::AddOptimal(shape, box, false, false);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        return std::pair{z0, z1};
    });
}

std::string model::step_text() const
{
    return kernel_call([&] {
        TopoDS_Compound all;
        BRep_Builder b;
        b.MakeCompound(all);
        for (const auto& [h, e] : impl_->entities)
            b.Add(all, e.shape);
        return occt_step_text(all);
    });
}

std::string model::step_text(step_cache& cache) const
{
    return kernel_call([&] {
        std::vector<std::pair<handle, TopoDS_Shape>> all;
        for (const auto& [h, e] : impl_->entities)
            all.emplace_back(h, e.shape);
        return spliced_step_text(cache.state(), all);
    });
}

model::mass model::mass_of(handle solid) const
{
    return kernel_call([&] {
        const TopoDS_Shape& shape = impl_->get(solid, entity_kind::solid).shape;
        // Integrated about the middle of the solid: about a far origin the
        // adaptive rule converges slowly through cancellation.
        Bnd_Box box;
        BRepBndLib::Add(shape, box, false);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        GProp_GProps props(gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2));
        BRepGProp::VolumePropertiesGK(shape, props, 1e-5, false, true, true);
        const gp_Pnt c = props.CentreOfMass();
        return mass{props.Mass(), {c.X(), c.Y(), c.Z()}};
    });
}

int points_per_edge(std::size_t points, int edges)
{
    const std::size_t n = static_cast<std::size_t>(std::max(edges, 1));
    return static_cast<int>(std::max<std::size_t>((points + n - 1) / n, 1));
}

void journal::admit(const std::string& member)
{
    ++calls_;
    if (plan_.not_installed)
        throw failure("the package is not installed");
    if (plan_.at_call > 0 && calls_ == plan_.at_call)
        throw failure("call " + std::to_string(calls_) + " (" + member + ") failed");
    if (!member_failed_ && !plan_.at_member.empty() && member == plan_.at_member) {
        member_failed_ = true;
        throw failure(member + " failed");
    }
}

int journal::admits(const std::string& member, int n) const
{
    if (plan_.not_installed)
        return 0;
    for (int i = 0; i < n; ++i)
        if ((plan_.at_call > 0 && calls_ + i + 1 == plan_.at_call) ||
            (!member_failed_ && !plan_.at_member.empty() && member == plan_.at_member))
            return i;
    return n;
}

bool attach_package(journal& log, bool running, bool& connected, const std::string& prog_id,
                    const std::string& package, const std::string& result)
{
    const std::string head = "GetObject " + prog_id;
    try {
        log.admit("GetObject");
        if (!running)
            throw failure(package + " is not running");
    } catch (const failure& e) {
        log.add(head + " -> failed: " + e.what());
        return false;
    }
    connected = true;
    log.add(head + " -> " + result);
    return true;
}

bool start_package(journal& log, bool& running, bool& connected, const std::string& prog_id,
                   const std::string& result)
{
    const std::string head = "CreateObject " + prog_id;
    try {
        log.admit("CreateObject");
    } catch (const failure& e) {
        log.add(head + " -> failed: " + e.what());
        return false;
    }
    running = connected = true;
    log.add(head + " -> " + result);
    return true;
}

std::string journal_number(double x)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

} // namespace pellucor::cad
