// The workbook export against the application's model: which sheets, the
// cells where they belong, the order of the chart calls, the progress
// window, and the failure path.
#include "export_fixture.h"

#include "export/workbook_export.h"
#include "export/xlsx_spreadsheet.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/progress.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pellucor::test {

namespace {

// Tests the workbook export by running it against the cell model, a recording progress window and
// scripted dialogs, then reading back sheets, cells, charts, the journal and the progress calls.
// The tests cover which sheets the ticked groups take, where values land in both languages and
// unit systems, the exact call sequence for a chart, and each failure path. In every failure path
// the user is asked whether text files should be written instead. `export_run` performs one whole
// export in its constructor and offers lookups by sheet name and A1 address. `sheet_results` fills
// the small results so that each value shows where it came from, which lets a cell's expected
// number be worked out from its row. `all_ticked` sets all seven chart choices, so every group is
// exported.
const chart_choices all_ticked{true, true, true, true, true, true, true};

struct export_run {
    cell_model_spreadsheet xl;
    recording_progress progress;
    scripted_dialogs dlg;
    workbook_end end{};

    export_run(const chart_choices& ticked, const perf_data& data)
    {
        // The whole export runs here, so the journal, progress and dialogs are complete before any
        // check reads them.
        end = export_workbook(ticked, data, xl, progress, dlg);
    }
    const workbook_model& book() const { return xl.workbooks().front(); }
    const sheet_model& sheet(const std::string& name) const
    {
        for (const sheet_model& s : book().sheets)
            if (s.name == name)
                return s;
        throw std::runtime_error("no sheet " + name);
    }
    // The value at an A1 address of a sheet.
    cell_value at(const std::string& name, const std::string& a1) const
    {
        // Only the top-left cell of the first area is looked up, so `at` reads a single cell.
        const cell_area c = parse_range_address(a1)->front();
        const auto& cells = sheet(name).cells;
        auto it = cells.find({c.first_row, c.first_column});
        // Cells that were never written, or were cleared, are absent from the map and read as an
        // empty value.
        return it == cells.end() ? cell_value{} : it->second;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const sheet_model& s : book().sheets)
            n.push_back(s.name);
        return n;
    }
};

// Wraps a literal as a text value so it compares against text cells, not numbers.
cell_value text(const char* s) { return std::string(s); }

// The small results with results for the contact and ripple sheets.
small_results sheet_results(int language, int units, char separator)
{
    small_results r(language, units, separator);
    r.in.speeds[0] = 500;
    r.in.pressures[5] = 200 * 101300.0;
    for (int s = 0; s <= 5; ++s)
        for (int a = 1; a <= 360; ++a)
            r.res.sliding_velocity[s][a] = 1000 * s + a;
    for (int s = 0; s <= 5; ++s)
        for (int p = 0; p <= 5; ++p)
            for (int a = 1; a <= 179; ++a) {
                // Force is 100s+10p+a and stress is 1000s+100p+a. For example, s=2, p=3, a=1 gives
                // force 231 and stress 2301.
                r.res.contact_force(s, p, a) = 100 * s + 10 * p + a;
                r.res.hertz_stress(s, p, a) = 1000 * s + 100 * p + a;
            }
    r.res.ripple_percent = 12.34;
    // The ripple sheet's 1-degree row reads index 10 and its 359-degree row reads index 3590.
    r.res.pressure_trace_rev[10] = 150000;
    r.res.pressure_trace_rev[3590] = -101.3;
    r.res.volume_change[10] = 0.0000125;
    r.res.vol_effic[0][0] = 0.85;
    return r;
}

} // namespace

TEST(export_workbook, nothing_ticked_touches_nothing)
{
    small_results r(1, 1, '.');
    export_run run(chart_choices{}, r.data());
    // With nothing ticked the export returns at once: the application is never reached, no
    // question is asked and no progress window appears.
    EXPECT_EQ(run.end, workbook_end::nothing_ticked);
    EXPECT_TRUE(run.xl.journal().empty());
    EXPECT_TRUE(run.dlg.messages.empty());
    EXPECT_TRUE(run.progress.calls.empty());
}

TEST(export_workbook, the_ticked_groups_take_the_first_sheets_in_their_order)
{
    struct row {
        chart_choices ticked;
        std::vector<std::string> sheets;
    };
    // Groups take sheets in a fixed order: flow, power, stress, ripple, efficiencies. The three
    // efficiency choices share one sheet. Five sheets always exist, and those left over keep their
    // default names.
    const row rows[] = {
        {{.ripple = true}, {"Pressure_Ripple", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}},
        {{.power = true}, {"Drive Power", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}},
        {{.stress = true}, {"Contact Stress", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}},
        {{.ovr_effic = true}, {"Efficiencies", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}},
        {{.ve = true, .effic = true}, {"Efficiencies", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}},
        {{.ve = true, .effic = true, .ovr_effic = true}, {"Efficiencies", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}},
        {{.flow = true, .ripple = true, .ve = true}, {"Flow_Pressure", "Pressure_Ripple", "Efficiencies", "Sheet2", "Sheet1"}},
        {all_ticked, {"Flow_Pressure", "Drive Power", "Contact Stress", "Pressure_Ripple", "Efficiencies"}},
    };
    small_results r = sheet_results(1, 1, '.');
    for (const row& q : rows) {
        SCOPED_TRACE(q.sheets.front());
        export_run run(q.ticked, r.data());
        ASSERT_EQ(run.end, workbook_end::shown) << run.xl.journal().back();
        ASSERT_EQ(run.xl.workbooks().size(), 1u);
        EXPECT_EQ(run.names(), q.sheets);
        // The last sheet written stays active; the others are empty.
        const std::string last = *std::find_if(q.sheets.rbegin(), q.sheets.rend(),
                                               [](const std::string& s) { return !s.starts_with("Sheet"); });
        EXPECT_EQ(run.book().sheet_by_id(run.book().active_sheet)->name, last);
        for (const sheet_model& s : run.book().sheets) {
            if (s.name.starts_with("Sheet")) {
                EXPECT_TRUE(s.cells.empty() && s.charts.empty()) << s.name;
            }
        }
        EXPECT_TRUE(run.xl.visible());
        EXPECT_TRUE(run.xl.screen_updating());
        EXPECT_TRUE(run.dlg.messages.empty());
        // The efficiency sheet has all three charts whichever box is ticked.
        if (std::find(q.sheets.begin(), q.sheets.end(), "Efficiencies") != q.sheets.end()) {
            EXPECT_EQ(run.sheet("Efficiencies").charts.size(), 3u);
            // E39 holds the overall efficiency at the last speed and pressure index, written as a
            // percentage.
            EXPECT_EQ(run.at("Efficiencies", "E39"), cell_value(r.res.overall_effic[5][5] * 100));
        }
        // Only the contact sheet shows the progress window.
        EXPECT_EQ(run.progress.calls.front() == "show Writing...", q.ticked.stress);
        EXPECT_EQ(run.progress.calls.back(), "close");
    }
}

TEST(export_workbook, the_frame_reaches_the_application_and_each_chart_is_built_in_its_sequence)
{
    small_results r = sheet_results(1, 1, '.');
    export_run run({.flow = true}, r.data());
    const std::vector<std::string>& j = run.xl.journal();
    // The first GetObject fails because nothing is running yet, so the export creates the
    // application. It keeps screen updating off while writing and adds four sheets. Item 1 is
    // sheet 5 because each new sheet went before the active one. The active cell is read before
    // the heading goes to A1.
    const std::vector<std::string> start{
        "GetObject(, \"Excel.application\") -> fails: ActiveX component can't create object",
        "CreateObject(\"Excel.application\")",
        "Visible = True",
        "ScreenUpdating = False",
        "Workbooks.Add -> workbook 1",
        "Sheets.Add(workbook 1) -> sheet 2",
        "Sheets.Add(workbook 1) -> sheet 3",
        "Sheets.Add(workbook 1) -> sheet 4",
        "Sheets.Add(workbook 1) -> sheet 5",
        "Sheets.Item(workbook 1, 1) -> sheet 5",
        "Name(sheet 5) = \"Flow_Pressure\"",
        "Activate(sheet 5)",
        "ActiveCell.Column -> 1",
        "ActiveCell.Row -> 1",
        "Cells(sheet 5, 1, 1).Value = \"Version 2021.1.1: Flow vs Pressure Data For Project: 'Pump A'\"",
        "Cells(sheet 5, 3, 1).Value = \"Pump Speed (rpm)\"",
        "Cells(sheet 5, 3, 2).Value = \"Pump Delivery Pressure (Pa)\"",
        "Cells(sheet 5, 3, 3).Value = \"Flow (lit/min)\"",
        "Cells(sheet 5, 4, 1).Value = 500",
        "Cells(sheet 5, 4, 2).Value = 101300",
        "Cells(sheet 5, 4, 3).Value = 0",
    };
    ASSERT_GT(j.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(j.begin(), j.begin() + static_cast<long>(start.size())), start);
    // The chart part of the journal starts at this exact line, wherever the cell writes before it
    // end.
    const auto chart = std::find(j.begin(), j.end(), "ChartObjects.Add(sheet 5, 200, 100, 500, 300).Chart -> chart 1");
    ASSERT_NE(chart, j.end());
    // The first source, b4:C9, is one area of two columns, giving X in B and Y in C. The first
    // series' name is read back from A5, the speed cell of that block.
    std::vector<std::string> expected{
        "ChartObjects.Add(sheet 5, 200, 100, 500, 300).Chart -> chart 1",
        "ChartType(chart 1) = 73",
        "Range(sheet 5, \"b4:C9\") -> range 1",
        "SetSourceData(chart 1, Source:=range 1)",
        "Cells(sheet 5, 5, 1).Value -> 500",
        "SeriesCollection(chart 1, 1) -> series 1",
        "Name(series 1) = \"500\"",
    };
    // Each later speed block is six rows further down. For series k, the Y range starts at row
    // 6k-2 and the name comes from row 6k-1 of column A. For example, k=2 reads row 11 and gets
    // 1200, and k=6 reads row 35 and gets 2000.
    const char* ranges[] = {"c10:c15", "c16:c21", "c22:c27", "c28:c33", "c34:c39"};
    for (int k = 2; k <= 6; ++k) {
        const std::string range = "range " + std::to_string(k);
        expected.push_back("Range(sheet 5, \"" + std::string(ranges[k - 2]) + "\") -> " + range);
        expected.push_back("SeriesCollection.Add(chart 1, Source:=" + range + ")");
        expected.push_back("Cells(sheet 5, " + std::to_string(6 * k - 1) + ", 1).Value -> " +
                           std::to_string(800 + 200 * k));
        expected.push_back("SeriesCollection(chart 1, " + std::to_string(k) + ") -> series " + std::to_string(k));
        expected.push_back("Name(series " + std::to_string(k) + ") = \"" + std::to_string(800 + 200 * k) + "\"");
    }
    // Both axis captions are read back from the header cells B3 and C3. Screen updating comes back
    // on only after the chart is finished, and release is the last call.
    for (const std::string line :
         {"Axes(chart 1, 1, 1) -> axis 1", "HasTitle(axis 1) = True",
          "Cells(sheet 5, 3, 2).Value -> \"Pump Delivery Pressure (Pa)\"",
          "AxisTitle.Caption(axis 1) = \"Pump Delivery Pressure (Pa)\"", "Axes(chart 1, 2, 1) -> axis 2",
          "HasTitle(axis 2) = True", "Cells(sheet 5, 3, 3).Value -> \"Flow (lit/min)\"",
          "AxisTitle.Caption(axis 2) = \"Flow (lit/min)\"", "ScreenUpdating = True", "release"})
        expected.push_back(line);
    EXPECT_EQ(std::vector<std::string>(chart, j.end()), expected);
}

TEST(export_workbook, contact_sheet_rows_series_names_and_progress)
{
    small_results r = sheet_results(1, 1, '.');
    const std::string s = "Contact Stress";
    {
        export_run run({.stress = true}, r.data());
        EXPECT_EQ(run.at(s, "A1"), text("Version 2021.1.1: Lobe Contact & Stress Data For Project: 'Pump A'"));
        EXPECT_EQ(run.at(s, "A4"), text("Data for contact force and Hertzian pressure is located further down the file."));
        EXPECT_EQ(run.at(s, "A5"), cell_value());
        EXPECT_EQ(run.at(s, "A6"), text("SLIDING VELOCITIES"));
        EXPECT_EQ(run.at(s, "B8"), text("Pump Inner Rotor Rotation Angle (grad)"));
        // Row 9 is speed index 0 at angle 1: velocity 1 becomes 0.001 after dividing by 1000.
        EXPECT_EQ(run.at(s, "A9"), cell_value(500.0));
        EXPECT_EQ(run.at(s, "B9"), cell_value(1.0));
        EXPECT_EQ(run.at(s, "C9"), cell_value(1.0 / 1000));
        // Six speeds times 360 angles fill rows 9 to 2168. Two empty rows then come before the
        // next heading.
        EXPECT_EQ(run.at(s, "A2168"), cell_value(2000.0));
        EXPECT_EQ(run.at(s, "B2168"), cell_value(360.0));
        EXPECT_EQ(run.at(s, "C2168"), cell_value(5360.0 / 1000));
        EXPECT_EQ(run.at(s, "A2169"), cell_value());
        EXPECT_EQ(run.at(s, "A2170"), cell_value());
        EXPECT_EQ(run.at(s, "A2171"), text("CONTACT FORCE & HERTZIAN STRESS"));
        EXPECT_EQ(run.at(s, "E2173"), text("Hertzian Stress (MPa)"));
        for (const char* a1 : {"C2174", "D2174", "E2174"})
            EXPECT_EQ(run.at(s, a1), cell_value(0.0)) << a1;
        // From row 2174, each speed and pressure pair takes 180 rows for angles 0 to 179. The
        // angle-0 row has force and stress 0 because those were never filled.
        EXPECT_EQ(run.at(s, "A2174"), cell_value(500.0));
        EXPECT_EQ(run.at(s, "B2174"), cell_value(101300.0));
        // The pair (2, 3) from row 4874.
        EXPECT_EQ(run.at(s, "A4874"), cell_value(1400.0));
        EXPECT_EQ(run.at(s, "B4874"), cell_value(405200.0));
        EXPECT_EQ(run.at(s, "C4875"), cell_value(1.0));
        EXPECT_EQ(run.at(s, "D4875"), cell_value(231.0));
        // The last pair, (5, 5), ends at row 8653 with stress 1000·5+100·5+179=5679.
        EXPECT_EQ(run.at(s, "A8653"), cell_value(2000.0));
        EXPECT_EQ(run.at(s, "B8653"), cell_value(200 * 101300.0));
        EXPECT_EQ(run.at(s, "C8653"), cell_value(179.0));
        EXPECT_EQ(run.at(s, "E8653"), cell_value(5679.0));
        EXPECT_EQ(run.at(s, "B8474"), cell_value(200 * 101300.0));
        EXPECT_EQ(run.at(s, "A8654"), cell_value());
        const chart_model& c = run.sheet(s).charts.front();
        // The chart plots the six pressures of speed index 5. X is the angle column of pair (5,
        // 0), and each series' Y is the stress column of its own pair. Series are named by the
        // pressure in the sheet's units, for example 200·101300 Pa shown as 200.
        ASSERT_EQ(c.series.size(), 6u);
        EXPECT_EQ(c.series[0].name, "1");
        EXPECT_EQ(c.series[5].name, "200");
        EXPECT_EQ(c.series[0].x, (cell_area{7574, 3, 7753, 3}));
        EXPECT_EQ(c.series[5].x, (cell_area{7574, 3, 7753, 3}));
        EXPECT_EQ(c.series[5].y, (cell_area{8474, 5, 8653, 5}));
        EXPECT_EQ(c.axes[0].caption, "Pump Inner Rotor Rotation Angle (degrees)");
        EXPECT_EQ(c.axes[1].caption, "Hertzian Stress (MPa)");

        const std::vector<std::string>& p = run.progress.calls;
        // The expected count breaks down as: show and 0%, one repaint per speed, one per pressure
        // pair, then 100% and close. Speeds go up in 4% steps to 24%, and pairs in 2% steps from
        // 26% to 96%.
        ASSERT_EQ(p.size(), 2u + 6 + 36 + 2);
        EXPECT_EQ(p[0], "show Writing...");
        EXPECT_EQ(p[1], "set 0%");
        EXPECT_EQ(p[2], "set 4% repaint");
        EXPECT_EQ(p[7], "set 24% repaint");
        EXPECT_EQ(p[8], "set 26% repaint");
        EXPECT_EQ(p[43], "set 96% repaint");
        EXPECT_EQ(p[44], "set 100%");
        EXPECT_EQ(p[45], "close");
        for (std::size_t k = 2; k < 44; ++k)
            EXPECT_TRUE(p[k].ends_with("% repaint")) << p[k];
    }
    // The second language and unit system change the headings and scale the values. Velocity is
    // divided by 304.8, pressure multiplied by 14.5/101300, force by 2.2/9.81 and stress by
    // 0.14504.
    r.app.ui_language = 2;
    r.app.length_units = 2;
    export_run run({.stress = true}, r.data());
    EXPECT_EQ(run.at(s, "A8"), text("Pumpen Sie Geschwindigkeit (rpm)"));
    EXPECT_EQ(run.at(s, "B8"), text("Pump Inneren Rotor Drehung Winkel (grad)"));
    EXPECT_EQ(run.at(s, "C8"), text("Sliding Geschwindigkeit (Ft/s)"));
    EXPECT_EQ(run.at(s, "C9"), cell_value(1.0 / 304.8));
    EXPECT_EQ(run.at(s, "B8474"), cell_value(200 * 101300.0 * 14.5 / 101300));
    EXPECT_EQ(run.at(s, "D2175"), cell_value(1.0 * 2.2 / 9.81));
    EXPECT_EQ(run.at(s, "E2175"), cell_value(1.0 * 0.14504));
    const chart_model& c = run.sheet(s).charts.front();
    // 200·101300 Pa becomes 200·14.5 = 2900 in these units.
    EXPECT_EQ(c.series[5].name, "2900");
    EXPECT_EQ(c.axes[0].caption, "Pump Innere Rotor Drehung Winkel (degrees)");
    EXPECT_EQ(c.axes[1].caption, "Hertzian Spannung (Ksi)");
    EXPECT_EQ(run.progress.calls[0], "show Writing...");
}

TEST(export_workbook, grid_and_ripple_sheets_in_both_languages_and_units)
{
    small_results r = sheet_results(1, 2, '.');
    {
        export_run run(all_ticked, r.data());
        EXPECT_EQ(run.at("Flow_Pressure", "B3"), text("Pump Delivery Pressure (psi)"));
        // Units 2 here convert pressure with 14.5/101300, so 101300 Pa is written as 14.5.
        EXPECT_EQ(run.at("Flow_Pressure", "B4"), cell_value(101300.0 * 14.5 / 101300));
        EXPECT_EQ(run.at("Flow_Pressure", "C6"), cell_value(0.001 * 60000 * 0.26417));
        EXPECT_EQ(run.at("Drive Power", "C3"), text("Torque to Turn (ft-lbs)"));
        EXPECT_EQ(run.at("Drive Power", "D3"), text("Power to Turn (hp)"));
        EXPECT_EQ(run.at("Efficiencies", "B4"), cell_value(14.5));
        EXPECT_EQ(run.at("Efficiencies", "C4"), cell_value(0.85 * 100));
        EXPECT_EQ(run.at("Pressure_Ripple", "A2"), text("Pressure Ripple: 12.34%"));
        EXPECT_EQ(run.at("Pressure_Ripple", "A3"), cell_value());
        EXPECT_EQ(run.at("Pressure_Ripple", "B4"), text("Volumetric Rate of Change (USGall/degree)"));
        EXPECT_EQ(run.at("Pressure_Ripple", "A6"), cell_value(1.0));
        EXPECT_EQ(run.at("Pressure_Ripple", "B6"), cell_value(0.0000125 * 264.17));
        // 150000 Pa times 14.5/101300 is about 21.4709, kept to two decimals as 21.47.
        EXPECT_EQ(run.at("Pressure_Ripple", "C6"), cell_value(21.47));
        EXPECT_EQ(run.at("Pressure_Ripple", "A364"), cell_value(359.0));
        // -1.45 psi, cut downwards.
        EXPECT_EQ(run.at("Pressure_Ripple", "C364"), cell_value(-0.02));
        EXPECT_EQ(run.at("Pressure_Ripple", "A365"), cell_value());
        const chart_model& ripple = run.sheet("Pressure_Ripple").charts.front();
        EXPECT_EQ(ripple.title, std::optional<std::string>("Pressure Ripple @ 500(rpm); Pressure Ripple = 12.34%"));
        ASSERT_EQ(ripple.series.size(), 1u);
        EXPECT_EQ(ripple.series[0].name, "Pressure Ripple (psi)");
        EXPECT_EQ(ripple.series[0].x, (cell_area{5, 1, 364, 1}));
        EXPECT_EQ(ripple.series[0].y, (cell_area{5, 3, 364, 3}));
        const chart_model& power = run.sheet("Drive Power").charts.back();
        EXPECT_EQ(power.top, 450);
        // Power series follow six-row speed blocks from row 4, so series 5 covers rows 34 to 39
        // and is named 2000.
        EXPECT_EQ(power.series[0].x, (cell_area{4, 2, 9, 2}));
        EXPECT_EQ(power.series[0].y, (cell_area{4, 4, 9, 4}));
        EXPECT_EQ(power.series[5].y, (cell_area{34, 4, 39, 4}));
        EXPECT_EQ(power.series[5].name, "2000");
        // No chart but the ripple chart has a title.
        int titled = 0;
        for (const sheet_model& s : run.book().sheets)
            for (const chart_model& c : s.charts)
                titled += c.title ? 1 : 0;
        EXPECT_EQ(titled, 1);
    }
    r.app.ui_language = 2;
    r.app.decimal_separator = ',';
    // Each of the three control characters in the project name appears as a space in the heading.
    r.app.project_name = "Pumpe\r\n\x7";
    export_run run(all_ticked, r.data());
    EXPECT_EQ(run.at("Flow_Pressure", "A1"), text("Version 2021.1.1: Ablauf gegen Druck Daten Für Projekt: 'Pumpe   '"));
    EXPECT_EQ(run.at("Flow_Pressure", "C3"), text("Ablauf (USGall/min)"));
    EXPECT_EQ(run.at("Drive Power", "C3"), text("Drehmoment (Ft-lbs)"));
    EXPECT_EQ(run.at("Drive Power", "D3"), text("Kraft (hp)"));
    EXPECT_EQ(run.at("Efficiencies", "B3"), text("Lieferungsdruck (psi)"));
    // The comma separator set here is used in the written ripple percentage.
    EXPECT_EQ(run.at("Pressure_Ripple", "A2"), text("Druck Kleine Welle: 12,34%"));
    EXPECT_EQ(run.at("Pressure_Ripple", "C4"), text("Druck Kleine Welle (psi)"));
    EXPECT_EQ(run.sheet("Pressure_Ripple").charts.front().title,
              std::optional<std::string>("Fließen Sie Kleine Welle @ 500(rpm); Kleine Welle = 12,34%"));
    EXPECT_EQ(run.sheet("Efficiencies").charts[1].axes[1].caption, "Mechanischer Wirkungsgrad (%)");
    EXPECT_EQ(run.sheet("Efficiencies").charts[2].series[1].name, "1200");
}

TEST(export_workbook, without_an_application_the_user_is_offered_the_text_files)
{
    struct row {
        int language;
        msg_answer answer;
        const char* message;
        std::size_t dialogs;
    };
    // Answering no writes nothing. Answering yes, with all five groups ticked, asks for five save
    // locations, from flow data to volumetric data.
    const row rows[] = {
        {1, msg_answer::no,
         "An error has occurred, it is possible Excel is not installed on this PC. Would you like to create a text "
         "file of the data instead?",
         0},
        {2, msg_answer::yes,
         "Es ist ein Fehler aufgetreten. Möglicherweise ist Excel nicht auf diesem PC installiert. Möchten Sie "
         "stattdessen eine Textdatei der Daten erstellen?",
         5},
    };
    for (const row& q : rows) {
        const std::filesystem::path folder = test_folder();
        small_results r = sheet_results(q.language, 1, '.');
        recording_desktop desk;
        failing_spreadsheet xl(desk, folder.string());
        recording_progress progress;
        scripted_dialogs dlg;
        dlg.answers.push_back(q.answer);
        EXPECT_EQ(export_workbook(all_ticked, r.data(), xl, progress, dlg), workbook_end::failed);
        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text, q.message);
        EXPECT_EQ(dlg.messages[0].buttons, msg_buttons::yes_no);
        // The progress window was never shown, only closed.
        EXPECT_EQ(progress.calls, std::vector<std::string>{"close"});
        ASSERT_EQ(dlg.save_requests.size(), q.dialogs);
        if (q.dialogs) {
            EXPECT_EQ(dlg.save_requests[0].title, "Pellucor V2021 - Save Flow vs Pressure Data");
            EXPECT_EQ(dlg.save_requests[4].title, "Pellucor V2021 - Save Volumetric Data");
        }
        EXPECT_TRUE(desk.opened.empty());
        // No workbook was saved, nothing was opened, and the application was still released at the
        // end.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        EXPECT_EQ(xl.journal().back(), "release");
    }
}

TEST(export_workbook, a_workbook_no_program_shows_is_named_in_the_offer)
{
    struct refusing_desktop : desktop {
        bool open_document(const std::string&) override { return false; }
    };
    for (const int language : {1, 2}) {
        const std::filesystem::path folder = test_folder();
        small_results r = sheet_results(language, 1, '.');
        refusing_desktop desk;
        xlsx_spreadsheet xl(desk, folder.string());
        recording_progress progress;
        scripted_dialogs dlg;
        // The workbook is saved but no program opens it, so the question names its path. Answering
        // no asks for no text files.
        dlg.answers.push_back(msg_answer::no);
        EXPECT_EQ(export_workbook(all_ticked, r.data(), xl, progress, dlg), workbook_end::failed);
        ASSERT_EQ(dlg.messages.size(), 1u);
        // The workbook is there, in the export's own folder.
        const std::string& said = dlg.messages[0].text;
        const std::string start = language == 2 ? "Die Arbeitsmappe wurde geschrieben nach " : "The workbook was written to ";
        ASSERT_TRUE(said.starts_with(start)) << said;
        const std::string end = language == 2 ? "; kein Programm hier öffnet .xlsx-Dateien. Möchten Sie zusätzlich die "
                                                "Textdateien der Daten erstellen?"
                                              : "; no program here opens .xlsx files. Would you like to create the text "
                                                "files of the data as well?";
        ASSERT_TRUE(said.ends_with(end)) << said;
        // The path is whatever lies between the fixed start and end of the message.
        const std::filesystem::path book = said.substr(start.size(), said.size() - start.size() - end.size());
        EXPECT_EQ(book.filename(), "Book1.xlsx");
        EXPECT_TRUE(std::filesystem::is_regular_file(book));
        EXPECT_EQ(dlg.messages[0].buttons, msg_buttons::yes_no);
        EXPECT_TRUE(dlg.save_requests.empty());
    }
}

TEST(export_workbook, a_workbook_that_cannot_be_written_is_named_with_the_reason_before_the_offer)
{
    namespace fs = std::filesystem;
    struct row {
        const char* what;
        int language;
        bool folder_made; // a first export has made the private folder
    };
    const row rows[] = {
        {"no folder for the export's own", 1, false},
        {"no folder for the export's own", 2, false},
        {"a folder in the workbook's place", 1, true},
        {"a folder in the workbook's place", 2, true},
    };
    for (const row& q : rows) {
        const fs::path folder = test_folder();
        small_results r = sheet_results(q.language, 1, '.');
        recording_desktop desk;
        // Without a first export the parent folder is missing (ENOENT). With one, a directory is
        // made where the next workbook, Book2.xlsx, would go (EISDIR).
        xlsx_spreadsheet xl(desk, (q.folder_made ? folder : folder / "missing").string());
        std::string path = (folder / "missing").string();
        std::string reason = std::strerror(ENOENT);
        if (q.folder_made) {
            recording_progress progress;
            scripted_dialogs dlg;
            ASSERT_EQ(export_workbook(all_ticked, r.data(), xl, progress, dlg), workbook_end::shown);
            path = (fs::path(xl.folder()) / "Book2.xlsx").string();
            fs::create_directory(path);
            reason = std::strerror(EISDIR);
        }
        recording_progress progress;
        scripted_dialogs dlg;
        dlg.answers.push_back(msg_answer::no);
        EXPECT_EQ(export_workbook(all_ticked, r.data(), xl, progress, dlg), workbook_end::failed) << q.what;
        // A first OK message gives the heading, path and system reason, separated by carriage
        // returns. The usual yes/no offer of text files follows it.
        ASSERT_EQ(dlg.messages.size(), 2u) << q.what;
        const std::string start = q.language == 2 ? "Die Arbeitsmappe konnte nicht geschrieben werden:"
                                                  : "The workbook could not be written:";
        EXPECT_EQ(dlg.messages[0].text, start + "\r" + path + "\r" + reason) << q.what;
        EXPECT_EQ(dlg.messages[0].buttons, msg_buttons::ok);
        EXPECT_TRUE(dlg.messages[1].text.starts_with(q.language == 2 ? "Es ist ein Fehler" : "An error has occurred"));
        EXPECT_EQ(dlg.messages[1].buttons, msg_buttons::yes_no);
        // Only the successful first export opened a workbook. The blocked path never becomes a
        // regular file.
        EXPECT_EQ(desk.opened.size(), q.folder_made ? 1u : 0u) << q.what;
        EXPECT_TRUE(fs::is_directory(path) || !fs::exists(path)) << q.what;
    }
}

TEST(export_workbook, a_failure_in_a_later_sheet_closes_the_progress_window_after_the_question)
{
    // Notes, with each question, whether the progress window was on the
    // screen.
    struct watching_dialogs : scripted_dialogs {
        const recording_progress* progress = nullptr;
        std::vector<bool> progress_shown;
        // Records whether the progress window is up at the moment each question is asked.
        msg_answer message(const std::string& t, msg_buttons b) override
        {
            progress_shown.push_back(progress->shown);
            return scripted_dialogs::message(t, b);
        }
    };
    const std::filesystem::path folder = test_folder();
    small_results r = sheet_results(1, 1, '.');
    recording_desktop desk;
    // Only the ripple chart has a title, so the failure comes after the contact sheet has already
    // shown the progress window.
    failing_spreadsheet xl(desk, folder.string(),
                           {.not_installed = false, .at_call = 0, .at_member = "ChartTitle.Caption"});
    recording_progress progress;
    watching_dialogs dlg;
    dlg.progress = &progress;
    dlg.answers.push_back(msg_answer::no);
    EXPECT_EQ(export_workbook(all_ticked, r.data(), xl, progress, dlg), workbook_end::failed);
    // The question is asked while the progress window is still up, and the window is closed only
    // afterwards.
    EXPECT_EQ(dlg.progress_shown, std::vector<bool>{true});
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(progress.calls.back(), "close");
    // The efficiency sheet was never reached, and nothing was shown.
    EXPECT_TRUE(xl.workbooks().front().sheets[4].cells.empty());
    EXPECT_TRUE(desk.opened.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(export_workbook, a_second_export_adds_a_workbook_to_the_running_application)
{
    const std::filesystem::path folder = test_folder();
    small_results r = sheet_results(1, 1, '.');
    recording_desktop desk;
    xlsx_spreadsheet xl(desk, folder.string());
    recording_progress progress;
    scripted_dialogs dlg;
    EXPECT_EQ(export_workbook({.flow = true}, r.data(), xl, progress, dlg), workbook_end::shown);
    const std::size_t first = xl.journal().size();
    EXPECT_EQ(export_workbook({.ripple = true}, r.data(), xl, progress, dlg), workbook_end::shown);
    // The second export finds the still running application with GetObject, which now succeeds,
    // and adds Book2 to it.
    EXPECT_EQ(xl.journal()[first], "GetObject(, \"Excel.application\")");
    ASSERT_EQ(desk.opened.size(), 2u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]).filename(), "Book1.xlsx");
    EXPECT_EQ(std::filesystem::path(desk.opened[1]).filename(), "Book2.xlsx");
    EXPECT_EQ(xl.workbooks()[1].sheets.front().name, "Pressure_Ripple");
    EXPECT_TRUE(dlg.messages.empty());
}

} // namespace pellucor::test
