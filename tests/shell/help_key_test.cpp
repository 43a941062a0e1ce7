// F1 in the windows that see keys before their controls: help opens once
// however long the key is held, and the focused control never sees it.
#include "charts/chart_choice_window.h"
#include "performance/perf_window.h"
#include "performance/results_window.h"

#include "small_windows_fixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace pellucor::test {

namespace {

// Counts the key presses that reach a control.
struct key_probe : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

// F1 pressed, repeated by the keyboard while held, then released.
void hold_f1(QWidget* target)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    for (int k = 0; k < 3; ++k) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &repeat);
    }
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

using help_key = small_windows_fixture;
} // namespace

TEST_F(help_key, held_f1_opens_help_once_in_the_performance_charts_and_results_windows)
{
    struct row {
        const char* window;
        std::function<QWidget*()> control;
    };
    const row rows[] = {
        {"Perffrm", [&] { return frame->Perffrm().fluid_density; }},
        {"select_graphs", [&] { return frame->select_graphs().flow_checkbox; }},
        {"perf_res", [&] { return frame->perf_res().max_speed; }},
    };
    for (const row& r : rows) {
        desk.opened.clear();
        QWidget* control = r.control();
        key_probe probe;
        control->installEventFilter(&probe);
        hold_f1(control);
        EXPECT_EQ(desk.opened, std::vector<std::string>{in_folder("PLR_V2021_Help_EN.pdf")}) << r.window;
        EXPECT_EQ(probe.presses, 0) << r.window;
        control->removeEventFilter(&probe);
    }
}

} // namespace pellucor::test
