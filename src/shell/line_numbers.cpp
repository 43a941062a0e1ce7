/*
 * Parses and prints the numbers of the line-based files. whole_line_number scans a trimmed line by
 * hand, allowing a sign, digits, an optional point and an exponent with digits, then converts it
 * with from_chars. The int16 and single readers narrow that double, and file_number_text prints
 * values back in the files' style.
 */
#include "shell/line_numbers.h"

#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace pellucor {

namespace {
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::optional<double> whole_line_number(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && is_blank(s[b]))
        ++b;
    while (e > b && is_blank(s[e - 1]))
        --e;
    std::string_view t = s.substr(b, e - b);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i]))
            ++i, ++digits;
    }
    // A point alone, as in "." or "-.", has no digits and is no number; this also leaves t
    // non-empty for the t[0] test below.
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exp_digits = 0;
        while (i < t.size() && is_digit(t[i]))
            ++i, ++exp_digits;
        if (exp_digits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    // A text that rounds to a finite value is that value (the largest one
    // included); one beyond the range is no number, and one too small for it
    // is 0.
    const std::string_view digits_on = t[0] == '+' ? t.substr(1) : t;
    double v = 0;
    // from_chars takes no leading plus sign, hence digits_on. On overflow or underflow
    // text_to_number decides: a value it reads as 0 is returned as 0, and any other means overflow
    // and gives nothing.
    const auto [end, ec] = std::from_chars(digits_on.data(), digits_on.data() + digits_on.size(), v);
    if (ec == std::errc::result_out_of_range) {
        const double clamped = text_to_number(t);
        if (clamped != 0)
            return std::nullopt;
        return clamped;
    }
    if (ec != std::errc() || end != digits_on.data() + digits_on.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int16_t> whole_line_int16(std::string_view line)
{
    auto v = whole_line_number(line);
    if (!v)
        return std::nullopt;
    // round_half_even16 throws calc_error for a value outside 16 bits; "32767.5" rounds to 32768
    // and so gives nothing.
    try {
        return round_half_even16(*v);
    } catch (const calc_error&) {
        return std::nullopt;
    }
}

std::optional<float> whole_line_single(std::string_view line)
{
    auto v = whole_line_number(line);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*v);
}

std::string file_number_text(std::int16_t value)
{
    // Negating in int, not int16, keeps -32768 from overflowing.
    std::string digits = std::to_string(value < 0 ? -static_cast<int>(value) : static_cast<int>(value));
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::string file_number_text(float value)
{
    if (value == 0)
        return " 0 ";
    // Seven significant digits: what a single-precision value prints as.
    char buf[48];
    // With fabs the sign stays out of the digits and is put in front as for integers. 0.5 prints
    // as "0.5", loses its zero below and becomes " .5 ", and 1e10 becomes " 1E+10 ".
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::general, 7);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    if (s.size() > 1 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    return (value < 0 ? "-" : " ") + s + " ";
}

} // namespace pellucor
