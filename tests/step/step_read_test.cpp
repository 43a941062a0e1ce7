// Every file the STEP writers produce for the worked design, read back with
// OpenCASCADE: the right number of solids, each valid and closed, with the
// volume of its outline times its height and its place along z.
#include "core/calculated_design.h"
#include "step_fixture.h"
#include "step_reader.h"

#include <cmath>

namespace pellucor::test {

namespace {

// One expected solid, matched by position against the solids the reader finds.
struct expected_solid {
    double volume;
    double z_min, z_max;
    // The fraction of the expected volume that the measured volume may differ by. It is 0.1 % by
    // default, and the groove raises it to 2 %.
    double volume_tolerance = 0.001; // relative
};

void expect_solids(const std::filesystem::path& file, const std::vector<expected_solid>& expected)
{
    // The file is read back with OpenCASCADE. Parsing must succeed, and any entity check that
    // failed while loading counts as an error.
    const occt_reading r = read_step_with_occt(file);
    ASSERT_TRUE(r.read) << file;
    EXPECT_EQ(r.load_failures, 0) << r.failure;
    // The solid count is asserted before indexing, so a missing solid stops the check instead of
    // reading past the end.
    ASSERT_EQ(r.solids.size(), expected.size()) << r.failure;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("solid " + std::to_string(i + 1));
        const occt_solid& s = r.solids[i];
        const expected_solid& e = expected[i];
        EXPECT_TRUE(s.valid);
        EXPECT_TRUE(s.closed);
        EXPECT_GT(s.volume, 0);
        EXPECT_NEAR(s.volume, e.volume, e.volume * e.volume_tolerance);
        // Heights are compared to 1e-6 absolutely, since the z planes are written as exact sums
        // such as 10.02.
        EXPECT_NEAR(s.z_min, e.z_min, 1e-6);
        EXPECT_NEAR(s.z_max, e.z_max, 1e-6);
    }
}

class step_read : public ::testing::Test {
protected:
    context ctx;
    std::filesystem::path folder;
    // Rotor thickness and axial clearance, copied in SetUp after the design is built.
    double t = 0, a = 0;

    void SetUp() override
    {
        ASSERT_TRUE(design_with_ports(ctx, true));
        folder = step_test_folder();
        t = ctx.rotor_design.rotor_thickness;
        a = ctx.rotor_design.axial_clearance;
    }
    // Writes the lines into the test's own emptied folder. A failed write is reported but still
    // returns the path, so the reading check then shows what went wrong.
    std::filesystem::path written(const char* name, const std::vector<std::string>& lines)
    {
        const std::filesystem::path p = folder / name;
        EXPECT_TRUE(write_line_file(p.string(), lines).ok);
        return p;
    }
    // The inner profile's 3600 points, closed by the area formula. Its volume is this area times
    // the thickness.
    double inner_area() const { return shoelace_area(ctx.rotor_profiles.inner_x, ctx.rotor_profiles.inner_y, 3600); }
    double ring_area() const
    {
        const rotor_profiles_record& p = ctx.rotor_profiles;
        const double r = ctx.rotor_design.max_outer_diameter / 2;
        // The ring solid is the disc of the largest outer diameter minus the hole traced by the
        // outer profile. For a diameter of 60 the disc alone is 900π ≈ 2827.4.
        return step_pi * r * r - shoelace_area(p.outer_x, p.outer_y, p.outer_xy_last);
    }
    // Port outlines by their last index; outlet and groove are clockwise.
    double port_area(const std::vector<double>& x, const std::vector<double>& y, int last) const
    {
        return std::abs(shoelace_area(x, y, last));
    }
};

} // namespace

TEST_F(step_read, rotor_files_hold_valid_closed_solids_of_the_profile_volumes)
{
    const step_stamp stamp = test_stamp();
    const expected_solid inner{inner_area() * t, 0, t};
    const expected_solid ring{ring_area() * t, 0, t};
    expect_solids(written("inner.stp", inner_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, stamp)), {inner});
    expect_solids(written("outer.stp", outer_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, stamp)), {ring});
    expect_solids(written("assy.stp", rotor_assembly_step_file(ctx.rotor_profiles, ctx.rotor_design, stamp)),
                  {inner, ring});
}

TEST_F(step_read, porting_files_place_each_port_solid_for_each_option_set)
{
    const port_design_record& pd = ctx.port_design;
    // The signs are checked first: the inlet runs counterclockwise and the outlet and groove
    // clockwise. This is the reason port_area takes the absolute value.
    ASSERT_GT(shoelace_area(pd.inlet_x, pd.inlet_y, pd.inlet_last), 0);
    ASSERT_LT(shoelace_area(pd.outlet_x, pd.outlet_y, pd.outlet_last), 0);
    ASSERT_LT(shoelace_area(pd.groove_x, pd.groove_y, pd.groove_last), 0);
    const double inlet = port_area(pd.inlet_x, pd.inlet_y, pd.inlet_last);
    const double outlet = port_area(pd.outlet_x, pd.outlet_y, pd.outlet_last);
    const double groove = port_area(pd.groove_x, pd.groove_y, pd.groove_last);
    const double g = pd.metering_groove_depth;
    // Upper ports start above the rotor's top face plus the clearance; lower ports hang below z 0.
    const double top = a + t;
    auto lower = [&](double area, double d) { return expected_solid{area * d, -d, 0}; };
    auto upper = [&](double area, double d) { return expected_solid{area * d, top, top + d}; };
    // The groove's few points along its straight sides leave the B-spline
    // inside the corners of its polygon, about 1 % of its small area.
    const expected_solid groove_solid{groove * g, -g, 0, 0.02};

    struct row {
        const char* name;
        porting_options options;
        std::vector<expected_solid> solids;
    };
    // As the rows show, the first option halves the lower inlet and adds an upper inlet of the
    // same half depth. The second does the same for the outlet. The third adds shadow ports of a
    // fifth of the thickness, and the fourth adds the groove. Solids appear in the order lower
    // inlet, lower outlet, upper outlet, upper inlet, groove.
    const row rows[] = {
        {"none.stp", {}, {lower(inlet, t), lower(outlet, t)}},
        {"shadow.stp",
         {false, false, true, false},
         {lower(inlet, t), lower(outlet, t), upper(outlet, t * 0.2), upper(inlet, t * 0.2)}},
        {"inlet_double_shadow.stp",
         {true, false, true, false},
         {lower(inlet, t * 0.5), lower(outlet, t), upper(outlet, t * 0.2), upper(inlet, t * 0.5)}},
        {"outlet_double.stp", {false, true, false, false}, {lower(inlet, t), lower(outlet, t * 0.5), upper(outlet, t * 0.5)}},
        {"groove.stp", {false, false, false, true}, {lower(inlet, t), lower(outlet, t), groove_solid}},
        {"all.stp",
         {true, true, true, true},
         {lower(inlet, t * 0.5), lower(outlet, t * 0.5), upper(outlet, t * 0.5), upper(inlet, t * 0.5), groove_solid}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each option set must first pass the refusal check, so a combination that would be
        // refused fails here instead of producing a file.
        ASSERT_EQ(porting_refusal(calculated_design(ctx), designed_ports(ctx).get(), r.options, groove_output_refusal(ctx),
                                  ports_refusal(ctx)),
                  nullptr);
        expect_solids(written(r.name, porting_step_file(pd, ctx.rotor_design, r.options, test_stamp())), r.solids);
    }
    // The inlet file with its second argument true holds one solid of half depth; the outlet file
    // with false holds one of the full thickness.
    expect_solids(written("in_port.stp", lower_port_step_file(pd, ctx.rotor_design, true, true, test_stamp(""))),
                  {lower(inlet, t * 0.5)});
    expect_solids(written("out_port.stp", lower_port_step_file(pd, ctx.rotor_design, false, false, test_stamp(""))),
                  {lower(outlet, t)});
}

} // namespace pellucor::test
