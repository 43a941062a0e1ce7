#include <gtest/gtest.h>

#include "inventor_fixture.h"

namespace pellucor::test {

namespace {

using inventor::object;

// A part with one sketch on the XY plane (or on a plane offset from it),
// driven member by member as the builders drive it.
struct sketch_bench {
    recording_desktop desk;
    inventor::kernel_application inv;
    object document = 0, definition = 0, factory = 0, sketch = 0, points = 0, lines = 0;

    explicit sketch_bench(const std::string& name, double offset_cm = 0)
        : inv(desk, fresh_folder("inventor_" + name).string())
    {
        inv.create_object();
        document = inv.Documents_Add(inventor::part_document, inv.GetTemplateFile(inventor::part_document), true);
        definition = inv.ComponentDefinition(document);
        factory = inv.TransientGeometry();
        object plane = inv.work_plane(inv.work_planes(definition), inventor::xy_work_plane);
        if (offset_cm != 0)
            plane = inv.add_offset_work_plane(inv.work_planes(definition), plane, offset_cm);
        sketch = inv.add_sketch(inv.sketches(definition), plane);
        points = inv.sketch_points(sketch);
        lines = inv.sketch_lines(sketch);
    }
    // A closed square of side s (cm) about the origin, its points numbered on.
    void square(double s)
    {
        const int first = inv.sketches_of(0).at(0).points + 1;
        for (auto [x, y] : {std::pair{-s / 2, -s / 2}, {s / 2, -s / 2}, {s / 2, s / 2}, {-s / 2, s / 2}})
            inv.add_sketch_point(points, inv.create_point2d(factory, x, y), false);
        for (int i = 0; i < 4; ++i)
            inv.add_line(lines, inv.sketch_point(points, first + i), inv.sketch_point(points, first + (i + 1) % 4));
    }
    object profile() { return inv.add_profile_for_solid(inv.profiles(sketch)); }
};

} // namespace

TEST(inventor_app, a_loop_inside_another_is_its_hole_and_open_lines_bound_nothing)
{
    sketch_bench b("app_hole");
    b.square(4);
    b.square(2);
    // An open chain of two lines beside them.
    for (auto [x, y] : {std::pair{5.0, 0.0}, {6.0, 0.0}, {6.0, 1.0}})
        b.inv.add_sketch_point(b.points, b.inv.create_point2d(b.factory, x, y), false);
    b.inv.add_line(b.lines, b.inv.sketch_point(b.points, 9), b.inv.sketch_point(b.points, 10));
    b.inv.add_line(b.lines, b.inv.sketch_point(b.points, 10), b.inv.sketch_point(b.points, 11));
    const object profile = b.profile();
    b.inv.AddByDistanceExtent(b.document, profile, 0.5, inventor::positive_extent, inventor::join_operation);
    const cad::model& part = b.inv.part(0);
    // (40² − 20²) mm² × 5 mm.
    EXPECT_NEAR(part.volume(b.inv.body(0)), 1200 * 5, 1e-6);
    EXPECT_EQ(part.pieces(b.inv.body(0)), 1);
    EXPECT_NEAR(part.z_range(b.inv.body(0)).second, 5, 1e-9);
}

TEST(inventor_app, extents_go_along_or_against_the_normal_of_the_sketch_plane)
{
    // A plane offset 1 cm: positive extents rise from z = 10 mm, negative ones sink.
    struct {
        int direction;
        double z0, z1;
    } cases[] = {{inventor::positive_extent, 10, 12}, {inventor::negative_extent, 8, 10}};
    for (const auto& c : cases) {
        sketch_bench b("app_extent", 1);
        b.square(1);
        b.inv.AddByDistanceExtent(b.document, b.profile(), 0.2, c.direction, inventor::join_operation);
        const auto [z0, z1] = b.inv.part(0).z_range(b.inv.body(0));
        EXPECT_NEAR(z0, c.z0, 1e-9) << c.direction;
        EXPECT_NEAR(z1, c.z1, 1e-9) << c.direction;
    }
}

TEST(inventor_app, refused_requests_are_failures_and_journalled)
{
    sketch_bench b("app_refused");
    // No closed loop yet: no profile.
    EXPECT_THROW(b.profile(), cad::failure);
    b.square(1);
    const object profile = b.profile();
    // Nothing to cut before the first join; no such codes.
    EXPECT_THROW(b.inv.AddByDistanceExtent(b.document, profile, 1, inventor::positive_extent, inventor::cut_operation),
                 cad::failure);
    EXPECT_THROW(b.inv.AddByDistanceExtent(b.document, profile, 1, 1, inventor::join_operation), cad::failure);
    EXPECT_THROW(b.inv.AddByDistanceExtent(b.document, profile, 0, inventor::positive_extent, inventor::join_operation),
                 cad::failure);
    EXPECT_THROW(b.inv.add_line(b.lines, b.inv.sketch_point(b.points, 1), b.inv.sketch_point(b.points, 1)),
                 cad::failure);
    EXPECT_THROW(b.inv.sketch_point(b.points, 5), cad::failure);
    EXPECT_THROW(b.inv.set_length_units(b.inv.UnitsOfMeasure(b.document), 1), cad::failure);
    EXPECT_EQ(b.inv.body(0), 0);
    EXPECT_NE(b.inv.journal().back().find(" -> failed: "), std::string::npos);
    // Objects answer only for their own interface.
    EXPECT_TRUE(b.inv.supports(b.sketch, inventor::iid::sketch));
    EXPECT_FALSE(b.inv.supports(b.sketch, inventor::iid::profile));
}

} // namespace pellucor::test
