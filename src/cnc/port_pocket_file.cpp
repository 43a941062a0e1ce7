#include "cnc/port_pocket_file.h"

#include <cmath>

#include "cnc/cnc_texts.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"

namespace pellucor {

namespace T = cnc_texts;

xy_outline offset_pass(const xy_outline& o, double d)
{
    xy_outline pass;
    for (std::size_t i = 0; i + 1 < o.x.size(); ++i) {
        const double dx = o.x[i + 1] - o.x[i];
        const double dy = o.y[i + 1] - o.y[i];
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len == 0) {
            pass.x.push_back(o.x[i]);
            pass.y.push_back(o.y[i] - d);
        } else {
            pass.x.push_back(o.x[i] - d * dy / len);
            pass.y.push_back(o.y[i] + d * dx / len);
        }
    }
    return pass;
}

pocket_passes pocket_pass_offsets(double rp, double rt)
{
    pocket_passes p;
    const double k_last = std::floor(checked_div(2 * (rp - rt), rt));
    for (int k = 0; k <= k_last; ++k)
        p.offsets.push_back(rp - k * rt / 2);
    p.regular = static_cast<int>(p.offsets.size());
    if (p.offsets.empty() || p.offsets.back() != rt)
        p.offsets.push_back(rt);
    return p;
}

xy_outline inlet_pocket_path(const port_design_record& p, double e, double rt)
{
    const xy_outline outline = stored_outline(p.inlet_x, p.inlet_y);
    const double rp = p.port_fillet_radius;
    const pocket_passes passes = pocket_pass_offsets(rp, rt);
    xy_outline path;
    struct point {
        double x = 0, y = 0;
    };
    point si, ei, eo, so;
    for (std::size_t k = 0; k < passes.offsets.size(); ++k) {
        const xy_outline pass = offset_pass(outline, passes.offsets[k]);
        // The first pass marks the corners: at Rp, or at rt when no pass steps from Rp.
        if (k == 0) {
            auto corner = [&](std::int32_t i) {
                return i >= 0 && static_cast<std::size_t>(i) < pass.x.size() ? point{pass.x[i], pass.y[i]} : point{};
            };
            si = corner(p.inlet_fillet_start_si);
            ei = corner(p.inlet_fillet_start_ei);
            eo = corner(p.inlet_fillet_start_eo);
            so = corner(p.inlet_fillet_start_so);
        }
        path.x.insert(path.x.end(), pass.x.begin(), pass.x.end());
        path.y.insert(path.y.end(), pass.y.begin(), pass.y.end());
    }

    const double lend = std::hypot(eo.x - ei.x, eo.y - ei.y);
    const double n = lend / rt;
    const double r_inner = p.inlet_inner_r + rp;
    const double r_outer = p.inlet_outer_r - rp;
    for (int k = 1; k <= n; ++k) {
        const double t = k / n;
        const double cx = t * e;
        const double r = r_inner + t * (r_outer - r_inner);
        const point s{si.x + t * (so.x - si.x), si.y + t * (so.y - si.y)};
        const point en{ei.x + t * (eo.x - ei.x), ei.y + t * (eo.y - ei.y)};
        const double ts = checked_atan(checked_div(s.y, s.x + cx));
        double te = checked_atan(checked_div(en.y, en.x + cx));
        if (en.y < 0 && en.x + cx < 0)
            te -= 3.1415927;
        for (int back = 0; back < 2; ++back)
            for (int o = 0; o <= 25; ++o) {
                const double theta = back ? te - o * (te - ts) / 25 : ts + o * (te - ts) / 25;
                path.x.push_back(r * std::cos(theta) - cx);
                path.y.push_back(r * std::sin(theta));
            }
    }
    return path;
}

std::vector<std::string> inlet_pocket_lines(const port_design_record& p, double e, const port_file_boxes& boxes,
                                            const cnc_file_settings& s)
{
    const int lang = s.ui_language;
    const std::vector<port_section> sections = port_sections(port_side::inlet, boxes);
    std::vector<std::string> lines =
        cnc_header_lines(cnc_file_kind::inlet_pocket, s, static_cast<int>(sections.size()));
    const double rt = (s.length_units == 2 ? s.tool_diameter * mm_per_inch : s.tool_diameter) * 0.5;
    const xy_outline path = inlet_pocket_path(p, e, rt);
    lines.push_back(port_section_heading(port_side::inlet, sections[0], lang));
    for (std::size_t i = 0; i < path.x.size(); ++i)
        lines.push_back(cnc_xy_line(path.x[i], path.y[i], s));
    if (sections.size() > 1) {
        lines.emplace_back();
        lines.emplace_back();
        lines.push_back(port_section_heading(port_side::inlet, sections[1], lang));
        if (sections[1].kind == port_section_kind::shadow)
            lines.push_back(pick(T::shadow_depth_note, lang));
        // The mirror image takes the points as the default number text kept them.
        for (std::size_t i = 0; i < path.x.size(); ++i)
            lines.push_back(cnc_xy_line(-text_to_number(joined_number_text(path.x[i], '.')),
                                        text_to_number(joined_number_text(path.y[i], '.')), s));
    }
    return lines;
}

} // namespace pellucor
