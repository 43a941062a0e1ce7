/*
 * Holds the parts every CNC file writer shares: the settings snapshot taken from the context, the
 * number text of co-ordinates and G-code words, the comment header of each file kind, and the save
 * frame. cnc_header_lines looks up the kind in the headers table, indexed by cnc_file_kind, to
 * choose the project line, an optional lathe or cutter line, the origin lines by language and the
 * section-count line of the port files. format_cnc_coord rounds to the machine resolution with
 * halves away from zero. plain_number_text spells exponent forms out as full decimals.
 * write_cnc_file wraps write_menu_file and turns a build's cnc_file_refused into file_refused,
 * with the message in the user's language.
 */
#include "cnc/cnc_file.h"

#include "platform/ask_save_path.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>

#include "cnc/cnc_texts.h"
#include "core/calculated_design.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/line_file.h"
#include "core/number_text.h"
#include "core/output_texts.h"

namespace pellucor {

namespace T = cnc_texts;

namespace {

// Which optional third header line a kind has: none, the lathe line, or the cutter line with the
// tool radius.
enum class third_line { none, lathe, cutter };
// Whether the header ends with a section count, and if so with the closed or the open wording.
enum class section_tail { none, closed, open };

struct kind_header {
    const text_pair* project;
    third_line third;
    const T::origin_pair* origin_en;
    const T::origin_pair* origin_de;
    section_tail sections;
};

// Indexed by cnc_file_kind.
const kind_header headers[] = {
    {&T::rotor_project, third_line::none, &T::inner_origin_en_break_after_the, &T::inner_origin_de_break_after_mitte,
     section_tail::none},
    {&T::rotor_project, third_line::cutter, &T::inner_origin_en_break_after_the, &T::inner_origin_de_break_after_mitte,
     section_tail::none},
    {&T::rotor_project, third_line::lathe, &T::inner_origin_en_break_after_the, &T::inner_origin_de_break_after_mitte,
     section_tail::none},
    {&T::rotor_project, third_line::none, &T::outer_origin_en, &T::outer_origin_de, section_tail::none},
    {&T::rotor_project, third_line::cutter, &T::outer_origin_en, &T::outer_origin_de, section_tail::none},
    {&T::rotor_project, third_line::none, &T::outer_origin_en, &T::outer_origin_de, section_tail::none},
    {&T::rotor_project, third_line::lathe, &T::outer_origin_en, &T::outer_origin_de, section_tail::none},
    {&T::inlet_project, third_line::none, &T::inner_origin_en_break_after_the, &T::inner_origin_de_break_after_des,
     section_tail::closed},
    {&T::pocket_project, third_line::cutter, &T::inner_origin_en_break_after_inner,
     &T::inner_origin_de_break_after_mitte, section_tail::closed},
    {&T::inlet_project, third_line::none, &T::inner_origin_en_break_after_the, &T::inner_origin_de_break_after_des,
     section_tail::open},
    {&T::outlet_project, third_line::none, &T::inner_origin_en_break_after_inner, &T::inner_origin_de_break_after_mitte,
     section_tail::open},
    {&T::pocket_project, third_line::cutter, &T::inner_origin_en_break_after_inner,
     &T::inner_origin_de_break_after_inneren, section_tail::closed},
    {&T::outlet_project, third_line::none, &T::inner_origin_en_break_after_the, &T::inner_origin_de_break_after_mitte,
     section_tail::open},
};

// A CR or LF (or any other control character) in the name must never start
// a machine block.
std::string blank_controls(std::string text)
{
    // Byte by byte: bytes of 0x80 and above, such as those of UTF-8 names, pass unchanged.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return text;
}

std::string fixed_text(double x, int decimals)
{
    // 400 chars hold any double in fixed form with the up to 7 decimals used here, since the
    // largest double has 309 whole digits.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

// Fixed decimals with halves away from zero. Only a value with at most
// decimals + 1 binary fraction digits can lie exactly on a half; it is
// moved one step away from zero before the nearest-even conversion.
std::string fixed_away_from_zero(double x, int decimals)
{
    // Zero and negative zero both print as the unsigned fixed text of +0.0.
    if (x == 0)
        return fixed_text(0.0, decimals);
    // Scaling by a power of two is exact, so a whole result means the value has at most decimals +
    // 1 binary fraction digits. For 0.125 with 2 decimals, 0.125 × 8 = 1; its 3-decimal text ends
    // in 5, so the next double up is printed, giving 0.13 instead of the even 0.12.
    const double scaled = std::ldexp(std::fabs(x), decimals + 1);
    // Values so large that the scaling overflows skip the half test; they are whole numbers with
    // no half to move.
    if (std::isfinite(scaled) && scaled == std::floor(scaled)) {
        const std::string exact = fixed_text(x, decimals + 1);
        if (!exact.empty() && exact.back() == '5')
            return fixed_text(std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL), decimals);
    }
    return fixed_text(x, decimals);
}

} // namespace

cnc_file_settings cnc_file_settings_of(const context& ctx)
{
    // Copied out of the records, so later changes to the records do not reach a file already being
    // built with s.
    cnc_file_settings s;
    s.ui_language = ctx.app_state.ui_language;
    s.length_units = ctx.app_state.length_units;
    s.machine_res_decimals = ctx.cnc_settings.machine_res_decimals;
    s.tool_diameter = ctx.cnc_settings.tool_diameter;
    s.project_name = ctx.app_state.project_name;
    s.decimal_separator = ctx.app_state.decimal_separator;
    return s;
}

std::string plain_number_text(double x, char separator)
{
    // Non-finite values are returned as the general text unchanged.
    if (!std::isfinite(x))
        return joined_number_text(x, separator);
    // Built with a point, so the mantissa and exponent parse the same whatever the regional
    // separator.
    std::string general = joined_number_text(x, '.');
    const auto e = general.find('E');
    if (e == std::string::npos)
        return to_regional(general, separator);
    // Mantissa digits and the power of ten of the first one.
    const bool negative = general[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (general[i] != '.')
            digits += general[i];
    int power = 0;
    // Skips the 'E' and a '+' sign; a '-' is left for from_chars, which reads it.
    std::from_chars(general.data() + e + (general[e + 1] == '+' ? 2 : 1), general.data() + general.size(), power);
    std::string out;
    // For 1.234E-05 the digits are 1234 and the power is -5, giving 0, the separator, four zeros
    // and 1234: 0.00001234.
    if (power < 0) {
        out = "0" + std::string(1, separator) + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    } else {
        // For 1.5E+20 there are 21 whole digits, so 15 is followed by 19 zeros; digits beyond the
        // whole part go after the separator.
        const std::size_t whole = static_cast<std::size_t>(power) + 1;
        if (digits.size() <= whole)
            out = digits + std::string(whole - digits.size(), '0');
        else
            out = digits.substr(0, whole) + std::string(1, separator) + digits.substr(whole);
    }
    return negative ? "-" + out : out;
}

// The point separator is asked for, and commas_to_points turns any comma left in the text into a
// point.
std::string gcode_number_text(double x) { return commas_to_points(plain_number_text(x, '.')); }

std::string format_cnc_coord(double value, cnc_quantity quantity, const cnc_file_settings& s)
{
    const double v = quantity == cnc_quantity::length && s.length_units == 2 ? value / mm_per_inch : value;
    const int d = s.machine_res_decimals;
    // With 4 decimals in inches, 25.4 mm gives 1.0000. A resolution outside 2 to 6, such as the 0
    // the settings start with, falls back to the default text with as many digits as needed.
    return d >= 2 && d <= 6 ? commas_to_points(fixed_away_from_zero(v, d)) : gcode_number_text(v);
}

std::string cnc_xy_line(double x, double y, const cnc_file_settings& s)
{
    return "X" + format_cnc_coord(x, cnc_quantity::length, s) + "Y" + format_cnc_coord(y, cnc_quantity::length, s);
}

std::vector<std::string> cnc_header_lines(cnc_file_kind kind, const cnc_file_settings& s, int sections)
{
    const int lang = s.ui_language;
    const kind_header& h = headers[static_cast<int>(kind)];
    std::vector<std::string> lines;
    lines.push_back(pick(T::content_lines[static_cast<int>(kind)], lang));
    // The project name is inserted with control characters blanked, so it stays on its own comment
    // line.
    lines.push_back(pick(*h.project, lang) + blank_controls(s.project_name) + T::project_end);
    if (h.third == third_line::lathe)
        lines.push_back(pick(T::lathe_line, lang));
    else if (h.third == third_line::cutter)
        lines.push_back(pick(T::cutter_line, lang) + plain_number_text(s.tool_diameter / 2, s.decimal_separator) +
                        T::project_end);
    // The origin lines come in fixed pairs broken at different words per kind; language 2 takes
    // the German pair and any other takes the English one.
    const T::origin_pair& origin = lang == 2 ? *h.origin_de : *h.origin_en;
    lines.push_back(origin.first);
    lines.push_back(origin.second);
    lines.push_back(pick(s.length_units == 2 ? T::units_inches : T::units_mm, lang));
    // Only the port kinds carry a section tail; the count is the caller's sections argument, 0 by
    // default.
    if (h.sections != section_tail::none)
        lines.push_back(pick(T::sections_head, lang) + std::to_string(sections) +
                        pick(h.sections == section_tail::closed ? T::sections_tail_closed : T::sections_tail_open,
                             lang));
    return lines;
}

file_request cnc_save_request(const text_pair& title_suffix, int ui_language)
{
    // The title is the prefix, the major version and the kind's suffix in the chosen language, the
    // same title write_cnc_file uses.
    return save_request(T::title_prefix + std::to_string(major_version) + pick(title_suffix, ui_language), T::filter,
                        T::extension);
}

cnc_write_status write_cnc_file(dialogs& dlg, const text_pair& title_suffix, int ui_language, std::string& path_slot,
                                const std::function<std::vector<std::string>()>& build)
{
    // The not-written and out-of-memory messages are picked now, in the language the caller
    // passes.
    const menu_file file{T::title_prefix + std::to_string(major_version) + pick(title_suffix, ui_language),
                         T::filter,
                         T::extension,
                         text_encoding::windows1252,
                         pick(T::file_not_written, ui_language),
                         pick(T::out_of_memory, ui_language)};
    return write_menu_file(
        dlg, file,
        [&] {
            // A build's refusal is rethrown as the frame's file_refused with the message already
            // in the language, so write_menu_file reports it like any refused file.
            try {
                return build();
            } catch (const cnc_file_refused& refused) {
                throw file_refused{pick(*refused.message, ui_language)};
            }
        },
        [&](const std::string& path) { path_slot = path; });
}

} // namespace pellucor
