#include "export/xlsx_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include <xlsxwriter.h>

namespace pellucor {

namespace {

// Points to the pixels of a sheet shown at 96 dots per inch.
double pixels(double points) { return points * 96.0 / 72.0; }

// libxlsxwriter's default chart size in pixels.
constexpr double default_chart_width = 480;
constexpr double default_chart_height = 288;

// libxlsxwriter prints numbers with the C library: the numeric conventions
// of "C" for this thread while the file is written, whatever the process's.
class c_numeric_locale {
public:
    c_numeric_locale() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr)))
    {
        if (c_)
            old_ = uselocale(c_);
    }
    ~c_numeric_locale()
    {
        if (c_) {
            uselocale(old_);
            freelocale(c_);
        }
    }
    c_numeric_locale(const c_numeric_locale&) = delete;
    c_numeric_locale& operator=(const c_numeric_locale&) = delete;

private:
    locale_t c_;
    locale_t old_ = LC_GLOBAL_LOCALE;
};

// The series' ranges on the sheets as named now.
bool add_series(lxw_chart* chart, const workbook_model& book, const series_model& s)
{
    const sheet_model* y_sheet = book.sheet_by_id(s.y_sheet);
    if (!y_sheet)
        return false;
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    if (!series)
        return false;
    if (const sheet_model* x_sheet = s.x_sheet ? book.sheet_by_id(s.x_sheet) : nullptr)
        chart_series_set_categories(series, x_sheet->name.c_str(), static_cast<lxw_row_t>(s.x.first_row - 1),
                                    static_cast<lxw_col_t>(s.x.first_column - 1),
                                    static_cast<lxw_row_t>(s.x.last_row - 1),
                                    static_cast<lxw_col_t>(s.x.last_column - 1));
    chart_series_set_values(series, y_sheet->name.c_str(), static_cast<lxw_row_t>(s.y.first_row - 1),
                            static_cast<lxw_col_t>(s.y.first_column - 1), static_cast<lxw_row_t>(s.y.last_row - 1),
                            static_cast<lxw_col_t>(s.y.last_column - 1));
    if (!s.name.empty())
        chart_series_set_name(series, s.name.c_str());
    return true;
}

lxw_error add_chart(lxw_workbook* wb, lxw_worksheet* ws, const workbook_model& book, const chart_model& c)
{
    // An empty chart has nothing for the file to hold.
    if (c.series.empty())
        return LXW_NO_ERROR;
    lxw_chart* chart = workbook_add_chart(wb, c.type == 73 ? LXW_CHART_SCATTER_SMOOTH : LXW_CHART_COLUMN);
    if (!chart)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (const series_model& s : c.series)
        if (!add_series(chart, book, s))
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
    if (c.axes[0].has_title)
        chart_axis_set_name(chart->x_axis, c.axes[0].caption.c_str());
    if (c.axes[1].has_title)
        chart_axis_set_name(chart->y_axis, c.axes[1].caption.c_str());
    if (c.title)
        chart_title_set_name(chart, c.title->c_str());
    else
        chart_title_off(chart);
    lxw_chart_options opt{};
    opt.x_offset = static_cast<int32_t>(std::lround(pixels(c.left)));
    opt.y_offset = static_cast<int32_t>(std::lround(pixels(c.top)));
    opt.x_scale = pixels(c.width) / default_chart_width;
    opt.y_scale = pixels(c.height) / default_chart_height;
    return worksheet_insert_chart_opt(ws, 0, 0, chart, &opt);
}

lxw_error add_sheet(lxw_workbook* wb, const workbook_model& book, const sheet_model& s)
{
    lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.c_str());
    if (!ws)
        return LXW_ERROR_SHEETNAME_ALREADY_USED;
    for (const auto& [at, value] : s.cells) {
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto col = static_cast<lxw_col_t>(at.second - 1);
        lxw_error e = LXW_NO_ERROR;
        if (const double* x = std::get_if<double>(&value))
            e = worksheet_write_number(ws, row, col, *x, nullptr);
        else if (const std::string* text = std::get_if<std::string>(&value))
            e = worksheet_write_string(ws, row, col, text->c_str(), nullptr);
        if (e != LXW_NO_ERROR)
            return e;
    }
    for (const chart_model& c : s.charts)
        if (lxw_error e = add_chart(wb, ws, book, c); e != LXW_NO_ERROR)
            return e;
    if (s.id == book.active_sheet)
        worksheet_activate(ws);
    return LXW_NO_ERROR;
}

} // namespace

write_result write_xlsx_file(const workbook_model& book, const std::string& path, const std::string& work_folder)
{
    const std::string part = path + ".part";
    c_numeric_locale c_numbers;
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = const_cast<char*>(work_folder.c_str());
    options.use_zip64 = LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(part.c_str(), &options);
    if (!wb)
        return {false, std::strerror(ENOMEM)};
    lxw_error e = LXW_NO_ERROR;
    for (const sheet_model& s : book.sheets)
        if ((e = add_sheet(wb, book, s)) != LXW_NO_ERROR)
            break;
    // Closing also frees the workbook after an error above.
    const lxw_error closed = workbook_close(wb);
    if (e == LXW_NO_ERROR)
        e = closed;
    if (e != LXW_NO_ERROR) {
        std::remove(part.c_str());
        return {false, lxw_strerror(e)};
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(part.c_str());
        return {false, std::strerror(error)};
    }
    return {true, {}};
}

} // namespace pellucor
