#include "cnc_fixture.h"
#include "live_records.h"
#include "rs274_reading.h"
#include "../support/calculated_boxes.h"

#include "cnc/cnc_texts.h"
#include "cnc/legacy_files.h"
#include "core/constants.h"
#include "core/output_texts.h"
#include "platform/desktop.h"

#include "../cad/step_reader.h"

#include <cmath>
#include <functional>
#include <regex>

namespace pellucor::test {

namespace {
struct typed_rotor {
    int lobes;
    double ecc, lobe, inner_root, fillet, root;
};
constexpr typed_rotor five{5, 2.5, 9, 16, 1, 23.5};
constexpr typed_rotor three{3, 2.5, 9, 16, 1, 23.5};

// The design window's boxes holding the numbers as typed.
design_boxes typed(const typed_rotor& w)
{
    rotor_design_record d;
    d.num_lobes = w.lobes;
    d.eccentricity = w.ecc;
    d.outer_lobe_radius = w.lobe;
    d.inner_root_radius = w.inner_root;
    d.outer_fillet_radius = w.fillet;
    d.rotor_thickness = 10;
    d.half_tip_clearance = 0.05;
    return boxes_of(d, box_number_text(w.root));
}

// The worked design calculated: the writers' design to be made from. The
// outer rotor's files then read the boxes they are given as typed.
context calculated()
{
    context ctx;
    calculate_worked_design(ctx);
    return ctx;
}

// The boxes held (in the context's unit) as those the calculation left, so
// that the outer rotor's files read them.
design_boxes held(context& ctx, design_boxes boxes)
{
    boxes.inches = ctx.app_state.length_units == 2;
    calculated_with_boxes(ctx, boxes);
    return boxes;
}

std::pair<double, double> legacy_point(const std::string& line)
{
    static const std::regex pat(R"(^X(-?[0-9.E+-]+?)\.?Y(-?[0-9.E+-]+?)\.?$)");
    std::smatch m;
    if (!std::regex_match(line, m, pat))
        return {NAN, NAN};
    return {std::stod(m[1]), std::stod(m[2])};
}

struct legacy_run {
    std::vector<std::string> lines;
    cnc_write_status status;
    scripted_dialogs dlg;
};

template <typename Writer>
legacy_run run_legacy(Writer&& writer, const std::filesystem::path& path)
{
    legacy_run r;
    r.dlg.save_paths = {path.string()};
    r.status = writer(r.dlg);
    if (auto lines = read_line_file(path.string()))
        r.lines = *lines;
    return r;
}
} // namespace

TEST(legacy_cnc, number_text)
{
    struct row {
        double v;
        char sep;
        const char* text;
    } rows[] = {{12, '.', "12."},   {-3, '.', "-3."},    {0, '.', "0."},         {2.5, '.', "2.5"},
                {2.5, ',', "2,5"},  {12, ',', "12."},    {1e-5, '.', "1E-05"},   {-0.25, '.', "-0.25"},
                {1.0 / 3, '.', "0.333333333333333"}};
    for (const row& r : rows)
        EXPECT_EQ(legacy_number_text(r.v, r.sep), r.text) << r.v;
    EXPECT_EQ(legacy_xy_line(12, 2.5, ','), "X12.Y2,5");
    // G-code words: a point, plain digits.
    for (const row& r : std::initializer_list<row>{
             {2.5, '.', "2.5"}, {-3, '.', "-3."}, {1e-5, '.', "0.00001"}, {1e15, '.', "1000000000000000."}})
        EXPECT_EQ(legacy_gcode_number_text(r.v), r.text) << r.v;
}

TEST(legacy_cnc, inner_rotor_and_trochoid_point_files)
{
    const auto dir = test_folder("cnc");
    context ctx;
    calculate_worked_design(ctx);
    ctx.app_state.length_units = 2; // still millimetres
    const legacy_run r = run_legacy([&](dialogs& d) { return mnucncinner_Click(ctx, d); }, dir / "inner.cnc");
    EXPECT_EQ(r.status, cnc_write_status::written);
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Inner Rotor Profile");
    EXPECT_EQ(r.dlg.save_requests.at(0).filter_index, 2);
    EXPECT_EQ(ctx.app_state.last_inner_path, (dir / "inner.cnc").string());
    ASSERT_EQ(r.lines.size(), 3601u);
    EXPECT_EQ(r.lines.front(), r.lines.back());
    const auto [x, y] = legacy_point(r.lines[100]);
    EXPECT_DOUBLE_EQ(x, std::stod(joined_number_text(ctx.rotor_profiles.inner_x[100], '.')));
    EXPECT_DOUBLE_EQ(y, std::stod(joined_number_text(ctx.rotor_profiles.inner_y[100], '.')));

    const legacy_run t = run_legacy([&](dialogs& d) { return mnucnctroc_Click(ctx, d); }, dir / "troc.cnc");
    EXPECT_EQ(t.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Trocoidal Curve");
    ASSERT_EQ(t.lines.size(), 3601u);
    EXPECT_EQ(t.lines.front(), t.lines.back());
    EXPECT_EQ(ctx.app_state.last_trochoid_path, (dir / "troc.cnc").string());

    // Never calculated: the profiles message, no dialog, no file.
    context none;
    for (const legacy_run& z :
         {run_legacy([&](dialogs& d) { return mnucncinner_Click(none, d); }, dir / "zero.cnc"),
          run_legacy([&](dialogs& d) { return mnucnctroc_Click(none, d); }, dir / "zero.cnc")}) {
        EXPECT_EQ(z.status, cnc_write_status::failed);
        EXPECT_TRUE(z.dlg.save_requests.empty());
        EXPECT_EQ(z.dlg.texts(), std::vector<std::string>{output_texts::profiles_not_calculated.en});
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "zero.cnc"));
}

TEST(legacy_cnc, inner_tool_path_keeps_the_offset_from_the_trochoid)
{
    const auto dir = test_folder("cnc");
    context ctx;
    calculate_worked_design(ctx);
    const rotor_design_record before = ctx.rotor_design;
    ctx.cnc_settings.tool_diameter = 4;
    const legacy_run r =
        run_legacy([&](dialogs& d) { return mnucncinnertooloffset_Click(ctx, d); }, dir / "tool.cnc");
    EXPECT_EQ(ctx.app_state.last_inner_tool_path, (dir / "tool.cnc").string());
    ASSERT_EQ(r.lines.size(), 3601u);
    EXPECT_EQ(r.lines.front(), r.lines.back());
    const double offset = before.outer_lobe_radius - 2;
    const auto& p = ctx.rotor_profiles;
    for (int s : {0, 450, 1800, 3599}) {
        const auto [x, y] = legacy_point(r.lines[s]);
        EXPECT_NEAR(std::hypot(x - p.trochoid_x[s], y - p.trochoid_y[s]), offset, 1e-9) << s;
        EXPECT_LT(std::hypot(x, y), std::hypot(p.trochoid_x[s], p.trochoid_y[s])) << s;
    }
    // The shared design keeps its own lobe radius.
    EXPECT_EQ(ctx.rotor_design.outer_lobe_radius, before.outer_lobe_radius);

    // Inches: 0.5 in lobes and a 0.25 in cutter move 9.525 mm.
    const legacy_path in = legacy_inner_tool_path(p, 0.5 * 25.4 - 0.25 * 25.4 / 2);
    EXPECT_NEAR(std::hypot(in.x[10] - p.trochoid_x[10], in.y[10] - p.trochoid_y[10]), 9.525, 1e-9);
}

TEST(legacy_cnc, outer_gcode_runs_through_rs274)
{
    const auto dir = test_folder("cnc");
    context ctx = calculated();
    const legacy_run r =
        run_legacy([&](dialogs& d) { return mnucncouter_Click(ctx, held(ctx, typed(five)), d); }, dir / "g.cnc");
    EXPECT_EQ(r.dlg.save_requests.at(0).title, "Pellucor V2021 - Save Outer Rotor Profile");
    EXPECT_EQ(ctx.app_state.last_outer_gcode_path, (dir / "g.cnc").string());
    ASSERT_EQ(r.lines.size(), 23u);
    EXPECT_EQ(r.lines.front(), "X0.0000Y0.0000");
    EXPECT_EQ(r.lines.back(), "G01X0.0000Y0.0000");
    EXPECT_EQ(r.lines[1].rfind("G01X14.48419", 0), 0u) << r.lines[1];
    EXPECT_NE(r.lines[2].find("R1."), std::string::npos);
    EXPECT_NE(r.lines[3].find("R9."), std::string::npos);
    EXPECT_NE(r.lines[5].find("R23.5"), std::string::npos);
    SKIP_WITHOUT_RS274();
    const rs274_run run = run_rs274(r.lines, false, dir);
    EXPECT_RS274_CLEAN(run);
    EXPECT_EQ(run.moves.size(), 22u);
    EXPECT_LT(worst_radius_mismatch(run.moves), 0.001);
}

// A decimal comma and numbers the default text would put in exponent form
// (a tiny fillet, a rotor scaled past 10^15): every G-code word keeps a
// point and plain digits, and the interpreter runs the file.
TEST(legacy_cnc, outer_gcode_numbers_read_by_any_control)
{
    const auto dir = test_folder("cnc");
    struct row {
        const char* name;
        typed_rotor rotor;
    } rows[] = {{"tiny fillet", {5, 2.5, 9, 16, 0.00001, 23.5}},
                {"huge rotor", {5, 2.5e15, 9e15, 16e15, 1e15, 23.5e15}}};
    for (const row& w : rows) {
        SCOPED_TRACE(w.name);
        context ctx = calculated();
        ctx.app_state.decimal_separator = ',';
        const legacy_run r =
            run_legacy([&](dialogs& d) { return mnucncouter_Click(ctx, held(ctx, typed(w.rotor)), d); },
                       dir / "g.cnc");
        ASSERT_EQ(r.status, cnc_write_status::written);
        ASSERT_EQ(r.lines.size(), 23u);
        for (const std::string& line : r.lines) {
            EXPECT_EQ(line.find(','), std::string::npos) << line;
            EXPECT_EQ(line.find('E'), std::string::npos) << line;
        }
        // Whole numbers still end with a point.
        EXPECT_NE(r.lines[2].find(w.rotor.fillet < 1 ? "R0.00001" : "R1000000000000000."), std::string::npos)
            << r.lines[2];
        // The point files keep the regional separator.
        const legacy_run xy =
            run_legacy(
                [&](dialogs& d) { return mnucncxyouter_Click(ctx, held(ctx, typed(w.rotor)), d); },
                dir / "xy.cnc");
        ASSERT_FALSE(xy.lines.empty());
        EXPECT_NE(xy.lines[1].find(','), std::string::npos) << xy.lines[1];
        if (!have_rs274())
            continue;
        const rs274_run run = run_rs274(r.lines, false, dir);
        EXPECT_RS274_CLEAN(run);
        EXPECT_EQ(run.moves.size(), 22u);
    }
    SKIP_WITHOUT_RS274();
}

TEST(legacy_cnc, outer_point_files_in_the_typed_unit)
{
    const auto dir = test_folder("cnc");
    struct row {
        typed_rotor w;
        double tool;
        std::size_t lines;
        bool meet;
    };
    typed_rotor plain = three;
    plain.fillet = 0;
    plain.root = 24.5;
    const row rows[] = {
        {three, 0, 324 * 3 + 2, false},  // the contour itself: 974
        {plain, 0, 302 * 3 + 2, false},  // no fillets: 908
        {three, 0.5, 324 * 3 + 2, false}, // fillet 1 - 0.25
        {three, 2, 302 * 3 + 2, false},  // fillet at the cutter radius: none
        {five, 18, 251 * 5 + 2, true},   // the enlarged lobes meet
    };
    for (const row& c : rows) {
        SCOPED_TRACE(::testing::Message() << c.w.lobes << " lobes, tool " << c.tool);
        context ctx = calculated();
        ctx.cnc_settings.tool_diameter = c.tool;
        const rotor_design_record before = ctx.rotor_design;
        const std::string live = live_records_bytes(ctx);
        const legacy_run r = run_legacy(
            [&](dialogs& d) { return mnucncoutertooloffset_Click(ctx, held(ctx, typed(c.w)), d); }, dir / "t.cnc");
        EXPECT_TRUE(r.dlg.messages.empty()) << r.dlg.last_message();
        ASSERT_EQ(r.lines.size(), c.lines);
        EXPECT_EQ(r.lines.front(), r.lines.back());
        // The first point again as the first arc's start, and the last arc's end.
        const auto a = legacy_point(r.lines[0]), b = legacy_point(r.lines[1]);
        const auto y = legacy_point(r.lines[r.lines.size() - 2]);
        EXPECT_NEAR(a.first, b.first, 1e-5); // the literal constants of the angles
        EXPECT_NEAR(a.second, b.second, 1e-5);
        EXPECT_NEAR(a.first, y.first, 1e-5);
        EXPECT_NEAR(a.second, y.second, 1e-5);
        EXPECT_EQ(ctx.rotor_design.outer_lobe_radius, before.outer_lobe_radius);
        EXPECT_TRUE(same_live_records(live, ctx));
        EXPECT_EQ(ctx.app_state.last_outer_tool_path, (dir / "t.cnc").string());
        rotor_design_record probe;
        rotor_profiles_record probe_profiles;
        reread_design_inputs(probe, probe_profiles, typed(c.w), false, reread_form::as_typed);
        offset_design_for_tool(probe, probe_profiles, c.tool / 2);
        EXPECT_EQ(legacy_outer_tool_lines(probe, probe_profiles, '.').lobes_meet, c.meet);
        if (c.tool == 0) {
            // The tool-less path is the X/Y file.
            context xctx = calculated();
            const legacy_run x = run_legacy(
                [&](dialogs& d) { return mnucncxyouter_Click(xctx, held(xctx, typed(c.w)), d); }, dir / "x.cnc");
            EXPECT_EQ(x.lines, r.lines);
            EXPECT_EQ(xctx.app_state.last_outer_path, (dir / "x.cnc").string());
        }
    }

    // The same numbers typed in inches give the same file.
    context mm = calculated();
    context in = calculated();
    in.app_state.length_units = 2;
    const std::string live = live_records_bytes(in);
    const legacy_run a = run_legacy(
        [&](dialogs& d) { return mnucncxyouter_Click(mm, held(mm, typed(five)), d); },
        dir / "a.cnc");
    const legacy_run b = run_legacy(
        [&](dialogs& d) { return mnucncxyouter_Click(in, held(in, typed(five)), d); },
        dir / "b.cnc");
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_TRUE(same_live_records(live, in)); // nothing of the inch values reaches the shared design
}

// Python reads the headerless point files: CR LF only, every line X and Y
// with numbers it parses ("12." and "1E-05" alike).
TEST(legacy_cnc, point_files_read_back_by_python)
{
    const auto dir = test_folder("cnc");
    context ctx = calculated();
    const auto path = dir / "x.cnc";
    const legacy_run r = run_legacy(
        [&](dialogs& d) { return mnucncxyouter_Click(ctx, held(ctx, typed(three)), d); },
        path);
    ASSERT_EQ(r.lines.size(), 974u);
    {
        std::ofstream s(dir / "read.py");
        s << R"(import sys
data = open(sys.argv[1], 'rb').read()
ok = data.endswith(b'\r\n') and data.count(b'\n') == data.count(b'\r\n') == data.count(b'\r')
lines = data.decode('cp1252', errors='strict').split('\r\n')[:-1]
pts = []
for l in lines:
    assert l.startswith('X') and 'Y' in l, l
    x, y = l[1:].split('Y')
    pts.append((float(x), float(y)))
print(len(pts), 'crlf' if ok else 'bad', repr(pts[0][0]), repr(pts[-1][1]))
)";
    }
    const std::string cmd = "/usr/bin/python3 '" + (dir / "read.py").string() + "' '" + path.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(p);
    char buf[256] = {};
    ASSERT_NE(std::fgets(buf, sizeof buf, p.get()), nullptr);
    std::istringstream in(buf);
    std::size_t count = 0;
    std::string crlf;
    double x0 = 0, y_last = 0;
    in >> count >> crlf >> x0 >> y_last;
    EXPECT_EQ(count, 974u);
    EXPECT_EQ(crlf, "crlf");
    EXPECT_DOUBLE_EQ(x0, legacy_point(r.lines.front()).first);
    EXPECT_DOUBLE_EQ(y_last, legacy_point(r.lines.back()).second);
}

TEST(legacy_cnc, a_failure_says_so_and_keeps_the_old_file)
{
    const auto dir = test_folder("cnc");
    context ctx = calculated();
    typed_rotor bad = five;
    bad.root = 1; // no arcs can be built: told before the dialog
    const auto path = dir / "old.cnc";
    ASSERT_TRUE(write_line_file(path.string(), {"old"}, text_encoding::windows1252).ok);
    const legacy_run r = run_legacy(
        [&](dialogs& d) { return mnucncxyouter_Click(ctx, held(ctx, typed(bad)), d); },
        path);
    EXPECT_EQ(r.status, cnc_write_status::failed);
    EXPECT_TRUE(r.dlg.save_requests.empty());
    EXPECT_EQ(r.dlg.texts(), std::vector<std::string>{cnc_texts::outer_rotor_impossible.en});
    EXPECT_EQ(r.lines, (std::vector<std::string>{"old"}));

    // A file that cannot be written names itself.
    const auto missing = dir / "none" / "x.cnc";
    const legacy_run w = run_legacy(
        [&](dialogs& d) { return mnucncxyouter_Click(ctx, held(ctx, typed(five)), d); },
        missing);
    EXPECT_EQ(w.status, cnc_write_status::failed);
    ASSERT_EQ(w.dlg.messages.size(), 1u);
    EXPECT_EQ(w.dlg.messages[0].text.rfind(cnc_texts::file_not_written.en, 0), 0u);
    EXPECT_NE(w.dlg.messages[0].text.find(missing.string()), std::string::npos);

    // Cancel: no file, the slot keeps its path.
    ctx.app_state.last_outer_gcode_path = "kept";
    scripted_dialogs cancel;
    cancel.save_paths = {std::nullopt};
    EXPECT_EQ(mnucncouter_Click(ctx, held(ctx, typed(five)), cancel), cnc_write_status::cancelled);
    EXPECT_EQ(ctx.app_state.last_outer_gcode_path, "kept");
}

namespace {
// The program's AutoCAD, keeping the vertex lists it was handed.
class recording_acad : public autocad::kernel_application {
public:
    recording_acad(desktop& desk, const std::string& folder, cad::failure_plan plan = {})
        : kernel_application(desk, folder, std::move(plan))
    {
    }
    std::vector<std::vector<double>> polylines;
    autocad::object AddLightWeightPolyline(autocad::object model_space, const std::vector<double>& vertices) override
    {
        polylines.push_back(vertices);
        return kernel_application::AddLightWeightPolyline(model_space, vertices);
    }
};

std::vector<std::string> members(const std::vector<std::string>& journal)
{
    std::vector<std::string> out;
    for (const std::string& l : journal)
        out.push_back(l.substr(0, l.find(' ')));
    return out;
}

struct acad_run {
    legacy_run file;
    std::unique_ptr<recording_acad> acad;
};

acad_run run_acad(context& ctx, const design_boxes& boxes, const std::filesystem::path& path,
                  recording_desktop& desk, cad::failure_plan plan = {})
{
    acad_run r;
    r.acad = std::make_unique<recording_acad>(desk, (path.parent_path() / "cad").string(), std::move(plan));
    r.file = run_legacy([&](dialogs& d) { return write_cnc_outer_tool_acad(ctx, boxes, d, *r.acad); }, path);
    return r;
}
} // namespace

// The tool path's file as the plain tool-offset writer gives it, and the
// same points at full precision as one open polyline in AutoCAD.
TEST(legacy_cnc_acad, the_polyline_holds_the_files_points)
{
    const auto dir = test_folder("cnc_acad");
    typed_rotor plain = three;
    plain.fillet = 0;
    plain.root = 24.5;
    struct row {
        typed_rotor w;
        double tool;
        std::size_t vertices;
        bool meet;
    };
    const row rows[] = {
        {three, 0.5, 324 * 3 + 1, false}, // fillet arcs left after the offset
        {plain, 0, 302 * 3 + 1, false},   // typed without fillets
        {three, 2, 302 * 3 + 1, false},   // the fillet taken up by the cutter
        {five, 18, 251 * 5 + 2, true},    // the enlarged lobes meet: the closing point too
    };
    for (const row& c : rows) {
        SCOPED_TRACE(::testing::Message() << c.w.lobes << " lobes, tool " << c.tool);
        context ctx = calculated();
        context plain_ctx = calculated();
        ctx.cnc_settings.tool_diameter = plain_ctx.cnc_settings.tool_diameter = c.tool;
        ctx.app_state.last_outer_tool_path = "kept";
        recording_desktop desk;
        const acad_run r = run_acad(ctx, held(ctx, typed(c.w)), dir / "a.cnc", desk);
        EXPECT_EQ(r.file.status, cnc_write_status::written);
        EXPECT_TRUE(r.file.dlg.messages.empty()) << r.file.dlg.last_message();
        EXPECT_EQ(r.file.dlg.save_requests.at(0).title, "Pellucor V" + std::to_string(major_version) +
                                                             " - Save Outer Rotor Profile");
        EXPECT_EQ(ctx.app_state.last_outer_path, (dir / "a.cnc").string());
        EXPECT_EQ(ctx.app_state.last_outer_tool_path, "kept");

        const legacy_run p = run_legacy(
            [&](dialogs& d) { return mnucncoutertooloffset_Click(plain_ctx, held(plain_ctx, typed(c.w)), d); },
            dir / "p.cnc");
        EXPECT_EQ(r.file.lines, p.lines);

        ASSERT_EQ(r.acad->polylines.size(), 1u);
        const std::vector<double>& v = r.acad->polylines[0];
        ASSERT_EQ(v.size(), 2 * c.vertices);
        ASSERT_EQ(r.file.lines.size(), c.vertices + (c.meet ? 0 : 1));
        for (std::size_t k = 0; k < c.vertices; ++k) {
            const auto [x, y] = legacy_point(r.file.lines[k]);
            ASSERT_NEAR(v[2 * k], x, 1e-12 + 1e-13 * std::abs(x)) << k;
            ASSERT_NEAR(v[2 * k + 1], y, 1e-12 + 1e-13 * std::abs(y)) << k;
        }
        if (c.meet) {
            EXPECT_EQ(v[0], v[v.size() - 2]);
            EXPECT_EQ(v[1], v.back());
        }
        EXPECT_EQ(members(r.acad->journal()),
                  (std::vector<std::string>{"CreateObject", "Visible", "ActiveDocument", "ModelSpace",
                                            "AddLightWeightPolyline", "ActiveViewport", "Viewport.ZoomExtents"}));
        // Zoomed to, the drawing is shown: its STEP file holds the path.
        ASSERT_EQ(desk.opened.size(), 1u);
        const step_contents back = read_step_file(desk.opened[0]);
        EXPECT_TRUE(back.read);
        EXPECT_TRUE(back.solid_volumes.empty());
    }
}

TEST(legacy_cnc_acad, a_second_run_adds_a_second_polyline)
{
    const auto dir = test_folder("cnc_acad");
    context ctx = calculated();
    recording_desktop desk;
    recording_acad acad(desk, (dir / "cad").string());
    for (int run = 0; run < 2; ++run) {
        scripted_dialogs dlg;
        dlg.save_paths = {(dir / "twice.cnc").string()};
        EXPECT_EQ(write_cnc_outer_tool_acad(ctx, held(ctx, typed(three)), dlg, acad), cnc_write_status::written);
    }
    ASSERT_EQ(acad.polylines.size(), 2u);
    EXPECT_EQ(acad.polylines[0], acad.polylines[1]);
    EXPECT_EQ(acad.drawing().select_all().size(), 2u);
    EXPECT_EQ(desk.opened.size(), 2u);
}

namespace {
// Four lobes on an outer root of 24.5: lengths a comma can be read in.
design_boxes four_lobes_on_a_half_root()
{
    typed_rotor four = three;
    four.lobes = 4;
    four.root = 24.5;
    return typed(four);
}
} // namespace

// Under a comma separator the calculation leaves every length with a point:
// read as it left them, the boxes give the calculated design, and so do the
// commas typed back (a lobe count "4,5" rounds a half to even). The file is
// the plain tool-offset writer's, written with the regional separator.
TEST(legacy_cnc_acad, reads_the_design_boxes_as_the_calculation_left_them_under_a_regional_comma)
{
    const auto dir = test_folder("cnc_acad");
    const design_boxes calculated_boxes = four_lobes_on_a_half_root();
    ASSERT_EQ(calculated_boxes.ecc, "2.5");
    ASSERT_EQ(calculated_boxes.outer_root, "24.5");
    design_boxes commas = calculated_boxes;
    commas.numlobes = "4,5";
    commas.ecc = "2,5";
    commas.clearn = "0,1";
    context plain_ctx = calculated();
    plain_ctx.app_state.decimal_separator = ',';
    recording_desktop desk;
    const legacy_run p = run_legacy(
        [&](dialogs& d) { return mnucncoutertooloffset_Click(plain_ctx, held(plain_ctx, calculated_boxes), d); },
        dir / "points.cnc");
    ASSERT_EQ(p.lines.size(), 324u * 4 + 2);
    EXPECT_NE(p.lines[1].find(','), std::string::npos);
    for (const design_boxes& now : {calculated_boxes, commas}) {
        SCOPED_TRACE(now.ecc);
        context ctx = calculated();
        ctx.app_state.decimal_separator = ',';
        held(ctx, calculated_boxes);
        const acad_run r = run_acad(ctx, now, dir / "regional.cnc", desk);
        EXPECT_EQ(r.file.status, cnc_write_status::written) << r.file.dlg.last_message();
        EXPECT_TRUE(r.file.dlg.messages.empty()) << r.file.dlg.last_message();
        EXPECT_EQ(r.file.lines, p.lines);
        EXPECT_EQ(r.acad->polylines.size(), 1u);
    }

    // Calculate Profiles itself under the comma, its boxes typed with commas:
    // the tool path of the boxes it left is the plain writer's of the same.
    context ctx;
    ctx.app_state.decimal_separator = ',';
    set_design(ctx, 5);
    design_boxes typed_commas = boxes_of(ctx.rotor_design);
    typed_commas.ecc = "2,5";
    typed_commas.clearn = "0,1";
    typed_commas.axial_clear = "0,02";
    typed_commas.radial_clear = "0,05";
    const profile_outcome calc = calculate_profiles(ctx, typed_commas, false);
    ASSERT_TRUE(calc.completed);
    ASSERT_EQ(calc.boxes.ecc, "2.5");
    const legacy_run plain = run_legacy(
        [&](dialogs& d) { return mnucncoutertooloffset_Click(ctx, calc.boxes, d); }, dir / "calculated_plain.cnc");
    const acad_run r = run_acad(ctx, calc.boxes, dir / "calculated.cnc", desk);
    EXPECT_EQ(r.file.status, cnc_write_status::written) << r.file.dlg.last_message();
    EXPECT_TRUE(r.file.dlg.messages.empty()) << r.file.dlg.last_message();
    EXPECT_FALSE(plain.lines.empty());
    EXPECT_EQ(r.file.lines, plain.lines);
}

// A comma the writer reads apart from the calculation: the outer root read
// to its comma (24 for the 24.5 calculated); under a point separator a
// length whose comma groups ("2,5" read as 25). Refused by the box's caption
// and what is wrong, in either language, before the dialog; typed with a
// point as the words say, the calculated design is written.
TEST(legacy_cnc_acad, a_comma_read_two_ways_is_refused_by_its_caption)
{
    const auto dir = test_folder("cnc_acad");
    const design_boxes calculated_boxes = four_lobes_on_a_half_root();
    const text_pair root{"The box Outer Rotor Root Radius holds a number whose comma is read in two ways. Type the "
                         "number with a point in place of the comma.",
                         "Das Feld Außenrotor Fußradius enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. "
                         "Geben Sie die Zahl mit einem Punkt statt des Kommas ein."};
    const text_pair ecc{"The box Eccentricity holds a number whose comma is read in two ways. Type the number with "
                        "a point in place of the comma.",
                        "Das Feld Exzentrizität enthält eine Zahl, deren Komma auf zwei Arten gelesen wird. Geben "
                        "Sie die Zahl mit einem Punkt statt des Kommas ein."};
    const struct {
        const char* name;
        char separator;
        design_box box;
        const char* typed;
        const text_pair& said;
    } rows[] = {
        {"the outer root under a comma", ',', design_box::outer_root, "24,5", root},
        {"the outer root under a point", '.', design_box::outer_root, "24,5", root},
        {"a length under a point", '.', design_box::ecc, "2,5", ecc},
    };
    recording_desktop desk;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (int language : {1, 2}) {
            context ctx = calculated();
            ctx.app_state.decimal_separator = row.separator;
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            held(ctx, calculated_boxes);
            design_boxes now = calculated_boxes;
            box_text(now, row.box) = row.typed;
            const acad_run refused = run_acad(ctx, now, dir / "apart.cnc", desk);
            EXPECT_EQ(refused.file.status, cnc_write_status::failed);
            EXPECT_EQ(refused.file.dlg.texts(), std::vector<std::string>{pick(row.said, language)});
            EXPECT_TRUE(refused.file.dlg.save_requests.empty());
            EXPECT_TRUE(refused.acad->journal().empty());
            // With a point for the comma: the design calculated.
            box_text(now, row.box) = commas_to_points(row.typed);
            const acad_run written = run_acad(ctx, now, dir / "pointed.cnc", desk);
            EXPECT_EQ(written.file.status, cnc_write_status::written) << written.file.dlg.last_message();
            EXPECT_TRUE(written.file.dlg.messages.empty()) << written.file.dlg.last_message();
        }
    }
}

// A box holding more than one number: the calculation took the leading one,
// the outer rotor's files would read them all (blanks skipped). Each refuses
// by the box's caption, in either language, before its dialog; the tool path
// drawn in AutoCAD, which reads no blank inside a number, by the text as
// before. The box typed as one number writes.
TEST(legacy_cnc, a_box_read_apart_from_the_calculation_is_refused_before_the_dialog)
{
    const auto dir = test_folder("cnc");
    recording_desktop desk;
    const struct {
        const char* name;
        std::function<cnc_write_status(context&, const design_boxes&, dialogs&)> write;
        bool regional = false;
    } writers[] = {
        {"G-code", mnucncouter_Click},
        {"X/Y", mnucncxyouter_Click},
        {"tool offset", mnucncoutertooloffset_Click},
        {"tool path in AutoCAD",
         [&](context& c, const design_boxes& b, dialogs& d) {
             recording_acad acad(desk, (dir / "cad").string());
             const cnc_write_status status = write_cnc_outer_tool_acad(c, b, d, acad);
             EXPECT_EQ(acad.journal().empty(), status != cnc_write_status::written);
             return status;
         },
         true},
    };
    const text_pair eccentricity{"The box Eccentricity holds more than one number. Type the first one alone.",
                                 "Das Feld Exzentrizität enthält mehr als eine Zahl. Geben Sie die erste allein "
                                 "ein."};
    design_boxes apart = typed(three);
    apart.ecc = "2 .5";
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        for (int language : {1, 2}) {
            context ctx = calculated();
            ctx.app_state.ui_language = static_cast<std::int16_t>(language);
            const legacy_run r = run_legacy([&](dialogs& d) { return w.write(ctx, held(ctx, apart), d); },
                                            dir / "apart.cnc");
            EXPECT_EQ(r.status, cnc_write_status::failed);
            EXPECT_EQ(r.dlg.texts(), std::vector<std::string>{w.regional ? pick(cnc_texts::legacy_box_not_a_number,
                                                                                 language) + "\"2 .5\""
                                                                          : pick(eccentricity, language)});
            EXPECT_TRUE(r.dlg.save_requests.empty());
            EXPECT_FALSE(std::filesystem::exists(dir / "apart.cnc"));
        }
        context ctx = calculated();
        const legacy_run r = run_legacy([&](dialogs& d) { return w.write(ctx, held(ctx, typed(three)), d); },
                                        dir / "one.cnc");
        EXPECT_EQ(r.status, cnc_write_status::written) << r.dlg.last_message();
        EXPECT_FALSE(r.lines.empty());
    }
}

TEST(legacy_cnc_acad, failures_before_and_after_the_file)
{
    const auto dir = test_folder("cnc_acad");
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        {
            // A box that is not a number: the message before any dialog.
            context ctx = calculated();
            ctx.app_state.ui_language = language;
            design_boxes b = typed(three);
            b.fillet = "1x";
            recording_desktop desk;
            const acad_run r = run_acad(ctx, held(ctx, b), dir / "nan.cnc", desk);
            EXPECT_EQ(r.file.status, cnc_write_status::failed);
            EXPECT_TRUE(r.file.dlg.save_requests.empty());
            EXPECT_EQ(r.file.dlg.last_message(),
                      std::string(language == 2 ? cnc_texts::legacy_box_not_a_number.de
                                                : cnc_texts::legacy_box_not_a_number.en) +
                          "\"1x\"");
            EXPECT_TRUE(r.acad->journal().empty());
            EXPECT_FALSE(std::filesystem::exists(dir / "nan.cnc"));
        }
        for (const char* member : {"CreateObject", "ActiveDocument", "AddLightWeightPolyline"}) {
            // AutoCAD failing: the file is complete, the message says so.
            SCOPED_TRACE(member);
            context ctx = calculated();
            ctx.app_state.ui_language = language;
            recording_desktop desk;
            const acad_run r = run_acad(ctx, held(ctx, typed(three)), dir / "no_acad.cnc", desk, {false, 0, member});
            EXPECT_EQ(r.file.status, cnc_write_status::written);
            EXPECT_EQ(r.file.lines.size(), 974u);
            ASSERT_EQ(r.file.dlg.messages.size(), 1u);
            EXPECT_EQ(r.file.dlg.last_message().rfind(language == 2 ? cnc_texts::legacy_path_not_drawn.de
                                                                    : cnc_texts::legacy_path_not_drawn.en,
                                                      0),
                      0u);
            EXPECT_TRUE(desk.opened.empty());
        }
    }
    {
        // The file cannot be written: its message, and AutoCAD is not contacted.
        context ctx = calculated();
        recording_desktop desk;
        const acad_run r = run_acad(ctx, held(ctx, typed(three)), dir / "missing" / "x.cnc", desk);
        EXPECT_EQ(r.file.status, cnc_write_status::failed);
        EXPECT_EQ(r.file.dlg.last_message().rfind(cnc_texts::file_not_written.en, 0), 0u);
        EXPECT_TRUE(r.acad->journal().empty());
    }
    {
        // Cancel: no file, no AutoCAD, the slot unchanged.
        context ctx = calculated();
        ctx.app_state.last_outer_path = "kept";
        recording_desktop desk;
        recording_acad acad(desk, (dir / "cad").string());
        scripted_dialogs cancel;
        EXPECT_EQ(write_cnc_outer_tool_acad(ctx, held(ctx, typed(three)), cancel, acad), cnc_write_status::cancelled);
        EXPECT_EQ(ctx.app_state.last_outer_path, "kept");
        EXPECT_TRUE(acad.journal().empty());
    }
}

} // namespace pellucor::test
