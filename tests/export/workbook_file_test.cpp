// The workbook of the worked design as an independent reader sees it:
// openpyxl reads the .xlsx (sheets, cells, charts, series, axis titles) and
// LibreOffice converts it to PDF.
#include "export_fixture.h"

#include "core/number_text.h"
#include "export/workbook_export.h"
#include "export/xlsx_file.h"
#include "export/xlsx_spreadsheet.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>

#include <sys/resource.h>

namespace pellucor::test {

namespace {

// Splits one line of the reader's output at every tab. A line with no tab gives one field, an
// empty line gives one empty field, and a trailing tab gives an empty last field. For example,
// "a\tb\t" becomes {"a", "b", ""}.
std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return f;
        start = tab + 1;
    }
}

// "'Drive Power'!$B$4:$B$9" as "Drive Power!B4:B9".
std::string plain_ref(std::string ref)
{
    // Drops every dollar sign and apostrophe wherever it stands, so anchors and quoting do not
    // matter when a range is compared with one the test builds.
    std::string out;
    for (char c : ref)
        if (c != '$' && c != '\'')
            out += c;
    return out;
}

// One chart as the reader reports it. The anchor fields give the cell and the offset within it for
// the top left and bottom right corners. The test turns these offsets into points at 9525 per
// pixel and 12700 per point.
struct chart_seen {
    std::string tag, style, title;
    long from_col = 0, from_col_off = 0, from_row = 0, from_row_off = 0;
    long to_col = 0, to_col_off = 0, to_row = 0, to_row_off = 0;
    // One series of the chart. The x and y fields hold ranges already passed through plain_ref.
    // The smooth and marker fields are kept as the reader's text, such as "True" and "none".
    struct series_seen {
        std::string name, x, y, smooth, marker;
    };
    std::vector<series_seen> series;
    std::string x_title, y_title;
};

// What read_workbook.py printed.
struct workbook_seen {
    std::vector<std::string> sheets;
    std::string active;
    // Keyed by sheet name and A1 reference. The value is the reader's type code and the cell's
    // text; the text is empty when the line has no fifth field.
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> cells;
    // The charts of each sheet, in the order the reader reports them. The chart test pairs them
    // with its expectations by that order.
    std::map<std::string, std::vector<chart_seen>> charts;

    // Reads the output line by line and dispatches on the first field. The series and axis lines
    // attach to the last chart read for their sheet, so each must follow its chart line. Lines of
    // any other kind are ignored.
    static workbook_seen parse(const std::string& text)
    {
        workbook_seen w;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            const std::vector<std::string> f = fields_of(line);
            if (f[0] == "sheet") {
                // The sheet name is the third field, and the sheets keep the order of their lines.
                w.sheets.push_back(f[2]);
            } else if (f[0] == "active") {
                w.active = f[1];
            } else if (f[0] == "cell") {
                // A cell seen twice keeps its last line.
                w.cells[{f[1], f[2]}] = {f[3], f.size() > 4 ? f[4] : ""};
            } else if (f[0] == "chart") {
                // Fields 5 to 12 are the two anchor corners, each given as a column, its offset, a
                // row and its offset. std::stol throws on a field that is not a number.
                chart_seen c;
                c.tag = f[3];
                c.style = f[4];
                c.from_col = std::stol(f[5]);
                c.from_col_off = std::stol(f[6]);
                c.from_row = std::stol(f[7]);
                c.from_row_off = std::stol(f[8]);
                c.to_col = std::stol(f[9]);
                c.to_col_off = std::stol(f[10]);
                c.to_row = std::stol(f[11]);
                c.to_row_off = std::stol(f[12]);
                c.title = f[13];
                w.charts[f[1]].push_back(c);
            } else if (f[0] == "series") {
                // The name comes from the fifth field. The two ranges have their dollar signs and
                // quotes removed, so they compare with "Sheet!B4:B9" as the tests build it.
                w.charts[f[1]].back().series.push_back({f[4], plain_ref(f[5]), plain_ref(f[6]), f[7], f[8]});
            } else if (f[0] == "axis") {
                // An axis letter of "x" sets the x title; any other letter sets the y title.
                chart_seen& c = w.charts[f[1]].back();
                (f[3] == "x" ? c.x_title : c.y_title) = f[4];
            }
        }
        return w;
    }

    // Gives the text of a string cell ("s"). A cell of any other type gives its type code in angle
    // brackets, such as "<n>", and a cell the reader did not report gives "<empty>". A test that
    // expects text therefore fails with a readable value.
    std::string text(const std::string& sheet, const std::string& a1) const
    {
        auto it = cells.find({sheet, a1});
        if (it == cells.end())
            return "<empty>";
        return it->second.first == "s" ? it->second.second : "<" + it->second.first + ">";
    }
    // Gives a value only for cells of type "n". A missing cell or a string cell gives nullopt.
    std::optional<double> number(const std::string& sheet, const std::string& a1) const
    {
        auto it = cells.find({sheet, a1});
        if (it == cells.end() || it->second.first != "n")
            return std::nullopt;
        double x = 0;
        const std::string& s = it->second.second;
        // from_chars parses the shortest round-trip text exactly. If it cannot parse the text, x
        // keeps its starting 0.
        std::from_chars(s.data(), s.data() + s.size(), x);
        return x;
    }
    // Empty means that the reader printed no line for the cell.
    bool empty(const std::string& sheet, const std::string& a1) const { return !cells.count({sheet, a1}); }
};

// A number cell holds the value to the sixteen digits the file keeps.
void expect_number(const workbook_seen& w, const std::string& sheet, const std::string& a1, double expected)
{
    // ASSERT_TRUE in a void helper ends only this helper, so the calling test goes on to its next
    // cell.
    const std::optional<double> got = w.number(sheet, a1);
    ASSERT_TRUE(got) << sheet << "!" << a1 << " holds " << w.text(sheet, a1);
    // The tolerance is relative, one part in 1e15. For example, an expected 1000 allows 1e-12. An
    // expected 0 allows no difference at all.
    EXPECT_NEAR(*got, expected, std::abs(expected) * 1e-15) << sheet << "!" << a1;
}

// Beside this file; the test data folder's path is absolute.
std::filesystem::path reader_script()
{
    // Takes the parent of the test data folder and goes into its export folder. For example,
    // /src/tests/data becomes /src/tests/export/read_workbook.py.
    return std::filesystem::path(TEST_DATA_DIR).parent_path() / "export" / "read_workbook.py";
}

// Builds a single-letter column and a row into an A1 reference. For example, cell('C', 12) gives
// "C12".
std::string cell(char column, int row) { return std::string(1, column) + std::to_string(row); }

// Calculates the worked design, exports the workbook and reads it with openpyxl once for the whole
// suite. Each test then parses the same printed output afresh.
class worked_workbook : public ::testing::Test {
protected:
    // These members are static so that the one export and the one read in SetUpTestSuite are
    // shared by every test. If a step fails, skip_reason records it, and SetUp turns it into a
    // skip or a failure.
    static inline context ctx;
    static inline std::filesystem::path file;
    static inline std::string dump;
    static inline std::string skip_reason;
    static inline std::vector<std::string> journal;

    static void SetUpTestSuite()
    {
        const std::filesystem::path folder = scratch_folder("worked_workbook");
        if (!worked_results(ctx)) {
            skip_reason = "the worked design did not calculate";
            return;
        }
        // The tab in the name checks the export's handling of it. The titles are expected to read
        // 'Worked design' with a space, and an unchanged tab would also split the reader's
        // tab-separated lines.
        ctx.app_state.project_name = "Worked\tdesign";
        recording_desktop desk;
        xlsx_spreadsheet xl(desk, folder.string());
        recording_progress progress;
        scripted_dialogs dlg;
        // Every chart choice is on, so all eight charts that the chart test expects are written.
        const chart_choices all{true, true, true, true, true, true, true};
        // The export must end shown and open exactly one file. On failure, the last journal line,
        // if there is one, explains why.
        if (export_workbook(all, data_of(ctx), xl, progress, dlg) != workbook_end::shown || desk.opened.size() != 1) {
            skip_reason = "the export failed: " + (xl.journal().empty() ? std::string() : xl.journal().back());
            return;
        }
        journal = xl.journal();
        file = desk.opened.front();
        const std::optional<std::string> python = python_with_openpyxl();
        if (!python) {
            skip_reason = "python3-openpyxl is not installed (tools/prepare installs it): the workbook was not read";
            return;
        }
        const std::filesystem::path script = reader_script();
        // The timeout is five minutes, taking run_process timeouts as milliseconds, as the
        // LibreOffice test's message shows for the same value.
        const process_result r = run_process(*python, {script.string(), file.string()}, 300000);
        if (!r.finished || r.exit_code != 0) {
            skip_reason = "read_workbook.py failed: " + r.err;
            return;
        }
        dump = r.out;
    }

    void SetUp() override
    {
        // A failed export or a failed read reaches every test as the same message.
        if (!skip_reason.empty()) {
            // Only a missing reader is a reason to skip; anything else fails.
            if (skip_reason.find("not installed") != std::string::npos)
                GTEST_SKIP() << skip_reason;
            FAIL() << skip_reason;
        }
        // Each test gets its own parsed copy, so no test sees changes made by another.
        seen = workbook_seen::parse(dump);
    }

    workbook_seen seen;
    const perf_inputs_record& in() const { return ctx.perf_inputs; }
    const perf_results_record& res() const { return ctx.perf_results; }
};

} // namespace

TEST_F(worked_workbook, five_named_sheets_in_order_the_last_active)
{
    // The order matters: the vector compares element by element.
    EXPECT_EQ(seen.sheets, (std::vector<std::string>{"Flow_Pressure", "Drive Power", "Contact Stress",
                                                     "Pressure_Ripple", "Efficiencies"}));
    EXPECT_EQ(seen.active, "Efficiencies");
    EXPECT_EQ(file.filename(), "Book1.xlsx");
}

TEST_F(worked_workbook, grid_sheets_hold_title_headers_and_records_where_they_belong)
{
    const char* version = "Version 2021.1.1: ";
    EXPECT_EQ(seen.text("Flow_Pressure", "A1"),
              std::string(version) + "Flow vs Pressure Data For Project: 'Worked design'");
    EXPECT_TRUE(seen.empty("Flow_Pressure", "A2"));
    EXPECT_EQ(seen.text("Flow_Pressure", "A3"), "Pump Speed (rpm)");
    EXPECT_EQ(seen.text("Flow_Pressure", "B3"), "Pump Delivery Pressure (Pa)");
    EXPECT_EQ(seen.text("Flow_Pressure", "C3"), "Flow (lit/min)");
    EXPECT_EQ(seen.text("Drive Power", "A1"),
              std::string(version) + "Torque and Power Data For Project: 'Worked design'");
    EXPECT_EQ(seen.text("Drive Power", "C3"), "Torque to Turn (Nm)");
    EXPECT_EQ(seen.text("Drive Power", "D3"), "Power to Turn (W)");
    EXPECT_EQ(seen.text("Efficiencies", "A1"), std::string(version) + "Efficiency Data For Project: 'Worked design'");
    EXPECT_EQ(seen.text("Efficiencies", "E3"), "Overall Efficiency (%)");
    // There are six speeds by six pressures, with pressure varying fastest. The row is 4 + 6s + p;
    // for example, s = 2 and p = 3 give row 19, and the last pair gives row 39.
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p) {
            const int row = 4 + 6 * s + p;
            for (const char* sheet : {"Flow_Pressure", "Drive Power", "Efficiencies"}) {
                // Columns A and B repeat the speed and the pressure on each of the three grid
                // sheets.
                expect_number(seen, sheet, cell('A', row), in().speeds[s]);
                expect_number(seen, sheet, cell('B', row), in().pressures[p]);
            }
            // Flow is compared after multiplying by 60000, the change from cubic metres a second
            // to litres a minute that the header's unit calls for.
            expect_number(seen, "Flow_Pressure", cell('C', row), res().flow_rate[s][p] * 60000);
            expect_number(seen, "Drive Power", cell('C', row), res().drive_torque[s][p]);
            expect_number(seen, "Drive Power", cell('D', row), res().drive_power[s][p]);
            // The efficiencies are held as fractions and written as percentages.
            expect_number(seen, "Efficiencies", cell('C', row), res().vol_effic[s][p] * 100);
            expect_number(seen, "Efficiencies", cell('D', row), res().mech_effic[s][p] * 100);
            expect_number(seen, "Efficiencies", cell('E', row), res().overall_effic[s][p] * 100);
        }
    // Row 40 follows the last record, row 39, so nothing may stand past the grid.
    EXPECT_TRUE(seen.empty("Flow_Pressure", "A40"));
    // Flow_Pressure has only three columns; column D belongs to the other sheets.
    EXPECT_TRUE(seen.empty("Flow_Pressure", "D4"));
}

TEST_F(worked_workbook, contact_sheet_holds_both_blocks_row_by_row)
{
    const std::string sheet = "Contact Stress";
    EXPECT_EQ(seen.text(sheet, "A2"), "Data in this file contains: Sliding Velocities for varying speeds,");
    EXPECT_EQ(seen.text(sheet, "A4"), "Data for contact force and Hertzian pressure is located further down the file.");
    EXPECT_TRUE(seen.empty(sheet, "A5"));
    EXPECT_EQ(seen.text(sheet, "A6"), "SLIDING VELOCITIES");
    EXPECT_EQ(seen.text(sheet, "B8"), "Pump Inner Rotor Rotation Angle (grad)");
    EXPECT_EQ(seen.text(sheet, "A2171"), "CONTACT FORCE & HERTZIAN STRESS");
    EXPECT_EQ(seen.text(sheet, "B2173"), "Pump Delivery Pressure (Pa)");
    // The two rows between the velocity block and the second heading stay blank.
    EXPECT_TRUE(seen.empty(sheet, "A2169"));
    EXPECT_TRUE(seen.empty(sheet, "A2170"));
    for (int s = 0; s <= 5; ++s)
        for (int a = 1; a <= 360; ++a) {
            // The angle runs from 1 to 360 under each of the six speeds, starting at row 9. For
            // example, s = 0 and a = 1 give row 9, and s = 5 and a = 360 give row 2168.
            const int row = 8 + 360 * s + a;
            expect_number(seen, sheet, cell('A', row), in().speeds[s]);
            expect_number(seen, sheet, cell('B', row), a);
            // The sliding velocity is written divided by 1000.
            expect_number(seen, sheet, cell('C', row), res().sliding_velocity[s][a] / 1000);
        }
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p)
            for (int a = 0; a <= 179; ++a) {
                // Each speed and pressure pair gets 180 rows of angle, starting at row 2174. The
                // last record, with s = 5, p = 5 and a = 179, lands on 2174 + 6300 + 179 = 8653.
                const int row = 2174 + 180 * (6 * s + p) + a;
                expect_number(seen, sheet, cell('B', row), in().pressures[p]);
                expect_number(seen, sheet, cell('C', row), a);
                expect_number(seen, sheet, cell('D', row), res().contact_force(s, p, a));
                expect_number(seen, sheet, cell('E', row), res().hertz_stress(s, p, a));
            }
    // This first contact force is compared exactly, since a zero expectation leaves expect_number
    // no tolerance.
    expect_number(seen, sheet, "D2174", 0);
    // Row 8654 is the one after the last record.
    EXPECT_TRUE(seen.empty(sheet, "A8654"));
}

TEST_F(worked_workbook, ripple_sheet_holds_the_trace_at_whole_degrees)
{
    const std::string sheet = "Pressure_Ripple";
    EXPECT_EQ(seen.text(sheet, "A2"), "Pressure Ripple: " + joined_number_text(res().ripple_percent, '.') + "%");
    EXPECT_TRUE(seen.empty(sheet, "A3"));
    EXPECT_EQ(seen.text(sheet, "C4"), "Pressure Ripple (bar)");
    for (int a = 0; a <= 359; ++a) {
        expect_number(seen, sheet, cell('A', 5 + a), a);
        // The traces are read at every tenth sample, index 10a, so whole degree a takes sample
        // 10a. The volume change is written times 1000.
        expect_number(seen, sheet, cell('B', 5 + a), res().volume_change[10 * a] * 1000);
        // Pressure in pascals is divided by 101300, then truncated down to two decimals. For
        // example, 250000 Pa gives 246.79…, which floors to 246, giving 2.46.
        expect_number(seen, sheet, cell('C', 5 + a), std::floor(res().pressure_trace_rev[10 * a] * 100 / 101300) / 100);
    }
    // The trace ends at row 364, which holds degree 359.
    EXPECT_TRUE(seen.empty(sheet, "A365"));
}

TEST_F(worked_workbook, eight_scatter_charts_with_their_series_and_axis_titles)
{
    struct expected_chart {
        std::string sheet;
        double left, top;
        char x_column, y_column; // of the first series
        int first_row, rows, series;
        std::string x_title, y_title, title;
    };
    // Charts of the same sheet are listed in the order the reader reports them. The Contact Stress
    // chart starts at row 7574 = 2174 + 180 × 30, the block of the last speed at the first
    // pressure. Its six series are that speed's six pressures.
    const std::vector<expected_chart> charts{
        {"Flow_Pressure", 200, 100, 'B', 'C', 4, 6, 6, "Pump Delivery Pressure (Pa)", "Flow (lit/min)", "-"},
        {"Drive Power", 250, 100, 'B', 'C', 4, 6, 6, "Pump Delivery Pressure (Pa)", "Torque to Turn (Nm)", "-"},
        {"Drive Power", 250, 450, 'B', 'D', 4, 6, 6, "Pump Delivery Pressure (Pa)", "Power to Turn (W)", "-"},
        {"Contact Stress", 200, 100, 'C', 'E', 7574, 180, 6, "Pump Inner Rotor Rotation Angle (degrees)",
         "Hertzian Stress (MPa)", "-"},
        {"Pressure_Ripple", 200, 100, 'A', 'C', 5, 360, 1, "Pump Inner Rotor Rotation Angle (degrees)",
         "Pressure Ripple (bar)",
         "Pressure Ripple @ 1000(rpm); Pressure Ripple = " + joined_number_text(res().ripple_percent, '.') + "%"},
        {"Efficiencies", 250, 100, 'B', 'C', 4, 6, 6, "Pump Delivery Pressure (Pa)", "Volumetric Efficiency (%)", "-"},
        {"Efficiencies", 250, 450, 'B', 'D', 4, 6, 6, "Pump Delivery Pressure (Pa)", "Mechanical Efficiency (%)", "-"},
        {"Efficiencies", 250, 800, 'B', 'E', 4, 6, 6, "Pump Delivery Pressure (Pa)", "Overall Efficiency (%)", "-"},
    };
    // Counts the charts already matched on each sheet, so the kth expectation for a sheet meets
    // that sheet's kth chart.
    std::map<std::string, int> next;
    std::size_t total = 0;
    for (const auto& [sheet, list] : seen.charts)
        total += list.size();
    // The total is checked first, so an extra chart on any sheet fails even though each match is
    // made by position.
    EXPECT_EQ(total, charts.size());
    for (const expected_chart& e : charts) {
        const int k = next[e.sheet]++;
        // ASSERT stops this test before indexing past the charts the reader found.
        ASSERT_LT(static_cast<std::size_t>(k), seen.charts[e.sheet].size()) << e.sheet;
        const chart_seen& c = seen.charts[e.sheet][static_cast<std::size_t>(k)];
        SCOPED_TRACE(e.sheet + " chart " + std::to_string(k + 1));
        EXPECT_EQ(c.tag, "scatterChart");
        EXPECT_EQ(c.style, "smoothMarker");
        EXPECT_EQ(c.title, e.title);
        EXPECT_EQ(c.x_title, e.x_title);
        EXPECT_EQ(c.y_title, e.y_title);
        // Points from the top left corner: 64-pixel columns, 20-pixel rows,
        // 9525 EMU a pixel, 12700 a point.
        const double left = (c.from_col * 64 * 9525.0 + c.from_col_off) / 12700;
        const double top = (c.from_row * 20 * 9525.0 + c.from_row_off) / 12700;
        const double right = (c.to_col * 64 * 9525.0 + c.to_col_off) / 12700;
        const double bottom = (c.to_row * 20 * 9525.0 + c.to_row_off) / 12700;
        EXPECT_NEAR(left, e.left, 0.75);
        EXPECT_NEAR(top, e.top, 0.75);
        // Every chart is 500 by 300 points, within 0.75 of a point.
        EXPECT_NEAR(right - left, 500, 0.75);
        EXPECT_NEAR(bottom - top, 300, 0.75);
        ASSERT_EQ(c.series.size(), static_cast<std::size_t>(e.series));
        // Every series shares the x range of the first block, such as B4:B9.
        const std::string x = e.sheet + "!" + cell(e.x_column, e.first_row) + ":" +
                              cell(e.x_column, e.first_row + e.rows - 1);
        for (int j = 0; j < e.series; ++j) {
            const chart_seen::series_seen& s = c.series[static_cast<std::size_t>(j)];
            // Series j takes the jth block of e.rows rows. For example, series 2 of Flow_Pressure
            // reads C10:C15.
            const int first = e.first_row + j * e.rows;
            EXPECT_EQ(s.x, x) << "series " << j + 1;
            EXPECT_EQ(s.y, e.sheet + "!" + cell(e.y_column, first) + ":" + cell(e.y_column, first + e.rows - 1))
                << "series " << j + 1;
            EXPECT_EQ(s.smooth, "True");
            EXPECT_EQ(s.marker, "none");
            std::string name;
            if (e.sheet == "Contact Stress")
                name = joined_number_text(in().pressures[j] / 101300, '.');
            else if (e.sheet == "Pressure_Ripple")
                name = "Pressure Ripple (bar)";
            else
                name = joined_number_text(in().speeds[j], '.');
            EXPECT_EQ(s.name, name) << "series " << j + 1;
        }
    }
}

TEST_F(worked_workbook, libreoffice_converts_it_to_a_pdf_that_holds_the_sheet_titles)
{
    const std::optional<std::string> soffice = program_on_path("soffice");
    if (!soffice)
        GTEST_SKIP() << "LibreOffice (libreoffice-calc-nogui) is not installed; tools/prepare installs it";
    const std::filesystem::path out = test_folder();
    // A profile of its own, so that conversions can run side by side.
    const std::string profile = "-env:UserInstallation=file://" + (out / "profile").string();
    const process_result r = run_process(
        *soffice, {profile, "--headless", "--convert-to", "pdf", "--outdir", out.string(), file.string()}, 300000);
    ASSERT_TRUE(r.finished) << "soffice did not finish in five minutes";
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // soffice names the PDF after the workbook's stem in the output folder.
    const std::filesystem::path pdf = out / "Book1.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << r.out << r.err;
    const std::optional<std::string> pdftotext = program_on_path("pdftotext");
    if (!pdftotext)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; tools/prepare installs it";
    // The "-" sends the text to standard output, which is then searched. The timeout is two
    // minutes.
    const process_result t = run_process(*pdftotext, {pdf.string(), "-"}, 120000);
    ASSERT_TRUE(t.finished && t.exit_code == 0) << t.err;
    // The PDF must hold one title from each of the five sheets.
    for (const char* title : {"Flow vs Pressure Data For Project: 'Worked design'",
                              "Torque and Power Data For Project: 'Worked design'",
                              "Lobe Contact & Stress Data For Project: 'Worked design'",
                              "Volumetric Data For Project: 'Worked design'",
                              "Efficiency Data For Project: 'Worked design'"})
        EXPECT_NE(t.out.find(std::string("Version 2021.1.1: ") + title), std::string::npos) << title;
}

TEST(workbook_file, texts_stay_strings_and_a_failed_write_leaves_no_file)
{
    const std::filesystem::path folder = test_folder();
    workbook_model book;
    book.number = 1;
    sheet_model s;
    s.id = 1;
    s.name = "Sheet1";
    // Cells are keyed by row, then column: {1, 1} is A1 and {2, 1} is A2. A text that starts with
    // "=" must read back as that text.
    s.cells[{1, 1}] = std::string("=1+1");
    s.cells[{2, 1}] = 0.1;
    book.sheets.push_back(s);
    book.active_sheet = 1;
    const std::filesystem::path path = folder / "Book1.xlsx";
    // The third argument is the working folder for the writer's temporary files.
    ASSERT_TRUE(write_xlsx_file(book, path.string(), folder.string()).ok);
    // When python with openpyxl is absent, only the failure half of this test runs.
    if (const std::optional<std::string> python = python_with_openpyxl()) {
        const std::filesystem::path script = reader_script();
        const process_result r = run_process(*python, {script.string(), path.string()}, 120000);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const workbook_seen w = workbook_seen::parse(r.out);
        EXPECT_EQ(w.text("Sheet1", "A1"), "=1+1");
        expect_number(w, "Sheet1", "A2", 0.1);
    }
    // A folder that does not exist: no file, no part of one.
    const std::filesystem::path missing = folder / "missing" / "Book1.xlsx";
    // The same book is written into a folder that was never made.
    const write_result w = write_xlsx_file(book, missing.string(), folder.string());
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The writer's ".part" name beside the target must not be left either.
    EXPECT_FALSE(std::filesystem::exists(missing.string() + ".part"));
}

namespace {
// Builds sheets named Sheet1 and up, each holding rows of numbers in column A. The default is one
// sheet of one row.
workbook_model numbers_book(int sheets = 1, int rows = 1)
{
    workbook_model book;
    book.number = 1;
    // Numbers that do not pack: the file grows with its rows.
    std::uint64_t x = 88172645463325252ull;
    for (int k = 1; k <= sheets; ++k) {
        sheet_model s;
        s.id = k;
        s.name = "Sheet" + std::to_string(k);
        for (int r = 1; r <= rows; ++r) {
            // Shift-and-xor steps scramble x between cells. The state carries on from sheet to
            // sheet, so no two sheets repeat.
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // The value is taken modulo 1000000007 and divided by 7, so most values have long
            // fractions that pack poorly.
            s.cells[{r, 1}] = static_cast<double>(x % 1000000007) / 7;
        }
        book.sheets.push_back(s);
    }
    book.active_sheet = 1;
    return book;
}

// The names are sorted so that comparisons do not depend on the order of the directory listing.
std::vector<std::string> names_in(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// The temporary file is the writer's own: a name planted beside the target
// is never written through.
TEST(workbook_file, a_link_planted_beside_the_target_is_not_followed)
{
    namespace fs = std::filesystem;
    const fs::path folder = test_folder();
    const fs::path outside = folder / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "precious.txt") << "keep me";
    const fs::path books = folder / "books";
    fs::create_directories(books);
    const fs::path path = books / "Book1.xlsx";
    // A link to the file outside is planted at the writer's own temporary name.
    fs::create_symlink(outside / "precious.txt", path.string() + ".part");
    const write_result w = write_xlsx_file(numbers_book(), path.string(), folder.string());
    ASSERT_TRUE(w.ok) << w.error;
    // The linked file keeps its bytes, so the writer did not write through the link.
    EXPECT_EQ(file_bytes(outside / "precious.txt"), "keep me");
    // A zip file starts with "PK".
    EXPECT_EQ(file_bytes(path).substr(0, 2), "PK");
    // Nothing else is left beside it.
    EXPECT_EQ(names_in(books), (std::vector<std::string>{"Book1.xlsx", "Book1.xlsx.part"}));
}

// Every failure carries the system's reason, never the library's guess.
TEST(workbook_file, a_failed_write_gives_the_systems_reason)
{
    namespace fs = std::filesystem;
    const fs::path folder = test_folder();
    // Each row gives the target, the working folder and the errno whose strerror text the error
    // must equal exactly.
    const struct {
        const char* what;
        fs::path path, work;
        int error;
    } rows[] = {
        {"no folder for the file", folder / "missing" / "Book1.xlsx", folder, ENOENT},
        {"a folder in the file's place", folder / "taken", folder, EISDIR},
    };
    // The "taken" case needs a folder where the file should go.
    fs::create_directories(folder / "taken");
    for (const auto& r : rows) {
        const write_result w = write_xlsx_file(numbers_book(), r.path.string(), r.work.string());
        EXPECT_FALSE(w.ok) << r.what;
        EXPECT_EQ(w.error, std::strerror(r.error)) << r.what;
    }
    // Neither case leaves a file in the working folder or in the folder that stood in the way.
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_empty(folder / "taken"));
}

// A disk that fills up as the file is packed: the file size limit stands
// in for it, in a child process of its own. (Each sheet's own temporary
// file stays below the limit, the packed workbook does not.)
TEST(workbook_file, a_full_disk_gives_the_systems_reason)
{
    namespace fs = std::filesystem;
    const fs::path folder = test_folder();
    const fs::path path = folder / "Book1.xlsx";
    const auto fill_up = [&] {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        // The 64 KiB limit applies only in the death test's child, so the parent's files are not
        // limited.
        small.rlim_cur = small.rlim_max = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        // Twelve sheets of 1200 poorly packing numbers give a packed workbook past the limit.
        const write_result w = write_xlsx_file(numbers_book(12, 1200), path.string(), folder.string());
        std::fprintf(stderr, "[%s]", w.error.c_str());
        // _Exit ends the child without running destructors or atexit handlers. It exits 0 only for
        // a failure with EFBIG's text and no target file.
        std::_Exit(!w.ok && w.error == std::strerror(EFBIG) && !fs::exists(path) ? 0 : 1);
    };
    // The bracketed error printed to stderr must read as strerror(EFBIG).
    EXPECT_EXIT(fill_up(), ::testing::ExitedWithCode(0), "\\[File too large\\]");
    // The parent checks that the failing child left no temporary file in the folder.
    EXPECT_TRUE(fs::is_empty(folder)) << ::testing::PrintToString(names_in(folder));
}

// The library does not check its writes to its own temporary files: with
// those cut at the size limit and the packed workbook below it, the sheet
// part is packed cut short. Such a workbook is refused and never takes its
// name. (One number over and over packs small, its sheet's XML does not.)
TEST(workbook_file, a_sheet_cut_short_in_the_librarys_own_file_is_refused)
{
    namespace fs = std::filesystem;
    const fs::path folder = test_folder();
    const fs::path path = folder / "Book1.xlsx";
    workbook_model book;
    book.number = 1;
    sheet_model s;
    s.id = 1;
    s.name = "Sheet1";
    // Twenty thousand copies of the same number pack far smaller than the sheet's XML is.
    for (int r = 1; r <= 20000; ++r)
        s.cells[{r, 1}] = 1.0;
    book.sheets.push_back(s);
    book.active_sheet = 1;
    const auto cut_short = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        // The 128 KiB limit cuts the library's own temporary files, while the packed workbook
        // stays below it.
        small.rlim_cur = small.rlim_max = 128 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        const write_result w = write_xlsx_file(book, path.string(), folder.string());
        std::fprintf(stderr, "[%s]", w.error.c_str());
        // Success here needs only a failure and no target. The error's exact text is checked by
        // EXPECT_EXIT's pattern.
        std::_Exit(!w.ok && !fs::exists(path) ? 0 : 1);
    };
    EXPECT_EXIT(cut_short(), ::testing::ExitedWithCode(0),
                "\\[The packed workbook's part xl/worksheets/sheet1.xml is cut short\\]");
    EXPECT_TRUE(fs::is_empty(folder)) << ::testing::PrintToString(names_in(folder));
}

} // namespace pellucor::test
