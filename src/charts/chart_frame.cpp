/*
 * Implements the frame shared by the own-drawn chart windows as plain data: a plan table indexed
 * by chart_kind, the design controls a window starts from, and the placement, fit and axis layout
 * applied in Load and Resize. Value labels, tick lines and series lines live in vectors whose
 * element 0 comes from design_controls. chart_element grows them only in the load pass, so a
 * Resize can only move what the Load made. draw_series_polyline chains all series through the one
 * graph_line vector, and chart_image_file_name turns the project name into a single file-name
 * component.
 */
#include "charts/chart_frame.h"

#include "charts/chart_texts.h"
#include "shell/app_info.h"

#include <cmath>

namespace pellucor {

bool& chart_open_flag(chart_state_record& s, chart_kind kind)
{
    switch (kind) {
    case chart_kind::flow: return s.flow_chart_open;
    case chart_kind::power: return s.power_chart_open;
    case chart_kind::stress: return s.stress_chart_open;
    case chart_kind::ripple: return s.ripple_chart_open;
    case chart_kind::ve: return s.ve_chart_open;
    case chart_kind::mech_effic: return s.mech_effic_chart_open;
    case chart_kind::overall_effic: return s.overall_effic_chart_open;
    }
    // Reached only for a value outside the seven kinds, which then gets the flow flag.
    return s.flow_chart_open;
}

chart_rgb series_colour(int s)
{
    static constexpr chart_rgb colours[6] = {chart_design_line_colour, {255, 255, 128}, {128, 255, 128},
                                             {255, 192, 128}, {128, 255, 255}, {255, 128, 128}};
    const int k = s % 6;
    // The C++ remainder keeps the sign of s, so a negative k is shifted up by 6: s = -1 gives 5,
    // the last colour, and s = 7 gives 1.
    return colours[k < 0 ? k + 6 : k];
}

double legend_square_left(int k)
{
    // Three squares per row; with legend_square_top, square 4 sits at (750, 600).
    static constexpr double lefts[3] = {50, 750, 1450};
    return lefts[k % 3];
}

double legend_square_top(int k) { return k < 3 ? 300 : 600; }

namespace {
using namespace chart_texts;

// chart_plan indexes these rows by the enum's integer value, so their order must follow
// chart_kind. Trailing values, where given, override legend left and top, y-marker left and width,
// x-marker width and sans-serif legend labels in that order.
const chart_window_plan plans[chart_kinds] = {
    {"FLOW_graphview2", chart_kind::flow, flow_caption, 300, pump_speed, true, flow_image, false},
    {"LOAD_graphview2", chart_kind::power, power_caption, 600, pump_speed, false, power_image, false},
    {"HERTZ_graphview2", chart_kind::stress, stress_caption, 900, delivery_pressure, false, stress_image, false,
     5640, 240, 95, 550, 280},
    {"PRESS_RIP_graphview2", chart_kind::ripple, ripple_caption, 1200, std::nullopt, false, ripple_image, true,
     5880, 360, 0, 645, 280},
    {"VE_graphview2", chart_kind::ve, ve_caption, 1500, pump_speed, false, ve_image, false, 5880, 360, 240, 405,
     350, true},
    {"EFFIC_graphview2", chart_kind::mech_effic, mech_effic_caption, 1800, pump_speed, false, mech_effic_image,
     false},
    {"OVREFF_graphview2", chart_kind::overall_effic, overall_effic_caption, 2100, pump_speed, false,
     overall_effic_image, false},
};

// No kind means no layout entry or state flag, and the null caption means none is set; without a
// legend caption design_controls gives it no legend.
const chart_window_plan flow_ripple{"RIPPLE_graphview2", std::nullopt, {nullptr, nullptr}, flow_ripple_top_left,
                                    std::nullopt, false, flow_ripple_image, true, 5880, 360, 240, 405, 280};

chart_label label_at(double left, double top, double width, double height, chart_label::align a, bool bold,
                     bool visible)
{
    chart_label l;
    l.left = left;
    l.top = top;
    l.width = width;
    l.height = height;
    l.alignment = a;
    l.bold = bold;
    l.visible = visible;
    return l;
}

// A negative index always throws. In the load pass, asking for index 4 in a vector of 2 appends
// copies of element 0 as elements 2, 3 and 4. The resize pass throws instead, and the Resize ends.
// front() needs element 0, which design_controls provides.
template <typename T>
T& element_of(std::vector<T>& elements, int n, chart_pass pass)
{
    if (n < 0)
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    const auto i = static_cast<std::size_t>(n);
    if (i >= elements.size()) {
        if (pass == chart_pass::resize)
            throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
        elements.resize(i + 1, elements.front());
    }
    return elements[i];
}
} // namespace

const chart_window_plan& chart_plan(chart_kind kind) { return plans[static_cast<int>(kind)]; }

const chart_window_plan& flow_ripple_plan() { return flow_ripple; }

chart_controls design_controls(const chart_window_plan& plan)
{
    chart_controls c;
    c.x_axis = {720, 4680, 7920, 4680, true, chart_axis_colour, 2};
    c.y_axis = {720, 680, 720, 4680, true, chart_axis_colour, 2};
    // Every series line is a copy of this element, so it keeps width 3; draw_series_polyline sets
    // its colour and shows it.
    c.graph_line = {{0, 0, 0, 0, true, chart_design_line_colour, 3}};
    c.xaxis_marker = {label_at(720, 4700, plan.x_marker_width, 255, chart_label::align::left, false, true)};
    // y labels and tick lines start hidden; place_y_marker shows each one it uses.
    c.yaxis_marker = {label_at(plan.y_marker_left, 3000, plan.y_marker_width, 255, chart_label::align::right,
                               false, false)};
    c.yaxis_tickmark = {{720, 960, 7920, 960, false, chart_axis_colour, 1}};
    c.graph_title = label_at(0, 120, 8415, 255, chart_label::align::centre, true, true);
    c.xaxis_title = label_at(720, 5040, 7200, 255, chart_label::align::centre, true, true);
    if (plan.legend_caption) {
        chart_legend g;
        g.left = plan.legend_left;
        g.top = plan.legend_top;
        g.caption = plan.legend_caption->en;
        g.square_colour.fill(chart_design_line_colour);
        // Label k lies in row k / 3 (tops 240 and 535) and column k % 3, e.g. label 4 at left 945,
        // top 535, width 495. Only the first row's first label starts at 250 rather than 255, and
        // label 0 is 200 high rather than 195.
        static constexpr double label_left[2][3] = {{250, 945, 1650}, {255, 945, 1650}};
        static constexpr double label_width[3] = {850, 495, 615};
        for (int k = 0; k < 6; ++k)
            g.label[k] = label_at(label_left[k / 3][k % 3], k < 3 ? 240 : 535, label_width[k % 3], k == 0 ? 200 : 195,
                                  chart_label::align::left, false, false);
        g.sans_serif_labels = plan.sans_serif_legend_labels;
        c.legend = g;
    }
    return c;
}

chart_window_box place_chart_window(const chart_box& stored, const chart_window_plan& plan)
{
    // A stored 0 counts as unset. Top and left share the plan's one default, so an all-zero box
    // for the power window gives 600, 600, 6630, 8790.
    auto pick_value = [](std::int16_t v, double fallback) { return v != 0 ? static_cast<double>(v) : fallback; };
    return {pick_value(stored.top, plan.default_top_left), pick_value(stored.left, plan.default_top_left),
            pick_value(stored.height, chart_default_height), pick_value(stored.width, chart_default_width)};
}

std::optional<canvas_fit> fit_canvas(double h, double w)
{
    double width = w - window_extra_width;
    // The height bound wins only when it is narrower. At the default 6630 x 8790, 1.520325 x 5895
    // ≈ 8962 is more than 8415, so the width stays 8415, the height ≈ 5535 and the window 8790 x ≈
    // 6270.
    if (canvas_aspect * (h - window_extra_height) < width)
        width = canvas_aspect * (h - window_extra_height);
    if (width < 0)
        return std::nullopt;
    const double height = width / canvas_aspect;
    return canvas_fit{width, height, width + window_extra_width, height + window_extra_height};
}

std::optional<canvas_fit> fit_chart_window(chart_controls& c, double h, double w)
{
    // The legend's distances from the right and bottom edges, before anything moves.
    const double gap_right = c.legend ? c.picture_width - c.legend->left : 0;
    const double gap_bottom = c.legend ? c.picture_height - c.legend->top : 0;
    const std::optional<canvas_fit> fit = fit_canvas(h, w);
    // With no fit the canvas and legend stay as they were.
    if (!fit)
        return std::nullopt;
    c.picture_height = fit->picture_height;
    c.picture_width = fit->picture_width;
    if (c.legend) {
        double top = c.picture_height - gap_bottom;
        if (top < 100)
            top = 100;
        // The upper bound is applied last, so on a canvas under 2600 high it decides. Example: a
        // design gap of 5175 on a canvas 4000 high gives -1175, raised to 100.
        if (top > c.picture_height - 2500)
            top = c.picture_height - 2500;
        double left = c.picture_width - gap_right;
        if (left < 100)
            left = 100;
        if (left > c.picture_width - 3000)
            left = c.picture_width - 3000;
        c.legend->top = top;
        c.legend->left = left;
    }
    return fit;
}

void layout_chart_axes(chart_controls& c)
{
    // At the design size 8415 x 5535 this gives the designed axes (720, 4680) to (7920, 4680),
    // title width 8415 and x-title top 5040. A Resize to that size therefore reproduces the Load's
    // layout.
    const double pw = c.picture_width, ph = c.picture_height;
    c.x_axis.x1 = 720;
    c.x_axis.y1 = ph - 855;
    c.x_axis.x2 = pw - 495;
    c.x_axis.y2 = ph - 855;
    c.y_axis.x1 = 720;
    c.y_axis.y1 = 680;
    c.y_axis.x2 = 720;
    c.y_axis.y2 = ph - 855;
    c.graph_title.width = pw;
    c.xaxis_title.width = c.x_axis.x2 - c.x_axis.x1;
    c.xaxis_title.top = ph - 495;
}

chart_line& chart_element(std::vector<chart_line>& elements, int n, chart_pass pass)
{
    return element_of(elements, n, pass);
}

chart_label& chart_element(std::vector<chart_label>& elements, int n, chart_pass pass)
{
    return element_of(elements, n, pass);
}

void place_x_marker(chart_controls& c, int k, double at, double span, const std::string& text, chart_pass pass)
{
    chart_label& l = chart_element(c.xaxis_marker, k, pass);
    // On the design axis, at 3 of span 6 gives 720 + 7200 x 0.5 - 140 = 4180. In the Load the top
    // stays at element 0's 4700.
    l.left = 720 + (c.x_axis.x2 - 720) * at / span - 140;
    if (pass == chart_pass::resize)
        l.top = c.x_axis.y1 + 20;
    l.alignment = chart_label::align::left;
    l.text = text;
    l.visible = true;
}

void place_y_marker(chart_controls& c, int k, double y, const std::string& text, chart_pass pass)
{
    chart_label& l = chart_element(c.yaxis_marker, k, pass);
    chart_line& t = chart_element(c.yaxis_tickmark, k, pass);
    l.visible = true;
    // y = 1234.7 gives top 1124. In the Load the tick keeps element 0's X2 of 7920.
    l.top = std::floor(checked(y)) - 110;
    l.text = text;
    t.y1 = y;
    t.y2 = y;
    t.visible = true;
    if (pass == chart_pass::resize)
        t.x2 = c.x_axis.x2;
}

void draw_series_polyline(chart_controls& c, const std::vector<std::vector<chart_point>>& series, chart_point end,
                          chart_pass pass)
{
    // n carries on across series, so each series continues the chain. Two series of 3 points use
    // elements 0 and 1 (visible), 2 (hidden join), 3 and 4, then 5 (hidden, to end). Empty series
    // take no elements.
    int n = 0;
    for (std::size_t s = 0; s < series.size(); ++s) {
        const std::vector<chart_point>& pts = series[s];
        if (pts.empty())
            continue;
        const chart_rgb colour = series_colour(static_cast<int>(s));
        auto start = [&](int i, const chart_point& p) {
            chart_line& l = chart_element(c.graph_line, i, pass);
            l.x1 = p.x;
            l.y1 = p.y;
            l.visible = true;
            l.colour = colour;
        };
        // A one-point series gets one visible element of zero length, because start and last both
        // land on element n.
        start(n, pts.front());
        for (std::size_t j = 1; j + 1 < pts.size(); ++j) {
            ++n;
            chart_line& prev = chart_element(c.graph_line, n - 1, pass);
            prev.x2 = pts[j].x;
            prev.y2 = pts[j].y;
            start(n, pts[j]);
        }
        chart_line& last = chart_element(c.graph_line, n, pass);
        last.x2 = pts.back().x;
        last.y2 = pts.back().y;
        ++n;
        chart_line& join = chart_element(c.graph_line, n, pass);
        join.x1 = last.x2;
        join.y1 = last.y2;
        // An empty following series sends the join to end even when a later series has points.
        const chart_point next = s + 1 < series.size() && !series[s + 1].empty() ? series[s + 1].front() : end;
        join.x2 = next.x;
        join.y2 = next.y;
        join.visible = false;
        ++n;
    }
}

void set_legend_entry(chart_controls& c, int k, const std::string& text)
{
    // Only the six legend labels exist; the ripple charts, which have no legend, always throw
    // here.
    if (!c.legend || k < 0 || k >= 6)
        throw calc_error(calc_fault::out_of_range, "Control array element does not exist");
    c.legend->label[static_cast<std::size_t>(k)].visible = true;
    c.legend->label[static_cast<std::size_t>(k)].text = text;
    c.legend->square_colour[static_cast<std::size_t>(k)] = series_colour(k);
}

void drag_step(double x, double y, double start_x, double start_y, double& left, double& top)
{
    // Each axis moves at most one step per event. A pointer 50 right and 10 up of the start moves
    // left by 20 and leaves top unchanged.
    if (x > start_x + drag_step_twips)
        left += drag_step_twips;
    if (x < start_x - drag_step_twips)
        left -= drag_step_twips;
    if (y > start_y + drag_step_twips)
        top += drag_step_twips;
    if (y < start_y - drag_step_twips)
        top -= drag_step_twips;
}

std::string chart_image_file_name(const std::string& project_name, const chart_window_plan& plan, int ui_language,
                                  const std::string& ripple_text)
{
    std::string name;
    name.reserve(project_name.size());
    // Bytes are tested one at a time, so bytes of 0x80 and above, as in multi-byte UTF-8
    // characters, pass unchanged. "a/b" becomes "a_b".
    for (char ch : project_name) {
        const auto u = static_cast<unsigned char>(ch);
        name += (ch == '/' || ch == '\\' || u < 0x20 || u == 0x7f) ? '_' : ch;
    }
    // Exactly "." or ".." would name the current or parent folder, so each character is replaced.
    if (name == "." || name == "..")
        name.assign(name.size(), '_');
    name += pick(plan.image_suffix, ui_language);
    if (plan.joins_ripple_value) {
        name += ripple_text;
        // The closing text is always the English one, whatever the language. The name becomes,
        // e.g., "p. Pressure Ripple = " + ripple_text + " .bmp".
        name += chart_texts::ripple_image_end.en;
    }
    return name;
}

std::string chart_image_path(const std::string& program_folder, const std::string& file_name)
{
    return program_file(program_folder, "images/" + file_name);
}

} // namespace pellucor

namespace pellucor {

void draw_grid_curves(chart_controls& c, const perf_grid& grid, double base, double scale, chart_pass pass)
{
    constexpr int last_point = perf_points_last;
    auto point = [&](int s, int p) {
        // Point p sits at p / perf_points_last of the x axis and scale x (value - base) twips
        // above it. With base 0 and scale 10, a value of 100 at p = 2 on the design axes lands at
        // (3600, 3680).
        return chart_point{c.x_axis.x1 + (c.x_axis.x2 - c.x_axis.x1) * p / last_point,
                           c.y_axis.y2 - scale * (grid[s][p] - base)};
    };
    std::vector<std::vector<chart_point>> series(last_point + 1);
    for (int s = 0; s <= last_point; ++s)
        for (int p = 0; p <= last_point; ++p)
            series[s].push_back(point(s, p));
    // The end point reads row last_point + 1 of the grid, so the grid must have a row past the six
    // speeds.
    draw_series_polyline(c, series, point(last_point + 1, 0), pass);
}

} // namespace pellucor
