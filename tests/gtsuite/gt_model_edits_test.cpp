/*
 * Checks the text edits that turn a converted model, held as gt_lines, into the pump model, from
 * number formatting and id search to objects, list entries, formula rows, parts, links, plot
 * groups, parameters and cases. Each test builds a small model from the helpers in the anonymous
 * namespaces, runs one edit and compares whole lines, often at exact positions, so every inserted
 * line and its indent counts. The helpers' fixed indents (8 blanks for objects, 16 for values,
 * parts and links) are what the edits look for. A missing anchor line makes each edit throw
 * gt_attempt_error. add_gap_parts fills a gt_part_numbers that add_gap_links then reads, so those
 * two run in that order.
 */
#include "gtsuite/gt_model_edits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// Indent matters: find_gt_max_object_id ignores an object line that is not indented by exactly
// these eight blanks, as its test shows.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string object_line(const std::string& id, const std::string& name)
{
    // An object line at eight blanks with t_id 1; tests put it before the value lines so the edits
    // can find the object by name.
    return blanks(8) + "<object id=\"o" + id + "\" name=\"" + name + "\" t_id=\"1\">";
}
std::string va(const std::string& id, const std::string& text)
{
    // A value line at sixteen blanks with unitID 0, the form the edits replace whole when they set
    // a text.
    return blanks(16) + "<va a_id=\"" + id + "\" text=\"" + text + "\" unitID=\"0\"/>";
}
std::string list(const std::string& items)
{
    // The CDATA list with a_id 331041 that add_volume_ports extends; items are joined by "|".
    return blanks(16) + "<va a_id=\"331041\" idx=\"1\"><![CDATA[" + items + "]]></va>";
}
long long count(const gt_lines& lines, const std::string& piece)
{
    // Counts lines that hold the piece anywhere, not the number of times it occurs.
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}
std::size_t index_of(const gt_lines& lines, const std::string& line)
{
    // Returns lines.size() when the line is absent, so a test can check presence by comparing
    // against the size.
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}
} // namespace

// Numbers print in a short general form: 20.999999999999996 comes out as "21" and 1e-10 as "1E-10"
// with a capital E, while NaN and infinity throw.
TEST(gt_number_text, general_form_with_a_point)
{
    const struct {
        double x;
        const char* text;
    } rows[] = {{37.5, "37.5"}, {12.5, "12.5"},          {0.03, "0.03"}, {60017, "60017"},
                {-0.5, "-0.5"}, {20.999999999999996, "21"}, {1e-10, "1E-10"}};
    for (const auto& r : rows)
        EXPECT_EQ(gt_number_text(r.x), r.text) << r.x;
    EXPECT_THROW(gt_number_text(std::numeric_limits<double>::quiet_NaN()), gt_attempt_error);
    EXPECT_THROW(gt_number_text(std::numeric_limits<double>::infinity()), gt_attempt_error);
}

// The result is the largest id among the object lines, compared as whole numbers, or 0 when there
// are none.
TEST(find_gt_max_object_id, largest_whole_number_of_the_object_lines)
{
    const struct {
        std::vector<std::string> ids;
        long long max;
    } rows[] = {
        {{"60013", "60015", "8000"}, 60015},
        // A six-digit id counts whole: 123456 is above 99999.
        {{"99999", "123456"}, 123456},
        {{}, 0},
    };
    for (const auto& r : rows) {
        gt_lines model{"<gtm>"};
        for (const std::string& id : r.ids)
            model.push_back(object_line(id, "x"));
        // Not an object line: indented by four blanks.
        model.push_back(blanks(4) + "<object id=\"o99999999\" name=\"y\">");
        EXPECT_EQ(find_gt_max_object_id(model), r.max);
    }
}

// Adds on="true" to the first 973742 line and leaves the second, identical one as it was; a model
// whose only 973742 line is already switched on throws.
TEST(edit_attribute_973742, switches_the_first_marker_on_and_fails_without_one)
{
    const std::string off = va("973742", "");
    const gt_lines edited = edit_attribute_973742({"a", off, "b", off});
    EXPECT_EQ(edited, (gt_lines{"a", blanks(16) + "<va a_id=\"973742\" on=\"true\" text=\"\" unitID=\"0\"/>", "b", off}));
    EXPECT_THROW(edit_attribute_973742({"a", edited[1]}), gt_attempt_error);
}

TEST(add_template_entries, two_templates_before_the_table_end)
{
    // The two new entries, ids 106 and 114701, go in at eight blanks just before the closing
    // template_table line; without that line the edit throws.
    const gt_lines edited = add_template_entries({"    <template_table>", "        <tt id=\"1\"/>", "    </template_table>", "z"});
    EXPECT_EQ(edited, (gt_lines{"    <template_table>", "        <tt id=\"1\"/>", "        <tt id=\"106\"/>",
                                "        <tt id=\"114701\"/>", "    </template_table>", "z"}));
    EXPECT_THROW(add_template_entries({"    <template_table>"}), gt_attempt_error);
}

TEST(add_gap_objects, two_objects_at_the_head_of_the_table_with_cut_values)
{
    // The gap objects take the radial width 15.2 - 12 / 2 = 9.2 from these two fields.
    rotor_design_record d;
    d.inner_root_radius = 15.2;
    d.shaft_diameter = 12;
    perf_results_record r;
    r.face_leak_width_a = 0.0100;
    r.face_leak_width_b = 0.0040;
    r.face_leak_width_shaft = 0.0235;
    r.inner_friction_radius = 10;
    r.outer_friction_radius = 20;
    const gt_lines model{"<gtm>", "    <object_table>", object_line("60015", "old"), "    </object_table>"};
    // Objects are numbered after the given maximum, 60016 and 60017, and go right after the
    // object_table opening, before the old object.
    const gt_lines edited = add_gap_objects(model, 60015, d, r);
    // Each object spans 16 lines, from its object line to its closing line.
    ASSERT_EQ(edited.size(), model.size() + 32);
    EXPECT_EQ(edited[2], blanks(8) + "<object id=\"o60016\" name=\"Axial_Gap_Upper\" t_id=\"331097\">");
    EXPECT_EQ(edited[18], blanks(8) + "<object id=\"o60017\" name=\"Axial_Gap_Lower\" t_id=\"331097\">");
    EXPECT_EQ(edited[34], object_line("60015", "old"));
    // The three widths 0.0100 + 0.0040 + 0.0235 = 0.0375, times 1000, give 37.5.
    EXPECT_EQ(edited[4], blanks(16) + "<va a_id=\"331255\" text=\"37.5\" unitID=\"3\"/>");
    // Only this line differs between the two objects: the upper takes the clearance times
    // Shadow_Port_Enable, the lower times two minus it.
    EXPECT_EQ(edited[5], blanks(16) + "<va a_id=\"331286\" text=\"=[Shadow_Port_Enable]*[axial_clearance_each_side]\" unitID=\"6\"/>");
    EXPECT_EQ(edited[21], blanks(16) + "<va a_id=\"331286\" text=\"=(2-[Shadow_Port_Enable])*[axial_clearance_each_side]\" unitID=\"6\"/>");
    EXPECT_EQ(edited[6], blanks(16) + "<va a_id=\"331337\" text=\"9.2\" unitID=\"3\"/>");
    EXPECT_EQ(edited[7], blanks(16) + "<va a_id=\"331368\" text=\"=0.0015707*[RPM]\" unitID=\"41\"/>");
    EXPECT_EQ(edited[16], blanks(12) + "</value>");
    EXPECT_EQ(edited[17], blanks(8) + "</object>");
    // Both objects carry the same values.
    for (int k = 4; k <= 16; ++k) {
        if (k != 5) {
            EXPECT_EQ(edited[static_cast<std::size_t>(k)], edited[static_cast<std::size_t>(k + 16)]) << k;
        }
    }

    // Widths adding up to 12.3459 mm are cut to 12.345; a model without
    // objects numbers them 1 and 2.
    r.face_leak_width_a = 0.0123459;
    // The sum is 0.0123459 * 1000 = 12.3459, which is truncated to three decimals, 12.345, where
    // rounding would give 12.346.
    r.face_leak_width_b = 0;
    r.face_leak_width_shaft = 0;
    // A maximum of 0 numbers the objects o1 and o2.
    const gt_lines cut = add_gap_objects(model, 0, d, r);
    EXPECT_EQ(cut[4], blanks(16) + "<va a_id=\"331255\" text=\"12.345\" unitID=\"3\"/>");
    EXPECT_EQ(cut[2], blanks(8) + "<object id=\"o1\" name=\"Axial_Gap_Upper\" t_id=\"331097\">");
    EXPECT_EQ(cut[18], blanks(8) + "<object id=\"o2\" name=\"Axial_Gap_Lower\" t_id=\"331097\">");
}

TEST(edit_gap_object, tip_clearance_and_its_formula_in_the_first_gap_object)
{
    // Only the 331286 and 331337 lines after gap_tip's object line change, the first of each; the
    // line in the object before it, the second 331337 and the line in gap_two stay.
    const gt_lines model{object_line("60016", "Axial_Gap_Upper"), va("331286", "keep"), object_line("60014", "gap_tip"),
                         va("331255", "1"), va("331286", "def"), va("331300", "between"), va("331337", "def"),
                         va("331337", "second"), object_line("60018", "gap_two"), va("331286", "other")};
    const gt_lines edited = edit_gap_object(model);
    gt_lines expected = model;
    expected[4] = blanks(16) + "<va a_id=\"331286\" text=\"[Tip_Clearance]\" unitID=\"6\"/>";
    expected[6] = blanks(16) + "<va a_id=\"331337\" text=\"=max(1,1.5*(6.55-55.55*[Tip_Clearance]/1000))\" unitID=\"3\"/>";
    EXPECT_EQ(edited, expected);
    // A gap_tip object with a 331286 line but no 331337 line throws, so both lines must be
    // present.
    EXPECT_THROW(edit_gap_object({object_line("60014", "gap_tip"), va("331286", "def")}), gt_attempt_error);
}

// Each row sets one of the six lists in both volumes; the other five are "0|0". The first list
// continues its count, lists 2 and 4 gain 90.0 twice, list 3 gains 0.0 twice, and lists 5 and 6
// repeat their last item twice, so "8" becomes "8|8|8".
TEST(add_volume_ports, two_entries_more_in_six_lists_of_each_volume)
{
    const struct {
        int line; // 1 to 6
        const char* items;
        const char* edited;
    } rows[] = {
        {1, "1|2|3", "1|2|3|4|5"},
        {1, "1", "1|2|3"},
        {2, "0.5|0.5", "0.5|0.5|90.0|90.0"},
        {3, "1|1", "1|1|0.0|0.0"},
        {4, "45|45", "45|45|90.0|90.0"},
        {5, "7|12.5", "7|12.5|12.5|12.5"},
        {6, "3|4", "3|4|4|4"},
        {5, "8", "8|8|8"},
    };
    for (const auto& r : rows) {
        gt_lines lists(6, list("0|0"));
        lists[static_cast<std::size_t>(r.line - 1)] = list(r.items);
        gt_lines model{"<gtm>", object_line("60013", "InletVol"), va("331001", "def")};
        model.insert(model.end(), lists.begin(), lists.end());
        model.push_back(object_line("60016", "OutletVol"));
        model.push_back(va("331001", "def"));
        model.insert(model.end(), lists.begin(), lists.end());
        model.push_back("</gtm>");
        const gt_lines edited = add_volume_ports(model);
        // The entries go inside existing lines, so the line count stays the same.
        ASSERT_EQ(edited.size(), model.size());
        const std::string expected = list(r.edited);
        // The model starts with three lines, so list k of the inlet sits at 2 + k; the outlet's
        // lists sit eight lines further on.
        EXPECT_EQ(edited[static_cast<std::size_t>(2 + r.line)], expected) << r.items;
        EXPECT_EQ(edited[static_cast<std::size_t>(2 + 6 + 2 + r.line)], expected) << r.items;
        EXPECT_EQ(edited.back(), "</gtm>");
    }
    // Whatever follows the first "]" is replaced by the list's ending.
    gt_lines model{object_line("60013", "InletVol")};
    for (int k = 0; k < 6; ++k)
        model.push_back(blanks(16) + "<va a_id=\"331041\" idx=\"1\"><![CDATA[1|2]]></va> trailing");
    model.push_back(object_line("60016", "OutletVol"));
    for (int k = 0; k < 6; ++k)
        model.push_back(list("1|2"));
    EXPECT_EQ(add_volume_ports(model)[1], list("1|2|3|4"));
}

TEST(add_volume_ports, fails_on_lines_out_of_order_or_without_a_list)
{
    gt_lines six(6, list("1|2"));
    const auto volume = [&](const char* name) {
        gt_lines v{object_line("60013", name)};
        v.insert(v.end(), six.begin(), six.end());
        return v;
    };
    gt_lines outlet_first = volume("OutletVol");
    const gt_lines inlet = volume("InletVol");
    outlet_first.insert(outlet_first.end(), inlet.begin(), inlet.end());
    // An OutletVol object before the InletVol object throws.
    EXPECT_THROW(add_volume_ports(outlet_first), gt_attempt_error);

    gt_lines no_list = volume("InletVol");
    // Puts a line without a list among the inlet's six lists; the edit then throws.
    no_list[3] = blanks(16) + "<va a_id=\"331043\" text=\"no list\"/>";
    const gt_lines outlet = volume("OutletVol");
    no_list.insert(no_list.end(), outlet.begin(), outlet.end());
    EXPECT_THROW(add_volume_ports(no_list), gt_attempt_error);
}

TEST(edit_width_ratio, rotor_width_over_the_thickness_in_both_objects)
{
    // The thickness prints through the number form, so 10.0 gives "10" and 12.5 gives "12.5".
    for (const auto& [thickness, text] : {std::pair{10.0, "10"}, std::pair{12.5, "12.5"}}) {
        rotor_design_record d;
        d.rotor_thickness = thickness;
        const std::string expected =
            blanks(16) + "<va a_id=\"876981\" text=\"=[Rotor_Width]/" + text + "$$UNITS:Rotor_Width=3\" unitID=\"0\"/>";
        // The first 876981 line lies before any object and the third lies after the one that is
        // changed; neither is touched by edit_width_ratio.
        const gt_lines model{va("876981", "before"), object_line("60015", "Scale"), va("876980", "x"),
                             va("876981", "def"), va("876981", "later"), object_line("60018", "PresForceArea"),
                             va("876981", "def")};
        const gt_lines ratio = edit_width_ratio(model, d);
        gt_lines expected_lines = model;
        expected_lines[3] = expected;
        EXPECT_EQ(ratio, expected_lines);
        // edit_pres_force_area writes the same ratio text, but into the first 876981 line after
        // the PresForceArea object line.
        const gt_lines area = edit_pres_force_area(ratio, d);
        expected_lines[6] = expected;
        EXPECT_EQ(area, expected_lines);
    }
    // This smaller Scale object, with another id and no 876980 line, makes the edit throw.
    EXPECT_THROW(edit_width_ratio({object_line("60014", "Scale"), va("876981", "def")}, rotor_design_record{}),
                 gt_attempt_error);
    // A PresForceArea object with no 876981 line throws.
    EXPECT_THROW(edit_pres_force_area({object_line("60018", "PresForceArea")}, rotor_design_record{}),
                 gt_attempt_error);
}

TEST(edit_pump_analysis, friction_torque_formula_of_both_rotors)
{
    perf_results_record r;
    r.tip_circle_area = 30000;
    r.inner_root_circle_area = 20000;
    r.shaft_circle_area = 10000; // inner bands (10000 + 10000) / 2000000 = 0.01 m^2
    r.outer_root_circle_area = 0;
    r.outer_lobe_tip_circle_area = 0;
    // The outer rim band is (2000000 - 0) / 1000000 = 2 m^2; the 180 degree span and the friction
    // radii scale both terms.
    r.outer_od_circle_area = 2000000; // outer rim band 2 m^2
    r.outlet_span_angle = 180;
    r.inner_friction_radius = 2000;
    r.outer_friction_radius = 1000;
    const gt_lines model{object_line("60017", "PumpAnalysis"), va("951168", "def"), va("951169", "def"),
                         va("951170", "between"), va("951188", "def"), va("951188", "second")};
    // Only the 951169 line gets the friction formula and only the first 951188 line becomes
    // h950355; 951168, 951170 and the second 951188 stay.
    const gt_lines edited = edit_pump_analysis(model, r);
    const std::string term = "(1-[Shadow_Port_Enable])*[DesiredPressureDrop-bar]*[Coefficient_Friction]*";
    gt_lines expected = model;
    // 0.01 * 101300 * 0.5 * 2 and 2 * 101300 * 0.5 * 1.
    expected[2] = blanks(16) + "<va a_id=\"951169\" text=\"=1E-10+(" + term + "1013)+(" + term +
                  "101300)$$UNITS:RPM=139:axial_clearance_each_side=6:radial_clearance=6:fluid_density=66:"
                  "fluid_viscosity=412\" unitID=\"0\"/>";
    expected[4] = blanks(16) + "<va a_id=\"951188\" text=\"h950355\" unitID=\"0\"/>";
    EXPECT_EQ(edited, expected);
    // A PumpAnalysis object with only the 951169 line throws.
    EXPECT_THROW(edit_pump_analysis({object_line("60017", "PumpAnalysis"), va("951169", "def")}, r), gt_attempt_error);
}

TEST(edit_gerotor_friction, twelve_rows_with_face_area_and_mean_radius)
{
    rotor_design_record d;
    d.shaft_diameter = 10;
    d.inner_root_radius = 10;
    perf_results_record r;
    r.tip_radius = 16;
    // The twelve row ids in the order the edit expects them; "1079" leaves as the id 1073741823
    // with text "on".
    const char* keys[] = {"5", "12", "14", "15", "17", "19", "20", "21", "24", "25", "26", "1079"};
    gt_lines model{va("5", "before"), object_line("60019", "GerotorFriction"), va("3", "x")};
    for (const char* k : keys)
        model.push_back(va(k, std::string(k) == "12" ? "1000" : "def"));
    model.push_back(va("5", "after"));
    const gt_lines edited = edit_gerotor_friction(model, d, r);
    ASSERT_EQ(edited.size(), model.size());
    const auto line = [](const char* id, const std::string& text, const char* unit) {
        return blanks(16) + "<va a_id=\"" + id + "\" text=\"" + text + "\" unitID=\"" + unit + "\"/>";
    };
    const gt_lines rows{line("5", "=[fluid_viscosity]*[fluid_density]/1000000", "352"),
                        line("12", "921.4601825", "9"),
                        // The shaft radius 5 and the midpoint 13 of root and tip radius.
                        line("14", "9", "3"),
                        line("15", "[Axial_Clearance_Each_Side]", "6"),
                        line("17", "[Axial_Clearance_Each_Side]", "6"),
                        line("19", "[Rotor_Width]", "3"),
                        line("20", "[Radial_Clearance]", "6"),
                        line("21", "[Rotor_Diameter]", "3"),
                        line("24", "[shaft_bearing_clearance]", "6"),
                        line("25", "10", "3"),
                        line("26", "[shaft_bearing_length]", "3"),
                        line("1073741823", "on", "0")};
    // The rows sit at indices 3 to 14, after the first 5 line, the object line and the 3 line; the
    // 5 lines outside the rows stay.
    EXPECT_EQ(gt_lines(edited.begin() + 3, edited.begin() + 15), rows);
    EXPECT_EQ(edited.front(), model.front());
    EXPECT_EQ(edited.back(), model.back());

    // An 8 mm shaft with root 10 and tip 16 gives a mean radius of 8.5.
    d.shaft_diameter = 8;
    EXPECT_EQ(edit_gerotor_friction(model, d, r)[5], line("14", "8.5", "3"));

    gt_lines not_a_number = model;
    not_a_number[4] = va("12", "1000 mm2");
    // A row 12 text that does not read as a number throws.
    EXPECT_THROW(edit_gerotor_friction(not_a_number, d, r), gt_attempt_error);
    gt_lines missing_row = model;
    // Removes the row with id 26 from the twelve; the edit then throws.
    missing_row.erase(missing_row.begin() + 13);
    EXPECT_THROW(edit_gerotor_friction(missing_row, d, r), gt_attempt_error);
}

namespace {
std::string part_line(const std::string& id, const std::string& name)
{
    // A part line at sixteen blanks; add_gap_parts reads its id and name.
    return blanks(16) + "<part center_x=\"1\" center_y=\"1\" id=\"p" + id + "\" name=\"" + name + "\" o_id=\"1\">";
}
std::string link_line(const std::string& id)
{
    // A link line from part 60012 to 60015; add_gap_links numbers its links after the largest of
    // these ids.
    return blanks(16) + "<link end_id=\"60015\" id=\"l" + id + "\" name_end=\"1\" points=\"\" start_id=\"60012\" type=\"1\"/>";
}
} // namespace

TEST(add_gap_parts, parts_and_links_of_the_two_gaps)
{
    const gt_lines model{"            <part_table>", part_line("60012", "InletVol"), blanks(20) + "<value/>",
                         part_line("60013", "OutletVol"), part_line("60015", "Pump"), "            </part_table>",
                         "            <port_link_table>", link_line("60030"), link_line("60029"),
                         "            </port_link_table>", "</gtm>"};
    gt_part_numbers parts;
    // 60020 is the largest object id, so the parts get o_id 60021 and 60022, while their own ids
    // follow the largest part id, 60015.
    const gt_lines with_parts = add_gap_parts(model, 60020, parts);
    EXPECT_EQ(parts.max_part, 60015);
    EXPECT_EQ(parts.inlet, "60012");
    EXPECT_EQ(parts.outlet, "60013");
    const std::size_t end = index_of(with_parts, "            </part_table>");
    // Six new lines, three per part, push the closing line from index 5 to 11.
    ASSERT_EQ(end, 11u);
    EXPECT_EQ(gt_lines(with_parts.begin() + 5, with_parts.begin() + 11),
              (gt_lines{blanks(16) + "<part center_x=\"660\" center_y=\"350\" id=\"p60016\" name=\"Axial_Gap_Upper\" "
                                     "o_id=\"60021\" size_x=\"42\" size_y=\"42\" t_id=\"331097\">",
                        blanks(20) + "<value/>", blanks(16) + "</part>",
                        blanks(16) + "<part center_x=\"660\" center_y=\"250\" id=\"p60017\" name=\"Axial_Gap_Lower\" "
                                     "o_id=\"60022\" size_x=\"42\" size_y=\"42\" t_id=\"331097\">",
                        blanks(20) + "<value/>", blanks(16) + "</part>"}));

    // New link ids follow the largest link id, 60030, even though 60029 comes last; each gap links
    // the outlet part to the inlet part, and with 7 passed the ports are 9 and 10.
    const gt_lines with_links = add_gap_links(with_parts, parts, 7);
    const std::size_t links = index_of(with_links, "            </port_link_table>");
    EXPECT_EQ(gt_lines(with_links.begin() + static_cast<long>(links) - 4, with_links.begin() + static_cast<long>(links)),
              (gt_lines{
                  blanks(16) + "<link end_id=\"60016\" id=\"l60031\" name_start=\"9\" points=\"(1025,350)\" start_id=\"60013\" type=\"1\"/>",
                  blanks(16) + "<link end_id=\"60012\" id=\"l60032\" name_end=\"9\" points=\"(375,350)\" start_id=\"60016\" type=\"1\"/>",
                  blanks(16) + "<link end_id=\"60017\" id=\"l60033\" name_start=\"10\" points=\"(1100,250)\" start_id=\"60013\" type=\"1\"/>",
                  blanks(16) + "<link end_id=\"60012\" id=\"l60034\" name_end=\"10\" points=\"(300,250)\" start_id=\"60017\" type=\"1\"/>"}));
    // Nothing is added after the link table.
    EXPECT_EQ(with_links.back(), "</gtm>");
}

TEST(add_gap_parts, later_volume_parts_count_and_empty_tables_start_at_one)
{
    gt_part_numbers parts;
    // A later part named InletVol2 overrides the first inlet, and the name holding both words
    // counts as the outlet; max_part is the largest id, 60020, not the last part's 7.
    add_gap_parts({"            <part_table>", part_line("60012", "InletVol"), part_line("60020", "InletVol2"),
                   part_line("7", "x OutletVol InletVol"), "            </part_table>"},
                  0, parts);
    EXPECT_EQ(parts.inlet, "60020");
    EXPECT_EQ(parts.outlet, "7");
    EXPECT_EQ(parts.max_part, 60020);

    // The same parts value is reused here; its earlier volume ids are not kept, as the empty
    // start_id ends below show.
    const gt_lines empty = add_gap_parts({"            <part_table>", "            </part_table>", "            <port_link_table>",
                                          "            </port_link_table>"},
                                         0, parts);
    // Empty tables and a maximum object id of 0 start the part and its o_id at 1.
    EXPECT_NE(index_of(empty, blanks(16) + "<part center_x=\"660\" center_y=\"350\" id=\"p1\" name=\"Axial_Gap_Upper\" o_id=\"1\" "
                                           "size_x=\"42\" size_y=\"42\" t_id=\"331097\">"),
              empty.size());
    const gt_lines links = add_gap_links(empty, parts, 3);
    EXPECT_EQ(count(links, "id=\"l1\""), 1);
    EXPECT_EQ(count(links, "id=\"l4\""), 1);
    // No volume parts: their ends are empty.
    EXPECT_EQ(count(links, "start_id=\"\""), 2);
    // Without a closing part_table line the edit throws, and without a closing port_link_table
    // line the links throw.
    EXPECT_THROW(add_gap_parts({"            <part_table>", part_line("1", "x")}, 0, parts), gt_attempt_error);
    EXPECT_THROW(add_gap_links({"            <port_link_table>"}, parts, 3), gt_attempt_error);
}

TEST(add_plot_groups, groups_by_lobe_count_and_the_lists)
{
    const gt_lines model{"<gtm>",        "    <plots axis=\"def\">", "        <group id=\"65544\">",
                         "            <plot folder_id=\"1\" id=\"1\"/>", "        </group>", "    </plots>", "</gtm>"};
    // The ids of the three lobe groups move with the lobe count: 7 gives 65588, 65593 and 65594, 3
    // gives 65568, 65573 and 65574.
    for (const auto& [lobes, c, d1, d2] : {std::tuple{7, "65588", "65593", "65594"}, std::tuple{3, "65568", "65573", "65574"}}) {
        const gt_lines edited = add_plot_groups(model, lobes);
        // 70 lines more in all; of these, 19 are a new group 65542 before the existing 65544 group
        // and 11 are plots appended to 65544.
        ASSERT_EQ(edited.size(), model.size() + 19 + 11 + 3 * 2 + 6 + 14 + 14);
        EXPECT_EQ(edited[2], "        <group id=\"65542\">");
        EXPECT_EQ(edited[3], "            <plot folder_id=\"1\" id=\"126\"/>");
        EXPECT_EQ(edited[20], "        </group>");
        EXPECT_EQ(edited[21], "        <group id=\"65544\">");
        EXPECT_EQ(edited[22], "            <plot folder_id=\"1\" id=\"1\"/>");
        EXPECT_EQ(edited[23], "            <plot folder_id=\"1\" id=\"892773\"/>");
        EXPECT_EQ(edited[33], "            <plot folder_id=\"1\" id=\"10046\"/>");
        EXPECT_EQ(edited[34], "        </group>");
        EXPECT_EQ(edited[35], std::string("        <group id=\"") + c + "\">");
        EXPECT_EQ(edited[43], std::string("        <group id=\"") + d1 + "\">");
        EXPECT_EQ(edited[59], std::string("        <group id=\"") + d2 + "\">");
        EXPECT_EQ(edited[edited.size() - 2], "    </plots>");
        EXPECT_EQ(count(edited, "id=\"904572\" loc=\"def\"/>"), 1);
    }
    // A plots block without the 65544 group throws.
    EXPECT_THROW(add_plot_groups({"    <plots axis=\"def\">", "    </plots>"}, 7), gt_attempt_error);
}

TEST(write_parameters_and_cases, eighteen_parameters_and_thirty_six_cases)
{
    rotor_design_record d;
    d.num_lobes = 7;
    d.rotor_thickness = 10;
    d.half_tip_clearance = 0.025;
    d.axial_clearance = 0.04;
    d.radial_clearance = 0.1;
    d.shaft_diameter = 12;
    d.max_outer_diameter = 60;
    perf_inputs_record in;
    in.density = 850;
    in.kin_viscosity = 32;
    in.friction_coeff = 0.08;
    // Speeds start at 1000 and step by 500, pressures start at 0 and step by 10, as the case loop
    // below checks.
    gt_case_values c{1000, 500, 0, 10, "2.5", "1.5", "ISO VG 46", true};
    const gt_lines model{"<gtm>",         "    <parameter_table>", "<parameter name=\"Old\">", "</parameter>",
                         "    </parameter_table>", "    <between/>", "    <cases>", "<case label=\"old\">",
                         "</case>",       "    </cases>",      "    <after a=\"1,2\"/>", "</gtm>"};
    // The old parameter and case are replaced, not kept; the parameter table gets 18 parameters of
    // three lines each, filling indices 2 to 55.
    const gt_lines edited = write_parameters_and_cases(model, c, d, in);
    EXPECT_EQ(count(edited, "<parameter "), 18);
    EXPECT_EQ(count(edited, "Old"), 0);
    EXPECT_EQ(count(edited, "label=\"old\""), 0);
    // 36 cases of 20 lines each follow the cases opening, from index 59.
    EXPECT_EQ(count(edited, "<case label=\"[rpm] RPM : [desiredpressuredrop-bar] bar\">"), 36);
    EXPECT_EQ(edited[2], "<parameter folder=\"1\" name=\"DesiredPressureDrop-bar\" order=\"-1\" solver_unit_id=\"25\" unitID=\"25\">");
    EXPECT_EQ(edited[3], "<aa id=\"9\"/>");
    EXPECT_EQ(edited[53], "<parameter desc=\"Shadow Port ON = 1; Shadow Port OFF =0\" folder=\"1\" "
                          "name=\"Shadow_Port_Enable\" order=\"5\" solver_unit_id=\"0\" unitID=\"0\">");
    EXPECT_EQ(edited[56], "    </parameter_table>");
    EXPECT_EQ(edited[57], "    <between/>");
    EXPECT_EQ(edited[58], "    <cases>");
    // Lines after the cases keep their blanks and commas.
    EXPECT_EQ(gt_lines(edited.end() - 3, edited.end()), (gt_lines{"    </cases>", "    <after a=\"1,2\"/>", "</gtm>"}));

    // Case k: speed k / 6, pressure k % 6.
    const auto item = [&](int k, int row) { return edited[static_cast<std::size_t>(59 + k * 20 + row - 1)]; };
    const char* pressures[] = {"0", "10", "20", "30", "40", "50"};
    for (int k = 0; k < 36; ++k) {
        EXPECT_EQ(item(k, 2), std::string("<item parameter=\"DesiredPressureDrop-bar\" text=\"") + pressures[k % 6] + "\"/>");
        EXPECT_EQ(item(k, 7), "<item parameter=\"RPM\" text=\"" + std::to_string(1000 + 500 * (k / 6)) + "\"/>");
        EXPECT_EQ(item(k, 20), "</case>");
    }
    const gt_lines first(edited.begin() + 59, edited.begin() + 79);
    EXPECT_EQ(first, (gt_lines{
                         "<case label=\"[rpm] RPM : [desiredpressuredrop-bar] bar\">",
                         "<item parameter=\"DesiredPressureDrop-bar\" text=\"0\"/>",
                         "<item parameter=\"ExpectedFlow-LPM\" text=\"=((2.5-1.5)*[Rotor_Width]/10)/1000*6*[rpm]/1000$$UNITS:RPM=139\"/>",
                         "<item parameter=\"FLUID\" text=\"ISO VG 46\"/>",
                         "<item parameter=\"Tip_Clearance\" text=\"50\"/>",
                         "<item parameter=\"OutletRestrictArea\" text=\"=[ExpectedFlow-LPM]/60000/sqrt(2*[desiredpressuredrop-bar]*101300/[fluid_density])*1e6\"/>",
                         "<item parameter=\"RPM\" text=\"1000\"/>",
                         "<item parameter=\"TEMP\" text=\"303\"/>",
                         "<item parameter=\"WALLTEMP\" text=\"303\"/>",
                         "<item parameter=\"Fluid_Density\" text=\"850\"/>",
                         "<item parameter=\"Fluid_Viscosity\" text=\"32\"/>",
                         "<item parameter=\"Axial_Clearance_Each_Side\" text=\"20\"/>",
                         "<item parameter=\"Radial_Clearance\" text=\"100\"/>",
                         "<item parameter=\"Rotor_Width\" text=\"10\"/>",
                         "<item parameter=\"Rotor_Diameter\" text=\"60\"/>",
                         "<item parameter=\"Shaft_Bearing_Length\" text=\"6\"/>",
                         "<item parameter=\"Shaft_Bearing_Clearance\" text=\"12\"/>",
                         "<item parameter=\"Coefficient_Friction\" text=\"0.08\"/>",
                         "<item parameter=\"Shadow_Port_Enable\" text=\"1\"/>",
                         "</case>"}));
    c.shadow_ports = false;
    // With shadow ports off every case carries 0 for Shadow_Port_Enable.
    EXPECT_EQ(count(write_parameters_and_cases(model, c, d, in), "<item parameter=\"Shadow_Port_Enable\" text=\"0\"/>"), 36);
    // A cases block with no closing line throws.
    EXPECT_THROW(write_parameters_and_cases({"    <parameter_table>", "    </parameter_table>", "    <cases>"}, c, d, in),
                 gt_attempt_error);
}

} // namespace pellucor::test
