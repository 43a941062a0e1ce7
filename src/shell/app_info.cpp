#include "shell/app_info.h"

#include <cctype>
#include <charconv>
#include <ctime>

#include "core/number_text.h"
#include "shell/small_window_texts.h"

namespace pellucor {

std::string app_title() { return "Pellucor V" + box_number_text(MAJOR_VERSION); }

std::string version_text() { return VERSION_TEXT; }

std::string main_window_caption(const std::string& project_name)
{
    return app_title() + " - '" + project_name + "'";
}

std::string program_file(const std::string& program_folder, const std::string& name)
{
    if (program_folder.empty())
        return name;
    char last = program_folder.back();
    if (last == '/' || last == '\\')
        return program_folder + name;
    return program_folder + "/" + name;
}

int current_year()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

std::string protection_notice_line(int ui_language, int year)
{
    return pick(texts::protection_notice, ui_language) + box_number_text(year);
}

std::string contact_line(int ui_language)
{
    return pick(texts::contact_intro, ui_language) + texts::contact_address;
}

namespace {
// The whole text, blanks around it allowed, is one decimal number.
std::optional<double> whole_number(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    if (b == e)
        return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    if (*first == '+')
        ++first;
    if (first == last)
        return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int> language_of_settings_line(const std::optional<std::string>& line)
{
    if (!line)
        return std::nullopt;
    std::optional<double> value = whole_number(*line);
    // A failed comparison counts as equal, to 1 and then to 2.
    if (!value)
        return 2;
    if (*value == 1)
        return 1;
    if (*value == 2)
        return 2;
    return std::nullopt;
}

} // namespace pellucor
