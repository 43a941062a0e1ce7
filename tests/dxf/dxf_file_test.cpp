/*
 * Tests DXF output of rotor and port profiles. The pure functions are checked first: the fixed
 * head and tail with ten lines per vertex, six-decimal coordinates, inch conversion, and the walks
 * that find where a port or groove outline ends. The writer commands run next, on a design
 * calculated by the fixture, with scripted dialogs that record each save request and answer it
 * from a queue. These tests check the dialog fields, the path slots, the resolution setting,
 * refusals that come before any dialog, and error messages. Written files are read back by an
 * external reader, and a test skips when that reader cannot run.
 */
#include "dxf/dxf_profile_file.h"
#include "dxf/dxf_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>

#include "../cnc/live_records.h"
#include "../design/design_fixture.h"
#include "core/calculated_design.h"
#include "core/output_texts.h"
#include "dxf/dxf_texts.h"
#include "dxf_reader.h"
#include "../support/designed_ports.h"
#include "../support/exhausted_dialogs.h"

namespace pellucor::test {

namespace {

namespace fs = std::filesystem;

// Ends every line in CR LF, the last one too, so the result can be compared byte for byte with
// expected_two_vertex_file.
std::string joined_crlf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// The whole file for the vertices (1.5, -2) and (0, 0), as the format gives
// it: one group code or value per line.
std::string expected_two_vertex_file()
{
    // The raw string starts directly with " 0" and ends with a newline after EOF, so each of its
    // lines ends in LF.
    std::string text = R"( 0
SECTION
 2
HEADER
 0
ENDSEC
 0
SECTION
 2
TABLES
 0
TABLE
 2
LAYER
 70
6
 0
LAYER
 2
0
 70
64
 62
7
 6
CONTINUOUS
 0
LAYER
 2
POINTLAYER
 70
64
 62
30
 6
CONTINUOUS
 0
LAYER
 2
LINELAYER
 70
64
 62
30
 6
CONTINUOUS
 0
LAYER
 2
CODELAYER
 70
64
 62
30
 6
CONTINUOUS
 0
LAYER
 2
DESCSLAYER
 70
64
 62
30
 6
CONTINUOUS
 0
LAYER
 2
COORDSLAYER
 70
64
 62
30
 6
CONTINUOUS
 0
ENDTAB
 0
ENDSEC
 0
SECTION
 2
BLOCKS
 0
ENDSEC
 0
SECTION
 2
ENTITIES
 0
POLYLINE
 8
LINELAYER
 70
0
 66
1
 10
0.000000
 20
0.000000
 30
0.000000
 0
VERTEX
 8
LINELAYER
 10
1.500000
 20
-2.000000
 30
0.000000
 0
VERTEX
 8
LINELAYER
 10
0.000000
 20
0.000000
 30
0.000000
 0
SEQEND
 0
ENDSEC
 0
EOF
)";
    std::string out;
    // Puts a CR before each LF, which makes the text end every line in CR LF, the same as the
    // writer's output.
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

fs::path scratch(const std::string& name)
{
    // Each test gets its own folder, emptied first, so a file left by an earlier run cannot
    // satisfy an exists or content check.
    const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "dxf" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The reader ran and found an R12 file with no audit error and one polyline;
// a test skips with the reason when the reader cannot run.
#define READ_OR_SKIP(reading, path)                                                                    \
    const dxf_reading reading = read_dxf_with_ezdxf(path);                                             \
    if (!reading.skip_reason.empty())                                                                  \
        GTEST_SKIP() << reading.skip_reason;                                                           \
    ASSERT_EQ(reading.version, "AC1009") << (reading.audit_messages.empty() ? "" : reading.audit_messages[0]); \
    EXPECT_EQ(reading.audit_errors, 0) << (reading.audit_messages.empty() ? "" : reading.audit_messages[0]); \
    EXPECT_TRUE(reading.other_entities.empty());                                                       \
    ASSERT_EQ(reading.polylines.size(), 1u)

// The worked design calculated: N lobes, e 2, Ro 6, Rr 15, fillets 1 or none.
class dxf_writer_test : public ::testing::Test {
protected:
    // Shared state the writers read and update: the design records, app_state path slots and
    // cnc_settings.
    context ctx;
    // Queue of answers for save dialogs, plus the requests and messages that were shown.
    scripted_dialogs dlg;
    // The box values left by the last calculate, passed to the outer rotor writer.
    design_boxes boxes;
    fs::path folder;

    void calculate(int lobes, double fillet)
    {
        // ui_language is set to 1 before the chain runs, so the stored boxes and messages come
        // from one fixed language.
        set_design(ctx, lobes, fillet);
        ctx.app_state.ui_language = 1;
        const chain_outcome run = run_chain(ctx);
        ASSERT_TRUE(run.completed) << run.message;
        boxes = run.run.boxes;
    }
    void SetUp() override { folder = scratch(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    // Queues p as the answer to the next save dialog and returns it, so the test can find the file
    // afterwards.
    fs::path answer(const std::string& name)
    {
        const fs::path p = folder / name;
        dlg.save_paths.push_back(p.string());
        return p;
    }
    static std::vector<std::string> lines_of(const fs::path& p)
    {
        std::vector<std::string> lines;
        // The EXPECT fails, but the split lines are still returned, when any line lacks CR LF.
        EXPECT_TRUE(split_crlf(file_bytes(p), lines)) << "every line ends in CR LF";
        return lines;
    }
};

} // namespace

TEST(dxf_profile_file, head_vertices_and_tail_are_byte_exact)
{
    const std::vector<std::string> lines = dxf_profile_lines({{1.5, -2}, {0, 0}}, false);
    EXPECT_EQ(joined_crlf(lines), expected_two_vertex_file());
    // 110 fixed lines plus 10 per vertex (" 0", VERTEX, layer, and the x, y and z groups);
    // dxf_head_lines is the index of the first "VERTEX".
    EXPECT_EQ(lines.size(), 110u + 10 * 2);
    EXPECT_EQ(lines[dxf_head_lines - 1], " 0");
    EXPECT_EQ(lines[dxf_head_lines], "VERTEX");
    // With no vertices the head and tail are still written: 110 lines.
    EXPECT_EQ(dxf_profile_lines({}, false).size(), 110u);
}

TEST(dxf_profile_file, coordinates_have_six_decimals_and_a_point)
{
    struct row {
        double value;
        const char* text;
    };
    // Rounding is to nearest at six places (0.1234566 gives 0.123457). Values that round to zero
    // print without a minus sign, -0.0 and -0.0000004 included.
    const row rows[] = {
        {0, "0.000000"},          {-0.0, "0.000000"},         {1, "1.000000"},
        {-12.7, "-12.700000"},    {0.1234564, "0.123456"},    {0.1234566, "0.123457"},
        {-0.0000004, "0.000000"}, {0.0000006, "0.000001"},    {123456.5, "123456.500000"},
        {-25.4 / 25.4, "-1.000000"}, {1e-12, "0.000000"},     {-7.0000005001, "-7.000001"},
    };
    for (const row& r : rows)
        EXPECT_EQ(format_dxf_coord(r.value), r.text) << r.value;
}

TEST(dxf_profile_file, inches_divide_every_coordinate_by_25_4)
{
    const std::vector<std::string> lines = dxf_profile_lines({{25.4, -12.7}, {-25.4, 0}}, true);
    // dxf_head_lines + 4 is the first vertex's x value and + 6 its y; + 10 steps to the next
    // vertex. So 25.4 becomes 1 and -12.7 becomes -0.5.
    EXPECT_EQ(lines[dxf_head_lines + 4], "1.000000");
    EXPECT_EQ(lines[dxf_head_lines + 6], "-0.500000");
    EXPECT_EQ(lines[dxf_head_lines + 10 + 4], "-1.000000");
    EXPECT_EQ(lines[dxf_head_lines + 10 + 6], "0.000000");
}

TEST(dxf_walks, port_and_groove_outlines_end_at_their_marks)
{
    // An outline as port design stores it: points 0..3, point 3 repeating 0.
    std::vector<double> x(72001, 0.0), y(72001, 0.0);
    const double px[] = {5, 6, 7, 5}, py[] = {-1, -2, -3, -1};
    std::copy(std::begin(px), std::end(px), x.begin());
    std::copy(std::begin(py), std::end(py), y.begin());
    auto port = port_outline_vertices(x, y);
    ASSERT_TRUE(port);
    ASSERT_EQ(port->size(), 3u + 2); // last index + 2
    EXPECT_EQ(port->front().x, 5);
    EXPECT_EQ((*port)[3].y, -1);
    EXPECT_EQ(port->back().x, 5);
    EXPECT_EQ(port->back().y, -1);

    // Never filled: one vertex at the origin.
    const std::vector<double> zeros(72001, 0.0);
    port = port_outline_vertices(zeros, zeros);
    ASSERT_TRUE(port);
    ASSERT_EQ(port->size(), 1u);
    EXPECT_EQ(port->front().x, 0);

    // No X of 0 within the walk's reach: no outline (a zero beyond it does
    // not count).
    std::vector<double> endless(72001, 1.0);
    // A 0 placed just past dxf_walk_last lies outside the walk and gives no outline. Placed at
    // dxf_walk_last, it gives indices 0 to dxf_walk_last - 1 plus the closing vertex.
    endless[dxf_walk_last + 1] = 0;
    EXPECT_FALSE(port_outline_vertices(endless, endless));
    endless[dxf_walk_last] = 0;
    port = port_outline_vertices(endless, endless);
    ASSERT_TRUE(port);
    EXPECT_EQ(port->size(), static_cast<std::size_t>(dxf_walk_last) + 1);

    // The groove: up to the mouth's outer point, not into the extension.
    port_design_record pd;
    // The mouth's outer X of 13 matches index 3. Points 0 to 3 are emitted, then point 0 again as
    // (10, 1); points 4 and 5 are left out.
    const double gx[] = {10, 11, 12, 13, 12.5, 10}, gy[] = {1, 2, 3, 2, 1, 1};
    std::copy(std::begin(gx), std::end(gx), pd.groove_x.begin());
    std::copy(std::begin(gy), std::end(gy), pd.groove_y.begin());
    pd.groove_mouth_outer_x = 13;
    auto groove = groove_outline_vertices(pd);
    ASSERT_TRUE(groove);
    ASSERT_EQ(groove->size(), 3u + 2); // groove_mouth_last + 2
    EXPECT_EQ((*groove)[3].x, 13);
    EXPECT_EQ((*groove)[4].x, 10);
    EXPECT_EQ((*groove)[4].y, 1);

    // Never designed: two vertices at the origin.
    groove = groove_outline_vertices(port_design_record{});
    ASSERT_TRUE(groove);
    EXPECT_EQ(groove->size(), 2u);
    // Cleared by a groove design that then failed: no point matches.
    port_design_record failed;
    // The groove arrays stay zero, and no point has X 13, so the walk fails.
    failed.groove_mouth_outer_x = 13;
    EXPECT_FALSE(groove_outline_vertices(failed));
}

TEST_F(dxf_writer_test, inner_rotor_file_is_read_back_on_the_profile)
{
    calculate(6, 1);
    // Switching language and separator after the calculation checks that the title and the number
    // format do not follow either.
    ctx.app_state.ui_language = 2; // the titles are English in both languages
    ctx.app_state.decimal_separator = ','; // and the numbers keep their point
    const fs::path p = answer("inner.dxf");
    write_inner_rotor_dxf(ctx, dlg);
    EXPECT_TRUE(dlg.messages.empty());
    ASSERT_EQ(dlg.save_requests.size(), 1u);
    const file_request& r = dlg.save_requests[0];
    EXPECT_EQ(r.title, "Pellucor V2021 - Save Inner Rotor Profile As DXF");
    EXPECT_EQ(r.filter, "All files|*.*|DXF|*.dxf");
    // Index 2 selects the DXF filter, the second pair in the filter string.
    EXPECT_EQ(r.filter_index, 2);
    EXPECT_EQ(r.default_ext, "dxf");
    EXPECT_TRUE(r.overwrite_prompt);
    EXPECT_EQ(ctx.app_state.last_inner_path, p.string());
    // The rotor writers leave the CNC resolution alone; only the port writers set it, to 6.
    EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, 0);

    const std::string bytes = file_bytes(p);
    const std::vector<std::string> lines = lines_of(p);
    // 3601 vertices: the 3600 profile points and then the first point again.
    ASSERT_EQ(lines.size(), 110u + 10 * 3601);
    EXPECT_EQ(bytes.find(','), std::string::npos);
    // The head as the format gives it, up to the first vertex's name.
    const std::string head = expected_two_vertex_file().substr(0, expected_two_vertex_file().find("VERTEX"));
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // The value after group 70 in the layer table, which lists six LAYER entries.
    EXPECT_EQ(lines[15], "6");
    EXPECT_EQ(lines[104], " 0");
    EXPECT_EQ(lines[105], "VERTEX");
    const std::string tail = "SEQEND\r\n 0\r\nENDSEC\r\n 0\r\nEOF\r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    // Vertex 3601 repeats vertex 1.
    EXPECT_EQ(lines[105 + 4], lines[105 + 3600 * 10 + 4]);
    EXPECT_EQ(lines[105 + 6], lines[105 + 3600 * 10 + 6]);

    // From here the file must open as R12, with no audit error and a single polyline.
    READ_OR_SKIP(dxf, p);
    EXPECT_EQ(dxf.layers, (std::vector<std::string>{"0", "POINTLAYER", "LINELAYER", "CODELAYER", "DESCSLAYER",
                                                    "COORDSLAYER", "Defpoints"}));
    const auto& poly = dxf.polylines[0];
    EXPECT_EQ(poly.layer, "LINELAYER");
    ASSERT_EQ(poly.vertex_count, 3601);
    EXPECT_FALSE(poly.closed);
    for (int i = 0; i < 3601; ++i) {
        // i % 3600 maps vertex 3600 back to profile point 0. A tolerance of 5e-7 allows rounding
        // at the sixth decimal.
        ASSERT_NEAR(poly.x[i], ctx.rotor_profiles.inner_x[i % 3600], 5e-7) << i;
        ASSERT_NEAR(poly.y[i], ctx.rotor_profiles.inner_y[i % 3600], 5e-7) << i;
        ASSERT_EQ(poly.z[i], 0);
    }
}

TEST_F(dxf_writer_test, inner_rotor_in_inches_and_cancel)
{
    calculate(6, 1);
    // Cancel or an empty name: an existing file and the path slot stay.
    const fs::path p = folder / "inner.dxf";
    std::ofstream(p) << "old";
    ctx.app_state.last_inner_path = "before";
    // Cancel arrives as nullopt and an empty name as an empty string; both must leave the file and
    // last_inner_path untouched and show no message.
    dlg.save_paths.push_back(std::nullopt);
    write_inner_rotor_dxf(ctx, dlg);
    dlg.save_paths.push_back(std::string());
    write_inner_rotor_dxf(ctx, dlg);
    EXPECT_EQ(file_bytes(p), "old");
    EXPECT_EQ(ctx.app_state.last_inner_path, "before");
    EXPECT_TRUE(dlg.messages.empty());

    // Length units 2 is inches: every coordinate is divided by 25.4.
    ctx.app_state.length_units = 2;
    answer("inner.dxf");
    write_inner_rotor_dxf(ctx, dlg);
    READ_OR_SKIP(dxf, p);
    const auto& poly = dxf.polylines[0];
    ASSERT_EQ(poly.vertex_count, 3601);
    for (int i = 0; i < 3600; i += 7) {
        ASSERT_NEAR(poly.x[i], ctx.rotor_profiles.inner_x[i] / 25.4, 5e-7) << i;
        ASSERT_NEAR(poly.y[i], ctx.rotor_profiles.inner_y[i] / 25.4, 5e-7) << i;
    }
}

TEST_F(dxf_writer_test, outer_rotor_file_is_read_back_on_the_stored_profile)
{
    struct row {
        double fillet;
        int vertices;
        std::size_t lines;
    };
    // Line counts follow 110 + 10 per vertex: 3026 vertices give 30370 lines, and 1814 give 18250.
    for (const row& r : {row{1, 3026, 30370}, row{0, 1814, 18250}}) {
        SCOPED_TRACE(r.fillet);
        calculate(6, r.fillet);
        const std::vector<double> stored = ctx.rotor_profiles.outer_profile;
        const std::int32_t stored_last = ctx.rotor_profiles.outer_profile_last;
        const fs::path p = answer("outer" + std::to_string(r.vertices) + ".dxf");
        // Cleared so that index 0 is this row's request.
        dlg.save_requests.clear();
        write_outer_rotor_dxf(ctx, dlg, boxes);
        EXPECT_TRUE(dlg.messages.empty());
        ASSERT_EQ(dlg.save_requests.size(), 1u);
        EXPECT_EQ(dlg.save_requests[0].title, "Pellucor V2021 - Save Outer Rotor Profile As DXF");
        EXPECT_EQ(ctx.app_state.last_outer_path, p.string());
        // The stored profile stays as the calculation left it.
        EXPECT_EQ(ctx.rotor_profiles.outer_profile, stored);
        EXPECT_EQ(lines_of(p).size(), r.lines);

        READ_OR_SKIP(dxf, p);
        const auto& poly = dxf.polylines[0];
        EXPECT_EQ(poly.layer, "LINELAYER");
        ASSERT_EQ(poly.vertex_count, r.vertices);
        const int n = poly.vertex_count;
        // The drawing closes on its first point. Vertices 1 and n - 2 repeat that point to within
        // rounding.
        EXPECT_EQ(poly.x[0], poly.x[n - 1]);
        EXPECT_EQ(poly.y[0], poly.y[n - 1]);
        EXPECT_NEAR(poly.x[1], poly.x[0], 2e-6);
        EXPECT_NEAR(poly.y[1], poly.y[0], 2e-6);
        EXPECT_NEAR(poly.x[n - 2], poly.x[0], 2e-6);
        EXPECT_NEAR(poly.y[n - 2], poly.y[0], 2e-6);
        EXPECT_NEAR(std::hypot(poly.x[0], poly.y[0]), ctx.rotor_design.outer_root_radius, 1e-6);

        // Every vertex is a point of the calculated bore (stored about the
        // inner rotor's centre, as x - e), in the same order, and every
        // stored point is drawn.
        const double e = ctx.rotor_design.eccentricity;
        const double l = ctx.rotor_profiles.outer_lobe_tip_radius;
        // stored interleaves x and y, so stored_last / 2 is the index of the last stored point.
        std::vector<bool> drawn(stored_last / 2 + 1, false);
        // Without fillets the first point is stored last.
        std::size_t k = r.fillet != 0 ? 0 : drawn.size() - 1; // the stored point of the vertex before
        for (int i = 0; i < n; ++i) {
            auto dist = [&](std::size_t j) {
                return std::hypot(poly.x[i] - (stored[2 * j] + e), poly.y[i] - stored[2 * j + 1]);
            };
            // Each vertex must sit on the same stored point as the previous vertex or on the next
            // one, wrapping at the end. This enforces the order and allows repeated points.
            const std::size_t best = dist((k + 1) % drawn.size()) < dist(k) ? (k + 1) % drawn.size() : k;
            ASSERT_LT(dist(best), 2e-6) << "vertex " << i;
            drawn[best] = true;
            k = best;
            // No vertex lies inside the lobe tip circle.
            ASSERT_GT(std::hypot(poly.x[i], poly.y[i]), l - 1e-6) << "vertex " << i;
            ASSERT_EQ(poly.z[i], 0);
        }
        EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](bool b) { return b; }));
    }
}

TEST_F(dxf_writer_test, outer_rotor_reads_the_boxes_into_its_own_copy)
{
    // The boxes in inches, calculated so: the drawing shows the inch
    // dimensions, rotor_design holds millimetres.
    set_design(ctx, 6, 1);
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = 2;
    // Starts from the design's own boxes and replaces the lengths with inch values; the lobe count
    // stays 6.
    design_boxes inch = boxes_of(ctx.rotor_design);
    inch.inches = true;
    inch.ecc = "0.08";
    inch.radouter = "0.24";
    inch.radinnroot = "0.6";
    inch.fillet = "0.04";
    inch.outer_root = "0.84";
    inch.clearn = "0.004";
    inch.thick = "0.4";
    inch.shaftdiameter = "0.4";
    inch.maxdiameter = "2.4";
    inch.axial_clear = "0.001";
    inch.minmaterial = "0.12";
    inch.radial_clear = "0.002";
    const profile_outcome calc = calculate_profiles(ctx, inch, false);
    ASSERT_TRUE(calc.completed) << (calc.messages.empty() ? "" : calc.messages.back());
    inch = calc.boxes;
    const rotor_design_record mm = ctx.rotor_design;
    // calculate_profiles stores millimetres: 0.08 in × 25.4 = 2.032 mm.
    ASSERT_NEAR(mm.eccentricity, 0.08 * 25.4, 1e-12);
    // Snapshot of the live records, compared after each writer call.
    const std::string live = live_records_bytes(ctx);
    // Cancel: nothing of the boxes reaches the shared records.
    dlg.save_paths.push_back(std::nullopt);
    // Cancel must not copy the box values into any shared record, nor set last_outer_path.
    write_outer_rotor_dxf(ctx, dlg, inch);
    EXPECT_TRUE(same_live_records(live, ctx));
    EXPECT_TRUE(ctx.app_state.last_outer_path.empty());

    const fs::path p = answer("outer_inch.dxf");
    write_outer_rotor_dxf(ctx, dlg, inch);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    READ_OR_SKIP(dxf, p);
    const auto& poly = dxf.polylines[0];
    ASSERT_EQ(poly.vertex_count, 3026);
    // The root radius is written back in inches, matching the inch boxes.
    EXPECT_NEAR(std::hypot(poly.x[0], poly.y[0]), mm.outer_root_radius / 25.4, 1e-6);
    double nearest = 1e9;
    for (int i = 0; i < poly.vertex_count; ++i)
        nearest = std::min(nearest, std::hypot(poly.x[i], poly.y[i]));
    // Inner root 0.6 plus eccentricity 0.08 gives 0.68 in, the nearest any vertex comes to the
    // centre.
    EXPECT_NEAR(nearest, 0.6 + 0.08, 1e-6); // the middle of each lobe arc
    EXPECT_TRUE(same_live_records(live, ctx));
}

// Told before the dialog, as the outer rotor's CNC files tell it. Typed
// since the calculation, such boxes are refused with the Calculate Profiles
// message; a calculated design whose boxes held them would be told that no
// rotor can be formed.
TEST_F(dxf_writer_test, outer_rotor_arcs_that_cannot_be_formed_are_told_before_the_dialog)
{
    calculate(6, 1);
    const std::string live = live_records_bytes(ctx);
    const std::shared_ptr<const calculated_design_record> calculated = ctx.calculated;
    std::vector<design_boxes> refused;
    // Lobe counts out of range, non-integral text or too large to convert.
    for (const char* lobes : {"1", "0", "2", "-7", "31", "40000", "2000000000", "1e10", "1e308"}) {
        refused.push_back(boxes);
        refused.back().numlobes = lobes;
    }
    refused.push_back(boxes);
    refused.back().fillet = boxes.outer_root; // no room for the fillet centres
    refused.push_back(boxes);
    refused.back().ecc = "1e308";
    // Each refused box set is tried twice. Against the calculated boxes, the change is reported as
    // design_changed. Once the boxes are placed in a copy of the calculated record, the geometry
    // is checked and outer_rotor_impossible is reported.
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = language;
        for (const design_boxes& b : refused) {
            SCOPED_TRACE(b.numlobes + " " + b.ecc + " " + b.fillet);
            // Restores the original calculated record, since the previous pass replaced it.
            ctx.calculated = calculated;
            dlg.messages.clear();
            write_outer_rotor_dxf(ctx, dlg, b);
            EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(output_texts::design_changed, language)});
            auto held = std::make_shared<calculated_design_record>(*calculated);
            held->boxes = b;
            ctx.calculated = std::move(held);
            dlg.messages.clear();
            write_outer_rotor_dxf(ctx, dlg, b);
            EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(dxf_texts::outer_rotor_impossible, language)});
        }
    }
    // No pass reaches the dialog, and the live records are untouched throughout.
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_TRUE(same_live_records(live, ctx));
}

TEST_F(dxf_writer_test, port_writers_set_six_decimals_and_their_own_path_slot)
{
    struct row {
        const char* name;
        void (*write)(context&, dialogs&);
        const char* title;
        bool inner_slot, outer_slot;
        // 1 for a port, from the walk of an all-zero outline; 2 for the groove, from its mouth
        // match at point 0.
        int vertices; // of outlines never designed
    };
    const row rows[] = {
        {"inlet", write_inlet_port_dxf, "Pellucor V2021 - Save Inlet Port Profile As DXF", true, false, 1},
        {"outlet", write_outlet_port_dxf, "Pellucor V2021 - Save Outlet Port Profile As DXF", false, true, 1},
        {"groove", write_metering_groove_dxf, "Pellucor V2021 - Save Metering Groove Profile As DXF", false, false,
         2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // A calculated rotor set whose ports were never designed: the ports
        // message, no dialog, nothing taken.
        context c;
        set_design(c, 6, 1);
        ASSERT_TRUE(run_chain(c).completed);
        scripted_dialogs d;
        // The queued cancel is not consumed here, because the refusal comes first; the write after
        // the ports are taken uses it.
        d.save_paths.push_back(std::nullopt);
        r.write(c, d);
        EXPECT_EQ(d.texts(), std::vector<std::string>{output_texts::ports_not_designed.en});
        EXPECT_TRUE(d.save_requests.empty());
        EXPECT_EQ(c.cnc_settings.machine_res_decimals, 0);
        EXPECT_TRUE(c.app_state.last_inner_path.empty());
        EXPECT_TRUE(c.app_state.last_outer_path.empty());

        // Its empty port record taken as the ports of the design. The
        // groove's drawing also needs a groove their Design Ports designed:
        // without one the groove message and no dialog.
        ASSERT_TRUE(take_ports_as_designed(c));
        d.messages.clear();
        // The groove writer also checks groove_designed in the taken ports, so it is refused once
        // more before the flag is set and the ports are taken again.
        if (r.write == write_metering_groove_dxf) {
            r.write(c, d);
            EXPECT_EQ(d.texts(), std::vector<std::string>{output_texts::groove_not_designed.en});
            EXPECT_TRUE(d.save_requests.empty());
            d.messages.clear();
            c.port_design.groove_designed = true;
            ASSERT_TRUE(take_ports_as_designed(c));
        }
        // This consumes the queued cancel, which leaves the resolution at 0. The next write, with
        // a path, sets it to 6.
        r.write(c, d);
        EXPECT_EQ(c.cnc_settings.machine_res_decimals, 0);
        const fs::path p = folder / (std::string(r.name) + ".dxf");
        d.save_paths.push_back(p.string());
        r.write(c, d);
        // Two requests: the cancelled one and this one.
        ASSERT_EQ(d.save_requests.size(), 2u);
        EXPECT_EQ(d.save_requests[1].title, r.title);
        EXPECT_EQ(d.save_requests[1].filter, "All files|*.*|DXF|*.dxf");
        EXPECT_EQ(d.save_requests[1].filter_index, 2);
        EXPECT_EQ(d.save_requests[1].default_ext, "dxf");
        EXPECT_EQ(c.cnc_settings.machine_res_decimals, 6);
        // The inlet writer stores its path in the inner slot and the outlet writer in the outer
        // slot; the groove writer stores it in neither.
        EXPECT_EQ(c.app_state.last_inner_path, r.inner_slot ? p.string() : "");
        EXPECT_EQ(c.app_state.last_outer_path, r.outer_slot ? p.string() : "");
        EXPECT_TRUE(d.messages.empty());
        READ_OR_SKIP(dxf, p);
        EXPECT_EQ(dxf.polylines[0].vertex_count, r.vertices);
        EXPECT_EQ(dxf.polylines[0].x[0], 0);
    }
}

// The port drawings are of the ports designed for the calculated design:
// the live record changed since reaches no drawing, and a calculation that
// did not redesign the ports leaves none to draw.
TEST_F(dxf_writer_test, port_drawings_are_of_the_ports_designed_for_the_calculated_design)
{
    calculate(6, 1);
    port_design_record& live = ctx.port_design;
    // Four corners and then X 0 at index 4, so the walk gives 3 + 2 = 5 vertices, or 110 + 50
    // lines.
    const double xs[] = {5, 6, 6, 5}, ys[] = {-1, -1, -2, -2};
    for (std::size_t k = 0; k < 4; ++k) {
        live.inlet_x[k] = xs[k];
        live.inlet_y[k] = ys[k];
    }
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const fs::path designed = answer("designed.dxf");
    write_inlet_port_dxf(ctx, dlg);
    // Edits to the live record after take_ports_as_designed must not reach the drawing: the later
    // file is byte-identical.
    live.inlet_x[1] = 7;
    live.inlet_y[2] = -3;
    const fs::path later = answer("later.dxf");
    write_inlet_port_dxf(ctx, dlg);
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_EQ(lines_of(designed).size(), 110u + 10 * 5);
    EXPECT_EQ(file_bytes(later), file_bytes(designed));

    // A recalculation that does not take the ports again leaves no designed ports, so all three
    // port writers refuse.
    ASSERT_TRUE(run_chain(ctx).completed);
    dlg.save_requests.clear();
    for (auto write : {write_inlet_port_dxf, write_outlet_port_dxf, write_metering_groove_dxf}) {
        answer("refused.dxf");
        write(ctx, dlg);
    }
    EXPECT_EQ(dlg.texts(), std::vector<std::string>(3, output_texts::ports_not_designed.en));
    EXPECT_TRUE(dlg.save_requests.empty());
    EXPECT_FALSE(fs::exists(folder / "refused.dxf"));
}

TEST_F(dxf_writer_test, an_outline_without_end_mark_leaves_the_old_file_and_names_it)
{
    calculate(6, 1);
    const fs::path p = folder / "inlet.dxf";
    std::ofstream(p) << "old";
    // No X of 0 anywhere, so the inlet walk finds no end mark.
    std::fill(ctx.port_design.inlet_x.begin(), ctx.port_design.inlet_x.end(), 1.0);
    ASSERT_TRUE(take_ports_as_designed(ctx));
    ctx.app_state.ui_language = 2;
    answer("inlet.dxf");
    write_inlet_port_dxf(ctx, dlg);
    // The walk fails after the dialog, and the old file is left as it was.
    EXPECT_EQ(file_bytes(p), "old");
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{"Die DXF-Datei konnte nicht geschrieben werden:\r" + p.string() +
                                                    "\rDie Kontur hat in ihrem Feld keinen Endpunkt."});
    // The path and the resolution were taken before the walk.
    EXPECT_EQ(ctx.app_state.last_inner_path, p.string());
    EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, 6);

    dlg.messages.clear();
    ctx.app_state.ui_language = 1;
    // The groove arrays are all zero, so no point has X 13.
    ctx.port_design.groove_mouth_outer_x = 13; // no point of the outline is its mouth
    ASSERT_TRUE(take_ports_as_designed(ctx));
    const fs::path g = answer("groove.dxf");
    // As a groove design that failed leaves the ports: refused before the dialog.
    const std::size_t asked = dlg.save_requests.size();
    write_metering_groove_dxf(ctx, dlg);
    EXPECT_EQ(dlg.save_requests.size(), asked);
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{output_texts::groove_not_designed.en});
    dlg.messages.clear();
    // Taken as a designed groove, its walk finds no end mark.
    ctx.port_design.groove_designed = true;
    ASSERT_TRUE(take_ports_as_designed(ctx));
    write_metering_groove_dxf(ctx, dlg);
    // Nothing is created at the chosen path.
    EXPECT_FALSE(fs::exists(g));
    EXPECT_EQ(dlg.texts(), std::vector<std::string>{"The DXF file could not be written:\r" + g.string() +
                                                    "\rThe outline has no end point in its array."});
}

TEST_F(dxf_writer_test, a_file_that_cannot_be_written_is_named)
{
    calculate(6, 1);
    // The parent folder does not exist, so opening the file fails.
    const fs::path p = folder / "no such folder" / "inner.dxf";
    dlg.save_paths.push_back(p.string());
    write_inner_rotor_dxf(ctx, dlg);
    ASSERT_EQ(dlg.messages.size(), 1u);
    // rfind with position 0 checks that the message starts with this prefix and path; the text
    // after it is not checked.
    EXPECT_EQ(dlg.last_message().rfind("The DXF file could not be written:\r" + p.string() + "\r", 0), 0u)
        << dlg.last_message();
    EXPECT_FALSE(fs::exists(p));
}

TEST(dxf_menu, metering_groove_entry_follows_the_groove_box)
{
    // 1 enables the entry and 0 disables it; any other value gives nullopt.
    EXPECT_EQ(metering_groove_entry_enabled(1), std::optional<bool>(true));
    EXPECT_EQ(metering_groove_entry_enabled(0), std::optional<bool>(false));
    EXPECT_EQ(metering_groove_entry_enabled(2), std::nullopt);
}

} // namespace pellucor::test

namespace pellucor::test {

namespace {
// The five drawings of the DXF Files menu, each with the design window's boxes.
struct dxf_drawing {
    // Label used in traces.
    const char* name;
    // One signature for all five drawings; the writers that do not take the boxes ignore them.
    std::function<void(context&, dialogs&, const design_boxes&)> write;
};
const dxf_drawing drawings[] = {
    {"inner rotor", [](context& c, dialogs& d, const design_boxes&) { write_inner_rotor_dxf(c, d); }},
    {"outer rotor", [](context& c, dialogs& d, const design_boxes& b) { write_outer_rotor_dxf(c, d, b); }},
    {"inlet port", [](context& c, dialogs& d, const design_boxes&) { write_inlet_port_dxf(c, d); }},
    {"outlet port", [](context& c, dialogs& d, const design_boxes&) { write_outlet_port_dxf(c, d); }},
    {"metering groove", [](context& c, dialogs& d, const design_boxes&) { write_metering_groove_dxf(c, d); }},
};

} // namespace

TEST_F(dxf_writer_test, without_a_calculated_design_every_drawing_refuses_before_its_dialog)
{
    struct ending {
        const char* name;
        std::function<void()> apply;
    };
    const ending endings[] = {
        {"never calculated", [&] { ctx = context{}; }},
        // What Open, New, the recent entries, Clear Design and the design assist do.
        {"calculated design ended", [&] { end_calculated_design(ctx); }},
        {"Calculate Profiles stopped at a check",
         [&] {
             design_boxes zero = boxes;
             zero.ecc = "0";
             // On failure the ASSERT returns only from this lambda, but the failure is still
             // recorded.
             ASSERT_FALSE(calculate_profiles(ctx, zero, false).completed);
         }},
    };
    for (const ending& e : endings) {
        for (int language : {1, 2}) {
            // Recalculated on each pass, so every ending starts from a freshly calculated design.
            calculate(6, 1);
            e.apply();
            ctx.app_state.ui_language = language;
            ASSERT_EQ(calculated_design(ctx), nullptr);
            const std::string live = live_records_bytes(ctx);
            for (const dxf_drawing& d : drawings) {
                SCOPED_TRACE(std::string(e.name) + ", " + d.name);
                scripted_dialogs shown;
                // This answer is never asked for; the missing file afterwards proves no drawing
                // got past its check.
                shown.save_paths.push_back((folder / "refused.dxf").string());
                d.write(ctx, shown, boxes);
                EXPECT_TRUE(shown.save_requests.empty());
                EXPECT_EQ(shown.texts(),
                          std::vector<std::string>{pick(output_texts::profiles_not_calculated, language)});
                EXPECT_TRUE(same_live_records(live, ctx));
                // The port writers set 6 only after a path is taken, so a refusal leaves 0.
                EXPECT_EQ(ctx.cnc_settings.machine_res_decimals, 0);
            }
            EXPECT_FALSE(fs::exists(folder / "refused.dxf"));
        }
    }
}

// Lobes typed over a calculated 7: refused with the Calculate Profiles
// message, whether a rotor could be formed of them or not; nothing reaches
// the live records. Once calculated, the drawing is the new rotor.
TEST_F(dxf_writer_test, typed_lobe_counts_are_refused_until_calculated)
{
    calculate(7, 1);
    const calculated_design_record* calculated = calculated_design(ctx);
    struct row {
        const char* lobes;
        bool drawn;
    };
    // drawn marks the counts for which a new calculation forms a rotor.
    for (const row& r : {row{"1", false}, row{"3", true}, row{"9", true}, row{"2000000000", false},
                         row{"1e308", false}}) {
        SCOPED_TRACE(r.lobes);
        design_boxes typed = boxes;
        typed.numlobes = r.lobes;
        const std::string live = live_records_bytes(ctx);
        const fs::path p = folder / "typed.dxf";
        fs::remove(p);
        scripted_dialogs shown;
        shown.save_paths.push_back(p.string());
        write_outer_rotor_dxf(ctx, shown, typed);
        EXPECT_TRUE(same_live_records(live, ctx));
        // The refusal does not replace the calculated record.
        EXPECT_EQ(calculated_design(ctx), calculated);
        EXPECT_TRUE(shown.save_requests.empty());
        EXPECT_EQ(shown.texts(), std::vector<std::string>{output_texts::design_changed.en});
        EXPECT_FALSE(fs::exists(p));
        if (!r.drawn)
            continue;
        // The calculation runs on a copy, so ctx keeps its 7-lobe design for the next rows.
        context fresh = ctx;
        const profile_outcome again = calculate_profiles(fresh, typed, false);
        ASSERT_TRUE(again.completed);
        scripted_dialogs fresh_dlg;
        fresh_dlg.save_paths.push_back(p.string());
        write_outer_rotor_dxf(fresh, fresh_dlg, again.boxes);
        EXPECT_TRUE(fresh_dlg.messages.empty()) << fresh_dlg.last_message();
        // 110 fixed lines plus 10 per vertex at 504 vertices a lobe plus 2: 3 lobes give 15250
        // lines.
        EXPECT_EQ(lines_of(p).size(), 5040u * std::stoul(r.lobes) + 130);
    }
}

TEST_F(dxf_writer_test, running_out_of_memory_is_told_and_the_command_ends)
{
    calculate(6, 1);
    // The port drawings of the empty port record as it stands, its groove
    // taken as designed.
    ctx.port_design.groove_designed = true;
    ASSERT_TRUE(take_ports_as_designed(ctx));
    for (const dxf_drawing& d : drawings) {
        SCOPED_TRACE(d.name);
        exhausted_dialogs shown;
        // With exhausted_dialogs, each drawing asks once for a path, then reports out_of_memory
        // and throws nothing.
        EXPECT_NO_THROW(d.write(ctx, shown, boxes));
        EXPECT_EQ(shown.save_requests.size(), 1u);
        EXPECT_EQ(shown.texts(), std::vector<std::string>{dxf_texts::out_of_memory.en});
    }
}

} // namespace pellucor::test
