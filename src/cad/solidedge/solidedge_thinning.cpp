/*
 * Reduces a millimetre outline to a metre point list for one B-spline. thin_walk counts samples
 * and stores every step-th one whose x and y each moved past the tolerance from the raw sample
 * before it. thin_profile_points walks the whole outline, appends the closing point and returns
 * the point count. put_point is the one write path and raises out_of_range when the list lacks
 * room.
 */
#include "cad/solidedge/solidedge_thinning.h"

#include "core/checked.h"

namespace pellucor {

namespace {

bool dropped(double d, const thinning& rule)
{
    const double tol = rule.tolerance;
    // With tol 0.001, a difference of exactly 0.001 is kept under strict but dropped under
    // inclusive.
    return rule.test == drop_test::strict ? (-tol < d && d < tol) : (-tol <= d && d <= tol);
}

// A candidate is kept unless its x or its y moves too little from the raw
// sample before it; sample 0 has none.
bool kept(const outline_samples& samples, std::size_t s, const thinning& rule)
{
    if (s == 0)
        return true;
    const outline_point p = samples(s), before = samples(s - 1);
    return !dropped(p.x - before.x, rule) && !dropped(p.y - before.y, rule);
}

} // namespace

void put_point(std::vector<double>& list, std::size_t w, outline_point p, double shift_x)
{
    if (w + 1 >= list.size())
        raise_calc_error(calc_fault::out_of_range);
    list[w] = p.x / 1000 - shift_x / 1000;
    list[w + 1] = p.y / 1000;
}

std::size_t thin_walk(const outline_samples& samples, std::size_t first, std::size_t last, const thinning& rule,
                      std::vector<double>& list, std::size_t w)
{
    if (rule.step < 1)
        raise_calc_error(calc_fault::invalid_argument);
    std::size_t counter = 0;
    for (std::size_t s = first; s <= last; ++s) {
        // The counter is raised before the test, so with step 5 the first candidate is sample
        // first + 4, then first + 9.
        if (++counter != rule.step)
            continue;
        counter = 0;
        if (!kept(samples, s, rule))
            continue;
        put_point(list, w, samples(s), rule.shift_x);
        w += 2;
    }
    return w;
}

std::int32_t thin_profile_points(const outline_samples& samples, std::size_t count, const thinning& rule,
                                 closing_rule closing, std::vector<double>& list)
{
    if (rule.step < 1 || rule.step > count)
        raise_calc_error(calc_fault::invalid_argument);
    const std::size_t w = thin_walk(samples, 0, count - 1, rule, list, 0);
    const std::size_t first = rule.step - 1;
    // When nothing was stored (w == 0), the first candidate closes the list even if it was
    // dropped, since there is no stored point to copy.
    if (closing == closing_rule::first_candidate && (w == 0 || kept(samples, first, rule))) {
        put_point(list, w, samples(first), rule.shift_x);
    } else {
        if (w + 1 >= list.size() || list.size() < 2)
            raise_calc_error(calc_fault::out_of_range);
        list[w] = list[0];
        list[w + 1] = list[1];
    }
    // The closing pair is counted as a point: four stored points give w = 8 and (8 + 2) / 2 = 5.
    return static_cast<std::int32_t>((w + 2) / 2);
}

} // namespace pellucor
