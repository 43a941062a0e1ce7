/*
 * Checks the exact text of the STEP files written for the worked design: the inner rotor, the
 * outer ring, the assembly of both, the porting file and the single lower-port files, plus the
 * refusal functions that decide whether a file may be written at all. The fixture designs the
 * rotor, both ports and the groove once per test, and its two helpers call the rotor writers with
 * a fixed stamp whose title lands in FILE_NAME and the product names. Expected files are built by
 * looking up single entities by id, or by renumbering another writer's data lines with `shifted`.
 * The refusal test walks one set of contexts through its states in order, so later checks depend
 * on the mutations made by earlier ones.
 */
#include "core/calculated_design.h"
#include "step_fixture.h"

#include <fstream>
#include <set>

#include "step/step_writers.h"

namespace pellucor::test {

namespace {

class step_files : public ::testing::Test {
protected:
    context ctx;
    // The true argument asks for the groove as well, which the porting tests with the groove
    // option rely on.
    void SetUp() override { ASSERT_TRUE(design_with_ports(ctx, true)); }
    // The title defaults to the name checked in FILE_NAME and PRODUCT lines; the assembly test
    // passes its own so the inner and outer data can be compared with the assembly's.
    std::vector<std::string> inner(const std::string& title = "rotor.stp")
    {
        return inner_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, test_stamp(title));
    }
    std::vector<std::string> outer(const std::string& title = "ring.stp")
    {
        return outer_rotor_step_file(ctx.rotor_profiles, ctx.rotor_design, test_stamp(title));
    }
};

// Linear scan for the first line whose leading "#id" equals id. Lines without an id give 0 from
// line_id, so they never match a real id. An absent entity yields an empty string, which makes the
// equality checks fail rather than stop the test.
std::string entity(const std::vector<std::string>& lines, long long id)
{
    for (const std::string& l : lines)
        if (line_id(l) == id)
            return l;
    return {};
}

// The data lines with every id and reference raised by `by`.
std::vector<std::string> shifted(const std::vector<std::string>& lines, long long by)
{
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        std::string s;
        // Each '#' with its digits is replaced by the number plus `by`, and every other character
        // is copied as is. For example, "#12 = X ( #3 )" raised by 1000000 becomes "#1000012 = X (
        // #1000003 )".
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i] == '#') {
                std::size_t j = i + 1;
                while (j < l.size() && std::isdigit(static_cast<unsigned char>(l[j])))
                    ++j;
                s += "#" + std::to_string(std::stoll(l.substr(i + 1, j - i - 1)) + by);
                // Leaves i on the last digit, so the loop's ++i resumes at the first character
                // after the number.
                i = j - 1;
            } else {
                s += l[i];
            }
        }
        out.push_back(s);
    }
    return out;
}

} // namespace

TEST_F(step_files, inner_rotor_file_of_the_worked_design)
{
    const std::vector<std::string> f = inner();
    // The count includes the 15 header lines (ending in "DATA;") and the 2 closing lines. Data
    // lines that do not start with '#' carry no id, which is why there are more lines than ids.
    ASSERT_EQ(f.size(), 18123u);
    EXPECT_EQ(f[4], "FILE_NAME ('rotor.stp',");
    EXPECT_EQ(f.back(), "END-ISO-10303-21;");
    // Ids 1 .. 14490 but 61, each once.
    const std::vector<long long> ids = ids_of(data_lines(f));
    std::set<long long> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), ids.size());
    EXPECT_EQ(ids.size(), 14489u);
    EXPECT_EQ(*unique.begin(), 1);
    EXPECT_EQ(*unique.rbegin(), 14490);
    EXPECT_EQ(unique.count(61), 0u);
    const rotor_profiles_record& p = ctx.rotor_profiles;
    // The profile's 3600 points are written in four layers of 3600 ids each. Ids 91..3690 lie at z
    // 0, 3691..7290 at 10/3, 7291..10890 at 20/3, and 10891..14490 at 10. So #91 is point 0 at the
    // bottom and #14490 (91 + 4·3600 − 1) is point 3599 at the top.
    EXPECT_EQ(entity(f, 91), "#91 = CARTESIAN_POINT ( 'NONE',  ( " + format_step_number(p.inner_x[0]) + ", " +
                                 format_step_number(p.inner_y[0]) + ", 0 ) ) ;");
    // Only the tail is compared: it holds the z of the second and third layers, a third and two
    // thirds of the thickness 10 at fifteen digits.
    EXPECT_EQ(entity(f, 3691).substr(entity(f, 3691).size() - 24), ", 3.33333333333333 ) ) ;");
    EXPECT_EQ(entity(f, 7291).substr(entity(f, 7291).size() - 24), ", 6.66666666666667 ) ) ;");
    EXPECT_EQ(entity(f, 14490), "#14490 = CARTESIAN_POINT ( 'NONE',  ( " + format_step_number(p.inner_x[3599]) +
                                    ", " + format_step_number(p.inner_y[3599]) + ", 10 ) ) ;");
    // The extrusion vector's length is the rotor thickness, 10.
    EXPECT_EQ(entity(f, 38), "#38 = VECTOR ( 'NONE', #44, 10 ) ;");
    // This z is written as a long literal zero, not as format_step_number(0), which gives "0";
    // both forms are expected in the same file.
    EXPECT_EQ(entity(f, 37), "#37 = CARTESIAN_POINT ( 'NONE',  ( " + format_step_number(p.inner_x[0]) + ", " +
                                 format_step_number(p.inner_y[0]) + ", 0.0000000000000000000 ) ) ;");
    // The seam's top point is profile point 1800, half way round the 3600 points, at the full
    // height 10.
    EXPECT_EQ(entity(f, 36), "#36 = CARTESIAN_POINT ( 'NONE',  ( " + format_step_number(p.inner_x[1800]) + ", " +
                                 format_step_number(p.inner_y[1800]) + ", 10 ) ) ;");
    // The three product entities carry the stamp's title for both id and name.
    EXPECT_EQ(entity(f, 83), "#83 = PRODUCT_DEFINITION('rotor.stp','rotor.stp',#84,#82);");
    EXPECT_EQ(entity(f, 85), "#85 = PRODUCT_RELATED_PRODUCT_CATEGORY('rotor.stp','rotor.stp',(#89));");
    EXPECT_EQ(entity(f, 89), "#89 = PRODUCT('rotor.stp','rotor.stp','STEP AP203',(#88));");
}

TEST_F(step_files, outer_rotor_file_of_the_worked_design)
{
    // The ring profile's last index. The stored point n repeats point 0, so only n points are
    // written.
    const int n = ctx.rotor_profiles.outer_xy_last;
    const std::vector<std::string> f = outer();
    // 177 + 5n lines of the ring and its product definition context.
    ASSERT_EQ(f.size(), 15u + 178 + 5 * n + 2);
    const std::vector<std::string> data = data_lines(f);
    EXPECT_EQ(data.front(),
              "#1 = APPLICATION_PROTOCOL_DEFINITION ( 'international standard', 'automotive_design', 2009, #9 ) ;");
    // The data section ends with a continuation line, not with an entity of its own.
    EXPECT_EQ(data.back(), " .UNSPECIFIED. ) ;");
    // The first string carries a trailing space inside its quotes, and the expected text keeps it.
    EXPECT_EQ(entity(f, 2), "#2 = PRODUCT_RELATED_PRODUCT_CATEGORY ( 'ring.stp ', 'ring.stp', ( #8 ) ) ;");
    EXPECT_EQ(entity(f, 10), "#10 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ring.stp', ( #20, #11 ), #12 ) ;");
    // Diameter 60, eccentricity 2.
    EXPECT_EQ(entity(f, 64), "#64 = CYLINDRICAL_SURFACE ( 'NONE', #65, 30 ) ;");
    // The circle's centre sits at x = −2, so its extremes along x are −2 + 30 = 28 and −2 − 30 =
    // −32.
    EXPECT_EQ(entity(f, 46), "#46 = CARTESIAN_POINT ( 'NONE',  ( 28, 0, 0 ) ) ;");
    EXPECT_EQ(entity(f, 47), "#47 = CARTESIAN_POINT ( 'NONE',  ( -32, 0, 0 ) ) ;");
    // The stored point n (the repeat of point 0) is not written.
    const long long last_point = 157 + 4LL * n;
    const std::string last = entity(f, last_point);
    EXPECT_NE(last.find(format_step_number(ctx.rotor_profiles.outer_x[n - 1])), std::string::npos);
    EXPECT_EQ(entity(f, last_point + 1), "#" + std::to_string(last_point + 1) +
                                             " = DIMENSIONAL_EXPONENTS(0.,0.,0.,0.,0.,0.,0.);");
}

TEST_F(step_files, assembly_is_the_two_rotor_files_under_one_header)
{
    const std::vector<std::string> a =
        rotor_assembly_step_file(ctx.rotor_profiles, ctx.rotor_design, test_stamp("assy.stp"));
    // The inner part of the assembly is the inner file's data with the assembly title, except for
    // its product definition names.
    std::vector<std::string> expected = data_lines(inner("assy.stp"));
    for (std::string& l : expected)
        if (line_id(l) == 83)
            l = "#83 = PRODUCT_DEFINITION('Inner rotor ID','Inner Rotor Name',#84,#82);";
    // The ring's data follows with every id raised by one million, so the two parts cannot
    // collide.
    for (std::string l : shifted(data_lines(outer("assy.stp")), 1000000)) {
        // The outer product definition is replaced by one with assembly names whose last reference
        // is id 161 + 4n of the shifted ring block.
        if (line_id(l) == 1000005)
            l = "#1000005 = PRODUCT_DEFINITION ( 'Outer Rotor ID', 'Outer Rotor Name', #1000006, #" +
                std::to_string(1000161 + 4LL * ctx.rotor_profiles.outer_xy_last) + " ) ;";
        expected.push_back(l);
    }
    EXPECT_EQ(data_lines(a), expected);
    // Two ENDSECs (one closing the header, one the data) and a single DATA show there is one
    // header and one data section.
    EXPECT_EQ(std::count(a.begin(), a.end(), "ENDSEC;"), 2);
    EXPECT_EQ(std::count(a.begin(), a.end(), "DATA;"), 1);
    // The two solids carry names of their own in the assembly; the shifted outer block keeps its
    // structure, with solid #20 becoming #1000020.
    EXPECT_EQ(entity(a, 11), "#11 = MANIFOLD_SOLID_BREP ( 'INNER ROTOR', #12 ) ;");
    EXPECT_EQ(entity(a, 1000020), "#1000020 = MANIFOLD_SOLID_BREP ( 'Outer rotor', #1000021 ) ;");
}

TEST_F(step_files, porting_file_keeps_each_solid_base_and_the_thickness_vectors)
{
    const port_design_record& pd = ctx.port_design;
    struct row {
        porting_options options;
        std::vector<std::string> representations; // the first line of each solid
    };
    // Each solid occupies its own block of one million ids and starts at k·1000000 + 1. By default
    // only blocks 0 and 1 (the two lower ports) are written. The groove option adds block 4 named
    // 'MG PORTING', and the first option adds block 3 named 'PORTING'. Blocks are skipped, not
    // closed up, when absent.
    const row rows[] = {
        {{}, {"#1 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ports.stp', ( #11, #2), #3 ) ;",
              "#1000001 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ports.stp', ( #1000011, #1000002), #1000003 ) ;"}},
        {{false, false, false, true},
         {"#1 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ports.stp', ( #11, #2), #3 ) ;",
          "#1000001 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ports.stp', ( #1000011, #1000002), #1000003 ) ;",
          "#4000001 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'MG PORTING', ( #4000011, #4000002), #4000003 ) ;"}},
        {{true, false, false, false},
         {"#1 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ports.stp', ( #11, #2), #3 ) ;",
          "#1000001 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'ports.stp', ( #1000011, #1000002), #1000003 ) ;",
          "#3000001 = ADVANCED_BREP_SHAPE_REPRESENTATION ( 'PORTING', ( #3000011, #3000002), #3000003 ) ;"}},
    };
    for (const row& r : rows) {
        const std::vector<std::string> f = porting_step_file(pd, ctx.rotor_design, r.options, test_stamp("ports.stp"));
        std::vector<std::string> firsts;
        for (const std::string& l : f)
            if (l.find("= ADVANCED_BREP_SHAPE_REPRESENTATION") != std::string::npos)
                firsts.push_back(l);
        EXPECT_EQ(firsts, r.representations);
        // Every seam vector has the thickness, whatever the depth.
        for (const std::string& l : f) {
            if (l.find(" = VECTOR ") != std::string::npos) {
                EXPECT_EQ(l.substr(l.size() - 8), ", 10 ) ;") << l;
            }
        }
    }
    const std::vector<std::string> f =
        porting_step_file(pd, ctx.rotor_design, {true, false, false, false}, test_stamp("ports.stp"));
    // With the first option the lower inlet is named as a lower port, and its upper counterpart's
    // solid is named for the upper inlet.
    EXPECT_EQ(entity(f, 83), "#83 = PRODUCT_DEFINITION('Inlet Port Lower','Inlet Port Lower',#84,#82);");
    EXPECT_EQ(entity(f, 3000011), "#3000011 = MANIFOLD_SOLID_BREP ( 'INLET UPPER PORTING', #3000012 ) ;");
    // Solid 1 halved: from -5 to the bare 0; the upper inlet from a + t.
    EXPECT_EQ(entity(f, 35).substr(entity(f, 35).size() - 9), ", 0 ) ) ;");
    EXPECT_EQ(entity(f, 37).substr(entity(f, 37).size() - 10), ", -5 ) ) ;");
    // The upper inlet starts at axial clearance plus thickness: 0.02 + 10 = 10.02. It ends 5
    // higher, at 15.02, because the halved depth is 5.
    EXPECT_EQ(entity(f, 3000037).substr(entity(f, 3000037).size() - 13), ", 10.02 ) ) ;");
    EXPECT_EQ(entity(f, 3000035).substr(entity(f, 3000035).size() - 13), ", 15.02 ) ) ;");
    // The lower port's last index, the repeat of point 0, is written too.
    const long long repeat = 91 + pd.inlet_last;
    // Unlike the ring, whose repeated last point is dropped, the inlet outline writes index
    // inlet_last too. It sits at id 91 + inlet_last with the coordinates of point 0 at the lower
    // face −5.
    EXPECT_EQ(entity(f, repeat), "#" + std::to_string(repeat) + " = CARTESIAN_POINT ( 'NONE',  ( " +
                                     format_step_number(pd.inlet_x[0]) + ", " + format_step_number(pd.inlet_y[0]) +
                                     ", -5 ) ) ;");
}

TEST_F(step_files, lower_port_files_are_solids_1_and_2_of_the_porting_file)
{
    const port_design_record& pd = ctx.port_design;
    const std::vector<std::string> porting =
        porting_step_file(pd, ctx.rotor_design, {false, false, true, true}, test_stamp(""));
    const std::vector<std::string> in = lower_port_step_file(pd, ctx.rotor_design, true, false, test_stamp(""));
    const std::vector<std::string> out = lower_port_step_file(pd, ctx.rotor_design, false, false, test_stamp(""));
    const std::vector<std::string> all = data_lines(porting);
    const std::vector<std::string> in_data = data_lines(in), out_data = data_lines(out);
    // The inlet file's data lines must be the first lines of the porting data, and the outlet
    // file's the lines right after them.
    ASSERT_LE(in_data.size() + out_data.size(), all.size());
    EXPECT_TRUE(std::equal(in_data.begin(), in_data.end(), all.begin()));
    EXPECT_TRUE(std::equal(out_data.begin(), out_data.end(), all.begin() + in_data.size()));
    EXPECT_EQ(in[4], "FILE_NAME ('',");
    // The standalone outlet file keeps the porting file's numbering, starting at block one
    // million. With an empty title its names are empty strings.
    EXPECT_EQ(out_data.front(), "#1000001 = ADVANCED_BREP_SHAPE_REPRESENTATION ( '', ( #1000011, #1000002), #1000003 ) ;");
    EXPECT_EQ(entity(out, 1000083),
              "#1000083 = PRODUCT_DEFINITION('Outlet Port Lower','Outlet Port Lower',#1000084,#1000082);");
    EXPECT_EQ(entity(out, 1000089),
              "#1000089 = PRODUCT('Outlet Port Lower','Outlet Port Lower','STEP AP203',(#1000088));");
    // With n = outlet_last, 4 (n + 1) control points.
    EXPECT_EQ(out.size(), 15u + 78 + 4 * (pd.outlet_last + 1) + 4 + (pd.outlet_last + 16) + 8 + 2);
}

TEST(step_refusals, records_no_valid_solid_can_be_written_from)
{
    // A context with nothing calculated, so every writer must refuse.
    context fresh;
    ASSERT_NE(inner_rotor_refusal(calculated_design(fresh)), nullptr);
    ASSERT_NE(outer_rotor_refusal(calculated_design(fresh)), nullptr);
    // Ports need the calculated design too, before the ports themselves.
    for (const port_design_record* ports : std::initializer_list<const port_design_record*>{nullptr, &fresh.port_design}) {
        EXPECT_EQ(porting_refusal(calculated_design(fresh), ports, {}, groove_output_refusal(fresh), ports_refusal(fresh)),
                  &step_texts::profiles_not_calculated);
        EXPECT_EQ(lower_port_refusal(calculated_design(fresh), ports, true, ports_refusal(fresh)), &step_texts::profiles_not_calculated);
    }

    context ctx;
    // The false argument designs the ports without the groove.
    ASSERT_TRUE(design_with_ports(ctx, false));
    // No ports designed for the calculated design.
    EXPECT_EQ(porting_refusal(calculated_design(ctx), nullptr, {}, groove_output_refusal(ctx), ports_refusal(ctx)),
              &step_texts::ports_not_designed);
    EXPECT_EQ(lower_port_refusal(calculated_design(ctx), nullptr, true, ports_refusal(ctx)), &step_texts::ports_not_designed);
    EXPECT_EQ(lower_port_refusal(calculated_design(ctx), nullptr, false, ports_refusal(ctx)), &step_texts::ports_not_designed);
    // Before the first Design Ports every last index is 0.
    EXPECT_EQ(porting_refusal(calculated_design(ctx), &fresh.port_design, {}, groove_output_refusal(ctx), ports_refusal(ctx)),
              &step_texts::inlet_not_designed);
    EXPECT_EQ(lower_port_refusal(calculated_design(ctx), &fresh.port_design, false, ports_refusal(ctx)), &step_texts::outlet_not_designed);

    // Six points make the smallest outline of two cubic halves.
    for (const auto& [last, refused] : {std::pair{5, true}, std::pair{6, false}}) {
        // Only inlet_last of the fresh record is changed. Index 5 (six stored points) is still
        // refused, and index 6 is accepted.
        fresh.port_design.inlet_last = last;
        EXPECT_EQ(lower_port_refusal(calculated_design(ctx), &fresh.port_design, true, ports_refusal(ctx)) != nullptr, refused) << last;
    }

    EXPECT_EQ(rotor_assembly_refusal(calculated_design(ctx)), nullptr);
    EXPECT_EQ(porting_refusal(calculated_design(ctx), designed_ports(ctx).get(), {}, groove_output_refusal(ctx), ports_refusal(ctx)),
              nullptr);
    // The groove box ticked after a Design Ports that did not design it.
    EXPECT_EQ(porting_refusal(calculated_design(ctx), designed_ports(ctx).get(), {false, false, false, true},
                              groove_output_refusal(ctx), ports_refusal(ctx)),
              &step_texts::groove_not_designed);
    // A groove designed once, then a Design Ports without the groove box.
    context grooved;
    ASSERT_TRUE(design_with_ports(grooved, true));
    EXPECT_EQ(porting_refusal(calculated_design(grooved), designed_ports(grooved).get(), {false, false, false, true},
                              groove_output_refusal(grooved), ports_refusal(grooved)),
              nullptr);
    // The ports are designed again with only the port radii filled in. After this the groove index
    // is back to 0, and the groove option is refused even though the context once held a groove.
    port_boxes boxes;
    boxes.port_radii = "1";
    port_session session;
    (void)run_port_routines(grooved, boxes, session, false);
    ASSERT_NE(designed_ports(grooved), nullptr);
    EXPECT_EQ(designed_ports(grooved)->groove_last, 0); // no groove of an earlier Design Ports
    EXPECT_EQ(porting_refusal(calculated_design(grooved), designed_ports(grooved).get(), {false, false, false, true},
                              groove_output_refusal(grooved), ports_refusal(grooved)),
              &step_texts::groove_not_designed);

    // A calculation that stops at a check leaves profiles_ready set, and
    // the records half rewritten.
    ctx.rotor_design.eccentricity = 0;
    (void)run_chain(ctx);
    // With profiles_ready at −1, both rotor writers refuse, although the profile records were
    // partly overwritten.
    EXPECT_EQ(ctx.design_results.profiles_ready, -1);
    EXPECT_EQ(inner_rotor_refusal(calculated_design(ctx)), &step_texts::profiles_not_calculated);
    EXPECT_EQ(outer_rotor_refusal(calculated_design(ctx)), &step_texts::profiles_not_calculated);
}

} // namespace pellucor::test
