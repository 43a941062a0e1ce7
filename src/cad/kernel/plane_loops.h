#pragma once
// Closed loops in a plane z = const whose shape is known exactly: a polygon
// through its corners or a circle. A region bounded by such loops is checked
// here, segment by segment, instead of by OpenCASCADE's face check, whose
// wire pass compares every edge with every other. Qt-free, OCCT-free.
#include <array>
#include <vector>

namespace pellucor::cad {

using xy = std::array<double, 2>;

struct plane_loop {
    enum class form { polygon, circle };
    form kind = form::polygon;
    double z = 0;
    std::vector<xy> corners; // a polygon's, the first not repeated at the end
    xy centre{};             // a circle's
    double radius = 0;
    // The sense of the curve it was made from, seen from +z.
    bool clockwise = false;
    // How far the curve may stray from the polygon of its corners (a spline
    // through them); 0 for a polyline.
    double margin = 0;
};

// A polygon loop of corners in the plane z, its sense from its signed area.
plane_loop polygon_loop(std::vector<xy> corners, double z);

// Whether any loop crosses or touches itself or another within tolerance
// (the corner that neighbouring segments share apart), or turns straight
// back on itself; with each_loop false, only one loop another. Loops meet
// within their margins too.
bool loops_meet(const std::vector<const plane_loop*>& loops, double tolerance, bool each_loop = true);

// Whether p lies inside the loop.
bool loop_holds(const plane_loop& loop, const xy& p);

// A point of the loop's boundary.
xy point_of(const plane_loop& loop);

} // namespace pellucor::cad
