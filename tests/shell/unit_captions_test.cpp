/*
 * Tests that apply_inch_captions and apply_metric_captions set eight unit labels across the
 * performance and port windows in the UI language, and set length_units to 2 for inches or 1 for
 * millimetres. Languages other than 2 fall back to English. The fixture's labels() reads the eight
 * labels in the order they are set, so each case compares one whole list.
 */
#include "shell/qt_captions.h"

#include "frame_fixture.h"

namespace pellucor::test {

namespace {
class unit_captions : public frame_test {
protected:
    // In the order they are set.
    std::vector<std::string> labels()
    {
        std::vector<std::string> out;
        // Six labels come from the performance window and two from the port window. perf() and
        // ports() load the windows on demand.
        for (const QLabel* l : {perf().Label3, perf().Label1, perf().Label2, perf().Label4, perf().Label10,
                                perf().Label7, ports().Label11, ports().Label12})
            out.push_back(l->text().toStdString());
        return out;
    }
};
} // namespace

TEST_F(unit_captions, four_columns)
{
    using list = std::vector<std::string>;
    const list en_mm{"Fluid Density (Kg/m^3)", "Kinematic Viscosity (cSt)", "Vapour Pressure (mmHg)",
                     "Bulk Modulus (GPa)", "Youngs Mod (GPa)", "Pressure Range (bar)", "Width (mm)", "Depth (mm)"};
    const list en_in{"Fluid Density (lbs/ft^3)", "Kinematic Viscosity (cSt)", "Vapour Pressure (''Hg)",
                     "Bulk Modulus (Ksi)", "Youngs Modulus (Ksi)", "Pressure Range (psi)", "Width (inches)",
                     "Depth (inches)"};
    const list de_mm{"Flüssige Dichtheit (Kg/m^3)", "Kinematic Viskosität (cSt)", "Dampfdruck (mmHg)",
                     "Verstärken Sie Modul (GPa)", "Young Modul (GPa)", "Druckbereich (bar)", "Breite (mm)",
                     "Tiefe (mm)"};
    const list de_in{"Flüssige Dichtheit (lbs/ft^3)", "Kinematic Viskosität (cSt)", "Dampfdruck (''Hg)",
                     "Verstärken Sie Modul (Ksi)", "Young Modul (Ksi)", "Druckbereich (psi)", "Breite ('')",
                     "Tiefe ('')"};

    // Languages 0 and 3 are both expected to give English captions.
    struct { int language; bool inch; const list* expect; } cases[] = {
        {1, false, &en_mm}, {1, true, &en_in}, {2, false, &de_mm}, {2, true, &de_in},
        {0, true, &en_in}, {3, false, &en_mm},
    };
    for (const auto& c : cases) {
        ctx.app_state.ui_language = static_cast<std::int16_t>(c.language);
        if (c.inch)
            apply_inch_captions(*frame);
        else
            apply_metric_captions(*frame);
        EXPECT_EQ(labels(), *c.expect) << c.language << c.inch;
        EXPECT_EQ(ctx.app_state.length_units, c.inch ? 2 : 1);
    }
    // Twice in a row is the same as once.
    apply_inch_captions(*frame);
    apply_inch_captions(*frame);
    EXPECT_EQ(labels(), en_in);
}

TEST_F(unit_captions, creates_the_performance_window)
{
    // With the performance window unloaded, the caption call must load it again rather than skip
    // its labels.
    frame->Perffrm.unload();
    ASSERT_FALSE(frame->Perffrm.is_loaded());
    apply_inch_captions(*frame);
    EXPECT_TRUE(frame->Perffrm.is_loaded());
    EXPECT_EQ(ctx.app_state.length_units, 2);
}

} // namespace pellucor::test
