/*
 * Checks that a fresh context reads zero, including through the contact_force and hertz_stress
 * accessors at large indices, and that the worked design takes both ports.
 */
#include "perf_fixture.h"

#include <gtest/gtest.h>

namespace pellucor::test {

TEST(perf_records, zero_before_the_first_calculation)
{
    context ctx;
    EXPECT_EQ(ctx.perf_inputs.pressures[0], 0);
    EXPECT_EQ(ctx.perf_results.flow_max, 0);
    EXPECT_EQ(ctx.perf_results.contact_force(10, 10, 720), 0);
    EXPECT_EQ(ctx.perf_results.hertz_stress(10, 10, 360), 0);
}

TEST(perf_fixture, worked_design_takes_its_ports)
{
    context ctx;
    ASSERT_TRUE(design_with_ports(ctx));
    EXPECT_GT(ctx.port_design.outlet_outer_r, ctx.port_design.outlet_inner_r);
    EXPECT_GT(ctx.design_results.capacity_cc, 0);
}

} // namespace pellucor::test
