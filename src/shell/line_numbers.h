#pragma once
// Whole-line numbers of the settings, layout and project files: stricter than
// text_to_number, since the whole line (blanks around it aside) must be the
// number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pellucor {

std::optional<double> whole_line_number(std::string_view line);
// Rounded half to even; nothing when the line is no number or the value does
// not fit in 16 bits.
std::optional<std::int16_t> whole_line_int16(std::string_view line);
// Nothing beyond the single-precision range.
std::optional<float> whole_line_single(std::string_view line);

// A value as the files print numbers: a blank or a minus sign, the digits of
// the value (a point only when it has a fraction, no zero before it) and a
// trailing blank: " 8085 ", "-15 ", " .5 ".
std::string file_number_text(std::int16_t value);
std::string file_number_text(float value);

} // namespace pellucor
