#pragma once
// What every CNC file shares: the file kinds and their comment header, the
// number text of co-ordinates, and the frame of a writer (save dialog, path
// slot, the file built in memory and written through the line-file writer).
// Qt-free.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/menu_file.h"
#include "core/texts.h"
#include "platform/dialogs.h"

namespace pellucor {

// The thirteen kinds, in the order the CNC dialog runs their writers.
enum class cnc_file_kind {
    inner_xy, inner_tool, inner_lathe,
    outer_xy, outer_tool, outer_gcode, outer_lathe,
    inlet_xy, inlet_pocket, inlet_gcode,
    outlet_xy, outlet_pocket, outlet_gcode
};

// The values a CNC file is written with, taken from the records at once.
struct cnc_file_settings {
    int ui_language = 1;
    int length_units = 1; // 2: inches
    int machine_res_decimals = 0;
    double tool_diameter = 0; // the user's length unit, as typed
    std::string project_name;
    char decimal_separator = '.';
};
cnc_file_settings cnc_file_settings_of(const context& ctx);

// The comment lines that open a file of the kind; `sections` is the count
// the port files state.
std::vector<std::string> cnc_header_lines(cnc_file_kind kind, const cnc_file_settings& s, int sections = 0);

enum class cnc_quantity { length, angle };

// A length (millimetres, divided by 25.4 in inches) or an angle (never
// divided), with exactly machine_res_decimals decimals (halves away from
// zero) when that is 2 to 6, otherwise the default number text; always a
// decimal point and never an exponent.
std::string format_cnc_coord(double value, cnc_quantity quantity, const cnc_file_settings& s);

// The default number text (up to 15 significant digits, trailing zeros
// dropped) written out in full where it would take an exponent: 1.234E-05
// is 0.00001234.
std::string plain_number_text(double x, char separator);

// A number in a G-code word: plain_number_text with a point whatever the
// regional setting, since no control reads a comma or an exponent.
std::string gcode_number_text(double x);

// "X12.3456Y-0.7500".
std::string cnc_xy_line(double x, double y, const cnc_file_settings& s);

// The save dialog of every CNC writer: its title suffix in the language.
file_request cnc_save_request(const text_pair& title_suffix, int ui_language);

using cnc_write_status = menu_file_status;

// Raised by a build that refuses to write its file for a reason the user
// can mend; write_cnc_file shows the message with the path.
struct cnc_file_refused {
    const text_pair* message;
};

// The menu file frame with the CNC dialog's title, filter and messages:
// the chosen path goes into the slot (Cancel leaves it), the lines are
// written in Windows-1252; a refused build shows its own message.
cnc_write_status write_cnc_file(dialogs& dlg, const text_pair& title_suffix, int ui_language, std::string& path_slot,
                                const std::function<std::vector<std::string>()>& build);

} // namespace pellucor
