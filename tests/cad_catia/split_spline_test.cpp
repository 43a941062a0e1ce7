#include <gtest/gtest.h>

#include <cmath>

#include "cad/kernel/cad_model.h"

#include "../cad/step_reader.h"

namespace pellucor::test {

// A prism on a spline face measures its true volume, in the kernel and
// read back from its STEP file, closed or open, whatever the edge length.
TEST(split_spline, prism_of_a_spline_face_measures_true)
{
    // r = 20 + cos 6a encloses pi (400 + 1/2).
    const double exact = M_PI * 400.5 * 10;
    // Points and points per edge: at least some sixteen edges either way.
    const std::pair<int, int> cases[] = {{61, 1}, {61, 4}, {361, 8}, {361, 22}, {3601, 32}};
    for (const auto& [n, per_edge] : cases) {
        {
            SCOPED_TRACE(testing::Message() << n << " " << per_edge);
            std::vector<cad::point> points;
            for (int i = 0; i < n; ++i) {
                const double a = 2 * M_PI * i / (n - 1);
                const double r = 20 + std::cos(6 * a);
                points.push_back({r * std::cos(a), r * std::sin(a), 0});
            }
            cad::model m;
            const cad::handle prism = m.extrude(m.add_region(m.add_split_spline(points, false, per_edge)), 10);
            EXPECT_TRUE(m.valid_closed(prism));
            EXPECT_NEAR(m.volume(prism), exact, exact * 1e-5);
            if (n == 3601 && per_edge == 32) {
                const std::string path = (fresh_folder("split_spline") / "prism.step").string();
                ASSERT_TRUE(write_step_file(m, path));
                EXPECT_LT(std::filesystem::file_size(path), 5'000'000u);
                const step_contents back = read_step_file(path);
                ASSERT_EQ(back.solid_volumes.size(), 1u);
                EXPECT_NEAR(back.solid_volumes[0], exact, exact * 1e-5);
            }
        }
    }
    // An open spline stays open: no region.
    cad::model m;
    const cad::handle arc = m.add_split_spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, -1, 0}, {4, 0, 0}}, false, 2);
    EXPECT_THROW(m.add_region(arc), cad::failure);
}

// Each edge of a split spline is its own span of the one spline through the
// points: the prism on it is the prism on the spline of one edge, wherever
// the breaks fall (every point, a few, halves, all but one, none), and a
// closed chain of more than one edge reads back valid without healing.
TEST(split_spline, its_edges_are_spans_of_the_one_spline)
{
    // An uneven outline, unevenly sampled: r = 20 + 2 cos 3a + sin 5a.
    std::vector<cad::point> points;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * (i + 0.3 * std::sin(3.0 * i)) / n;
        const double r = 20 + 2 * std::cos(3 * a) + std::sin(5 * a);
        points.push_back({r * std::cos(a) + 3, r * std::sin(a) - 1, 2});
    }
    points.push_back(points.front());
    cad::model one;
    const cad::model::mass whole = one.mass_of(one.extrude(one.add_region(one.add_spline(points, false)), 5));
    for (int per_edge : {1, 3, 32, n / 2, n - 1, 10 * n}) {
        SCOPED_TRACE(per_edge);
        cad::model m;
        const cad::handle prism = m.extrude(m.add_region(m.add_split_spline(points, false, per_edge)), 5);
        EXPECT_TRUE(m.valid_closed(prism));
        const cad::model::mass mass = m.mass_of(prism);
        // Within the measure's own accuracy; a span off by one point would
        // be off by some 1e-3.
        EXPECT_NEAR(mass.volume, whole.volume, whole.volume * 1e-5);
        EXPECT_NEAR(mass.centre.x, whole.centre.x, 1e-4);
        EXPECT_NEAR(mass.centre.y, whole.centre.y, 1e-4);
        if (per_edge < n) {
            const std::string path = (fresh_folder("split_spline_spans") / "prism.step").string();
            ASSERT_TRUE(write_step_file(m, path));
            const std::vector<read_solid> back = read_step_solids(path);
            ASSERT_EQ(back.size(), 1u);
            EXPECT_TRUE(back[0].valid && back[0].closed);
            EXPECT_NEAR(back[0].volume, mass.volume, mass.volume * 1e-9);
        }
    }
}

} // namespace pellucor::test
