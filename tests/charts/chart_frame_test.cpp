/*
 * Checks the chart window's widget-free geometry and data helpers. It covers where a window is
 * placed from stored or cascaded defaults, how an outer size is fitted to a canvas of fixed aspect
 * with the legend clamped, and how axes, value labels and series lines follow the canvas. It also
 * covers the series colours, the pointer drag step, image file names and the BMP bytes. Value
 * labels and series lines are created only by a load pass and only moved by a resize pass, so each
 * test starts from fresh design_controls and loads before it resizes.
 */
#include "charts/bitmap_file.h"
#include "charts/chart_frame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pellucor::test {

namespace {
// The seven chart kinds, walked in this order by the placement test, which expects each one 300
// twips further down and right than the one before.
const chart_kind all_kinds[] = {chart_kind::flow, chart_kind::power,      chart_kind::stress,
                                chart_kind::ripple, chart_kind::ve,       chart_kind::mech_effic,
                                chart_kind::overall_effic};
}

TEST(place_chart_window, defaults_cascade_and_each_stored_value_counts_alone)
{
    // With an empty stored box, every field takes its default: the first kind sits at 300, 300 and
    // each next kind 300 further, all at 6630 by 8790.
    double expected = 300;
    for (chart_kind k : all_kinds) {
        const chart_window_box b = place_chart_window({}, chart_plan(k));
        EXPECT_EQ(b.top, expected) << chart_plan(k).object_name;
        EXPECT_EQ(b.left, expected);
        EXPECT_EQ(b.height, 6630);
        EXPECT_EQ(b.width, 8790);
        expected += 300;
    }
    EXPECT_EQ(expected, 2400); // the last was 2100

    // Only top and width are stored, so the stress window keeps its default left and height; as
    // third in the cascade its left is 900.
    chart_box stored;
    stored.top = 1000;
    stored.width = 7000;
    const chart_window_box b = place_chart_window(stored, chart_plan(chart_kind::stress));
    EXPECT_EQ(b.top, 1000);
    EXPECT_EQ(b.left, 900);
    EXPECT_EQ(b.height, 6630);
    EXPECT_EQ(b.width, 7000);
}

TEST(fit_chart_window, keeps_the_canvas_aspect_and_the_legend_in_its_clamps)
{
    struct fit_case {
        double h, w;
        double canvas_w, canvas_h, window_w, window_h;
    };
    // Window width minus canvas width is 8790 - 8415 = 375, and window height minus canvas height
    // is 6270 - 5535 = 735. For 6630 x 5000 the canvas is 5000 - 375 = 4625 wide and 4625 /
    // 1.520325 = 3042.11 high, so the window becomes 3042.11 + 735 = 3777.11 high. For 12000 wide
    // at 6270, the height leaves 5535 for the canvas, which sets it at 8415 wide and the window
    // back at 8790.
    const fit_case cases[] = {
        {6630, 8790, 8415, 5535, 8790, 6270},         // the default size
        {6630, 5000, 4625, 3042.11, 5000, 3777.11},   // narrower: the width decides
        {9000, 8790, 8415, 5535, 8790, 6270},         // taller only: the height snaps back
        {6270, 12000, 8415, 5535, 8790, 6270},        // wider only: the width snaps back
    };
    for (const fit_case& f : cases) {
        chart_controls c = design_controls(chart_plan(chart_kind::flow));
        const auto fit = fit_chart_window(c, f.h, f.w);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(c.picture_width, f.canvas_w, 0.01) << f.h << " x " << f.w;
        EXPECT_NEAR(c.picture_height, f.canvas_h, 0.01);
        EXPECT_NEAR(fit->window_width, f.window_w, 0.01);
        EXPECT_NEAR(fit->window_height, f.window_h, 0.01);
        // The fitted window fits again to itself.
        const auto again = fit_canvas(fit->window_height, fit->window_width);
        ASSERT_TRUE(again);
        // Refitting the fitted size reproduces the canvas to 1e-6, so a resize raised by the fit
        // itself changes nothing.
        EXPECT_NEAR(again->picture_width, c.picture_width, 1e-6);
    }

    // Too small for a canvas: nothing changes.
    chart_controls small = design_controls(chart_plan(chart_kind::flow));
    // A height of 700 is less than the 735 of vertical margins, and a width of 300 is less than
    // the 375 side margin, so no canvas fits. The call returns empty and the controls stay as
    // designed.
    EXPECT_FALSE(fit_chart_window(small, 700, 8790));
    EXPECT_FALSE(fit_chart_window(small, 6630, 300));
    EXPECT_EQ(small.picture_width, 8415);

    // The legend keeps its gaps to the right and bottom edges, no nearer
    // than 3000 to the right: at the default size the designed legend moves
    // in to 5415.
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    // 5415 is the canvas width of 8415 less the 3000 minimum gap to the right.
    fit_chart_window(c, 6630, 8790);
    EXPECT_NEAR(c.legend->left, 5415, 0.01);
    EXPECT_NEAR(c.legend->top, 360, 0.01);
    // A legend already left of that limit is not pulled towards it.
    c.legend->left = 3000;
    fit_chart_window(c, 6630, 8790);
    EXPECT_NEAR(c.legend->left, 3000, 0.01);
    // On the 4625 x 3042.11 canvas, the kept gaps of 5415 to the right and 5175 to the bottom
    // would put the legend off the top left, so both coordinates come up to the 100 minimum.
    fit_chart_window(c, 6630, 5000);
    EXPECT_EQ(c.legend->left, 100);
    EXPECT_EQ(c.legend->top, 100);
    // A legend dragged to the top left corner comes back to 100, 100; on a
    // small canvas the right and bottom clamps win.
    c = design_controls(chart_plan(chart_kind::flow));
    // A legend dragged past the top left corner is brought back to 100, 100.
    c.legend->left = -500;
    c.legend->top = 20;
    fit_chart_window(c, 6630, 8790);
    EXPECT_EQ(c.legend->left, 100);
    EXPECT_EQ(c.legend->top, 100);
    // At 3000 wide the canvas is 2625 wide, so the right clamp puts the legend at 2625 - 3000 =
    // -375. The clamp to 2500 above the bottom edge goes below 100 as well, and both win over the
    // 100 minimum.
    fit_chart_window(c, 6630, 3000);
    EXPECT_NEAR(c.legend->left, c.picture_width - 3000, 1e-9);
    EXPECT_NEAR(c.legend->top, c.picture_height - 2500, 1e-9);
    // No legend frame, no legend steps.
    chart_controls ripple = design_controls(chart_plan(chart_kind::ripple));
    // The ripple chart has no legend, and its fit still succeeds with no legend step.
    EXPECT_FALSE(ripple.legend);
    EXPECT_TRUE(fit_chart_window(ripple, 6630, 5000));
}

TEST(layout_chart_axes, follows_the_canvas)
{
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    c.picture_width = 4625;
    c.picture_height = 3042;
    // The axes keep fixed margins from the canvas edges: 720 on the left, 495 on the right and 855
    // from the bottom, with the y axis starting 680 from the top. The x axis title spans between
    // the two axis ends and sits 495 above the bottom.
    layout_chart_axes(c);
    EXPECT_EQ(c.x_axis.x1, 720);
    EXPECT_EQ(c.x_axis.y1, 3042 - 855);
    EXPECT_EQ(c.x_axis.x2, 4625 - 495);
    EXPECT_EQ(c.x_axis.y2, 3042 - 855);
    EXPECT_EQ(c.y_axis.x1, 720);
    EXPECT_EQ(c.y_axis.y1, 680);
    EXPECT_EQ(c.y_axis.y2, 3042 - 855);
    EXPECT_EQ(c.graph_title.width, 4625);
    EXPECT_EQ(c.graph_title.top, 120);
    EXPECT_EQ(c.xaxis_title.width, 4625 - 495 - 720);
    EXPECT_EQ(c.xaxis_title.top, 3042 - 495);
    EXPECT_EQ(c.xaxis_title.left, 720);

    // At the default size the layout is the design.
    chart_controls d = design_controls(chart_plan(chart_kind::flow));
    layout_chart_axes(d);
    EXPECT_EQ(d.x_axis.y1, 4680);
    EXPECT_EQ(d.x_axis.x2, 7920);
    EXPECT_EQ(d.xaxis_title.top, 5040);
}

TEST(chart_frame, value_labels_are_created_by_the_load_and_only_moved_by_a_resize)
{
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    // Marker k of 5 sits k/5 of the way along the 720 to 7920 axis, less 140. For k = 1 that is
    // 720 + 1440 - 140 = 2020; for k = 5 it is 7920 - 140 = 7780.
    for (int k = 0; k <= 5; ++k)
        place_x_marker(c, k, k, 5, std::to_string(k), chart_pass::load);
    ASSERT_EQ(c.xaxis_marker.size(), 6u);
    EXPECT_EQ(c.xaxis_marker[0].left, 580);
    EXPECT_EQ(c.xaxis_marker[1].left, 2020);
    EXPECT_EQ(c.xaxis_marker[5].left, 7780);
    EXPECT_EQ(c.xaxis_marker[5].top, 4700); // the load keeps the design top
    EXPECT_EQ(c.xaxis_marker[5].width, 350);
    // A y label's top is 110 above its whole-twip position, while the tick keeps the fractional y.
    // The tick reaches across to the x axis's right end at 7920.
    place_y_marker(c, 0, 680.7, "top", chart_pass::load);
    place_y_marker(c, 1, 1480.2, "next", chart_pass::load);
    EXPECT_EQ(c.yaxis_marker[1].top, 1480 - 110);
    EXPECT_TRUE(c.yaxis_marker[1].visible);
    EXPECT_EQ(c.yaxis_marker[1].alignment, chart_label::align::right);
    EXPECT_EQ(c.yaxis_tickmark[1].y1, 1480.2);
    EXPECT_EQ(c.yaxis_tickmark[1].x2, 7920);

    c.picture_width = 4625;
    c.picture_height = 3042;
    layout_chart_axes(c);
    place_x_marker(c, 5, 5, 5, "5", chart_pass::resize);
    // After the layout the axis ends at 4625 - 495 = 4130, so the last marker goes to 720 + 3410 -
    // 140 = 3990. Its top goes 20 below the moved x axis.
    EXPECT_EQ(c.xaxis_marker[5].left, 720 + (4130 - 720) - 140);
    EXPECT_EQ(c.xaxis_marker[5].top, 3042 - 855 + 20);
    place_y_marker(c, 1, 1000, "next", chart_pass::resize);
    EXPECT_EQ(c.yaxis_tickmark[1].x2, 4130);
    // A resize creates nothing: a missing element ends it.
    EXPECT_THROW(place_x_marker(c, 6, 6, 6, "6", chart_pass::resize), calc_error);
    EXPECT_THROW(place_y_marker(c, 2, 900, "", chart_pass::resize), calc_error);
    EXPECT_EQ(c.xaxis_marker.size(), 6u);
    // Other windows' label designs.
    EXPECT_EQ(design_controls(chart_plan(chart_kind::stress)).yaxis_marker[0].left, 95);
    EXPECT_EQ(design_controls(chart_plan(chart_kind::stress)).yaxis_marker[0].width, 550);
    EXPECT_EQ(design_controls(chart_plan(chart_kind::stress)).xaxis_marker[0].width, 280);
    EXPECT_EQ(design_controls(chart_plan(chart_kind::stress)).legend->left, 5640);
    EXPECT_EQ(design_controls(chart_plan(chart_kind::ripple)).yaxis_marker[0].width, 645);
}

TEST(draw_series_polyline, one_chain_with_a_hidden_join_per_series)
{
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    std::vector<std::vector<chart_point>> series(6);
    for (int s = 0; s < 6; ++s)
        for (int p = 0; p < 6; ++p)
            series[s].push_back({100.0 * p, 1000.0 + 10 * s + p});
    // The hidden join after the last series runs to this point, the axes' origin at the design
    // size.
    const chart_point end{720, 4680};
    draw_series_polyline(c, series, end, chart_pass::load);
    // Six series of six points give 36 elements: five visible segments per series and one hidden
    // join to the next series' first point.
    ASSERT_EQ(c.graph_line.size(), 36u);
    for (int s = 0; s < 6; ++s) {
        for (int j = 0; j < 5; ++j) {
            const chart_line& l = c.graph_line[s * 6 + j];
            EXPECT_TRUE(l.visible);
            EXPECT_EQ(l.colour, series_colour(s));
            EXPECT_EQ(l.width, 3);
            EXPECT_EQ(l.x1, series[s][j].x);
            EXPECT_EQ(l.y1, series[s][j].y);
            EXPECT_EQ(l.x2, series[s][j + 1].x);
            EXPECT_EQ(l.y2, series[s][j + 1].y);
        }
        const chart_line& join = c.graph_line[s * 6 + 5];
        EXPECT_FALSE(join.visible);
        EXPECT_EQ(join.x1, series[s][5].x);
        const chart_point next = s < 5 ? series[s + 1][0] : end;
        EXPECT_EQ(join.x2, next.x);
        EXPECT_EQ(join.y2, next.y);
    }
    // The resize moves the same elements.
    series[2][3].y = 42;
    // The resize rewrites the existing elements in place. Point 3 of series 2 is the end of
    // segment 2*6+2 and the start of segment 2*6+3.
    draw_series_polyline(c, series, end, chart_pass::resize);
    EXPECT_EQ(c.graph_line.size(), 36u);
    EXPECT_EQ(c.graph_line[2 * 6 + 2].y2, 42);
    EXPECT_EQ(c.graph_line[2 * 6 + 3].y1, 42);
    // More points than the load made elements for: the resize ends.
    series.emplace_back(series[0]);
    EXPECT_THROW(draw_series_polyline(c, series, end, chart_pass::resize), calc_error);
}

TEST(series_colour, the_six_colours)
{
    const chart_rgb expected[] = {{128, 128, 255}, {255, 255, 128}, {128, 255, 128},
                                  {255, 192, 128}, {128, 255, 255}, {255, 128, 128}};
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(series_colour(s), expected[s]) << s;
        // The colours repeat every six series.
        EXPECT_EQ(series_colour(s + 6), expected[s]);
    }
    chart_controls c = design_controls(chart_plan(chart_kind::flow));
    // Setting entry 4 gives its square the series colour and shows its label; the other labels
    // stay hidden.
    set_legend_entry(c, 4, "4200");
    EXPECT_EQ(c.legend->square_colour[4], expected[4]);
    EXPECT_TRUE(c.legend->label[4].visible);
    EXPECT_EQ(c.legend->label[4].text, "4200");
    EXPECT_FALSE(c.legend->label[3].visible);
    chart_controls ripple = design_controls(chart_plan(chart_kind::ripple));
    // A chart without a legend refuses a legend entry with calc_error.
    EXPECT_THROW(set_legend_entry(ripple, 0, "x"), calc_error);
}

TEST(drag_step, twenty_twips_per_axis_towards_the_pointer)
{
    struct drag_case {
        double x, y;
        double left, top;
    };
    // From the press point 100, 100, an axis moves 20 only when the pointer is more than 20 away:
    // 120 and 80 stay, while 121 and 79 move. A pointer far off, as at 10, 300, still moves just
    // 20 on each axis per step.
    const drag_case cases[] = {
        {100, 100, 1000, 1000}, {120, 80, 1000, 1000}, {121, 100, 1020, 1000},
        {79, 100, 980, 1000},   {100, 121, 1000, 1020}, {10, 300, 980, 1020},
    };
    for (const drag_case& d : cases) {
        double left = 1000, top = 1000;
        drag_step(d.x, d.y, 100, 100, left, top);
        EXPECT_EQ(left, d.left) << d.x << ", " << d.y;
        EXPECT_EQ(top, d.top);
    }
}

TEST(chart_image_file_name, project_name_then_the_windows_suffix)
{
    const char* en[] = {"P. Pump Flow.bmp",          "P. Pump Power.bmp",          "P. Contact Stress.bmp",
                        "P. Pressure Ripple = 4.5 .bmp", "P. Volumetric Efficiency.bmp", "P. Mechanical Efficiency.bmp",
                        "P. Overall Efficiency.bmp"};
    const char* de[] = {"P. Pumpen Sie Ablauf.bmp",       "P. Pumpen Sie Kraft.bmp",
                        "P. Kontaktieren Sie Spannung.bmp", "P. Druck kleine Welle = 4.5 .bmp",
                        "P. Volumetric Wirkungsgrad.bmp", "P. Mechanischer Wirkungsgrad.bmp",
                        "P. Gesamtwirkungsgrad.bmp"};
    // A file name is the project name, ". ", then the window's suffix in language 1 or 2. The
    // ripple suffix takes the ripple value text given between "= " and " .bmp".
    for (int k = 0; k < chart_kinds; ++k) {
        const chart_window_plan& plan = chart_plan(static_cast<chart_kind>(k));
        EXPECT_EQ(chart_image_file_name("P", plan, 1, "4.5"), en[k]);
        EXPECT_EQ(chart_image_file_name("P", plan, 2, "4.5"), de[k]);
    }
    // Without a ripple value, that place is left empty.
    EXPECT_EQ(chart_image_file_name("P", flow_ripple_plan(), 1), "P. Flow Ripple =  .bmp");
    EXPECT_EQ(chart_image_file_name("P", flow_ripple_plan(), 2), "P. Fließen Sie kleine Welle =  .bmp");
}

TEST(chart_image_file_name, a_project_name_never_leaves_the_images_folder)
{
    struct name_case {
        std::string project, file;
    };
    // Slashes, backslashes and control characters become "_", and a name made only of dots has its
    // dots replaced too. Dots inside a longer name, spaces, brackets and non-ASCII letters stay.
    // An empty name leaves the file starting with ". ".
    const name_case cases[] = {
        {"../../etc/x", ".._.._etc_x. Pump Flow.bmp"},
        {"..", "__. Pump Flow.bmp"},
        {".", "_. Pump Flow.bmp"},
        {"a\\b", "a_b. Pump Flow.bmp"},
        {std::string("a\0b\x1f\x7f", 5), "a_b__. Pump Flow.bmp"},
        {"/", "_. Pump Flow.bmp"},
        {"Gerotor 7 (Ölpumpe)", "Gerotor 7 (Ölpumpe). Pump Flow.bmp"},
        {"", ". Pump Flow.bmp"},
    };
    const std::filesystem::path images = std::filesystem::path("/prog") / "images";
    for (const name_case& n : cases) {
        const std::string file = chart_image_file_name(n.project, chart_plan(chart_kind::flow), 1);
        EXPECT_EQ(file, n.file);
        const std::filesystem::path path(chart_image_path("/prog", file));
        // The parent is checked both as built and after normalising, so no ".." survives as a path
        // step.
        EXPECT_EQ(path.parent_path(), images) << path;
        EXPECT_EQ(path.lexically_normal().parent_path(), images) << path;
    }
    // A trailing slash on the program folder does not double the separator.
    EXPECT_EQ(chart_image_path("/prog/", "x.bmp"), "/prog/images/x.bmp");
}

TEST(bmp_bytes, header_padding_and_bottom_up_bgr_rows)
{
    // 3 x 2: rows of 9 bytes padded to 12.
    rgb_image im;
    im.width = 3;
    im.height = 2;
    im.rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    const std::string b = bmp_bytes(im);
    // Each row of 3 pixels is 9 bytes, padded to 12 for a multiple of four, so the file is the
    // 54-byte header plus 2 x 12 pixel bytes.
    ASSERT_EQ(b.size(), 54u + 24u);
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    // Standard BMP header fields: file size 78, pixel data offset 54, a 40-byte info header, width
    // 3, height 2, 24 bits per pixel and 24 bytes of image data.
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 78u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 3u);
    EXPECT_EQ(u32(22), 2u);
    EXPECT_EQ(u32(28) & 0xffff, 24u);
    EXPECT_EQ(u32(34), 24u);
    // The bottom row first, blue first.
    EXPECT_EQ(static_cast<unsigned char>(b[54]), 12);
    EXPECT_EQ(static_cast<unsigned char>(b[55]), 11);
    EXPECT_EQ(static_cast<unsigned char>(b[56]), 10);
    // Byte 63 is the first padding byte after the 9 pixel bytes of the bottom row.
    EXPECT_EQ(b[63], 0);
    // The top row starts at 54 + 12 = 66 with its first pixel reversed.
    EXPECT_EQ(static_cast<unsigned char>(b[66]), 3);
    EXPECT_EQ(static_cast<unsigned char>(b[68]), 1);

    // Pixel data shorter than width x height x 3, or an empty image, yields no bytes.
    im.rgb.pop_back();
    EXPECT_TRUE(bmp_bytes(im).empty());
    EXPECT_TRUE(bmp_bytes(rgb_image{}).empty());
}

} // namespace pellucor::test
