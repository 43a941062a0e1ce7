#include "cnc/port_pocket_file.h"

#include <cmath>

#include "cnc/cnc_texts.h"
#include "core/checked.h"
#include "core/constants.h"
#include "core/number_text.h"

namespace pellucor {

namespace T = cnc_texts;

namespace {

// A value as the default number text keeps it.
double kept(double x) { return text_to_number(joined_number_text(x, '.')); }

xy_point at(const xy_outline& o, std::size_t i) { return {o.x[i], o.y[i]}; }

void append(xy_outline& path, xy_point p)
{
    path.x.push_back(p.x);
    path.y.push_back(p.y);
}

void append(xy_outline& path, const xy_outline& more)
{
    path.x.insert(path.x.end(), more.x.begin(), more.x.end());
    path.y.insert(path.y.end(), more.y.begin(), more.y.end());
}

// The three ways the ports' fill arcs are formed.
enum class fill_rule {
    inlet,  // fractions t = m/n; the end angle turned back past -X below the axis
    outlet, // m·Δ/n; the end angle turned on past -X above the axis
    groove, // as the outlet, and the start angle too kept in the upper half
};

struct fill_arcs {
    xy_point si, so, ei, eo; // the start side runs si-so, the end side ei-eo
    double rho0, rho1;       // radius of the first and of the last arc's circle
    double c0, c1;           // the arc centres (-c, 0) from c0 to c1
    double step;             // the end side is divided into pieces of this length
};

// Arcs m = 1, 2, ... while m <= n, each 26 points out and 26 back.
void append_fill_arcs(xy_outline& path, const fill_arcs& f, fill_rule rule, bool keep)
{
    const double n = std::hypot(f.ei.x - f.eo.x, f.ei.y - f.eo.y) / f.step;
    for (int m = 1; m <= n; ++m) {
        double c, rho;
        xy_point s, e;
        if (rule == fill_rule::inlet) {
            const double t = m / n;
            c = f.c0 + t * (f.c1 - f.c0);
            rho = f.rho0 + t * (f.rho1 - f.rho0);
            s = {f.si.x + t * (f.so.x - f.si.x), f.si.y + t * (f.so.y - f.si.y)};
            e = {f.ei.x + t * (f.eo.x - f.ei.x), f.ei.y + t * (f.eo.y - f.ei.y)};
        } else {
            c = f.c0 + m * (f.c1 - f.c0) / n;
            rho = f.rho0 + m * (f.rho1 - f.rho0) / n;
            s = {f.si.x + m * (f.so.x - f.si.x) / n, f.si.y + m * (f.so.y - f.si.y) / n};
            e = {f.ei.x + m * (f.eo.x - f.ei.x) / n, f.ei.y + m * (f.eo.y - f.ei.y) / n};
        }
        double as = checked_atan(checked_div(s.y, s.x + c));
        double ae = checked_atan(checked_div(e.y, e.x + c));
        if (rule == fill_rule::inlet) {
            if (e.y < 0 && e.x + c < 0)
                ae -= 3.1415927;
        } else {
            if (ae < 0 && e.y > 0 && e.x < 0)
                ae += 3.1415927;
            if (rule == fill_rule::groove && as < 0)
                as += 3.1415927;
        }
        for (int back = 0; back < 2; ++back)
            for (int t = 0; t <= 25; ++t) {
                const double theta = back ? ae - t * (ae - as) / 25 : as + t * (ae - as) / 25;
                const double x = rho * std::cos(theta) - c, y = rho * std::sin(theta);
                append(path, keep ? xy_point{kept(x), kept(y)} : xy_point{x, y});
            }
    }
}

// The point buffers hold what the default number text kept of the value.
std::vector<std::string> mirrored_lines(const xy_outline& path, const cnc_file_settings& s)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < path.x.size(); ++i)
        lines.push_back(cnc_xy_line(-kept(path.x[i]), kept(path.y[i]), s));
    return lines;
}

void append_lines(std::vector<std::string>& lines, const xy_outline& path, const cnc_file_settings& s)
{
    for (std::size_t i = 0; i < path.x.size(); ++i)
        lines.push_back(cnc_xy_line(path.x[i], path.y[i], s));
}

// Two empty lines, the heading, the tool-depth note of a shadow port and
// the lower section mirrored.
void append_mirror_section(std::vector<std::string>& lines, port_side side, const port_section& section,
                           const xy_outline& lower, const cnc_file_settings& s)
{
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(port_section_heading(side, section, s.ui_language));
    if (section.kind == port_section_kind::shadow)
        lines.push_back(pick(T::shadow_depth_note, s.ui_language));
    const std::vector<std::string> mirror = mirrored_lines(lower, s);
    lines.insert(lines.end(), mirror.begin(), mirror.end());
}

double mm_of(double value, int length_units) { return length_units == 2 ? value * mm_per_inch : value; }

} // namespace

xy_outline offset_pass(const xy_outline& o, double d)
{
    xy_outline pass;
    for (std::size_t i = 0; i + 1 < o.x.size(); ++i) {
        const double dx = o.x[i + 1] - o.x[i];
        const double dy = o.y[i + 1] - o.y[i];
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len == 0)
            append(pass, {o.x[i], o.y[i] - d});
        else
            append(pass, {o.x[i] - d * dy / len, o.y[i] + d * dx / len});
    }
    return pass;
}

xy_point chord_normal_offset(xy_point p, xy_point q, double d)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (dy != 0 && dx == 0)
        return {dy > 0 ? p.x + d : p.x - d, p.y};
    const double a = dy == 0 ? 3.1415927 / 2 : checked_atan(-1 / (dy / dx));
    const double ca = std::cos(a), sa = std::sin(a);
    const bool minus = a > 0 ? dx > 0 : !(dy > 0);
    return minus ? xy_point{p.x - d * ca, p.y - d * sa} : xy_point{p.x + d * ca, p.y + d * sa};
}

pocket_passes pocket_pass_offsets(double rp, double rt)
{
    pocket_passes p;
    const double k_last = std::floor(checked_div(rp - rt, rt * 0.5));
    for (int k = 0; k <= k_last; ++k)
        p.offsets.push_back(rp - k * (rt * 0.5));
    p.regular = static_cast<int>(p.offsets.size());
    if (p.offsets.empty() || p.offsets.back() != rt)
        p.offsets.push_back(rt);
    return p;
}

namespace {
// The first pass marks the inlet's corners: at Rp, or at rt when no pass steps from Rp.
void mark_inlet_corners(const port_design_record& p, const xy_outline& first_pass, fill_arcs& f)
{
    auto corner = [&](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < first_pass.x.size() ? at(first_pass, i) : xy_point{};
    };
    f.si = corner(p.inlet_fillet_start_si);
    f.ei = corner(p.inlet_fillet_start_ei);
    f.eo = corner(p.inlet_fillet_start_eo);
    f.so = corner(p.inlet_fillet_start_so);
}
} // namespace

xy_outline inlet_pocket_path(const port_design_record& p, double e, double rt)
{
    const xy_outline outline = stored_outline(p.inlet_x, p.inlet_y);
    const double rp = p.port_fillet_radius;
    const pocket_passes passes = pocket_pass_offsets(rp, rt);
    xy_outline path;
    fill_arcs f{{}, {}, {}, {}, p.inlet_inner_r + rp, p.inlet_outer_r - rp, 0, e, rt};
    for (std::size_t k = 0; k < passes.offsets.size(); ++k) {
        const xy_outline pass = offset_pass(outline, passes.offsets[k]);
        if (k == 0)
            mark_inlet_corners(p, pass, f);
        append(path, pass);
    }
    append_fill_arcs(path, f, fill_rule::inlet, false);
    return path;
}

std::vector<std::string> inlet_pocket_lines(const port_design_record& p, double e, const port_file_boxes& boxes,
                                            const cnc_file_settings& s)
{
    const std::vector<port_section> sections = port_sections(port_side::inlet, boxes);
    std::vector<std::string> lines =
        cnc_header_lines(cnc_file_kind::inlet_pocket, s, static_cast<int>(sections.size()));
    const xy_outline path = inlet_pocket_path(p, e, mm_of(s.tool_diameter, s.length_units) * 0.5);
    lines.push_back(port_section_heading(port_side::inlet, sections[0], s.ui_language));
    append_lines(lines, path, s);
    if (sections.size() > 1)
        append_mirror_section(lines, port_side::inlet, sections[1], path, s);
    return lines;
}

namespace {
// An outline index whose offset point on the first walk is kept as an
// anchor of the fill arcs.
struct capture {
    std::int32_t index;
    xy_point* into;
};

// One walk of the outlet's rule at offset d: a point for each chord start,
// kept as the default number text keeps it. With `groove`, a chord of one
// X writes no point and the walk steps over the extension's two corners.
// Returns how many points it computed.
std::size_t pocket_pass_walk(const xy_outline& o, double d, const std::vector<capture>& captures,
                             const port_design_record* groove, xy_outline& out)
{
    std::size_t computed = 0;
    std::size_t i = 0;
    while (i + 1 < o.x.size()) {
        const xy_point q = chord_normal_offset(at(o, i), at(o, i + 1), d);
        const xy_point stored{kept(q.x), kept(q.y)};
        ++computed;
        for (const capture& c : captures)
            if (static_cast<std::int32_t>(i) == c.index)
                *c.into = stored;
        if (!groove) {
            append(out, stored);
            ++i;
            continue;
        }
        if (o.x[i + 1] != o.x[i])
            append(out, stored);
        // The cutter crosses the extension inside the port, past both of its corners.
        i += o.x[i + 1] == groove->groove_ext_outer_x ? 3 : 1;
    }
    return computed;
}
} // namespace

xy_outline outlet_pocket_path(const port_design_record& p, double e, double rt)
{
    const xy_outline outline = stored_outline(p.outlet_x, p.outlet_y);
    const double rp = p.port_fillet_radius;
    const pocket_passes passes = pocket_pass_offsets(rp, rt);
    xy_outline path;
    fill_arcs f{{}, {}, {}, {}, p.outlet_inner_r + rp, p.outlet_outer_r - rp, 0, e, rt};
    const std::vector<capture> corners{{p.outlet_fillet_start_si, &f.si},
                                       {p.outlet_fillet_start_ei, &f.ei},
                                       {p.outlet_fillet_start_eo, &f.eo},
                                       {p.outlet_fillet_start_so, &f.so}};
    for (std::size_t k = 0; k < passes.offsets.size(); ++k)
        pocket_pass_walk(outline, passes.offsets[k], k == 0 ? corners : std::vector<capture>{}, nullptr, path);
    append_fill_arcs(path, f, fill_rule::outlet, true);
    return path;
}

groove_pocket groove_pocket_path(const port_design_record& p, double e, double r)
{
    const xy_outline outline = stored_outline(p.groove_x, p.groove_y);
    const double big_r = p.groove_fillet_radius;
    const pocket_passes passes = pocket_pass_offsets(big_r, r);
    groove_pocket g;
    // The arcs start on the extension's corners inside the port.
    fill_arcs f{{p.groove_ext_inner_x, p.groove_ext_inner_y},
                {p.groove_ext_outer_x, p.groove_ext_outer_y},
                {},
                {},
                p.groove_inner_r + big_r,
                p.groove_outer_r - big_r,
                e / 2,
                e / 2,
                r * 0.5};
    const std::vector<capture> far_ends{{p.groove_far_fi_index, &f.ei}, {p.groove_far_fo_index, &f.eo}};
    auto within_limit = [&] {
        if (g.computed > groove_pocket_limit)
            throw cnc_file_refused{&T::groove_pocket_too_long};
    };
    for (std::size_t k = 0; k < passes.offsets.size(); ++k) {
        g.computed += pocket_pass_walk(outline, passes.offsets[k], k == 0 ? far_ends : std::vector<capture>{}, &p,
                                       g.written);
        within_limit();
    }
    const std::size_t before = g.written.x.size();
    append_fill_arcs(g.written, f, fill_rule::groove, true);
    g.computed += g.written.x.size() - before;
    within_limit();
    return g;
}

// ---- Sizes ------------------------------------------------------------------------

namespace {
// What pocket_pass_offsets lists, without listing it: how many walks, and
// the offset of the first.
struct pass_plan {
    double walks;
    double first;
};
pass_plan plan_passes(double rp, double rt)
{
    const double k_last = std::floor(checked_div(rp - rt, rt * 0.5));
    const double regular = k_last >= 0 ? k_last + 1 : 0;
    const bool closing = regular == 0 || rp - k_last * (rt * 0.5) != rt;
    return {regular + (closing ? 1 : 0), regular > 0 ? rp : rt};
}

// The fill arcs append_fill_arcs makes between the end side's two anchors.
double fill_arc_count(const fill_arcs& f)
{
    const double n = std::hypot(f.ei.x - f.eo.x, f.ei.y - f.eo.y) / f.step;
    return n >= 1 ? std::floor(n) : 0;
}

constexpr double fill_arc_points = 52;

// Every walk of a section computes as many points as the first: the
// outline, not the offset, decides which chords it visits.
template <typename first_walk>
pocket_path_size section_size(double rp, double rt, const first_walk& walk)
{
    if (!(rt > 0))
        return {HUGE_VAL, HUGE_VAL};
    try {
        const pass_plan plan = plan_passes(rp, rt);
        fill_arcs f{};
        const double per_walk = static_cast<double>(walk(plan.first, f));
        return {plan.walks, plan.walks * per_walk + fill_arc_points * fill_arc_count(f)};
    } catch (const calc_error&) {
        return {HUGE_VAL, HUGE_VAL};
    }
}
} // namespace

pocket_path_size inlet_pocket_size(const port_design_record& p, double rt)
{
    return section_size(p.port_fillet_radius, rt, [&](double d, fill_arcs& f) {
        const xy_outline pass = offset_pass(stored_outline(p.inlet_x, p.inlet_y), d);
        mark_inlet_corners(p, pass, f);
        f.step = rt;
        return pass.x.size();
    });
}

pocket_path_size outlet_pocket_size(const port_design_record& p, double rt)
{
    return section_size(p.port_fillet_radius, rt, [&](double d, fill_arcs& f) {
        const std::vector<capture> corners{{p.outlet_fillet_start_ei, &f.ei}, {p.outlet_fillet_start_eo, &f.eo}};
        xy_outline pass;
        f.step = rt;
        return pocket_pass_walk(stored_outline(p.outlet_x, p.outlet_y), d, corners, nullptr, pass);
    });
}

pocket_path_size groove_pocket_size(const port_design_record& p, double r)
{
    return section_size(p.groove_fillet_radius, r, [&](double d, fill_arcs& f) {
        const std::vector<capture> far_ends{{p.groove_far_fi_index, &f.ei}, {p.groove_far_fo_index, &f.eo}};
        xy_outline walked;
        f.step = r * 0.5;
        return pocket_pass_walk(stored_outline(p.groove_x, p.groove_y), d, far_ends, &p, walked);
    });
}

std::vector<std::string> outlet_pocket_lines(const port_design_record& p, double e, const port_file_boxes& boxes,
                                             double groove_tool_diameter, const cnc_file_settings& s)
{
    const int lang = s.ui_language;
    const std::vector<port_section> sections = port_sections(port_side::outlet, boxes);
    std::vector<std::string> lines =
        cnc_header_lines(cnc_file_kind::outlet_pocket, s, static_cast<int>(sections.size()));
    const xy_outline lower = outlet_pocket_path(p, e, mm_of(s.tool_diameter, s.length_units) * 0.5);
    lines.push_back(port_section_heading(port_side::outlet, sections[0], lang));
    append_lines(lines, lower, s);
    for (std::size_t k = 1; k < sections.size(); ++k) {
        if (sections[k].kind != port_section_kind::groove) {
            append_mirror_section(lines, port_side::outlet, sections[k], lower, s);
            continue;
        }
        lines.emplace_back();
        lines.emplace_back();
        lines.push_back(port_section_heading(port_side::outlet, sections[k], lang));
        lines.push_back(pick(T::groove_cutter_head, lang) +
                        plain_number_text(groove_tool_diameter / 2, s.decimal_separator) + T::section_name_end);
        const double depth = s.length_units == 2 ? p.metering_groove_depth / mm_per_inch : p.metering_groove_depth;
        lines.push_back(pick(T::groove_depth_head, lang) + plain_number_text(depth, s.decimal_separator) +
                        pick(T::groove_depth_tail, lang));
        const groove_pocket g = groove_pocket_path(p, e, mm_of(groove_tool_diameter, s.length_units) * 0.5);
        append_lines(lines, g.written, s);
    }
    return lines;
}

} // namespace pellucor
