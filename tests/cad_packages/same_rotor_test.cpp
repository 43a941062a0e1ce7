// One inner rotor built through three packages' stand-ins: AutoCAD's
// polyline region, Inventor's sketch lines in centimetres and CATIA's spline
// pad must give the same solid.
#include <gtest/gtest.h>

#include "../cad_catia/catia_fixture.h"
#include "../cad_inventor/inventor_fixture.h"

namespace pellucor::test {

TEST(same_rotor, autocad_inventor_and_catia_build_one_inner_rotor)
{
    // One bench and its calculated design drive all three builds, each in its own application.
    catia_bench b("packages_inner", 1, false, {}, 10);
    ASSERT_TRUE(b.ready);

    autocad_run acad = b.run();
    ASSERT_EQ(autocad_draw_inner_rotor(acad), autocad_end::built);
    catia_run cat = b.catia();
    ASSERT_EQ(catia_draw_inner_rotor(cat), catia_end::built);
    inventor::kernel_application inv(b.desk, b.folder);
    // Inventor takes its coarseness from boxes rebuilt from the design record.
    inventor_run in{b.ctx, inv, b.progress, b.dlg, boxes_of(b.ctx.rotor_design).coarseness, {}};
    ASSERT_EQ(inventor_draw_inner_rotor(in).end, inventor_end::built);
    // Any dialog message would mean a build warned or refused although it returned built.
    EXPECT_TRUE(b.dlg.messages.empty()) << b.dlg.last_message();

    // A straight extrusion's volume is the outline's shoelace area times the rotor thickness, e.g.
    // 100 mm² and 5 mm give 500 mm³.
    const double expected = shoelace_area(plot_outline(b.ctx)) * b.ctx.rotor_design.rotor_thickness;
    const double volumes[] = {b.drawing().mass_of(b.drawing().solids().at(0)).volume,
                              inv.part(0).mass_of(inv.body(0)).volume,
                              b.part().mass_of(b.part().solids().at(0)).volume};
    // Each volume must lie within 0.1% of the expected one.
    for (double v : volumes)
        EXPECT_NEAR(v, expected, expected * 1e-3);
    // Checking each pair keeps the builds within 0.1% of each other, where the checks above alone
    // would allow 0.2% between two on opposite sides.
    EXPECT_NEAR(volumes[0], volumes[1], expected * 1e-3);
    EXPECT_NEAR(volumes[0], volumes[2], expected * 1e-3);
    EXPECT_NEAR(volumes[1], volumes[2], expected * 1e-3);
}

} // namespace pellucor::test
