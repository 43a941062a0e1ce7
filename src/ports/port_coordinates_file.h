#pragma once
// "port_radius_coordinates.txt": the fillet centres and port radii of the
// last completed design, for whoever machines or models the housing.
#include <string>
#include <vector>

#include "core/line_file.h"
#include "core/port_records.h"

namespace pellucor {

inline constexpr const char* port_coordinates_file = "port_radius_coordinates.txt";

struct program_version_numbers {
    int major = 0, minor = 0, revision = 0;
};
// The program's own version numbers.
program_version_numbers program_version();

// The 24 lines, numbers with the regional separator; the inlet centres' Y negated
// to match the stored inlet outline. A CR or LF in the project name is
// written as a blank.
std::vector<std::string> port_coordinates_lines(const port_design_record& pd, double eccentricity,
                                                const std::string& project_name,
                                                const std::string& date_text,
                                                program_version_numbers version, char separator);

// Where the file of a program folder lies.
std::string port_coordinates_path(const std::string& program_folder);

// Writes the lines into the program folder (Windows-1252, CR LF, through a
// temporary file), replacing the old file only when all is written.
write_result write_port_coordinates_file(const std::string& program_folder,
                                         const std::vector<std::string>& lines);

} // namespace pellucor
