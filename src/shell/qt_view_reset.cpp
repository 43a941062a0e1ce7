#include "shell/qt_view_reset.h"

#include "design/design_window.h"
#include "shell/main_frame_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPalette>

namespace pellucor {

void reset_design_assist_colours(main_frame& frame)
{
    design_window& d = frame.Form1();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : std::initializer_list<QWidget*>{d.Des_assist_bkgnd, d.Des_assist_check}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, face);
        pal.setColor(QPalette::Button, face);
        w->setPalette(pal);
    }
    for (QFrame* l : {d.Line1, d.Line3, d.Line4, d.Line5}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
    }
}

} // namespace pellucor
