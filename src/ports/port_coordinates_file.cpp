/*
 * Builds and writes the text file of port fillet centres and radii. program_version turns the
 * version text into three numbers. port_coordinates_lines formats the record's values into the
 * file's fixed lines with the caller's decimal separator. write_port_coordinates_file hands those
 * lines to write_line_file at the path that port_coordinates_path builds under the program folder.
 */
#include "ports/port_coordinates_file.h"

#include <charconv>

#include "core/constants.h"
#include "core/number_text.h"

namespace pellucor {

program_version_numbers program_version()
{
    // A part that the text lacks, or that from_chars cannot parse, stays 0. On failure from_chars
    // leaves its target untouched and returns the start pointer, so later parts read nothing
    // either. For example, "2.7" gives 2, 7 and 0.
    program_version_numbers v;
    const std::string text = version_number_text;
    int* parts[] = {&v.major, &v.minor, &v.revision};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int* part : parts) {
        auto r = std::from_chars(p, end, *part);
        p = r.ptr;
        if (p < end && *p == '.')
            ++p;
    }
    return v;
}

std::vector<std::string> port_coordinates_lines(const port_design_record& pd, double e,
                                                const std::string& project_name,
                                                const std::string& date_text,
                                                program_version_numbers version, char separator)
{
    // Every number in the file is formatted by joined_number_text with the caller's separator.
    auto n = [separator](double x) { return joined_number_text(x, separator); };
    auto centre = [&](double x, double y) { return "X: " + n(x) + "; Y: " + n(y); };
    std::string name = project_name;
    // The name fills one line of the file, so a CR or LF in it would split that line and shift
    // every later one.
    for (char& c : name)
        if (c == '\r' || c == '\n')
            c = ' ';
    // Inlet centre Y values are negated and outlet ones are written as stored. Both outer radii
    // are reported about (-e, 0), the inner ones about the origin, and the corner radius line is
    // repeated for each port.
    return {
        "Pellucor V" + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
            std::to_string(version.revision) + " - Port Radius Co-ordinates",
        "Cartesian Co-ordinate Datum is centre of Inner Rotor. Alignment of Cartesian Axes are as "
        "drawn in PLR model window.",
        date_text,
        name,
        "",
        "Inlet Port Radii Centre Co-ordinates:",
        centre(pd.inlet_fillet_si_centre_x, -pd.inlet_fillet_si_centre_y),
        centre(pd.inlet_fillet_ei_centre_x, -pd.inlet_fillet_ei_centre_y),
        centre(pd.inlet_fillet_eo_centre_x, -pd.inlet_fillet_eo_centre_y),
        centre(pd.inlet_fillet_so_centre_x, -pd.inlet_fillet_so_centre_y),
        "Inlet Port Inner Radius: " + n(pd.inlet_inner_r) + "; Centre, X: 0; Y: 0",
        "Inlet Port Outer Radius: " + n(pd.inlet_outer_r) + "; Centre, X: -" + n(e) + "; Y:0",
        "Port Corner Radii: " + n(pd.port_fillet_radius),
        "",
        "Outlet Port Radii Centre Co-ordinates:",
        centre(pd.outlet_fillet_si_centre_x, pd.outlet_fillet_si_centre_y),
        centre(pd.outlet_fillet_ei_centre_x, pd.outlet_fillet_ei_centre_y),
        centre(pd.outlet_fillet_eo_centre_x, pd.outlet_fillet_eo_centre_y),
        centre(pd.outlet_fillet_so_centre_x, pd.outlet_fillet_so_centre_y),
        "Outlet Port Inner Radius: " + n(pd.outlet_inner_r) + "; Centre, X: 0; Y: 0",
        "Outlet Port Outer Radius: " + n(pd.outlet_outer_r) + "; Centre, X: -" + n(e) + "; Y:0",
        "Port Corner Radii: " + n(pd.port_fillet_radius),
        "",
        "End of File",
    };
}

std::string port_coordinates_path(const std::string& program_folder)
{
    return program_folder + "/" + port_coordinates_file;
}

write_result write_port_coordinates_file(const std::string& program_folder,
                                         const std::vector<std::string>& lines)
{
    return write_line_file(port_coordinates_path(program_folder), lines, text_encoding::windows1252);
}

} // namespace pellucor
