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

} // namespace pellucor::test
