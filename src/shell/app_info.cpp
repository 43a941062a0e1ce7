/*
 * Builds the program's title, version and window caption strings, the language-dependent notice
 * and contact lines, and paths of files beside the program.
 */
#include "shell/app_info.h"

#include <ctime>

#include "core/number_text.h"
#include "shell/small_window_texts.h"

namespace pellucor {

std::string app_title() { return "Pellucor V" + box_number_text(major_version); }

std::string version_text() { return version_number_text; }

std::string main_window_caption(const std::string& project_name)
{
    return app_title() + " - '" + project_name + "'";
}

std::string program_file(const std::string& program_folder, const std::string& name)
{
    // With no folder, the bare name comes back, so it resolves against the working directory.
    if (program_folder.empty())
        return name;
    char last = program_folder.back();
    // Either separator counts as already present: "C:\p\" + "a.txt" stays single, while "/opt/p" +
    // "a.txt" gets a "/" inserted.
    if (last == '/' || last == '\\')
        return program_folder + name;
    return program_folder + "/" + name;
}

int current_year()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives the local date; tm_year counts years since 1900, hence the added 1900.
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

} // namespace pellucor
