/*
 * Writes the inlet and outlet port G-code files as fixed eight-move contours. kidney_contour turns
 * the stored tangency points into the lower-housing contour, mirrored_contour reflects it for an
 * upper or shadow section, and groove_contour builds the outlet's groove. put_contour writes any
 * of these between the datum line and the tool down and up texts. port_gcode_lines walks
 * port_sections in order and carries each contour's last motion into the next, because the datum
 * line needs G01 after an arc.
 */
#include "cnc/port_gcode_files.h"

#include <cmath>

#include "cnc/cnc_texts.h"
#include "core/constants.h"
#include "core/number_text.h"

namespace pellucor {

namespace T = cnc_texts;

namespace {

// Reflection in the Y axis turns clockwise into counter-clockwise and back; straight moves stay
// straight.
gcode_motion reversed(gcode_motion m)
{
    switch (m) {
    case gcode_motion::cw: return gcode_motion::ccw;
    case gcode_motion::ccw: return gcode_motion::cw;
    case gcode_motion::line: break;
    }
    return gcode_motion::line;
}

// Each word ends in X, so move_line appends the X number directly after it.
const char* g_word(gcode_motion m)
{
    switch (m) {
    case gcode_motion::cw: return "G02X";
    case gcode_motion::ccw: return "G03X";
    case gcode_motion::line: break;
    }
    return "G01X";
}

// Every co-ordinate in these files is formatted as a length.
std::string coord(double v, const cnc_file_settings& s) { return format_cnc_coord(v, cnc_quantity::length, s); }

std::string move_line(gcode_motion m, double x, double y, const std::string& radius, const cnc_file_settings& s)
{
    std::string line = g_word(m) + coord(x, s) + "Y" + coord(y, s);
    // Straight moves carry no R word, so their empty radius text is never written.
    if (m != gcode_motion::line)
        line += "R" + radius;
    return line;
}

// A bare position line continues the motion of the move before it: after
// an arc (the groove's last move) it would be an arc without a radius, so
// there the datum line carries G01.
void put_contour(std::vector<std::string>& lines, const gcode_contour& c, port_side side, const cnc_file_settings& s,
                 gcode_motion before)
{
    const bool inlet = side == port_side::inlet;
    lines.push_back(before == gcode_motion::line ? std::string(T::gcode_datum) : "G01" + std::string(T::gcode_datum));
    // The straight move from the datum to the start is written before the tool-down text.
    lines.push_back(move_line(gcode_motion::line, c.start_x, c.start_y, {}, s));
    lines.push_back(pick(inlet ? T::gcode_inlet_tool_down : T::gcode_outlet_tool_down, s.ui_language));
    // All eight moves are written, including the closing one back to the start.
    for (const gcode_move& m : c.moves)
        lines.push_back(move_line(m.motion, m.x, m.y, m.radius, s));
    lines.push_back(pick(inlet ? T::gcode_inlet_tool_up : T::gcode_outlet_tool_up, s.ui_language));
}

// The inlet's mirrored sections are headed in English in both languages.
std::string gcode_heading(port_side side, const port_section& sec, int lang)
{
    const bool inlet = side == port_side::inlet;
    // Lower sections keep the user's language on both sides.
    if (sec.kind == port_section_kind::lower)
        return port_section_heading(side, sec, lang);
    // Only the inlet forces the heading language; the outlet's upper and shadow headings follow
    // lang.
    const int head_lang = inlet ? 1 : lang;
    if (sec.kind == port_section_kind::upper)
        return port_section_heading(side, sec, head_lang);
    // Groove and shadow headings are built here from the section number and a name, not by
    // port_section_heading.
    const text_pair& name = sec.kind == port_section_kind::groove ? T::gcode_groove_name
                            : inlet                               ? T::gcode_inlet_shadow_name
                                                                  : T::gcode_outlet_shadow_name;
    return pick(T::section_head, head_lang) + std::to_string(sec.number) + ": " + pick(name, head_lang) +
           T::section_name_end;
}

} // namespace

std::string kidney_radius_text(double r, port_side side, const cnc_file_settings& s)
{
    double v = r;
    // In inches a 10 mm radius gives 0.39370... The inlet floors it at thousandths to 0.393, while
    // the outlet keeps the full quotient.
    if (s.length_units == 2)
        v = side == port_side::inlet ? std::floor(r * 1000 / mm_per_inch) / 1000 : r / mm_per_inch;
    return gcode_number_text(v);
}

gcode_contour kidney_contour(const port_design_record& p, port_side side, const cnc_file_settings& s)
{
    const bool inlet = side == port_side::inlet;
    // The inlet lies below the axis: its stored tangency points are mirrored there.
    const double ys = inlet ? -1 : 1;
    // Each radius is formatted once and shared by every arc on that circle.
    const std::string rf = kidney_radius_text(p.port_fillet_radius, side, s);
    const std::string rin = kidney_radius_text(inlet ? p.inlet_inner_r : p.outlet_inner_r, side, s);
    const std::string rout = kidney_radius_text(inlet ? p.inlet_outer_r : p.outlet_outer_r, side, s);
    using M = gcode_motion;
    gcode_contour c;
    if (inlet) {
        // The inlet's stored Y values are negated throughout; a stored Y of 5 is written as -5.
        c.start_x = p.inlet_tan_si_edge_x;
        c.start_y = ys * p.inlet_tan_si_edge_y;
        // The order is fillet, clockwise inner arc, fillet, straight edge, fillet, outer arc,
        // fillet, then a straight move back to the start that closes the contour.
        c.moves = {{{M::ccw, p.inlet_tan_si_arc_x, ys * p.inlet_tan_si_arc_y, rf},
                    {M::cw, p.inlet_tan_ei_arc_x, ys * p.inlet_tan_ei_arc_y, rin},
                    {M::ccw, p.inlet_tan_ei_edge_x, ys * p.inlet_tan_ei_edge_y, rf},
                    {M::line, p.inlet_tan_eo_edge_x, ys * p.inlet_tan_eo_edge_y, {}},
                    {M::ccw, p.inlet_tan_eo_arc_x, ys * p.inlet_tan_eo_arc_y, rf},
                    {M::ccw, p.inlet_tan_so_arc_x, ys * p.inlet_tan_so_arc_y, rout},
                    {M::ccw, p.inlet_tan_so_edge_x, ys * p.inlet_tan_so_edge_y, rf},
                    {M::line, c.start_x, c.start_y, {}}}};
        // Returning early keeps the outlet assignments below from overwriting the inlet contour.
        return c;
    }
    // The outlet runs through the same corners in the opposite sense.
    c.start_x = p.outlet_tan_si_edge_x;
    c.start_y = p.outlet_tan_si_edge_y;
    c.moves = {{{M::cw, p.outlet_tan_si_arc_x, p.outlet_tan_si_arc_y, rf},
                {M::ccw, p.outlet_tan_ei_arc_x, p.outlet_tan_ei_arc_y, rin},
                {M::cw, p.outlet_tan_ei_edge_x, p.outlet_tan_ei_edge_y, rf},
                {M::line, p.outlet_tan_eo_edge_x, p.outlet_tan_eo_edge_y, {}},
                {M::cw, p.outlet_tan_eo_arc_x, p.outlet_tan_eo_arc_y, rf},
                {M::cw, p.outlet_tan_so_arc_x, p.outlet_tan_so_arc_y, rout},
                {M::cw, p.outlet_tan_so_edge_x, p.outlet_tan_so_edge_y, rf},
                {M::line, c.start_x, c.start_y, {}}}};
    return c;
}

gcode_contour mirrored_contour(const gcode_contour& c)
{
    gcode_contour m = c;
    // start_y and every radius text are kept, because a reflection leaves each circle's radius
    // unchanged.
    m.start_x = -c.start_x;
    for (gcode_move& mv : m.moves) {
        mv.x = -mv.x;
        mv.motion = reversed(mv.motion);
    }
    return m;
}

gcode_contour groove_contour(const port_design_record& p, const cnc_file_settings& s)
{
    // Groove R words are formatted as co-ordinates, not by kidney_radius_text, so the inlet's
    // thousandth cut never applies to them.
    const std::string ri = coord(p.groove_inner_r, s);
    const std::string ro = coord(p.groove_outer_r, s);
    const std::string rf = coord(p.groove_fillet_radius, s);
    using M = gcode_motion;
    gcode_contour c;
    c.start_x = p.groove_mouth_inner_x;
    c.start_y = p.groove_mouth_inner_y;
    // The last move is a counter-clockwise arc back to the start, so the groove ends on an arc and
    // the next datum line must carry G01.
    c.moves = {{{M::ccw, p.groove_tan_fi_arc_x, p.groove_tan_fi_arc_y, ri},
                {M::cw, p.groove_tan_fi_line_x, p.groove_tan_fi_line_y, rf},
                {M::line, p.groove_tan_fo_line_x, p.groove_tan_fo_line_y, {}},
                {M::cw, p.groove_tan_fo_arc_x, p.groove_tan_fo_arc_y, rf},
                {M::cw, p.groove_mouth_outer_x, p.groove_mouth_outer_y, ro},
                {M::cw, p.groove_ext_outer_x, p.groove_ext_outer_y, ro},
                {M::line, p.groove_ext_inner_x, p.groove_ext_inner_y, {}},
                {M::ccw, c.start_x, c.start_y, ri}}};
    return c;
}

std::vector<std::string> port_gcode_lines(port_side side, const port_design_record& p, const port_file_boxes& boxes,
                                          const cnc_file_settings& s)
{
    const int lang = s.ui_language;
    const bool inlet = side == port_side::inlet;
    const std::vector<port_section> sections = port_sections(side, boxes);
    // The header is told how many sections follow.
    std::vector<std::string> lines = cnc_header_lines(inlet ? cnc_file_kind::inlet_gcode : cnc_file_kind::outlet_gcode,
                                                      s, static_cast<int>(sections.size()));
    // The kidney is built once: lower sections use it unchanged, while upper and shadow sections
    // mirror it.
    const gcode_contour kidney = kidney_contour(p, side, s);
    // Starting from a straight move makes the first datum line bare.
    gcode_motion last = gcode_motion::line;
    for (const port_section& sec : sections) {
        lines.push_back(gcode_heading(side, sec, lang));
        int empty_lines = 3;
        gcode_contour c = kidney;
        switch (sec.kind) {
        case port_section_kind::lower: break;
        case port_section_kind::groove: c = groove_contour(p, s); break;
        case port_section_kind::upper: c = mirrored_contour(kidney); break;
        case port_section_kind::shadow:
            // A shadow section puts its depth note between the heading and the datum line.
            lines.push_back(pick(inlet ? T::gcode_inlet_depth_note : T::gcode_outlet_depth_note, lang));
            c = mirrored_contour(kidney);
            // Only the inlet's shadow section in inches ends with empty lines.
            empty_lines = inlet && s.length_units == 2 ? 3 : 0;
            break;
        }
        put_contour(lines, c, side, s, last);
        // moves always has eight entries, so back() exists. The kidney and its mirror end on a
        // straight move; the groove ends on an arc.
        last = c.moves.back().motion;
        // Three empty lines follow each section by default; a shadow section adds none, except the
        // inlet's in inches.
        lines.insert(lines.end(), static_cast<std::size_t>(empty_lines), std::string());
    }
    return lines;
}

} // namespace pellucor
