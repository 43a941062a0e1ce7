#pragma once
// The settings file "plr.ini": eight lines (four recent projects, the
// modelling-package code, the language, a carried text and a date).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/line_file.h"

namespace pellucor {

// The program folder's settings_file_name (app_info.h).
std::string settings_file_path(const std::string& program_folder);

struct settings_values {
    std::array<std::string, 4> recent_projects;
    std::string cad_package;
    std::int16_t ui_language = 0;
    std::string auto_update;
    std::string settings_date; // medium date form, without the '#'
};

// The date a settings file carries when it holds none.
inline constexpr const char* zero_settings_date = "30-Dec-99";

// The eight lines in file order.
std::vector<std::string> settings_lines(const settings_values& values);
write_result write_settings_file(const std::string& path, const settings_values& values);

// The lines of the file, or nothing when it cannot be read.
std::optional<std::vector<std::string>> read_settings_file(const std::string& path);

// The language rule of line 6: 1 English, 2 German, a text that is no number
// (the empty line included) German, any other number or a missing line keeps
// the current value.
std::int16_t settings_language(const std::optional<std::string>& line6, std::int16_t current);

// What the design window's load takes: lines 1 to 6. A missing line among 1
// to 4 repeats the line read last; missing lines 5 and 6 leave their values.
void read_design_settings(const std::optional<std::vector<std::string>>& lines,
                          std::array<std::string, 4>& recent, std::string& cad_package,
                          std::int16_t& ui_language);

// What the splash takes: lines 6 to 8; missing lines leave their values. The
// splash language becomes 1 or 2 only when line 6 selects a language.
void read_splash_settings(const std::optional<std::vector<std::string>>& lines,
                          std::int16_t& splash_language, std::string& auto_update,
                          std::string& settings_date);

// The text between the two '#' of line 8 in medium date form ("14-Dec-26"),
// or the zero date when it is no date.
std::string parse_settings_date(const std::string& line);

// The first line of the file (the most recent project), empty when missing.
std::string settings_first_line(const std::string& path);

} // namespace pellucor
