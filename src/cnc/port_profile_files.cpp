/*
 * Lays out the port files' sections and writes the inlet and outlet X/Y profile files.
 * port_sections fixes the sections and their numbers, and port_xy_lines gives that count to the
 * header. It then writes each section's heading and the points of the outline that stored_outline
 * cuts from the design record. The lower, upper and shadow sections share the port's outline,
 * while the groove section uses its own. The mirrored kinds differ from the lower section only in
 * the sign of X and, for the shadow, a depth note.
 */
#include "cnc/port_profile_files.h"

#include "cnc/cnc_texts.h"
#include "core/constants.h"

namespace pellucor {

namespace T = cnc_texts;

std::vector<port_section> port_sections(port_side side, const port_file_boxes& b)
{
    const bool mirrored = b.double_sided || b.shadow_ports;
    const bool groove = side == port_side::outlet && b.metering_groove;
    // The mirrored section comes last and takes the count as its number. An outlet with the groove
    // and double-sided gives lower 1, groove 2, upper 3; an inlet with shadow ports only gives
    // lower 1, shadow 2.
    const int count = 1 + (mirrored ? 1 : 0) + (groove ? 1 : 0);
    std::vector<port_section> out{{port_section_kind::lower, 1}};
    if (groove)
        out.push_back({port_section_kind::groove, 2});
    if (mirrored)
        out.push_back({b.double_sided ? port_section_kind::upper : port_section_kind::shadow, count});
    return out;
}

std::string port_section_heading(port_side side, const port_section& section, int lang)
{
    const bool inlet = side == port_side::inlet;
    const text_pair* name = nullptr;
    switch (section.kind) {
    case port_section_kind::lower: name = inlet ? &T::inlet_lower_name : &T::outlet_lower_name; break;
    case port_section_kind::groove: name = &T::groove_name; break;
    case port_section_kind::upper: name = inlet ? &T::inlet_upper_name : &T::outlet_upper_name; break;
    case port_section_kind::shadow: name = inlet ? &T::inlet_shadow_name : &T::outlet_shadow_name; break;
    }
    return pick(T::section_head, lang) + std::to_string(section.number) + ": " + pick(*name, lang) +
           T::section_name_end;
}

xy_outline stored_outline(const std::vector<double>& x, const std::vector<double>& y)
{
    xy_outline o;
    // Stops at the shorter array's end or at the first X of exactly 0. An outline whose first X is
    // 0 comes back empty, and nothing after that 0 is read.
    for (std::size_t i = 0; i < x.size() && i < y.size() && x[i] != 0; ++i) {
        o.x.push_back(x[i]);
        o.y.push_back(y[i]);
    }
    return o;
}

xy_outline port_outline(const port_design_record& p, port_side side)
{
    return side == port_side::inlet ? stored_outline(p.inlet_x, p.inlet_y) : stored_outline(p.outlet_x, p.outlet_y);
}

xy_outline groove_outline(const port_design_record& p) { return stored_outline(p.groove_x, p.groove_y); }

std::vector<std::string> port_xy_lines(port_side side, const port_design_record& p, const port_file_boxes& boxes,
                                       const cnc_file_settings& s)
{
    const int lang = s.ui_language;
    const std::vector<port_section> sections = port_sections(side, boxes);
    std::vector<std::string> lines = cnc_header_lines(
        side == port_side::inlet ? cnc_file_kind::inlet_xy : cnc_file_kind::outlet_xy, s,
        static_cast<int>(sections.size()));
    // No section is cut short: the whole outline is written, however long.
    const xy_outline port = port_outline(p, side);
    for (const port_section& sec : sections) {
        // Two blank lines separate each later section from the one before; the first follows the
        // header directly.
        if (sec.number > 1) {
            lines.emplace_back();
            lines.emplace_back();
        }
        lines.push_back(port_section_heading(side, sec, lang));
        const xy_outline* o = &port;
        xy_outline groove;
        double sign = 1;
        if (sec.kind == port_section_kind::groove) {
            // Length unit 2 writes the depth in inches by dividing by mm_per_inch; any other unit
            // writes the stored value unchanged.
            const double depth = s.length_units == 2 ? p.metering_groove_depth / mm_per_inch : p.metering_groove_depth;
            lines.push_back(pick(T::groove_depth_head, lang) + plain_number_text(depth, s.decimal_separator) +
                            pick(T::groove_depth_tail, lang));
            groove = groove_outline(p);
            // groove lives in the loop body, so o points at it only while this section's points
            // are written.
            o = &groove;
        } else if (sec.kind == port_section_kind::shadow) {
            lines.push_back(pick(T::shadow_depth_note, lang));
        }
        // Both mirrored kinds reflect the lower outline about the Y axis: X is negated and Y kept.
        if (sec.kind == port_section_kind::upper || sec.kind == port_section_kind::shadow)
            sign = -1;
        for (std::size_t i = 0; i < o->x.size(); ++i)
            lines.push_back(cnc_xy_line(sign * o->x[i], o->y[i], s));
    }
    return lines;
}

} // namespace pellucor
