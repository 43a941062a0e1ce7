#pragma once
// The program's name, version and own files in the program folder.
#include <string>

#include "core/constants.h"

namespace pellucor {


// The files the build puts beside the executable.
inline constexpr const char* help_file_name = "PLR_V2021_Help_EN.pdf";
inline constexpr const char* licence_file_name = "PLR_license_agreement.txt";
inline constexpr const char* settings_file_name = "plr.ini";
inline constexpr const char* rotor_picture_en = "explain screen - small1.jpg";
inline constexpr const char* rotor_picture_de = "explain screen - small german1.jpg";
inline constexpr const char* port_picture_en = "port explain - small2.jpg";
inline constexpr const char* port_picture_de = "port explain - small german2.jpg";

// "Pellucor V2021"
std::string app_title();
// "2021.1.1"
std::string version_text();
// "Pellucor V2021 - '<name>'"
std::string main_window_caption(const std::string& project_name);

// folder + "/" + name (no doubled separator).
std::string program_file(const std::string& program_folder, const std::string& name);

// Today's year in four digits, from the local date.
int current_year();

// The protection notice of the splash and the about box, ending with the year.
std::string protection_notice_line(int ui_language, int year);
// "For Information contact: " and the address, in the language.
std::string contact_line(int ui_language);

} // namespace pellucor
