/*
 * Converts between doubles and text without the C locale. text_to_number scans the longest leading
 * number by hand and passes exactly that span to from_chars. When the value is out of range,
 * below_range decides whether it becomes zero or the largest finite value. regional_to_number
 * instead requires the whole trimmed text to be a number, and rewrites it in point form before
 * parsing. The writers share general_number_text, which formats with to_chars at 15 significant
 * digits and then swaps in 'E' and the chosen separator; number_to_text reshapes that output
 * further.
 */
#include "core/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pellucor {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that from_chars found beyond the range of a double lies
// below it rather than above: the power of ten of its first significant
// digit is negative (out of range is hundreds of powers from 1 either way).
// The exponent's sign does not tell: "0.00...01" has none and is too small,
// "1000...0e-5" has a minus and can be too large.
bool below_range(std::string_view number)
{
    std::size_t i = number[0] == '-' ? 1 : 0;
    long long power = 0;
    bool significant = false;
    // Integer digits: leading zeros leave power at 0, the first nonzero digit fixes significance,
    // and each digit after it raises the power by one, so "123" gives 2.
    for (; i < number.size() && is_digit(number[i]); ++i) {
        if (significant)
            ++power;
        else
            significant = number[i] != '0';
    }
    // Fraction digits count only until the first significant one, each lowering the power by one:
    // "0.001" gives -1, -2, then -3 at the '1'.
    if (i < number.size() && number[i] == '.')
        for (++i; i < number.size() && is_digit(number[i]); ++i)
            if (!significant) {
                --power;
                significant = number[i] != '0';
            }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        // Held far beyond any power a double has, however many digits follow.
        long long exponent = 0;
        for (; i < number.size() && is_digit(number[i]); ++i)
            if (exponent < 1'000'000'000'000LL)
                exponent = exponent * 10 + (number[i] - '0');
        power += negative ? -exponent : exponent;
    }
    return power < 0;
}
} // namespace

double text_to_number(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && is_digit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && is_digit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // No digit at all ("", "-", "." or "+.") gives 0 before anything is parsed.
    if (digits == 0)
        return 0;
    std::size_t end = i;
    // The exponent is taken only when a digit follows its optional sign, so in "5e+" end stays
    // just after the 5.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && is_digit(text[j])) {
            while (j < n && is_digit(text[j]))
                ++j;
            end = j;
        }
    }
    std::string number(text.substr(start, end - start));
    // from_chars rejects a leading plus, so it is dropped; it does accept a leading minus.
    if (number[0] == '+')
        number.erase(0, 1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: the nearest representable magnitude
        // would be infinity or zero; keep the computations finite.
        bool negative = number[0] == '-';
        if (below_range(number))
            return negative ? -0.0 : 0.0;
        return negative ? -1.79769313486231e308 : 1.79769313486231e308;
    }
    (void)ptr;
    return value;
}

std::string without_blanks(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    return s;
}

double text_to_number_skipping_blanks(std::string_view text) { return text_to_number(without_blanks(text)); }

std::optional<double> regional_to_number(std::string_view text, char decimal_separator)
{
    // The separator not chosen is the grouping character: with ',' it is '.', and with any other
    // separator it is ','.
    const char grouping = decimal_separator == ',' ? '.' : ',';
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    std::string plain; // with a point as the separator, for from_chars
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    int digits = 0;
    // Grouping characters are dropped anywhere before the decimal separator, even leading or
    // doubled: "1.234,5" with ',' becomes "1234.5".
    for (; i < e && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == grouping); ++i)
        if (text[i] != grouping) {
            plain += text[i];
            ++digits;
        }
    // After the separator a grouping character is not consumed, so the i != e check rejects it;
    // "1,2,3" with ',' stops at its second comma.
    if (i < e && text[i] == decimal_separator) {
        plain += '.';
        for (++i; i < e && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits)
            plain += text[i];
    }
    if (digits == 0)
        return std::nullopt;
    if (i < e && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        const std::size_t first = i;
        for (; i < e && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            plain += text[i];
        // An 'E' with no digits makes the whole text no number, where text_to_number would just
        // stop before the 'E'.
        if (i == first)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;
    double v = 0;
    const char* start = plain.data() + (plain[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(start, plain.data() + plain.size(), v);
    // An overflowing value shows up as a range error, so it is refused here rather than clamped as
    // in text_to_number.
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string commas_to_points(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

double box_to_number(std::string_view text) { return text_to_number(commas_to_points(text)); }

namespace {
// Up to 15 significant digits with the given decimal separator.
std::string general_number_text(double x, char separator)
{
    // Negative zero compares equal to 0, so it also gives "0" with no sign.
    if (x == 0)
        return "0";
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    char buf[64];
    // The general format drops trailing zeros and switches to exponent form for large or small
    // magnitudes; 1e-5 comes out as "1e-05".
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (char& c : s) {
        if (c == 'e')
            c = 'E';
        else if (c == '.')
            c = separator;
    }
    return s;
}
} // namespace

std::string number_to_text(double x)
{
    std::string s = general_number_text(x, '.');
    bool negative = !s.empty() && s[0] == '-';
    std::string body = negative ? s.substr(1) : s;
    // Only a zero directly before the point is removed: "0.5" becomes ".5", while "0" stays. NaN
    // gets the leading blank, giving " NaN".
    if (body.size() > 1 && body[0] == '0' && body[1] == '.')
        body.erase(0, 1);
    return (negative ? "-" : " ") + body;
}

std::string joined_number_text(double x, char separator) { return general_number_text(x, separator); }

std::string box_number_text(double x) { return general_number_text(x, '.'); }

std::string joined_number_text(fixed4 x, char separator) { return joined_number_text(x.to_double(), separator); }

// Every point is replaced wherever it stands; nothing checks that the text is a number.
std::string to_regional(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

} // namespace pellucor
