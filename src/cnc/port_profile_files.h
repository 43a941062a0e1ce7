#pragma once
// The port files' section scheme (count, order, numbers, headings) and the
// inlet and outlet X/Y profile files built from the stored outlines about
// the inner rotor's centre. Qt-free.
#include <string>
#include <vector>

#include "cnc/cnc_file.h"
#include "core/context.h"
#include "ports/port_geometry.h"

namespace pellucor {

enum class port_section_kind { lower, groove, upper, shadow };

// The port design's option boxes a port file follows.
struct port_file_boxes {
    bool double_sided = false; // of this file's port
    bool shadow_ports = false;
    bool metering_groove = false; // outlet files only
};

struct port_section {
    port_section_kind kind;
    int number;
};

// The sections in file order: the lower housing, the outlet's groove as
// section 2, then the upper housing (double-sided) or else the shadow
// port, numbered with the count. The size is the count the header states.
std::vector<port_section> port_sections(port_side side, const port_file_boxes& boxes);

// "//Section 2: Metering groove//" and its kin in the language.
std::string port_section_heading(port_side side, const port_section& section, int ui_language);

// An outline read as the port files read it: from index 0 up to the first
// entry whose X is exactly 0.
struct xy_outline {
    std::vector<double> x, y;
};
xy_outline stored_outline(const std::vector<double>& x, const std::vector<double>& y);

// The port file's outline (inlet or outlet as stored) and the groove's.
xy_outline port_outline(const port_design_record& ports, port_side side);
xy_outline groove_outline(const port_design_record& ports);

// Header, sections and their point lines; the mirrored sections negate X.
std::vector<std::string> port_xy_lines(port_side side, const port_design_record& ports, const port_file_boxes& boxes,
                                       const cnc_file_settings& s);

} // namespace pellucor
