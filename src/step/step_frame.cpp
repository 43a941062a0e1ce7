#include "step/step_frame.h"

#include <cstdio>

#include "core/constants.h"
#include "core/line_file.h"
#include "core/number_text.h"
#include "step/step_texts.h"

namespace pellucor {

std::string format_step_number(double value, char decimal_separator)
{
    std::string text = commas_to_points(joined_number_text(value, decimal_separator));
    const std::size_t e = text.find('E');
    // Only an exponent form without a point gets one, inserted just before the E. For example,
    // "1E-05" becomes "1.E-05", while "1.5E-05" is left alone.
    if (e != std::string::npos && text.find('.') == std::string::npos)
        text.insert(e, 1, '.');
    return text;
}

namespace {

// The code points of the text: UTF-8, or Windows-1252 when it is not valid UTF-8.
std::u32string code_points(const std::string& text)
{
    // The decoder below trusts the lead byte's count of continuation bytes, so it needs valid
    // UTF-8 as input.
    const std::string utf8 = is_valid_utf8(text) ? text : windows1252_to_utf8(text);
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the number of continuation bytes and its own payload bits, and each
        // continuation byte adds six bits. For example, C3 A9 gives 0x03, then (0x03 << 6) | 0x29
        // = 0xE9.
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += 1 + extra;
    }
    return out;
}

void append_hex(std::string& out, unsigned value, int digits)
{
    char buf[16];
    // Upper-case hex, zero-padded to digits. For example, 0xE9 with 4 digits gives "00E9".
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    out += buf;
}

} // namespace

std::string step_string(const std::string& text)
{
    std::string out;
    // open records which hex run is in force, so neighbouring characters of one width share a
    // single opening mark.
    enum class run { none, x2, x4 } open = run::none;
    auto close = [&] {
        if (open != run::none)
            out += "\\X0\\";
        open = run::none;
    };
    for (char32_t c : code_points(text)) {
        if (c >= 0x20 && c <= 0x7E) {
            close();
            if (c == '\'')
                out += "''";
            else if (c == '\\')
                out += "\\\\";
            else
                out += static_cast<char>(c);
        } else {
            // A change of width closes the run and opens the other kind. Control characters below
            // 0x20 also go into a run. For example, "aé€b" gives a\X2\00E920AC\X0\b.
            const run wanted = c > 0xFFFF ? run::x4 : run::x2;
            if (open != wanted) {
                close();
                out += wanted == run::x4 ? "\\X4\\" : "\\X2\\";
                open = wanted;
            }
            append_hex(out, static_cast<unsigned>(c), wanted == run::x4 ? 8 : 4);
        }
    }
    close();
    return out;
}

std::vector<std::string> step_header(const std::string& file_title, const std::string& date_time)
{
    // The file title and the date text go through step_string before they stand between
    // apostrophes. The originating system is step_texts::originating_system followed by
    // version_number_text.
    return {"ISO-10303-21;",
            "HEADER;",
            "FILE_DESCRIPTION (( 'STEP AP203' ),",
            "    '1' );",
            "FILE_NAME ('" + step_string(file_title) + "',",
            "    '" + step_string(date_time) + "',",
            "    ( '' ),",
            "    ( '' ),",
            "    '',",
            "    '" + std::string(step_texts::originating_system) + version_number_text + "',",
            "    '' );",
            "FILE_SCHEMA (( 'CONFIG_CONTROL_DESIGN' ));",
            "ENDSEC;",
            "",
            "DATA;"};
}

void append_step_closing(std::vector<std::string>& lines)
{
    lines.emplace_back("ENDSEC;");
    lines.emplace_back("END-ISO-10303-21;");
}

} // namespace pellucor
