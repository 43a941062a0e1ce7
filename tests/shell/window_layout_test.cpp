// Where the windows stand and whether their controls fit: the default
// layout, the explanation windows, the main frame and the start-up focus.
#include "charts/chart_choice_window.h"
#include "design/design_window.h"
#include "performance/perf_window.h"
#include "ports/port_window.h"
#include "charts/chart_window.h"
#include "shell/explain_window.h"
#include "shell/layout_file.h"
#include "shell/project_name_dialog.h"
#include "shell/qt_screen_layout.h"
#include "shell/start_choice_dialog.h"
#include "view/view_window.h"

#include "small_windows_fixture.h"

#include <QAction>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QScreen>

#include <algorithm>
#include <string>

namespace pellucor::test {

namespace {

// Fixture for tests that need the frame shown, and, through lay_out_fixed_windows, the five fixed
// windows at known default boxes.
struct window_layout : small_windows_fixture {
    // A frame larger than the explanation windows, in its normal state, with
    // the five fixed windows at their default places.
    void lay_out_fixed_windows()
    {
        frame->show();
        frame->setWindowState(Qt::WindowNoState);
        frame->resize(1400, 1000);
        // The boxes are in twips and in the same order as fixed[] below: design, port, view,
        // performance, charts.
        const auto boxes = default_fixed_layout();
        // Each holder call loads its window, so outer() below gets a real widget.
        frame->Form1();
        frame->portdes();
        frame->viewwinfrm();
        frame->Perffrm();
        frame->select_graphs();
        QWidget* fixed[] = {frame->Form1.outer(), frame->portdes.outer(), frame->viewwinfrm.outer(),
                            frame->Perffrm.outer(), frame->select_graphs.outer()};
        // layout_fixed must not be larger than the five entries of fixed[].
        for (int k = 0; k < layout_fixed; ++k) {
            set_twips_height(*fixed[k], boxes[k].height);
            set_twips_width(*fixed[k], boxes[k].width);
            set_twips_top(*fixed[k], boxes[k].top);
            set_twips_left(*fixed[k], boxes[k].left);
        }
    }
};
} // namespace

TEST_F(window_layout, explanation_windows_open_inside_the_frame)
{
    lay_out_fixed_windows();
    const QRect room = frame->mdi_area()->viewport()->rect();
    // 12135 by 7905 twips is 809 by 527 pixels at 15 twips a pixel. The assert makes a failure
    // below a placement fault, not a frame too small to hold the windows.
    ASSERT_GE(room.width(), 12135 / 15);
    ASSERT_GE(room.height(), 7905 / 15);
    // The two help menu entries open the explanation windows as MDI subwindows.
    frame->mnuhelpexplain->trigger();
    frame->mnuhelpport_explain->trigger();
    for (QMdiSubWindow* sub : {frame->explain.frame(), frame->port_explain.frame()}) {
        ASSERT_NE(sub, nullptr);
        // Both rectangles are in viewport coordinates, so containment means the subwindow is fully
        // visible without scrolling.
        EXPECT_TRUE(room.contains(sub->geometry()))
            << sub->widget()->objectName().toStdString() << " at " << sub->x() << "," << sub->y() << " "
            << sub->width() << "x" << sub->height();
    }
}

TEST_F(window_layout, every_fixed_window_holds_its_controls_at_its_default_size)
{
    frame->show();
    apply_default_layout(*frame);
    struct fixed {
        const char* name;
        QMdiSubWindow* sub;
    };
    const fixed windows[] = {{"design", frame->Form1.frame()},       {"port design", frame->portdes.frame()},
                             {"view", frame->viewwinfrm.frame()},     {"performance", frame->Perffrm.frame()},
                             {"charts", frame->select_graphs.frame()}};
    for (const fixed& w : windows) {
        ASSERT_NE(w.sub, nullptr) << w.name;
        // Layouts settle lazily. Activating the layout first makes the child geometries final
        // before they are read.
        w.sub->layout()->activate();
        QWidget* window = w.sub->widget();
        const QRect room = window->rect();
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // Hidden controls take no room, and top-level children such as popups are not placed
            // inside the window.
            if (!c->isVisibleTo(window) || c->isWindow())
                continue;
            // Nested controls report positions relative to their own parent. Mapping the origin
            // gives the place in the window itself.
            const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
            EXPECT_TRUE(room.contains(r)) << w.name << ": " << c->objectName().toStdString() << " at " << r.x()
                                          << "," << r.y() << " " << r.width() << "x" << r.height() << " outside "
                                          << room.width() << "x" << room.height();
        }
    }
}

TEST_F(window_layout, save_and_restore_open_the_fixed_windows_the_user_closed_again)
{
    struct command {
        const char* name;
        QAction* action;
    };
    frame->show();
    apply_default_layout(*frame);
    // Each command is tested from the same start: the four windows are closed first, then the
    // command must bring them all back.
    for (const command& c : {command{"save", frame->mnuscreensave}, command{"restore", frame->mnuscreenrestore}}) {
        // The design window's close box ends the program; the others close.
        QMdiSubWindow* closable[] = {frame->portdes.frame(), frame->viewwinfrm.frame(), frame->Perffrm.frame(),
                                     frame->select_graphs.frame()};
        for (QMdiSubWindow* sub : closable) {
            sub->close();
            ASSERT_TRUE(sub->isHidden()) << c.name;
        }
        c.action->trigger();
        for (QMdiSubWindow* sub : closable)
            EXPECT_FALSE(sub->isHidden()) << c.name << ": " << sub->widget()->objectName().toStdString();
    }
    // The saved file holds the windows where they stand again.
    auto lines = read_line_file(in_folder("screen.ini"));
    ASSERT_TRUE(lines);
    // Thirty lines are expected in screen.ini, with values written padded by spaces.
    ASSERT_EQ(lines->size(), 30u);
    EXPECT_EQ((*lines)[19], " 8085 "); // the performance window's height
}

TEST_F(window_layout, a_chart_window_the_user_closed_is_not_saved)
{
    frame->show();
    frame->FLOW_graphview2();
    frame->PRESS_RIP_graphview2();
    EXPECT_TRUE(ctx.chart_state.ripple_chart_open);
    // Closing a chart window clears its open flag at once; it is this flag that keeps the window
    // out of the saved layout.
    frame->PRESS_RIP_graphview2.outer()->close();
    EXPECT_FALSE(ctx.chart_state.ripple_chart_open);
    save_screen_layout(*frame);
    auto lines = read_line_file(in_folder("screen.ini"));
    ASSERT_TRUE(lines);
    EXPECT_NE(std::find(lines->begin(), lines->end(), "Flow Chart"), lines->end());
    EXPECT_EQ(std::find(lines->begin(), lines->end(), "Ripple Chart"), lines->end());
    // The closed window is deleted later through the event loop, so it reads as unloaded only
    // after the deferred deletes run.
    run_deferred_deletes();
    EXPECT_FALSE(frame->PRESS_RIP_graphview2.is_loaded());
}

TEST_F(window_layout, the_maximised_frame_covers_the_screen_at_once)
{
    // Maximising is the window manager's to do, and a bare X server has
    // none: the frame takes the screen's available area itself.
    frame->show();
    frame->setWindowState(Qt::WindowNoState);
    // The normal box is set in twips before maximising, so restoring can be checked against it.
    set_twips_height(*frame, 6165);
    set_twips_width(*frame, 10410);
    set_twips_top(*frame, 300);
    set_twips_left(*frame, 450);
    const QRect normal = frame->geometry();
    apply_default_layout(*frame);
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->frameGeometry(), frame->screen()->availableGeometry());
    // Restored, it has its normal box again, which reads back as it was set.
    frame->showNormal();
    // Events are processed so the restore is applied before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(frame->geometry(), normal);
    // Reading the box back in twips gives the same numbers that were set, so converting twips to
    // pixels and back loses nothing here.
    const layout_box box = twips_box(*frame);
    EXPECT_EQ(box.width, 10410);
    EXPECT_EQ(box.height, 6165);
}

TEST_F(window_layout, at_start_the_design_window_has_the_focus)
{
    // New in the start choice, then an empty project name.
    QTimer answers;
    // show_main_window runs the start dialogs modally. Every 5 ms this callback clicks New if the
    // start choice is the active modal, or OK on the empty name dialog.
    QObject::connect(&answers, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = frame->Form2.if_loaded(); d && modal == d)
            d->new_->click();
        else if (auto* n = frame->newprojectname.if_loaded(); n && modal == n)
            n->cmdOK->click();
    });
    answers.start(5);
    frame->show_main_window();
    answers.stop();
    // Events are processed so that activation and focus changes queued at start-up are done before
    // they are checked.
    QApplication::processEvents();
    EXPECT_EQ(frame->mdi_area()->activeSubWindow(), frame->Form1.frame());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(frame->Form1().isAncestorOf(focus)) << focus->objectName().toStdString();
}

} // namespace pellucor::test
