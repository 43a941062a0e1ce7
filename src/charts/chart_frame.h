#pragma once
// The frame every own-drawn chart window shares, as plain data and
// functions (no Qt): the window's controls in twips on the canvas, their
// design values, the window's place from the chart layout, the fit that
// keeps the canvas's aspect on resize, the axis layout, the value labels and
// tick lines, the series colours and the chain of line elements, the legend,
// the drag steps and the saved image's file name.
//
// How a chart uses it. A chart is a chart_drawer (chart_drawer.h), made by
// make_chart_drawer for its chart_kind, with two functions:
//   draw(c, in)    the chart's share of the window's Load, on the design
//                  controls: every element it needs is created here
//                  (chart_pass::load).
//   redraw(c, in)  its share of each Resize, after fit_chart_window and
//                  layout_chart_axes: it moves the elements the Load made
//                  and creates none (chart_pass::resize); asking for an
//                  element that does not exist raises calc_error, which ends
//                  that Resize silently.
// Both read the axes as they stand (c.x_axis, c.y_axis: design values in the
// Load, laid out in a Resize), place their elements with place_x_labels
// (their x_label_plan, chart_drawer.h, which places each by place_x_marker),
// place_y_marker, draw_series_polyline (or chart_element for a chain of
// their own, as the ripple charts draw) and set_legend_entry, and set the
// titles directly (c.graph_title.text, c.xaxis_title.text). A chart's
// ripple value for the image name comes from chart_drawer::ripple_text.
// The window (chart_window.h) does the rest: placement, legend caption,
// Save disabled, open flag, fitting, drawing the controls, popup and drags.
// A window outside the seven (the flow ripple window) is a chart_window
// made with flow_ripple_plan() and its drawer; the placeholder windows,
// which have no canvas of their own, can size their chart area with
// fit_canvas.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/chart_records.h"
#include "core/perf_records.h"
#include "core/checked.h"
#include "core/texts.h"

namespace pellucor {

// The seven chart windows that the chooser opens, in the chooser's order.
enum class chart_kind { flow, power, stress, ripple, ve, mech_effic, overall_effic };
inline constexpr int chart_kinds = 7;

// The open flag of a chart window: true from its load to its unload.
bool& chart_open_flag(chart_state_record& state, chart_kind kind);

struct chart_rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const chart_rgb&) const = default;
};
inline constexpr chart_rgb chart_back_colour{224, 224, 224};
inline constexpr chart_rgb chart_design_line_colour{128, 128, 255};
inline constexpr chart_rgb chart_axis_colour{0, 0, 0};

// The colour of series s: (128, 128, 255), (255, 255, 128), (128, 255, 128),
// (255, 192, 128), (128, 255, 255), (255, 128, 128) for s = 0..5; a
// seventh and later series take the table again from the start.
chart_rgb series_colour(int s);

// A line of the canvas (twips, y downwards).
struct chart_line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
    chart_rgb colour = chart_axis_colour;
    int width = 1; // pixels
};

struct chart_label {
    double left = 0, top = 0, width = 0, height = 255;
    std::string text;
    bool visible = true;
    enum class align { left, right, centre } alignment = align::left;
    bool bold = false;
};

// The legend frame and its six squares and labels; positions of the squares
// and labels are the frame's own, relative to the legend frame.
struct chart_legend {
    double left = 5880, top = 360, width = 2355, height = 800;
    std::string caption;
    std::array<chart_rgb, 6> square_colour;
    std::array<chart_label, 6> label;
    // The legend labels of the volumetric efficiency chart are in MS Sans Serif.
    bool sans_serif_labels = false;
};
// Left and top of legend square k inside the legend frame (100 x 100).
double legend_square_left(int k);
double legend_square_top(int k);
inline constexpr double legend_square_size = 100;

// Everything on the canvas Picture1, in twips. Element 0 of each array
// exists from the start (copies of it are what the Load creates).
struct chart_controls {
    double picture_width = 8415, picture_height = 5535;
    chart_line x_axis, y_axis;
    std::vector<chart_line> graph_line;
    std::vector<chart_label> xaxis_marker;
    std::vector<chart_label> yaxis_marker;
    std::vector<chart_line> yaxis_tickmark;
    chart_label graph_title, xaxis_title;
    std::optional<chart_legend> legend; // none in the ripple charts
};

// Where the canvas stands in the window's client area.
inline constexpr double picture_left = 120, picture_top = 120;
// The canvas's design ratio 8415 / 5535, to six decimals.
inline constexpr double canvas_aspect = 1.520325;
// Window size less canvas size.
inline constexpr double window_extra_width = 375, window_extra_height = 735;

// The outer box of a window in twips.
struct chart_window_box {
    double top = 0, left = 0, height = 0, width = 0;
};
inline constexpr double chart_default_height = 6630, chart_default_width = 8790;

// What the frame differs in between the chart windows.
struct chart_window_plan {
    const char* object_name;
    // The window's entry in the chart layout and chart_state; none for the
    // flow ripple window, which nothing opens, keeps its own flag and always
    // stands at 1200, 1200 with its design size.
    std::optional<chart_kind> kind;
    text_pair caption;                     // en == nullptr: no caption set
    double default_top_left;
    std::optional<text_pair> legend_caption; // none: no legend frame
    bool close_item;
    // The saved image's name after the project name; ripple charts join
    // their ripple value between image_suffix and ripple_image_end.
    text_pair image_suffix;
    bool joins_ripple_value;
    // Design differences of the controls.
    double legend_left = 5880, legend_top = 360;
    double y_marker_left = 240, y_marker_width = 405;
    double x_marker_width = 350;
    bool sans_serif_legend_labels = false;
};

// The plan of one of the seven windows, and of the flow ripple window.
const chart_window_plan& chart_plan(chart_kind kind);
const chart_window_plan& flow_ripple_plan();
inline constexpr double flow_ripple_design_width = 8670, flow_ripple_design_height = 5865;
inline constexpr double flow_ripple_top_left = 1200;

// The controls as designed: canvas 8415 x 5535, axes from (720, 4680) to
// (7920, 4680) and (720, 680) to (720, 4680), graph_line element 0 of width
// 3 in (128, 128, 255), the value labels' element 0, the titles and (where
// the window has one) the legend with its six labels, empty.
chart_controls design_controls(const chart_window_plan& plan);

// First step of the Load: each stored value that is not 0, else the
// default (the plan's Top = Left, height 6630, width 8790).
chart_window_box place_chart_window(const chart_box& stored, const chart_window_plan& plan);

// The fit of the canvas to a window of outer height h and width w: the
// canvas width is w - 375 or 1.520325 x (h - 735), whichever is smaller,
// its height that width / 1.520325, and the window 375 wider and 735
// higher. Nothing when that width is below 0 (the window keeps everything).
struct canvas_fit {
    double picture_width, picture_height, window_width, window_height;
};
std::optional<canvas_fit> fit_canvas(double h, double w);

// First step of a Resize: fit_canvas applied to the canvas, and the legend
// kept at its distance from the canvas's right and bottom edges, no nearer
// than 100 to the left and top and than 3000 (left) and 2500 (top) to the
// right and bottom. Returns the window's new outer size, or nothing.
std::optional<canvas_fit> fit_chart_window(chart_controls& c, double h, double w);

// Second step of a Resize: the axes, the titles' widths and the x-axis
// title's top from the canvas's size.
void layout_chart_axes(chart_controls& c);

enum class chart_pass { load, resize };

// Element n of an array: in the Load it is created (a copy of element 0)
// when it does not exist; in a Resize a missing element raises calc_error.
chart_line& chart_element(std::vector<chart_line>& elements, int n, chart_pass pass);
chart_label& chart_element(std::vector<chart_label>& elements, int n, chart_pass pass);

// x-axis value label k at the axis position at / span (0 at the y axis,
// span at the x axis's right end): Left = 720 + (X2 - 720) x at / span -
// 140; in a Resize also Top = x axis + 20. Left-justified and visible.
void place_x_marker(chart_controls& c, int k, double at, double span, const std::string& text, chart_pass pass);

// y-axis value label k and tick line k at canvas height y: the label's Top
// = Int(y) - 110, visible with the text; the tick at Y1 = Y2 = y, visible;
// in a Resize the tick's X2 = the x axis's X2.
void place_y_marker(chart_controls& c, int k, double y, const std::string& text, chart_pass pass);

struct chart_point {
    double x = 0, y = 0;
};

// All series of a chart as one chain of graph_line elements: per series m
// visible elements in series_colour(s), then one hidden element from its
// last point to the next series' first point (to `end` after the last
// series). In the Load elements are created as needed; a Resize moves them.
void draw_series_polyline(chart_controls& c, const std::vector<std::vector<chart_point>>& series, chart_point end,
                          chart_pass pass);

// The six speeds of a grid result as six series over the six pressures:
// point (s, p) at the x axis's p-th fifth and `scale` twips per unit above
// `base`. The last joining element ends at the cell past the used speeds
// (a 0), at the x axis's start; it is hidden.
void draw_grid_curves(chart_controls& c, const perf_grid& grid, double base, double scale, chart_pass pass);

// Legend entry k: its label visible with the text, its square in
// series_colour(k).
void set_legend_entry(chart_controls& c, int k, const std::string& text);

// One move event of a drag: 20 twips per axis towards the pointer when it
// is more than 20 away from where the drag started.
void drag_step(double x, double y, double start_x, double start_y, double& left, double& top);
inline constexpr double drag_step_twips = 20;

// The saved image's file name: the project name reduced to one file-name
// component (separators, NUL and control characters become "_", a name of
// "." or ".." becomes "_" or "__"), then the window's suffix, in the
// language given (ripple_text joined where the plan asks for it).
std::string chart_image_file_name(const std::string& project_name, const chart_window_plan& plan, int ui_language,
                                  const std::string& ripple_text = {});
// program_folder/images/file_name.
std::string chart_image_path(const std::string& program_folder, const std::string& file_name);

} // namespace pellucor
