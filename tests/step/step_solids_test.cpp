/*
 * Checks the STEP entity lines that append_extruded_solid and append_ring_solid write for outlines
 * of points on a circle. Chosen entities are compared with their exact text, and a census sets the
 * ids each solid writes against the ids it references. circle makes the points; extruded_lines and
 * ring_lines fill a solid record with fixed names and sizes and collect its lines; entity finds
 * the line that carries an id; census tallies the ids. The tests cover the split of the outline
 * into two cubic halves, the id base of a second solid, a repeated closing point and a clockwise
 * outline.
 */
#include "step_fixture.h"

#include <cmath>
#include <map>
#include <set>

#include "step/step_frame.h"

namespace pellucor::test {

namespace {

// n points on a circle of radius 10, counterclockwise (or clockwise), and
// with `repeat` point 0 once more at index n.
struct circle {
    // x and y grow together, so point i is always (x[i], y[i]).
    std::vector<double> x, y;
    circle(int n, bool clockwise = false, bool repeat = false)
    {
        for (int i = 0; i < n; ++i) {
            // For n = 8, i = 2 gives a = pi/2 and a point near (0, 10); clockwise negates the
            // angle, so the same i lands near (0, -10). Point 0 is (10, 0) either way, which is
            // why the bottom layer's first point #91 reads (10, 0, 0).
            const double a = 2 * step_pi * i / n * (clockwise ? -1 : 1);
            x.push_back(10 * std::cos(a));
            y.push_back(10 * std::sin(a));
        }
        // The copy of point 0 makes x.size() n + 1; the counts given to make_step_outline decide
        // whether that copy is used.
        if (repeat) {
            x.push_back(x[0]);
            y.push_back(y[0]);
        }
    }
};

// Writes one extruded solid of height 10 over the outline with '.' as decimal separator and
// returns its lines; base is added to every id. The record keeps only a pointer to o, which the
// caller's object keeps alive through the call.
std::vector<std::string> extruded_lines(const step_outline& o, std::int64_t base = 0)
{
    extruded_solid s;
    s.base = base;
    s.representation_name = "GEROTOR";
    s.solid_name = "INNER ROTOR";
    s.definition_id = s.definition_description = s.product_id = s.product_name = "rotor.stp";
    s.outline = &o;
    s.height = 10;
    s.top_z_text = "10";
    s.bottom_z_text = "0.0000000000000000000";
    s.vector_text = "10";
    std::vector<std::string> lines;
    append_extruded_solid(lines, s, '.');
    return lines;
}

// The defaults give a ring of radius 40 centred at x -3 and 12.5 high, the values
// rows_names_and_the_ring_values traces; the bore is held by pointer like the extruded outline.
std::vector<std::string> ring_lines(const step_outline& bore, std::int64_t base = 0, double radius = 40,
                                    double centre = -3, double height = 12.5)
{
    ring_solid r;
    r.base = base;
    r.category_name = r.definition_id = r.definition_name = r.product_id = r.product_name = r.representation_name =
        "ring.stp";
    r.bore = &bore;
    r.ring_radius = radius;
    r.ring_centre_x = centre;
    r.height = height;
    std::vector<std::string> lines;
    append_ring_solid(lines, r, '.');
    return lines;
}

// The line that carries an id.
std::string entity(const std::vector<std::string>& lines, long long id)
{
    // Scans in order and returns the first line whose line_id matches. An id that is not written
    // gives an empty string, so a failing comparison shows the expected text against nothing.
    for (const std::string& l : lines)
        if (line_id(l) == id)
            return l;
    return {};
}

// Each id written once, every reference to a written id, and the ids the
// solid leaves unreferenced.
struct id_census {
    // Every id written, each held once even when written twice.
    std::set<long long> ids;
    // Turns false at the first id written a second time and stays false.
    bool unique = true;
    // Ids referenced by some line but written by none.
    std::set<long long> dangling;
    // Ids written but referenced by no line.
    std::set<long long> unreferenced;
};

id_census census(const std::vector<std::string>& lines)
{
    id_census c;
    std::set<long long> referenced;
    for (const std::string& l : lines) {
        // A line_id of zero counts as a line with no id of its own, and only its references are
        // gathered.
        if (long long id = line_id(l))
            c.unique = c.ids.insert(id).second && c.unique;
        for (long long r : references(l))
            referenced.insert(r);
    }
    for (long long r : referenced)
        if (!c.ids.count(r))
            c.dangling.insert(r);
    for (long long id : c.ids)
        if (!referenced.count(id))
            c.unreferenced.insert(id);
    return c;
}

} // namespace

TEST(extruded_solid, even_and_odd_outlines_split_into_cubic_halves)
{
    struct row {
        int n;
        const char* first_curve;  // #29: top layer, first half
        const char* second_curve; // #55: top layer, second half
        const char* last_row;     // the last row of surface #47
    };
    const row rows[] = {
        {8,
         "#29 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #115, #116, #117, #118, #119 ), .UNSPECIFIED., .F., .F., "
         "( 4, 1, 4 ), ( 0.5, 0.625, 0.75), .UNSPECIFIED. ) ;",
         "#55 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #119, #120, #121, #122, #115 ), .UNSPECIFIED., .F., .F., "
         "( 4, 1, 4 ), ( 0, 0.125, 0.25), .UNSPECIFIED. ) ;",
         " ( #115, #107, #99, #91 ) ),"},
        {9,
         "#29 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #118, #119, #120, #121, #122 ), .UNSPECIFIED., .F., .F., "
         "( 4, 1, 4 ), ( 0.5, 0.625, 0.75), .UNSPECIFIED. ) ;",
         "#55 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #122, #123, #124, #125, #126, #118 ), .UNSPECIFIED., .F., "
         ".F., ( 4, 1, 1, 4 ), ( 0, 0.1, 0.2, 0.3), .UNSPECIFIED. ) ;",
         " ( #118, #109, #100, #91 ) ),"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.n);
        const circle c(r.n);
        const step_outline o = make_step_outline(c.x, c.y, r.n, r.n, '.');
        const std::vector<std::string> lines = extruded_lines(o);
        // The first half gets h points and the second m, the odd point going to the second: n = 9
        // gives h = 4, m = 5. Each curve has one more control point than its half, and the second
        // closes back on point 0. For n = 8 the expected count is 78 + 32 + 4 + 12 + 12 + 8 = 146
        // lines.
        const int h = r.n / 2, m = r.n - h;
        // 78 fixed lines, the points, four curves, two surfaces, eight points.
        EXPECT_EQ(lines.size(), 78u + 4 * r.n + 4 + (h + 8) + (m + 8) + 8);
        // The bottom layer starts at #91 and the top layer at 91 + 3n (#115 for n = 8), the point
        // that curve #29 starts on and #55 ends on.
        EXPECT_EQ(entity(lines, 91), "#91 = CARTESIAN_POINT ( 'NONE',  ( 10, 0, 0 ) ) ;");
        EXPECT_EQ(entity(lines, 29), r.first_curve);
        EXPECT_EQ(entity(lines, 55), r.second_curve);
        // Surface #47 spans several lines: the header, m + 1 rows of control points, then flags
        // and knots, m + 8 lines in all.
        const auto surface = std::find(lines.begin(), lines.end(), "#47 = B_SPLINE_SURFACE_WITH_KNOTS ( 'NONE', 3, 3, (");
        ASSERT_NE(surface, lines.end());
        // The last row is point 0 from the top layer down: for n = 8, #115, #107, #99, #91 step
        // down by n.
        EXPECT_EQ(*(surface + m + 1), r.last_row);
        EXPECT_EQ(*(surface + m + 2), " .UNSPECIFIED., .F., .F., .F.,");
        EXPECT_EQ(*(surface + m + 7), " .UNSPECIFIED. ) ;");
        // The layers at z 0, h/3, 2h/3, h.
        EXPECT_EQ(entity(lines, 91 + r.n), "#" + std::to_string(91 + r.n) +
                                               " = CARTESIAN_POINT ( 'NONE',  ( 10, 0, 3.33333333333333 ) ) ;");
        const id_census ids = census(lines);
        EXPECT_TRUE(ids.unique);
        EXPECT_TRUE(ids.dangling.empty());
        // The numbering skips 61; the highest id is the last top-layer point, 90 + 4n, which is
        // 122 for n = 8.
        EXPECT_EQ(ids.ids.count(61), 0u);
        EXPECT_EQ(*ids.ids.rbegin(), 90 + 4 * r.n);
        // The product structure's roots are the only entities nothing names.
        EXPECT_EQ(ids.unreferenced, (std::set<long long>{79, 85, 86, 90}));
    }
}

TEST(extruded_solid, a_second_solid_carries_its_base_everywhere)
{
    const circle c(8);
    const step_outline o = make_step_outline(c.x, c.y, 8, 8, '.');
    // A base of 1000000 shifts each id: the closed shell of four faces, #12 without a base,
    // becomes #1000012, and the faces it names shift with it.
    const std::vector<std::string> lines = extruded_lines(o, 1000000);
    EXPECT_EQ(entity(lines, 1000012), "#1000012 = CLOSED_SHELL ( 'NONE', ( #1000013, #1000014, #1000015, #1000016 ) ) ;");
    EXPECT_EQ(entity(lines, 1000077), "#1000077 = (CONVERSION_BASED_UNIT('degree',#1000078)");
    const id_census ids = census(lines);
    EXPECT_TRUE(ids.dangling.empty());
    // The lowest id is base + 1, so the solid's own numbering starts at 1.
    EXPECT_EQ(*ids.ids.begin(), 1000001);
    EXPECT_EQ(ids.ids.count(1000091), 1u);
    // No reference falls at or below the base, so the solid names none of the ids 1 to 1000000.
    for (const std::string& l : lines)
        for (long long r : references(l))
            EXPECT_GT(r, 1000000) << l;
}

TEST(extruded_solid, a_repeated_last_point_is_written_and_referenced_by_nothing)
{
    // A port outline: last index 401 repeating point 0, so L = 402.
    const circle c(401, false, true);
    // 402 points are stored, 401 and its repeat of point 0 among them. Each of the four layers
    // writes all 402, which gives 1608 points from #91 to #1698.
    const step_outline o = make_step_outline(c.x, c.y, 402, 401, '.');
    const std::vector<std::string> lines = extruded_lines(o);
    const id_census ids = census(lines);
    EXPECT_TRUE(ids.dangling.empty());
    // The repeated point of each layer, 91 + 401 = 492 and then every 402 ids, is written but used
    // by nothing, since the curves close on point 0.
    EXPECT_EQ(ids.unreferenced, (std::set<long long>{79, 85, 86, 90, 492, 894, 1296, 1698}));
    // #493 = 91 + 402 is point 0 of the second layer, at z 10 / 3.
    EXPECT_EQ(entity(lines, 493).rfind("#493 = CARTESIAN_POINT ( 'NONE',  ( 10, 0, 3.33333333333333", 0), 0u);
    // Split at 200: 201 points first, 202 (200 .. 400 and 0) second.
    const std::string first = entity(lines, 29);
    const std::string second = entity(lines, 55);
    // Each count has one extra '#' for the line's own id.
    EXPECT_EQ(std::count(first.begin(), first.end(), '#'), 1 + 201);
    EXPECT_EQ(std::count(second.begin(), second.end(), '#'), 1 + 202);
    // The top layer's point 400 is 91 + 3 * 402 + 400 = 1697 and its point 0 is 91 + 3 * 402 =
    // 1297.
    EXPECT_NE(second.find("#1697, #1297 )"), std::string::npos); // point 400, then point 0 of the top layer
}

TEST(extruded_solid, a_clockwise_outline_flips_the_side_senses_and_the_face_bounds)
{
    const circle ccw(8), cw(8, true);
    const step_outline a = make_step_outline(ccw.x, ccw.y, 8, 8, '.');
    const step_outline b = make_step_outline(cw.x, cw.y, 8, 8, '.');
    // make_step_outline gives the counterclockwise circle a positive signed area and the clockwise
    // one a negative area.
    ASSERT_GT(a.area, 0);
    ASSERT_LT(b.area, 0);
    const std::vector<std::string> up = extruded_lines(a);
    const std::vector<std::string> down = extruded_lines(b);
    ASSERT_EQ(up.size(), down.size());
    // Two face senses turn from .F. to .T. and four outer bounds from .T. to .F.; each pair holds
    // the counterclockwise line first, then the clockwise one.
    const std::map<long long, std::pair<std::string, std::string>> flipped = {
        {13, {"#13 = ADVANCED_FACE ( 'NONE', ( #17 ), #45, .F. ) ;", "#13 = ADVANCED_FACE ( 'NONE', ( #17 ), #45, .T. ) ;"}},
        {14, {"#14 = ADVANCED_FACE ( 'NONE', ( #46 ), #47, .F. ) ;", "#14 = ADVANCED_FACE ( 'NONE', ( #46 ), #47, .T. ) ;"}},
        {17, {"#17 = FACE_OUTER_BOUND ( 'NONE', #18, .T. ) ;", "#17 = FACE_OUTER_BOUND ( 'NONE', #18, .F. ) ;"}},
        {46, {"#46 = FACE_OUTER_BOUND ( 'NONE', #48, .T. ) ;", "#46 = FACE_OUTER_BOUND ( 'NONE', #48, .F. ) ;"}},
        {57, {"#57 = FACE_OUTER_BOUND ( 'NONE', #59, .T. ) ;", "#57 = FACE_OUTER_BOUND ( 'NONE', #59, .F. ) ;"}},
        {67, {"#67 = FACE_OUTER_BOUND ( 'NONE', #69, .T. ) ;", "#67 = FACE_OUTER_BOUND ( 'NONE', #69, .F. ) ;"}},
    };
    // Only these and the co-ordinates of the points differ.
    for (std::size_t i = 0; i < 78; ++i) {
        // Only the first 78 lines are compared. A line without an id gets line_id 0, finds no
        // entry and must match exactly.
        const long long id = line_id(up[i]);
        if (auto f = flipped.find(id); f != flipped.end()) {
            EXPECT_EQ(up[i], f->second.first);
            EXPECT_EQ(down[i], f->second.second);
        } else {
            EXPECT_EQ(up[i], down[i]);
        }
    }
}

TEST(ring_solid, worked_vectors_of_small_bores)
{
    // The ids and exact texts of the lines to check for one bore size.
    struct row {
        int n;
        std::vector<std::pair<long long, std::string>> lines;
    };
    // For n = 10 the bottom layer starts at #158 and the top at #188, and the two top curves meet
    // at point 5, #193. n = 11 splits into halves of 5 and 6 points, and n = 6 into two curves of
    // four control points.
    const row rows[] = {
        {10,
         {{100, "#100 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #188, #189, #190, #191, #192, #193 ), "
                ".UNSPECIFIED., .F., .F., ( 4, 1, 1, 4 ), ( 0.5, 0.6, 0.7, 0.8), .UNSPECIFIED. ) ;"},
          {101, "#101 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #193, #194, #195, #196, #197, #188 ), "
                ".UNSPECIFIED., .F., .F., ( 4, 1, 1, 4 ), ( 0, 0.1, 0.2, 0.3), .UNSPECIFIED. ) ;"},
          {198, "#198 = DIMENSIONAL_EXPONENTS(0.,0.,0.,0.,0.,0.,0.);"},
          {199, "#199 = (CONVERSION_BASED_UNIT('degree',#200)"},
          {200, "#200 = PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.01745329252),#18);"},
          {201, "#201 = PRODUCT_DEFINITION_CONTEXT ( 'part definition', #9, 'design' ) ;"},
          {5, "#5 = PRODUCT_DEFINITION ( 'ring.stp', 'ring.stp', #6, #201 ) ;"}}},
        {11,
         {{101, "#101 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #196, #197, #198, #199, #200, #201, #191 ), "
                ".UNSPECIFIED., .F., .F., ( 4, 1, 1, 1, 4 ), ( 0, 0.0833333333333333, 0.166666666666667, 0.25, "
                "0.333333333333333), .UNSPECIFIED. ) ;"}}},
        {6,
         {{100, "#100 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #176, #177, #178, #179 ), .UNSPECIFIED., .F., .F., "
                "( 4, 4 ), ( 0.5, 0.666666666666667), .UNSPECIFIED. ) ;"},
          {122, "#122 = B_SPLINE_CURVE_WITH_KNOTS ( 'NONE', 3, ( #161, #162, #163, #158 ), .UNSPECIFIED., .F., .F., "
                "( 4, 4 ), ( 0, 0.166666666666667), .UNSPECIFIED. ) ;"}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.n);
        const circle c(r.n, false, true); // the stored point n is never written
        const step_outline bore = make_step_outline(c.x, c.y, r.n, r.n, '.');
        const std::vector<std::string> lines = ring_lines(bore);
        // n = 10 gives 178 + 50 = 228 lines.
        EXPECT_EQ(lines.size(), 178u + 5 * r.n);
        EXPECT_EQ(lines.front(),
                  "#1 = APPLICATION_PROTOCOL_DEFINITION ( 'international standard', 'automotive_design', 2009, #9 ) ;");
        EXPECT_EQ(lines.back(), " .UNSPECIFIED. ) ;");
        for (const auto& [id, text] : r.lines)
            EXPECT_EQ(entity(lines, id), text);
        const id_census ids = census(lines);
        EXPECT_TRUE(ids.unique);
        EXPECT_TRUE(ids.dangling.empty());
        // With 201 ids for n = 10 and the highest also 201, the ids run from 1 to 161 + 4n without
        // gaps.
        EXPECT_EQ(static_cast<long long>(ids.ids.size()), 161 + 4 * r.n); // 1 .. 161 + 4n, each once
        EXPECT_EQ(*ids.ids.rbegin(), 161 + 4 * r.n);
        // For n = 10 the fourth unreferenced id is 199, the CONVERSION_BASED_UNIT line in that
        // row's table.
        EXPECT_EQ(ids.unreferenced, (std::set<long long>{1, 2, 3, 159 + 4 * r.n}));
    }
}

TEST(ring_solid, rows_names_and_the_ring_values)
{
    const circle c(10);
    const step_outline bore = make_step_outline(c.x, c.y, 10, 10, '.');
    const std::vector<std::string> lines = ring_lines(bore);
    const auto surface = std::find(lines.begin(), lines.end(), "#150 = B_SPLINE_SURFACE_WITH_KNOTS ( 'NONE', 3, 3, (");
    ASSERT_NE(surface, lines.end());
    // Surface #150 holds the first half: its first row is point 0 from the top layer down,
    // stepping by n = 10, and its sixth row is point 5.
    EXPECT_EQ(*(surface + 1), " ( #188, #178, #168, #158 ),");
    EXPECT_EQ(*(surface + 6), " ( #193, #183, #173, #163 ) ),");
    EXPECT_EQ(entity(lines, 2), "#2 = PRODUCT_RELATED_PRODUCT_CATEGORY ( 'ring.stp ', 'ring.stp', ( #8 ) ) ;");
    EXPECT_EQ(entity(lines, 20), "#20 = MANIFOLD_SOLID_BREP ( 'Outer rotor', #21 ) ;");
    // Diameter 80, eccentricity 3, thickness 12.5.
    EXPECT_EQ(entity(lines, 56),
              "#56 = CARTESIAN_POINT ( 'NONE',  ( -3, 0.0000000000000000000, 0.0000000000000000000 ) ) ;");
    EXPECT_EQ(entity(lines, 64), "#64 = CYLINDRICAL_SURFACE ( 'NONE', #65, 40 ) ;");
    // Centre -3 plus radius 40 gives x 37 at the bottom; -3 minus 40 gives x -43 at the top, z
    // 12.5.
    EXPECT_EQ(entity(lines, 46), "#46 = CARTESIAN_POINT ( 'NONE',  ( 37, 0, 0 ) ) ;");
    EXPECT_EQ(entity(lines, 49), "#49 = CARTESIAN_POINT ( 'NONE',  ( -43, 0, 12.5 ) ) ;");
    // The bore's layers are a third of 12.5 apart, at 4.1667, 8.3333 and 12.5, and their ids are
    // 10 apart.
    EXPECT_EQ(entity(lines, 168), "#168 = CARTESIAN_POINT ( 'NONE',  ( 10, 0, 4.16666666666667 ) ) ;");
    EXPECT_EQ(entity(lines, 178), "#178 = CARTESIAN_POINT ( 'NONE',  ( 10, 0, 8.33333333333333 ) ) ;");
    EXPECT_EQ(entity(lines, 188), "#188 = CARTESIAN_POINT ( 'NONE',  ( 10, 0, 12.5 ) ) ;");
    // Point 5 of ten lies at angle pi, where sin yields a y of rounding size, so its text is made
    // with format_step_number rather than written out.
    EXPECT_EQ(entity(lines, 103), "#103 = CARTESIAN_POINT ( 'NONE',  ( -10, " + format_step_number(c.y[5]) + ", 12.5 ) ) ;");
}

TEST(ring_solid, a_second_solid_carries_its_base_everywhere)
{
    const circle c(10);
    const step_outline bore = make_step_outline(c.x, c.y, 10, 10, '.');
    const std::vector<std::string> lines = ring_lines(bore, 1000000);
    EXPECT_EQ(entity(lines, 1000021),
              "#1000021 = CLOSED_SHELL ( 'NONE', ( #1000022, #1000023, #1000024, #1000025, #1000026, #1000027 ) ) ;");
    // The degree unit names #1000018, so references inside the unit lines carry the base too.
    EXPECT_EQ(entity(lines, 1000200), "#1000200 = PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.01745329252),#1000018);");
    // With the base, #1000158 is still the first bore point.
    EXPECT_EQ(entity(lines, 1000158).rfind("#1000158 = CARTESIAN_POINT", 0), 0u);
    const id_census ids = census(lines);
    EXPECT_TRUE(ids.dangling.empty());
    EXPECT_EQ(*ids.ids.begin(), 1000001);
}

} // namespace pellucor::test
