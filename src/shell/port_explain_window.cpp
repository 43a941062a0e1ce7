#include "shell/port_explain_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

port_explain_window::port_explain_window(main_frame& frame) : frame_(frame)
{
    setObjectName("port_explain");
    setWindowTitle(QString::fromUtf8(""));
}

void port_explain_window::on_load() {}

} // namespace pellucor
