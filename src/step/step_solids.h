#pragma once
// The two solid templates of the STEP files: an outline extruded along z
// (two B-spline side faces, planar caps) and the outer rotor ring (a
// cylinder outside, annular caps, a B-spline bore). Each appends the lines
// of one solid, every id and reference raised by its id base. Qt-free.
#include <cstdint>
#include <string>
#include <vector>

namespace pellucor {

// An outline as the templates write it: the number texts of its points,
// made once and shared by every layer and solid, and the orientation the
// templates need to keep a solid's faces pointing out.
struct step_outline {
    std::vector<std::string> x, y; // texts of the points written per layer
    int closing = 0;               // the outline runs through 0 .. closing-1 back to 0
    double area = 0;               // signed (shoelace) area of those points, mm²
};

// The texts of points 0 .. written-1; the area over points 0 .. closing-1.
step_outline make_step_outline(const std::vector<double>& x, const std::vector<double>& y, int written,
                               int closing, char decimal_separator);

// Signed area of the polygon through points 0 .. count-1 (positive when
// counterclockwise).
double shoelace_area(const std::vector<double>& x, const std::vector<double>& y, int count);

// Names are plain text; the templates quote them.
struct extruded_solid {
    std::int64_t base = 0;
    std::string representation_name, solid_name;
    std::string definition_id, definition_description, product_id, product_name;
    const step_outline* outline = nullptr;
    double z0 = 0, height = 0;
    std::string top_z_text, bottom_z_text, vector_text;
};

// 78 fixed lines, the 4·L control points, four curves, two surfaces and
// eight points. A clockwise outline keeps its lines, with the side faces'
// senses and the four face bounds flipped so that the solid is not inside out.
void append_extruded_solid(std::vector<std::string>& lines, const extruded_solid& solid, char decimal_separator);

struct ring_solid {
    std::int64_t base = 0;
    std::string category_name, definition_id, definition_name, product_id, product_name, representation_name;
    const step_outline* bore = nullptr; // closing = the bore point count n
    double ring_radius = 0, ring_centre_x = 0, height = 0;
};

// 139 fixed lines, 4n control points, the degree unit with its product
// definition context (seven lines), 12 points, four curves and two
// surfaces: 178 + 5n lines.
void append_ring_solid(std::vector<std::string>& lines, const ring_solid& ring, char decimal_separator);

} // namespace pellucor
