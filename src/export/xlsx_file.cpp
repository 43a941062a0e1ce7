#include "export/xlsx_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include "export/xlsx_package.h"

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

namespace {
// The library's errors that come from a system call: errno holds the reason.
bool system_failure(lxw_error e)
{
    switch (e) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return true;
    default: return false;
    }
}

// A file of our own beside the target, made by mkstemp so that no name
// planted there is followed, and locked against another copy's start-up
// sweep until it is renamed or removed; removed unless it is renamed.
class temporary_file {
public:
    explicit temporary_file(const std::string& target)
    {
        fd_ = open_locked_temporary(folder_of(target), name_);
        if (fd_ < 0) {
            error_ = errno;
            name_.clear();
            return;
        }
        // As the core writer does: an existing file keeps its permissions,
        // a new one gets the usual ones.
        struct stat old {};
        const mode_t mask = umask(0);
        umask(mask);
        ::fchmod(fd_, ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 0777)
                                                                                : (0666 & ~mask));
    }
    // Removed while still locked; the lock goes with the descriptor.
    ~temporary_file()
    {
        if (!name_.empty())
            ::unlink(name_.c_str());
        if (fd_ >= 0)
            ::close(fd_);
    }
    temporary_file(const temporary_file&) = delete;
    temporary_file& operator=(const temporary_file&) = delete;

    bool made() const { return fd_ >= 0; }
    int error() const { return error_; }
    // The file through its open descriptor, whatever its name points at by
    // then; its name where the system does not offer that.
    std::string open_name() const
    {
        const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd_);
        return ::access(by_descriptor.c_str(), W_OK) == 0 ? by_descriptor : name_;
    }
    // Its whole content through its descriptor: 0 or the errno.
    int read(std::string& out) const
    {
        struct stat st {};
        if (::fstat(fd_, &st) != 0)
            return errno;
        out.assign(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            if (n == 0)
                return EIO;
            done += static_cast<std::size_t>(n);
        }
        return 0;
    }
    // Renames it over the target while its name is still our file; 0 or the errno.
    int rename_to(const std::string& target)
    {
        struct stat ours {}, named {};
        if (::fstat(fd_, &ours) != 0)
            return errno;
        if (::lstat(name_.c_str(), &named) != 0)
            return errno;
        if (ours.st_dev != named.st_dev || ours.st_ino != named.st_ino)
            return EEXIST;
        if (::fsync(fd_) != 0)
            return errno;
        if (std::rename(name_.c_str(), target.c_str()) != 0)
            return errno;
        name_.clear();
        return 0;
    }

private:
    int fd_ = -1;
    int error_ = 0;
    std::string name_;
};
} // namespace

write_result write_xlsx_file(const workbook_model& book, const std::string& path, const std::string& work_folder)
{
    temporary_file part(path);
    if (!part.made())
        return {false, temporary_failure_reason(part.error(), folder_of(path))};
    c_numeric_locale c_numbers;
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = const_cast<char*>(work_folder.c_str());
    options.use_zip64 = LXW_FALSE;
    const std::string file = part.open_name();
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    if (!wb)
        return {false, std::strerror(ENOMEM)};
    lxw_error e = LXW_NO_ERROR;
    for (const sheet_model& s : book.sheets)
        if ((e = add_sheet(wb, book, s)) != LXW_NO_ERROR)
            break;
    // Closing also frees the workbook after an error above.
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    const int close_error = errno;
    if (e != LXW_NO_ERROR)
        return {false, lxw_strerror(e)};
    // The library guesses at the cause ("Usually a permissions error"); the
    // system knows it.
    if (closed != LXW_NO_ERROR)
        return {false, system_failure(closed) && close_error != 0 ? std::strerror(close_error) : lxw_strerror(closed)};
    // The library does not check its writes to its own temporary files: a
    // part cut short there is packed as if whole, so the package is read
    // back before it takes the workbook's name.
    std::string packed;
    if (const int error = part.read(packed))
        return {false, std::strerror(error)};
    if (const std::optional<std::string> fault = packed_workbook_fault(packed, book.sheets.size()))
        return {false, *fault};
    if (const int error = part.rename_to(path))
        return {false, std::strerror(error)};
    return {true, {}};
}

} // namespace pellucor
