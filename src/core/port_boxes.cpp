/*
 * Maps each port box to the string field holding its text, and decides whether a box's text is a
 * number Design Ports accepts. port_box_number runs the strict shape check first and converts only
 * what passes, so a refused text gives nothing rather than a partial number.
 */
#include "core/port_boxes.h"

#include "core/number_text.h"

namespace pellucor {

std::string& box_text(port_boxes& b, port_box box)
{
    switch (box) {
    case port_box::inlet_start_inner: return b.inlet_start_inner;
    case port_box::inlet_start_outer: return b.inlet_start_outer;
    case port_box::inlet_end_inner: return b.inlet_end_inner;
    case port_box::inlet_end_outer: return b.inlet_end_outer;
    case port_box::outlet_start_inner: return b.outlet_start_inner;
    case port_box::outlet_start_outer: return b.outlet_start_outer;
    case port_box::outlet_end_inner: return b.outlet_end_inner;
    case port_box::outlet_end_outer: return b.outlet_end_outer;
    case port_box::inlet_inner_radius: return b.inlet_inner_radius;
    case port_box::inlet_outer_radius: return b.inlet_outer_radius;
    case port_box::Outlet_inner_radius: return b.Outlet_inner_radius;
    case port_box::Outlet_outer_radius: return b.Outlet_outer_radius;
    case port_box::port_radii: return b.port_radii;
    case port_box::groove_length: return b.groove_length;
    case port_box::groove_width: return b.groove_width;
    // groove_depth leaves the switch so the return below serves it, along with any value outside
    // the enum.
    case port_box::groove_depth: break;
    }
    return b.groove_depth;
}

// Blanks skipped, an optional sign, digits with at most one point (one digit
// at least), and an optional exponent; an empty text reads 0 or takes its
// default.
bool reads_as_number(const std::string& text)
{
    const std::string t = without_blanks(text);
    if (t.empty())
        return true;
    const auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    std::size_t digits = 0;
    for (; digit(i); ++i)
        ++digits;
    if (i < t.size() && t[i] == '.')
        for (++i; digit(i); ++i)
            ++digits;
    // Digits on both sides of the point count together: "-.5" passes, while "." or "+" alone
    // fails.
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        // An exponent needs a digit after its optional sign: "1e" and "1e+" fail, "1e+3" passes.
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    // Leftover text refuses the box: "1.2.3" stops at the second point and fails.
    return i == t.size();
}

std::optional<double> port_box_number(const std::string& text)
{
    if (!reads_as_number(text))
        return std::nullopt;
    return text_to_number_skipping_blanks(text);
}

const std::string& box_text(const port_boxes& b, port_box box)
{
    // Reuses the one mapping; the other overload only picks a field and writes nothing.
    return box_text(const_cast<port_boxes&>(b), box);
}

} // namespace pellucor
