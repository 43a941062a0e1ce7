#include "shell/start_choice_dialog.h"

#include "shell/main_frame_window.h"

namespace pellucor {

start_choice_dialog::start_choice_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("Form2");
    setWindowTitle(QString::fromUtf8("Pellucor"));
}

void start_choice_dialog::on_load() {}

} // namespace pellucor
