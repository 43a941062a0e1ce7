// The spreadsheet application's model: addresses, the application's own
// rules for workbooks, sheets, cells and charts, the journal, when a
// workbook is shown, and the failing application.
#include "export_fixture.h"

#include "export/cell_model_spreadsheet.h"
#include "export/xlsx_spreadsheet.h"
#include "platform/desktop.h"

#include <algorithm>
#include <functional>

namespace pellucor::test {

namespace {

bool fails(const std::function<void()>& call)
{
    try {
        call();
    } catch (const automation_error&) {
        return true;
    }
    return false;
}

// An application reached and holding one new workbook.
struct reached {
    cell_model_spreadsheet xl;
    workbook_ref book;
    sheet_ref sheet;
    reached()
    {
        // This must come first: Workbooks_Add and every other member fail before the application
        // is reached.
        xl.CreateObject("Excel.application");
        book = xl.Workbooks_Add();
        sheet = xl.Sheets_Item(book, 1);
    }
    // The front workbook is the one the constructor added, since no test using `reached` adds a
    // second.
    const workbook_model& model() const { return xl.workbooks().front(); }
};

// Names come in the model's sheet order, which is the order the tests compare against whole lists.
std::vector<std::string> sheet_names(const workbook_model& b)
{
    std::vector<std::string> names;
    for (const sheet_model& s : b.sheets)
        names.push_back(s.name);
    return names;
}

} // namespace

TEST(range_address, cells_ranges_and_unions_in_any_case)
{
    struct row {
        const char* text;
        std::vector<cell_area> areas; // empty: no address
    };
    // Each area is {first row, first column, last row, last column}. For example, "b4:C9" gives
    // rows 4 to 9 and columns B=2 to C=3. Reversed corners give the same area, letters may be in
    // either case, and spaces around a comma are allowed. The failing texts cover a missing row, a
    // digit first, row 0, a dangling colon or comma, a space instead of a comma, a column past
    // XFD, a row past 1048576, and a leading '='.
    const row rows[] = {
        {"A1", {{1, 1, 1, 1}}},
        {"b4:C9", {{4, 2, 9, 3}}},
        {"C9:b4", {{4, 2, 9, 3}}},
        {"a5:a364, C5:c364", {{5, 1, 364, 1}, {5, 3, 364, 3}}},
        {" c7574:c7753 ,e7574:e7753 ", {{7574, 3, 7753, 3}, {7574, 5, 7753, 5}}},
        {"XFD1048576", {{1048576, 16384, 1048576, 16384}}},
        {"AA10", {{10, 27, 10, 27}}},
        {"", {}},
        {"A", {}},
        {"4B", {}},
        {"A0", {}},
        {"A1:", {}},
        {"A1,", {}},
        {"A1 B2", {}},
        {"XFE1", {}},
        {"A1048577", {}},
        {"=A1", {}},
    };
    for (const row& r : rows) {
        const auto got = parse_range_address(r.text);
        // An empty list of areas marks a text that must not parse at all.
        if (r.areas.empty())
            EXPECT_FALSE(got) << r.text;
        else
            EXPECT_EQ(got, std::optional(r.areas)) << r.text;
    }
    // Columns are letters in base 26 with no zero digit, so 26 is Z, 27 rolls over to AA, and
    // 16384 is the last column, XFD.
    EXPECT_EQ(column_letters(1), "A");
    EXPECT_EQ(column_letters(26), "Z");
    EXPECT_EQ(column_letters(27), "AA");
    EXPECT_EQ(column_letters(16384), "XFD");
}

TEST(cell_model_spreadsheet, nothing_works_before_the_application_is_reached)
{
    cell_model_spreadsheet xl;
    // Before anything is running, GetObject fails, and so does every member that needs the
    // application.
    EXPECT_TRUE(fails([&] { xl.GetObject("Excel.application"); }));
    EXPECT_TRUE(fails([&] { xl.Visible(true); }));
    EXPECT_TRUE(fails([&] { xl.Workbooks_Add(); }));
    EXPECT_TRUE(fails([&] { xl.CreateObject("Word.application"); }));
    EXPECT_FALSE(xl.running());
    xl.CreateObject("excel.Application");
    EXPECT_TRUE(fails([&] { xl.ActiveCell_Row(); })); // no workbook yet
    xl.Workbooks_Add();
    EXPECT_EQ(xl.ActiveCell_Row(), 1);
    EXPECT_EQ(xl.ActiveCell_Column(), 1);
    // Released, the application runs on: the next export finds it.
    xl.release();
    // The released object must be reached again before use. GetObject then finds the application
    // still running with its first workbook, so the next one is Book2.
    EXPECT_TRUE(fails([&] { xl.Workbooks_Add(); }));
    xl.GetObject("Excel.application");
    xl.Workbooks_Add();
    EXPECT_EQ(xl.workbooks().size(), 2u);
    EXPECT_EQ(xl.workbooks().back().name(), "Book2");
    // Refused calls are journalled too, with the error text after "-> fails:". This includes the
    // very first GetObject.
    EXPECT_EQ(xl.journal().front(), "GetObject(, \"Excel.application\") -> fails: ActiveX component can't create object");
    EXPECT_EQ(xl.journal()[1], "Visible = True -> fails: Object variable or With block variable not set");
}

TEST(cell_model_spreadsheet, sheets_add_before_the_active_one_and_keep_the_application_rules_for_names)
{
    reached r;
    // Each added sheet goes before the active one and becomes active, so four adds on top of
    // Sheet1 leave Sheet5 first.
    for (int k = 0; k < 4; ++k)
        r.xl.Sheets_Add(r.book);
    EXPECT_EQ(sheet_names(r.model()), (std::vector<std::string>{"Sheet5", "Sheet4", "Sheet3", "Sheet2", "Sheet1"}));
    EXPECT_EQ(r.model().sheet_by_id(r.model().active_sheet)->name, "Sheet5");
    // Sheets_Item counts from 1 in the current order, so item 3 here is Sheet3.
    const sheet_ref third = r.xl.Sheets_Item(r.book, 3);
    r.xl.Name(third, "Drive Power");
    r.xl.Activate(third);
    EXPECT_EQ(r.model().sheet_by_id(r.model().active_sheet)->name, "Drive Power");
    // There are five sheets, so 6 is past the end; 0 fails as well.
    EXPECT_TRUE(fails([&] { r.xl.Sheets_Item(r.book, 6); }));
    EXPECT_TRUE(fails([&] { r.xl.Sheets_Item(r.book, 0); }));
    const sheet_ref first = r.xl.Sheets_Item(r.book, 1);
    // Refused names: empty, another sheet's name in any case, any of / [ ] ? : * \, a name quoted
    // in apostrophes, and 32 characters.
    for (const char* bad : {"", "drive power", "a/b", "a[1]", "what?", "'quoted'", "x:y", "a*", "a\\b",
                            "thirty-two characters long name."})
        EXPECT_TRUE(fails([&] { r.xl.Name(first, bad); })) << bad;
    r.xl.Name(first, "Flow_Pressure");
    // A sheet may take its own name in another case without clashing with itself.
    r.xl.Name(first, "FLOW_PRESSURE"); // its own name in another case
    EXPECT_EQ(r.model().sheets.front().name, "FLOW_PRESSURE");
    // 31 characters is accepted.
    r.xl.Name(first, "thirty-one characters long name");
}

TEST(cell_model_spreadsheet, cells_read_back_what_was_written_and_texts_stay_texts)
{
    reached r;
    // A text beginning with '=' is stored and read back as text, not as a formula.
    r.xl.Cells_Value(r.sheet, 1, 1, std::string("=1+1"));
    r.xl.Cells_Value(r.sheet, 2, 3, 0.1);
    r.xl.Cells_Value(r.sheet, 1048576, 16384, std::string("corner"));
    EXPECT_EQ(r.xl.Cells_Value(r.sheet, 1, 1), cell_value(std::string("=1+1")));
    EXPECT_EQ(r.xl.Cells_Value(r.sheet, 2, 3), cell_value(0.1));
    EXPECT_EQ(r.xl.Cells_Value(r.sheet, 3, 3), cell_value());
    // Writing an empty text clears the cell, so only A1 and the far corner stay stored.
    r.xl.Cells_Value(r.sheet, 2, 3, std::string());
    EXPECT_EQ(r.xl.Cells_Value(r.sheet, 2, 3), cell_value());
    EXPECT_EQ(r.model().sheets.front().cells.size(), 2u);
    // Row 0, column 16385, NaN, a text of 32768 characters, an unknown sheet and an unfinished
    // range address all fail.
    EXPECT_TRUE(fails([&] { r.xl.Cells_Value(r.sheet, 0, 1, 1.0); }));
    EXPECT_TRUE(fails([&] { r.xl.Cells_Value(r.sheet, 1, 16385, 1.0); }));
    EXPECT_TRUE(fails([&] { r.xl.Cells_Value(r.sheet, 1, 1, std::nan("")); }));
    EXPECT_TRUE(fails([&] { r.xl.Cells_Value(r.sheet, 1, 1, std::string(32768, 'x')); }));
    EXPECT_TRUE(fails([&] { r.xl.Cells_Value(sheet_ref{99}, 1, 1, 1.0); }));
    EXPECT_TRUE(fails([&] { r.xl.Range(r.sheet, "b4:"); }));
    // Numbers in the journal keep every digit.
    const auto& j = r.xl.journal();
    // 0.1 is journalled with 17 significant digits, so the number read back from the journal is
    // the same double.
    EXPECT_NE(std::find(j.begin(), j.end(), "Cells(sheet 1, 2, 3).Value = 0.10000000000000001"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "Cells(sheet 1, 1, 1).Value = \"=1+1\""), j.end());
}

TEST(cell_model_spreadsheet, chart_series_take_their_ranges_and_added_ones_the_first_x_values)
{
    reached r;
    const chart_ref chart = r.xl.ChartObjects_Add(r.sheet, 250, 450, 500, 300);
    // Chart type 4 is refused and 73 is accepted.
    EXPECT_TRUE(fails([&] { r.xl.ChartType(chart, 4); }));
    r.xl.ChartType(chart, 73);
    // With two areas, the first becomes the X values of the first series and the second its Y
    // values.
    r.xl.SetSourceData(chart, r.xl.Range(r.sheet, "b4:b9, d4:d9"));
    // An added series takes only its Y values from the range; its X values come from the first
    // series.
    r.xl.SeriesCollection_Add(chart, r.xl.Range(r.sheet, "d10:d15"));
    r.xl.Name(r.xl.SeriesCollection(chart, 2), "1200");
    // Series are counted from 1, and only two exist.
    EXPECT_TRUE(fails([&] { r.xl.SeriesCollection(chart, 3); }));
    const axis_ref x = r.xl.Axes(chart, 1, 1);
    // An axis caption fails until that axis has its title switched on.
    EXPECT_TRUE(fails([&] { r.xl.AxisTitle_Caption(x, "no title yet"); }));
    r.xl.HasTitle(x, true);
    r.xl.AxisTitle_Caption(x, "Pump Delivery Pressure (Pa)");
    // Only axis types 1 and 2 in group 1 are available.
    EXPECT_TRUE(fails([&] { r.xl.Axes(chart, 3, 1); }));
    EXPECT_TRUE(fails([&] { r.xl.Axes(chart, 2, 2); }));
    r.xl.ChartTitle_Caption(chart, "Title");

    const chart_model& c = r.model().sheets.front().charts.front();
    EXPECT_EQ(c.type, 73);
    EXPECT_EQ(c.left, 250);
    EXPECT_EQ(c.top, 450);
    ASSERT_EQ(c.series.size(), 2u);
    EXPECT_EQ(c.series[0].x, (cell_area{4, 2, 9, 2}));
    EXPECT_EQ(c.series[0].y, (cell_area{4, 4, 9, 4}));
    EXPECT_EQ(c.series[1].x, (cell_area{4, 2, 9, 2}));
    EXPECT_EQ(c.series[1].y, (cell_area{10, 4, 15, 4}));
    EXPECT_EQ(c.series[1].name, "1200");
    EXPECT_EQ(c.axes[0].caption, "Pump Delivery Pressure (Pa)");
    // axes[1] is the value axis, which was never given a title.
    EXPECT_FALSE(c.axes[1].has_title);
    EXPECT_EQ(c.title, std::optional<std::string>("Title"));

    // One area of two columns: X then Y.
    const chart_ref other = r.xl.ChartObjects_Add(r.sheet, 200, 100, 500, 300);
    // A single area two columns wide is split: column B becomes X and column C becomes Y.
    r.xl.SetSourceData(other, r.xl.Range(r.sheet, "b4:C9"));
    const chart_model& o = r.model().sheets.front().charts.back();
    ASSERT_EQ(o.series.size(), 1u);
    EXPECT_EQ(o.series[0].x, (cell_area{4, 2, 9, 2}));
    EXPECT_EQ(o.series[0].y, (cell_area{4, 3, 9, 3}));
}

TEST(xlsx_spreadsheet, a_workbook_is_shown_once_visible_with_screen_updating_on)
{
    const std::filesystem::path folder = test_folder();
    recording_desktop desk;
    xlsx_spreadsheet xl(desk, folder.string());
    xl.CreateObject("Excel.application");
    xl.Visible(true);
    // Screen updating is off while visible, so writing cells shows nothing.
    xl.ScreenUpdating(false);
    const workbook_ref book = xl.Workbooks_Add();
    xl.Cells_Value(xl.Sheets_Item(book, 1), 1, 1, std::string("x"));
    EXPECT_TRUE(desk.opened.empty());
    // Turning screen updating on while visible saves Book1.xlsx and opens it once through the
    // desktop.
    xl.ScreenUpdating(true);
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(desk.opened[0]).filename(), "Book1.xlsx");
    EXPECT_TRUE(std::filesystem::exists(desk.opened[0]));
    // A private folder inside the one given.
    EXPECT_EQ(std::filesystem::path(xl.folder()).parent_path(), folder);
    // The private folder is readable, writable and enterable by its owner only.
    EXPECT_EQ(std::filesystem::status(xl.folder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // Nothing changed: nothing shown again.
    xl.ScreenUpdating(true);
    EXPECT_EQ(desk.opened.size(), 1u);
}

TEST(xlsx_spreadsheet, a_workbook_that_cannot_be_shown_fails_the_call)
{
    struct refusing_desktop : desktop {
        bool open_document(const std::string&) override { return false; }
    };
    const std::filesystem::path folder = test_folder();
    recording_desktop desk;
    refusing_desktop refusing;
    struct row {
        const char* what;
        desktop& d;
        std::filesystem::path parent;
    };
    // One row fails because the parent folder does not exist, so the workbook cannot be saved. The
    // other fails because the desktop refuses to open it.
    const row rows[] = {{"no folder for it", desk, folder / "missing"}, {"no program to open it", refusing, folder}};
    for (const row& r : rows) {
        xlsx_spreadsheet xl(r.d, r.parent.string());
        xl.CreateObject("Excel.application");
        xl.Visible(true);
        xl.Workbooks_Add();
        // The failure belongs to the call that would have shown the workbook, and the journal
        // records it under that call.
        EXPECT_TRUE(fails([&] { xl.ScreenUpdating(true); })) << r.what;
        EXPECT_TRUE(xl.journal().back().starts_with("ScreenUpdating = True -> fails: The workbook"))
            << xl.journal().back();
    }
    // The recording desktop was only used with the missing folder, so the workbook never reached
    // it.
    EXPECT_TRUE(desk.opened.empty());
}

TEST(failing_spreadsheet, refuses_as_it_is_told)
{
    const std::filesystem::path folder = test_folder();
    recording_desktop desk;
    // With default options the application is absent: even reaching it fails, and later members
    // fail for want of an object.
    failing_spreadsheet absent(desk, folder.string());
    EXPECT_TRUE(fails([&] { absent.GetObject("Excel.application"); }));
    EXPECT_TRUE(fails([&] { absent.CreateObject("Excel.application"); }));
    EXPECT_TRUE(fails([&] { absent.Visible(true); }));

    // Calls are counted from the first: CreateObject is 1, Visible is 2, and Workbooks_Add is the
    // third, which fails.
    failing_spreadsheet third(desk, folder.string(), {.not_installed = false, .at_call = 3, .at_member = {}});
    third.CreateObject("Excel.application");
    third.Visible(true);
    EXPECT_TRUE(fails([&] { third.Workbooks_Add(); }));
    third.Workbooks_Add(); // only the third call

    // Here the failure is tied to a member name instead of a count. At call 0, no call fails by
    // its number.
    failing_spreadsheet named(desk, folder.string(), {.not_installed = false, .at_call = 0, .at_member = "Sheet.Name"});
    named.CreateObject("Excel.application");
    const sheet_ref s = named.Sheets_Item(named.Workbooks_Add(), 1);
    EXPECT_TRUE(fails([&] { named.Name(s, "Flow_Pressure"); }));
    named.Name(s, "Flow_Pressure"); // only the first call of it
    EXPECT_EQ(named.workbooks().front().sheets.front().name, "Flow_Pressure");
    // No workbook was ever shown, so the shared desktop opened nothing.
    EXPECT_TRUE(desk.opened.empty());
}

} // namespace pellucor::test
