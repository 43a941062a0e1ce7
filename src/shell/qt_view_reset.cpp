/*
 * Resets the design view for a new project: records how many angle lines were drawn, empties each
 * line set, hides the circle shape and clears the picture.
 */
#include "shell/qt_view_reset.h"

#include "platform/qt_picture_box.h"
#include "shell/main_frame_window.h"
#include "view/view_window.h"

namespace pellucor {

void clear_view_for_project(main_frame& frame)
{
    view_window& view = frame.viewwinfrm();
    // The count is read before the line sets are emptied below, so it is the number drawn before
    // the reset.
    frame.ctx().view_state.angle_line_count = view.angleline->count();
    for (line_array* lines : {view.Line1, view.inlet_portline, view.outlet_portline, view.metering_groove_portline,
                              view.metering_groove_extraline, view.angleline, view.anglelineout})
        view_window::empty_line_array(*lines);
    view.Shape1->visible = false;
    view.Picture1->cls();
}

} // namespace pellucor
