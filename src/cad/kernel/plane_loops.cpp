/*
 * Tests closed plane loops for crossing or touching, and points for lying inside one. Polygon
 * loops become segments tagged with their loop, their place in it and a bounding box grown by
 * tolerance and margin. A sweep along x tests only segments whose boxes overlap; circles are then
 * tested against every segment and against each other. Neighbouring segments of one loop have a
 * rule of their own because they share a corner.
 */
#include "cad/kernel/plane_loops.h"

#include <algorithm>
#include <cmath>

namespace pellucor::cad {

namespace {

// The box x0..y1 is grown by tolerance plus margin on each side, so segments whose boxes are
// disjoint are too far apart to meet.
struct segment {
    xy a, b;
    std::size_t loop, index, count; // count: the segments of its loop
    double margin;
    double x0, x1, y0, y1;
};

// Twice the signed area of o, p, q: positive when q lies left of the way from o to p, zero when
// the three are collinear.
double cross(const xy& o, const xy& p, const xy& q) { return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0]); }

double distance(const xy& p, const xy& q) { return std::hypot(p[0] - q[0], p[1] - q[1]); }

// The nearest point is the projection of p clamped to the segment's ends; a segment of zero length
// gives the distance to a.
double point_segment_distance(const xy& p, const xy& a, const xy& b)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, {a[0] + t * dx, a[1] + t * dy});
}

// Only strict crossings count; touching at an end or overlapping collinearly is left to the
// distance test.
bool proper_crossing(const xy& a, const xy& b, const xy& c, const xy& d)
{
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double segment_distance(const segment& s, const segment& t)
{
    if (proper_crossing(s.a, s.b, t.a, t.b))
        return 0;
    return std::min({point_segment_distance(s.a, t.a, t.b), point_segment_distance(s.b, t.a, t.b),
                     point_segment_distance(t.a, s.a, s.b), point_segment_distance(t.b, s.a, s.b)});
}

bool segments_meet(const segment& s, const segment& t, double tolerance, bool each_loop)
{
    if (s.loop == t.loop) {
        if (!each_loop)
            return false;
        // n wraps the last segment's neighbour to index 0; e.g. s from (0,0) to (1,0) followed by
        // t back to (0.5,0): t.b lies on s, so they meet.
        const std::size_t n = s.count;
        if (s.index == t.index)
            return false;
        // Neighbours share a corner: they meet only by turning back.
        if ((s.index + 1) % n == t.index)
            return point_segment_distance(t.b, s.a, s.b) <= tolerance / 2 ||
                   point_segment_distance(s.a, t.a, t.b) <= tolerance / 2;
        if ((t.index + 1) % n == s.index)
            return point_segment_distance(s.b, t.a, t.b) <= tolerance / 2 ||
                   point_segment_distance(t.a, s.a, s.b) <= tolerance / 2;
    }
    // Other pairs meet within the tolerance widened by both loops' margins, the room a spline has
    // off its corner polygon.
    return segment_distance(s, t) <= tolerance + s.margin + t.margin;
}

// A segment against a circle: meets when the circle passes between its
// nearest and its farthest point.
bool segment_meets_circle(const segment& s, const plane_loop& c, double tolerance)
{
    tolerance += s.margin;
    // The distance from the centre is continuous along the segment with its greatest value at an
    // end, so it spans near to far; e.g. centre (0,0), radius 1 against (2,0) to (3,0) gives near
    // 2 and misses.
    const double near = point_segment_distance(c.centre, s.a, s.b);
    const double far = std::max(distance(c.centre, s.a), distance(c.centre, s.b));
    return near <= c.radius + tolerance && far >= c.radius - tolerance;
}

bool circles_meet(const plane_loop& c, const plane_loop& d, double tolerance)
{
    const double between = distance(c.centre, d.centre);
    // Concentric circles of different radii have between 0 and do not meet; two equal coincident
    // circles do.
    return between <= c.radius + d.radius + tolerance && between >= std::abs(c.radius - d.radius) - tolerance;
}

} // namespace

bool loops_meet(const std::vector<const plane_loop*>& loops, double tolerance, bool each_loop)
{
    std::vector<segment> segments;
    std::vector<const plane_loop*> circles;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const plane_loop& loop = *loops[l];
        if (loop.kind == plane_loop::form::circle) {
            circles.push_back(&loop);
            continue;
        }
        const std::size_t n = loop.corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            const xy& a = loop.corners[i];
            const xy& b = loop.corners[(i + 1) % n];
            const double reach = tolerance + loop.margin;
            segments.push_back({a, b, l, i, n, loop.margin, std::min(a[0], b[0]) - reach, std::max(a[0], b[0]) + reach,
                                std::min(a[1], b[1]) - reach, std::max(a[1], b[1]) + reach});
        }
    }
    // A sweep across x: each segment against those whose x range it overlaps.
    std::sort(segments.begin(), segments.end(), [](const segment& s, const segment& t) { return s.x0 < t.x0; });
    std::vector<const segment*> active;
    for (const segment& s : segments) {
        // Sorted by x0, a segment ending left of this x0 can overlap no later segment either, so
        // it leaves the active set and each pair is tested once.
        std::erase_if(active, [&](const segment* t) { return t->x1 < s.x0; });
        for (const segment* t : active)
            if (t->y0 <= s.y1 && s.y0 <= t->y1 && segments_meet(s, *t, tolerance, each_loop))
                return true;
        active.push_back(&s);
    }
    // each_loop does not apply here, since a circle contributes no segments of its own.
    for (std::size_t i = 0; i < circles.size(); ++i) {
        for (const segment& s : segments)
            if (segment_meets_circle(s, *circles[i], tolerance))
                return true;
        for (std::size_t j = i + 1; j < circles.size(); ++j)
            if (circles_meet(*circles[i], *circles[j], tolerance))
                return true;
    }
    return false;
}

bool loop_holds(const plane_loop& loop, const xy& p)
{
    if (loop.kind == plane_loop::form::circle)
        return distance(loop.centre, p) < loop.radius;
    bool in = false;
    const std::vector<xy>& c = loop.corners;
    // Even-odd count of edges crossed by a ray toward +x; the straddle test comes first, so the
    // division's denominator is never zero.
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i][1] > p[1]) != (c[j][1] > p[1]) &&
            p[0] < (c[j][0] - c[i][0]) * (p[1] - c[i][1]) / (c[j][1] - c[i][1]) + c[i][0])
            in = !in;
    return in;
}

plane_loop polygon_loop(std::vector<xy> corners, double z)
{
    plane_loop l;
    l.z = z;
    double twice_area = 0;
    // Shoelace sum, positive for a counter-clockwise loop: (0,0), (1,0), (1,1) gives 1, so
    // clockwise is false.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        twice_area += corners[j][0] * corners[i][1] - corners[i][0] * corners[j][1];
    l.clockwise = twice_area < 0;
    l.corners = std::move(corners);
    return l;
}

xy point_of(const plane_loop& loop)
{
    if (loop.kind == plane_loop::form::circle)
        return {loop.centre[0] + loop.radius, loop.centre[1]};
    return loop.corners.front();
}

} // namespace pellucor::cad
