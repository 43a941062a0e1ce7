/*
 * Tests saving and restoring window geometry in screen.ini, using frame_test's frame, ctx and dlg.
 * Geometry is handled in twips, 15 to a pixel. Each section of the file is a name line, four
 * number lines (height, width, top, left) and a blank line, all ending in CRLF. The tests set
 * boxes with set_twips_*, trigger the Screen menu actions or call save_screen_layout and
 * apply_screen_layout. They then compare the file's lines or twips_box of each window's outer
 * widget.
 */
#include "charts/chart_window.h"
#include "shell/explain_window.h"
#include "shell/qt_screen_layout.h"

#include "frame_fixture.h"

#include <QMdiSubWindow>

namespace pellucor::test {
namespace fs = std::filesystem;

namespace {
// Calling get() loads the window first, so outer() has a widget to return.
template <typename Slot>
QWidget& outer_of(Slot& slot)
{
    slot.get();
    return *slot.outer();
}

class screen_layout : public frame_test {
protected:
    layout_box box_of(QWidget* outer) { return twips_box(*outer); }
    std::string layout_path() { return file("screen.ini"); }
};

void expect_box(const layout_box& b, float h, float w, float t, float l, const char* what)
{
    EXPECT_EQ(b.height, h) << what;
    EXPECT_EQ(b.width, w) << what;
    EXPECT_EQ(b.top, t) << what;
    EXPECT_EQ(b.left, l) << what;
}
} // namespace

TEST_F(screen_layout, twips_read_back_as_set_until_moved)
{
    QWidget& w = outer_of(frame->portdes);
    // 8995 twips is 599.67 pixels; the exact twip value set is reported back as long as the widget
    // stays where it was placed.
    set_twips_left(w, 8995);  // not a whole number of pixels
    set_twips_top(w, 10220);
    EXPECT_EQ(box_of(&w).left, 8995);
    EXPECT_EQ(box_of(&w).top, 10220);
    w.move(w.x() + 1, w.y());
    // After a real move the value comes from pixels again: 600 + 1 pixels times 15 gives 9015,
    // while the unmoved top keeps its twips.
    EXPECT_EQ(box_of(&w).left, (600 + 1) * 15);
    EXPECT_EQ(box_of(&w).top, 10220);
}

TEST_F(screen_layout, restore_default_writes_thirty_lines)
{
    frame->explain();
    ctx.app_state.explain_closed = false;
    ctx.app_state.chart_layout.charts[0].height = 5000;
    // Restore default closes the explanation window, marks both explanation windows closed and
    // maximises the frame. It leaves the chart layout alone and writes the five fixed sections of
    // six lines each.
    frame->mnuscreenrestore->trigger();
    EXPECT_FALSE(frame->explain.is_loaded());
    EXPECT_TRUE(ctx.app_state.explain_closed);
    EXPECT_TRUE(ctx.app_state.port_explain_closed);
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(ctx.app_state.chart_layout.charts[0].height, 5000);
    EXPECT_TRUE(dlg.messages.empty());
    // The design view's width follows its height by its own rule.
    EXPECT_EQ(file_bytes(layout_path()),
              crlf({"Design", " 8085 ", " 5430 ", " 0 ", " 0 ", "",
                    "Port Design", " 2895 ", " 10200 ", " 8100 ", " 0 ", "",
                    "View", " 7185 ", " 6390 ", " 0 ", " 8995 ", "",
                    "Performance", " 8085 ", " 3525 ", " 0 ", " 5450 ", "",
                    "Charts", " 2355 ", " 4395 ", " 8100 ", " 10220 ", ""}));
}

TEST_F(screen_layout, save_with_charts_and_normal_frame_then_start_again)
{
    frame->setWindowState(Qt::WindowNoState);
    set_twips_height(*frame, 6000);
    set_twips_width(*frame, 9000);
    set_twips_top(*frame, 300);
    set_twips_left(*frame, 450);
    frame->FLOW_graphview2();
    frame->PRESS_RIP_graphview2();
    set_twips_left(*frame->PRESS_RIP_graphview2.outer(), 3000);
    QWidget& perf = outer_of(frame->Perffrm);
    set_twips_height(perf, 4000);
    set_twips_left(perf, 1234);

    const layout_box perf_box = twips_box(perf);
    frame->mnuscreensave->trigger();
    EXPECT_EQ(dlg.last_message(), "Screen Layout Saved");
    auto lines = *read_line_file(layout_path());
    // Forty-eight lines are eight sections of six: the five fixed ones, Main Screen, then Flow
    // Chart and Ripple Chart. Entries 19 and 22 are the height and left of Performance.
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[18], "Performance");
    EXPECT_EQ(lines[19], " 4000 ");
    EXPECT_EQ(lines[22], " 1234 ");
    EXPECT_EQ(lines[30], "Main Screen");
    EXPECT_EQ((std::vector<std::string>(lines.begin() + 30, lines.begin() + 36)),
              (std::vector<std::string>{"Main Screen", " 6000 ", " 9000 ", " 300 ", " 450 ", ""}));
    EXPECT_EQ(lines[36], "Flow Chart");
    EXPECT_EQ(lines[42], "Ripple Chart");
    // Entry 46 is the left value of the Ripple Chart section, four lines after its name.
    EXPECT_EQ(lines[46], " 3000 ");

    // The next start.
    context ctx2;
    ctx2.program_folder = ctx.program_folder;
    scripted_dialogs dlg2;
    // A fresh context sharing the program folder stands for the next start, reading the file just
    // written.
    main_frame frame2(ctx2, dlg2, desk);
    frame2.show();
    apply_screen_layout(frame2);
    // The performance box comes back with the saved height and left, its width unchanged and its
    // top at 0.
    expect_box(twips_box(*frame2.Perffrm.outer()), 4000, perf_box.width, 0, 1234, "performance");
    // The frame starts maximised again even though a normal frame box was saved.
    EXPECT_TRUE(frame2.windowState() & Qt::WindowMaximized);
    // The Ripple Chart section lands in charts[3]; charts[1] was not saved and stays 0.
    EXPECT_EQ(ctx2.app_state.chart_layout.charts[3].left, 3000);
    EXPECT_EQ(ctx2.app_state.chart_layout.charts[1].left, 0);
    EXPECT_FALSE(frame2.FLOW_graphview2.is_loaded()); // chart windows open only when asked for
}

TEST_F(screen_layout, missing_or_bad_file_gives_the_default)
{
    // The three contents are no file at all, a section cut short, and a number line that is not a
    // number; each one must give the full default layout without a message.
    for (const char* content : {"", "Design\r\n 8085 \r\n", "Design\r\nx\r\n"}) {
        fs::remove(layout_path());
        if (*content)
            spit(layout_path(), content);
        context c;
        c.program_folder = ctx.program_folder;
        scripted_dialogs d;
        main_frame f(c, d, desk);
        f.show();
        apply_screen_layout(f);
        expect_box(twips_box(*f.viewwinfrm.outer()), 7185, 6390, 0, 8995, "view");
        expect_box(twips_box(*f.Perffrm.outer()), 8085, 3525, 0, 5450, "performance");
        expect_box(twips_box(*f.portdes.outer()), 2895, 10200, 8100, 0, "port design");
        expect_box(twips_box(*f.select_graphs.outer()), 2355, 4395, 8100, 10220, "charts");
        EXPECT_EQ(twips_box(*f.Form1.outer()).height, 8085);
        EXPECT_EQ(twips_box(*f.Form1.outer()).width, 5430);
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(d.messages.empty());
    }
}

TEST_F(screen_layout, chart_value_beyond_sixteen_bits_falls_back)
{
    // Port design gets a box that differs from the default. The chart height 32768 does not fit 16
    // bits, so the whole file is rejected: port design gets the default box and charts[0].height
    // stays 0.
    std::vector<std::string> lines = layout_lines({{layout_window::design, {8085, 5430, 0, 0}},
                                                   {layout_window::port_design, {1000, 1000, 15, 15}},
                                                   {layout_window::view, {7185, 6375, 0, 8995}},
                                                   {layout_window::performance, {8085, 3525, 0, 5450}},
                                                   {layout_window::charts, {2355, 4395, 8100, 10220}}});
    for (const char* l : {"Flow Chart", " 32768 ", " 1 ", " 1 ", " 1 ", ""})
        lines.push_back(l);
    write_line_file(layout_path(), lines);
    apply_screen_layout(*frame);
    expect_box(twips_box(*frame->portdes.outer()), 2895, 10200, 8100, 0, "port design");
    EXPECT_EQ(ctx.app_state.chart_layout.charts[0].height, 0);
}

TEST_F(screen_layout, unrecognised_section_leaves_the_frame_as_it_is)
{
    auto d = default_fixed_layout();
    std::vector<layout_section> s;
    for (int k = 0; k < layout_fixed; ++k)
        s.push_back({static_cast<layout_window>(k), d[k]});
    auto lines = layout_lines(s);
    // An unknown section after the valid fixed ones must leave the frame in its normal,
    // unmaximised state.
    for (const char* l : {"Unknown", " 1 ", " 1 ", " 1 ", " 1 ", ""})
        lines.push_back(l);
    write_line_file(layout_path(), lines);
    frame->setWindowState(Qt::WindowNoState);
    apply_screen_layout(*frame);
    EXPECT_FALSE(frame->windowState() & Qt::WindowMaximized);
}

TEST_F(screen_layout, failed_write_is_told)
{
    // Pointing program_folder at a missing folder makes the write fail.
    ctx.program_folder = file("no/such/folder");
    save_screen_layout(*frame);
    ASSERT_EQ(dlg.messages.size(), 1u);
    // The reason the system gave comes last.
    EXPECT_EQ(dlg.messages[0].text,
              "The screen layout could not be saved:\r" + file("no/such/folder/screen.ini") + "\rNo such file or directory");
}

TEST_F(screen_layout, explanation_section_opens_its_window)
{
    auto d = default_fixed_layout();
    std::vector<layout_section> s;
    for (int k = 0; k < layout_fixed; ++k)
        s.push_back({static_cast<layout_window>(k), d[k]});
    // An explanation section after the fixed ones loads that window with its box, while the port
    // explanation window stays closed.
    s.push_back({layout_window::gerotor_explanation, {4500, 6000, 600, 1200}});
    write_layout_file(layout_path(), s);
    ASSERT_FALSE(frame->explain.is_loaded());
    apply_screen_layout(*frame);
    ASSERT_TRUE(frame->explain.is_loaded());
    expect_box(twips_box(*frame->explain.outer()), 4500, 6000, 600, 1200, "explanation");
    EXPECT_FALSE(frame->port_explain.is_loaded());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
}

} // namespace pellucor::test
