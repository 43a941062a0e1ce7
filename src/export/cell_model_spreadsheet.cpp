/*
 * Models a spreadsheet automation application in memory. Every member runs through call(), which
 * numbers it, hands it to admit, and journals a line with its result or failure, rethrowing
 * automation errors. Workbooks hold sheets, cells and charts, and charts hold series and axes. The
 * refs handed out are 1-based indexes into books_, charts_, ranges_, series_ and axes_ (sheets by
 * id), and an out-of-range ref raises the not-set error. Members other than GetObject,
 * CreateObject and release fail the same way while no application is attached. Changes mark their
 * workbook, which show_changed later shows once.
 */
#include "export/cell_model_spreadsheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

#include "export/export_texts.h"

namespace pellucor {

namespace {

// The application's own error texts.
constexpr const char* cannot_create = "ActiveX component can't create object";
// Raised for a ref that names nothing and for any use of the application before it is attached.
constexpr const char* not_set = "Object variable or With block variable not set";
constexpr const char* object_error = "Application-defined or object-defined error";

std::string quoted(const std::string& s) { return "\"" + s + "\""; }
std::string truth(bool on) { return on ? "True" : "False"; }

// Refs appear in the journal as kind and id, e.g. "sheet 3".
std::string describe(workbook_ref r) { return "workbook " + std::to_string(r.id); }
std::string describe(sheet_ref r) { return "sheet " + std::to_string(r.id); }
std::string describe(range_ref r) { return "range " + std::to_string(r.id); }
std::string describe(chart_ref r) { return "chart " + std::to_string(r.id); }
std::string describe(series_ref r) { return "series " + std::to_string(r.id); }
std::string describe(axis_ref r) { return "axis " + std::to_string(r.id); }
std::string describe(std::int32_t n) { return std::to_string(n); }
std::string describe(const cell_value& v)
{
    // Numbers are journaled with journal_number, texts are quoted, and an empty value is written
    // "Empty".
    if (const double* x = std::get_if<double>(&v))
        return journal_number(*x);
    if (const std::string* s = std::get_if<std::string>(&v))
        return quoted(*s);
    return "Empty";
}

// Only A to Z are folded, so bytes of non-ASCII letters must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(const std::string& a, const std::string& b)
{
    // The sizes are compared first; "sheet1" and "SHEET1" then match character by character.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

// Characters, not bytes, of a UTF-8 text.
std::size_t characters(const std::string& s)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "ä", stored in two
    // bytes, counts as one character.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The application's rules for a sheet name.
bool valid_sheet_name(const std::string& name)
{
    const std::size_t n = characters(name);
    // The limit is in characters: 31 umlauts pass, while 32 ASCII letters, an empty name or
    // "'Data" fail.
    if (n == 0 || n > 31 || name.front() == '\'' || name.back() == '\'')
        return false;
    // E.g. "Q1/Q2" and "A[1]" fail, while "Results" passes.
    return name.find_first_of(":\\/?*[]") == std::string::npos;
}

// The columns of the areas, left to right and area after area.
std::vector<cell_area> columns_of(const std::vector<cell_area>& areas)
{
    // An area of rows 1 to 10 and columns 2 to 4 becomes three one-column areas, for columns 2, 3
    // and 4, each spanning rows 1 to 10.
    std::vector<cell_area> columns;
    for (const cell_area& a : areas)
        for (std::int32_t c = a.first_column; c <= a.last_column; ++c)
            columns.push_back({a.first_row, c, a.last_row, c});
    return columns;
}

} // namespace

std::string journal_number(double x)
{
    char buf[64];
    // Seventeen significant digits read back as the same double: 0.1 is written
    // "0.10000000000000001".
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

// Linear search by id; returns nullptr when no sheet of this workbook has that id.
const sheet_model* workbook_model::sheet_by_id(int id) const
{
    for (const sheet_model& s : sheets)
        if (s.id == id)
            return &s;
    return nullptr;
}

cell_model_spreadsheet::cell_model_spreadsheet() = default;
cell_model_spreadsheet::~cell_model_spreadsheet() = default;

void cell_model_spreadsheet::admit(const std::string&, int) {}

void cell_model_spreadsheet::show(const workbook_model&) {}

template <typename Body>
auto cell_model_spreadsheet::call(const std::string& member, const std::string& line, Body body)
{
    try {
        // The counter grows before admit, so the first call admitted is number 1, and it counts
        // calls that then fail.
        admit(member, ++calls_);
        // Void bodies journal just the line; the others append their described result, e.g.
        // "Workbooks.Add -> workbook 1".
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            note(line);
        } else {
            auto result = body();
            note(line + " -> " + describe(result));
            return result;
        }
    } catch (const automation_error& e) {
        // Only automation errors are journaled before being rethrown; any other exception leaves
        // no line.
        note(line + " -> fails: " + e.what());
        throw;
    }
}

void cell_model_spreadsheet::need_application() const
{
    if (!attached_)
        throw automation_error(not_set);
}

workbook_model& cell_model_spreadsheet::book_of(workbook_ref ref)
{
    need_application();
    // Ref n names books_[n - 1]. Workbooks are only ever appended, so a ref stays valid once
    // handed out.
    if (ref.id < 1 || ref.id > static_cast<int>(books_.size()))
        throw automation_error(not_set);
    return books_[static_cast<std::size_t>(ref.id - 1)];
}

cell_model_spreadsheet::located_sheet cell_model_spreadsheet::sheet_of(sheet_ref ref)
{
    need_application();
    // next_sheet_id_ is shared by all workbooks, so a sheet id finds one sheet across every book.
    for (workbook_model& b : books_)
        for (sheet_model& s : b.sheets)
            if (s.id == ref.id)
                return {&b, &s};
    throw automation_error(not_set);
}

sheet_ref cell_model_spreadsheet::ref_of(const sheet_model& sheet) { return sheet_ref{sheet.id}; }

std::pair<workbook_model*, chart_model*> cell_model_spreadsheet::chart_of(chart_ref ref)
{
    need_application();
    if (ref.id < 1 || ref.id > static_cast<int>(charts_.size()))
        throw automation_error(not_set);
    // charts_ keeps the chart's sheet id and its index within that sheet's charts, and the lookup
    // goes through the sheet.
    const auto [sheet_id, index] = charts_[static_cast<std::size_t>(ref.id - 1)];
    located_sheet at = sheet_of(sheet_ref{sheet_id});
    return {at.book, &at.sheet->charts[static_cast<std::size_t>(index)]};
}

void cell_model_spreadsheet::show_changed()
{
    // Shown once per change, whether it could be or not: a workbook that no
    // program opened stays as it was, and the next one is shown by its own name.
    for (workbook_model& b : books_)
        if (std::exchange(b.changed, false))
            show(b);
}

void cell_model_spreadsheet::GetObject(const std::string& app_class)
{
    call("GetObject", "GetObject(, " + quoted(app_class) + ")", [&] {
        // GetObject only attaches to an application that is already running, and it never starts
        // one; the class name compares ignoring case.
        if (!same_name(app_class, export_texts::application_class) || !running_)
            throw automation_error(cannot_create);
        attached_ = true;
    });
}

void cell_model_spreadsheet::CreateObject(const std::string& app_class)
{
    call("CreateObject", "CreateObject(" + quoted(app_class) + ")", [&] {
        if (!same_name(app_class, export_texts::application_class))
            throw automation_error(cannot_create);
        // An application that is already running keeps its visibility and screen-updating state,
        // and is only attached again.
        if (!running_) {
            // A new application starts hidden, drawing its screen.
            visible_ = false;
            screen_updating_ = true;
        }
        running_ = true;
        attached_ = true;
    });
}

void cell_model_spreadsheet::release()
{
    // release detaches but leaves running_ set, so GetObject can attach again later.
    call("release", "release", [&] { attached_ = false; });
}

void cell_model_spreadsheet::Visible(bool on)
{
    call("Visible", "Visible = " + truth(on), [&] {
        need_application();
        visible_ = on;
        // Both flags must be on: Visible = True while ScreenUpdating is off shows nothing until
        // ScreenUpdating turns on.
        if (visible_ && screen_updating_)
            show_changed();
    });
}

void cell_model_spreadsheet::ScreenUpdating(bool on)
{
    call("ScreenUpdating", "ScreenUpdating = " + truth(on), [&] {
        need_application();
        screen_updating_ = on;
        if (visible_ && screen_updating_)
            show_changed();
    });
}

workbook_ref cell_model_spreadsheet::Workbooks_Add()
{
    return call("Workbooks.Add", "Workbooks.Add", [&] {
        need_application();
        workbook_model b;
        // The number is the book's 1-based position, which is also the id of the ref returned.
        b.number = static_cast<int>(books_.size()) + 1;
        sheet_model first;
        first.id = next_sheet_id_++;
        first.name = "Sheet1";
        b.active_sheet = first.id;
        b.sheets.push_back(std::move(first));
        books_.push_back(std::move(b));
        active_book_ = static_cast<int>(books_.size()) - 1;
        return workbook_ref{static_cast<int>(books_.size())};
    });
}

std::pair<std::int32_t, std::int32_t> cell_model_spreadsheet::active_cell() const
{
    need_application();
    // A negative active_book_ means no workbook has been added or activated yet.
    if (active_book_ < 0)
        throw automation_error(not_set);
    // Nothing selects another cell: a sheet's active cell stays A1.
    return {1, 1};
}

std::int32_t cell_model_spreadsheet::ActiveCell_Column()
{
    return call("ActiveCell.Column", "ActiveCell.Column", [&] { return active_cell().second; });
}

std::int32_t cell_model_spreadsheet::ActiveCell_Row()
{
    return call("ActiveCell.Row", "ActiveCell.Row", [&] { return active_cell().first; });
}

sheet_ref cell_model_spreadsheet::Sheets_Add(workbook_ref book)
{
    return call("Sheets.Add", "Sheets.Add(" + describe(book) + ")", [&] {
        workbook_model& b = book_of(book);
        sheet_model s;
        s.id = next_sheet_id_++;
        // Sheet1, Sheet2, ...: the first number no sheet of the book has.
        for (int n = 1;; ++n) {
            s.name = "Sheet" + std::to_string(n);
            if (std::none_of(b.sheets.begin(), b.sheets.end(),
                             [&](const sheet_model& o) { return same_name(o.name, s.name); }))
                break;
        }
        // The position is found before active_sheet changes, so the new sheet goes in front of the
        // sheet that was active. When none matches, it is appended.
        auto at = std::find_if(b.sheets.begin(), b.sheets.end(),
                               [&](const sheet_model& o) { return o.id == b.active_sheet; });
        b.active_sheet = s.id;
        b.changed = true;
        // The ref is taken while s is still intact, before it is moved into the book.
        const sheet_ref ref = ref_of(s);
        b.sheets.insert(at, std::move(s));
        return ref;
    });
}

sheet_ref cell_model_spreadsheet::Sheets_Item(workbook_ref book, int index)
{
    return call("Sheets.Item", "Sheets.Item(" + describe(book) + ", " + std::to_string(index) + ")", [&] {
        workbook_model& b = book_of(book);
        // Index is a position, not an id: after Sheets_Add on a new book, item 1 is the new
        // Sheet2.
        if (index < 1 || index > static_cast<int>(b.sheets.size()))
            throw automation_error("Subscript out of range");
        return ref_of(b.sheets[static_cast<std::size_t>(index - 1)]);
    });
}

void cell_model_spreadsheet::Name(sheet_ref sheet, const std::string& name)
{
    call("Sheet.Name", "Name(" + describe(sheet) + ") = " + quoted(name), [&] {
        located_sheet at = sheet_of(sheet);
        const bool taken = std::any_of(at.book->sheets.begin(), at.book->sheets.end(), [&](const sheet_model& o) {
            // The sheet itself is left out, so renaming Sheet1 to "SHEET1" passes.
            return o.id != at.sheet->id && same_name(o.name, name);
        });
        if (!valid_sheet_name(name) || taken)
            throw automation_error(object_error);
        at.sheet->name = name;
        at.book->changed = true;
    });
}

void cell_model_spreadsheet::Activate(sheet_ref sheet)
{
    call("Activate", "Activate(" + describe(sheet) + ")", [&] {
        located_sheet at = sheet_of(sheet);
        at.book->active_sheet = at.sheet->id;
        at.book->changed = true;
        // The book's index in books_ comes from its address, which makes it the active book.
        active_book_ = static_cast<int>(at.book - books_.data());
    });
}

void cell_model_spreadsheet::Cells_Value(sheet_ref sheet, std::int32_t row, std::int32_t column,
                                         const cell_value& value)
{
    call("Cells.Value",
         "Cells(" + describe(sheet) + ", " + std::to_string(row) + ", " + std::to_string(column) +
             ").Value = " + describe(value),
         [&] {
             located_sheet at = sheet_of(sheet);
             if (row < 1 || row > sheet_last_row || column < 1 || column > sheet_last_column)
                 throw automation_error(object_error);
             const double* x = std::get_if<double>(&value);
             const std::string* s = std::get_if<std::string>(&value);
             // Non-finite numbers and texts of more than 32767 characters are refused, with
             // nothing written.
             if ((x && !std::isfinite(*x)) || (s && characters(*s) > 32767))
                 throw automation_error(object_error);
             // An empty value or empty text removes the cell, so reading it back gives Empty.
             if (std::holds_alternative<std::monostate>(value) || (s && s->empty()))
                 at.sheet->cells.erase({row, column});
             else
                 at.sheet->cells[{row, column}] = value;
             at.book->changed = true;
         });
}

cell_value cell_model_spreadsheet::Cells_Value(sheet_ref sheet, std::int32_t row, std::int32_t column)
{
    return call("Cells.Value",
                "Cells(" + describe(sheet) + ", " + std::to_string(row) + ", " + std::to_string(column) + ").Value",
                [&] {
                    located_sheet at = sheet_of(sheet);
                    if (row < 1 || row > sheet_last_row || column < 1 || column > sheet_last_column)
                        throw automation_error(object_error);
                    auto it = at.sheet->cells.find({row, column});
                    // A cell that was never written reads as the empty cell_value.
                    return it == at.sheet->cells.end() ? cell_value{} : it->second;
                });
}

range_ref cell_model_spreadsheet::Range(sheet_ref sheet, const std::string& address)
{
    return call("Range", "Range(" + describe(sheet) + ", " + quoted(address) + ")", [&] {
        located_sheet at = sheet_of(sheet);
        std::optional<std::vector<cell_area>> areas = parse_range_address(address);
        if (!areas)
            throw automation_error("Method 'Range' of object '_Worksheet' failed");
        // The range keeps its sheet's id and its parsed areas. Ranges are never removed, so each
        // Range call adds an entry.
        ranges_.emplace_back(at.sheet->id, std::move(*areas));
        return range_ref{static_cast<int>(ranges_.size())};
    });
}

chart_ref cell_model_spreadsheet::ChartObjects_Add(sheet_ref sheet, double left, double top, double width,
                                                   double height)
{
    return call("ChartObjects.Add",
                "ChartObjects.Add(" + describe(sheet) + ", " + journal_number(left) + ", " + journal_number(top) +
                    ", " + journal_number(width) + ", " + journal_number(height) + ").Chart",
                [&] {
                    located_sheet at = sheet_of(sheet);
                    // The !(x >= 0) tests also refuse NaN. Zero width or height passes, negative
                    // does not.
                    if (!std::isfinite(left) || !std::isfinite(top) || !(width >= 0) || !(height >= 0) ||
                        !std::isfinite(width) || !std::isfinite(height))
                        throw automation_error(object_error);
                    chart_model c;
                    c.left = left;
                    c.top = top;
                    c.width = width;
                    c.height = height;
                    at.sheet->charts.push_back(std::move(c));
                    at.book->changed = true;
                    charts_.emplace_back(at.sheet->id, static_cast<int>(at.sheet->charts.size()) - 1);
                    return chart_ref{static_cast<int>(charts_.size())};
                });
}

void cell_model_spreadsheet::ChartType(chart_ref chart, int type)
{
    call("ChartType", "ChartType(" + describe(chart) + ") = " + std::to_string(type), [&] {
        auto [book, c] = chart_of(chart);
        // The only kind this application draws.
        if (type != xl_xy_scatter_smooth_no_markers)
            throw automation_error("Unable to set the ChartType property of the Chart class");
        c->type = type;
        book->changed = true;
    });
}

void cell_model_spreadsheet::SetSourceData(chart_ref chart, range_ref source)
{
    call("SetSourceData", "SetSourceData(" + describe(chart) + ", Source:=" + describe(source) + ")", [&] {
        auto [book, c] = chart_of(chart);
        const auto& [sheet_id, areas] = range_of(source);
        const std::vector<cell_area> columns = columns_of(areas);
        c->series.clear();
        // One column becomes one series with Y values only and no X sheet. Columns A, B and C
        // become two series, each taking X from A and Y from B and C in turn.
        if (columns.size() == 1) {
            c->series.push_back({"", 0, {}, sheet_id, columns[0]});
        } else {
            for (std::size_t k = 1; k < columns.size(); ++k)
                c->series.push_back({"", sheet_id, columns[0], sheet_id, columns[k]});
        }
        book->changed = true;
    });
}

void cell_model_spreadsheet::SeriesCollection_Add(chart_ref chart, range_ref source)
{
    call("SeriesCollection.Add", "SeriesCollection.Add(" + describe(chart) + ", Source:=" + describe(source) + ")",
         [&] {
             auto [book, c] = chart_of(chart);
             const auto& [sheet_id, areas] = range_of(source);
             // A scatter series needs X values: those of the first series.
             series_model shape;
             // A chart with no series yet leaves the new series' X values at their defaults.
             if (!c->series.empty()) {
                 shape.x_sheet = c->series.front().x_sheet;
                 shape.x = c->series.front().x;
             }
             // Each column of the source becomes its own series.
             for (const cell_area& column : columns_of(areas)) {
                 series_model s = shape;
                 s.y_sheet = sheet_id;
                 s.y = column;
                 c->series.push_back(s);
             }
             book->changed = true;
         });
}

series_ref cell_model_spreadsheet::SeriesCollection(chart_ref chart, int index)
{
    return call("SeriesCollection",
                "SeriesCollection(" + describe(chart) + ", " + std::to_string(index) + ")", [&] {
                    auto [book, c] = chart_of(chart);
                    if (index < 1 || index > static_cast<int>(c->series.size()))
                        throw automation_error("Invalid Parameter");
                    // series_ keeps the chart id and a zero-based index. SetSourceData can later
                    // clear the series, so the index is checked again when the ref is used.
                    series_.emplace_back(chart.id, index - 1);
                    return series_ref{static_cast<int>(series_.size())};
                });
}

void cell_model_spreadsheet::Name(series_ref series, const std::string& name)
{
    call("Series.Name", "Name(" + describe(series) + ") = " + quoted(name), [&] {
        if (series.id < 1 || series.id > static_cast<int>(series_.size()))
            throw automation_error(not_set);
        const auto [chart_id, index] = series_[static_cast<std::size_t>(series.id - 1)];
        auto [book, c] = chart_of(chart_ref{chart_id});
        if (index >= static_cast<int>(c->series.size()))
            throw automation_error(object_error);
        c->series[static_cast<std::size_t>(index)].name = name;
        book->changed = true;
    });
}

axis_ref cell_model_spreadsheet::Axes(chart_ref chart, int type, int group)
{
    return call("Axes",
                "Axes(" + describe(chart) + ", " + std::to_string(type) + ", " + std::to_string(group) + ")", [&] {
                    chart_of(chart);
                    if ((type != xl_category && type != xl_value) || group != xl_primary)
                        throw automation_error("Unable to get the Axes property of the Chart class");
                    // The axis is kept as its chart's id and index type - 1 into that chart's
                    // axes.
                    axes_.emplace_back(chart.id, type - 1);
                    return axis_ref{static_cast<int>(axes_.size())};
                });
}

const std::pair<int, std::vector<cell_area>>& cell_model_spreadsheet::range_of(range_ref ref) const
{
    if (ref.id < 1 || ref.id > static_cast<int>(ranges_.size()))
        throw automation_error(not_set);
    return ranges_[static_cast<std::size_t>(ref.id - 1)];
}

std::pair<workbook_model*, axis_model*> cell_model_spreadsheet::axis_of(axis_ref ref)
{
    if (ref.id < 1 || ref.id > static_cast<int>(axes_.size()))
        throw automation_error(not_set);
    const auto [chart_id, index] = axes_[static_cast<std::size_t>(ref.id - 1)];
    auto [book, c] = chart_of(chart_ref{chart_id});
    return {book, &c->axes[static_cast<std::size_t>(index)]};
}

void cell_model_spreadsheet::HasTitle(axis_ref axis, bool on)
{
    call("HasTitle", "HasTitle(" + describe(axis) + ") = " + truth(on), [&] {
        auto [book, a] = axis_of(axis);
        a->has_title = on;
        // Turning the title off drops its caption, and AxisTitle_Caption refuses a caption until
        // the title is on again.
        if (!on)
            a->caption.clear();
        book->changed = true;
    });
}

void cell_model_spreadsheet::AxisTitle_Caption(axis_ref axis, const std::string& caption)
{
    call("AxisTitle.Caption", "AxisTitle.Caption(" + describe(axis) + ") = " + quoted(caption), [&] {
        auto [book, a] = axis_of(axis);
        if (!a->has_title)
            throw automation_error("Unable to get the AxisTitle property of the Axis class");
        a->caption = caption;
        book->changed = true;
    });
}

void cell_model_spreadsheet::ChartTitle_Caption(chart_ref chart, const std::string& caption)
{
    call("ChartTitle.Caption", "ChartTitle.Caption(" + describe(chart) + ") = " + quoted(caption), [&] {
        auto [book, c] = chart_of(chart);
        // The chart title needs no prior switch, unlike an axis title.
        c->title = caption;
        book->changed = true;
    });
}

} // namespace pellucor
