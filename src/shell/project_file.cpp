/*
 * Writes project_values to a project file with one value per line, and reads them back. A single
 * layout table maps each line to a project_values member and to how that line is written and read:
 * plain text, a capacity unit number, a check box number, or the units marker. Writing walks the
 * table in order. Reading first checks that the file ends at the end of a known group of lines,
 * then fills only the lines present and checks the numeric ones.
 */
#include "shell/project_file.h"

#include "core/number_text.h"
#include "shell/line_numbers.h"

#include <optional>

namespace pellucor {

namespace {
using text_field = std::string project_values::*;
using number_field = std::int16_t project_values::*;

// text copies the line; number is a capacity unit from 1 to 5; check accepts 0 to 2; units is the
// "mm" marker.
enum class kind { text, number, check, units };

// Only the member pointer that matches k is set; the other stays null.
struct line_def {
    kind k;
    text_field text = nullptr;
    number_field number = nullptr;
};

// One-letter makers, so the table reads as one call per line.
constexpr line_def T(text_field f) { return {kind::text, f, nullptr}; }
constexpr line_def N(number_field f) { return {kind::number, nullptr, f}; }
constexpr line_def C(number_field f) { return {kind::check, nullptr, f}; }
constexpr line_def U() { return {kind::units, nullptr, nullptr}; }

using P = project_values;
// Index k holds line k + 1.
const line_def layout[project_file_line_count] = {
    T(&P::project_path), T(&P::project_name), U(), // 1-3
    T(&P::volumereqd), T(&P::shaftdiameter), T(&P::thick), T(&P::maxdiameter), T(&P::numlobes),
    T(&P::clearn), T(&P::minmaterial), T(&P::ecc), T(&P::radinnroot), T(&P::radouter), // 4-13
    T(&P::coarseness), T(&P::fillet), T(&P::capacity), N(&P::capacity_unit), // 14-17
    T(&P::last_trochoid_path), T(&P::last_inner_path), T(&P::last_outer_path),
    T(&P::last_inner_tool_path), T(&P::last_outer_tool_path), T(&P::last_outer_gcode_path), // 18-23
    T(&P::axial_clear), // 24
    T(&P::inlet_start_inner), T(&P::inlet_start_outer), T(&P::inlet_end_inner), T(&P::inlet_end_outer),
    T(&P::outlet_start_inner), T(&P::outlet_start_outer), T(&P::outlet_end_inner),
    T(&P::outlet_end_outer), // 25-32
    C(&P::inlet_double_sided), C(&P::outlet_double_sided), T(&P::port_radii), // 33-35
    T(&P::fluid_density), T(&P::kin_visc), T(&P::vap_press), T(&P::speed_lo), T(&P::speed_hi),
    T(&P::pressure_lo), T(&P::pressure_hi), T(&P::young_inner), T(&P::young_outer),
    T(&P::poissons_inner), T(&P::poissons_outer), T(&P::friction), // 36-47
    C(&P::shadow_ports), T(&P::bulk_mod_text), C(&P::metering_groove), // 48-50
    T(&P::groove_length), T(&P::groove_width), T(&P::groove_depth), // 51-53
    T(&P::inlet_inner_radius), T(&P::inlet_outer_radius), T(&P::Outlet_inner_radius),
    T(&P::Outlet_outer_radius), // 54-57
    T(&P::outer_root), T(&P::radial_clear), // 58-59
};

// A line break inside a value would shift every later line.
std::string one_line(const std::string& s)
{
    // CR and LF become spaces, for example "a\r\nb" becomes "a  b", so the line count stays fixed.
    std::string out = s;
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}
} // namespace

std::vector<std::string> project_file_lines(const project_values& v)
{
    std::vector<std::string> lines;
    lines.reserve(project_file_line_count);
    for (int k = 0; k < project_file_line_count; ++k) {
        const line_def& d = layout[k];
        switch (d.k) {
        case kind::text: lines.push_back(one_line(v.*d.text)); break;
        case kind::number:
        case kind::check: lines.push_back(file_number_text(v.*d.number)); break;
        // A length_units of 1 writes "mm" and any other value an empty line; reading gives 1 for
        // "mm" and 2 otherwise, so a value other than 1 or 2 reads back as 2.
        case kind::units: lines.push_back(v.length_units == 1 ? "mm" : ""); break;
        }
    }
    return lines;
}

write_result write_project_file(const std::string& path, const project_values& values)
{
    return write_line_file(path, project_file_lines(values));
}

project_read parse_project_lines(const std::vector<std::string>& lines)
{
    project_read r;
    project_values& v = r.values;
    const int n = static_cast<int>(lines.size());
    // The file may end only at the end of a group.
    int present = 0;
    for (int end : {23, 53, 57, 58, 59}) {
        if (n >= end) {
            present = end;
        } else {
            if (n > present) {
                r.failed_line = n + 1;
                return r;
            }
            break;
        }
    }
    if (present == 0) {
        r.failed_line = n + 1;
        return r;
    }
    // Groups the file lacks leave empty texts and unchecked boxes.
    for (int k = 0; k < present; ++k) {
        const line_def& d = layout[k];
        const std::string& line = lines[k];
        switch (d.k) {
        case kind::text:
            v.*d.text = line;
            break;
        case kind::units:
            v.length_units = line == "mm" ? 1 : 2;
            break;
        case kind::number: {
            auto x = whole_line_int16(line);
            // Only the five capacity units make sense to the design window.
            if (!x || *x < 1 || *x > 5) {
                r.failed_line = k + 1;
                return r;
            }
            v.*d.number = *x;
            break;
        }
        case kind::check: {
            auto x = whole_line_int16(line);
            if (!x || *x < 0 || *x > 2) {
                r.failed_line = k + 1;
                return r;
            }
            v.*d.number = *x;
            break;
        }
        }
    }
    // Whatever the file holds, coarseness is always "1".
    v.coarseness.assign(1, '1'); // the drawing resolution is never taken from the file
    // A comma or an empty box must not make a saved project unreadable.
    v.eccentricity = box_to_number(v.ecc);
    v.inner_root_radius = box_to_number(v.radinnroot);
    r.ok = true;
    return r;
}

project_read read_project_file(const std::string& path)
{
    auto lines = read_line_file(path);
    if (!lines) {
        project_read r;
        r.failed_line = 1;
        return r;
    }
    return parse_project_lines(*lines);
}

} // namespace pellucor
