#include <QApplication>
#include <QLocale>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "core/context.h"
#include "core/number_text.h"
#include "platform/qt_dialogs.h"
#include "shell/main_frame_window.h"
#include "shell/project_paths.h"
#include "shell/splash_window.h"
#include "shell/stale_temporaries.h"

int main(int argc, char** argv)
{
    const std::filesystem::file_time_type started = std::filesystem::file_time_type::clock::now();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pellucor");
    QApplication::setApplicationDisplayName("Pellucor");
    // Qt takes the desktop's locale for the C library; numbers in files and
    // captions must not follow it.
    std::setlocale(LC_NUMERIC, "C");

    pellucor::context ctx;
    ctx.app_state.decimal_separator = QLocale::system().decimalPoint().at(0).toLatin1();
    ctx.program_folder = QCoreApplication::applicationDirPath().toStdString();
    // Open, Save As and the files' save dialogs start there; a program
    // folder that cannot be written leaves them in the dialog's own folder.
    pellucor::make_projects_folder(ctx.program_folder);
    // Save Chart Image writes there.
    pellucor::make_images_folder(ctx.program_folder);
    // What an earlier run ended in the middle of a write left behind.
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    pellucor::remove_stale_temporaries(ctx.program_folder, ec ? std::string() : temp.string(), started);

    pellucor::qt_dialogs dialogs;
    dialogs.set_language([&ctx] { return int(ctx.app_state.ui_language); });
    pellucor::qt_desktop desktop;
    pellucor::main_frame frame(ctx, dialogs, desktop);
    dialogs.set_parent(&frame);
    // The splash's timer shows the frame.
    frame.splashform().show();
    return app.exec();
}
