#include "shell/settings_file.h"

#include "shell/app_info.h"
#include "shell/line_numbers.h"

#include <cctype>

namespace pellucor {

namespace {
const char* const month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool all_digits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Keeps only the last two digits and pads them to two places, so 2026 gives "26" and 5 gives "05".
std::string two_digits(int v)
{
    std::string s = std::to_string(v % 100);
    return s.size() < 2 ? "0" + s : s;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must lie in 1 to 12, because it indexes days directly; parse_settings_date checks the
    // month range before it calls this.
    return month == 2 && leap(year) ? 29 : days[month - 1];
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Two-digit years: 00 to 29 in this century, 30 to 99 in the last.
int full_year(const std::string& y)
{
    // Callers pass only all-digit text. "29" gives 2029 and "30" gives 1930, while a four-digit
    // "1987" is returned unchanged.
    int v = std::stoi(y);
    if (y.size() <= 2)
        return v < 30 ? 2000 + v : 1900 + v;
    return v;
}
} // namespace

std::string settings_file_path(const std::string& program_folder)
{
    return program_file(program_folder, settings_file_name);
}

std::vector<std::string> settings_lines(const settings_values& v)
{
    std::vector<std::string> lines(v.recent_projects.begin(), v.recent_projects.end());
    lines.push_back(v.cad_package);
    // No language chosen yet counts as English, so a first English run does
    // not come back in German.
    if (v.ui_language == 1 || v.ui_language == 0)
        lines.push_back("1");
    else if (v.ui_language == 2)
        lines.push_back("2");
    else
        lines.push_back("");
    lines.push_back(v.auto_update);
    lines.push_back("#" + (v.settings_date.empty() ? std::string(zero_settings_date) : v.settings_date) + "#");
    return lines;
}

write_result write_settings_file(const std::string& path, const settings_values& values)
{
    return write_line_file(path, settings_lines(values));
}

std::optional<std::vector<std::string>> read_settings_file(const std::string& path)
{
    return read_line_file(path);
}

std::int16_t settings_language(const std::optional<std::string>& line6, std::int16_t current)
{
    if (!line6)
        return current;
    // A line that whole_line_number rejects selects German (2), whatever the current value is.
    auto v = whole_line_number(*line6);
    if (!v)
        return 2;
    if (*v == 1)
        return 1;
    if (*v == 2)
        return 2;
    // Any other number, for example 0 or 3, keeps the caller's value.
    return current;
}

void read_design_settings(const std::optional<std::vector<std::string>>& lines,
                          std::array<std::string, 4>& recent, std::string& cad_package,
                          std::int16_t& ui_language)
{
    // last carries the most recent line read. A file holding only "A" and "B" gives A, B, B, B,
    // and no file at all leaves all four empty.
    std::string last;
    const std::size_t n = lines ? lines->size() : 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k < n)
            last = (*lines)[k];
        recent[k] = last;
    }
    if (n > 4)
        cad_package = (*lines)[4];
    ui_language = settings_language(n > 5 ? std::optional<std::string>((*lines)[5]) : std::nullopt, ui_language);
}

void read_splash_settings(const std::optional<std::vector<std::string>>& lines,
                          std::int16_t& splash_language, std::string& auto_update,
                          std::string& settings_date)
{
    const std::size_t n = lines ? lines->size() : 0;
    // The same language rule as the design reader, applied to the splash's own value.
    if (n > 5)
        splash_language = settings_language((*lines)[5], splash_language);
    if (n > 6)
        auto_update = (*lines)[6];
    if (n > 7)
        settings_date = parse_settings_date((*lines)[7]);
}

std::string parse_settings_date(const std::string& line)
{
    std::string t = line;
    // Takes the text after the first '#' up to the second. With only one '#' it takes the rest of
    // the line, and with none it takes the whole line.
    auto first = t.find('#');
    if (first != std::string::npos) {
        auto second = t.find('#', first + 1);
        t = t.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    // In one pass: the line may hold millions of blanks.
    const auto b = t.find_first_not_of(' ');
    // Trims spaces at both ends, and an all-blank line becomes empty.
    t = b == std::string::npos ? std::string() : t.substr(b, t.find_last_not_of(' ') - b + 1);

    // Three fields split at '-', '/' or '.': day-month-year with the month
    // as a name or a number, or year-month-day.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : t) {
        // A space also separates fields, so "14 Dec 2026" splits like "14-Dec-2026". Doubled
        // separators make an empty field, which then fails all_digits.
        if (c == '-' || c == '/' || c == '.' || c == ' ') {
            // A fourth field makes it no date, however many would follow.
            if (parts.size() == 2)
                return zero_settings_date;
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    if (parts.size() != 3)
        return zero_settings_date;

    int day = 0, month = 0, year = 0;
    // One or two digits are read as a number. Otherwise the text must be at least three letters
    // and start with a month name, ignoring case, so "DEC" and "december" give 12 while "De" gives
    // 0.
    auto month_of = [](const std::string& m) {
        if (all_digits(m) && m.size() <= 2)
            return std::stoi(m);
        for (int k = 0; k < 12; ++k)
            if (lower(m).rfind(lower(month_names[k]), 0) == 0 && m.size() >= 3)
                return k + 1;
        return 0;
    };
    // Year first needs four year digits and a day of at most two, as in "2026-12-14". Day first
    // takes a two- or four-digit year, as in "14-Dec-26".
    if (all_digits(parts[0]) && parts[0].size() == 4 && all_digits(parts[2]) && parts[2].size() <= 2) {
        year = std::stoi(parts[0]);
        month = month_of(parts[1]);
        day = std::stoi(parts[2]);
    } else if (all_digits(parts[0]) && parts[0].size() <= 2 && all_digits(parts[2]) &&
               (parts[2].size() == 2 || parts[2].size() == 4)) {
        day = std::stoi(parts[0]);
        month = month_of(parts[1]);
        year = full_year(parts[2]);
    } else {
        return zero_settings_date;
    }
    // The short-circuit `||` checks the month range before days_in indexes its table. A year field
    // of "0099" gives 99 and is rejected.
    if (month < 1 || month > 12 || year < 100 || year > 9999 || day < 1 || day > days_in(month, year))
        return zero_settings_date;
    // For example, "2026/12/14" and "14-dec-2026" both give "14-Dec-26".
    return two_digits(day) + "-" + month_names[month - 1] + "-" + two_digits(year);
}

std::string settings_first_line(const std::string& path)
{
    auto lines = read_line_file(path);
    // Empty when the file cannot be read or holds no lines.
    return lines && !lines->empty() ? lines->front() : std::string();
}

} // namespace pellucor
