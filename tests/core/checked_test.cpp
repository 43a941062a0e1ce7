/*
 * Tests that the checked arithmetic wrappers raise calc_error, carrying a calc_fault and a fixed
 * message text, for each bad input, and pass good input through. The first test runs a table of
 * calls that must each throw. The second compares checked_acos with std::acos inside the open
 * interval, then checks that checked_acos and arc_cosine throw the same fault at the ends and
 * beyond them.
 */
#include "core/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace pellucor::test {
namespace {

TEST(checked_arithmetic, raises_each_fault_with_its_run_time_error_text)
{
    // Each row pairs a call that must throw with the fault and the what() text it must carry. A
    // call that returns normally is reported as a failure, by its name.
    struct row {
        const char* what;
        std::function<void()> call;
        calc_fault fault;
        std::string text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const row rows[] = {
        {"infinity", [&] { checked(inf); }, calc_fault::overflow, "Overflow"},
        {"quotient too large", [] { checked_div(1e308, 1e-308); }, calc_fault::overflow, "Overflow"},
        {"division by zero", [] { checked_div(1, 0); }, calc_fault::division_by_zero, "Division by zero"},
        {"root of a negative", [] { checked_sqrt(-1e-300); }, calc_fault::invalid_argument,
         "Invalid procedure call or argument"},
        {"odd root of a negative", [] { checked_pow(-8, 1.0 / 3); }, calc_fault::invalid_argument,
         "Invalid procedure call or argument"},
        {"zero to a negative power", [] { checked_pow(0, -1); }, calc_fault::division_by_zero, "Division by zero"},
        {"arctangent of NaN", [] { checked_atan(std::nan("")); }, calc_fault::overflow, "Overflow"},
        {"arc cosine of 1", [] { arc_cosine(1); }, calc_fault::division_by_zero, "Division by zero"},
        {"arc cosine beyond 1", [] { arc_cosine(-1.5); }, calc_fault::invalid_argument,
         "Invalid procedure call or argument"},
        {"index beyond the last", [] { checked_index(5, 4); }, calc_fault::out_of_range, "Subscript out of range"},
        {"negative index", [] { checked_index(-1, 4); }, calc_fault::out_of_range, "Subscript out of range"},
    };
    for (const auto& r : rows) {
        try {
            r.call();
            ADD_FAILURE() << r.what << ": nothing raised";
        } catch (const calc_error& e) {
            EXPECT_EQ(e.fault(), r.fault) << r.what;
            EXPECT_EQ(e.what(), r.text) << r.what;
        }
    }
    // These are the edges that must not raise: zero has a square root, and checked_index accepts
    // an index equal to its second argument, so 4 of 4 passes where 5 of 4 failed.
    EXPECT_EQ(checked_sqrt(0), 0);
    EXPECT_EQ(checked_index(4, 4), 4u);
}

TEST(checked_acos, is_the_full_arccosine_and_fails_where_arc_cosine_fails)
{
    // The comparison is exact, not within a tolerance: inside the interval, checked_acos must give
    // the very value of std::acos.
    for (double x : {-0.999999, -0.5, -1e-9, 0.0, 0.3, 0.5, 0.87, 0.999999})
        EXPECT_EQ(checked_acos(x), std::acos(x)) << x;
    EXPECT_EQ(checked_acos(0), std::acos(0.0));
    // The outer arcs' arccosine has its half pi as 1.5707963.
    EXPECT_NEAR(arc_cosine(0) - checked_acos(0), 1.5707963 - M_PI / 2, 1e-15);
    struct row {
        double x;
        calc_fault fault;
    };
    // Both ends, 1 and -1, fail with division by zero, while anything past them, and NaN, fails as
    // an invalid argument. Each row is tried on both functions.
    for (const row r : {row{1, calc_fault::division_by_zero}, row{-1, calc_fault::division_by_zero},
                        row{1.0000001, calc_fault::invalid_argument}, row{-3, calc_fault::invalid_argument},
                        row{std::nan(""), calc_fault::invalid_argument}}) {
        try {
            checked_acos(r.x);
            ADD_FAILURE() << r.x << ": nothing raised";
        } catch (const calc_error& e) {
            EXPECT_EQ(e.fault(), r.fault) << r.x;
        }
        // The same fault as the formula of the outer arcs.
        try {
            arc_cosine(r.x);
            ADD_FAILURE() << r.x << ": nothing raised";
        } catch (const calc_error& e) {
            EXPECT_EQ(e.fault(), r.fault) << r.x;
        }
    }
}

} // namespace
} // namespace pellucor::test
