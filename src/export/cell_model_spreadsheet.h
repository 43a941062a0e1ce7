#pragma once
// The spreadsheet application as a model in memory: workbooks, sheets,
// cells that read back what was written, and charts with their series and
// titles. Every call is one line of the journal (member, arguments, what it
// returned or why it failed). A workbook is shown when the application is
// visible with screen updating on; what showing does is the back end's.
// Qt-free.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/spreadsheet.h"

namespace pellucor {

struct series_model {
    std::string name;
    int x_sheet = 0; // 0: no X values
    cell_area x{};
    int y_sheet = 0;
    cell_area y{};
};

struct axis_model {
    bool has_title = false;
    std::string caption;
};

struct chart_model {
    double left = 0, top = 0, width = 0, height = 0; // points
    int type = 51; // a new chart's own type, clustered columns
    std::vector<series_model> series;
    std::array<axis_model, 2> axes; // category, value
    std::optional<std::string> title;
};

struct sheet_model {
    int id = 0;
    std::string name;
    std::map<std::pair<std::int32_t, std::int32_t>, cell_value> cells; // (row, column)
    std::vector<chart_model> charts;
};

struct workbook_model {
    int number = 0; // "Book1", "Book2", ...
    std::vector<sheet_model> sheets; // in tab order
    int active_sheet = 0;            // id
    bool changed = true;             // since it was last shown

    std::string name() const { return "Book" + std::to_string(number); }
    const sheet_model* sheet_by_id(int id) const;
};

class cell_model_spreadsheet : public spreadsheet {
public:
    cell_model_spreadsheet();
    ~cell_model_spreadsheet() override;

    void GetObject(const std::string& app_class) override;
    void CreateObject(const std::string& app_class) override;
    void release() override;
    void Visible(bool on) override;
    void ScreenUpdating(bool on) override;
    workbook_ref Workbooks_Add() override;
    std::int32_t ActiveCell_Column() override;
    std::int32_t ActiveCell_Row() override;
    sheet_ref Sheets_Add(workbook_ref book) override;
    sheet_ref Sheets_Item(workbook_ref book, int index) override;
    void Name(sheet_ref sheet, const std::string& name) override;
    void Activate(sheet_ref sheet) override;
    void Cells_Value(sheet_ref sheet, std::int32_t row, std::int32_t column, const cell_value& value) override;
    cell_value Cells_Value(sheet_ref sheet, std::int32_t row, std::int32_t column) override;
    range_ref Range(sheet_ref sheet, const std::string& address) override;
    chart_ref ChartObjects_Add(sheet_ref sheet, double left, double top, double width, double height) override;
    void ChartType(chart_ref chart, int type) override;
    void SetSourceData(chart_ref chart, range_ref source) override;
    void SeriesCollection_Add(chart_ref chart, range_ref source) override;
    series_ref SeriesCollection(chart_ref chart, int index) override;
    void Name(series_ref series, const std::string& name) override;
    axis_ref Axes(chart_ref chart, int type, int group) override;
    void HasTitle(axis_ref axis, bool on) override;
    void AxisTitle_Caption(axis_ref axis, const std::string& caption) override;
    void ChartTitle_Caption(chart_ref chart, const std::string& caption) override;

    const std::vector<std::string>& journal() const { return journal_; }
    const std::vector<workbook_model>& workbooks() const { return books_; }
    bool running() const { return running_; }
    bool visible() const { return visible_; }
    bool screen_updating() const { return screen_updating_; }

protected:
    // Called before every member runs, with its name and the number of the
    // call (from 1); a back end that refuses it throws automation_error.
    virtual void admit(const std::string& member, int call);
    // The workbook is to be seen (visible, screen updating on, changed since
    // it was last shown). Throws automation_error when it cannot be.
    virtual void show(const workbook_model& book);
    void note(std::string line) { journal_.push_back(std::move(line)); }

private:
    struct located_sheet {
        workbook_model* book;
        sheet_model* sheet;
    };
    template <typename Body>
    auto call(const std::string& member, const std::string& args, Body body);
    void need_application() const;
    workbook_model& book_of(workbook_ref ref);
    located_sheet sheet_of(sheet_ref ref);
    sheet_ref ref_of(const sheet_model& sheet);
    std::pair<workbook_model*, chart_model*> chart_of(chart_ref ref);
    std::pair<workbook_model*, axis_model*> axis_of(axis_ref ref);
    const std::pair<int, std::vector<cell_area>>& range_of(range_ref ref) const;
    // (row, column) of the active sheet's active cell.
    std::pair<std::int32_t, std::int32_t> active_cell() const;
    void show_changed();

    std::vector<std::string> journal_;
    std::vector<workbook_model> books_;
    // What a reference stands for: (sheet id, chart index), (chart ref,
    // series index), (chart ref, axis index), (sheet id, areas).
    std::vector<std::pair<int, int>> charts_;
    std::vector<std::pair<int, int>> series_;
    std::vector<std::pair<int, int>> axes_;
    std::vector<std::pair<int, std::vector<cell_area>>> ranges_;
    int next_sheet_id_ = 1;
    int calls_ = 0;
    int active_book_ = -1; // index into books_
    bool running_ = false;
    bool attached_ = false;
    bool visible_ = false;
    bool screen_updating_ = true;
};

// %.17g, the journal's number text.
std::string journal_number(double x);

} // namespace pellucor
