/*
 * Keeps the design window's text boxes in one design_boxes record addressed by the design_box
 * enum, and turns their texts into numbers and messages before a calculation. box_text, box_name
 * and the reading table all follow the enum's order, which the table checks at compile time.
 * tidy_design_inputs repairs the thickness and lobe count, fills empty boxes from the table and
 * turns commas into points. first_missing_input then names the first box that is not above zero.
 */
#include "design/design_boxes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "design/design_window_texts.h"

namespace pellucor {

// Coarseness, and any value not listed, falls out of the switch to the coarseness text.
std::string& box_text(design_boxes& b, design_box box)
{
    switch (box) {
    case design_box::volumereqd: return b.volumereqd;
    case design_box::shaftdiameter: return b.shaftdiameter;
    case design_box::thick: return b.thick;
    case design_box::maxdiameter: return b.maxdiameter;
    case design_box::numlobes: return b.numlobes;
    case design_box::clearn: return b.clearn;
    case design_box::minmaterial: return b.minmaterial;
    case design_box::ecc: return b.ecc;
    case design_box::radinnroot: return b.radinnroot;
    case design_box::radouter: return b.radouter;
    case design_box::fillet: return b.fillet;
    case design_box::axial_clear: return b.axial_clear;
    case design_box::radial_clear: return b.radial_clear;
    case design_box::outer_root: return b.outer_root;
    case design_box::coarseness: break;
    }
    return b.coarseness;
}

const std::string& box_text(const design_boxes& b, design_box box)
{
    return box_text(const_cast<design_boxes&>(b), box);
}

const char* box_name(design_box box)
{
    // Indexed by the enum value, so the names must keep design_box's order.
    static const char* const names[] = {"volumereqd", "shaftdiameter", "thick",     "maxdiameter", "numlobes",
                                        "clearn",     "minmaterial",   "ecc",       "radinnroot",  "radouter",
                                        "fillet",     "axial_clear",   "radial_clear", "outer_root", "coarseness"};
    return names[static_cast<int>(box)];
}

std::optional<whole_number> read_whole_number(const std::string& text)
{
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::nullopt;
    std::size_t e = text.find_last_not_of(" \t");
    std::string_view s(text.data() + b, e - b + 1);
    // from_chars takes no leading plus, so one is stripped first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    // Only text starting with a digit, a point or a minus is read.
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.' ||
                       s.front() == '-'))
        return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole trimmed text must parse to a finite value; trailing characters, infinities and NaN
    // give no number.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    try {
        // Keeps the typed value beside its half-even rounding, so 4.5 gives 4; a calc_error from
        // the rounding reads as no number.
        return whole_number{v, round_half_even32(v)};
    } catch (const calc_error&) {
        return std::nullopt;
    }
}

const calculation_reading& calculation_reading_of(design_box box)
{
    using B = design_box;
    // In the order of design_box. The lobes are read as a whole number and
    // the resolution as it stands, by every reading: neither gets points.
    static constexpr calculation_reading readings[] = {
        {B::volumereqd, true, "0"}, {B::shaftdiameter, true, "0"}, {B::thick, true, nullptr},
        {B::maxdiameter, true, nullptr}, {B::numlobes, false, nullptr}, {B::clearn, true, "0"},
        {B::minmaterial, true, "0"}, {B::ecc, true, nullptr}, {B::radinnroot, true, "0"},
        {B::radouter, true, "0"}, {B::fillet, true, "0"}, {B::axial_clear, true, nullptr},
        {B::radial_clear, true, nullptr}, {B::outer_root, true, nullptr}, {B::coarseness, false, nullptr, true}};
    // Checks at compile time that the table lists every box once in enum order, since lookups
    // index it by the enum value.
    static_assert([] {
        for (std::size_t i = 0; i < std::size(all_design_boxes); ++i)
            if (readings[i].box != all_design_boxes[i])
                return false;
        return std::size(readings) == std::size(all_design_boxes);
    }());
    return readings[static_cast<std::size_t>(box)];
}

double calculated_box_number(design_box box, std::string_view text)
{
    return calculation_reading_of(box).commas_as_points ? box_to_number(text) : text_to_number(text);
}

void tidy_design_inputs(design_boxes& boxes, rotor_design_record& design, int ui_language,
                        std::vector<std::string>& messages)
{
    namespace T = design_window_texts;
    // Runs before the loop below, whose table has no default for the thickness.
    if (boxes.thick.empty()) {
        messages.push_back(pick(T::thickness_empty, ui_language));
        boxes.thick = "1";
    }
    std::optional<whole_number> w = read_whole_number(boxes.numlobes);
    if (w)
        design.num_lobes = w->rounded;
    // The unrounded value is tested, so 2.6 is still replaced with a message even though it rounds
    // to 3; unreadable text is replaced the same way.
    if (!w || w->value < 3) {
        messages.push_back(pick(T::lobes_minimum, ui_language));
        boxes.numlobes = "3";
        design.num_lobes = 3;
    }
    for (design_box box : all_design_boxes) {
        const calculation_reading& r = calculation_reading_of(box);
        std::string& text = box_text(boxes, box);
        // Defaults fill empty boxes first, then commas become points where the table asks for it.
        if (r.when_empty && text.empty())
            text = r.when_empty;
        if (r.commas_as_points)
            text = commas_to_points(text);
    }
}

const text_pair* first_missing_input(const design_boxes& b, bool required_capacity)
{
    namespace T = design_window_texts;
    // The volume is checked first, and only when a capacity is required.
    if (required_capacity && !(text_to_number(b.volumereqd) > 0))
        return &T::check_volume;
    const std::pair<const std::string*, const text_pair*> positive[] = {
        {&b.numlobes, &T::check_numlobes},        {&b.shaftdiameter, &T::check_shaft},
        {&b.clearn, &T::check_clearance},         {&b.thick, &T::check_thickness},
        {&b.minmaterial, &T::check_min_material}, {&b.maxdiameter, &T::check_max_diameter},
        {&b.axial_clear, &T::check_axial},        {&b.radial_clear, &T::check_radial}};
    // The first box not above zero, in this order, picks the message; the !(> 0) test also fails
    // on NaN, and nullptr means every box passed.
    for (const auto& [text, message] : positive)
        if (!(text_to_number(*text) > 0))
            return message;
    return nullptr;
}

} // namespace pellucor
