#include "cad/package_dialog.h"

#include "shell/main_frame_window.h"

namespace pellucor {

package_dialog::package_dialog(main_frame& frame) : frame_(frame)
{
    setObjectName("Form4");
    setWindowTitle(QString::fromUtf8("Modelling Package Select"));
}

void package_dialog::on_load() {}

} // namespace pellucor
