#pragma once
// The spreadsheet application that the workbook export drives, with the
// members it calls under their own names. A call that the application
// refuses, or any call on an application that was never reached, throws
// automation_error; the export turns that into its failure path.
// Qt-free.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pellucor {

class automation_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The workbook is written, but no program here shows it.
class workbook_not_shown : public automation_error {
public:
    explicit workbook_not_shown(std::string workbook_path)
        : automation_error("The workbook could not be opened: " + workbook_path), path(std::move(workbook_path))
    {
    }
    std::string path;
};

// The workbook (or the folder for it) could not be written: where, and the
// system's reason.
class workbook_not_written : public automation_error {
public:
    workbook_not_written(std::string where, std::string why)
        : automation_error("The workbook could not be written: " + where + ": " + why), path(std::move(where)),
          reason(std::move(why))
    {
    }
    std::string path;
    std::string reason;
};

// What a member hands back: the application's own objects, by number.
struct workbook_ref { int id = 0; };
struct sheet_ref { int id = 0; };
struct range_ref { int id = 0; };
struct chart_ref { int id = 0; };
struct series_ref { int id = 0; };
struct axis_ref { int id = 0; };

// A cell holds nothing, a number or a text; a text is never taken for a
// formula.
using cell_value = std::variant<std::monostate, double, std::string>;

inline constexpr int xl_xy_scatter_smooth_no_markers = 73;
inline constexpr int xl_category = 1;
inline constexpr int xl_value = 2;
inline constexpr int xl_primary = 1;

class spreadsheet {
public:
    virtual ~spreadsheet() = default;

    // The running application of the class; fails when none runs.
    virtual void GetObject(const std::string& app_class) = 0;
    // A new application of the class; fails when none is installed.
    virtual void CreateObject(const std::string& app_class) = 0;
    // The caller drops every reference it holds; the application runs on.
    virtual void release() = 0;

    // Application.
    virtual void Visible(bool on) = 0;
    virtual void ScreenUpdating(bool on) = 0;
    virtual workbook_ref Workbooks_Add() = 0;
    virtual std::int32_t ActiveCell_Column() = 0;
    virtual std::int32_t ActiveCell_Row() = 0;

    // Workbook and sheets: Sheets.Add puts a new sheet before the active one
    // and activates it; Item counts from 1.
    virtual sheet_ref Sheets_Add(workbook_ref book) = 0;
    virtual sheet_ref Sheets_Item(workbook_ref book, int index) = 0;
    virtual void Name(sheet_ref sheet, const std::string& name) = 0;
    virtual void Activate(sheet_ref sheet) = 0;

    // Cells(row, column).Value, both counted from 1.
    virtual void Cells_Value(sheet_ref sheet, std::int32_t row, std::int32_t column, const cell_value& value) = 0;
    virtual cell_value Cells_Value(sheet_ref sheet, std::int32_t row, std::int32_t column) = 0;
    // An A1 address: a cell, a range or a union of them ("b4:C9",
    // "a5:a364, C5:c364").
    virtual range_ref Range(sheet_ref sheet, const std::string& address) = 0;

    // ChartObjects.Add(left, top, width, height).Chart, in points from the
    // sheet's top left corner.
    virtual chart_ref ChartObjects_Add(sheet_ref sheet, double left, double top, double width, double height) = 0;
    virtual void ChartType(chart_ref chart, int type) = 0;
    // Source: the first column of the range holds the X values, each further
    // column the Y values of one series.
    virtual void SetSourceData(chart_ref chart, range_ref source) = 0;
    // Source: Y values alone, one series per column; their X values are the
    // chart's first series' X values.
    virtual void SeriesCollection_Add(chart_ref chart, range_ref source) = 0;
    virtual series_ref SeriesCollection(chart_ref chart, int index) = 0;
    virtual void Name(series_ref series, const std::string& name) = 0;
    virtual axis_ref Axes(chart_ref chart, int type, int group) = 0;
    virtual void HasTitle(axis_ref axis, bool on) = 0;
    // AxisTitle.Caption; the axis must have its title.
    virtual void AxisTitle_Caption(axis_ref axis, const std::string& caption) = 0;
    // ChartTitle.Caption; setting it gives the chart its title.
    virtual void ChartTitle_Caption(chart_ref chart, const std::string& caption) = 0;
};

// The sheet's bounds.
inline constexpr std::int32_t sheet_last_row = 1048576;
inline constexpr std::int32_t sheet_last_column = 16384;

struct cell_area {
    std::int32_t first_row = 1, first_column = 1, last_row = 1, last_column = 1;
    std::int32_t rows() const { return last_row - first_row + 1; }
    std::int32_t columns() const { return last_column - first_column + 1; }
    bool operator==(const cell_area&) const = default;
};

// The areas of an A1 address: cells or two corners ("B4", "b4:C9"), joined
// by commas with blanks allowed around each part, letters in any case;
// nothing for a text that is no address or leaves the sheet.
std::optional<std::vector<cell_area>> parse_range_address(std::string_view address);

// "A", "Z", "AA", ... for 1, 26, 27, ...
std::string column_letters(std::int32_t column);

} // namespace pellucor
