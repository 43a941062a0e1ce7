#include <gtest/gtest.h>

#include <cmath>

#include "cad/kernel/cad_model.h"

namespace pellucor::test {

TEST(cad_model_mass_of, a_prism_on_an_unevenly_sampled_spline_has_its_area_times_height)
{
    // An ellipse through 400 points, dense and sparse by turns, as the
    // thinned outlines are.
    std::vector<cad::point> points;
    for (int i = 0; i < 400; ++i) {
        const double t = 2 * M_PI * (i + 0.45 * std::sin(7.0 * i)) / 400;
        points.push_back({25 * std::cos(t), 15 * std::sin(t), 0});
    }
    points.push_back(points.front());
    cad::model m;
    const cad::handle prism = m.extrude(m.add_region(m.add_spline(points, false)), 10);
    const double expected = M_PI * 25 * 15 * 10;
    EXPECT_NEAR(m.mass_of(prism).volume, expected, expected * 1e-5);
}

} // namespace pellucor::test
