#pragma once
// File > New through the real main frame, the project name typed into its
// dialog as it opens.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell/main_frame_window.h"
#include "shell/project_name_dialog.h"

namespace pellucor::test {

inline void new_project_named(main_frame& frame, const char* name)
{
    QTimer::singleShot(0, &frame, [&frame, name] {
        if (project_name_dialog* d = frame.newprojectname.if_loaded()) {
            d->txtprojectname->setText(name);
            d->cmdOK->click();
        }
    });
    frame.mnufilenew->trigger();
}

} // namespace pellucor::test
