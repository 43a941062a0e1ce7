#include <gtest/gtest.h>

#include "cad/solidedge/solidedge_thinning.h"
#include "core/checked.h"

namespace pellucor {

void PrintTo(const outline_point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

} // namespace pellucor

namespace pellucor::test {

namespace {

// Samples in millimetres whose differences are exact in binary.
outline_samples samples_of(const std::vector<outline_point>& points)
{
    return [points](std::size_t s) { return points.at(s); };
}

// The first points of a list, in metres.
std::vector<outline_point> stored(const std::vector<double>& list, std::int32_t count)
{
    std::vector<outline_point> out;
    for (std::int32_t i = 0; i < count; ++i)
        out.push_back({list[2 * i], list[2 * i + 1]});
    return out;
}

// Points in millimetres as a list holds them.
std::vector<outline_point> metres(const std::vector<outline_point>& mm)
{
    std::vector<outline_point> out;
    for (const outline_point& p : mm)
        out.push_back({p.x / 1000, p.y / 1000});
    return out;
}

} // namespace

TEST(thin_profile_points, candidates_drops_and_closing_points)
{
    // Every x moves by 2 and every y by 1, except where told.
    std::vector<outline_point> walk;
    for (int s = 0; s < 12; ++s)
        walk.push_back({2.0 * s, 1.0 * s});
    std::vector<outline_point> flat_x = walk; // sample 2 moves by exactly 0.25 in x, sample 5 by 0.125
    flat_x[2].x = flat_x[1].x + 0.25;
    flat_x[5].x = flat_x[4].x + 0.125;
    flat_x[5].y = flat_x[4].y + 50; // a long move in y does not keep it

    struct {
        const char* name;
        const std::vector<outline_point>& samples;
        std::size_t step;
        drop_test test;
        closing_rule closing;
        std::vector<outline_point> expected; // stored points, then the closing one
    } cases[] = {
        // Candidates c - 1, 2c - 1, ...; sample 0 only with c = 1.
        {"step 3", walk, 3, drop_test::strict, closing_rule::first_candidate,
         {walk[2], walk[5], walk[8], walk[11], walk[2]}},
        {"step 1", walk, 1, drop_test::inclusive, closing_rule::first_stored,
         {walk[0], walk[1], walk[2], walk[3], walk[4], walk[5], walk[6], walk[7], walk[8], walk[9], walk[10],
          walk[11], walk[0]}},
        // A difference of exactly the tolerance passes the strict test only;
        // the counter restarts at a dropped candidate, so the next is still c later.
        {"strict keeps the tolerance", flat_x, 3, drop_test::strict, closing_rule::first_candidate,
         {flat_x[2], flat_x[8], flat_x[11], flat_x[2]}},
        {"inclusive drops it", flat_x, 3, drop_test::inclusive, closing_rule::first_candidate,
         {flat_x[8], flat_x[11], flat_x[8]}},
        // Where the first candidate was dropped, both rules close the list
        // on its first point: an outline that ends on the dropped candidate
        // would stay open.
        {"first stored", flat_x, 3, drop_test::inclusive, closing_rule::first_stored,
         {flat_x[8], flat_x[11], flat_x[8]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> list(40, 0.0);
        const std::int32_t count =
            thin_profile_points(samples_of(c.samples), c.samples.size(), {c.step, 0.25, c.test}, c.closing, list);
        ASSERT_EQ(count, static_cast<std::int32_t>(c.expected.size()));
        EXPECT_EQ(stored(list, count), metres(c.expected));
        for (std::size_t i = 2 * static_cast<std::size_t>(count); i < list.size(); ++i)
            EXPECT_EQ(list[i], 0.0) << i;
    }
}

TEST(thin_profile_points, nothing_kept_leaves_only_the_closing_point)
{
    // A straight horizontal line: every candidate moves by 0 in y.
    std::vector<outline_point> line;
    for (int s = 0; s < 10; ++s)
        line.push_back({3.0 * s, 7});
    std::vector<double> list(20, 0.0);
    EXPECT_EQ(thin_profile_points(samples_of(line), line.size(), {5}, closing_rule::first_stored, list), 1);
    EXPECT_EQ(list[0], 0.0);
    EXPECT_EQ(list[1], 0.0);
    EXPECT_EQ(thin_profile_points(samples_of(line), line.size(), {5}, closing_rule::first_candidate, list), 1);
    EXPECT_EQ(list[0], 0.012);
    EXPECT_EQ(list[1], 0.007);
}

TEST(thin_profile_points, moved_points_are_shifted_in_metres)
{
    const std::vector<outline_point> points{{10, 1}, {20, 2}, {30, 3}, {40, 4}};
    std::vector<double> list(10, 0.0);
    ASSERT_EQ(thin_profile_points(samples_of(points), points.size(), {2, 0.001, drop_test::strict, 4},
                                  closing_rule::first_candidate, list),
              3);
    const std::vector<double> expected{20.0 / 1000 - 4.0 / 1000, 0.002, 40.0 / 1000 - 4.0 / 1000, 0.004,
                                       20.0 / 1000 - 4.0 / 1000, 0.002};
    EXPECT_EQ(std::vector<double>(list.begin(), list.begin() + 6), expected);
}

TEST(thin_profile_points, a_list_too_short_is_a_run_time_error)
{
    const std::vector<outline_point> points{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Two stored points and the closing one need six values.
    std::vector<double> list(5, 0.0);
    EXPECT_THROW(thin_profile_points(samples_of(points), points.size(), {2}, closing_rule::first_stored, list),
                 calc_error);
    std::vector<double> room(6, 0.0);
    EXPECT_EQ(thin_profile_points(samples_of(points), points.size(), {2}, closing_rule::first_stored, room), 3);
}

TEST(thin_walk, starts_its_counter_at_the_first_sample_walked)
{
    // The groove's walk: point 0 is stored apart, the walk from 1 has its
    // candidates at 5 and 10.
    std::vector<outline_point> points;
    for (int s = 0; s < 12; ++s)
        points.push_back({1.0 * s, -2.0 * s});
    std::vector<double> list(10, 0.0);
    const std::size_t w = thin_walk(samples_of(points), 1, 11, {5}, list, 2);
    EXPECT_EQ(w, 6u);
    EXPECT_EQ(stored(list, 3), metres({{0, 0}, points[5], points[10]}));
}

} // namespace pellucor::test
