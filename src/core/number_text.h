#pragma once
// Numbers to text and back, independent of the C locale.
#include <optional>
#include <string>
#include <string_view>

#include "core/rounding.h"

namespace pellucor {

// The number at the start of a text. Grammar: leading blanks and tabs are
// skipped; then an optional sign, digits with at most one decimal point
// (at least one digit in all), and optionally an exponent: 'E' or 'e', an
// optional sign and at least one digit. The first character that does not
// fit ends the number ("2,5" gives 2, "12abc" gives 12, "5e" gives 5).
// A text that does not begin with a number gives 0. A number beyond the
// range of a double gives 0 when it is too small and +-1.79769313486231e308
// when too large, however it is written ("0.000...1" as "1e-400").
double text_to_number(std::string_view text);

// As text_to_number, but blanks, tabs and line feeds anywhere in the text
// are skipped first ("1 2" gives 12); a comma still ends the number.
double text_to_number_skipping_blanks(std::string_view text);
// The text with its blanks, tabs and line feeds taken out.
std::string without_blanks(std::string_view text);

// A whole text read as a number under the user's regional settings: the
// decimal separator given, the other of point and comma a grouping
// separator skipped before it; blanks around the number allowed. Nothing
// when the text is not a number as a whole ("", "2,5x", "1,2,3" with a
// comma separator).
std::optional<double> regional_to_number(std::string_view text, char decimal_separator);

// Every comma replaced by a point: how input boxes are read.
std::string commas_to_points(std::string_view text);
// text_to_number(commas_to_points(text)).
double box_to_number(std::string_view text);

// Up to 15 significant digits, trailing zeros dropped, a leading blank for a
// non-negative value and no zero before the point: " .5", "-.5", " 95",
// " 1E-05".
std::string number_to_text(double x);

// Up to 15 significant digits, trailing zeros dropped, no leading blank, a
// zero before the separator, and the user's regional decimal separator
// (app_state's): "0.5" or "0,5". Used for numbers joined into captions and
// messages.
std::string joined_number_text(double x, char separator);

// As joined_number_text but always with a point: numbers written into input
// boxes to be parsed again.
std::string box_number_text(double x);

// Text of a four-decimal value: as joined_number_text.
std::string joined_number_text(fixed4 x, char separator);

// Replaces every point by the regional separator (for the texts that show
// fixed-format numbers in the regional form).
std::string to_regional(std::string text, char separator);

} // namespace pellucor
