/*
 * Drives real chart windows through the main frame fixture. It covers opening windows from the
 * chart choice window, refusing when the performance grid does not belong to the calculated
 * design, and replacing or keeping windows on a second Create Charts. It also covers placing and
 * resizing with the canvas aspect kept, copying, saving and printing the picture, dragging the
 * window and its legend, and closing. Sizes are read in twips through twips_box; the picture
 * geometry shows 15 twips per pixel, as 8415 / 15 = 561. Pointer input is sent straight to widgets
 * as synthetic events, and deletions are checked only after run_deferred_deletes.
 */
#include "chart_picture.h"
#include "chart_window_fixture.h"

#include "../performance/perf_fixture.h"

#include "charts/chart_texts.h"
#include "charts/flow_chart.h"
#include "core/line_file.h"
#include "core/output_texts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace pellucor::test {

namespace {
// Member pointers to the seven chart check boxes, so create can tick them on the chart choice
// window the frame returns.
QCheckBox* chart_choice_window::* const all_boxes[] = {
    &chart_choice_window::flow_checkbox, &chart_choice_window::power_checkbox,
    &chart_choice_window::stress_checkbox, &chart_choice_window::ripple_checkbox,
    &chart_choice_window::ve_checkbox, &chart_choice_window::effic_checkbox,
    &chart_choice_window::ovr_effic_checkbox};

// The outer size of a window set as a user's drag would: one resize.
void drag_outer_size(QWidget& w, int width_px, int height_px)
{
    // resize sets the client size, so the window decorations are taken off to reach the requested
    // outer size. processEvents then delivers the one resize.
    const QSize frame = w.frameGeometry().size() - w.size();
    w.resize(width_px - frame.width(), height_px - frame.height());
    QApplication::processEvents();
}

// A pointer event on a widget at a point of its own (pixels).
void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // A release reports no held buttons; a press or move holds the button it names.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is mapped from the target, so a handler reading either position sees the
    // same point.
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once, so the next line can check the effect.
    QApplication::sendEvent(target, &e);
}
} // namespace

TEST_F(chart_window_test, create_charts_with_every_box_opens_seven_cascading_windows)
{
    // No box ticked: nothing opens.
    create({});
    for (int k = 0; k < chart_kinds; ++k)
        EXPECT_FALSE(frame->chart(static_cast<chart_kind>(k)).is_loaded());

    create({std::begin(all_boxes), std::end(all_boxes)});
    const char* titles[] = {"Pump Flow",             "Drive Power",           "Contact Stress",    "Pressure Ripple",
                            "Volumetric Efficiency", "Mechanical Efficiency", "Overall Efficiency"};
    for (int k = 0; k < chart_kinds; ++k) {
        const auto kind = static_cast<chart_kind>(k);
        SCOPED_TRACE(titles[k]);
        ASSERT_TRUE(frame->chart(kind).is_loaded());
        chart_window& w = frame->chart(kind)();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isWindow());
        EXPECT_EQ(w.windowTitle(), titles[k]);
        EXPECT_TRUE(chart_open_flag(ctx.chart_state, kind));
        const layout_box b = twips_box(w);
        // Each window cascades 300 twips further down and right than the previous one.
        EXPECT_EQ(b.top, 300 * (k + 1));
        EXPECT_EQ(b.left, 300 * (k + 1));
        // The first resize: 8790 x 6270 with the canvas 8415 x 5535.
        EXPECT_EQ(b.width, 8790);
        EXPECT_NEAR(b.height, 6270, 0.01);
        EXPECT_NEAR(w.controls().picture_width, 8415, 0.01);
        EXPECT_NEAR(w.controls().picture_height, 5535, 0.01);
        // The canvas at 8415 x 5535 twips is 561 x 369 pixels.
        EXPECT_EQ(w.Picture1->geometry(), QRect(8, 8, 561, 369));
        // Save stays disabled until a Copy has put the picture on the clipboard.
        EXPECT_FALSE(w.popupsave->isEnabled());
        // Only the flow window has a Close chart item, and only the ripple window lacks a legend
        // frame.
        EXPECT_EQ(w.popupclose != nullptr, kind == chart_kind::flow);
        EXPECT_EQ(w.legend_frame != nullptr, kind != chart_kind::ripple);
    }
    EXPECT_EQ(frame->HERTZ_graphview2().legend_frame->title(), "Delivery Pressure");
    EXPECT_EQ(frame->FLOW_graphview2().legend_frame->title(), "Pump Speed");
}

// Create Charts shows the grid of the calculated design only: with none, or
// with a calculated design the grid was not computed from, it refuses with
// the message of what must be calculated again and opens nothing.
TEST_F(chart_window_test, create_charts_refuses_a_grid_of_no_calculated_design)
{
    // Each row breaks the link between the grid and the calculated design in one way and names the
    // refusal message it expects.
    const struct {
        const char* name;
        int language;
        void (*event)(context&);
        const text_pair* refusal; // names what must be calculated again
    } rows[] = {
        {"no calculated design", 1, [](context& c) { end_calculated_design(c); },
         &output_texts::profiles_not_calculated},
        {"in German", 2, [](context& c) { end_calculated_design(c); },
         &output_texts::profiles_not_calculated},
        {"a later calculated design with its ports and Calculate Performance enabled", 1,
         [](context& c) {
             // A second calculated design leaves the grid recorded against the earlier one, so the
             // message asks for the performance to be calculated again.
             take_calculated_design(c);
             take_designed_ports(c);
             c.app_state.calc_perf_enabled = true;
         },
         &output_texts::performance_not_calculated},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row starts from a matching grid, so only the row's event makes the difference.
        take_as_grid(ctx);
        ctx.app_state.ui_language = static_cast<std::int16_t>(r.language);
        r.event(ctx);
        dlg.messages.clear();
        create({&chart_choice_window::flow_checkbox, &chart_choice_window::ripple_checkbox});
        // Exactly one message, in the row's language, and neither ticked window opens.
        EXPECT_EQ(dlg.texts(), std::vector<std::string>{pick(*r.refusal, r.language)});
        EXPECT_FALSE(frame->FLOW_graphview2.is_loaded());
        EXPECT_FALSE(frame->PRESS_RIP_graphview2.is_loaded());
    }
    // The grid of the calculated design again: the charts open.
    take_as_grid(ctx);
    dlg.messages.clear();
    create({&chart_choice_window::flow_checkbox});
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_TRUE(frame->FLOW_graphview2.is_loaded());
}

TEST_F(chart_window_test, create_charts_again_replaces_only_the_ticked_windows)
{
    create({&chart_choice_window::flow_checkbox, &chart_choice_window::power_checkbox});
    QPointer<chart_window> old_flow = &frame->FLOW_graphview2();
    // Both windows are moved and both copied, so each has a non-default place and an enabled Save.
    set_twips_left(*old_flow, 4500);
    chart_window& power = frame->LOAD_graphview2();
    set_twips_top(power, 3000);
    power.popupcopy->trigger();
    ASSERT_TRUE(power.popupsave->isEnabled());
    old_flow->popupcopy->trigger();
    // Flow stays ticked from the first create and power is unticked, so the second Create Charts
    // replaces only the flow window.
    frame->select_graphs().power_checkbox->setChecked(false);
    create({});
    // The old flow window is deleted later, so its QPointer is checked only after the deferred
    // deletes.
    run_deferred_deletes();
    EXPECT_TRUE(old_flow.isNull());
    chart_window& flow = frame->FLOW_graphview2();
    // The new flow window is back at the default place with Save disabled again.
    EXPECT_EQ(twips_box(flow).left, 300);
    EXPECT_FALSE(flow.popupsave->isEnabled());
    // The unticked one stays as it was.
    EXPECT_EQ(&frame->LOAD_graphview2(), &power);
    EXPECT_EQ(twips_box(power).top, 3000);
    EXPECT_TRUE(power.popupsave->isEnabled());
}

TEST_F(chart_window_test, a_stored_layout_places_the_window_and_a_0_takes_the_default)
{
    chart_box& stored = ctx.app_state.chart_layout.charts[0];
    // Height 7000, width 9000, top 1500 and a left of 0, which falls back to the first cascade
    // position of 300.
    stored = {7000, 9000, 1500, 0};
    chart_window& w = flow_chart();
    const layout_box b = twips_box(w);
    EXPECT_EQ(b.top, 1500);
    EXPECT_EQ(b.left, 300);
    // 9000 x 7000 fits the canvas to 8625 x 5673.16 at its aspect.
    EXPECT_NEAR(w.controls().picture_width, 8625, 0.01);
    EXPECT_NEAR(b.height, 8625 / 1.520325 + 735, 0.01);
    EXPECT_EQ(b.width, 9000);
}

TEST_F(chart_window_test, a_manual_resize_keeps_the_canvas_aspect)
{
    chart_window& w = flow_chart();
    // 5010 x 6630 twips: the width decides.
    drag_outer_size(w, 334, 442);
    layout_box b = twips_box(w);
    EXPECT_EQ(b.width, 5010);
    EXPECT_NEAR(b.height, 4635 / 1.520325 + 735, 0.01);
    EXPECT_NEAR(w.controls().picture_width, 4635, 0.01);
    EXPECT_NEAR(w.controls().picture_height, 3048.69, 0.01);
    EXPECT_EQ(w.Picture1->size(), QSize(309, 203));
    EXPECT_NEAR(w.controls().x_axis.x2, 4635 - 495, 0.01);
    // Made taller only: the height snaps back.
    drag_outer_size(w, 586, 600);
    b = twips_box(w);
    EXPECT_EQ(b.width, 8790);
    EXPECT_NEAR(b.height, 6270, 0.01);
    // Made wider only: the width snaps back.
    drag_outer_size(w, 700, 418);
    b = twips_box(w);
    EXPECT_NEAR(b.width, 8790, 15);
    EXPECT_NEAR(w.controls().picture_width / w.controls().picture_height, 1.520325, 1e-9);
    // Too small for a canvas: nothing changes.
    const chart_controls before = w.controls();
    // 20 x 40 pixels leave no room for a canvas, so the controls stay exactly as before.
    drag_outer_size(w, 20, 40);
    EXPECT_EQ(w.controls().picture_width, before.picture_width);
    EXPECT_EQ(w.controls().x_axis.x2, before.x_axis.x2);
}

namespace {
// Counts the Resizes that reach the chart.
class counting_chart : public chart_drawer {
public:
    // draws counts loads and redraws counts resizes, so the test can tell how often each pass
    // reached the chart.
    int draws = 0, redraws = 0;
    void draw(chart_controls&, const chart_inputs&) override { ++draws; }
    void redraw(chart_controls&, const chart_inputs&) override { ++redraws; }
};
} // namespace

TEST_F(chart_window_test, a_resize_inside_a_resize_does_not_run_again)
{
    auto drawer = std::make_unique<counting_chart>();
    counting_chart* counts = drawer.get();
    // The window is built directly on flow_ripple_plan, outside Create Charts.
    auto* w = new chart_window(*frame, flow_ripple_plan(), std::move(drawer));
    w->on_load();
    // Placing the window in the Load finds the flag clear.
    EXPECT_EQ(counts->draws, 1);
    EXPECT_EQ(counts->redraws, 0);
    EXPECT_TRUE(w->is_open());
    // The window is open by its own state while the flow chart's open flag stays clear.
    EXPECT_FALSE(ctx.chart_state.flow_chart_open); // a flag of its own
    EXPECT_EQ(twips_box(*w).top, 1200);
    EXPECT_EQ(w->windowTitle(), "");
    w->show();
    QApplication::processEvents();
    // The showing's Resize fits 8670 x 5865 to 7799.27 x 5865 and raises
    // another resize, which is not handled again.
    EXPECT_EQ(counts->redraws, 1);
    EXPECT_NEAR(twips_box(*w).width, 1.520325 * (5865 - 735) + 375, 0.01);
    // A user's resize is handled once more, giving one redraw.
    drag_outer_size(*w, 400, 300);
    EXPECT_EQ(counts->redraws, 2);
    delete w;
}

namespace {
// Fails halfway through its drawing.
class failing_chart : public chart_drawer {
public:
    // The title is set before the fault, so the test can see what a failed draw leaves behind.
    void draw(chart_controls& c, const chart_inputs&) override
    {
        c.graph_title.text = "drawn";
        raise_calc_error(calc_fault::division_by_zero);
    }
    // The resize pass fails too, after the fit has already run.
    void redraw(chart_controls&, const chart_inputs&) override { raise_calc_error(calc_fault::overflow); }
};
} // namespace

TEST_F(chart_window_test, a_chart_that_fails_still_opens_with_what_it_drew)
{
    auto* w = new chart_window(*frame, flow_ripple_plan(), std::make_unique<failing_chart>());
    // The load absorbs the fault: the window opens, Save stays disabled and the title keeps its
    // text.
    w->on_load();
    EXPECT_TRUE(w->is_open());
    EXPECT_FALSE(w->popupsave->isEnabled());
    EXPECT_EQ(w->graph_title->text(), "drawn");
    w->show();
    QApplication::processEvents();
    // The Resize ended at the failure, after the fit.
    EXPECT_NEAR(w->controls().picture_width, 1.520325 * (5865 - 735), 0.01);
    delete w;
}

TEST_F(chart_window_test, copy_then_save_writes_a_bitmap_another_reader_opens)
{
    chart_window& w = flow_chart();
    // Save Chart Image cannot be used before Copy Chart.
    EXPECT_FALSE(w.popupsave->isEnabled());
    // The clipboard holds no image before the first Copy.
    EXPECT_TRUE(clip->image().isNull());
    w.popupcopy->trigger();
    EXPECT_TRUE(w.popupsave->isEnabled());
    // Copy puts the whole window on the clipboard, not just the canvas.
    EXPECT_EQ(clip->image().size(), w.size());
    w.popupsave->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    // The file is named from the project "Pump A" and the flow suffix, inside the images folder.
    const std::filesystem::path file = folder / "images" / "Pump A. Pump Flow.bmp";
    ASSERT_TRUE(std::filesystem::exists(file));

    // identify prints the format, width and height of the written file.
    const std::string identify = "identify -format '%m %w %h' '" + file.string() + "' 2>&1";
    if (std::system("command -v identify >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    FILE* p = popen(identify.c_str(), "r");
    ASSERT_TRUE(p);
    char out[256] = {};
    // The buffer is zero-filled and read one byte short, so out always ends in a terminator.
    const std::size_t n = std::fread(out, 1, sizeof out - 1, p);
    EXPECT_EQ(pclose(p), 0) << out;
    // ImageMagick names the Windows 3 form BMP3.
    EXPECT_EQ(std::string(out, n), "BMP3 " + std::to_string(w.width()) + " " + std::to_string(w.height()));
}

TEST_F(chart_window_test, save_names_the_file_by_language_and_keeps_it_in_images)
{
    ctx.app_state.ui_language = 2;
    // In language 2, a project name with "../" still lands inside images as ".._escape".
    ctx.app_state.project_name = "../escape";
    chart_window& w = flow_chart();
    w.popupcopy->trigger();
    w.popupsave->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    EXPECT_TRUE(std::filesystem::exists(folder / "images" / ".._escape. Pumpen Sie Ablauf.bmp"));
    // Nothing is written one folder up.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape. Pumpen Sie Ablauf.bmp"));
    // The uncalled test saver writes test.bmp into the program folder.
    w.save_test_bitmap();
    EXPECT_TRUE(std::filesystem::exists(folder / "test.bmp"));
}

TEST_F(chart_window_test, a_failed_save_names_the_file)
{
    chart_window& w = flow_chart();
    w.popupcopy->trigger();
    // Removing the images folder makes the write fail.
    std::filesystem::remove_all(folder / "images");
    w.popupsave->trigger();
    const std::string path = (folder / "images" / "Pump A. Pump Flow.bmp").string();
    ASSERT_EQ(dlg.messages.size(), 1u);
    // rfind at position 0 checks that the message starts with the heading and the path; the
    // system's reason may follow.
    EXPECT_EQ(dlg.messages[0].text.rfind("The chart image could not be saved:\r" + path, 0), 0u) << dlg.last_message();
    // The window stays open with Save still enabled, so the save can be tried again.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.popupsave->isEnabled());

    // A clipboard that lost its picture meanwhile.
    std::filesystem::create_directories(folder / "images");
    // The folder exists again but the clipboard image is empty, so the failure message ends with
    // that reason and no file is written.
    clip->set_image(QImage());
    w.popupsave->trigger();
    ASSERT_EQ(dlg.messages.size(), 2u);
    EXPECT_EQ(dlg.messages[1].text,
              "The chart image could not be saved:\r" + path + "\rThe clipboard holds no chart image.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(chart_window_test, the_flow_chart_picture_shows_its_curves_axes_and_labels)
{
    chart_window& w = flow_chart();
    w.popupcopy->trigger();
    const QImage shot = clip->image();
    ASSERT_FALSE(shot.isNull());
    // 30 visible segments offer up to 60 checked points, some of which fall under the legend or at
    // crowded crossings.
    EXPECT_GE(expect_chart_picture(w, shot), 50);
    // The canvas's own colour around the curves.
    EXPECT_EQ(shot.pixelColor(pixel_of(w, 2000, 300)), QColor(224, 224, 224));
    // The texts as the Resize left them.
    EXPECT_EQ(w.xaxis_marker.size(), 6u);
    // Pressures run from 1 to 10 bar in five steps of 1.8, so marker 1 reads 2.8. The top y label
    // is the largest flow of 60 l/min.
    EXPECT_EQ(w.xaxis_marker[1]->text(), "2.8");
    EXPECT_EQ(w.yaxis_marker[0]->text(), "60");
    EXPECT_EQ(w.graph_title->text(), "Pump Flow (Lit/min)");
    EXPECT_EQ(w.legend_label[5]->text(), "5000");
    EXPECT_EQ(w.graph_line->count(), 36);

    // The same at another size.
    drag_outer_size(w, 400, 300);
    w.popupcopy->trigger();
    EXPECT_GE(expect_chart_picture(w, clip->image()), 40);
}

TEST_F(chart_window_test, the_worked_designs_flow_chart_picture)
{
    // The program folder is restored after design_with_ports, so the later save and layout files
    // stay in this test's folder.
    const std::string program_folder = ctx.program_folder;
    ASSERT_TRUE(design_with_ports(ctx));
    ctx.program_folder = program_folder;
    ASSERT_TRUE(calculate_performance(ctx, oil_controls()).calculated);
    // The flows must spread, or the y scale would have no range.
    ASSERT_GT(ctx.perf_results.flow_max, ctx.perf_results.flow_min);
    chart_window& w = flow_chart();
    w.popupcopy->trigger();
    EXPECT_GE(expect_chart_picture(w, clip->image()), 50);
    // 1000 to 2000 rpm, 10 to 60 bar.
    EXPECT_EQ(w.legend_label[1]->text(), "1200");
    EXPECT_EQ(w.xaxis_marker[5]->text(), "60");
    // The top label is the largest flow in litres per minute, cut.
    EXPECT_EQ(w.yaxis_marker[0]->text().toStdString(),
              flow_value_text(ctx.perf_results.flow_max * 60000, ctx.app_state.decimal_separator));
}

TEST_F(chart_window_test, the_layout_saver_keeps_an_open_charts_place)
{
    chart_window& w = flow_chart();
    set_twips_left(w, 4500);
    save_screen_layout(*frame);
    // The saver writes screen.ini in the program folder. A chart's block is its name, then height,
    // width, top, left and a blank line.
    const auto lines = read_line_file((folder / "screen.ini").string());
    ASSERT_TRUE(lines);
    const auto at = std::find(lines->begin(), lines->end(), "Flow Chart");
    ASSERT_NE(at, lines->end());
    ASSERT_GE(lines->end() - at, 6);
    // The height is the canvas's 8415 / 1.520325 = 5535.0007 and 735.
    EXPECT_EQ((std::vector<std::string>(at, at + 6)),
              (std::vector<std::string>{"Flow Chart", " 6270.001 ", " 8790 ", " 300 ", " 4500 ", ""}));
    // A chart that was never opened writes no block.
    EXPECT_EQ(std::find(lines->begin(), lines->end(), "Power Chart"), lines->end());
}

TEST_F(chart_window_test, the_margin_drags_the_window_and_opens_the_popup)
{
    chart_window& w = flow_chart();
    const layout_box start = twips_box(w);
    // A right press opens the popup and ends any drag.
    ctx.chart_state.chart_drag_active = true;
    mouse(&w, QEvent::MouseButtonPress, Qt::RightButton, QPoint(3, 3));
    EXPECT_TRUE(w.graphpopupmenu->isVisible());
    EXPECT_FALSE(ctx.chart_state.chart_drag_active);
    w.graphpopupmenu->hide();
    mouse(&w, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(3, 3));

    // A left drag: one 20-twip step per axis per move.
    mouse(&w, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(4, 4));
    EXPECT_TRUE(ctx.chart_state.chart_drag_active);
    // The press at 4 pixels is stored as 4 x 15 = 60 twips.
    EXPECT_EQ(ctx.chart_state.chart_drag_x, 60);
    // 6 pixels right is 90 twips past the press point, more than 20, so left steps 20. The
    // unchanged y gives no vertical step.
    mouse(&w, QEvent::MouseMove, Qt::LeftButton, QPoint(10, 4));
    EXPECT_EQ(twips_box(w).left, start.left + 20);
    EXPECT_EQ(twips_box(w).top, start.top);
    // Measured from the 60, 60 press point, (0, 0) is 60 twips back on both axes: one step of 20
    // each.
    mouse(&w, QEvent::MouseMove, Qt::LeftButton, QPoint(0, 0));
    EXPECT_EQ(twips_box(w).left, start.left);
    EXPECT_EQ(twips_box(w).top, start.top - 20);
    mouse(&w, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(0, 0));
    EXPECT_FALSE(ctx.chart_state.chart_drag_active);
    // After the release, moves no longer drag the window.
    mouse(&w, QEvent::MouseMove, Qt::NoButton, QPoint(50, 50));
    EXPECT_EQ(twips_box(w).left, start.left);

    // The canvas handles no pointer events: no drag, no popup.
    mouse(w.Picture1, QEvent::MouseButtonPress, Qt::RightButton, QPoint(100, 100));
    mouse(w.Picture1, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    EXPECT_FALSE(w.graphpopupmenu->isVisible());
    EXPECT_FALSE(ctx.chart_state.chart_drag_active);
}

TEST_F(chart_window_test, the_legend_drags_inside_the_canvas_and_the_next_resize_clamps_it)
{
    chart_window& w = flow_chart();
    const double left = w.controls().legend->left, top = w.controls().legend->top;
    // A press on the legend starts the legend drag, not the window drag.
    mouse(w.legend_frame, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    EXPECT_TRUE(ctx.chart_state.legend_drag_active);
    EXPECT_FALSE(ctx.chart_state.chart_drag_active);
    // 300 moves of one 20-twip step each take the legend 6000 twips up and left.
    for (int i = 0; i < 300; ++i)
        mouse(w.legend_frame, QEvent::MouseMove, Qt::LeftButton, QPoint(0, 0));
    mouse(w.legend_frame, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(0, 0));
    EXPECT_FALSE(ctx.chart_state.legend_drag_active);
    // No clamp while dragging.
    EXPECT_EQ(w.controls().legend->left, left - 6000);
    EXPECT_EQ(w.controls().legend->top, top - 6000);
    // The frame's pixel position is the twip position divided by 15 and rounded.
    EXPECT_EQ(w.legend_frame->x(), static_cast<int>(std::lround((left - 6000) / 15)));
    // The next resize fits the window and clamps the legend back to 100, 100.
    drag_outer_size(w, 586, 419);
    EXPECT_EQ(w.controls().legend->left, 100);
    EXPECT_EQ(w.controls().legend->top, 100);
    // The right button does nothing on the legend.
    mouse(w.legend_frame, QEvent::MouseButtonPress, Qt::RightButton, QPoint(20, 20));
    EXPECT_FALSE(w.graphpopupmenu->isVisible());
}

TEST_F(chart_window_test, close_chart_and_the_close_box_unload_the_window)
{
    chart_window& w = flow_chart();
    ASSERT_TRUE(ctx.chart_state.flow_chart_open);
    EXPECT_EQ(w.popupclose->text(), "Close chart");
    // Close chart clears the open flag at once, while the window itself is deleted later.
    w.popupclose->trigger();
    EXPECT_FALSE(ctx.chart_state.flow_chart_open);
    run_deferred_deletes();
    EXPECT_FALSE(frame->FLOW_graphview2.is_loaded());

    create({&chart_choice_window::ve_checkbox});
    ASSERT_TRUE(ctx.chart_state.ve_chart_open);
    // The window's close box clears the VE flag the same way.
    frame->VE_graphview2().close();
    EXPECT_FALSE(ctx.chart_state.ve_chart_open);
    run_deferred_deletes();
    EXPECT_FALSE(frame->VE_graphview2.is_loaded());
}

namespace {
// A print dialog the user cancels.
class cancelled_printer : public printer_service {
public:
    // Returning false stands for the user cancelling the print dialog.
    bool print(const QString&, const std::function<void(QPrinter&)>&) override { return false; }
};

// No default printer; the print dialog's choice is a PDF file.
class no_default_printer : public pdf_printer {
public:
    using pdf_printer::pdf_printer;
    // dialogs counts how often the print dialog was offered.
    int dialogs = 0;
    bool print(const QString& title, const std::function<void(QPrinter&)>& paint) override
    {
        ++dialogs;
        return pdf_printer::print(title, paint);
    }
    // Refusing to print without a dialog makes the window fall back to the dialog, whose choice
    // here is a PDF file.
    bool print_without_dialog(const QString&, const std::function<void(QPrinter&)>&) override { return false; }
};
} // namespace

TEST_F(chart_window_test, print_puts_the_window_picture_on_a_page)
{
    const std::filesystem::path pdf = folder / "chart.pdf";
    // pdf_printer renders the page into the given file instead of a device.
    frame->set_printer(std::make_unique<pdf_printer>(QString::fromStdString(pdf.string())));
    chart_window& w = flow_chart();
    w.popupprint->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (std::system("command -v pdfimages >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler's pdfimages is not installed";
    const std::string list = "pdfimages -list '" + pdf.string() + "' 2>&1";
    FILE* p = popen(list.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    // The whole listing is read, since its length is not known ahead.
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << out;
    // One image of the window's size.
    std::vector<std::string> words;
    std::istringstream in(out);
    for (std::string word; in >> word;)
        words.push_back(word);
    // In the pdfimages listing, the type word "image" is followed by the width and the height.
    const auto image = std::find(words.begin(), words.end(), "image");
    ASSERT_LE(image + 3, words.end()) << out;
    EXPECT_EQ(image[1], std::to_string(w.width())) << out;
    EXPECT_EQ(image[2], std::to_string(w.height())) << out;
    // Exactly one image: the window's picture on one page.
    EXPECT_EQ(std::count(words.begin(), words.end(), "image"), 1) << out;

    // Cancel in the print dialog prints nothing and says nothing.
    frame->set_printer(std::make_unique<cancelled_printer>());
    // A cancelled dialog shows no message.
    w.popupprint->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
}

TEST_F(chart_window_test, without_a_printer_print_offers_a_pdf_file_and_a_failure_says_why)
{
    chart_window& w = flow_chart();
    const std::filesystem::path pdf = folder / "offered.pdf";
    auto offered = std::make_unique<no_default_printer>(QString::fromStdString(pdf.string()));
    no_default_printer* printer = offered.get();
    frame->set_printer(std::move(offered));
    w.popupprint->trigger();
    EXPECT_TRUE(dlg.messages.empty()) << dlg.last_message();
    // The silent print failed, so the dialog was offered exactly once and its PDF written.
    EXPECT_EQ(printer->dialogs, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);

    // A PDF file that cannot be written: its path and the system's reason,
    // in the language of the program.
    for (int language : {1, 2}) {
        ctx.app_state.ui_language = static_cast<std::int16_t>(language);
        dlg.messages.clear();
        // A file in a folder that does not exist cannot be written. The message gives the
        // localised heading, the path and the system's reason, separated by "\r".
        const std::filesystem::path missing = folder / "no such folder" / "chart.pdf";
        frame->set_printer(std::make_unique<pdf_printer>(QString::fromStdString(missing.string())));
        w.popupprint->trigger();
        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text, std::string(language == 2 ? "Das Diagramm konnte nicht gedruckt werden."
                                                                  : "The chart could not be printed.") +
                                            "\r" + missing.string() + "\rNo such file or directory");
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
}

} // namespace pellucor::test
