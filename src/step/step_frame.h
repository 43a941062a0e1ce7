#pragma once
// The frame every STEP file shares: the text of its numbers and strings, the
// header section and the closing lines. Qt-free.
#include <string>
#include <vector>

namespace pellucor {

// A computed real: 15 significant digits, trailing zeros dropped, a zero of
// either sign "0", exponent form below 1E-4 and from 1E+15 ("1.5E-05"; a
// one-digit mantissa keeps its point, "1.E-05", since a real needs one to be
// read as a real). The text is made with the user's decimal separator and
// every comma then becomes a point, so it always has a point.
std::string format_step_number(double value, char decimal_separator = '.');

// A text between apostrophes as a file holds it: an apostrophe doubled, a
// backslash doubled, every character outside printable ASCII as UTF-16 code
// units in hex between \X2\ and \X0\ (beyond U+FFFF: \X4\ and 8 digits).
// UTF-8 input; bytes that are not UTF-8 are taken as Windows-1252.
std::string step_string(const std::string& text);

// The lines from "ISO-10303-21;" to "DATA;": the file title and the date and
// time text on the FILE_NAME lines, the program's version as the
// originating system.
std::vector<std::string> step_header(const std::string& file_title, const std::string& date_time);

// "ENDSEC;" and "END-ISO-10303-21;".
void append_step_closing(std::vector<std::string>& lines);

} // namespace pellucor
