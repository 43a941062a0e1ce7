/*
 * Tests the ripple chart windows in a running Qt shell. Each test first prepares results: either a
 * designed and calculated pump, or a grid with a pressure trace built by hand. It then opens the
 * pressure ripple window through the fixture or the flow ripple window through the frame. The
 * checks cover the window's title, markers and line count, pixels of the picture copied to the
 * clipboard, and the name of the saved image. Tests that open a window more than once unload it
 * and run deferred deletes between openings, and the last test checks which kind of project
 * invalidation unloads the flow ripple window.
 */
#include "chart_picture.h"
#include "chart_window_fixture.h"

#include "../performance/perf_fixture.h"

#include "charts/ripple_chart.h"
#include "shell/qt_project_commands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <array>
#include <cmath>
#include <filesystem>

namespace pellucor::test {

namespace {
// The texts of an array of labels.
std::vector<std::string> texts(const std::vector<QLabel*>& labels)
{
    std::vector<std::string> out;
    for (const QLabel* l : labels)
        out.push_back(l->text().toStdString());
    return out;
}

// Pixels of the canvas in a colour.
int pixels_in(const QImage& shot, const QRect& area, const chart_rgb& c)
{
    // Only exact colour matches count, over an inclusive rectangle, because QRect's bottom and
    // right are the last rows and columns inside it; a pixel in a nearby shade is not counted.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixelColor(x, y) == QColor(c.r, c.g, c.b))
                ++n;
    return n;
}
} // namespace

class ripple_window_test : public chart_window_test {
protected:
    // Each call runs create with only the ripple checkbox chosen and returns what the frame's
    // PRESS_RIP_graphview2 gives back, so a test that calls it twice must unload the window in
    // between.
    chart_window& ripple_chart()
    {
        create({&chart_choice_window::ripple_checkbox});
        return frame->PRESS_RIP_graphview2();
    }
};

TEST_F(ripple_window_test, the_worked_designs_pressure_ripple_picture)
{
    // The program folder is kept and put back around design_with_ports, so the later steps see the
    // fixture's folder whatever the design step sets.
    const std::string program_folder = ctx.program_folder;
    ASSERT_TRUE(design_with_ports(ctx));
    ctx.program_folder = program_folder;
    ctx.app_state.project_name = "Pump A";
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    const perf_results_record& r = ctx.perf_results;
    // The y axis needs a span, so the calculated trace must rise above its minimum before the
    // window opens.
    ASSERT_GT(r.pressure_trace_max, r.pressure_trace_min);
    chart_window& w = ripple_chart();
    EXPECT_EQ(w.windowTitle(), "Pressure Ripple");
    EXPECT_EQ(w.legend_frame, nullptr);
    EXPECT_EQ(w.popupclose, nullptr);
    // The calculated curve keeps 361 line elements; the flow window in a later test, with no
    // trace, keeps only one.
    EXPECT_EQ(w.graph_line->count(), 361);

    w.popupcopy->trigger();
    const QImage shot = clip->image();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(expect_chart_picture(w, shot), 600);
    // One curve in the design colour across the whole x axis, and the
    // canvas's own colour above the trace's top.
    const chart_controls& c = w.controls();
    // Probes 30 units inside the start of element 0 and inside the end of element 360, so each
    // check lands on the drawn curve near the ends of the x axis rather than on the axis itself.
    EXPECT_TRUE(colour_near(shot, pixel_of(w, c.graph_line[0].x1 + 30, c.graph_line[0].y1), chart_design_line_colour));
    EXPECT_TRUE(colour_near(shot, pixel_of(w, c.graph_line[360].x2 - 30, c.graph_line[360].y2),
                            chart_design_line_colour));
    EXPECT_EQ(shot.pixelColor(pixel_of(w, 4000, 400)), QColor(224, 224, 224));

    // What the Resize after the showing left: its markers, the Load's titles.
    std::vector<std::string> markers;
    // The expected y markers come from the resize pass, because the Resize that runs when the
    // window is shown replaces the Load's markers.
    for (double v : pressure_ripple_marker_values(r, chart_pass::resize))
        markers.push_back(joined_number_text(v, '.'));
    EXPECT_EQ(texts(w.yaxis_marker), markers);
    EXPECT_EQ(texts(w.xaxis_marker), (std::vector<std::string>{"0", "60", "120", "180", "240", "300", "360"}));
    const std::string ripple = joined_number_text(r.ripple_percent, '.');
    // The title embeds the same ripple text that names the saved image below.
    EXPECT_EQ(w.graph_title->text().toStdString(), "Pressure Ripple (bar) @ 1000rpm : Ripple = " + ripple + "%");
    EXPECT_EQ(w.xaxis_title->text(), "Pump Rotation Angle (°)");

    // The saved image is named with the ripple value.
    w.popupsave->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    // The file name is the project name, the title text and the ripple value, with a blank before
    // the extension.
    EXPECT_TRUE(std::filesystem::exists(folder / "images" / ("Pump A. Pressure Ripple = " + ripple + " .bmp")));
}

// The pitch count comes from the calculated design, not from a lobe count
// typed into the design window since.
TEST_F(ripple_window_test, the_pressure_ripple_reads_the_lobes_of_the_calculated_design)
{
    const std::string program_folder = ctx.program_folder;
    ASSERT_TRUE(design_with_ports(ctx));
    ctx.program_folder = program_folder;
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    // Only visible elements are kept, so hidden elements cannot make two equal curves differ.
    const auto curve = [](const chart_window& w) {
        std::vector<std::array<double, 4>> ends;
        for (const chart_line& l : w.controls().graph_line)
            if (l.visible)
                ends.push_back({l.x1, l.y1, l.x2, l.y2});
        return ends;
    };
    const auto seven = curve(ripple_chart());
    ASSERT_FALSE(seven.empty());
    // Unloading and flushing deferred deletes lets the next ripple_chart call build a new window
    // instead of returning the old one.
    frame->PRESS_RIP_graphview2.unload();
    run_deferred_deletes();
    // Lobe counts of 9 and 4 set after the calculation must still give the curve drawn before they
    // changed.
    for (std::int32_t lobes : {9, 4}) {
        ctx.rotor_design.num_lobes = lobes;
        EXPECT_EQ(curve(ripple_chart()), seven) << lobes;
        frame->PRESS_RIP_graphview2.unload();
        run_deferred_deletes();
    }
}

TEST_F(ripple_window_test, the_window_shows_the_resize_markers_of_an_8_to_10_bar_trace)
{
    take_as_grid(ctx, 7);
    auto& r = ctx.perf_results;
    // Each sample is (9 + cos) times 101300: 10 bar at v = 0 and v = 600, 8 bar at v = 300, so the
    // trace spans exactly the max and min set below.
    for (int v = 0; v <= 600; ++v)
        r.pressure_trace[v] = (9 + std::cos(v * 6.2831854 / 600)) * 101300;
    r.pressure_trace_max = 10 * 101300;
    r.pressure_trace_min = 8 * 101300;
    r.ripple_percent = 22.22;
    chart_window& w = ripple_chart();
    // The five markers step down by 1.2 from the maximum of 10.
    EXPECT_EQ(texts(w.yaxis_marker), (std::vector<std::string>{"10", "8.8", "7.6", "6.4", "5.2"}));
    w.popupcopy->trigger();
    EXPECT_GE(expect_chart_picture(w, clip->image()), 600);
    // Smaller, the same chart.
    const QSize frame_size = w.frameGeometry().size() - w.size();
    w.resize(400 - frame_size.width(), 300 - frame_size.height());
    QApplication::processEvents();
    // The resize moves the chart but keeps the same marker texts; only the size the copied picture
    // must reach drops, to 400.
    EXPECT_EQ(texts(w.yaxis_marker), (std::vector<std::string>{"10", "8.8", "7.6", "6.4", "5.2"}));
    w.popupcopy->trigger();
    EXPECT_GE(expect_chart_picture(w, clip->image()), 400);
}

TEST_F(ripple_window_test, the_flow_ripple_window_opens_without_drawing_a_zero_span)
{
    take_as_grid(ctx, 7);
    ctx.perf_results.ripple_window_start = 100.25;
    chart_window& w = frame->RIPPLE_graphview2();
    EXPECT_EQ(w.objectName(), "RIPPLE_graphview2");
    EXPECT_TRUE(w.is_open());
    // Opening this window leaves chart_state's ripple_chart_open flag unset.
    EXPECT_FALSE(ctx.chart_state.ripple_chart_open);
    EXPECT_EQ(w.windowTitle(), "");
    EXPECT_EQ(twips_box(w).top, 1200);
    EXPECT_EQ(twips_box(w).left, 1200);
    EXPECT_EQ(w.legend_frame, nullptr);
    EXPECT_FALSE(w.popupsave->isEnabled());
    w.show();
    QApplication::processEvents();
    // The showing's Resize fits the design size 8670 x 5865.
    EXPECT_NEAR(w.controls().picture_width, 1.520325 * (5865 - 735), 0.01);
    // With no ripple value the title keeps an empty gap before the percent sign, one line element
    // stays and the first y marker is hidden.
    EXPECT_EQ(w.graph_title->text(), "Flow Ripple (Lit/sec) @ 1000rpm : Ripple = %");
    EXPECT_EQ(texts(w.xaxis_marker), (std::vector<std::string>{"0", "60", "120", "180", "240", "300", "360"}));
    EXPECT_EQ(w.graph_line->count(), 1);
    EXPECT_FALSE(w.yaxis_marker.front()->isVisible());

    w.popupcopy->trigger();
    const QImage shot = clip->image();
    ASSERT_FALSE(shot.isNull());
    // No curve anywhere on the canvas, the axes and the x labels are there.
    EXPECT_EQ(pixels_in(shot, w.Picture1->geometry(), chart_design_line_colour), 0);
    EXPECT_GT(pixels_in(shot, w.Picture1->geometry(), chart_axis_colour), 500);
    // Each x label is mapped into Picture1's coordinates and must fit wholly inside the canvas.
    for (const QLabel* l : w.xaxis_marker) {
        const QRect at(l->mapTo(w.Picture1, QPoint(0, 0)), l->size());
        EXPECT_TRUE(w.Picture1->rect().contains(at)) << l->text().toStdString();
    }
    w.popupsave->trigger();
    // The empty ripple value leaves two blanks between the equals sign and the extension.
    EXPECT_TRUE(std::filesystem::exists(folder / "images" / "Pump A. Flow Ripple =  .bmp"));
}

TEST_F(ripple_window_test, open_unloads_the_flow_ripple_window_and_new_does_not)
{
    // The accessor call loads the window. Passing false leaves it loaded, passing true unloads it,
    // and a second true on an unloaded window changes nothing.
    frame->RIPPLE_graphview2();
    invalidate_project_results(*frame, false);
    EXPECT_TRUE(frame->RIPPLE_graphview2.is_loaded());
    invalidate_project_results(*frame, true);
    EXPECT_FALSE(frame->RIPPLE_graphview2.is_loaded());
    // Not loaded: nothing happens.
    invalidate_project_results(*frame, true);
    EXPECT_FALSE(frame->RIPPLE_graphview2.is_loaded());
}

} // namespace pellucor::test
