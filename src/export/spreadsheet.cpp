/*
 * Turns A1 addresses into numbered cell areas, and column numbers back into letters, without
 * calling the spreadsheet application. parse_range_address splits the text at commas, trims blanks
 * and hands each corner to parse_cell, which rejects anything outside the sheet's bounds. One bad
 * part makes the whole address fail.
 */
#include "export/spreadsheet.h"

#include <algorithm>

namespace pellucor {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// "B4" or "b4": column letters then row digits, inside the sheet.
std::optional<std::pair<std::int32_t, std::int32_t>> parse_cell(std::string_view s)
{
    // Columns count in base 26 with no zero digit, so "AB" is 1 * 26 + 2 = 28; the bound is
    // checked after each letter, so "XFE" (16385) fails before it can grow further.
    std::size_t i = 0;
    std::int64_t column = 0;
    while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) {
        const char upper = static_cast<char>(s[i] >= 'a' ? s[i] - 'a' + 'A' : s[i]);
        column = column * 26 + (upper - 'A' + 1);
        if (column > sheet_last_column)
            return std::nullopt;
        ++i;
    }
    std::int64_t row = 0;
    const std::size_t digits_start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        row = row * 10 + (s[i] - '0');
        if (row > sheet_last_row)
            return std::nullopt;
        ++i;
    }
    // This rejects "4" (no letters), "B" (no digits), "B4x" (text after the digits) and "B0" (row
    // zero); leading zeros as in "B04" still give row 4.
    if (column == 0 || i == digits_start || i != s.size() || row == 0)
        return std::nullopt;
    return std::pair{static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)};
}

} // namespace

std::optional<std::vector<cell_area>> parse_range_address(std::string_view address)
{
    std::vector<cell_area> areas;
    for (;;) {
        const std::size_t comma = address.find(',');
        // For the last part, comma is npos and substr takes the rest of the text.
        const std::string_view part = trimmed(address.substr(0, comma));
        const std::size_t colon = part.find(':');
        const auto first = parse_cell(trimmed(part.substr(0, colon)));
        // A part without a colon is a single cell, an area of one row and one column.
        const auto last = colon == std::string_view::npos ? first : parse_cell(trimmed(part.substr(colon + 1)));
        if (!first || !last)
            return std::nullopt;
        // Either pair of opposite corners names the same area.
        areas.push_back({std::min(first->first, last->first), std::min(first->second, last->second),
                         std::max(first->first, last->first), std::max(first->second, last->second)});
        if (comma == std::string_view::npos)
            return areas;
        address.remove_prefix(comma + 1);
    }
}

// Inverse of parse_cell's column count: for 28, (27 % 26) gives 'B' and 27 / 26 leaves 1, which
// gives 'A', so the result is "AB"; zero or a negative column gives an empty text.
std::string column_letters(std::int32_t column)
{
    std::string letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace pellucor
