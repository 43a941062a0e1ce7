#include "view/view_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

view_window::view_window(main_frame& frame) : frame_(frame)
{
    setObjectName("viewwinfrm");
    setWindowTitle(QString::fromUtf8("Design View"));
}

void view_window::on_load() {}

} // namespace pellucor
