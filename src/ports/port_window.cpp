#include "ports/port_window.h"

#include "shell/main_frame_window.h"

namespace pellucor {

port_window::port_window(main_frame& frame) : frame_(frame)
{
    setObjectName("portdes");
    setWindowTitle(QString::fromUtf8("Port Design"));
}

void port_window::on_load() {}

} // namespace pellucor
