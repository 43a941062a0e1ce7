/*
 * Builds the port slabs through the Inventor kernel back end for several port option sets. Each
 * set is checked three ways: solids read back from the opened STEP file against volumes derived
 * from the port outlines, the part's five sketches, and the progress values shown. Outlines are
 * sampled at every fourth point, as the sketches are, and the groove's extra volume comes from a
 * polygon union computed by python3 with shapely. A second test checks the folded journal's call
 * order, the offset plane's distance and source, and the five extrusions' arguments.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "inventor_fixture.h"

namespace pellucor::test {

namespace {

// Every fourth point of an outline, 0 up to last - 1, interleaved.
std::vector<double> taken_points(const std::vector<double>& x, const std::vector<double>& y, std::int32_t last)
{
    std::vector<double> xy;
    // Example: last = 9 takes points 0, 4 and 8, three points, which matches the (last - 1) / 4 +
    // 1 count that the sketch checks use.
    for (std::int32_t i = 0; i <= last - 1; i += 4) {
        xy.push_back(x[static_cast<std::size_t>(i)]);
        xy.push_back(y[static_cast<std::size_t>(i)]);
    }
    return xy;
}

// The area of the union of two polygons, by python3 with shapely.
double union_area(const std::vector<double>& a, const std::vector<double>& b, const std::filesystem::path& dir)
{
    const auto file = dir / "polygons.txt";
    {
        // The stream is closed at the end of this block, so the file is complete before python3
        // opens it.
        std::ofstream o(file);
        // Seventeen significant digits let each double round-trip exactly through the text.
        o.precision(17);
        for (const auto* poly : {&a, &b}) {
            for (std::size_t i = 0; i < poly->size(); i += 2)
                o << (*poly)[i] << ' ' << (*poly)[i + 1] << '\n';
            // The end line closes one polygon's vertex list; the script starts a new polygon after
            // it.
            o << "end\n";
        }
    }
    // The script builds one Polygon per end-terminated block and prints the area of the first two
    // polygons' union, reading the file path from sys.argv[1].
    const std::string cmd = "/usr/bin/python3 -c \"import sys\n"
                            "from shapely.geometry import Polygon\n"
                            "polys, cur = [], []\n"
                            "for l in open(sys.argv[1]):\n"
                            "    if l.strip() == 'end':\n"
                            "        polys.append(Polygon(cur)); cur = []\n"
                            "    else:\n"
                            "        cur.append(tuple(map(float, l.split())))\n"
                            "print(repr(polys[0].union(polys[1]).area))\" '" +
                            file.string() + "'";
    // pclose runs when the pointer leaves scope, on either return.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    double area = NAN;
    // A failed popen or output that does not parse as a number gives NaN, which the caller asserts
    // against.
    if (!p || std::fscanf(p.get(), "%lf", &area) != 1)
        return NAN;
    return area;
}

// The progress values shown in the point and line loops, each once.
std::vector<int> loop_progress(const std::vector<std::string>& calls)
{
    std::vector<int> out;
    // Only repaint calls count. "set 20% repaint" passes the length and suffix checks, substr(4)
    // gives "20% repaint" and stoi reads 20; a run of the same call counts once.
    for (const std::string& c : progress_runs(calls))
        if (c.size() > 12 && c.compare(c.size() - 8, 8, " repaint") == 0)
            out.push_back(std::stoi(c.substr(4)));
    return out;
}

// Every integer from from to to inclusive, or empty when from exceeds to.
std::vector<int> span(int from, int to)
{
    std::vector<int> out;
    for (int v = from; v <= to; ++v)
        out.push_back(v);
    return out;
}

// The spans joined in order, for example {{10, 12}, {40, 41}} gives 10, 11, 12, 40, 41.
std::vector<int> spans(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> out;
    for (const auto& [from, to] : ranges) {
        const std::vector<int> s = span(from, to);
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

const std::string extrude = "ComponentDefinition.Features.ExtrudeFeatures.AddByDistanceExtent";

} // namespace

TEST(inventor_porting, each_option_set_gives_its_slabs_on_either_side_of_the_rotors)
{
    // zf = T + a is the z of the far plane, a small gap above the rotors' top face; g is the depth
    // the groove adds.
    const double T = 10, a = 0.02, zf = T + a, g = 0.5;
    // Each case holds the options, the depths of the far inlet and outlet slabs, and the progress
    // values of the point and line loops. Inlet double-sided alone gives a full-T far inlet; in
    // the cases with shadow ports, both far slabs are T / 5 deep.
    struct {
        port_options o;
        double inlet_far, outlet_far; // depths on the far side (0: none)
        std::vector<int> progress;
    } cases[] = {
        {{false, false, false, false}, 0, 0, spans({{10, 29}, {40, 49}, {65, 74}})},
        {{true, false, false, false}, T, 0, spans({{10, 49}, {65, 84}})},
        {{true, false, true, false}, T / 5, T / 5, spans({{10, 59}, {65, 94}})},
        {{false, false, false, true}, 0, 0, spans({{10, 29}, {40, 44}, {55, 74}, {85, 89}})},
        {{true, true, true, true}, T / 5, T / 5, span(10, 99)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.o.inlet_double_sided << c.o.outlet_double_sided << c.o.shadow_ports
                                        << c.o.metering_groove);
        // Fillet 1 and resolution 10, with the groove only where the case asks for it.
        inventor_bench b("porting", 1, c.o.metering_groove, {}, 10);
        ASSERT_TRUE(b.ready());
        inventor_run run = b.run(c.o);
        const inventor_result r = inventor_draw_porting(run);
        EXPECT_EQ(r.end, inventor_end::built);
        EXPECT_EQ(r.stage, 17);
        EXPECT_TRUE(b.messages().empty());
        const port_design_record& p = b.ctx().port_design;
        // The expected volumes use the same every-fourth-point outlines that the sketches hold, so
        // shoelace area times depth matches each solid.
        const std::vector<double> inlet = taken_points(p.inlet_x, p.inlet_y, p.inlet_last);
        const std::vector<double> outlet = taken_points(p.outlet_x, p.outlet_y, p.outlet_last);
        const double A_in = shoelace_area(inlet), A_out = shoelace_area(outlet);

        // Near sides T deep into -z; the groove joins the outlet where it
        // overlaps it, so the outlet's slab holds the groove's other part.
        double outlet_near = A_out * T;
        if (c.o.metering_groove) {
            // The groove is merged into the outlet's slab, so only the groove's part outside the
            // outlet adds volume, g deep; joined must therefore exceed A_out.
            const double joined = union_area(outlet, taken_points(p.groove_x, p.groove_y, p.groove_last),
                                             b.base.folder);
            ASSERT_FALSE(std::isnan(joined));
            EXPECT_GT(joined, A_out);
            outlet_near += (joined - A_out) * g;
        }
        // Near slabs run from -T to 0, and far slabs run upward from zf through their far depth.
        std::vector<solid_span> want{{A_in * T, -T, 0}, {outlet_near, -T, 0}};
        if (c.inlet_far)
            want.push_back({A_in * c.inlet_far, zf, zf + c.inlet_far});
        if (c.outlet_far)
            want.push_back({A_out * c.outlet_far, zf, zf + c.outlet_far});
        ASSERT_EQ(b.opened().size(), 1u);
        expect_solids(read_inventor_solids(b.opened()[0]), want);

        // The part's body holds them all, valid and closed.
        const cad::model& part = b.inv->part(0);
        EXPECT_TRUE(part.valid_closed(b.inv->body(0)));
        // There is one piece per expected solid: the slabs stay disjoint within the body.
        EXPECT_EQ(part.pieces(b.inv->body(0)), static_cast<int>(want.size()));

        // Five sketches whatever is drawn: three on XY, two on the far plane.
        const auto sketches = b.inv->sketches_of(0);
        ASSERT_EQ(sketches.size(), 5u);
        // k1 and k2 count the sampled inlet and outlet points. A sketch with nothing drawn has
        // zero points and lines, and each closed outline has as many lines as points.
        const int k1 = (p.inlet_last - 1) / 4 + 1, k2 = (p.outlet_last - 1) / 4 + 1;
        const int drawn[5] = {k1, k2, c.o.metering_groove ? (p.groove_last - 1) / 4 + 1 : 0,
                              c.inlet_far ? k1 : 0, c.outlet_far ? k2 : 0};
        for (std::size_t s = 0; s < 5; ++s) {
            // The first three sketches lie on z = 0 and the last two on the far plane at zf.
            EXPECT_NEAR(sketches[s].z, s < 3 ? 0 : zf, 1e-12) << s;
            EXPECT_EQ(sketches[s].points, drawn[s]) << s;
            EXPECT_EQ(sketches[s].lines, drawn[s]) << s;
        }
        EXPECT_EQ(loop_progress(b.progress()), c.progress);
        const std::vector<std::string> p_runs = progress_runs(b.progress());
        // Whatever the options, the run starts with show, 5 % and 10 % and ends at 100 % before
        // closing.
        EXPECT_EQ(std::vector<std::string>(p_runs.begin(), p_runs.begin() + 3),
                  (std::vector<std::string>{"show", "set 5%", "set 10%"}));
        EXPECT_EQ(std::vector<std::string>(p_runs.end() - 2, p_runs.end()),
                  (std::vector<std::string>{"set 100%", "close"}));
    }
}

TEST(inventor_porting, journal_makes_the_sketches_then_points_lines_and_extrusions_in_order)
{
    // All four options with the groove, so all five sketches are filled and five extrusions are
    // made.
    inventor_bench b("porting_journal", 1, true, {}, 10);
    ASSERT_TRUE(b.ready());
    inventor_run run = b.run({true, true, true, true});
    ASSERT_EQ(inventor_draw_porting(run).end, inventor_end::built);
    const std::vector<std::string>& j = b.inv->journal();
    // Units before the component definition; sketches 1 to 3 on XY, the
    // offset plane from sketch 1, sketches 4 and 5 on it; the five point
    // collections; every outline's points, then each outline's lines and
    // profile; the five extrusions.
    const std::vector<std::string> xy_sketch{"0x05000203", "Item", "0x05000207", "0x05002401"};
    // call_sequence folds consecutive repeats of blocks of at most three members. The four-member
    // xy_sketch block therefore stays three times, while each outline's line loop folds to one
    // entry, leaving a five-member block per outline.
    const std::vector<std::string> outline{"0x05001202", "Item", "0x05002801", "0x05009710", "0x05005903"};
    std::vector<std::string> want{"GetObject", "CreateObject", "Visible", "FileManager.GetTemplateFile",
                                  "Documents.Add", "UnitsOfMeasure", "0x03003901", "0x03003907",
                                  "ComponentDefinition"};
    for (int s = 0; s < 3; ++s)
        want.insert(want.end(), xy_sketch.begin(), xy_sketch.end());
    // The five point collections and their point loops repeat as three-member blocks back to back,
    // so they fold into one.
    for (const char* m : {"TransientGeometry", "0x05000203", "0x05000706", "0x05000207", "0x05002401",
                          "0x05001203", "0x04004686", "0x05002A01"})
        want.push_back(m);
    for (int s = 0; s < 5; ++s)
        want.insert(want.end(), outline.begin(), outline.end());
    // The five extrusions follow one another, so they fold to a single entry.
    want.push_back(extrude);
    want.push_back("ActiveView.Fit");
    EXPECT_EQ(call_sequence(j), want);
    // These counts come from the unfolded journal, five each, which the folding hides.
    EXPECT_EQ(lines_of(j, "0x05002401").size(), 5u);
    EXPECT_EQ(lines_of(j, "0x05001203").size(), 5u);
    const std::string offset = lines_of(j, "0x05000706").at(0);
    // The offset is the last argument before " ->": (10 + 0.02) mm is 1.002 cm.
    EXPECT_DOUBLE_EQ(std::stod(offset.substr(offset.rfind(' ', offset.find(" ->") - 1) + 1)), (10 + 0.02) / 10);
    // The offset plane is taken from sketch 1.
    const std::string first_sketch = lines_of(j, "0x05002401").at(0);
    // The first sketch's line ends with the object it returned, and the offset line must name that
    // object among its arguments.
    const std::string sketch1 = first_sketch.substr(first_sketch.rfind(' ') + 1);
    EXPECT_NE(offset.find(" " + sketch1 + " "), std::string::npos) << offset;

    // Inlet near, inlet far, outlet near, outlet far, groove: depths in cm.
    std::vector<std::string> extrusions;
    // Each extrusion line is cut at " ->", then stepped back three spaces to keep its last three
    // arguments, the first of them the depth in cm.
    for (const std::string& l : lines_of(j, extrude)) {
        const std::string args = l.substr(0, l.find(" ->"));
        std::size_t at = args.size();
        for (int field = 0; field < 3; ++field)
            at = args.rfind(' ', at - 1);
        extrusions.push_back(args.substr(at + 1));
    }
    // 10 mm gives 1, T / 5 = 2 mm gives 0.2 and g = 0.5 mm gives 0.05; the journal prints 17
    // significant digits, hence the trailing digits.
    EXPECT_EQ(extrusions, (std::vector<std::string>{"1 20994 20481", "0.20000000000000001 20993 20481",
                                                    "1 20994 20481", "0.20000000000000001 20993 20481",
                                                    "0.050000000000000003 20994 20481"}));
    // Even unfolded, the journal ends on the view fit, so no call, not even QueryInterface,
    // follows it.
    EXPECT_EQ(journal_members(j).back(), "ActiveView.Fit");
}

} // namespace pellucor::test
