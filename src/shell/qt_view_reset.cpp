#include "shell/qt_view_reset.h"

#include "design/design_window.h"
#include "shell/main_frame_window.h"
#include "shell/qt_controls.h"
#include "view/view_window.h"

#include <QPalette>

namespace pellucor {

void clear_view_for_project(main_frame& frame)
{
    // The view's line sets and circle come with the design view window.
    frame.viewwinfrm();
}

void reset_design_assist_colours(main_frame& frame)
{
    QWidget& d = frame.Form1();
    for (const char* name : {"Des_assist_bkgnd", "Des_assist_check"}) {
        if (auto* w = named<QWidget>(d, name)) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, QPalette().color(QPalette::Button));
            w->setPalette(pal);
        }
    }
}

} // namespace pellucor
