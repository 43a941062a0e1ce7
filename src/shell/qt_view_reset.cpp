#include "shell/qt_view_reset.h"

#include "design/design_window.h"
#include "platform/qt_picture_box.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPalette>

namespace pellucor {

void clear_view_for_project(main_frame& frame)
{
    view_window& view = frame.viewwinfrm();
    frame.ctx().view_state.angle_line_count = view.angleline->count();
    for (line_array* lines : {view.Line1, view.inlet_portline, view.outlet_portline, view.metering_groove_portline,
                              view.metering_groove_extraline, view.angleline, view.anglelineout})
        view_window::empty_line_array(*lines);
    view.Shape1->visible = false;
    view.Picture1->cls();
}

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
